#include "system/GameDevice.h"

#include <string>

namespace {

rt::DesktopIdentity desktopIdentity() {
    return rt::DesktopIdentity{std::string(GameDevice::DESKTOP_OS),
                               std::string(GameDevice::DESKTOP_MANUFACTURER)};
}

}  // namespace

rt::DeviceServices& GameDevice::of(rt::Runtime& rt) {
    return rt::DeviceServices::of(rt, desktopIdentity());
}

rt::DeviceSettings GameDevice::desktopSettings(rt::Runtime& rt) {
    return rt::DeviceSettings::desktop(rt, desktopIdentity());
}

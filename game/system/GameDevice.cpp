#include "system/GameDevice.h"

#include <string>

rt::DeviceServices& GameDevice::of(rt::Runtime& rt) {
    return rt::DeviceServices::of(
        rt, rt::DesktopIdentity{std::string(DESKTOP_OS), std::string(DESKTOP_MANUFACTURER)});
}

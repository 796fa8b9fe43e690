#pragma once
// The desktop's device services with the outside world a test stands in for: the pages the game
// opens go to `pages`, and a phone's share sheet is there when one is given.
#include <memory>
#include <utility>

#include "engine/device/DeviceServices.h"
#include "system/GameDevice.h"

namespace testsupport {

inline void installDesktopDevice(rt::Runtime& rt, std::shared_ptr<rt::UrlLauncher> pages,
                                 std::shared_ptr<rt::ShareSheet> shareSheet = nullptr) {
    rt::DeviceSettings device = GameDevice::desktopSettings(rt);
    device.urlLauncher = std::move(pages);
    device.shareSheet = std::move(shareSheet);
    rt::DeviceServices::install(rt, std::move(device));
}

}  // namespace testsupport

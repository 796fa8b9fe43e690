#pragma once
// The game's way to the runtime's device services. On the desktop they are made on first
// use with the texts by which the build presents itself as the development platform:
// corvane::Device reads an OS text naming "Windows", with a manufacturer naming neither
// "iOS" nor "Android", as the platform that selects the desktop stand-ins of the phone
// services, on any host system.
#include <string_view>

#include "engine/device/DeviceServices.h"

class GameDevice {
  public:
    static constexpr std::string_view DESKTOP_OS = "Windows Desktop";
    static constexpr std::string_view DESKTOP_MANUFACTURER = "Velmora Desktop";

    static rt::DeviceServices& of(rt::Runtime& rt);
    // The desktop's settings with the game's texts, for callers that replace a part of them
    // (a test's page opener) before installing them.
    static rt::DeviceSettings desktopSettings(rt::Runtime& rt);
};

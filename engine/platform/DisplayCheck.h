#pragma once
// How a windowed start finds its display. Left to itself, SDL falls back to its offscreen
// driver when no display server answers, and the program runs on with nothing on screen;
// so the start names the drivers of the servers the environment points at, and says in
// one line a person can act on when there is none.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/AppOptions.h"

namespace rt {

using EnvironmentLookup = std::function<const char*(const char*)>;

struct DisplayChoice {
    // SDL video drivers to try in order ("x11,wayland"); empty when SDL_VIDEODRIVER
    // already chose, which is then left to SDL.
    std::string drivers;
    // Why no window can be shown; set when the environment names no display server.
    std::optional<std::string> missing;
};

// DISPLAY names an X server (driver "x11"), WAYLAND_DISPLAY a Wayland one ("wayland").
DisplayChoice chooseDisplay(const EnvironmentLookup& environment);

// Why SDL's video did not start on the chosen drivers, for the one line: the servers the
// environment names, or SDL's own error when SDL_VIDEODRIVER chose.
std::string unreachableDisplayReason(const EnvironmentLookup& environment, std::string_view sdlError);

// The one line said when no display was found: the reason and how to run without a window.
std::string noDisplayMessage(const AppIdentity& identity, std::string_view reason);

}  // namespace rt

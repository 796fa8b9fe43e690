#include "engine/platform/DisplayCheck.h"

namespace rt {

namespace {

const char* lookup(const EnvironmentLookup& environment, const char* name) {
    const char* v = environment ? environment(name) : nullptr;
    return v && *v ? v : nullptr;
}

}  // namespace

DisplayChoice chooseDisplay(const EnvironmentLookup& environment) {
    DisplayChoice c;
    if (lookup(environment, "SDL_VIDEODRIVER")) return c;
    // SDL's own order: X first.
    if (lookup(environment, "DISPLAY")) c.drivers = "x11";
    if (lookup(environment, "WAYLAND_DISPLAY")) c.drivers += c.drivers.empty() ? "wayland" : ",wayland";
    if (c.drivers.empty()) c.missing = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return c;
}

std::string unreachableDisplayReason(const EnvironmentLookup& environment, std::string_view sdlError) {
    if (const char* chosen = lookup(environment, "SDL_VIDEODRIVER"))
        return "SDL_VIDEODRIVER=" + std::string(chosen) + ": " + std::string(sdlError);
    std::string servers;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* v = lookup(environment, name))
            servers += (servers.empty() ? "" : ", ") + std::string(name) + "=" + v;
    }
    return "no server answered at " + servers;
}

std::string noDisplayMessage(const AppIdentity& identity, std::string_view reason) {
    const std::string& p = identity.programName;
    std::string line = p + ": no display found (" + std::string(reason) + "); to run without a window: " + p +
                       " --headless [--frames N] [--screenshot FILE.png]";
    // One line, whatever the reason carried.
    for (char& ch : line)
        if (ch == '\n' || ch == '\r') ch = ' ';
    return line;
}

}  // namespace rt

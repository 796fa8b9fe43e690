#include "engine/platform/device/DeviceFacts.h"

#include <SDL.h>

namespace rt {

std::string languageFromLocale(std::string_view locale) {
    std::size_t end = locale.find_first_of("_-.@");
    std::string_view primary = locale.substr(0, end);
    if (primary.size() < 2 || primary.size() > 3) return "en";
    std::string code;
    for (char c : primary) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return "en";
        code += c;
    }
    return code;
}

std::string languageFromEnvironment(const DeviceFacts::Environment& environment) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment ? environment(name) : nullptr;
        if (value && *value) return languageFromLocale(value);
    }
    return "en";
}

DeviceFacts DeviceFacts::desktop(DesktopIdentity identity, const Environment& environment) {
    DeviceFacts f;
    f.os = std::move(identity.os);
    f.manufacturer = std::move(identity.manufacturer);
    f.screenResolutionX = f.windowWidth;
    f.screenResolutionY = f.windowHeight;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_DisplayMode mode;
        if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
            f.screenResolutionX = mode.w;
            f.screenResolutionY = mode.h;
        }
        float ddpi = 0;
        if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) f.screenDPI = ddpi;
    }
    f.language = languageFromEnvironment(environment);
    return f;
}

}  // namespace rt

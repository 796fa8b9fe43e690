/*
 * Derives a lower-case language code from locale names, falling back to "en" whenever a name gives
 * none.
 */
#include "engine/device/DeviceFacts.h"

namespace rt {

std::string languageFromLocale(std::string_view locale) {
    std::size_t end = locale.find_first_of("_-.@");
    std::string_view primary = locale.substr(0, end);
    // "C" and "POSIX" drop out here by their length.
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
        // An empty variable counts as unset; the first non-empty one decides, even if it yields
        // "en".
        if (value && *value) return languageFromLocale(value);
    }
    return "en";
}

}  // namespace rt

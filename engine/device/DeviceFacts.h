#pragma once
// What the runtime reports about the machine: the two description texts a game tells
// platforms apart by, the screen, the window and the language.
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

namespace rt {

// The two description texts a desktop build reports, whatever the host system: the
// program picks them, so that its own platform test reads them as it should.
struct DesktopIdentity {
    std::string os;
    std::string manufacturer;
};

struct DeviceFacts {
    std::string os;
    std::string manufacturer;
    // The screen in device pixels and its dots per inch.
    double screenResolutionX = 640;
    double screenResolutionY = 1120;
    double screenDPI = 72;
    // The stage's size in device pixels while scaling is off: the window's drawable area.
    double windowWidth = 640;
    double windowHeight = 1120;
    // Two-letter language code of the device ("ja", "en" …).
    std::string language = "en";

    using Environment = std::function<const char*(const char*)>;

    // The desktop's facts (the platform's): the identity's texts, the first display's mode
    // and DPI when SDL's video subsystem is up (else the window size and 72), the language
    // from the locale environment.
    static DeviceFacts desktop(
        DesktopIdentity identity,
        const Environment& environment = [](const char* n) { return std::getenv(n); });
};

// The language code of a POSIX locale name ("ja_JP.UTF-8" gives "ja"); "C", "POSIX",
// empty or unreadable names give "en".
std::string languageFromLocale(std::string_view locale);
// The locale that decides messages: LC_ALL, else LC_MESSAGES, else LANG.
std::string languageFromEnvironment(const DeviceFacts::Environment& environment);

}  // namespace rt

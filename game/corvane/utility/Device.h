#pragma once
// Which platform the game runs on, from two texts the runtime reports (its OS
// description and its manufacturer description), worked out once and kept.
#include <functional>
#include <optional>
#include <string>

namespace corvane {

class Device {
  public:
    static constexpr const char* VERSION = "0.6.0";

    static std::string osName();
    static std::string osVersion();
    static bool isIos();
    static bool isAndroid();
    static bool isWindows();
    static bool isIpad();
    // The model text on iOS; none elsewhere.
    static std::optional<std::string> hardware();
    static bool hasNotch();
    static bool hasDynamicIsland();
    // Writes a report of every answer to the log.
    static void INFO();

    // Where the two texts come from (the application root sets the runtime's). Forgets
    // every answer worked out so far.
    using TextSource = std::function<std::string()>;
    static void setSource(TextSource os, TextSource manufacturer);

  protected:
    static constexpr const char* OS_IOS = "ios";
    static constexpr const char* OS_ANDROID = "android";
    static constexpr const char* OS_WINDOWS = "windows";
    static constexpr const char* OS_OTHER = "other";
};

}  // namespace corvane

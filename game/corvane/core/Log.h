#pragma once
// The base library's log: a record offered to sinks, and the console writers every
// component uses ("[Name] text", with "<WARNING> " or "<ERROR> " before warnings and errors).
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

class Log {
  public:
    static constexpr const char* LEVEL_DEBUG = "loglevel:debug";
    static constexpr const char* LEVEL_INFO = "loglevel:info";
    static constexpr const char* LEVEL_WARNING = "loglevel:warning";
    static constexpr const char* LEVEL_ERROR = "loglevel:error";

    Log(std::string level, int64_t timeMs, std::string message, std::string name = {})
        : level(std::move(level)), time(timeMs), message(std::move(message)), name(std::move(name)) {}

    const std::string level;
    const int64_t time;
    const std::string message;
    const std::string name;

    static void logInfo(std::string_view className, std::string_view text);
    static void logWarning(std::string_view className, std::string_view text);
    static void logError(std::string_view className, std::string_view text);
};

// An optional sink that receives every line as well.
class IFLogger {
  public:
    virtual ~IFLogger() = default;
    virtual void debug(std::string_view text, std::string_view name = {}) = 0;
    virtual void info(std::string_view text, std::string_view name = {}) = 0;
    virtual void warning(std::string_view text, std::string_view name = {}) = 0;
    virtual void error(std::string_view text, std::string_view name = {}) = 0;
    virtual void log(std::string_view a, std::string_view b, std::string_view c = {}) = 0;
};

class IFDisposable {
  public:
    virtual ~IFDisposable() = default;
    virtual void dispose() = 0;
};

}  // namespace corvane

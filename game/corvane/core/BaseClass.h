#pragma once
// The base of the base library's non-displayed components: a name written before each
// log line, an active flag toggled by suspend and resume, and switchable debug lines.
#include <string>
#include <string_view>

#include "corvane/core/Log.h"

namespace corvane {

// Logging and life-cycle hooks shared by BaseClass and BaseMovieClipClass.
class BaseLogging {
  public:
    explicit BaseLogging(std::string name, bool debugLog = false, IFLogger* logger = nullptr)
        : name(std::move(name)), isEnabledDebugLog(debugLog), logger(logger) {}
    virtual ~BaseLogging() = default;

    virtual void exit() { logDebug("exit()"); }
    virtual void onActivate() {
        logDebug("onActivate()");
        isActive = true;
    }
    virtual void onDeactivate() {
        logDebug("onDeactivate()");
        isActive = false;
    }
    void setLogger(IFLogger* l) { logger = l; }
    void setDebugLogEnabled() { isEnabledDebugLog = true; }
    void setDebugLogDisabled() { isEnabledDebugLog = false; }

    std::string name;
    bool isActive = true;
    bool isEnabledDebugLog;
    IFLogger* logger;

  protected:
    // A debug line looks exactly like an info line; it is written only while enabled.
    void logDebug(std::string_view text) {
        if (!isEnabledDebugLog) return;
        Log::logInfo(name, text);
        if (logger) logger->info(text, name);
    }
    void logInfo(std::string_view text) {
        Log::logInfo(name, text);
        if (logger) logger->info(text, name);
    }
    void logWarning(std::string_view text) {
        Log::logWarning(name, text);
        if (logger) logger->warning(text, name);
    }
    void logError(std::string_view text) {
        Log::logError(name, text);
        if (logger) logger->error(text, name);
    }
};

class BaseClass : public BaseLogging {
  public:
    using BaseLogging::BaseLogging;
};

}  // namespace corvane

#pragma once
// Hands an already checked address to something outside the game.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace rt {

class UrlLauncher {
  public:
    virtual ~UrlLauncher() = default;
    // False when the address could not be handed over.
    virtual bool open(const std::string& url) = 0;
};

// Opens nothing and says so (headless runs): nothing leaves the process.
class NoUrlLauncher : public UrlLauncher {
  public:
    bool open(const std::string&) override {
        Log::info("[DeviceServices] openUrl() @ no window: the address is not opened.");
        return false;
    }
};

// Keeps the addresses instead of opening them (tests, headless runs).
class RecordingUrlLauncher : public UrlLauncher {
  public:
    bool open(const std::string& url) override {
        opened.push_back(url);
        return succeed;
    }
    std::vector<std::string> opened;
    bool succeed = true;
};

}  // namespace rt

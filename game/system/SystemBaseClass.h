#pragma once
// The base of the game's system services: the application root, and get, set and flush of
// save keys in the root's save store.
#include <string>
#include <string_view>

#include "corvane/core/BaseClass.h"
#include "system/SaveValue.h"

class Main;

class SystemBaseClass : public corvane::BaseClass, public corvane::IFDisposable {
  public:
    explicit SystemBaseClass(std::string name, bool debugLog = false, corvane::IFLogger* logger = nullptr);

    void dispose() override;
    void exit() override;
    void onActivate() override {
        BaseClass::onActivate();
        isActive = true;
    }
    void onDeactivate() override {
        BaseClass::onDeactivate();
        isActive = false;
    }

    Main* main = nullptr;
    bool isDisposed = false;
    bool isSupportedPlatform = true;

  protected:
    // The key's value, or the default when the key is absent or holds nothing.
    SaveValue getFromDB(std::string_view key, const SaveValue& fallback) const;
    void setForDB(std::string_view key, SaveValue value, bool flush = false);
    void flushDB();
};

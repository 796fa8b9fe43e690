#pragma once
// Ad-impression revenue reported to the platform's analytics facility as its predefined
// ad-impression event. The facility is an extension present only on phones; on the desktop the
// service says it is unsupported and drops every revenue report. Initialised once by the
// completion of the opt-in chain, which may run more than once.
#include <memory>
#include <string>

#include "system/SystemBaseClass.h"

namespace rt {
class ExtensionContext;
}

class MyFirebase : public SystemBaseClass {
  public:
    // Function names of the facility's extension.
    static constexpr const char* FN_VERSION = "GetVersion";
    static constexpr const char* FN_INITIALIZE = "InitializeApp";  // answers true on success
    static constexpr const char* FN_OPTIONS = "GetAppOptions";
    static constexpr const char* FN_LOG_EVENT = "LogEvent";  // (name, parameters object)
    // The facility's predefined event and parameter names.
    static constexpr const char* EVENT_AD_IMPRESSION = "ad_impression";

    MyFirebase();
    ~MyFirebase() override;
    MyFirebase(const MyFirebase&) = delete;
    MyFirebase& operator=(const MyFirebase&) = delete;

    void initialize();
    void logAdImpression(const std::string& adUnitId, const std::string& adFormat,
                         const std::string& adNetworkName, double revenue,
                         const std::string& adPlatform = "AppLovin", const std::string& currency = "USD");
    bool initialized() const { return isInitialized; }

    bool isInitialized = false;

  private:
    bool supported() const;

    std::shared_ptr<rt::ExtensionContext> context_;
};

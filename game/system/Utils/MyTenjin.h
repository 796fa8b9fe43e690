#pragma once
// Attribution: the attribution SDK is set up only when the device has it, the maker's server has
// switched the feature on for this game and platform, the consent result has come from the opt-in
// chain, and the build carries the game's key; without consent the player is opted out. On iOS
// each start counts as the postback conversion value (0 to 63), held until the SDK is set up.
// The key is a build setting kept out of the repository and never logged.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Weak.h"
#include "system/SystemBaseClass.h"

class ApiHelper;

class MyTenjin : public SystemBaseClass {
  public:
    static constexpr const char* VERSION = "1.5.0.1";
    static constexpr const char* PATH = "/tenjin/get_tenjin_stat.php";
    static constexpr const char* KEY_CONVERSION = "conversionValue";
    static constexpr int CONVERSION_MAX = 63;

    // apiKey: the build's key when none is given; empty means the SDK is never set up.
    explicit MyTenjin(std::optional<std::string> apiKey = std::nullopt);
    ~MyTenjin() override;
    MyTenjin(const MyTenjin&) = delete;
    MyTenjin& operator=(const MyTenjin&) = delete;

    void setOptInOut(bool optIn);
    void initialize();
    void onActivate() override;
    void updatePostbackConversionValue();
    void sendEvent(const std::string& name);
    void sendEventWithValue(const std::string& name, int value);
    void sendTestEvent() { sendEvent("__test_event"); }
    void dispose() override;

    bool isSupportedPlatformNow() const { return isSupportedPlatform_; }
    bool isCompletedServerCheck() const { return isCompletedServerCheck_; }
    bool isEnabled() const { return isEnabled_; }
    bool isOptInOutChecked() const { return isOptInOutChecked_; }
    bool optIn() const { return isOptIn_; }
    bool isInitialized() const { return isInitialized_; }

  private:
    void connect();
    void onServerAnswer(const std::string& body);

    std::string apiKey_;
    bool isSupportedPlatform_ = false;
    bool isCompletedServerCheck_ = false;
    bool isEnabled_ = false;
    bool isOptInOutChecked_ = false;
    bool isOptIn_ = false;
    bool isInitialized_ = false;
    bool disposed_ = false;
    std::optional<int> heldConversionValue_;
    std::shared_ptr<ApiHelper> apiHelper_;
    rt::Liveness alive_;
};

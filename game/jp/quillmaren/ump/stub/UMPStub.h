#pragma once
// The consent extension on a machine without it: no consent is required, adverts may be
// requested, and each operation reports its end at once, inside the call.
#include <string>

namespace quillmaren::ump {

class UMP;

class UMPStub {
  public:
    explicit UMPStub(UMP& owner) : owner_(owner) {}
    std::string getConsentStatus() const { return "not_required"; }
    std::string getPrivacyOptionsRequirementStatus() const { return "not_required"; }
    bool canRequestAds() const { return true; }
    bool isConsentFormAvailable() const { return true; }
    void requestConsentInfoUpdate();
    void loadConsentForm();
    void dismissForm();

  private:
    UMP& owner_;
};

}  // namespace quillmaren::ump

#pragma once
// The device's consent information, one per runtime: every call goes to the consent interface
// (UMP), the update as the JSON text of its parameters. dispose() drops the instance; the next
// getInstance() makes a new one.
#include <string>

#include "jp/quillmaren/ump/UMPTypes.h"

namespace rt {
class Runtime;
}

namespace quillmaren::ump {

class UMP;

class ConsentInformation {
  public:
    static ConsentInformation& getInstance();
    static ConsentInformation& getInstance(rt::Runtime& rt);
    static void dispose(rt::Runtime& rt);

    explicit ConsentInformation(rt::Runtime& rt) : rt_(rt) {}

    std::string getConsentStatus();
    std::string getPrivacyOptionsRequirementStatus();
    bool canRequestAds();
    bool isConsentFormAvailable();
    void reset();
    // The end comes as a ConsentInformationEvent on UMP.
    void requestConsentInfoUpdate(const ConsentRequestParameters& parameters);

  private:
    UMP& ump();

    rt::Runtime& rt_;
};

}  // namespace quillmaren::ump

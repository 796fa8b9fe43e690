#pragma once
// The consent service: the one consent-information update of a start (retried with a growing
// delay while the network fails), the consent form when the opt-in chain asks for it, and the
// answers the game reads: whether consent is obtained or required and whether adverts may be
// requested. Each operation calls back exactly once. The service keeps one callback of each kind:
// a second update or form started before the first has ended takes its place, and the first's
// caller is answered at once (the update as failed, the form as one that cannot be shown).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Timers.h"
#include "engine/core/Weak.h"
#include "jp/quillmaren/ump/UMPTypes.h"
#include "system/SystemBaseClass.h"

namespace rt {
class Event;
}
namespace quillmaren::ump {
class ConsentInformation;
class UMP;
}  // namespace quillmaren::ump

class MyUMP : public SystemBaseClass {
  public:
    using UpdateCallback = std::function<void(bool success)>;
    using FormCallback = std::function<void()>;

    MyUMP();
    ~MyUMP() override;
    MyUMP(const MyUMP&) = delete;
    MyUMP& operator=(const MyUMP&) = delete;

    // Test devices switch later updates to test requests; none is production.
    static void setTestDeviceIds(std::optional<std::vector<std::string>> hashIds);

    bool isConsentObtained();
    bool isConsentRequired();
    std::string consentStatus();
    bool isPrivacyOptionsRequired();
    bool canRequestAds();

    void requestConsentInfoUpdate(UpdateCallback callback);
    void showConsentForm(FormCallback callback);
    void loadAndShowConsentFormIfRequired(FormCallback callback);
    void resetConsentStatus();
    void dispose() override;

    int retryCount() const { return retryCount_; }
    // The wait before retry n (1, 2, 4, 8, 16, then 32 seconds).
    static int64_t retryDelayMs(int retry);

  private:
    quillmaren::ump::UMP& ump();
    quillmaren::ump::ConsentInformation& consentInformation();
    void sendUpdate();
    void onUpdate(rt::Event& e);
    void onFormLoad(rt::Event& e);
    void onFormDismissed(rt::Event& e);
    void stopUpdateListening();
    void stopLoadListening();
    void endForm();

    static std::optional<std::vector<std::string>> testDeviceIds_;
    std::optional<quillmaren::ump::ConsentRequestParameters> requestParams_;
    int retryCount_ = 0;
    std::optional<rt::TimerId> retryTimer_;
    UpdateCallback setupCompletionCallback_;
    FormCallback formDismissedCallback_;
    bool dismissListening_ = false;
    // The instance listened to, and whether it still lives.
    quillmaren::ump::UMP* listenedOn_ = nullptr;
    std::weak_ptr<const void> listenedLife_;
    rt::Liveness alive_;
};

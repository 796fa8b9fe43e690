/*
 * Runs two event-driven flows against the UMP service: the consent update and the consent form. An
 * update stores its callback and parameters, listens, sends, and ends in onUpdate(), which reports
 * the result or starts a retry timer. A form is loaded, shown by onFormLoad() and ended by
 * onFormDismissed(). Each flow has one callback slot, emptied before the callback is called, so no
 * caller is answered twice. Listeners are added through ump(), which remembers the instance for
 * the destructor.
 */
#include "system/Utils/MyUMP.h"

#include <algorithm>

#include "corvane/utility/Device.h"
#include "engine/core/Runtime.h"
#include "jp/quillmaren/ump/ConsentInformation/ConsentInformation.h"
#include "jp/quillmaren/ump/UMP.h"

namespace u = quillmaren::ump;

// Static, so one list serves every instance. It is read when a request builds its parameters, so a
// change reaches the next request and not the retries of one already running.
std::optional<std::vector<std::string>> MyUMP::testDeviceIds_;

namespace {

// Each listener gets its own tag, because the key is made of this object and the tag. The removal
// calls need that key to name exactly one listener, as the lambdas themselves cannot be compared.
enum ListenerTag : uint64_t { UPDATE_OK = 1, UPDATE_NG, LOAD_OK, LOAD_NG, DISMISSED };

std::string describe(const u::FormError& e) {
    return "ErrorCode: " + e.getErrorCode() + ", Message: " + e.getMessage() +
           ", OriginalCode: " + std::to_string(e.getOriginalErrorCode());
}

}  // namespace

MyUMP::MyUMP() : SystemBaseClass("MyUMP") {}

MyUMP::~MyUMP() {
    // Ended first, so that wrapped timer and event callbacks no longer enter the object while the
    // rest is taken down.
    alive_.end();
    if (retryTimer_)
        if (auto* rt = rt::Runtime::currentOrNull()) rt->timers().cancel(*retryTimer_);
    // The runtime may be tearing its services down: only an instance known to live is touched.
    if (listenedOn_ && !listenedLife_.expired()) {
        // All five keys are removed whichever step the flows had reached. The stored pointer is
        // used and not ump(), which would ask for the service again during teardown.
        for (auto [type, tag] : {std::pair{u::CONSENT_INFO_UPDATE_SUCCESS, UPDATE_OK},
                                 {u::CONSENT_INFO_UPDATE_FAILURE, UPDATE_NG},
                                 {u::CONSENT_FORM_LOAD_SUCCESS, LOAD_OK},
                                 {u::CONSENT_FORM_LOAD_FAILURE, LOAD_NG},
                                 {u::CONSENT_FORM_DISMISSED, DISMISSED}})
            listenedOn_->removeEventListener(type, rt::ListenerKey::of(this, tag));
    }
}

// Listeners must be added through this accessor. It records the instance and a weak handle on its
// lifetime, and follows along if the service is later a different object; the destructor relies on
// both.
u::UMP& MyUMP::ump() {
    u::UMP& service = u::UMP::service();
    if (&service != listenedOn_) {
        listenedOn_ = &service;
        listenedLife_ = service.lifetime();
    }
    return service;
}

void MyUMP::setTestDeviceIds(std::optional<std::vector<std::string>> hashIds) {
    testDeviceIds_ = hashIds ? std::move(hashIds) : std::vector<std::string>{};
}

int64_t MyUMP::retryDelayMs(int retry) {
    // Retry 1 gives 2 * 500 = 1000 ms, retry 3 gives 8 * 500 = 4000 ms, and from retry 6 on it
    // stays at 64 * 500 = 32000 ms. The number must not be negative, since a shift by a negative
    // count is undefined.
    return (int64_t{1} << std::min(6, retry)) * 500;
}

u::ConsentInformation& MyUMP::consentInformation() {
    return ump().getConsentInformation();
}

std::string MyUMP::consentStatus() {
    return consentInformation().getConsentStatus();
}

// Every status except UNKNOWN and REQUIRED counts as obtained, so a player who needs no consent
// gets true as well. For UNKNOWN both this and isConsentRequired() return false, so one is not the
// opposite of the other.
bool MyUMP::isConsentObtained() {
    const std::string s = consentStatus();
    if (s == u::ConsentStatus::UNKNOWN) {
        logWarning(
            "isConsentObtained() @ 同意ステータスが Unknown "
            "でした。セットアップが未完了の可能性があります。");
        return false;
    }
    return s != u::ConsentStatus::REQUIRED;
}

bool MyUMP::isConsentRequired() {
    const std::string s = consentStatus();
    if (s == u::ConsentStatus::UNKNOWN)
        logWarning(
            "isConsentRequired() @ 同意ステータスが Unknown "
            "でした。セットアップが未完了の可能性があります。");
    return s == u::ConsentStatus::REQUIRED;
}

bool MyUMP::isPrivacyOptionsRequired() {
    return consentInformation().getPrivacyOptionsRequirementStatus() ==
           u::PrivacyOptionsRequirementStatus::REQUIRED;
}

bool MyUMP::canRequestAds() {
    return consentInformation().canRequestAds();
}

// The callback may be empty; a function that does nothing then takes its place, so a filled slot
// still marks a running update and a later request can tell that it displaces one.
void MyUMP::requestConsentInfoUpdate(UpdateCallback callback) {
    logInfo("requestConsentInfoUpdate() @ セットアップ開始");
    // One update at a time: a new request takes the place of one still running, whose caller is
    // answered as a failed update, and its pending retry gives way to the new send.
    UpdateCallback displaced = std::exchange(
        setupCompletionCallback_, callback ? std::move(callback) : [](bool) {});
    if (retryTimer_) {
        rt::Runtime::current().timers().cancel(*retryTimer_);
        retryTimer_.reset();
    }
    // Test requests clear the stored consent first and pretend to be in the EEA, so the consent
    // flow can be run again on the listed devices. The parameters are kept in a member because
    // each retry sends them again.
    if (testDeviceIds_) {
        consentInformation().reset();
        u::ConsentDebugSettingsBuilder debug;
        debug.setDebugGeography(u::DebugGeography::EEA);
        for (const auto& id : *testDeviceIds_) debug.addTestDeviceHashedId(id);
        requestParams_ = u::ConsentRequestParametersBuilder().setConsentDebugSettings(debug.build()).build();
    } else {
        requestParams_ = u::ConsentRequestParameters{};
    }
    u::UMP& service = ump();
    service.addEventListener(u::CONSENT_INFO_UPDATE_SUCCESS,
                             alive_.wrap([this](rt::Event& e) { onUpdate(e); }),
                             rt::ListenerOptions::keyed(rt::ListenerKey::of(this, UPDATE_OK)));
    service.addEventListener(u::CONSENT_INFO_UPDATE_FAILURE,
                             alive_.wrap([this](rt::Event& e) { onUpdate(e); }),
                             rt::ListenerOptions::keyed(rt::ListenerKey::of(this, UPDATE_NG)));
    // The displaced caller is answered only when the new callback, parameters and listeners are in
    // place, so its callback finds the object in the state of the new request.
    if (displaced) {
        logWarning("requestConsentInfoUpdate() @ 新しい更新に置き換えたため、前の更新は失敗として返す。");
        displaced(false);
    }
    sendUpdate();
}

void MyUMP::sendUpdate() {
    // dispose() clears the parameters, so a retry timer that fires after it sends nothing.
    if (requestParams_) consentInformation().requestConsentInfoUpdate(*requestParams_);
}

void MyUMP::stopUpdateListening() {
    ump().removeEventListener(u::CONSENT_INFO_UPDATE_SUCCESS, rt::ListenerKey::of(this, UPDATE_OK));
    ump().removeEventListener(u::CONSENT_INFO_UPDATE_FAILURE, rt::ListenerKey::of(this, UPDATE_NG));
}

// Success and any failure other than a network one end the update: listeners off, callback
// answered. A network failure leaves both in place, because the retry reports through the same
// listeners; there is no upper limit on the tries.
void MyUMP::onUpdate(rt::Event& e) {
    const auto& ev = static_cast<const u::ConsentInformationEvent&>(e);
    if (ev.type() == u::CONSENT_INFO_UPDATE_SUCCESS) {
        stopUpdateListening();
        // The slot is emptied before the call, so a callback that starts another update does not
        // have its new callback wiped out here.
        if (auto cb = std::exchange(setupCompletionCallback_, nullptr)) cb(true);
        return;
    }
    const u::FormError err = ev.error.value_or(u::FormError(-1, "", ""));
    logError("requestConsentInfoUpdate() @ 同意情報の更新に失敗。" + describe(err));
    // The two platforms name the network failure differently, so the code to compare with depends
    // on the device.
    const bool network =
        corvane::Device::isIos() ? err.getErrorCode() == "network" : err.getErrorCode() == "internet_error";
    if (!network) {
        stopUpdateListening();
        if (auto cb = std::exchange(setupCompletionCallback_, nullptr)) cb(false);
        return;
    }
    // Raised before the delay is worked out, so the first failure waits as retry 1, which is 1000
    // ms.
    ++retryCount_;
    const int64_t delay = retryDelayMs(retryCount_);
    logInfo("requestConsentInfoUpdate() @ リトライ待機中... (試行回数:" + std::to_string(retryCount_) +
            ", 遅延:" + std::to_string(delay) + "ミリ秒)");
    retryTimer_ = rt::Runtime::current().timers().setTimeout(delay, alive_.wrap([this] {
        // The timer has fired and its id is spent; forgetting it keeps a later request or the
        // destructor from cancelling it.
        retryTimer_.reset();
        sendUpdate();
    }));
}

void MyUMP::showConsentForm(FormCallback callback) {
    // A new form takes the place of one still open, whose caller is answered as for a form that
    // cannot be shown.
    FormCallback displaced = std::exchange(
        formDismissedCallback_, callback ? std::move(callback) : [] {});
    u::UMP& service = ump();
    // Only the load result is listened for here. The dismissal listener is added in onFormLoad(),
    // once there is a form to dismiss.
    service.addEventListener(u::CONSENT_FORM_LOAD_SUCCESS,
                             alive_.wrap([this](rt::Event& e) { onFormLoad(e); }),
                             rt::ListenerOptions::keyed(rt::ListenerKey::of(this, LOAD_OK)));
    service.addEventListener(u::CONSENT_FORM_LOAD_FAILURE,
                             alive_.wrap([this](rt::Event& e) { onFormLoad(e); }),
                             rt::ListenerOptions::keyed(rt::ListenerKey::of(this, LOAD_NG)));
    if (displaced) {
        logWarning("showConsentForm() @ 新しいフォームに置き換えたため、前のフォームを終える。");
        displaced();
    }
    service.loadConsentForm();
}

void MyUMP::stopLoadListening() {
    ump().removeEventListener(u::CONSENT_FORM_LOAD_SUCCESS, rt::ListenerKey::of(this, LOAD_OK));
    ump().removeEventListener(u::CONSENT_FORM_LOAD_FAILURE, rt::ListenerKey::of(this, LOAD_NG));
}

// Load failure, an unavailable form and a dismissal all end here. The callback carries no result,
// so the caller has to read the consent status afterwards.
void MyUMP::endForm() {
    if (auto cb = std::exchange(formDismissedCallback_, nullptr)) cb();
}

void MyUMP::onFormLoad(rt::Event& e) {
    const auto& ev = static_cast<const u::ConsentFormLoadEvent&>(e);
    // Either outcome ends the load, so both listeners go before the event is looked at.
    stopLoadListening();
    if (ev.type() == u::CONSENT_FORM_LOAD_FAILURE) {
        logError("consentFormLoadFailureHandler() @ 同意フォームのロード失敗。\n" +
                 describe(ev.error.value_or(u::FormError(-1, "", ""))));
        return endForm();
    }
    if (!consentInformation().isConsentFormAvailable() || !ev.consentForm) {
        logError("consentFormLoadSuccessHandler() @ 同意フォーム利用不可");
        return endForm();
    }
    dismissListening_ = true;
    // Added before show(), so that a dismissal reported at once is not missed.
    ump().addEventListener(u::CONSENT_FORM_DISMISSED,
                           alive_.wrap([this](rt::Event& d) { onFormDismissed(d); }),
                           rt::ListenerOptions::keyed(rt::ListenerKey::of(this, DISMISSED)));
    ev.consentForm->show();
}

void MyUMP::onFormDismissed(rt::Event& e) {
    const auto& ev = static_cast<const u::ConsentFormEvent&>(e);
    if (ev.error)
        logError("consentFormDismissedHandler() @ 同意フォームの表示エラー。\n" + describe(*ev.error));
    dismissListening_ = false;
    // Removed before endForm(), because the callback may open another form whose listener uses the
    // same key and would otherwise be taken off here.
    ump().removeEventListener(u::CONSENT_FORM_DISMISSED, rt::ListenerKey::of(this, DISMISSED));
    endForm();
}

// The service itself decides whether a form is needed and loads it, so only the dismissal event is
// awaited. The callback slot is shared with showConsentForm(), so either call displaces the other.
void MyUMP::loadAndShowConsentFormIfRequired(FormCallback callback) {
    FormCallback displaced = std::exchange(
        formDismissedCallback_, callback ? std::move(callback) : [] {});
    dismissListening_ = true;
    ump().addEventListener(u::CONSENT_FORM_DISMISSED,
                           alive_.wrap([this](rt::Event& d) { onFormDismissed(d); }),
                           rt::ListenerOptions::keyed(rt::ListenerKey::of(this, DISMISSED)));
    if (displaced) displaced();
    ump().loadAndShowConsentFormIfRequired();
}

void MyUMP::resetConsentStatus() {
    consentInformation().reset();
}

void MyUMP::dispose() {
    // Stops further sends only; the timer and the listeners stay until the destructor removes
    // them.
    requestParams_.reset();
    SystemBaseClass::dispose();
}

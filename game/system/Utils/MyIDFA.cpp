/*
 * Wraps the tracking extension's delayed status reports into one-shot callbacks, one slot for the
 * authorisation request and one for the identifier. A request fills its slot and calls the
 * extension, and onStatus() later empties the slot and runs what it held. On the desktop no
 * extension is opened and a timer plays the part of the report.
 */
#include "system/Utils/MyIDFA.h"

#include "corvane/utility/Device.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/native/ExtensionContext.h"
#include "jp/quillmaren/ExtensionIds.h"

namespace {

// Function names go to the extension as its id, a dot and the name.
std::string fn(const char* name) {
    return std::string(quillmaren::ExtensionIds::TRACKING) + "." + name;
}

}  // namespace

MyIDFA::MyIDFA() : SystemBaseClass("MyIDFA"), desktop_(corvane::Device::isWindows()) {
    if (desktop_) return;
    try {
        context_ = rt::ExtensionContext::create(quillmaren::ExtensionIds::TRACKING);
        context_->addEventListener(rt::EventType::STATUS, alive_.wrap([this](rt::Event& e) { onStatus(e); }));
    } catch (const std::exception& e) {
        logError(std::string("MyIDFA() @ 拡張を開けない: ") + e.what());
    }
}

MyIDFA::~MyIDFA() {
    alive_.end();
    if (dummyGetIDFATimer_)
        if (auto* rt = rt::Runtime::currentOrNull()) rt->timers().cancel(*dummyGetIDFATimer_);
    if (context_) context_->dispose();
}

std::string MyIDFA::authorisationStatus() const {
    if (desktop_) return DESKTOP_STATUS;
    if (!context_) return NOT_DETERMINED;
    return context_->call(fn("GetAuthorisationStatus")).stringOr(NOT_DETERMINED);
}

// Stricter than hasIDFA(), which is also true for empty text. The desktop's dummy identifier
// passes as valid.
bool MyIDFA::hasValidIDFA() const {
    return idfa_ && !idfa_->empty() && *idfa_ != "00000000-0000-0000-0000-000000000000";
}

void MyIDFA::requestAuthorisation(std::function<void()> callback) {
    if (!isAuthorisationRequired()) {
        if (callback) callback();
        return;
    }
    // The new callback is in its slot before the displaced one runs, so a displaced callback that
    // asks again finds consistent state.
    std::function<void()> displaced = std::exchange(
        authorisationCallback_, callback ? std::move(callback) : [] {});
    watchingChange_ = true;
    if (displaced) displaced();
    if (context_) context_->call(fn("RequestAuthorisation"));
}

void MyIDFA::getIDFA(std::function<void()> callback) {
    // A null callback is stored as an empty function, because onStatus() takes a filled slot as
    // the sign that a fetch is pending.
    std::function<void()> displaced = std::exchange(
        idfaCallback_, callback ? std::move(callback) : [] {});
    if (displaced) displaced();
    if (desktop_) {
        // A dummy fetch under way answers the new caller.
        if (dummyGetIDFATimer_) return;
        dummyGetIDFATimer_ = rt::Runtime::current().timers().setTimeout(DUMMY_DELAY_MS, alive_.wrap([this] {
            // The timer id and identifier are settled before the callback runs, so it can read
            // idfa() or start another fetch.
            dummyGetIDFATimer_.reset();
            idfa_ = DUMMY_IDFA;
            if (auto cb = std::exchange(idfaCallback_, nullptr)) cb();
        }));
        return;
    }
    if (context_) context_->call(fn("GetIDFA"));
}

void MyIDFA::onStatus(rt::Event& e) {
    const auto& s = static_cast<const rt::StatusEvent&>(e);
    if (s.code == "authorisationRequestComplete") {
        logInfo("requestAuthorisationCallback() @ 承認完了。authStatus: " + s.level);
        if (auto cb = std::exchange(authorisationCallback_, nullptr)) cb();
    } else if (s.code == "authorisationChanged") {
        // Logged once per request; it does not answer the caller, which waits for the completion
        // report.
        if (!watchingChange_) return;
        watchingChange_ = false;
        logInfo("requestAuthorisation() @ 承認情報更新。authStatus: " + s.level);
    } else if (s.code == "idfaComplete") {
        if (!idfaCallback_) return;
        idfa_ = s.level;
        // The identifier itself stays out of the log.
        logInfo("getIDFA() @ IDFA: 取得済み");
        if (auto cb = std::exchange(idfaCallback_, nullptr)) cb();
    } else if (s.code == "idfaError") {
        if (!idfaCallback_) return;
        // A failure discards any earlier identifier and still calls back, so the callback has to
        // check hasIDFA().
        idfa_.reset();
        logError("getIDFA() @ IDFA 取得エラー");
        if (auto cb = std::exchange(idfaCallback_, nullptr)) cb();
    }
}

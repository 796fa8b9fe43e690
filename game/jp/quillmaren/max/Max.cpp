/*
 * Routes advert operations to whichever backend setup() created: the stub if stub_ is set,
 * otherwise a named function of the native context. Reports travel the other way: both backends
 * raise STATUS events, onStatus() turns them into MaxEvents, and the listeners on this object
 * receive those. setup() must come before the other operations, because without a backend
 * callNative() does nothing and answers false. dispose() is final for an instance: service() then
 * makes a fresh one, which needs its own setup() and its own listeners.
 */
#include "jp/quillmaren/max/Max.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/native/ExtensionContext.h"
#include "jp/quillmaren/max/MaxEvent.h"
#include "jp/quillmaren/max/MaxStub.h"
#include "system/GameDevice.h"

namespace quillmaren::max {

namespace {

void log(std::string_view line) {
    rt::Log::info(std::string("[Max] ").append(line));
}

// Narrower than isSupported(): Windows counts as supported but not as native, so setup() gives it
// the stub.
bool isNativePlatform(rt::Runtime& rt) {
    const std::string& m = GameDevice::of(rt).manufacturer();
    return m.find("iOS") != std::string::npos || m.find("Android") != std::string::npos;
}

}  // namespace

Max& Max::service() {
    return service(rt::Runtime::current());
}

Max& Max::service(rt::Runtime& rt) {
    // The runtime may still hold a disposed instance, so being found is not enough; a disposed one
    // is passed over and a new one provided.
    if (Max* found = rt.findService<Max>(); found && !found->disposed_) return *found;
    Max& made = rt.provide(std::make_shared<Max>(rt));
    if (!isSupported()) log("Unsupported platform. All calls will be ignored.");
    return made;
}

bool Max::isSupported() {
    rt::DeviceServices& device = GameDevice::of(rt::Runtime::current());
    const std::string& m = device.manufacturer();
    // The desktop names its platform in the OS text ("Windows Desktop").
    return m.find("iOS") != std::string::npos || m.find("Android") != std::string::npos ||
           m.find("Windows") != std::string::npos || device.os().find("Windows") != std::string::npos;
}

std::string Max::extensionVersion() {
    // No extension package is installed beside the game, so there is no descriptor to read.
    log("<ERROR> getExtensionVersion() @ Error: the extension descriptor cannot be read");
    return "ERROR";
}

Max::Max(rt::Runtime& rt) : rt_(rt) {}

// The stub needs no line here, as its own destructor disposes it. The body stands in this file
// because unique_ptr needs the complete MaxStub type to delete it, and the header only declares
// that type.
Max::~Max() {
    if (context_) context_->dispose();
}

void Max::setup(rt::DisplayObjectContainer& stage, int stubRVDelaySec, double stubAdScale) {
    // A second call is ignored, so a later stage, delay or scale has no effect while connected. A
    // disposed instance cannot be connected again.
    if (disposed_ || isConnected()) return;
    if (isNativePlatform(rt_)) {
        isUseStub_ = false;
        auto context = rt::ExtensionContext::create(rt_, EXTENSION_ID);
        context->addEventListener(rt::EventType::STATUS, [this](rt::Event& e) { onStatus(e); });
        // Stored last: if creating the context or adding the listener throws, context_ is still
        // null, isConnected() stays false and setup() can be tried again.
        context_ = std::move(context);
    } else {
        isUseStub_ = true;
        stub_ = std::make_unique<MaxStub>(rt_, stage, stubRVDelaySec, stubAdScale);
        stub_->addEventListener(rt::EventType::STATUS, [this](rt::Event& e) { onStatus(e); });
    }
}

void Max::dispose() {
    if (context_) {
        context_->dispose();
        context_.reset();
    }
    if (stub_) {
        // Listeners go first, so nothing sent while the stub closes can reach onStatus().
        stub_->removeAllEventListeners();
        stub_->dispose();
        stub_.reset();
    }
    removeAllEventListeners();
    // Forgotten by the next service(), which makes a new instance in its place. The runtime
    // itself is not touched here: a dispose may come while it is being torn down.
    disposed_ = true;
}

void Max::onStatus(rt::Event& e) {
    // The cast is unchecked, so this handler may be registered only for events that really are
    // StatusEvents.
    const auto& status = static_cast<const rt::StatusEvent&>(e);
    // The code becomes the name of the event, so a status without one has nothing to be dispatched
    // as.
    if (status.code.empty()) return;
    // For example, code "didLoad" with level "AdUnitID:abc" becomes a didLoad event whose
    // adUnitID() is "abc".
    MaxEvent event = MaxEvent::convertEvent(status.code, status.level);
    dispatchEvent(event);
}

// Prefixes the function with the extension id, so "ShowBanner" is called as
// "jp.quillmaren.Max.ShowBanner". A false result is ambiguous: the function may have answered
// false, or there may be no native context at all, as in stub mode.
template <class... A>
bool Max::callNative(std::string_view function, A&&... args) {
    if (!context_) return false;
    std::string name(EXTENSION_ID);
    name.append(".").append(function);
    return context_->call(name, std::forward<A>(args)...).boolOr(false);
}

void Max::initializeSdk(bool enableVerboseLogging) {
    // The stub takes no logging flag, so enableVerboseLogging matters only to the native
    // extension.
    if (stub_) return stub_->initialize();
    callNative("InitializeSdk", enableVerboseLogging);
}
bool Max::isInitializedSdk() {
    return stub_ ? stub_->isInitialized() : callNative("IsInitializedSdk");
}
// From here to setCreativeDebuggerEnabled() there is no stub branch: in stub mode context_ is
// null, so the setters do nothing and isMuted() answers false.
void Max::setHasUserConsent(bool v) {
    callNative("SetHasUserConsent", v);
}
void Max::setIsAgeRestrictedUser(bool v) {
    callNative("SetIsAgeRestrictedUser", v);
}
void Max::setDoNotSell(bool v) {
    callNative("SetDoNotSell", v);
}
void Max::setConsentFlowSettings(bool showFlow, const std::string& privacyPolicyUrl,
                                 const std::string& termsOfServiceUrl) {
    callNative("SetConsentFlowSettings", showFlow, privacyPolicyUrl, termsOfServiceUrl);
}
void Max::setDebugUserGeographyGDPR() {
    callNative("SetDebugUserGeographyGDPR");
}
bool Max::isMuted() {
    return callNative("IsMuted");
}
void Max::setMute(bool enable) {
    callNative("SetMute", enable);
}
void Max::showMediationDebugger() {
    callNative("ShowMediationDebugger");
}
void Max::setCreativeDebuggerEnabled(bool enable) {
    callNative("SetCreativeDebuggerEnabled", enable);
}

void Max::initInterstitialAd(const std::string& id) {
    if (stub_) return stub_->initInterstitialAd(id);
    callNative("InitInterstitialAd", id);
}
bool Max::isReadyInterstitialAd() {
    return stub_ ? stub_->isReadyInterstitialAd() : callNative("IsReadyInterstitialAd");
}
void Max::loadInterstitialAd() {
    if (stub_) return stub_->loadInterstitialAd();
    callNative("LoadInterstitialAd");
}
bool Max::showInterstitialAd() {
    if (stub_) {
        stub_->showInterstitialAd();
        return true;
    }
    return callNative("ShowInterstitialAd");
}

void Max::initRewardedAd(const std::string& id) {
    if (stub_) return stub_->initRewardedAd(id);
    callNative("InitRewardedAd", id);
}
bool Max::isReadyRewardedAd() {
    return stub_ ? stub_->isReadyRewardedAd() : callNative("IsReadyRewardedAd");
}
void Max::loadRewardedAd() {
    if (stub_) return stub_->loadRewarded();
    callNative("LoadRewardedAd");
}
bool Max::showRewardedAd() {
    if (stub_) {
        stub_->showRewardedAd();
        return true;
    }
    return callNative("ShowRewardedAd");
}

void Max::createBanner(const std::string& id, const MaxAdViewPosition& position) {
    if (stub_) return stub_->createBanner(id, position);
    // The native side receives the position as text, such as "top_center". The stub receives the
    // object and throws for six of the nine positions.
    callNative("CreateBanner", id, position.getPosition());
}
void Max::showBanner(const std::string& id) {
    if (stub_) return stub_->showBanner(id);
    callNative("ShowBanner", id);
}
void Max::hideBanner(const std::string& id) {
    if (stub_) return stub_->hideBanner(id);
    callNative("HideBanner", id);
}
void Max::destroyBanner(const std::string& id) {
    if (stub_) return stub_->destroyBanner(id);
    callNative("DestroyBanner", id);
}

void Max::createMRec(const std::string& id) {
    if (stub_) return stub_->createMRec(id);
    callNative("CreateMRec", id);
}
void Max::updateMRecPosition(const std::string& id, double pctWidth, int centerX, int centerY) {
    if (stub_) return stub_->updateMRecPosition(id, pctWidth, centerX, centerY);
    // callNative() deduces its argument types, so the casts fix the two coordinates as 32-bit
    // integers whatever the width of int.
    callNative("UpdateMRecPosition", id, pctWidth, static_cast<int32_t>(centerX),
               static_cast<int32_t>(centerY));
}
void Max::showMRec(const std::string& id) {
    if (stub_) return stub_->showMRec(id);
    callNative("ShowMRec", id);
}
void Max::hideMRec(const std::string& id) {
    if (stub_) return stub_->hideMRec(id);
    callNative("HideMRec", id);
}
void Max::destroyMRec(const std::string& id) {
    if (stub_) return stub_->destroyMRec(id);
    callNative("DestroyMRec", id);
}

}  // namespace quillmaren::max

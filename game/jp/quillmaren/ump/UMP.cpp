/*
 * Connects the game to the consent flow through a back end chosen in setup(): the extension
 * context on iOS and Android, a stub elsewhere. Questions are answered straight from the back end,
 * with a fixed default when there is no connection. The outcome of updates, loads and forms
 * arrives from the extension as a status code with a level text, which onStatus() turns into a
 * typed event for this dispatcher's listeners. service() makes, registers and sets up the
 * instance, and dispose() marks it so that the next service() replaces it.
 */
#include "jp/quillmaren/ump/UMP.h"

#include <nlohmann/json.hpp>

#include "corvane/utility/Device.h"
#include "engine/core/Runtime.h"
#include "engine/native/ExtensionContext.h"
#include "jp/quillmaren/ump/ConsentInformation/ConsentInformation.h"
#include "jp/quillmaren/ump/Log.h"
#include "jp/quillmaren/ump/stub/UMPStub.h"

namespace quillmaren::ump {

namespace {

bool nativePlatform() {
    return corvane::Device::isIos() || corvane::Device::isAndroid();
}

FormErrorCode::Platform platform() {
    if (corvane::Device::isIos()) return FormErrorCode::Platform::Ios;
    if (corvane::Device::isAndroid()) return FormErrorCode::Platform::Android;
    return FormErrorCode::Platform::Other;
}

constexpr const char* CONTEXT_NULL = "Context is null.";

}  // namespace

// The event lives on this stack frame and is gone once raise() returns, so a listener must copy
// what it wants to keep.
template <class E, class... A>
void UMP::raise(A&&... args) {
    E e(std::forward<A>(args)...);
    dispatchEvent(e);
}

UMP& UMP::service() {
    return service(rt::Runtime::current());
}

UMP& UMP::service(rt::Runtime& rt) {
    // A disposed instance may still be registered, so it is passed over and replaced.
    if (UMP* found = rt.findService<UMP>(); found && !found->disposed_) return *found;
    UMP& made = rt.provide(std::make_shared<UMP>(rt));
    made.setup();
    return made;
}

bool UMP::isSupported() {
    // Wider than nativePlatform(): Windows counts as supported although it runs on the stub.
    return nativePlatform() || corvane::Device::isWindows();
}

std::string UMP::VERSION() {
    // No extension package is installed beside the game, so there is no descriptor to read.
    Log::e("VERSION @ Error: the extension descriptor cannot be read");
    return "ERROR";
}

UMP::UMP(rt::Runtime& rt) : rt_(rt) {
    // Set first, so that the error below is already logged under "UMP".
    Log::setClassName("UMP");
    if (!isSupported()) Log::e("Unsupported platform. All calls will be ignored.");
}

UMP::~UMP() {
    if (context_) context_->dispose();
}

void UMP::setup() {
    // Either of the two means setup is done. A failed creation leaves both empty, so a later
    // setup() tries again.
    if (context_ || stub_) return;
    isUseStub_ = !nativePlatform();
    if (isUseStub_) {
        stub_ = std::make_shared<UMPStub>(*this);
        return;
    }
    try {
        context_ = rt::ExtensionContext::create(rt_, EXTENSION_ID);
    } catch (const std::exception& e) {
        Log::e(std::string("setup() @ ") + e.what());
        return;
    }
    context_->addEventListener(rt::EventType::STATUS, [this](rt::Event& e) {
        const auto& s = static_cast<const rt::StatusEvent&>(e);
        onStatus(s.code, s.level);
    });
}

void UMP::dispose() {
    if (context_) {
        // Listeners go first, so that a status sent while the context closes cannot reach
        // onStatus().
        context_->removeAllEventListeners();
        context_->dispose();
        context_.reset();
    }
    stub_.reset();
    ConsentInformation::dispose(rt_);
    // The next service() makes a new instance in place of this one.
    disposed_ = true;
}

// An existing context is not enough: it must also report itself installed. With the stub this is
// false, as no context is made.
bool UMP::connected() const {
    return context_ && context_->isInstalled();
}

rt::ExtensionValue UMP::callNative(std::string_view function) {
    if (!connected()) return {};
    return context_->call(std::string(EXTENSION_ID) + "." + std::string(function));
}

rt::ExtensionValue UMP::callNative(std::string_view function, const std::string& arg) {
    if (!connected()) return {};
    return context_->call(std::string(EXTENSION_ID) + "." + std::string(function), arg);
}

std::string UMP::getDebugGeography() {
    if (!connected()) return DebugGeography::DISABLED;
    return DebugGeography::convert(static_cast<int>(callNative("GetDebugGeography").intOr(0)));
}

bool UMP::isTestDevice() {
    return connected() && callNative("IsTestDevice").boolOr(false);
}

bool UMP::_canRequestAds() {
    if (stub_) return stub_->canRequestAds();
    return connected() && callNative("CanRequestAds").boolOr(false);
}

std::string UMP::_getConsentStatus() {
    if (stub_) return stub_->getConsentStatus();
    if (!connected()) return ConsentStatus::UNKNOWN;
    return ConsentStatus::convert(static_cast<int>(callNative("GetConsentStatus").intOr(0)),
                                  corvane::Device::isAndroid());
}

std::string UMP::_getPrivacyOptionsRequirementStatus() {
    if (stub_) return stub_->getPrivacyOptionsRequirementStatus();
    if (!connected()) return PrivacyOptionsRequirementStatus::UNKNOWN;
    const rt::ExtensionValue v = callNative("GetPrivacyOptionsRequirementStatus");
    // The answer may be text or a number, and each has its own conversion.
    if (v.isString()) return PrivacyOptionsRequirementStatus::convert(v.stringOr(""));
    return PrivacyOptionsRequirementStatus::convert(static_cast<int>(v.intOr(0)));
}

bool UMP::_isConsentFormAvailable() {
    if (stub_) return stub_->isConsentFormAvailable();
    if (!connected()) return false;
    // Android is asked for a plain yes or no; otherwise the form status number is fetched and
    // compared with AVAILABLE.
    if (corvane::Device::isAndroid()) return callNative("IsConsentFormAvailable").boolOr(false);
    return FormStatus::convert(static_cast<int>(callNative("GetFormStatus").intOr(0))) ==
           FormStatus::AVAILABLE;
}

ConsentInformation& UMP::getConsentInformation() {
    return ConsentInformation::getInstance(rt_);
}

void UMP::_requestConsentInfoUpdate(const std::string& json) {
    // The stub takes no parameters, so the JSON is unused there. Without a connection nothing is
    // called and no event is raised.
    if (stub_) return stub_->requestConsentInfoUpdate();
    if (connected()) callNative("RequestConsentInfoUpdate", json);
}

void UMP::_reset() {
    if (connected()) callNative("Reset");
}

void UMP::loadAndShowConsentFormIfRequired() {
    if (stub_) return stub_->dismissForm();
    // A caller waiting for the dismissal would otherwise hear nothing, so a missing connection is
    // reported as a dismissal with error -1.
    if (!connected()) return raise<ConsentFormEvent>(CONSENT_FORM_DISMISSED, FormError(-1, "", CONTEXT_NULL));
    callNative("LoadAndShowConsentFormIfRequired");
}

void UMP::loadConsentForm() {
    if (stub_) return stub_->loadConsentForm();
    if (!connected())
        return raise<ConsentFormLoadEvent>(CONSENT_FORM_LOAD_FAILURE, FormError(-1, "", CONTEXT_NULL));
    callNative("LoadConsentForm");
}

void UMP::_show() {
    if (stub_) return stub_->dismissForm();
    // Unlike loadAndShowConsentFormIfRequired() and showPrivacyOptionsForm(), this raises no event
    // without a connection.
    if (connected()) callNative("Show");
}

void UMP::showPrivacyOptionsForm() {
    if (stub_) return stub_->dismissForm();
    if (!connected()) return raise<ConsentFormEvent>(CONSENT_FORM_DISMISSED, FormError(-1, "", CONTEXT_NULL));
    callNative("ShowPrivacyOptionsForm");
}

// Sorts the code by family first, then by exact match. An unknown code inside a family is dropped
// silently, while one outside all three reaches the warning at the end: consent_info_other is
// ignored, other_event is logged.
void UMP::onStatus(const std::string& code, const std::string& level) {
    if (code.empty()) return;
    // The error a failure carries, from the JSON object of the level. A level that is no JSON
    // object raises nothing: the report is logged and dropped.
    auto errorOf = [&](auto name) -> std::optional<FormError> {
        // Exceptions are switched off for the parse, so bad text comes back as a discarded value.
        const auto j = nlohmann::json::parse(level, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            Log::w("onStatusEventHandler() @ The level is not JSON. EventCode: " + code +
                   ", Level: " + level);
            return std::nullopt;
        }
        // contains() must come first, because reading a missing key of a const object is
        // undefined. A missing or non-integer code becomes -1 and a missing message becomes empty:
        // {"error_code":3} gives 3, the name for 3 and "".
        const int original =
            j.contains("error_code") && j["error_code"].is_number_integer() ? j["error_code"].get<int>() : -1;
        const std::string message =
            j.contains("message") && j["message"].is_string() ? j["message"].get<std::string>() : "";
        return FormError(original, name(original), message);
    };
    auto formCode = [](int c) { return FormErrorCode::convert(c, platform()); };
    if (code.find("consent_info_") != std::string::npos) {
        if (code == CONSENT_INFO_UPDATE_SUCCESS)
            return raise<ConsentInformationEvent>(CONSENT_INFO_UPDATE_SUCCESS, std::nullopt);
        if (code != CONSENT_INFO_UPDATE_FAILURE) return;
        // The same JSON is read either way; only the table that names the code differs,
        // RequestErrorCode on iOS and FormErrorCode elsewhere.
        const auto error = corvane::Device::isIos()
                               ? errorOf([](int c) { return RequestErrorCode::convert(c); })
                               : errorOf(formCode);
        if (error) raise<ConsentInformationEvent>(CONSENT_INFO_UPDATE_FAILURE, error);
        return;
    }
    if (code.find("consent_form_load_") != std::string::npos) {
        // A success needs nothing from the level. The form is a new handle whose show() comes back
        // to this runtime's UMP.
        if (code == CONSENT_FORM_LOAD_SUCCESS)
            return raise<ConsentFormLoadEvent>(CONSENT_FORM_LOAD_SUCCESS, std::nullopt,
                                               std::make_shared<ConsentForm>(rt_));
        if (code != CONSENT_FORM_LOAD_FAILURE) return;
        const auto error = corvane::Device::isIos() ? errorOf([](int c) { return FormStatus::convert(c); })
                                                    : errorOf(formCode);
        if (error) raise<ConsentFormLoadEvent>(CONSENT_FORM_LOAD_FAILURE, error);
        return;
    }
    if (code.find("consent_form_dismissed") != std::string::npos) {
        if (code != CONSENT_FORM_DISMISSED) return;
        // An empty level is a normal close and must be caught before parsing: empty text is no
        // JSON, so errorOf() would drop the dismissal.
        if (level.empty()) return raise<ConsentFormEvent>(CONSENT_FORM_DISMISSED, std::nullopt);
        if (const auto error = errorOf(formCode)) raise<ConsentFormEvent>(CONSENT_FORM_DISMISSED, error);
        return;
    }
    Log::w("onStatusEventHandler() @ Received unsupported status event. EventCode: " + code);
}

}  // namespace quillmaren::ump

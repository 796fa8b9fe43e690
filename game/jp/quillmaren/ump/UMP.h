#pragma once
// The game's face of the consent extension "jp.quillmaren.UMP": each operation calls one extension
// function by name, and the extension's status reports come back as UMPEvents (the update's end,
// the form's load and its dismissal). On iOS and Android it talks to the native extension;
// elsewhere UMPStub answers at once, with no consent required, so a development machine plays on.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Weak.h"
#include "jp/quillmaren/ump/UMPTypes.h"

namespace rt {
class ExtensionContext;
class ExtensionValue;
class Runtime;
}  // namespace rt

namespace quillmaren::ump {

class UMPStub;

// Event types.
inline constexpr std::string_view CONSENT_INFO_UPDATE_SUCCESS = "consent_info_update_success";
inline constexpr std::string_view CONSENT_INFO_UPDATE_FAILURE = "consent_info_update_failure";
inline constexpr std::string_view CONSENT_FORM_LOAD_SUCCESS = "consent_form_load_success";
inline constexpr std::string_view CONSENT_FORM_LOAD_FAILURE = "consent_form_load_failure";
inline constexpr std::string_view CONSENT_FORM_DISMISSED = "consent_form_dismissed";

// One report: the update's end, a form loaded (hasForm) or failed, a form dismissed; error when it failed.
class UMPEvent : public rt::Event {
  public:
    UMPEvent(std::string_view type, std::optional<FormError> error, bool hasForm = false)
        : rt::Event(type), error(std::move(error)), hasForm(hasForm) {}
    std::optional<FormError> error;
    bool hasForm = false;
};

class UMP : public rt::EventDispatcher {
  public:
    static constexpr std::string_view EXTENSION_ID = "jp.quillmaren.UMP";

    // The one instance of the runtime, made and set up on first use.
    static UMP& service(rt::Runtime& rt);
    static UMP& service();
    // True on iOS, Android and the desktop.
    static bool isSupported();

    explicit UMP(rt::Runtime& rt);
    ~UMP() override;
    void setup();
    void dispose();

    bool isUseStub() const { return isUseStub_; }
    // Expires when this instance goes; listeners elsewhere check it before they unregister.
    std::weak_ptr<const void> lifetime() const { return alive_.watch(); }
    UMPStub* stub() const { return stub_.get(); }

    std::string getDebugGeography();
    bool isTestDevice();
    bool canRequestAds();
    std::string getConsentStatus();
    std::string getPrivacyOptionsRequirementStatus();
    bool isConsentFormAvailable();
    void requestConsentInfoUpdate(const ConsentRequestParameters& params);
    void reset();
    void loadAndShowConsentFormIfRequired();
    void loadConsentForm();
    // Shows the form loaded last.
    void show();
    void showPrivacyOptionsForm();

    // Turns one status report into its event (also used by the stub).
    void onStatus(const std::string& code, const std::string& level);

  private:
    rt::ExtensionValue callNative(std::string_view function);
    rt::ExtensionValue callNative(std::string_view function, const std::string& arg);
    bool connected() const;
    void raise(std::string_view type, std::optional<FormError> error, bool hasForm = false);

    rt::Runtime& rt_;
    std::shared_ptr<rt::ExtensionContext> context_;
    std::shared_ptr<UMPStub> stub_;
    bool isUseStub_ = false;
    bool disposed_ = false;
    rt::Liveness alive_;
};

}  // namespace quillmaren::ump

#pragma once
// The game's face of the consent extension "jp.quillmaren.UMP": each operation calls one extension
// function by name, and the extension's status reports come back as events: a
// ConsentInformationEvent for the update's end, a ConsentFormLoadEvent for a form's load (with the
// form), a ConsentFormEvent for its dismissal. On iOS and Android it talks to the native
// extension; elsewhere UMPStub answers at once, with no consent required, so a development
// machine plays on. The consent information (ConsentInformation) and a loaded form (ConsentForm)
// reach the extension through the operations named with a leading "_".
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Weak.h"
#include "jp/quillmaren/ump/ConsentForm/ConsentFormEvent.h"
#include "jp/quillmaren/ump/ConsentForm/ConsentFormLoadEvent.h"
#include "jp/quillmaren/ump/ConsentInformation/ConsentInformationEvent.h"
#include "jp/quillmaren/ump/UMPTypes.h"

namespace rt {
class ExtensionContext;
class ExtensionValue;
class Runtime;
}  // namespace rt

namespace quillmaren::ump {

class ConsentInformation;
class UMPStub;

// Event types.
inline constexpr std::string_view CONSENT_INFO_UPDATE_SUCCESS =
    ConsentInformationEvent::CONSENT_INFO_UPDATE_SUCCESS;
inline constexpr std::string_view CONSENT_INFO_UPDATE_FAILURE =
    ConsentInformationEvent::CONSENT_INFO_UPDATE_FAILURE;
inline constexpr std::string_view CONSENT_FORM_LOAD_SUCCESS = ConsentFormLoadEvent::CONSENT_FORM_LOAD_SUCCESS;
inline constexpr std::string_view CONSENT_FORM_LOAD_FAILURE = ConsentFormLoadEvent::CONSENT_FORM_LOAD_FAILURE;
inline constexpr std::string_view CONSENT_FORM_DISMISSED = ConsentFormEvent::CONSENT_FORM_DISMISSED;

class UMP : public rt::EventDispatcher {
  public:
    static constexpr std::string_view EXTENSION_ID = "jp.quillmaren.UMP";

    // The one instance of the runtime, made and set up on first use.
    static UMP& service(rt::Runtime& rt);
    static UMP& service();
    // True on iOS, Android and the desktop.
    static bool isSupported();
    // The installed extension's version, or "ERROR" when none can be read (always on the desktop).
    static std::string VERSION();

    explicit UMP(rt::Runtime& rt);
    ~UMP() override;
    void setup();
    // Stops listening, ends the stub or the connection and drops the consent information; the
    // next service() makes a new instance.
    void dispose();

    bool isUseStub() const { return isUseStub_; }
    // Expires when this instance goes; listeners elsewhere check it before they unregister.
    std::weak_ptr<const void> lifetime() const { return alive_.watch(); }
    UMPStub* stub() const { return stub_.get(); }

    ConsentInformation& getConsentInformation();
    std::string getDebugGeography();
    bool isTestDevice();
    void loadAndShowConsentFormIfRequired();
    void loadConsentForm();
    void showPrivacyOptionsForm();

    // What ConsentInformation and ConsentForm call.
    bool _canRequestAds();
    std::string _getConsentStatus();
    std::string _getPrivacyOptionsRequirementStatus();
    bool _isConsentFormAvailable();
    void _requestConsentInfoUpdate(const std::string& json);
    void _reset();
    void _show();

    // Turns one status report into its event (also used by the stub).
    void onStatus(const std::string& code, const std::string& level);

  private:
    rt::ExtensionValue callNative(std::string_view function);
    rt::ExtensionValue callNative(std::string_view function, const std::string& arg);
    bool connected() const;
    template <class E, class... A>
    void raise(A&&... args);

    rt::Runtime& rt_;
    std::shared_ptr<rt::ExtensionContext> context_;
    std::shared_ptr<UMPStub> stub_;
    bool isUseStub_ = false;
    bool disposed_ = false;
    rt::Liveness alive_;
};

}  // namespace quillmaren::ump

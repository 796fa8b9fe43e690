#pragma once
// The end of a consent form's load: a success carrying the form, or a failure with its error.
#include <memory>

#include "jp/quillmaren/ump/ConsentForm/ConsentForm.h"
#include "jp/quillmaren/ump/UMPEvent.h"

namespace quillmaren::ump {

class ConsentFormLoadEvent : public UMPEvent {
  public:
    static constexpr std::string_view CONSENT_FORM_LOAD_SUCCESS = "consent_form_load_success";
    static constexpr std::string_view CONSENT_FORM_LOAD_FAILURE = "consent_form_load_failure";
    ConsentFormLoadEvent(std::string_view type, std::optional<FormError> error,
                         std::shared_ptr<ConsentForm> form = nullptr)
        : UMPEvent(type, std::move(error)), consentForm(std::move(form)) {}
    // The loaded form; none for a failure.
    std::shared_ptr<ConsentForm> consentForm;
};

}  // namespace quillmaren::ump

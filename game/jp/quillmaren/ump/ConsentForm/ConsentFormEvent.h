#pragma once
// A consent form has closed: without error when it closed normally.
#include "jp/quillmaren/ump/UMPEvent.h"
#include "jp/quillmaren/ump/UserMessagingPlatformEvent.h"

namespace quillmaren::ump {

class ConsentFormEvent : public UMPEvent {
  public:
    static constexpr std::string_view CONSENT_FORM_DISMISSED =
        UserMessagingPlatformEvent::CONSENT_FORM_DISMISSED;
    using UMPEvent::UMPEvent;
};

}  // namespace quillmaren::ump

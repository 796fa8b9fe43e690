#pragma once
// The end of a consent-information update: a success, or a failure with its error.
#include "jp/quillmaren/ump/UMPEvent.h"

namespace quillmaren::ump {

class ConsentInformationEvent : public UMPEvent {
  public:
    static constexpr std::string_view CONSENT_INFO_UPDATE_SUCCESS = "consent_info_update_success";
    static constexpr std::string_view CONSENT_INFO_UPDATE_FAILURE = "consent_info_update_failure";
    using UMPEvent::UMPEvent;
};

}  // namespace quillmaren::ump

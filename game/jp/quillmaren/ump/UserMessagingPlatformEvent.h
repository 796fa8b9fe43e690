#pragma once
// The type name of the report that a consent form has closed, as the platform names it.
#include <string_view>

namespace quillmaren::ump {

class UserMessagingPlatformEvent {
  public:
    static constexpr std::string_view CONSENT_FORM_DISMISSED = "consent_form_dismissed";
};

}  // namespace quillmaren::ump

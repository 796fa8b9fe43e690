#pragma once
// What every report of the consent interface carries: its type and, when the operation failed,
// the error.
#include <optional>
#include <string_view>

#include "engine/core/Event.h"
#include "jp/quillmaren/ump/UMPTypes.h"

namespace quillmaren::ump {

class UMPEvent : public rt::Event {
  public:
    UMPEvent(std::string_view type, std::optional<FormError> error)
        : rt::Event(type), error(std::move(error)) {}
    std::optional<FormError> error;
};

}  // namespace quillmaren::ump

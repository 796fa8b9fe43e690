#pragma once
// The status of a web answer, dispatched by URLLoader just before its "complete" or error
// event. The status is -1 when no answer arrived (time-out, refusal, rejected certificate),
// which is what callers that record "the status of the last try" keep for "none".
#include <string_view>

#include "engine/core/Event.h"

namespace rt {

namespace EventType {
inline constexpr std::string_view HTTP_STATUS = "httpStatus";
}

class HTTPStatusEvent : public Event {
  public:
    explicit HTTPStatusEvent(int status) : Event(EventType::HTTP_STATUS), status(status) {}
    int status;
};

}  // namespace rt

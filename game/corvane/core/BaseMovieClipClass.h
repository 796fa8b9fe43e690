#pragma once
// The displayed twin of BaseClass: a clip with the same naming, logging and hooks.
#include <string>

#include "corvane/core/BaseClass.h"
#include "engine/display/MovieClip.h"

namespace corvane {

class BaseMovieClipClass : public rt::MovieClip, public BaseLogging {
  public:
    // An empty clip, or the clip of a library symbol.
    explicit BaseMovieClipClass(std::string name, bool debugLog = false, IFLogger* logger = nullptr)
        : BaseLogging(name, debugLog, logger) {
        setName(name);
    }
    BaseMovieClipClass(std::string_view symbol, std::string name, bool debugLog = false,
                       IFLogger* logger = nullptr)
        : rt::MovieClip(symbol), BaseLogging(name, debugLog, logger) {
        setName(name);
    }
};

}  // namespace corvane

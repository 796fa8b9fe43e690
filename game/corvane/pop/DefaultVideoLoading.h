#pragma once
// The drawn waiting overlay ("DefaultVideoLoading"): its timeline is the waiting animation,
// with `bg` over the screen, the message panel `popBase` (pages "ja" and "en") and the
// `cancelButton`.
#include <string>

#include "corvane/pop/BaseVideoLoading.h"

namespace corvane {

class DefaultVideoLoading final : public BaseVideoLoading {
  public:
    static constexpr const char* SYMBOL = "DefaultVideoLoading";

    explicit DefaultVideoLoading(std::string lang = "ja");

    rt::MovieClip& popBase() const { return *popBase_; }

  private:
    rt::MovieClip* popBase_ = nullptr;
};

}  // namespace corvane

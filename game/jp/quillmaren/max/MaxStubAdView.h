#pragma once
// The desktop stub's dummy rectangle advert: a half-transparent box naming itself, its
// scaled size and its unit id.
#include <string>

#include "engine/display/DisplayObjectContainer.h"

namespace quillmaren::max {

class MaxStubAdView : public rt::Sprite {
  public:
    MaxStubAdView(const std::string& name, const std::string& adUnitId, double width, double height,
                  double adScale);

    double adScale() const { return adScale_; }
    double adWidth() const { return adWidth_; }
    double adHeight() const { return adHeight_; }

  private:
    double adScale_, adWidth_, adHeight_;
};

}  // namespace quillmaren::max

#pragma once
// The desktop stub's dummy banner: a 320 by 50 area (times the scale) holding a banner
// that hops between three placements while it shows, and moves on when released.
#include <memory>
#include <string>

#include "engine/core/Timers.h"
#include "engine/display/DisplayObjectContainer.h"

namespace quillmaren::max {

class MaxStubBannerAdView : public rt::Sprite {
  public:
    static constexpr double BANNER_WIDTH = 320;
    static constexpr double BANNER_HEIGHT = 50;

    MaxStubBannerAdView(const std::string& name, const std::string& adUnitId, double adScale,
                        int autoRefreshInterval = 15);

    double adScale() const { return adScale_; }
    double adWidth() const { return adWidth_; }
    double adHeight() const { return adHeight_; }
    int getAutoRefreshInterval() const { return interval_; }
    void setAutoRefreshInterval(int sec);

    void startRefresh() { timer_.start(); }
    void stopRefresh() { timer_.stop(); }
    bool refreshing() const { return timer_.running(); }
    rt::Sprite& banner() const { return *banner_; }
    // 0 filling the area, 1 top centre at 70 %, 2 bottom centre at 70 %.
    int placement() const { return placement_; }

  private:
    void place(int placement);
    void onRelease();

    double adScale_, adWidth_, adHeight_;
    int interval_;
    int placement_ = 1;
    rt::Sprite* banner_ = nullptr;
    rt::Timer timer_;
};

}  // namespace quillmaren::max

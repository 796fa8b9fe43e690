/*
 * Draws a placeholder banner on a half-transparent black area and moves it between its placements.
 * The constructor builds the banner with its two text lines, puts it at the starting placement and
 * gives the timer its handler, but leaves starting the timer to startRefresh(). Timer ticks and
 * releases both end in place(), which records the placement and sets scale and position together.
 */
#include "jp/quillmaren/max/MaxStubBannerAdView.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/display/Graphics.h"
#include "engine/input/MouseEvent.h"
#include "jp/quillmaren/max/MaxStubViews.h"

namespace quillmaren::max {

namespace {
// The cast drops the fraction, so a height of 50 * 0.75 = 37.5 is shown as 37.
std::string whole(double v) {
    return std::to_string(static_cast<long long>(v));
}
constexpr double SMALL = 0.7;
}  // namespace

MaxStubBannerAdView::MaxStubBannerAdView(const std::string& name, const std::string& adUnitId, double adScale,
                                         int autoRefreshInterval)
    : adScale_(adScale),
      adWidth_(BANNER_WIDTH * adScale),
      adHeight_(BANNER_HEIGHT * adScale),
      interval_(autoRefreshInterval),
      timer_(static_cast<int64_t>(autoRefreshInterval) * 1000) {
    setName("Max_" + whole(BANNER_WIDTH) + "x" + whole(BANNER_HEIGHT));
    graphics().beginFill(0x000000, 0.5);
    graphics().drawRect(0, 0, adWidth_, adHeight_);
    graphics().endFill();

    auto banner = std::make_shared<rt::Sprite>();
    banner->graphics().beginFill(0xDDDDDD);
    banner->graphics().drawRect(0, 0, adWidth_, adHeight_);
    banner->graphics().endFill();
    auto title = stubview::centredText(name + " (" + whole(adWidth_) + "x" + whole(adHeight_) + ")", 20,
                                       0x888888, adWidth_);
    title->setY(adHeight_ / 2 - 1 - title->height());
    banner->addChild(title);
    auto unit = stubview::centredText("AdUnitId: " + adUnitId, 20, 0x888888, adWidth_);
    unit->setY(adHeight_ / 2 + 1);
    banner->addChild(unit);
    banner->addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event&) { onRelease(); });
    banner_ = add(banner);
    place(placement_);

    // Each tick picks any of the three placements, the current one included.
    timer_.onTimer([this] {
        // Cutting next() * 3 to an integer gives the placement, so 0.5 becomes 1; the clamp below
        // keeps a result outside 0 to 2 from reaching place().
        const int pick = static_cast<int>(rt::Runtime::current().random().next() * 3);
        place(pick < 0 ? 0 : pick > 2 ? 2 : pick);
    });
}

void MaxStubBannerAdView::setAutoRefreshInterval(int sec) {
    interval_ = sec;
    // Widened before the multiplication, so a large number of seconds cannot overflow int.
    timer_.setDelay(static_cast<int64_t>(sec) * 1000);
}

// Needs banner_ to be set. At an ad scale of 1 the small banner is 224 by 35, so x is (320 - 224)
// / 2 = 48, and placement 2 has y = 50 - 35 = 15.
void MaxStubBannerAdView::place(int placement) {
    placement_ = placement;
    const double scale = placement == 0 ? 1 : SMALL;
    banner_->setScaleX(scale);
    banner_->setScaleY(scale);
    banner_->setX(placement == 0 ? 0 : (adWidth_ - adWidth_ * SMALL) / 2);
    banner_->setY(placement == 2 ? adHeight_ - adHeight_ * SMALL : 0);
}

void MaxStubBannerAdView::onRelease() {
    timer_.reset();
    place((placement_ + 1) % 3);
}

}  // namespace quillmaren::max

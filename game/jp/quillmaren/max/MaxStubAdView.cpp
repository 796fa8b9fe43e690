/*
 * Draws the dummy rectangle once, in the constructor: a box with two centred lines of text.
 * Nothing is redrawn later, so moving or resizing it is left to the owner.
 */
#include "jp/quillmaren/max/MaxStubAdView.h"

#include "engine/display/Graphics.h"
#include "jp/quillmaren/max/MaxStubViews.h"

namespace quillmaren::max {

namespace {
std::string whole(double v) {
    // Cuts off the fraction, so 90.7 is written as "90".
    return std::to_string(static_cast<long long>(v));
}
}  // namespace

MaxStubAdView::MaxStubAdView(const std::string& name, const std::string& adUnitId, double width,
                             double height, double adScale)
    : adScale_(adScale), adWidth_(width * adScale), adHeight_(height * adScale) {
    // The name carries the unscaled size and the title the scaled one: "Max_300x250" but
    // "(600x500)" at scale 2.
    setName("Max_" + whole(width) + "x" + whole(height));
    graphics().beginFill(0x000000, 0.5);
    graphics().drawRect(0, 0, adWidth_, adHeight_);
    graphics().endFill();
    auto title = stubview::centredText(name + " (" + whole(adWidth_) + "x" + whole(adHeight_) + ")", 16,
                                       0x888888, adWidth_);
    // The lines sit 2 above and 2 below the middle: in a box 500 high the title ends at 248 and
    // the unit id starts at 252.
    title->setY(adHeight_ / 2 - 2 - title->height());
    addChild(title);
    auto unit = stubview::centredText("AdUnitId: " + adUnitId, 16, 0x888888, adWidth_);
    unit->setY(adHeight_ / 2 + 2);
    addChild(unit);
}

}  // namespace quillmaren::max

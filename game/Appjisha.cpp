/*
 * Builds an app wall on the root's display list and moves it in and out of view. The constructor
 * fits the clip's parts to the display, gives the page a reference to this frame, and parks the
 * frame at AWAY with its page already set. _start brings it to the front and call_stop parks it
 * again, so one frame serves repeated openings.
 */
#include "Appjisha.h"

#include <algorithm>

#include "common/OwnAdPage.h"
#include "engine/core/Runtime.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/MovieClip.h"

namespace {

constexpr int W = 640, H = 1120;

// Does nothing when the holder cannot have children or the picture is null, so an absent picture
// leaves that part as drawn.
void putBitmap(rt::DisplayObject& holder, const std::shared_ptr<rt::BitmapData>& bmd, bool centred) {
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(&holder);
    if (!box || !bmd) return;
    auto picture = std::make_shared<rt::Bitmap>(bmd, true);
    if (centred) {
        picture->setX(-bmd->width() / 2.0);
        picture->setY(-bmd->height() / 2.0);
    }
    box->addChild(picture);
}

}  // namespace

Appjisha::Appjisha(rt::Runtime& rt, rt::DisplayObjectContainer& mainIns, AdAppJisha::Settings settings, int,
                   const Bitmaps& bitmaps, std::string lang)
    : OwnAdFrame(rt, mainIns, SYMBOL, std::move(lang)) {
    auto* haikei = part<rt::DisplayObject>(*node_, "mc_haikei");
    auto* blackCover = part<rt::DisplayObject>(*node_, "mc_blackCover");
    auto* moji = part<rt::DisplayObject>(*node_, "mc_moji");
    in_ = part<rt::DisplayObject>(*node_, "mc_in");
    auto* closeButton = part<rt::DisplayObject>(*node_, "button_close");

    // The visible area for the screen's shape, no more than 160 taller than the stage.
    const ownad::DisplaySize display = ownad::displaySize(rt);
    const double dispW = display.width, dispH = std::min(display.height, H + 160.0);
    displayWidth_ = static_cast<int>(dispW);
    displayHeight_ = static_cast<int>(dispH);
    // Half the size beyond the stage: a 640 x 1400 display is cut to 1280, so dy is 80, the top
    // parts move up 80 and in_ becomes 1160 high.
    const double dx = (dispW - W) / 2, dy = (dispH - H) / 2;

    putBitmap(*haikei, bitmaps.haikei, true);
    putBitmap(*closeButton, bitmaps.closeBtn, false);
    putBitmap(*moji, bitmaps.moji, false);
    closeButton->setY(closeButton->y() - dy);
    closeButton->setX(closeButton->x() + dx);
    moji->setY(moji->y() - dy);
    moji->setX(moji->x() - dx);
    in_->setY(in_->y() - dy);
    in_->setX(in_->x() - dx);
    in_->setWidth(dispW - 20);
    in_->setHeight(dispH - 120);
    haikei->setY(H / 2.0);
    blackCover->setY(H / 2.0);
    loading_->setY(in_->y() + in_->height() / 2);

    // lang was moved into the base, so the base's lang_ is passed.
    adAppJisha_ =
        std::make_unique<AdAppJisha>(*this, rt, std::move(settings), displayWidth_, displayHeight_, lang_);
    hookClose(*closeButton, [this] { call_stop(0); });

    moveTo(AWAY, AWAY);
    mainIns_.addChild(node_);
    adAppJisha_->_set();
    loading_->stop();
}

Appjisha::~Appjisha() {
    unhookClose();
    adAppJisha_.reset();
}

void Appjisha::_start() {
    if (node_->parent() == &mainIns_) mainIns_.setChildIndex(node_.get(), mainIns_.numChildren() - 1);
    moveTo(0, 0);
    if (stat != 2) {
        loading_->setVisible(true);
        loading_->play();
    }
    adAppJisha_->_start();
}

// The callback comes last, after the frame is parked and the page stopped; nothing here touches
// the frame afterwards.
void Appjisha::call_stop(int flg) {
    moveTo(AWAY, AWAY);
    adAppJisha_->_stop();
    if (stopCallback_) stopCallback_(flg);
}

void Appjisha::_complete() {
    showPage();
}

void Appjisha::_error() {
    // An open wall keeps its background, title, close button and loading animation until closed.
    stat = 9;
    if (failedCallback_) failedCallback_();
}

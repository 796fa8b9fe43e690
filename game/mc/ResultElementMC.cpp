/*
 * Builds the diver from three bitmaps, each in its own placed holder, using the outfit numbers
 * worn at construction. Both body pictures are fetched up front, so changeStat only swaps the body
 * bitmap and moves the harpoon holder, while the head stays as built. A later change of outfit
 * does not reach an existing figure.
 */
#include "mc/ResultElementMC.h"

#include "Main.h"
#include "engine/assets/Library.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "system/MyClickManager.h"

RT_BIND_CLASS(ResultElementMC, "ResultElementMC");

namespace {
constexpr int POSE_FRONT = 1;
constexpr int POSE_ARM_RAISED = 16;

// Puts the picture's middle on the holder's origin: a 60 by 80 bitmap goes to (-30, -40). Without
// bitmap data the position is left alone.
void centre(rt::Bitmap& b) {
    if (const auto& d = b.bitmapData()) {
        b.setX(-d->width() / 2.0);
        b.setY(-d->height() / 2.0);
    }
}
}  // namespace

ResultElementMC::ResultElementMC() : rt::MovieClip("ResultElementMC") {
    auto& root = Main::root();
    const StatusManager& sm = root.pro->statusManager;
    auto& bitmaps = *root.bitmapDataMaster;
    head = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("head"));
    body = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("body"));
    mori = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("mori"));
    // The holders come with placed content, which has to go before the outfit's own bitmaps are
    // added.
    for (auto* h : {head.get(), body.get(), mori.get()}) h->removeChildren();
    headFront = bitmaps.getSoubiHeadSh(sm.playerSoubiHead, POSE_FRONT);
    bodyFront = bitmaps.getSoubiBodySh(sm.playerSoubiBody, POSE_FRONT);
    bodyAge = bitmaps.getSoubiBodySh(sm.playerSoubiBody, POSE_ARM_RAISED);
    moriBmp = std::make_shared<rt::Bitmap>(bitmaps.getSoubiMori(sm.playerSoubiMori));
    moriBmp->setX(MORI_BMP_X);
    moriBmp->setY(MORI_BMP_Y);
    headBmp = std::make_shared<rt::Bitmap>(headFront);
    bodyBmp = std::make_shared<rt::Bitmap>(bodyFront);
    centre(*headBmp);
    centre(*bodyBmp);
    head->addChild(headBmp);
    body->addChild(bodyBmp);
    mori->addChild(moriBmp);
}

void ResultElementMC::changeStat(int s) {
    // Any other state is ignored and leaves both the picture and stat as they were.
    if (s != STAT_KAMAE && s != STAT_AGE) return;
    stat = s;
    bodyBmp->setBitmapData(s == STAT_AGE ? bodyAge : bodyFront);
    // The two body pictures may differ in size, so the offset is worked out again after each swap.
    centre(*bodyBmp);
    mori->setX(MORI_X);
    mori->setY(s == STAT_AGE ? MORI_AGE_Y : MORI_KAMAE_Y);
}

void ResultElementMC::_delete() {
    Tutility::_stopAllMovieClips(*this);
    Main::root().myClickManager->removeEventListenerAll(this);
    for (auto* h : {head.get(), body.get(), mori.get()})
        if (h) h->removeChildren();
    removeChildren();
    // changeStat uses bodyBmp without a check, so it must not be called from here on.
    headBmp.reset();
    bodyBmp.reset();
    moriBmp.reset();
    headFront.reset();
    bodyFront.reset();
    bodyAge.reset();
}

/*
 * Builds the diver from four bitmaps, each in its own holder, and swaps their images to make the
 * turn. The constructor fetches all the images for the outfit worn at that moment, so a later
 * change of outfit does not show. startAnim sets the counter to 0, and animSyori then advances it
 * one step per call, taking a new pose from poseOf on odd steps and applying it with setPose.
 */
#include "mc/LevelUpPlayerMC.h"

#include "Main.h"
#include "engine/assets/Library.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"

RT_BIND_CLASS(LevelUpPlayerMC, "LevelUpPlayerMC");

namespace {
// Centres the image on the holder's origin, so images of different sizes turn about the same
// point. A null image hides the bitmap.
void show(rt::Bitmap& b, const std::shared_ptr<rt::BitmapData>& d) {
    b.setBitmapData(d);
    b.setVisible(d != nullptr);
    if (!d) return;
    b.setX(-d->width() / 2.0);
    b.setY(-d->height() / 2.0);
}

// Empties the holder first, so nothing placed there before shows behind the new bitmap.
std::shared_ptr<rt::Bitmap> holderBitmap(const std::shared_ptr<rt::DisplayObjectContainer>& holder) {
    holder->removeChildren();
    auto b = std::make_shared<rt::Bitmap>();
    holder->addChild(b);
    return b;
}
}  // namespace

LevelUpPlayerMC::LevelUpPlayerMC() : rt::MovieClip("LevelUpPlayerMC") {
    auto& root = Main::root();
    const StatusManager& sm = root.pro->statusManager;
    auto& bitmaps = *root.bitmapDataMaster;
    auto holder = [this](const char* n) {
        return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName(n));
    };
    head = holder("head");
    body = holder("body");
    body2 = holder("body2");
    mori = holder("mori");
    ueDummy = childByName("ueDummy");
    shitaDummy = childByName("shitaDummy");
    // Image numbers for the outfit lookups, in pose order. Poses count from 1 into these lists:
    // body 4 is bodyFrames[3], image 2.
    const int headFrames[] = {1, 2, 3};
    const int bodyFrames[] = {1, 4, 10, 2, 16};
    const int body2Frames[] = {1, 3};
    for (std::size_t i = 0; i < 3; ++i)
        bmpHeadVec[i] = bitmaps.getSoubiHeadSh(sm.playerSoubiHead, headFrames[i]);
    for (std::size_t i = 0; i < 5; ++i)
        bmpBodyVec[i] = bitmaps.getSoubiBodySh(sm.playerSoubiBody, bodyFrames[i]);
    for (std::size_t i = 0; i < 2; ++i)
        bmpBody2Vec[i] = bitmaps.getSoubiBody2Sh(sm.playerSoubiBody, body2Frames[i]);
    bmpMori = bitmaps.getSoubiMori(sm.playerSoubiMori);
    headBmp = holderBitmap(head);
    bodyBmp = holderBitmap(body);
    body2Bmp = holderBitmap(body2);
    moriBmp = holderBitmap(mori);
    moriBmp->setBitmapData(bmpMori);
    moriBmp->setX(MORI_BMP_X);
    moriBmp->setY(MORI_BMP_Y);
    setPose(poseOf(1));
}

// The side views at 3 and 7 share their images, with the negative scale mirroring the second.
// Steps 11, 13 and 15 repeat 3, 5 and 7 for the second turn.
LevelUpPlayerMC::Pose LevelUpPlayerMC::poseOf(int step) {
    switch (step) {
        case 3:
        case 11:
            return {SCALE, 3, 2, 1, -18.5, -115.85, false};
        case 5:
        case 13:
            return {SCALE, 2, 3, 2, 4.7, -121.9, false};
        case 7:
        case 15:
            return {-SCALE, 3, 2, 1, -18.5, -115.85, true};
        case 9:
            return {SCALE, 1, 4, 0, -40, -115.85, true};
        case 19:
            return {SCALE, 1, 5, 0, -40, -130.65, true};
        default:  // 1, 17
            return {SCALE, 1, 1, 0, -40, -115.85, true};
    }
}

void LevelUpPlayerMC::setPose(const Pose& p) {
    setScaleX(p.scaleX);
    show(*headBmp, bmpHeadVec[static_cast<std::size_t>(p.head - 1)]);
    show(*bodyBmp, bmpBodyVec[static_cast<std::size_t>(p.body - 1)]);
    show(*body2Bmp, p.body2 > 0 ? bmpBody2Vec[static_cast<std::size_t>(p.body2 - 1)] : nullptr);
    mori->setX(p.moriX);
    mori->setY(p.moriY);
    const auto& marker = p.moriAbove ? ueDummy : shitaDummy;
    int at = getChildIndex(marker.get());
    if (at >= 0) {
        // Taking the harpoon out from below the marker moves the marker down one place. With the
        // harpoon at 2 and the marker at 5, the target becomes 4, which puts it directly under the
        // marker.
        if (getChildIndex(mori.get()) < at) --at;
        setChildIndex(mori.get(), at);
    }
}

void LevelUpPlayerMC::animSyori() {
    // The counter starts at the last step, so nothing moves until startAnim. After step 19 the
    // final pose stays.
    if (animFrame == ANIM_LAST) return;
    ++animFrame;
    if (animFrame % 2 == 1) setPose(poseOf(animFrame));
}

// setPose must not be called after this, as it dereferences the bitmaps released here.
void LevelUpPlayerMC::_delete() {
    for (auto* h : {head.get(), body.get(), body2.get(), mori.get()})
        if (h) h->removeChildren();
    removeChildren();
    headBmp.reset();
    bodyBmp.reset();
    body2Bmp.reset();
    moriBmp.reset();
    bmpMori.reset();
    for (auto& b : bmpHeadVec) b.reset();
    for (auto& b : bmpBodyVec) b.reset();
    for (auto& b : bmpBody2Vec) b.reset();
}

/*
 * setElement redraws a cell for an item and category and may be called again on the same cell: it
 * sets frame, cover, picture, scale and tap state each time, so the former item does not show
 * through. buttonFlg and hiddenFlg are left to the list that holds the cell. The static helpers
 * supply ownership, frame and centring by category.
 */
#include "mc/KisekaeContainerMC.h"

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/Bitmap.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "system/MyClickManager.h"

RT_BIND_CLASS(KisekaeContainerMC, "KisekaeContainerMC");

namespace {

// An item beyond the list, or a negative one, counts as flag 0 and therefore as not owned.
int flagOf(const std::vector<int>& flags, int item) {
    if (item < 0 || static_cast<std::size_t>(item) >= flags.size()) return 0;
    return flags[static_cast<std::size_t>(item)];
}

}  // namespace

// x and y name the point of the picture that lands on the origin of elementMC. For a head, (48,
// 38) stays there at any scale, and a point 10 to its right lands 16 to the right at scale 1.6.
KisekaeContainerMC::Focus KisekaeContainerMC::focusOf(int category) {
    switch (category) {
        case StatusManager::KISEKAE_CATEGORY_NO_ATAMA:
            return {48, 38, 1.6};
        case StatusManager::KISEKAE_CATEGORY_NO_KARADA:
            return {48, 100, 1.0};
        case StatusManager::KISEKAE_CATEGORY_NO_MORI:
            return {27, 52, 0.95};
        default:
            return {48, 48, 1.0};
    }
}

bool KisekaeContainerMC::ownedOf(int item, int category) {
    const StatusManager& sm = Main::root().pro->statusManager;
    switch (category) {
        case StatusManager::KISEKAE_CATEGORY_NO_ATAMA:
            return flagOf(sm.getKisekaeHeadVec, item) != 0;
        case StatusManager::KISEKAE_CATEGORY_NO_KARADA:
            return flagOf(sm.getKisekaeBodyVec, item) != 0;
        case StatusManager::KISEKAE_CATEGORY_NO_MORI:
            return flagOf(sm.getMoriVec, item) != 0;
        case StatusManager::KISEKAE_CATEGORY_NO_FRIEND:
            return flagOf(sm.getKisekaeFriendVec, item) != 0;
        default:
            return false;
    }
}

int KisekaeContainerMC::wakuFrameOf(int category, int levelUp) {
    if (category != StatusManager::KISEKAE_CATEGORY_NO_MORI) return 1;
    // A level gain of 2, like any other value not tested here, keeps frame 1.
    if (levelUp == 3) return 3;
    if (levelUp == 1) return 2;
    return 1;
}

KisekaeContainerMC::KisekaeContainerMC() : rt::MovieClip("KisekaeContainerMC") {
    wakuMC = std::dynamic_pointer_cast<rt::MovieClip>(childByName("wakuMC"));
    kabuseMC = childByName("kabuseMC");
    elementMC = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("elementMC"));
    elementMC->removeChildren();
    // A tap anywhere on the cell counts for the cell.
    setMouseChildren(false);
}

KisekaeContainerMC::~KisekaeContainerMC() = default;

void KisekaeContainerMC::listen() {
    // The tap is latched by a bit, so several taps before the flag is read count as one.
    Main::root().myClickManager->addEventListener(
        this, alive_.wrap([this](rt::MouseEvent&) { buttonFlg |= BTN_TAP; }));
}

void KisekaeContainerMC::setElement(int item, int category) {
    Main& root = Main::root();
    kisekaeNo = item;
    kisekaeStat = category;
    kabuseMC->setVisible(false);
    wakuMC->gotoAndStop(1);
    BitmapDataMaster& bitmaps = *root.bitmapDataMaster;
    std::shared_ptr<rt::BitmapData> picture;
    switch (category) {
        case StatusManager::KISEKAE_CATEGORY_NO_ATAMA:
            picture = bitmaps.getSoubiHeadSh(item, 1);
            break;
        case StatusManager::KISEKAE_CATEGORY_NO_KARADA:
            picture = bitmaps.getSoubiBodySh(item, 1);
            break;
        case StatusManager::KISEKAE_CATEGORY_NO_MORI:
            picture = bitmaps.getSoubiMori(item);
            break;
        // An unknown category also ends here, but ownedOf returns false for it, so the cell is
        // covered and takes no taps.
        default:
            picture = bitmaps.getSoubiFriendSh(item, 1);
            break;
    }
    elementMC->removeChildren();
    auto bmp = std::make_shared<rt::Bitmap>(picture, true);
    // Head and body pictures share the whole figure's frame: the cell centres the part they
    // draw (the face high in the frame, the suit below it) and enlarges the small face.
    const Focus f = focusOf(category);
    // The offset is in the picture's own pixels, because the scale is set on the holder and not on
    // the bitmap.
    bmp->setX(-f.x);
    bmp->setY(-f.y);
    elementMC->setScaleX(f.scale);
    elementMC->setScaleY(f.scale);
    elementMC->addChild(bmp);
    elementBitmap = bmp;
    owned = ownedOf(item, category);
    setMouseEnabled(owned);
    kabuseMC->setVisible(!owned);
    // Only a harpoon's number may be looked up in the harpoon table; the other categories keep the
    // frame 1 set above.
    if (category == StatusManager::KISEKAE_CATEGORY_NO_MORI)
        wakuMC->gotoAndStop(wakuFrameOf(category, root.pro->dataTables.getMoriDataLevelUp(item)));
}

void KisekaeContainerMC::_delete(bool unlisten) {
    Tutility::_stopAllMovieClips(*this);
    // unlisten is tested first, so a caller that has swept the taps already spares one search per
    // cell.
    if (unlisten && Main::running()) Main::root().myClickManager->removeEventListenerAll(this);
    elementMC->removeChildren();
    elementBitmap.reset();
}

/*
 * Overwrites a figure's pose bitmaps with those of the given head and body numbers and clears its
 * harpoon. The pose vectors count from 1, so entry 0 is left untouched, and both body layers come
 * from the same bodyNo.
 */
#include "mc/SetupDiver.h"

#include "Main.h"
#include "lib/BitmapDataMaster.h"
#include "lib/StatusManager.h"

namespace SetupDiver {

void dress(PlayerMC& figure, int headNo, int bodyNo) {
    BitmapDataMaster& store = *Main::root().bitmapDataMaster;
    for (int i = 1; i <= StatusManager::PLAYER_BMP_HEAD_BUNKAI_MAX; ++i)
        figure.bmpHeadVec[static_cast<std::size_t>(i)] = store.getSoubiHeadSh(headNo, i);
    for (int i = 1; i <= StatusManager::PLAYER_BMP_BODY_BUNKAI_MAX; ++i)
        figure.bmpBodyVec[static_cast<std::size_t>(i)] = store.getSoubiBodySh(bodyNo, i);
    for (int i = 1; i <= StatusManager::PLAYER_BMP_BODY2_BUNKAI_MAX; ++i)
        figure.bmpBody2Vec[static_cast<std::size_t>(i)] = store.getSoubiBody2Sh(bodyNo, i);
    figure.bmpMori = nullptr;
}

}  // namespace SetupDiver

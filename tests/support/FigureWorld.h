#pragma once
// The real root up to its title (shipped tables, pictures and symbols) with helpers that read
// back which picture of the outfit each layer of a figure shows.
#include <memory>
#include <string>

#include "lib/BitmapDataMaster.h"
#include "lib/StatusManager.h"
#include "mc/FriendMC.h"
#include "mc/PlayerMC.h"
#include "support/FishWorld.h"

namespace figuretest {

class FigureWorld : public fishtest::FishWorld {
  protected:
    BitmapDataMaster& store() { return *root->bitmapDataMaster; }

    // The slot (1 to 16) of outfit `outfit` that `shown` is, 0 for none of them.
    int bodyNo(const PlayerMC::Bmp& shown, int outfit) {
        for (int k = 1; k <= StatusManager::PLAYER_BMP_BODY_BUNKAI_MAX; ++k)
            if (shown && shown == store().getSoubiBodySh(outfit, k)) return k;
        return 0;
    }
    int headNo(const PlayerMC::Bmp& shown, int outfit) {
        for (int k = 1; k <= StatusManager::PLAYER_BMP_HEAD_BUNKAI_MAX; ++k)
            if (shown && shown == store().getSoubiHeadSh(outfit, k)) return k;
        return 0;
    }
    int body2No(const PlayerMC::Bmp& shown, int outfit) {
        for (int k = 1; k <= StatusManager::PLAYER_BMP_BODY2_BUNKAI_MAX; ++k)
            if (shown && shown == store().getSoubiBody2Sh(outfit, k)) return k;
        return 0;
    }
    int friendNo(const FriendMC& f, int outfit) {
        for (int k = 1; k <= StatusManager::PLAYER_BMP_FRIEND_BUNKAI_MAX; ++k)
            if (f.shown() && f.shown() == store().getSoubiFriendSh(outfit, k)) return k;
        return 0;
    }
    int carryNo(const FriendMC& f) {
        for (int k = 1; k <= StatusManager::PLAYER_BMP_FRIEND_BUNKAI_MAX; ++k)
            if (f.shown() && f.shown() == store().getSoubiFriendShKatugi(k)) return k;
        return 0;
    }

    std::shared_ptr<PlayerMC> diver(int outfit = 1, int harpoon = 1) {
        status().playerSoubiHead = outfit;
        status().playerSoubiBody = outfit;
        status().playerSoubiMori = harpoon;
        return std::make_shared<PlayerMC>();
    }
};

}  // namespace figuretest

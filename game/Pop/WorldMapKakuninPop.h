#pragma once
// The warp confirmation over the world map: the destination's name, the question, up to three
// facilities found there, no (bit 1) and move (bit 2). On move the owner shows warpAnimMC and
// plays it from frame 2; on its frame 39 (HANDOVER_FRAME) it moves the player to areaNo,
// fieldNo and warpPosVec and rebuilds the scene.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Pop/BasePop.h"

class FriendMC;
class PlayerMC;
namespace rt {
class TextField;
}

class WorldMapKakuninPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_IDOU = 2;
    static constexpr int HANDOVER_FRAME = 39;
    static constexpr std::size_t SPOTS = 3;

    // The facility codes of an exist_spot column, in order, each piece a whole number from 1 to
    // 4; other pieces are dropped. A fourth code takes the last slot again.
    static std::vector<int> spotsOf(const std::string& existSpot);
    static std::string spotName(int code);

    WorldMapKakuninPop();
    void startPop(int warpPointNo, int fieldNo, const std::string& locationNameStr,
                  const std::array<double, 6>& warpPosVec, int areaNo);
    void startPop() override { startPop(1, 1, {}, {}, 1); }
    void _delete() override;

    int warpPointNo = 0;
    int fieldNo = 0;
    std::string locationNameStr;
    std::array<double, 6> warpPosVec{};
    int areaNo = 0;

    std::shared_ptr<rt::DisplayObjectContainer> closeBtn, idouBtn;
    std::shared_ptr<rt::TextField> areaNameText, idouText;
    std::array<std::shared_ptr<rt::TextField>, SPOTS> spotName_{};
    std::array<std::shared_ptr<rt::MovieClip>, SPOTS> spotIcon{};
    std::shared_ptr<rt::MovieClip> warpAnimMC;
    std::shared_ptr<rt::DisplayObjectContainer> warpShMC, kame;
    std::shared_ptr<PlayerMC> playerMC;
    std::shared_ptr<FriendMC> kameMC;
};

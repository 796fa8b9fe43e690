#pragma once
// What the world map places on its content: the area labels, the money and pearl bonus icons,
// the diver's icon and the warp icons. Each decides its text, look and visibility from the area
// table, the story and the save when the map tells it its number; the scaled icons take the
// map's icon scale once per frame.
#include <array>
#include <memory>
#include <string>

#include "engine/display/MovieClip.h"

class NpcPlayerIn_002;
class PlayerMC;

// An area's label: its map number, a point, and its name once reached ("???" before).
class WorldMapAreaNameMC : public rt::MovieClip {
  public:
    WorldMapAreaNameMC();
    void setAreaName(int areaNo);
    std::string text() const;
    int dataidx = 0;
    int fieldNo = 0;
};

// A periodic bonus of seabed layer bonusNo; shown once story event 9 has ended.
class WorldMapIconMoneyMC : public rt::MovieClip {
  public:
    WorldMapIconMoneyMC();
    explicit WorldMapIconMoneyMC(std::string_view symbol);
    void setInfo(int no);
    int bonusNo = 0;
};

class WorldMapIconPerlMC : public WorldMapIconMoneyMC {
  public:
    WorldMapIconPerlMC();
};

// Shared by the icons that keep their size while the map zooms.
class WorldMapScaledIcon : public rt::MovieClip {
  public:
    using rt::MovieClip::MovieClip;
    void setScaleVal(double s) { scaleVal = s; }
    virtual void play_loop();
    double scaleVal = 1;
};

// The diver in the worn head and body, without a harpoon, not animated.
class WorldMapIconPlayerMC : public WorldMapScaledIcon {
  public:
    WorldMapIconPlayerMC();
    void _delete();
    std::shared_ptr<PlayerMC> player;
};

// An order quest in progress: its requester's figure in the requester's own look (the quest
// graphic number of the requester's row, drawn as a crowd figure, without a harpoon), which the
// map places at the position the requester's layer recorded (`fieldNo`, `zahyouPoint`).
class WorldMapIconQuestMC : public WorldMapScaledIcon {
  public:
    WorldMapIconQuestMC();
    // Reads order-quest slot 1 to 3: the requester's field, number, table row and position.
    void setChara(int slot);
    void _delete();
    std::shared_ptr<NpcPlayerIn_002> chara;
    int fieldNo = 0;
    int fieldCharaNo = 0;
    int fieldCharacterIndex = 0;
    double zahyouX = 0, zahyouY = 0;
};

// A warp point: its destination from the area table, shown when unlocked (never warp 4; warp 2
// only once story event 112 has ended); it bobs 4 units every two seconds.
class WorldMapIconJumpMC : public WorldMapScaledIcon {
  public:
    static constexpr int ANIM_REST = 1;
    static constexpr int ANIM_RISE = 2;
    static constexpr int ANIM_FALL = 3;
    static constexpr double BOB = 4;

    WorldMapIconJumpMC();
    void setInfo(int no);
    void play_loop() override;

    int warpPointNo = 0;
    int dataTableIndex = 0;
    int fieldNo = 0;
    int areaNo = 0;
    std::string locationNameStr;
    std::array<double, 6> warpPosVec{};
    double firstY = 0;
    int animStat = ANIM_REST;
    int delayCnt = 0;
};

#pragma once
// The reward objects drawn in the seabed fields: the money and pearl bonus spots and the normal
// and gold treasure chests. Each belongs to a numbered countdown of the game state: it offers its
// reward once the countdown has run out (at most 0) and waits again after it has paid. The field
// steps them every frame.
//
// A chest's timeline: frame 1 shows it closed and stops; the opening plays from frame 2 and stops
// at 72, with the labels "SE_koton", "SE_koton_2", "SE_kiraan" and "pop" on its way.
#include <string_view>

#include "engine/display/MovieClip.h"
#include "field/FieldFigures.h"

class MapTakarabakoMC : public rt::MovieClip, public FieldChest {
  public:
    static constexpr int STAT_ENABLED = 1;
    static constexpr int STAT_DISABLED = 2;
    static constexpr int STAT_OPEN = 3;

    MapTakarabakoMC() : MapTakarabakoMC("map_takarabakoMC") {}

    bool disabled() const override { return stat == STAT_DISABLED; }
    bool ready() const override { return stat == STAT_ENABLED; }
    void play_loop() override;
    int& popOpenFlg() override { return popOpenFlg_; }
    int takarabakoNo() const override { return takarabakoNo_; }
    // Waiting (hidden) while the countdown is above 0, else shown closed at frame 1.
    void updateDisp() override;
    void openStart() override;
    void setTakarabakoNo(int no) override;
    void _delete();

    int stat = STAT_ENABLED;

  protected:
    explicit MapTakarabakoMC(std::string_view symbol);
    // The chest's countdown in seconds.
    virtual int countdown() const;

  private:
    void showClosed();
    bool onLabel(std::string_view label) const;

    int takarabakoNo_ = 0;
    int popOpenFlg_ = 0;
};

// The gold chest: its number, 1 to 6, also picks its look `_1` to `_6` in `closeMC` and `openMC`.
class MapTakarabakoGoldMC : public MapTakarabakoMC {
  public:
    MapTakarabakoGoldMC() : MapTakarabakoMC("map_takarabakoGoldMC") {}
    void setTakarabakoNo(int no) override;

  protected:
    int countdown() const override;
};

// A bonus spot: two pulsing glows, the art of the available spot with a turning halo, and the
// art of the waiting spot. The money spot's art also bobs up and down.
class MapBonusSpotMC : public rt::MovieClip, public FieldBonusSpot {
  public:
    static constexpr int STAT_ENABLED = 1;
    static constexpr int STAT_DISABLED = 2;

    bool disabled() const override { return stat == STAT_DISABLED; }
    void play_loop() override;
    int bonusNo() const override { return bonusNo_; }
    void updateDisp() override;
    void setBonusNo(int no) override;
    void _delete();

    int stat = STAT_ENABLED;
    int light1Stat = 1;
    int light2Stat = 1;
    int kingyoStat = 1;  // the money art's way: 1 up, 2 down
    int kingyoAnimCnt = 1;
    int addRotate = 1;

  protected:
    MapBonusSpotMC(std::string_view symbol, bool money);

  private:
    int countdown() const;
    rt::DisplayObject* part(std::string_view name) const;

    bool money_;
    int bonusNo_ = 0;
};

class MapBonusMoneyMC : public MapBonusSpotMC {
  public:
    MapBonusMoneyMC() : MapBonusSpotMC("map_BonusMoneyMC", true) {}
};

class MapBonusPearlMC : public MapBonusSpotMC {
  public:
    MapBonusPearlMC() : MapBonusSpotMC("map_BonusPearlMC", false) {}
};

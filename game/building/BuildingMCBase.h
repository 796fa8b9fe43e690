#pragma once
// The base of everything built that stands in a field: buildings, shops, shrines, ladders, the
// scale-hub doors and the gates between areas. It holds the lock state and price of a gate, the
// lock number the save records it under, the gate number that names the unlock art, the kind
// flags, a building's key lock with its mark, the tile the thing stands in and the story's hide
// flag. It draws nothing itself and runs no logic per frame.
#include <string_view>

#include "engine/display/MovieClip.h"

class BuildingMCBase : public rt::MovieClip {
  public:
    static constexpr int STAT_TAIKI = 0;   // not yet set up
    static constexpr int STAT_LOCK = 1;    // locked, opening costs money
    static constexpr int STAT_UNLOCK = 2;  // open

    // Builds the drawn clip of the class's symbol; the gate number comes from the class name.
    explicit BuildingMCBase(std::string_view symbolName);

    // The two characters at positions 5 and 6 of a class name as a decimal number, else 0
    // ("gate_17_door" gives 17, "shop_02" gives 2, "tatemono_01" gives 0).
    static int gateNoOfClassName(std::string_view className);

    // Fixes the tile of the placed position (column ceil(x / 640), row ceil(y / 1420)). The field
    // calls it once when it collects its layout, before anything has moved; later moves keep it.
    void fixTile();

    virtual void setLock(int price);
    virtual void setUnLock();
    virtual void setKaihouMoney(int price);
    virtual void setNoCheckFlg(bool flag);
    virtual void setHitAreaKabe(rt::DisplayObject* clip);
    virtual void setKagiMC(rt::DisplayObject* clip);
    virtual void setBuildingKagi(int textId, int eventNo);
    // Show or hide the lock mark; a building given a key lock has registered its mark.
    virtual void buildingKagiShime();
    virtual void buildingKagiAke();
    virtual void play_loop() {}
    virtual void nonDisp(bool hide);
    // The key-lock rule of a building whose kagiEventNo lies above 9990 (the scale-hub doors).
    virtual void checkTokusyuKagibeya() {}

    // The reach area; null when the clip has none (never in reach then).
    rt::DisplayObject* hitArea() const { return getChildByName("_hitArea"); }

    int xIndex = 0;
    int yIndex = 0;
    int stat = STAT_TAIKI;
    int kaihouMoney = 0;
    int kaihouIndex = 0;
    int gateNo = 0;
    bool hariboteFlg = false;
    bool shopFlg = false;
    bool noCheckFlg = false;
    rt::DisplayObject* _kagi = nullptr;
    bool kagiFlg = false;
    bool kagiKakaruFlg = false;
    int kagiTextId = 0;
    int kagiEventNo = 0;
    bool gateIwaFlg = false;
    rt::DisplayObject* hitAreaKabe = nullptr;
    bool nonDispFlg = false;
};

#pragma once
// The built things that are not gates with a price: the houses and facades, the ladder down,
// the shrines, the shops with their clerks, the scale-hub doors and the two plain gates.
#include <string_view>

#include "building/BuildingMCBase.h"

// A building of drawn art only; a facade is never in reach.
class TatemonoPlain : public BuildingMCBase {
  public:
    TatemonoPlain(std::string_view symbolName, bool facade) : BuildingMCBase(symbolName) {
        hariboteFlg = facade;
    }
};

#define VELMORA_TATEMONO(Name, facade)           \
    class Name : public TatemonoPlain {          \
      public:                                    \
        Name() : TatemonoPlain(#Name, facade) {} \
    }

VELMORA_TATEMONO(tatemono_01, false);
VELMORA_TATEMONO(tatemono_06, false);
VELMORA_TATEMONO(tatemono_14, false);
VELMORA_TATEMONO(tatemono_16, false);
VELMORA_TATEMONO(tatemono_17, false);
VELMORA_TATEMONO(tatemono_19, false);
VELMORA_TATEMONO(tatemono_20, false);
VELMORA_TATEMONO(tatemono_22, false);
VELMORA_TATEMONO(tatemono_25, false);
VELMORA_TATEMONO(tatemono_26, false);
VELMORA_TATEMONO(tatemono_10, false);  // its drawn kagi and unLock are never touched
VELMORA_TATEMONO(nextFieldhasigo, false);
VELMORA_TATEMONO(tatemono_03, true);
VELMORA_TATEMONO(tatemono_11, true);
VELMORA_TATEMONO(tatemono_15, true);
VELMORA_TATEMONO(tatemono_07, true);
VELMORA_TATEMONO(tatemono_09, true);
VELMORA_TATEMONO(tatemono_18, true);
VELMORA_TATEMONO(tatemono_21, true);
VELMORA_TATEMONO(tatemono_28, true);
VELMORA_TATEMONO(tatemono_29, true);
VELMORA_TATEMONO(tatemono_08, true);  // goods on display: syouhin, syohin

// A building whose key lock is switched by the story reloads: its mark registered and hidden.
class TatemonoKagi : public BuildingMCBase {
  public:
    explicit TatemonoKagi(std::string_view symbolName);
};

#define VELMORA_TATEMONO_KAGI(Name)     \
    class Name : public TatemonoKagi {  \
      public:                           \
        Name() : TatemonoKagi(#Name) {} \
    }

VELMORA_TATEMONO_KAGI(tatemono_02);
VELMORA_TATEMONO_KAGI(hokora_02);
VELMORA_TATEMONO_KAGI(hokora_03);
VELMORA_TATEMONO_KAGI(hokora_04);

// The first layer's shrine, which the field opens and closes itself.
class hokora_01 : public BuildingMCBase {
  public:
    hokora_01() : BuildingMCBase("hokora_01") {}
    void setUnLockHokora();
    void setLockHokora();
};

// A shop with a clerk in its idle pose; shops 1 and 2 also carry a key lock and a ghost clerk.
class ShopBase : public BuildingMCBase {
  public:
    ShopBase(std::string_view symbolName, bool withKagi);
    // Opens the shop's key lock.
    void openShop();
    // The ghost clerk takes the clerk's place.
    void changeGhost();
};

#define VELMORA_SHOP(Name, withKagi)          \
    class Name : public ShopBase {            \
      public:                                 \
        Name() : ShopBase(#Name, withKagi) {} \
    }

VELMORA_SHOP(shop_01, true);
VELMORA_SHOP(shop_02, true);
VELMORA_SHOP(shop_03, false);
VELMORA_SHOP(tatemono_23, false);
VELMORA_SHOP(tatemono_24, false);

// A locked door of the scale hub: door n opens once its key has been used.
class UrokoDoorBase : public BuildingMCBase {
  public:
    UrokoDoorBase(std::string_view symbolName, int doorNo);
    void buildingKagiShime() override;
    void buildingKagiAke() override;
    void checkTokusyuKagibeya() override;
    int doorNo;
};

#define VELMORA_UROKO_DOOR(Name, n)         \
    class Name : public UrokoDoorBase {     \
      public:                               \
        Name() : UrokoDoorBase(#Name, n) {} \
    }

VELMORA_UROKO_DOOR(uroko_door_01, 1);
VELMORA_UROKO_DOOR(uroko_door_02, 2);
VELMORA_UROKO_DOOR(uroko_door_03, 3);
VELMORA_UROKO_DOOR(uroko_door_04, 4);
VELMORA_UROKO_DOOR(uroko_door_05, 5);

// The two plain gates: always open.
class GatePlain : public BuildingMCBase {
  public:
    explicit GatePlain(std::string_view symbolName);
};
class gate_01 : public GatePlain {
  public:
    gate_01() : GatePlain("gate_01") {}
};
class gate_02 : public GatePlain {
  public:
    gate_02() : GatePlain("gate_02") {}
};

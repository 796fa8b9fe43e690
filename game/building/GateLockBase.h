#pragma once
// The price gates: a lock look, an open look, a price sign written in thousands groups and a
// wall that keeps stopping the diver once opened. The ladder gate and the two warp circles share
// the code but register no wall, so they never stop him.
#include <string_view>

#include "building/BuildingMCBase.h"

class GateLockBase : public BuildingMCBase {
  public:
    GateLockBase(std::string_view symbolName, bool withWall);
    void setLock(int price) override;
    void setUnLock() override;
    void setKaihouMoney(int price) override;
    // The price sign shows while the gate is locked, unless a scene of the story holds it hidden.
    void showPriceSign(bool shown);

  protected:
    void show(std::string_view child, bool shown);
};

#define VELMORA_PRICE_GATE(Name, withWall)        \
    class Name : public GateLockBase {            \
      public:                                     \
        Name() : GateLockBase(#Name, withWall) {} \
    }

VELMORA_PRICE_GATE(gate_01_lock, true);
VELMORA_PRICE_GATE(gate_02_lock, true);
VELMORA_PRICE_GATE(gate_03_lock, true);
VELMORA_PRICE_GATE(gate_04_lock, true);
VELMORA_PRICE_GATE(gate_13_lockgray, true);
VELMORA_PRICE_GATE(gate_14_lockgray_b, true);
VELMORA_PRICE_GATE(gate_15_lockgray_c, true);
VELMORA_PRICE_GATE(gate_16_lockgray_d, true);
VELMORA_PRICE_GATE(gate_17_door, true);
VELMORA_PRICE_GATE(gate_18_tenpura, true);
VELMORA_PRICE_GATE(gate_19_tenpura_b, true);
VELMORA_PRICE_GATE(gate_20_door_b, true);
VELMORA_PRICE_GATE(gate_12_warp, false);
VELMORA_PRICE_GATE(gate_12_warp_b, false);

class gate_09_hashigo_lock : public GateLockBase {
  public:
    gate_09_hashigo_lock() : GateLockBase("gate_09_hashigo_lock", false) { gateNo = 9; }
};

// The obstacle gates (rock, seaweed, pipe, rubbish, ice, icicles): nothing lies behind them, and
// once paid for they vanish for good.
class GateIwaBase : public GateLockBase {
  public:
    GateIwaBase(std::string_view symbolName, int ownGateNo);
    void setLock(int price) override;
    void setUnLock() override;
};

#define VELMORA_OBSTACLE_GATE(Name, no)    \
    class Name : public GateIwaBase {      \
      public:                              \
        Name() : GateIwaBase(#Name, no) {} \
    }

VELMORA_OBSTACLE_GATE(gate_06_gomi_lock, 6);
VELMORA_OBSTACLE_GATE(gate_06_wakame_lock, 5);
VELMORA_OBSTACLE_GATE(gate_08_dokan_lock, 5);
VELMORA_OBSTACLE_GATE(gate_10_ice_lock, 10);
VELMORA_OBSTACLE_GATE(gate_11_tsurara_lock, 11);
VELMORA_OBSTACLE_GATE(gate_iwa_05_lock, 5);

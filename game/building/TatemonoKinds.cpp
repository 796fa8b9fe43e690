/*
 * Sets up the starting look of buildings, shrines, shops and hub doors, and switches their lock
 * marks. Most kinds register a "kagi" child as their mark and start with it hidden, so the base
 * class can show it when the key lock closes. The hub doors draw two marks instead and take their
 * state from StatusManager. The shrine hokora_01 uses neither way: its lock is a pair of pictures
 * plus noCheckFlg.
 */
#include "building/TatemonoKinds.h"

#include "Main.h"
#include "engine/assets/Library.h"
#include "field/FieldFigures.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "npc/NpcMCBase.h"

RT_BIND_CLASS(tatemono_01, "tatemono_01");
RT_BIND_CLASS(tatemono_06, "tatemono_06");
RT_BIND_CLASS(tatemono_14, "tatemono_14");
RT_BIND_CLASS(tatemono_16, "tatemono_16");
RT_BIND_CLASS(tatemono_17, "tatemono_17");
RT_BIND_CLASS(tatemono_19, "tatemono_19");
RT_BIND_CLASS(tatemono_20, "tatemono_20");
RT_BIND_CLASS(tatemono_22, "tatemono_22");
RT_BIND_CLASS(tatemono_25, "tatemono_25");
RT_BIND_CLASS(tatemono_26, "tatemono_26");
RT_BIND_CLASS(tatemono_10, "tatemono_10");
RT_BIND_CLASS(nextFieldhasigo, "nextFieldhasigo");
RT_BIND_CLASS(tatemono_03, "tatemono_03");
RT_BIND_CLASS(tatemono_11, "tatemono_11");
RT_BIND_CLASS(tatemono_15, "tatemono_15");
RT_BIND_CLASS(tatemono_07, "tatemono_07");
RT_BIND_CLASS(tatemono_09, "tatemono_09");
RT_BIND_CLASS(tatemono_18, "tatemono_18");
RT_BIND_CLASS(tatemono_21, "tatemono_21");
RT_BIND_CLASS(tatemono_28, "tatemono_28");
RT_BIND_CLASS(tatemono_29, "tatemono_29");
RT_BIND_CLASS(tatemono_08, "tatemono_08");
RT_BIND_CLASS(tatemono_02, "tatemono_02");
RT_BIND_CLASS(hokora_01, "hokora_01");
RT_BIND_CLASS(hokora_02, "hokora_02");
RT_BIND_CLASS(hokora_03, "hokora_03");
RT_BIND_CLASS(hokora_04, "hokora_04");
RT_BIND_CLASS(shop_01, "shop_01");
RT_BIND_CLASS(shop_02, "shop_02");
RT_BIND_CLASS(shop_03, "shop_03");
RT_BIND_CLASS(tatemono_23, "tatemono_23");
RT_BIND_CLASS(tatemono_24, "tatemono_24");
RT_BIND_CLASS(uroko_door_01, "uroko_door_01");
RT_BIND_CLASS(uroko_door_02, "uroko_door_02");
RT_BIND_CLASS(uroko_door_03, "uroko_door_03");
RT_BIND_CLASS(uroko_door_04, "uroko_door_04");
RT_BIND_CLASS(uroko_door_05, "uroko_door_05");
RT_BIND_CLASS(gate_01, "gate_01");
RT_BIND_CLASS(gate_02, "gate_02");

namespace {
// A missing child is passed over silently, so clips that lack a part can share the callers.
void showChild(rt::DisplayObjectContainer& c, std::string_view name, bool shown) {
    if (auto* n = c.getChildByName(name)) n->setVisible(shown);
}
}  // namespace

TatemonoKagi::TatemonoKagi(std::string_view symbolName) : BuildingMCBase(symbolName) {
    // Registers the mark for the base class's buildingKagiShime and buildingKagiAke. If the clip
    // has no such child the pointer stays null, and closing the lock then logs a warning.
    setKagiMC(getChildByName("kagi"));
    showChild(*this, "kagi", false);
}

void hokora_01::setUnLockHokora() {
    // The flag and the two pictures change together here and in setLockHokora; stat and the
    // key-lock fields are not involved.
    setNoCheckFlg(false);
    showChild(*this, "unLock", true);
    showChild(*this, "lock", false);
}

void hokora_01::setLockHokora() {
    setNoCheckFlg(true);
    showChild(*this, "unLock", false);
    showChild(*this, "lock", true);
}

ShopBase::ShopBase(std::string_view symbolName, bool withKagi) : BuildingMCBase(symbolName) {
    shopFlg = true;
    // Only shops built with a key lock have their mark registered and their ghost clerk hidden at
    // the start.
    if (withKagi) {
        setKagiMC(getChildByName("kagi"));
        showChild(*this, "kagi", false);
        showChild(*this, "character2", false);
    }
    auto* clerk = getChildByName("character");
    // The clerk may be of either class, and each has its own idle call. With no clerk both casts
    // give null and nothing happens.
    if (auto* npc = dynamic_cast<NpcMCBase*>(clerk))
        npc->changeVectorTaiki();
    else if (auto* figure = dynamic_cast<FieldCharacter*>(clerk))
        figure->changeVectorTaiki();
}

void ShopBase::openShop() {
    // Clears kagiKakaruFlg and hides the mark, but kagiFlg stays set, so the shop still counts as
    // one that was given a key lock.
    buildingKagiAke();
}

void ShopBase::changeGhost() {
    showChild(*this, "character2", true);
    showChild(*this, "character", false);
}

UrokoDoorBase::UrokoDoorBase(std::string_view symbolName, int n) : BuildingMCBase(symbolName), doorNo(n) {
    setKagiMC(getChildByName("kagi"));
    showChild(*this, "kagi", false);
}

void UrokoDoorBase::buildingKagiShime() {
    // A door has a closed mark and an open mark, so this replaces the base version, which knows
    // only one. Exactly one of the two shows after either call.
    showChild(*this, "kagi", true);
    showChild(*this, "kagiAke", false);
    kagiKakaruFlg = true;
}

void UrokoDoorBase::buildingKagiAke() {
    showChild(*this, "kagi", false);
    showChild(*this, "kagiAke", true);
    kagiKakaruFlg = false;
}

void UrokoDoorBase::checkTokusyuKagibeya() {
    // A stored value of 0 means the key has not been used, and any other value opens the door. The
    // door reads this only when called, so it must be called again after the stored value changes.
    if (Main::root().pro->statusManager.getTobiraKagi(doorNo) == 0)
        buildingKagiShime();
    else
        buildingKagiAke();
}

GatePlain::GatePlain(std::string_view symbolName) : BuildingMCBase(symbolName) {
    // Sets stat to STAT_UNLOCK at construction, so a plain gate never rests in STAT_TAIKI.
    BuildingMCBase::setUnLock();
    showChild(*this, "unlock", true);
}

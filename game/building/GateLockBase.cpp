/*
 * Turns the lock state kept by BuildingMCBase into visible children of the gate clip. A price gate
 * swaps its "lock" and "unlock" children, while an obstacle gate hides itself whole when opened.
 * The price sign follows stat, so each change of state goes through the base class before the
 * children are touched. A child absent from a clip is skipped, which lets gates with different
 * drawings share this code.
 */
#include "building/GateLockBase.h"

#include "common/MyUtil.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"

RT_BIND_CLASS(gate_01_lock, "gate_01_lock");
RT_BIND_CLASS(gate_02_lock, "gate_02_lock");
RT_BIND_CLASS(gate_03_lock, "gate_03_lock");
RT_BIND_CLASS(gate_04_lock, "gate_04_lock");
RT_BIND_CLASS(gate_13_lockgray, "gate_13_lockgray");
RT_BIND_CLASS(gate_14_lockgray_b, "gate_14_lockgray_b");
RT_BIND_CLASS(gate_15_lockgray_c, "gate_15_lockgray_c");
RT_BIND_CLASS(gate_16_lockgray_d, "gate_16_lockgray_d");
RT_BIND_CLASS(gate_17_door, "gate_17_door");
RT_BIND_CLASS(gate_18_tenpura, "gate_18_tenpura");
RT_BIND_CLASS(gate_19_tenpura_b, "gate_19_tenpura_b");
RT_BIND_CLASS(gate_20_door_b, "gate_20_door_b");
RT_BIND_CLASS(gate_12_warp, "gate_12_warp");
RT_BIND_CLASS(gate_12_warp_b, "gate_12_warp_b");
RT_BIND_CLASS(gate_09_hashigo_lock, "gate_09_hashigo_lock");
RT_BIND_CLASS(gate_06_gomi_lock, "gate_06_gomi_lock");
RT_BIND_CLASS(gate_06_wakame_lock, "gate_06_wakame_lock");
RT_BIND_CLASS(gate_08_dokan_lock, "gate_08_dokan_lock");
RT_BIND_CLASS(gate_10_ice_lock, "gate_10_ice_lock");
RT_BIND_CLASS(gate_11_tsurara_lock, "gate_11_tsurara_lock");
RT_BIND_CLASS(gate_iwa_05_lock, "gate_iwa_05_lock");

GateLockBase::GateLockBase(std::string_view symbolName, bool withWall) : BuildingMCBase(symbolName) {
    if (withWall) setHitAreaKabe(getChildByName("_hitAreaKabe"));
    // The marker shows only past the first frame; the script holds it whenever the clip enters it.
    show("mejirusi", false);
    addFrameScript(1, [this] { show("mejirusi", false); });
}

void GateLockBase::show(std::string_view child, bool shown) {
    if (auto* c = getChildByName(child)) c->setVisible(shown);
}

void GateLockBase::setLock(int price) {
    // The base call sets stat and then reaches this class's setKaihouMoney by virtual dispatch, so
    // the sign is filled and shown before the lock look is set.
    BuildingMCBase::setLock(price);
    show("unlock", false);
    show("lock", true);
}

void GateLockBase::setUnLock() {
    BuildingMCBase::setUnLock();
    show("unlock", true);
    show("lock", false);
    // Opening does not pass through setKaihouMoney, so the sign has to be hidden here.
    show("moneyDisp", false);
}

void GateLockBase::setKaihouMoney(int price) {
    BuildingMCBase::setKaihouMoney(price);
    auto* sign = getChildByName("moneyDisp");
    if (!sign) return;
    // The price is stored in every state, but an open gate hides its sign and leaves the old text
    // alone.
    sign->setVisible(stat == STAT_LOCK);
    if (stat != STAT_LOCK) return;
    if (auto* c = sign->asContainer())
        if (auto* text = dynamic_cast<rt::TextField*>(c->getChildByName("moneyText")))
            text->setText(MyUtil::numberFormat(price));
}

void GateLockBase::showPriceSign(bool shown) {
    // Asking for the sign on an open gate still leaves it hidden. A later setLock or
    // setKaihouMoney on a locked gate shows it again, so a scene that wants it hidden must call
    // this afterwards.
    show("moneyDisp", shown && stat == STAT_LOCK);
}

GateIwaBase::GateIwaBase(std::string_view symbolName, int ownGateNo) : GateLockBase(symbolName, true) {
    // Replaces the number read from the class name, which can differ: gate_08_dokan_lock reads as
    // 8 but is given 5, and gate_iwa_05_lock reads as 0 because position 5 holds a letter.
    gateNo = ownGateNo;
    gateIwaFlg = true;
}

void GateIwaBase::setLock(int price) {
    // Skips GateLockBase::setLock, so no "unlock" child is touched, yet the price sign is still
    // updated through the virtual setKaihouMoney.
    BuildingMCBase::setLock(price);
    show("lock", true);
}

void GateIwaBase::setUnLock() {
    BuildingMCBase::setUnLock();
    setVisible(false);
    show("moneyDisp", false);
}

/*
 * Grants a bought harpoon's levels and plays the gain back as a filling bar. startPop notes the
 * old level and experience, applies the whole grant to StatusManager at once, and leaves play_loop
 * to move only the displayed values towards the stored ones. The display therefore has its own
 * counters, and the grant does not depend on the animation finishing.
 */
#include "Pop/ItemShopMoriKakuninPop.h"

#include <cmath>

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/ItemKinds.h"

RT_BIND_CLASS(ItemShopMoriKakuninPop, "ItemShopMoriKakuninPop");

namespace {
// Level 0 counts as 0, which gives level 1 a lower bound without a table lookup.
int nOf(int level) {
    if (level <= 0) return 0;
    return Main::root().pro->dataTables.getRankDataNextLevelUpExp(level);
}
}  // namespace

// Keeps the share of the current level already filled. Say the thresholds are 100 and 200 around
// level 5, and 300 and 450 around level 7: at 130 experience a gain of 2 gives f = 0.3 and grants
// 170 + 45 = 215, ending at 345, again 30 percent in. A gain reaching the maximum grants just
// enough to arrive there.
ItemShopMoriKakuninPop::Grant ItemShopMoriKakuninPop::grantOf(int level, int exp, int gain) {
    constexpr int MAX = StatusManager::LEVEL_MAX;
    if (level >= MAX) return {MAX, 0};
    if (level + gain >= MAX) return {MAX, nOf(MAX - 1) - exp};
    const int lo = nOf(level - 1);
    const int hi = nOf(level);
    const double f = hi > lo ? static_cast<double>(exp - lo) / (hi - lo) : 0;
    const int to = level + gain;
    const int nlo = nOf(to - 1);
    const int nhi = nOf(to);
    return {to, static_cast<int>(std::trunc((nlo - exp) + (nhi - nlo) * f))};
}

// Rounds to the nearest whole step, halves up: 215 gives 6, while 10 gives 0.
int ItemShopMoriKakuninPop::splitOf(int exp) {
    return static_cast<int>(std::floor(exp / 36.0 + 0.5));
}

ItemShopMoriKakuninPop::ItemShopMoriKakuninPop() : BasePop("ItemShopMoriKakuninPop") {
    moriNameText = mcChild<rt::TextField>("moriNameText");
    lvUpNumText = mcChild<rt::TextField>("lvUpNumText");
    currentLvText = mcChild<rt::TextField>("currentLvText");
    auto* info = _mc->getChild<rt::MovieClip>("expInfoMC");
    keikenBar = info->childByName("keikenBar");
    tugiLvExpText = std::dynamic_pointer_cast<rt::TextField>(info->childByName("tugiLvExpText"));
    registButton("soubiBtn", 0.9, BTN_SOUBI);
    registButton("closeBtn", 0.9, BTN_CLOSE);
}

// A negative threshold means there is no next level. Otherwise, with bounds 100 and 200, 130
// experience shows 70 left and a bar at 0.3.
void ItemShopMoriKakuninPop::showExp() {
    if (nextLevelUpExp < 0) {
        tugiLvExpText->setText("MAX");
        keikenBar->setScaleX(1);
        maxShown = true;
        return;
    }
    tugiLvExpText->setText(std::to_string(nextLevelUpExp - currentExp));
    const int span = nextLevelUpExp - beforeLevelUpExp;
    keikenBar->setScaleX(
        span > 0 ? std::clamp(static_cast<double>(currentExp - beforeLevelUpExp) / span, 0.0, 1.0) : 1.0);
}

void ItemShopMoriKakuninPop::startPop(int itemNoTemp) {
    auto& root = Main::root();
    Tables& t = root.pro->dataTables;
    StatusManager& sm = root.pro->statusManager;
    itemNo = itemNoTemp;
    BasePop::startPop();
    ItemKinds::putBitmap(*_mc->getChild<rt::DisplayObjectContainer>("moriItemElementMC"),
                         root.bitmapDataMaster->getSoubiMori(itemNo), 1.6);
    moriNameText->setText(t.getMoriDataName(itemNo));
    itemAgaruLevel = t.getMoriDataLevelUp(itemNo);
    lvUpNumText->setText(std::to_string(itemAgaruLevel));
    // The old values must be read before the grant below, as they are the animation's starting
    // point.
    firstDispLevel = sm.playerLevel;
    currentLvText->setText(std::to_string(firstDispLevel));
    currentExp = sm.playerKeikenRui;
    nextLevelUpExp = nOf(firstDispLevel);
    beforeLevelUpExp = nOf(firstDispLevel - 1);
    showExp();
    if (firstDispLevel >= StatusManager::LEVEL_MAX) {
        lvUpStat = 3;
        return;
    }
    const Grant g = grantOf(firstDispLevel, currentExp, itemAgaruLevel);
    getExp = g.exp;
    for (int l = firstDispLevel; l < g.level; ++l) sm.levelUp();
    sm.addKeikenVal(getExp);
    lvUpStat = 1;
    getExpSplit = splitOf(getExp);
}

void ItemShopMoriKakuninPop::play_loop() {
    BasePop::play_loop();
    if (lvUpStat != 1) return;
    ++getExpCnt;
    // The last step takes the stored total, which absorbs the rounding of splitOf.
    if (getExpCnt < EXP_SPLIT_NUM)
        currentExp += getExpSplit;
    else
        currentExp = Main::root().pro->statusManager.playerKeikenRui;
    // At the maximum the threshold is negative, so without this test the level would go on
    // counting up.
    if (!maxShown) {
        if (currentExp >= nextLevelUpExp) {
            ++levelUpFlg;
            currentLvText->setText(std::to_string(firstDispLevel + levelUpFlg));
            nextLevelUpExp = nOf(firstDispLevel + levelUpFlg);
            beforeLevelUpExp = nOf(firstDispLevel + levelUpFlg - 1);
        }
        showExp();
    }
    // Ends the animation: 2 when a level was gained on screen, 3 when none was.
    if (getExpCnt >= EXP_SPLIT_NUM) lvUpStat = levelUpFlg > 0 ? 2 : 3;
}

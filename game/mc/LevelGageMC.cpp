/*
 * Fills in the level number and turns the two gauge masks from the player's level and running
 * experience total. The constructor looks the drawn parts up once and keeps plain pointers, so
 * those children must stay in place while the gauge is used. setLevelData takes everything afresh
 * from the game state, so it can be called again after any change.
 */
#include "mc/LevelGageMC.h"

#include <algorithm>
#include <stdexcept>

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"

RT_BIND_CLASS(LevelGageMC, "LevelGageMC");

LevelGageMC::LevelGageMC() : rt::MovieClip("LevelGageMC") {
    levelText_ = dynamic_cast<rt::TextField*>(getChildByName("levelText"));
    auto* gage = dynamic_cast<rt::DisplayObjectContainer*>(getChildByName("gage"));
    if (!levelText_ || !gage) throw std::logic_error("LevelGageMC: the drawing has no levelText or gage");
    auto migiMask = gage->childByName("migiMask");
    auto hidariMask = gage->childByName("hidariMask");
    if (!migiMask || !hidariMask) throw std::logic_error("LevelGageMC: the gauge has no masks");
    migiMask_ = migiMask.get();
    hidariMask_ = hidariMask.get();
    // The drawn halves, when present, are shown through their masks.
    if (auto migi = gage->getChildByName("migi")) migi->setMask(migiMask);
    if (auto hidari = gage->getChildByName("hidari")) hidari->setMask(hidariMask);
    setMouseEnabled(false);
    setMouseChildren(false);
}

// For example, a level running from 100 to 300 with a total of 150 gives 50 / 200 = 0.25.
double LevelGageMC::share(int before, int next, int total) {
    if (next < 0) return 1;
    const int span = next - before;
    if (span <= 0) return 1;
    return std::clamp(static_cast<double>(total - before) / span, 0.0, 1.0);
}

void LevelGageMC::setLevelData() {
    Pro& pro = *Main::root().pro;
    const StatusManager& sm = pro.statusManager;
    const int level = sm.playerLevel;
    levelText_->setText(std::to_string(level));
    // Level 1 has no level before it, so its span starts at 0.
    beforeNextLevelupExp = level > 1 ? pro.dataTables.getRankDataNextLevelUpExp(level - 1) : 0;
    NextLevelupExp = pro.dataTables.getRankDataNextLevelUpExp(level);
    mokuhyouExp = NextLevelupExp - beforeNextLevelupExp;
    currentExp = sm.playerKeikenRui - beforeNextLevelupExp;
    const double s = share(beforeNextLevelupExp, NextLevelupExp, sm.playerKeikenRui);
    // Both masks are set in either case, so the left half empties again when a level-up drops the
    // share. A share of 0.25 turns them to 90 and 0 degrees, 0.75 to 180 and 90.
    if (s <= 0.5) {
        migiMask_->setRotation(360 * s);
        hidariMask_->setRotation(0);
    } else {
        migiMask_->setRotation(180);
        hidariMask_->setRotation(360 * s - 180);
    }
}

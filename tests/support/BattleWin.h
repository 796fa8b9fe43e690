#pragma once
// A battle played as a player plays it: a throw each time the fish stands inside the nice circle,
// the help pages and the result closed, until the battle and its result are gone (or until the
// result has opened).
#include <cmath>
#include <functional>
#include <string>

#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Pop/HelpPop.h"
#include "Pop/LevelUpPop.h"
#include "lib/CurveAnimHelper.h"
#include "mc/BattleButtonMC.h"
#include "mc/BattleFieldMC.h"
#include "scene/MainScene.h"
#include "support/Taps.h"

namespace testsupport {

namespace detail {
// The play of an open battle; with untilResult it stops as the victory result opens.
inline std::string playOpenBattle(rt::Headless& h, MainScene& scene, const std::function<void(int)>& steps,
                                  const std::function<void(const rt::DisplayObject&)>& tap,
                                  bool untilResult) {
    for (int i = 0; i < 4000 && !scene.battlePop; ++i) steps(1);
    if (!scene.battlePop) return "no battle opened";
    for (int i = 0; i < 6000 && (scene.battlePop || scene.battleResultPop); ++i) {
        if (untilResult && scene.battleResultPop) return "";
        if (scene.helpPop) {
            // Read through: the pages turned until the close button shows.
            HelpPop& help = *scene.helpPop;
            if (help.closeBtn && help.closeBtn->visible())
                tap(*help.closeBtn);
            else if (help.rightBtn)
                tap(*help.rightBtn);
            steps(4);
            continue;
        }
        if (scene.levelUpPop) {
            if (scene.levelUpPop->closeBtn && scene.levelUpPop->closeBtn->visible())
                tap(*scene.levelUpPop->closeBtn);
            steps(1);
            continue;
        }
        if (scene.battleResultPop) {
            if (scene.battleResultPop->closeBtn && scene.battleResultPop->closeBtn->visible())
                tap(*scene.battleResultPop->closeBtn);
            steps(1);
            continue;
        }
        BattlePop& b = *scene.battlePop;
        auto* bf = b.battleFieldMC.get();
        // The throw is judged where the fish will stand after the coming frame's step.
        auto next = [bf] {
            const CurveAnimHelper& path = *bf->curveAnimHelper;
            return CurveAnimHelper::pathPoint(path.setAnimNo,
                                              path.currentTime + CurveAnimHelper::timeStep(path.setAnimNo),
                                              path.speed, {bf->fishMC->x(), bf->fishMC->y()});
        };
        if (bf && bf->fishMC && b.tapBtn && b.hanteiStat == BattlePop::HANTEI_TAIKI &&
            std::hypot(next().x, next().y) <= bf->niceCircleR) {
            const rt::Point at = centreOf(*b.tapBtn);
            h.pointerDown(at.x, at.y);
            steps(1);
            h.pointerUp(at.x, at.y);
        }
        steps(1);
    }
    if (!scene.battlePop) return "";
    BattlePop& b = *scene.battlePop;
    auto* bf = b.battleFieldMC.get();
    return "the battle did not end: hanteiStat " + std::to_string(b.hanteiStat) + ", tutBattleFlg " +
           std::to_string(b.tutBattleFlg) + ", victoryFlg " + std::to_string(b.victoryFlg) + ", fish at " +
           std::to_string(bf && bf->fishMC ? std::hypot(bf->fishMC->x(), bf->fishMC->y()) : -1) +
           " of nice " + std::to_string(bf ? bf->niceCircleR : -1) + (scene.fadeMC ? ", a fade runs" : "") +
           (scene.helpPop ? ", help open" : "") + (scene.levelUpPop ? ", level-up open" : "") +
           (scene.battleResultPop ? ", result open" : "") + ", tapEnabledFlg " +
           std::to_string(scene.tapEnabledFlg);
}
}  // namespace detail

// Waits for the battle to open, then plays it to its end; `steps` lets frames pass and `tap`
// taps a node. Returns "" when the battle and its result closed, else what held them.
inline std::string winOpenBattle(rt::Headless& h, MainScene& scene, const std::function<void(int)>& steps,
                                 const std::function<void(const rt::DisplayObject&)>& tap) {
    return detail::playOpenBattle(h, scene, steps, tap, false);
}

// The same until the victory result has opened, in the frame it opens, the result untouched.
// Returns "" then, else what held the battle.
inline std::string winOpenBattleToResult(rt::Headless& h, MainScene& scene,
                                         const std::function<void(int)>& steps,
                                         const std::function<void(const rt::DisplayObject&)>& tap) {
    return detail::playOpenBattle(h, scene, steps, tap, true);
}

}  // namespace testsupport

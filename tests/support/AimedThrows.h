#pragma once
// A battle of the scene of play fought as a player who aims: the throw button pressed and let go
// just when the fish will be judged in the ring the player aims at, read from where the fish
// swims and from the judgement circles the battle draws; the help a battle opens closed, the
// result's level-up and the result itself closed by their buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Pop/HelpPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/LevelUpPop.h"
#include "engine/platform/headless/Headless.h"
#include "lib/CurveAnimHelper.h"
#include "mc/BattleButtonMC.h"
#include "mc/BattleFieldMC.h"
#include "mc/KaiwaBoxMC.h"
#include "mc/StatusEnemyMC.h"
#include "scene/MainScene.h"
#include "support/Taps.h"

namespace testsupport {

// The ring a player aims at, as distances from the circles' middle: the inside of the critical
// circle, or, where the circles keep a bad core (the middle judged a miss), the critical ring
// between that core and the critical circle's edge. `margin` keeps the aim off the edges.
struct AimRing {
    double inner = 0, outer = 0;
    bool holds(double d) const { return d > inner && d < outer; }
};
inline AimRing criticalRing(const BattleFieldMC& f, double margin = 2) {
    const bool badCore = f.hanteiJunNo == 2 || f.hanteiJunNo == 3;
    return {badCore ? f.badCircleR + margin : -1, f.criticalCircleR - margin};
}

// Where the fish will stand from the circles' middle when a throw let go now is judged: the press
// and the release take one frame each, the fish swims one step of its path between them.
inline double judgedDistance(const BattlePop& b) {
    const BattleFieldMC& f = *b.battleFieldMC;
    const CurveAnimHelper& path = *f.curveAnimHelper;
    const rt::Point next = CurveAnimHelper::pathPoint(
        path.setAnimNo, path.currentTime + CurveAnimHelper::timeStep(path.setAnimNo), path.speed,
        {f.fishMC->x(), f.fishMC->y()});
    return std::hypot(next.x, next.y);
}

struct AimedBattle {
    int throws = 0, criticals = 0;
    bool won = false;
};

// Fights the scene's open battle to its end: each throw let go when the fish will be judged inside
// the aim ring. `won` once the victory result has opened; the result is left open.
inline AimedBattle fightAiming(rt::Headless& h, MainScene& scene, int limit = 6000) {
    AimedBattle out;
    for (int i = 0; i < 120 && !scene.battlePop; ++i) h.step();
    if (!scene.battlePop) {
        ADD_FAILURE() << "no battle opened";
        return out;
    }
    for (int i = 0; i < limit && scene.battlePop && !scene.battleResultPop && !scene.battleLosePop; ++i) {
        BattlePop& b = *scene.battlePop;
        if (scene.helpPop) {
            if (auto* close = scene.helpPop->_mc->getChildByName("closeBtn")) tapOn(h, *close);
            h.step();
            continue;
        }
        const bool ready = b.hanteiStat == BattlePop::HANTEI_TAIKI && b.loseFlg == 0 && b.tapBtn->visible() &&
                           b.tapBtn->mouseEnabled();
        if (!ready || !criticalRing(*b.battleFieldMC).holds(judgedDistance(b))) {
            h.step();
            continue;
        }
        const rt::Point at = centreOf(*b.tapBtn);
        h.pointerDown(at.x, at.y);
        h.step();
        h.pointerUp(at.x, at.y);
        h.step();
        if (scene.battlePop && scene.battlePop->hanteiStat != BattlePop::HANTEI_TAIKI) {
            ++out.throws;
            if (scene.battlePop->hanteiStat == BattlePop::HANTEI_CRITICAL) ++out.criticals;
        }
    }
    out.won = scene.battleResultPop != nullptr;
    return out;
}

// Throws that miss, let go when the fish will be judged beyond the nice circle and its margin,
// until the diver has fallen and the scene has opened the defeat dialog (or `limit` frames pass).
inline void missUntilTheDefeat(rt::Headless& h, MainScene& scene, int limit = 6000) {
    for (int i = 0; i < limit && scene.battlePop && !scene.battleLosePop; ++i) {
        BattlePop& b = *scene.battlePop;
        const BattleFieldMC& f = *b.battleFieldMC;
        if (b.hanteiStat == BattlePop::HANTEI_TAIKI && b.tapBtn->mouseEnabled() &&
            judgedDistance(b) > f.niceCircleR + f.gosaNum + 5) {
            const rt::Point at = centreOf(*b.tapBtn);
            h.pointerDown(at.x, at.y);
            h.step();
            h.pointerUp(at.x, at.y);
        }
        h.step();
    }
}

// Closes the open victory result as a player does: a level-up shown and closed, a companion's word
// on it tapped through, then the result's own close button. True once it is closed.
inline bool closeTheResult(rt::Headless& h, MainScene& scene, int limit = 1500) {
    for (int i = 0; i < limit; ++i) {
        if (!scene.battleResultPop) return true;
        if (KaiwaBoxPop* box = scene.kaiwaBoxPop.get()) {
            if (box->storyStat == KaiwaBoxPop::STAT_TAIKI && box->kaiwaBoxMC && box->visible())
                tapOn(h, *box->kaiwaBoxMC);
        } else if (scene.levelUpPop) {
            if (scene.levelUpPop->closeBtn->visible() && scene.levelUpPop->stat == 1)
                tapOn(h, *scene.levelUpPop->closeBtn);
        } else if (scene.battleResultPop->closeBtn->visible() &&
                   scene.battleResultPop->closeBtn->mouseEnabled()) {
            tapOn(h, *scene.battleResultPop->closeBtn);
            // What the close opens (a story conversation after some battles) is left to the test.
            for (int j = 0; j < 60 && scene.battleResultPop; ++j) h.step();
            if (!scene.battleResultPop) return true;
            continue;
        }
        h.step();
    }
    ADD_FAILURE() << "the result was never closed";
    return false;
}

}  // namespace testsupport

// The first seabed layer's tutorial of a new game, stepped every frame: the target ring on the
// turtle's fish while the rescue waits, the push-back of a diver without harpoon who swims into
// it, the ring on the fish that blocks the pipe, and the harpoon on the sea floor offered to the
// action button while its event is started.
#include <cmath>

#include "Tables.h"
#include "field/FieldLayer.h"
#include "field/FieldScene.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/FishElementMC.h"
#include "mc/Op3MC.h"

namespace {
using SM = StatusManager;

constexpr int KEY_HARPOON = 3;
constexpr int KEY_TURTLE = 4;
constexpr int KEY_PIPE = 6;
constexpr int KEY_OFFERINGS = 19;
constexpr int KEY_HARPOON_BOUGHT = 20;
constexpr int KEY_AJI_DELIVERY = 60;
constexpr int CLERK_OBJECT = 26;
constexpr int CONVERSATION_NO_HARPOON = 1005;
constexpr double HARPOON_REACH = 150;
// Where the harpoon lies (and its check mark shows) when the layout places no clip for it.
constexpr double HARPOON_X = 1389.25;
constexpr double HARPOON_Y = 1434.5;

// Field, diver and home positions the diver without harpoon is pushed back to, by his motion.
constexpr Pro::Position PUSH_BACK_RIGHT{-887.85, -855.85, 1203.7, 1385.65, 1203.7, 1385.65};
constexpr Pro::Position PUSH_BACK_LEFT{-645.95, -861.25, 966.25, 1391.1, 966.25, 1391.1};
constexpr Pro::Position PUSH_BACK_UP{-741.15, -980.95, 1061.15, 1510.95, 1061.15, 1510.95};
constexpr Pro::Position PUSH_BACK_DOWN{-744.45, -758.5, 1062.8, 1290.35, 1062.8, 1290.35};
}  // namespace

int FieldLayer::eventStat(int key) const {
    const int row = statusManager.getEventNoIndex(key);
    if (row <= 0 || static_cast<std::size_t>(row) >= statusManager.eventStatusVec.size()) return -1;
    return statusManager.eventStatusVec[static_cast<std::size_t>(row)];
}

FishElementMC* FieldLayer::turtleFish() const {
    auto clip = childByName("op3MC");
    auto* op3 = dynamic_cast<Op3MC*>(clip.get());
    if (!op3 || !op3->visible()) return nullptr;
    return op3->sakanaMCVec[0].get();
}

FishElementMC* FieldLayer::pipeFish() const {
    auto clip = childByName("op4MC");
    if (!clip || !clip->visible() || !clip->asContainer()) return nullptr;
    return dynamic_cast<FishElementMC*>(clip->asContainer()->getChildByName("fish1"));
}

bool FieldLayer::inAttackReach(const rt::DisplayObject& fish) const {
    const auto* reach = playerMC && playerMC->asContainer()
                            ? playerMC->asContainer()->getChildByName("enemyHantei")
                            : nullptr;
    return reach && checkKyoriAttack(*reach, fish) <= reach->width();
}

void FieldLayer::ringOn(FishElementMC* fish) {
    if (standByOpFishIdx == 0) {
        if (fish && inAttackReach(*fish)) {
            fish->dispTarget();
            standByOpFishIdx = 1;
        }
    } else if (!fish || !inAttackReach(*fish)) {
        if (fish) fish->hiddenTarget();
        standByOpFishIdx = 0;
    }
}

void FieldLayer::stepTutorialFish() {
    if (eventStat(KEY_TURTLE) == SM::EVENT_STAT_HASSEI) {
        ringOn(turtleFish());
    } else if (eventStat(KEY_TURTLE) == SM::EVENT_STAT_HASSEIMAE) {
        FishElementMC* fish = turtleFish();
        if (fish && mainScene && !mainScene->kaiwaBoxOpen() && inAttackReach(*fish)) pushBackWithoutHarpoon();
    }
    if (eventStat(KEY_PIPE) == SM::EVENT_STAT_HASSEI) ringOn(pipeFish());
}

void FieldLayer::pushBackWithoutHarpoon() {
    mainScene->kaiwaStartStoryEnd(CONVERSATION_NO_HARPOON, {});
    playSE("SE_doka");
    if (player && playerMC) {
        switch (player->currentStep()) {
            case FieldWalker::STEP_YOKO:
                setNormalMoveSyori(playerMC->scaleX() < 0 ? PUSH_BACK_LEFT : PUSH_BACK_RIGHT);
                break;
            case FieldWalker::STEP_UE:
                setNormalMoveSyori(PUSH_BACK_UP);
                break;
            case FieldWalker::STEP_SHITA:
                setNormalMoveSyori(PUSH_BACK_DOWN);
                break;
            default:
                break;
        }
    }
    mainScene->latchTouchReleased();
}

rt::Point FieldLayer::harpoonPoint() const {
    if (auto mori = childByName("op3MoriMC")) return {mori->x(), mori->y()};
    return {HARPOON_X, HARPOON_Y};
}

void FieldLayer::stepHarpoonCandidate() {
    if (!playerMC || eventStat(KEY_HARPOON) != SM::EVENT_STAT_HASSEI) return;
    const rt::Point at = harpoonPoint();
    const bool near =
        std::abs(playerMC->x() - at.x) < HARPOON_REACH && std::abs(playerMC->y() - at.y) < HARPOON_REACH;
    if (standByCheckExIdx == 0 && near) {
        standByCheckExIdx = 1;
        if (checkDispMC) {
            checkDispMC->setVisible(true);
            if (auto* mark = dynamic_cast<FieldCheckMark*>(checkDispMC)) mark->setDisp(1);
            checkDispMC->setX(HARPOON_X);
            checkDispMC->setY(HARPOON_Y);
        }
    } else if (standByCheckExIdx > 0 && !near) {
        standByCheckExIdx = 0;
        if (checkDispMC) checkDispMC->setVisible(false);
    }
}

void FieldLayer::stepStoryWatch() {
    // A box still open would only defer the start; the watch fires the frame after it has gone.
    if (!mainScene || mainScene->kaiwaBoxOpen()) return;
    auto start = [this](int key) { mainScene->startStorySyori(statusManager.getEventNoIndex(key)); };
    if (!mainScene->itemShopPopOpen() && !mainScene->battlePopOpen() &&
        eventStat(KEY_HARPOON_BOUGHT) == SM::EVENT_STAT_HASSEI && statusManager.getMoriVec.size() > 2 &&
        statusManager.getMoriVec[2] == 1)
        start(KEY_HARPOON_BOUGHT);
    if (!mainScene->battlePopOpen() && eventStat(KEY_AJI_DELIVERY) == SM::EVENT_STAT_HASSEI &&
        statusManager.cntIkesuFishNum(SM::OTUKAI_AJI_NO) >= 1) {
        start(KEY_AJI_DELIVERY);
        // The clerk inside the fallen shop's object takes the second place of the conversation.
        rt::DisplayObject* clerk = nullptr;
        if (auto* shop = checkObjectAt(CLERK_OBJECT); shop && shop->asContainer())
            clerk = shop->asContainer()->getChildByName("_in");
        const int row = statusManager.getEventNoIndex(KEY_AJI_DELIVERY);
        mainScene->kaiwaBoxSetNpc(
            figuresFor(clerk, pro.dataTables.getEventDataNextEventAnimationShitei(row)));
    }
    const auto& offerings = statusManager.collectPopechiFlgVec;
    if (!mainScene->battlePopOpen() && eventStat(KEY_OFFERINGS) == SM::EVENT_STAT_HASSEI &&
        offerings.size() > 3 && offerings[1] == 1 && offerings[2] == 1 && offerings[3] == 1)
        start(KEY_OFFERINGS);
}

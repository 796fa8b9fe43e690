// The conversation box of the scene of play: the starters of a conversation on the people,
// examine, story and quest tables, the box's slot and what the scene does after it.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Pop/KaiwaBoxPop.h"
#include "engine/core/Log.h"
#include "field/MainSceneField.h"
#include "scene/MainScene.h"
#include "scene/MainSceneBits.h"
#include "scene/hosting/MainSceneRewards.h"
#include "scene/hosting/MainSceneStory.h"

// Opens conversations in the one box of the play scene and clears up once that box has gone. The
// starters all end in kaiwaOpen with a mode number from 1 to 4; the quest starter first works out
// its conversation number with questKaiwaId. kaiwaOpen hides the header and footer, and the
// followUp set in addKaiwaBoxSlot brings them back and restarts encounters. A request made while a
// box is open is dropped with its end function, so callers must not count on that function
// running.
void MainScene::kaiwaStart(int kaiwaIdTemp, std::function<void()> kaiwaEndFunction, int patternNashiFlg) {
    kaiwaOpen(kaiwaIdTemp, std::move(kaiwaEndFunction), 1, 0, patternNashiFlg);
}

void MainScene::kaiwaStartCheck(int kaiwaIdTemp, std::function<void()> kaiwaEndFunction,
                                int patternNashiFlg) {
    kaiwaOpen(kaiwaIdTemp, std::move(kaiwaEndFunction), 3, 0, patternNashiFlg);
}

void MainScene::kaiwaStartStory(int kaiwaIdTemp, std::function<void()> kaiwaEndFunction) {
    kaiwaOpen(kaiwaIdTemp, std::move(kaiwaEndFunction), 2, 0, 0);
}

// Gives the quest's base conversation number, or the one after it once enough has been gathered:
// with base 120 and a need of 3, holding 2 gives 120 and holding 3 gives 121. Zero means no
// conversation: the order is below 1 or past the end, the slot has fewer than five values, or the
// kind is neither fish nor item.
int MainScene::questKaiwaId(int orderNoTemp) const {
    Pro& pro = *Main::root().pro;
    StatusManager& sm = pro.statusManager;
    Tables& tables = pro.dataTables;
    if (orderNoTemp < 1 || orderNoTemp >= static_cast<int>(sm.orderQuestVec.size())) return 0;
    const auto& slot = sm.orderQuestVec[static_cast<std::size_t>(orderNoTemp)];
    if (slot.size() < 5) return 0;
    const int q = slot[1];
    const std::string kind = tables.getQuestDataQuestSyubetu(q);
    const int scenario = tables.getQuestDataUkewatashiSinarioNo(q);
    const int need = slot[4];
    if (kind == StatusManager::QUEST_TAG_SAKANA)
        return sm.cntIkesuFishNum(slot[2]) >= need ? scenario + 1 : scenario;
    if (kind != StatusManager::QUEST_TAG_ITEM) return 0;
    return sm.getQuestGoodsNum(orderNoTemp) >= need ? scenario + 1 : scenario;
}

void MainScene::kaiwaStartQuest(int orderNoTemp, std::function<void()> kaiwaEndFunction) {
    // Leaves before the lookup, so a request during an open box logs no warning. The end function
    // is not called here, nor for id 0 below.
    if (kaiwaBoxPop) return;
    const int id = questKaiwaId(orderNoTemp);
    if (id == 0) {
        rt::Log::warning("MainScene: quest slot " + std::to_string(orderNoTemp) +
                         " has no conversation; none opens");
        return;
    }
    // A hand-over row reached in the conversation clears the quest once it has ended.
    auto end = alive_.wrap([this, orderNoTemp, inner = std::move(kaiwaEndFunction)] {
        // Read before inner runs, because inner is the caller's code and may change what
        // kaiwaBoxPop holds.
        const bool handedOver = kaiwaBoxPop && kaiwaBoxPop->questClearFlg == 1;
        if (inner) inner();
        if (handedOver) rewards->questHandedOver(orderNoTemp);
    });
    kaiwaOpen(id, std::move(end), 4, orderNoTemp, 0);
}

void MainScene::kaiwaOpen(int id, std::function<void()> end, int mode, int orderNo, int patternNashiFlg,
                          bool stopEncounters) {
    auto* box = pops_.open(kaiwaBoxPop, [] { return std::make_shared<KaiwaBoxPop>(); });
    if (!box) return;  // a box is open: the request and its end function are dropped
    box->startPop(id, story.get(), std::move(end), mode, orderNo, patternNashiFlg);
    // Reached for a newly opened box alone; a dropped request leaves header, footer and encounters
    // as they were.
    headerMC->setVisible(false);
    footerMC->setVisible(false);
    if (stopEncounters) stopEncount();
}

void MainScene::addKaiwaBoxSlot() {
    auto headerFooter = std::make_shared<bool>(true);
    // followUp is given no box, so beforeTeardown saves the display flag in a shared bool that
    // both callbacks hold.
    pops_.add(kaiwaBoxPop,
              {.act =
                   [](KaiwaBoxPop& p) {
                       // One bit is served per call, and a choice wins over the advance when both
                       // are set.
                       if (p.buttonFlg & KaiwaBoxPop::BTN_CHOICES_1)
                           p.pushChoices(1);
                       else if (p.buttonFlg & KaiwaBoxPop::BTN_CHOICES_2)
                           p.pushChoices(2);
                       else if (p.buttonFlg & KaiwaBoxPop::BTN_NEXT)
                           p.tapSyori();
                   },
               .beforeTeardown = [headerFooter](KaiwaBoxPop& p) { *headerFooter = p.headerFooterDispFlg; },
               .followUp =
                   [this, headerFooter] {
                       if (*headerFooter) {
                           headerMC->setVisible(true);
                           footerMC->setVisible(true);
                       }
                       restartEncount();
                       fieldMC->hideCheckDisp();
                       fieldMC->standByKaiwaIdx = 0;
                       fieldMC->standByCheckObjectIdx = 0;
                   }});
}

// The reward dialogs drawn headless, each in a state worth looking at, saved as pictures for
// review under the test folder (rewards/*.png).
#include <filesystem>
#include <memory>
#include <string>

#include "Pop/QuestRoulettePop.h"
#include "Pop/QuestRouletteSyousaiPop.h"
#include "Pop/RouletteHoshuGetPop.h"
#include "Pop/TakarabakoKakuninPop.h"
#include "Pop/TakarabakoPop.h"
#include "Pop/TakarabakoSyousaiPop.h"
#include "Pop/TeikiBonusPop.h"
#include "engine/platform/render/SdlRenderer.h"
#include "mc/RouletteMC.h"
#include "support/RewardWorld.h"

namespace {

class RewardsRenderTest : public testsupport::RewardWorld {
  protected:
    void SetUp() override { startRewards(true); }
    // Draws a frame first, so the picture shows the state just reached and not the one last
    // rendered. A failed save is reported but does not stop the test, and the later pictures are
    // still taken.
    std::string snap(const std::string& name) {
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "rewards";
        std::filesystem::create_directories(dir);
        const auto path = (dir / (name + ".png")).string();
        renderer->renderFrame();
        EXPECT_TRUE(renderer->savePng(path));
        return path;
    }
};

TEST_F(RewardsRenderTest, RouletteSpinningStoppedAndItsPrizeList) {
    // Spins counted 0 and 2 are forced to a power-up, so 1 leaves the prize to the scripted
    // values.
    sm().rouletteCountAll = 1;
    // Fixed values give the same picture in each run. The first, 0.1, gives r = 38 even at the
    // largest range of 0 to 380, which is a pearl prize. The second, 0.3, gives slot 3.
    random.set({0.1, 0.3, 0.05, 0.15, 0.25, 0.35, 0.45, 0.55, 0.65, 0.75, 0.85, 0.4});
    auto pop = open<QuestRoulettePop>(&rewardScene);
    settle(*pop);
    snap("roulette-ready");
    pop->kaitenStart();
    frames(*pop, 5);
    EXPECT_EQ(pop->chusenStat, QuestRoulettePop::CHUSEN_STAT_KAITEN);
    snap("roulette-spinning");
    while (pop->chusenStat < QuestRoulettePop::CHUSEN_STAT_STOP) frame(*pop);
    // Lands inside the prize slot's pulse, which starts after 23 frames, so the picture shows the
    // slot enlarged.
    frames(*pop, 27);
    snap("roulette-stopped");
    auto list = open<QuestRouletteSyousaiPop>();
    settle(*list);
    snap("roulette-prize-list");
}

TEST_F(RewardsRenderTest, EachReceiptLayout) {
    // Pairs of prize code and quest mode. The last one is a quest reward, whose layout also has
    // the button for declining.
    const std::pair<int, int> cases[] = {{1, 0}, {3, 0}, {7, 0}, {13, 1}};
    for (auto [code, quest] : cases) {
        auto pop = open<RouletteHoshuGetPop>(&rewardScene, code, quest, 1);
        settle(*pop);
        snap("receipt-" + std::to_string(code));
        pop->setVisible(false);
    }
}

TEST_F(RewardsRenderTest, ChestsNormalAndGoldOnPageThree) {
    random.set({0.12, 0.5, 0.33, 0.97, 0.61, 0.2, 0.05, 0.88, 0.44, 0.7, 0.27, 0.93});
    sm().eventStatusVec[static_cast<std::size_t>(sm().getEventNoIndex(16))] = StatusManager::EVENT_STAT_END;
    auto normal = open<TakarabakoPop>(0, 1);
    // The first picture catches the chest still opening, the second follows 30 frames later.
    frames(*normal, 10);
    snap("chest-normal-opening");
    frames(*normal, 30);
    snap("chest-normal");
    normal->setVisible(false);
    sm().powerUpTakarabakoInterval = 100;
    auto gold = open<TakarabakoPop>(1, 2);
    frames(*gold, 40);
    gold->movePageRight();
    gold->movePageRight();
    EXPECT_EQ(gold->pageNum, 3);
    snap("chest-gold-page3");
    // The list is given the items the gold chest drew, so both pictures show the same contents.
    auto list = open<TakarabakoSyousaiPop>(gold->getItemsVec, 1, 2);
    settle(*list);
    snap("chest-gold-list");
    list->setVisible(false);
    gold->setVisible(false);
    sm().adSkipTicketMax = 3;
    sm().adSkipTicketStock = 2;
    auto offer = open<TakarabakoKakuninPop>(2);
    settle(*offer);
    snap("chest-gold-offer");
}

TEST_F(RewardsRenderTest, EachBonusFace) {
    sm().playerLevel = 57;
    auto money = open<TeikiBonusMoneyPop>(1);
    settle(*money);
    snap("bonus-money-offer");
    // Turns the open dialog from its offer to its received face, without opening another one.
    money->changeGetPop();
    snap("bonus-money-get");
    money->setVisible(false);
    sm().adSkipTicketOtameshi = 1;
    auto pearl = open<TeikiBonusPearlPop>(1);
    settle(*pearl);
    snap("bonus-pearl-ticket");
    pearl->setVisible(false);
    // Time left in entry 2, the entry the next dialog is opened for, gives the waiting face.
    sm().teikiBonusPearlTimeVec[2] = 3661;
    auto wait = open<TeikiBonusPearlPop>(2);
    settle(*wait);
    snap("bonus-pearl-wait");
}

}  // namespace

// The reward dialogs played as a player plays them: the real root over a fresh save, the dialogs
// hosted the way the scene of play hosts them (slots polled each frame, the scene's work on each
// bit), real taps, and the save written on the frame the state changed, read back from the store.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main.h"
#include "Pop/PopHost.h"
#include "Pop/QuestRoulettePop.h"
#include "Pop/QuestRouletteSyousaiPop.h"
#include "Pop/RewardScene.h"
#include "Pop/RouletteHoshuGetPop.h"
#include "Pop/TakarabakoPop.h"
#include "Pop/TeikiBonusPop.h"
#include "engine/core/Random.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/RouletteMC.h"
#include "support/GameWorld.h"
#include "support/LateAds.h"
#include "support/Taps.h"
#include "system/SaveValue.h"

namespace {

using testsupport::tapOn;

// The scene's side for the reward dialogs, as the scene of play does it; the power-up's
// presentation ends at once.
class Host : public RewardScene {
  public:
    // Ties each slot below to a handler that answers the bits its dialog raises in buttonFlg. The
    // handlers run from poll(), so a button has no effect here until the host is polled. Opened
    // dialogs are put on the root, where taps can reach them.
    explicit Host(Main& root)
        : root_(root), host([&root](const std::shared_ptr<rt::DisplayObject>& p) { root.addChild(p); }) {
        host.add(roulette, {.act = [this](QuestRoulettePop& p) {
                     if (p.buttonFlg & QuestRoulettePop::BTN_MAWASU)
                         p.kaitenStart();
                     else if (p.buttonFlg & QuestRoulettePop::BTN_KEIHIN) {
                         // The spin and prize-list buttons are exclusive in one poll, with the
                         // spin first. open() can give null, so the list is started only when
                         // there is one.
                         if (auto* l = host.open(prizeList,
                                                 [] { return std::make_shared<QuestRouletteSyousaiPop>(); }))
                             l->startPop();
                     }
                 }});
        host.add(prizeList, {.act = [](QuestRouletteSyousaiPop& p) {
                     if (p.buttonFlg & QuestRouletteSyousaiPop::BTN_CLOSE) p.closePop();
                 }});
        host.add(receipt, {.act = [this](RouletteHoshuGetPop& p) {
                     if (p.buttonFlg & RouletteHoshuGetPop::BTN_GET) {
                         p.powerUpSyori();
                         // Taking the prize applies it first, then closes the roulette under the
                         // receipt as well. The slot is tested because the roulette may already be
                         // gone. Declining, below, closes the receipt alone and applies nothing.
                         if (roulette) roulette->closePop();
                         p.closePop();
                     } else if (p.buttonFlg & RouletteHoshuGetPop::BTN_YAMETOKU) {
                         p.closePop();
                     }
                 }});
        host.add(chest, {.act = [](TakarabakoPop& p) {
                     if (p.buttonFlg & TakarabakoPop::BTN_CLOSE) p.closePop();
                     if (p.buttonFlg & TakarabakoPop::BTN_LEFT) p.movePageLeft();
                     if (p.buttonFlg & TakarabakoPop::BTN_RIGHT) p.movePageRight();
                 }});
        host.add(money, {.act = [](TeikiBonusMoneyPop& p) {
                     // The bits are read once, so the tests below judge the same press even if
                     // closePop() or requestAd() changes the dialog's own flag.
                     const int b = p.buttonFlg;
                     if (b & (TeikiBonusPop::BTN_NO_WATCH | TeikiBonusPop::BTN_WAIT_CLOSE |
                              TeikiBonusPop::BTN_GET_CLOSE))
                         p.closePop();
                     if (b & TeikiBonusPop::BTN_WATCH) p.requestAd();
                     // A ticket press counts only while adBtnStatus is not 0; otherwise it is
                     // dropped.
                     if ((b & TeikiBonusPop::BTN_TICKET) && p.adBtnStatus != 0) p.useTicket();
                     p.grantedFlg = false;
                 }});
    }
    // Opens the receipt on top of the roulette and hands it this host as its scene, with the drawn
    // prize number and the power-up flag passed on unchanged.
    void questHousyuGetStart(int kakuteiNo, int quePowUpFlg) override {
        if (auto* r = host.open(receipt, [] { return std::make_shared<RouletteHoshuGetPop>(); }))
            r->startPop(this, kakuteiNo, quePowUpFlg);
    }
    void powerUpStart(int code, int questSlot) override {
        root_.pro->statusManager.powerUpEndSyori(code, questSlot);
    }

    Main& root_;
    PopHost host;
    // An empty slot means the dialog is not open: the tests wait for these pointers to become null
    // to see that a close has finished.
    std::shared_ptr<QuestRoulettePop> roulette;
    std::shared_ptr<QuestRouletteSyousaiPop> prizeList;
    std::shared_ptr<RouletteHoshuGetPop> receipt;
    std::shared_ptr<TakarabakoPop> chest;
    std::shared_ptr<TeikiBonusMoneyPop> money;
};

class RewardsE2ETest : public ::testing::Test {
  protected:
    void SetUp() override {
        Main& root = w.start();
        auto ads = std::make_unique<testsupport::LateAds>();
        this->ads = ads.get();
        // Ownership moves to the root here; the raw pointer kept above lets a test answer the ad
        // request later.
        root.adManager = std::move(ads);
        host = std::make_unique<Host>(root);
        sm().randomSource = &random;
    }
    StatusManager& sm() { return w.sm(); }
    // The order matters: the step delivers the touches, the poll then answers the bits they
    // raised, and play_loop runs after the handlers have changed the state.
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            w.h.step();
            host->host.poll();
            sm().play_loop();
        }
    }
    // tapOn is given the harness alone and does not poll the host, so the frames after it are what
    // let a handler see the button.
    void tap(const rt::DisplayObject& node) {
        tapOn(w.h, node);
        frame(2);
    }
    // Reads what was written to the store, not the StatusManager's fields, so a change held only
    // in memory fails the expectation.
    const SaveValue& saved(const char* key) { return w.save->disk.get(key); }

    testsupport::GameWorld w;
    testsupport::LateAds* ads = nullptr;
    // Declared after the world, so it is destroyed before the root it refers to.
    std::unique_ptr<Host> host;
    rt::ScriptedRandom random{{0.0}};
};

TEST_F(RewardsE2ETest, ThreeStampsSpinStopAndTakeAPowerUp) {
    sm().rouletteStumpStock = 3;
    sm().rouletteCountAll = 0;  // the first spin of a save is a power-up
    // power-up kind r 120 (chest luck), slot 2, decoys, 1 s of timed spin
    random.set({0.1, (120 + 0.5) / 171, (1 + 0.5) / 8, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.1});
    host->host.open(host->roulette, [] { return std::make_shared<QuestRoulettePop>(); })
        ->startPop(host.get());
    frame(6);
    // The prize is already fixed here, before the spin button has been tapped.
    ASSERT_EQ(host->roulette->rouletteMC->kakuteiNo, StatusManager::QUE_ROULETTE_POWUP_TAKARABAKO);
    tap(*host->roulette->mawasuBtn);
    tap(*host->roulette->mawasuBtn);  // hidden: no second spin
    frame(30);
    ASSERT_GE(host->roulette->chusenStat, QuestRoulettePop::CHUSEN_STAT_STOP);
    // One spin takes the stock from 3 to 0 and the count from 0 to 1; the second tap above must
    // not have moved either.
    EXPECT_EQ(saved("rouletteStumpStock"), SaveValue(0));
    EXPECT_EQ(saved("rouletteCountAll"), SaveValue(1));
    EXPECT_EQ(saved("rouletteHazureCnt"), SaveValue(0));
    // The power-up is on disk as pending while the receipt is still to come; taking it sets the
    // record back to 0, as checked at the end.
    EXPECT_EQ(saved("roulettePowUpPending"), SaveValue(StatusManager::QUE_ROULETTE_POWUP_TAKARABAKO));
    frame(50);
    ASSERT_NE(host->receipt, nullptr) << "the receipt opens two seconds after the stop";
    frame(6);
    tap(*host->receipt->getBtn);
    frame(15);
    EXPECT_EQ(host->receipt, nullptr);
    EXPECT_EQ(host->roulette, nullptr);
    EXPECT_EQ(saved("powerUpTakarabakoInterval"), SaveValue(300));
    EXPECT_EQ(saved("roulettePowUpPending"), SaveValue(0));
}

TEST_F(RewardsE2ETest, APearlPrizeIsSavedAtTheStopBeforeTheReceipt) {
    sm().rouletteStumpStock = 3;
    // A count above 0 keeps the first-spin power-up rule out of this test.
    sm().rouletteCountAll = 1;
    sm().rouletteHazureCnt = 2;
    sm().pearl = 4;
    // The added half puts the draw in the middle of its step: 3.5 / 8 = 0.4375, and 0.4375 * 8 =
    // 3.5 cuts down to 3, well clear of a rounding edge.
    random.set({0.0, (3 + 0.5) / 8, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.1});
    host->host.open(host->roulette, [] { return std::make_shared<QuestRoulettePop>(); })
        ->startPop(host.get());
    frame(6);
    tap(*host->roulette->keihinBtn);
    ASSERT_NE(host->prizeList, nullptr) << "the list opens over the roulette";
    tap(*host->roulette->mawasuBtn);
    EXPECT_EQ(host->roulette->chusenStat, 0) << "the list covers the spin button";
    tap(*host->prizeList->_mc->getChildByName("closeBtn"));
    frame(10);
    tap(*host->roulette->mawasuBtn);
    frame(40);
    // 4 pearls become 14 without the receipt's button being tapped. The miss counter goes from 2
    // to 3, where the power-up in the test above left it at 0.
    EXPECT_EQ(saved("pearl"), SaveValue(14));
    EXPECT_EQ(saved("rouletteHazureCnt"), SaveValue(3));
    EXPECT_EQ(saved("rouletteStumpStock"), SaveValue(0));
}

TEST_F(RewardsE2ETest, AMoneySpotPays5700AtLevel57ByVideo) {
    sm().playerLevel = 57;
    sm().money = 0;
    for (auto& t : sm().teikiBonusMoneyTimeVec) t = 0;
    host->host.open(host->money, [] { return std::make_shared<TeikiBonusMoneyPop>(); })->startPop(1);
    frame(6);
    tap(*host->money->watchAdBtn);
    ASSERT_EQ(ads->placement, "TeikiBonusMoneyPop");
    // The video's outcome arrives when the test gives it. One frame later the money must be both
    // saved and shown: 57 * 100 = 5700, stored plain and displayed with a comma.
    ads->answer("finished");
    frame();
    EXPECT_EQ(saved("money"), SaveValue(5700));
    EXPECT_EQ(host->money->getMoneyText->text(), "5,700");
    tap(*host->money->getBoxMC->getChildByName("getCloseBtn"));
    frame(12);
    EXPECT_EQ(host->money, nullptr);
}

TEST_F(RewardsE2ETest, AChestIsGrantedAtOpeningAndClosedByItsButtonOnceAwake) {
    // Starting from zero makes the 10 expected at the end come wholly from this chest.
    for (auto& n : sm().getItem4Vec) n = 0;
    random.set({(150 + 0.5) / 246, 0.5});  // scales throughout
    // Lets the zeroed counts reach the store first; otherwise the difference checked below could
    // come from the zeroing and not from the grant.
    frame();
    // A copy, not a reference, because the stored value is about to be replaced and the two are
    // compared.
    const SaveValue before = saved("getItem4Vec");
    host->host.open(host->chest, [] { return std::make_shared<TakarabakoPop>(); })->startPop(0, 1);
    frame();
    EXPECT_NE(saved("getItem4Vec"), before) << "the grant is written in the opening's frame";
    tap(*host->chest->closeBtn);
    EXPECT_NE(host->chest, nullptr) << "the close button sleeps until the opening has played";
    frame(40);
    tap(*host->chest->closeBtn);
    frame(12);
    EXPECT_EQ(host->chest, nullptr);
    EXPECT_EQ(sm().getItem4Vec[1], 10);
}

}  // namespace

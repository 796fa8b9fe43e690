// The scene of play's dialog hosting over the real root: the polling scheme (First and Each,
// teardown the frame after the close, the first poll of a dialog opened during the visits), the
// rewards of the paying dialogs for every answer of the video and for tickets, and the openers'
// rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Main.h"
#include "Pop/GachaItemGetPop.h"
#include "Pop/GachaPop.h"
#include "Pop/HelpPop.h"
#include "Pop/HpKaihukuPop.h"
#include "Pop/IkesuNarabikaePop.h"
#include "Pop/IkesuPop.h"
#include "Pop/IkesuSalePop.h"
#include "Pop/ItemPop.h"
#include "Pop/ItemShopPop.h"
#include "Pop/ItemUsePop.h"
#include "Pop/KaihouEnsyutuPop.h"
#include "Pop/KaihouKakuninPop.h"
#include "Pop/LineAtPop.h"
#include "Pop/MenuHaveTicketPop.h"
#include "Pop/MenuPop.h"
#include "Pop/MenuSonotaPop.h"
#include "Pop/QuestClearPop.h"
#include "Pop/QuestPop.h"
#include "Pop/QuestResetPop.h"
#include "Pop/QuestRoulettePop.h"
#include "Pop/QuestRouletteSyousaiPop.h"
#include "Pop/QuestShosaiPop.h"
#include "Pop/SharePop.h"
#include "Pop/TakarabakoKakuninPop.h"
#include "Pop/TakarabakoPop.h"
#include "Pop/TakarabakoSyousaiPop.h"
#include "Pop/TeikiBonusPop.h"
#include "Pop/WorldMapKakuninPop.h"
#include "Pop/WorldMapPop.h"
#include "Pop/ZukanPop.h"
#include "Pop/ZukanSyousaiPop.h"
#include "Tables.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/FadeMC.h"
#include "mc/IkesuContainerMC.h"
#include "mc/ItemContainerElementMC.h"
#include "mc/ItemContainerMC.h"
#include "mc/KetteiBtnMC.h"
#include "mc/UsingItemDispMC.h"
#include "mc/WorldMapIcons.h"
#include "mc/ZissekiTutiMC.h"
#include "mc/ZukanContainerListMC.h"
#include "scene/MainScene.h"
#include "support/GameWorld.h"
#include "support/LibraryWithoutFields.h"
#include "support/ScriptedAds.h"
#include "support/SeabedSceneWorld.h"
#include "support/SmallSeabed.h"
#include "support/Taps.h"
#include "system/Ad/AdManager.h"
#include "system/Loading.h"
#include "system/SceneController.h"

namespace {

using SM = StatusManager;

class MainScenePops : public testsupport::SeabedSceneWorld {
  protected:
    void SetUp() override { begin(); }
    // scriptedAds false keeps the root's own advert manager (a change of scene needs it).
    void begin(bool scriptedAds = true) { restart({.scriptedAds = scriptedAds}); }
    MenuPop& openMenu(MainScene& s) {
        s.openMenuPop();
        w.h.step(8);
        return *s.menuPop;
    }
    // The others page, from the menu.
    MenuSonotaPop& openOthers(MainScene& s) {
        press(openMenu(s), MenuPop::BTN_SONOTA);
        w.h.step(8);
        return *s.menuSonotaPop;
    }
    // The share sheets the game asked for (the desktop has none and says so each time).
    int shareSheets() const {
        int n = 0;
        for (const auto& line : w.logs.lines())
            if (line.find("サポートされていません") != std::string::npos) ++n;
        return n;
    }
    void shot(const std::string& name) {
        rt::SdlRenderer renderer(w.h.runtime(), 640, 1120);
        renderer.renderFrame();
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "scene-dialog-screens";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(renderer.savePng((dir / name).string()));
    }
    bool opened(const std::string& fragment) const {
        for (const auto& url : w.pages->opened)
            if (url.find(fragment) != std::string::npos) return true;
        return false;
    }
};

TEST_F(MainScenePops, ADialogClosingOnFrameNIsTornDownOnNPlusOneThenItsFollowUpRuns) {
    auto& s = build();
    MenuPop& menu = openMenu(s);
    s.stopEncount();
    press(menu, MenuPop::BTN_CLOSE);
    int n = 0;
    while (s.menuPop && s.menuPop->stat > 0 && n < 40) {
        w.h.step();
        ++n;
    }
    ASSERT_NE(s.menuPop, nullptr);  // stat fell to 0 this frame; the slot still holds it
    EXPECT_EQ(s.notEncountTimeFlg, 1);
    w.h.step();
    EXPECT_EQ(s.menuPop, nullptr);
    EXPECT_EQ(s.notEncountTimeFlg, 0);  // the follow-up: encounters back after the cool-down
    EXPECT_EQ(s.encountCoolTimeCnt, MainScene::ENCOUNT_COOL_TIME - 1 + 1);
}

// Two bits in one frame: a First dialog acts on the first row only, an Each dialog on both, and
// the menu on its close and then the first of the others.
TEST_F(MainScenePops, FirstActsOnTheFirstRowEachOnEveryRow) {
    rt::SdlRenderer renderer(w.h.runtime(), 640, 1120);  // the share picture is drawn
    auto& s = build();
    MenuSonotaPop& others = openOthers(s);
    press(others, MenuSonotaPop::BTN_HAVE_TICKET | MenuSonotaPop::BTN_OTOIAWASE);
    EXPECT_NE(s.menuHaveTiketPop, nullptr);
    EXPECT_FALSE(opened("toiawase"));

    s.openSharePop(SharePop::SHARE_TAG_MENU, false, 0);
    w.h.step(8);
    const int sheets = shareSheets();
    press(*s.sharePop, SharePop::BTN_CLOSE | SharePop::BTN_SHARE);
    EXPECT_EQ(shareSheets(), sheets + 1);  // the picture went to the share sheet
    EXPECT_EQ(s.sharePop->currentLabel(), "close");

    press(*s.menuPop, MenuPop::BTN_LINE);
    ASSERT_NE(s.lineAtPop, nullptr);
    w.h.step(8);
    press(*s.lineAtPop, LineAtPop::BTN_CLOSE | LineAtPop::BTN_LINE_AT);
    EXPECT_TRUE(opened("qm-friend"));

    const int bgm = sm().soundBgmFlg, se = sm().soundSeFlg;
    // Close, music and effects switches: the close and the first switch.
    press(*s.menuPop, MenuPop::BTN_CLOSE | MenuPop::BTN_BGM | MenuPop::BTN_SE);
    EXPECT_NE(sm().soundBgmFlg, bgm);
    EXPECT_EQ(sm().soundSeFlg, se);
    EXPECT_EQ(s.menuPop->currentLabel(), "close");
}

// Which dialogs a block opens are first stepped in the frame they open (their slot comes later in
// the order) and which only in the next.
TEST_F(MainScenePops, ADialogOpenedDuringTheVisitsIsFirstPolledInThatFrameWhenItsSlotComesLater) {
    using Slot = std::function<BasePop*(MainScene&)>;
    auto slotOf = [](auto slot) -> Slot {
        return [slot](MainScene& s) -> BasePop* { return (s.*slot).get(); };
    };
    const Slot menu = [this](MainScene& s) -> BasePop* { return &openMenu(s); };
    const Slot others = [this](MainScene& s) -> BasePop* { return &openOthers(s); };
    struct Case {
        const char* name;
        Slot from;
        int bit;
        Slot to;
        int pollsInOpeningFrame;
    };
    const std::vector<Case> cases{
        {"menu, others", menu, MenuPop::BTN_SONOTA, slotOf(&MainScene::menuSonotaPop), 1},
        {"others, tickets", others, MenuSonotaPop::BTN_HAVE_TICKET, slotOf(&MainScene::menuHaveTiketPop), 1},
        {"menu, messenger", menu, MenuPop::BTN_LINE, slotOf(&MainScene::lineAtPop), 1},
        {"menu, share", menu, MenuPop::BTN_SHARE, slotOf(&MainScene::sharePop), 0},
    };
    for (const Case& c : cases) {
        begin();
        auto& s = build();
        SCOPED_TRACE(std::string(c.name) + " bit " + std::to_string(c.bit));
        BasePop* from = c.from(s);
        ASSERT_NE(from, nullptr);
        press(*from, c.bit);
        BasePop* to = c.to(s);
        ASSERT_NE(to, nullptr);
        EXPECT_EQ(to->polls, c.pollsInOpeningFrame);
    }
}

// The quest and reward dialogs opened by another: the redraw offer, the roulette's and the
// chest's lists come later in the order and are stepped in the press's frame; the board opened
// by the clear screen and the map opened by the detail only in the next.
TEST_F(MainScenePops, QuestAndRewardDialogsOpenedByAnotherAreSteppedByTheirSlotsOrder) {
    {
        auto& s = build();
        s.openQuestPop();
        w.h.step(8);
        press(*s.questPop, QuestPop::BTN_RESET);
        ASSERT_NE(s.questResetPop, nullptr);
        EXPECT_EQ(s.questResetPop->polls, 1);
    }
    {
        begin();
        auto& s = build();
        s.questClearStart(1, 0);
        w.h.step(8);
        press(*s.questClearPop, QuestClearPop::BTN_CLOSE);
        ASSERT_NE(s.questPop, nullptr);
        EXPECT_EQ(s.questPop->polls, 0);
    }
    {
        begin();
        auto& s = build();
        s.questSyousaiStart(1);
        w.h.step(8);
        press(*s.questShosaiPop, QuestShosaiPop::BTN_MAP);
        ASSERT_NE(s.worldMapPop, nullptr);
        EXPECT_EQ(s.worldMapPop->polls, 0);
    }
    {
        begin();
        auto& s = build();
        s.questRouletteStart();
        w.h.step(8);
        press(*s.questRoulettePop, QuestRoulettePop::BTN_KEIHIN);
        ASSERT_NE(s.questRouletteSyousaiPop, nullptr);
        EXPECT_EQ(s.questRouletteSyousaiPop->polls, 1);
        EXPECT_EQ(s.questRoulettePop->chusenStat, 0) << "the list does not spin the wheel";
    }
    begin();
    auto& s = build();
    s.takarabakoPopStart(0, 1);
    w.h.step(8);
    press(*s.takarabakoPop, TakarabakoPop::BTN_SYOUSAI);
    ASSERT_NE(s.takarabakoSyousaiPop, nullptr);
    EXPECT_EQ(s.takarabakoSyousaiPop->polls, 1);
    EXPECT_EQ(s.takarabakoSyousaiPop->getItemsVec, s.takarabakoPop->getItemsVec);
}

// The eight paying dialogs' reward for every answer of the video: paid, counted, the interval
// restarted, or the no-video notice.
TEST_F(MainScenePops, RewardsPayOnlyOnFinishedAndCountTheVideo) {
    struct Dialog {
        const char* kind;
        // Opens the dialog as its opener does.
        std::function<BasePop*(MainScene&)> open;
        int videoBit;
        const char* placement;
        bool restartsInterval;
        // Whether the reward was paid, from the game state or the dialogs.
        std::function<bool(MainScene&, StatusManager&)> paid;
    };
    const std::vector<Dialog> dialogs{
        {"HpKaihukuPop",
         [](MainScene& s) -> BasePop* {
             s.hpKaihukuPopStart();
             return s.hpKaihukuPop.get();
         },
         HpKaihukuPop::BTN_WATCH, "hpKaihukuPop", false,
         [](MainScene&, StatusManager& sm) { return sm.playerLife == sm.playerLifeMax; }},
        {"TeikiBonusPearlPop",
         [](MainScene& s) -> BasePop* {
             s.openTeikiBonusPearlPop(2);
             return s.teikiBonusPearlPop.get();
         },
         TeikiBonusPop::BTN_WATCH, "teikiBonusPearlPop", true,
         [](MainScene&, StatusManager& sm) { return sm.pearl == 30; }},
        {"TeikiBonusMoneyPop",
         [](MainScene& s) -> BasePop* {
             s.openTeikiBonusMoneyPop(2);
             return s.teikiBonusMoneyPop.get();
         },
         TeikiBonusPop::BTN_WATCH, "TeikiBonusMoneyPop", true,
         [](MainScene&, StatusManager& sm) { return sm.money == 500; }},
        {"TakarabakoKakuninPop",
         [](MainScene& s) -> BasePop* {
             s.openTakarabakoPop(3);
             return s.takarabakoKakuninPop.get();
         },
         TakarabakoKakuninPop::BTN_WATCH, "TakarabakoGold", true,
         // The offer closes to open the gold chest; the small seabed has none to open.
         [](MainScene& s, StatusManager&) {
             return s.takarabakoKakuninPop && s.takarabakoKakuninPop->currentLabel() == "close";
         }},
        {"QuestResetPop",
         [this](MainScene& s) -> BasePop* {
             // An accepted quest, which a redraw replaces with an offered one.
             StatusManager& sm = Main::root().pro->statusManager;
             sm.orderQuestVec[1][0] = SM::QUEST_STAT_SINKOU;
             s.openQuestPop();
             w.h.step(8);
             s.questPop->buttonFlg |= QuestPop::BTN_RESET;
             w.h.step(8);
             return s.questResetPop.get();
         },
         QuestResetPop::BTN_AD, "questResetPop", true,
         [](MainScene& s, StatusManager& sm) {
             return sm.orderQuestVec[1][0] == SM::QUEST_STAT_IRAIMAE && s.questResetPop->stat > 0 &&
                    s.questResetPop->currentLabel() == "close";
         }},
    };
    for (const Dialog& d : dialogs)
        for (const testsupport::VideoAnswer& r : testsupport::VIDEO_ANSWERS) {
            begin();
            SCOPED_TRACE(std::string(d.kind) + " " + r.answer);
            sm().playerLife = 10;
            sm().pearl = 0;
            sm().money = 0;
            sm().playerLevel = 5;
            auto& s = build();
            BasePop* pop = d.open(s);
            ASSERT_NE(pop, nullptr);
            w.h.step(8);
            w.h.advanceTime(300'000);
            const int lastInter = w.root->adManager->getLastInterSec();
            ads->answer = r.answer;
            press(*pop, d.videoBit);
            ASSERT_FALSE(ads->asked.empty());
            EXPECT_EQ(ads->asked.back(), d.placement);
            EXPECT_EQ(d.paid(s, sm()), r.paid);
            EXPECT_EQ(sm().logCntReward, r.paid ? 1 : 0);
            EXPECT_EQ(sm().zissekiCntVec[54], r.paid ? 1 : 0);
            const bool restarted = w.root->adManager->getLastInterSec() < lastInter;
            EXPECT_EQ(restarted, r.paid && d.restartsInterval);
            EXPECT_EQ(s.noAdPop != nullptr, r.notice);
        }
}

// A ticket pays the same at once while one of the kind on offer is held, and counts no video.
TEST_F(MainScenePops, ATicketPaysOnlyWhileHeldAndCountsNoVideo) {
    struct Case {
        int adBtnStatus, stock, otameshi;
        bool paid;
        int stockAfter, otameshiAfter;
    };
    for (const Case c : {Case{1, 1, 0, true, 0, 0}, Case{2, 0, 2, true, 0, 1}, Case{1, 0, 0, false, 0, 0},
                         Case{2, 3, 0, false, 3, 0}}) {
        begin();
        SCOPED_TRACE(testing::Message()
                     << "state " << c.adBtnStatus << " stock " << c.stock << " trial " << c.otameshi);
        sm().pearl = 0;
        sm().adSkipTicketMax = 5;
        sm().adSkipTicketStock = c.stock;
        sm().adSkipTicketOtameshi = c.otameshi;
        auto& s = build();
        s.openTeikiBonusPearlPop(1);
        w.h.step(8);
        // The button on offer, whatever the counts were at the opening.
        s.teikiBonusPearlPop->adBtnStatus = c.adBtnStatus;
        w.h.advanceTime(300'000);
        const int lastInter = w.root->adManager->getLastInterSec();
        press(*s.teikiBonusPearlPop, TeikiBonusPop::BTN_TICKET);
        EXPECT_EQ(sm().pearl, c.paid ? 30 : 0);
        EXPECT_EQ(sm().adSkipTicketStock, c.stockAfter);
        EXPECT_EQ(sm().adSkipTicketOtameshi, c.otameshiAfter);
        EXPECT_TRUE(ads->asked.empty());
        EXPECT_EQ(sm().logCntReward, 0);
        EXPECT_EQ(sm().zissekiCntVec[54], 0);
        EXPECT_GE(w.root->adManager->getLastInterSec(), lastInter);
    }
}

// The pearl bonus's video answered after its dialog has gone still pays and sets the spot's
// timer, from the spot taken at the press.
TEST_F(MainScenePops, ABonusVideoEndingAfterItsDialogHasGoneStillPaysItsSpot) {
    sm().pearl = 0;
    auto& s = build();
    s.openTeikiBonusPearlPop(3);
    w.h.step(8);
    ads->deferred = true;
    press(*s.teikiBonusPearlPop, TeikiBonusPop::BTN_WATCH);
    s.closeTeikiBonusPearlPop(3);
    w.h.step(20);
    ASSERT_EQ(s.teikiBonusPearlPop, nullptr);
    ASSERT_TRUE(ads->pending);
    ads->pending("finished");
    EXPECT_EQ(sm().pearl, 30);
    EXPECT_GT(sm().teikiBonusPearlTimeVec[3], 0);
    // And after the whole scene has gone, the answer reaches nothing.
    sm().teikiBonusPearlTimeVec[3] = 0;
    ads->pending = nullptr;
    s.openTeikiBonusPearlPop(3);
    w.h.step(8);
    press(*s.teikiBonusPearlPop, TeikiBonusPop::BTN_WATCH);
    auto late = ads->pending;
    ASSERT_TRUE(late);
    w.root->removeChild(scene.get());
    scene.reset();
    late("finished");
    EXPECT_EQ(sm().pearl, 30);
}

TEST_F(MainScenePops, PearlRecoveryHealsHalfTheMaximumRoundedUpForTenPearls) {
    struct Case {
        int max, life, pearl;
        int lifeAfter, pearlAfter;
    };
    for (const Case c : {Case{105, 10, 10, 63, 0}, Case{100, 10, 12, 60, 2}, Case{100, 80, 10, 100, 0},
                         Case{100, 10, 9, 10, 9}}) {
        begin();
        SCOPED_TRACE(testing::Message() << c.max << " " << c.life << " " << c.pearl);
        sm().playerLifeMax = c.max;
        sm().playerLife = c.life;
        sm().pearl = c.pearl;
        auto& s = build();
        s.hpKaihukuPopStart();
        w.h.step(8);
        press(*s.hpKaihukuPop, 4);
        EXPECT_EQ(sm().playerLife, c.lifeAfter);
        EXPECT_EQ(sm().pearl, c.pearlAfter);
    }
}

TEST_F(MainScenePops, DressUpSpinsTakeExactlyTenPearlsOrFiveTickets) {
    struct Case {
        int bit, pearl, tickets;
        bool spins;
        int pearlAfter, ticketsAfter;
    };
    for (const Case c : {Case{4, 10, 0, true, 0, 0}, Case{4, 9, 0, false, 9, 0}, Case{64, 0, 5, true, 0, 0},
                         Case{64, 0, 4, false, 0, 4}}) {
        begin();
        SCOPED_TRACE(testing::Message() << c.bit << " " << c.pearl << " " << c.tickets);
        sm().pearl = c.pearl;
        sm().gachaTicket = c.tickets;
        auto& s = build();
        s.openGachaPop();
        w.h.step(8);
        press(*s.gachaPop, c.bit);
        EXPECT_EQ(s.gachaKisekaeGetPop != nullptr, c.spins);
        EXPECT_EQ(sm().pearl, c.pearlAfter);
        EXPECT_EQ(sm().gachaTicket, c.ticketsAfter);
    }
}

// The preserve's sale and sort: a second request while one is open is dropped; the sale sells
// what is marked, and a sort orders the list and names itself on the sort button.
TEST_F(MainScenePops, TheSaleAndSortDialogsDropASecondRequest) {
    std::fill(sm().ikesuVec.begin(), sm().ikesuVec.end(), 0);
    sm().ikesuVec[0] = 1;
    sm().ikesuVec[1] = 2;
    sm().money = 0;
    sm().powerUpSellInterval = -1;
    auto& s = build();
    s.ikesuPopStart();
    ASSERT_NE(s.ikesuPop, nullptr);
    IkesuPop& preserve = *s.ikesuPop;
    w.h.step(8);
    press(preserve, IkesuPop::BTN_ALL_SELECT);
    const int fish = preserve.getFishNum(), money = preserve.getMoneyNum();
    ASSERT_EQ(fish, 2);
    press(preserve, IkesuPop::BTN_SALE);
    ASSERT_NE(s.ikesuSalePop, nullptr);
    EXPECT_EQ(s.ikesuSalePop->fishNum, fish);
    EXPECT_EQ(s.ikesuSalePop->money, money);
    IkesuSalePop* sale = s.ikesuSalePop.get();
    press(preserve, IkesuPop::BTN_SALE);
    EXPECT_EQ(s.ikesuSalePop.get(), sale);
    w.h.step(8);
    press(*s.ikesuSalePop, IkesuSalePop::BTN_SALE);
    EXPECT_EQ(sm().money, money);
    EXPECT_EQ(sm().checkIkesuFishNum(), 0);
    EXPECT_EQ(preserve.fishNumText->text(), "0/" + std::to_string(sm().ikesuSize));

    press(preserve, IkesuPop::BTN_NARABIKAE);
    ASSERT_NE(s.ikesuNarabikaePop, nullptr);
    IkesuNarabikaePop* sort = s.ikesuNarabikaePop.get();
    press(preserve, IkesuPop::BTN_NARABIKAE);
    EXPECT_EQ(s.ikesuNarabikaePop.get(), sort);
    w.h.step(8);
    press(*s.ikesuNarabikaePop, IkesuNarabikaePop::BTN_RARE);
    EXPECT_EQ(preserve.ikesuContainerMC->sortStat, IkesuContainerMC::SORT_STAT_RARE);
    EXPECT_EQ(preserve.narabikaeText->text(), "レア度");
}

// After a gacha result the field's music comes back by the first rule that holds.
TEST_F(MainScenePops, TheFieldMusicComesBackByTheFirstRuleAfterAGachaResult) {
    Tables& t = w.pro().dataTables;
    // A field off the seabed with area rows, and one without any.
    int withArea = 0, withoutArea = 0;
    for (int f = 2; f < 50 && (!withArea || !withoutArea); ++f) {
        if (t.getFieldDataTag(f).empty() || f == 8 || f == 16 || f == 26 || f == 35) continue;
        const int row = t.getFieldAreaDataFieldNoMatchIndex(f);
        if (!withArea && row > 0 && !t.getFieldAreaDataBGM(row).empty()) withArea = f;
        if (!withoutArea && row == SM::BLANK_NO) withoutArea = f;
    }
    ASSERT_GT(withArea, 0);
    struct Case {
        int kaizyou;
        int fieldNo;
        std::string expected;  // "" : the music stopped
    };
    std::vector<Case> cases{
        {1, 1, "BGM_kaijou_kamome"},
        {2, 1, ""},
        {0, 1, "BGM_town01"},
        {0, withArea, t.getFieldAreaDataBGM(t.getFieldAreaDataFieldNoMatchIndex(withArea))}};
    if (withoutArea) cases.push_back({0, withoutArea, "BGM_town01"});
    for (const Case& c : cases) {
        begin();
        SCOPED_TRACE(testing::Message() << c.kaizyou << " field " << c.fieldNo);
        w.pro().moveSelectField(c.fieldNo, {0, 0, 320, 2000, 320, 2000});
        auto& s = build();
        s.fieldMC->kaizyouBGMFlg = c.kaizyou;
        w.pro().currentBGMName = "BGM_town01";
        s.gachaNormalStart(0);
        w.h.step(8);
        EXPECT_EQ(w.root->soundMaster->sm.currentBGM(), "BGM_gacha");
        press(*s.gachaItemGetPop, 1);
        EXPECT_EQ(w.root->soundMaster->sm.currentBGM(), c.expected);
    }
}

TEST_F(MainScenePops, TheWorldMapWarpChangesFieldOnTheAnimationsThirtyNinthFrame) {
    begin(false);
    auto& s = build();
    Tables& t = w.pro().dataTables;
    s.openWorldMapPop();
    w.h.step(8);
    ASSERT_NE(s.worldMapPop, nullptr);
    // A warp point the map shows whose area lies in another field.
    int no = 0;
    for (std::size_t n = 1; n < s.worldMapPop->worldMapIconJumpMCVec.size() && !no; ++n) {
        const auto& icon = s.worldMapPop->worldMapIconJumpMCVec[n];
        if (icon && icon->fieldNo != s.currentFieldNo && icon->fieldNo > 0) no = static_cast<int>(n);
    }
    ASSERT_GT(no, 0);
    const int row = t.getFieldAreaDataWarpNoMatchIndex(no);
    s.worldMapPop->warpPosNo = no;
    press(*s.worldMapPop, WorldMapPop::BTN_WARP);
    ASSERT_NE(s.worldMapKakuninPop, nullptr);
    EXPECT_EQ(s.worldMapKakuninPop->warpPointNo, no);
    w.h.step(8);
    press(*s.worldMapKakuninPop, WorldMapKakuninPop::BTN_IDOU);
    auto anim = s.worldMapKakuninPop->warpAnimMC;
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->visible());
    EXPECT_FALSE(s.mouseEnabled());
    w.h.step(20);
    shot("warp-animation.png");
    while (anim->currentFrame() < 38) {
        EXPECT_NE(w.pro().getSelectFieldNo(), t.getFieldAreaDataFieldNo(row)) << anim->currentFrame();
        w.h.step();
    }
    EXPECT_FALSE(w.pro().interFlg);
    w.h.step();  // frame 39
    EXPECT_EQ(anim->currentFrame(), 39);
    EXPECT_EQ(w.pro().getSelectFieldNo(), t.getFieldAreaDataFieldNo(row));
    EXPECT_EQ(w.pro().currentAreaNo, t.getFieldAreaDataAreaNo(row));
    EXPECT_TRUE(w.pro().currentBGMName.empty());
    // The change of scene is under way behind the curtain, and the new scene plays the arrival.
    EXPECT_TRUE(w.root->sceneController->loading().isShown());
    auto* next = w.startedScene<MainScene>();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, scene.get());
    EXPECT_EQ(next->currentFieldNo, t.getFieldAreaDataFieldNo(row));
}

// Where the scene plays out after a boss victory or a story state, the first rule that holds.
TEST_F(MainScenePops, BossAftermathRedirectsByTheFirstRuleThatHolds) {
    struct Case {
        std::vector<std::pair<int, int>> bosses;  // boss, state
        std::vector<int> events;                  // keys occurred
        int afterEndingStep;
        int rule, fieldNo;
        bool barsHidden;
    };
    const std::vector<Case> cases{
        {{{1, 4}, {3, 4}}, {}, 0, 1, SM::FIELD_HOKORA_01, false},
        {{{3, 4}}, {}, 0, 3, SM::FIELD_HOKORA_02, false},
        {{{8, 5}, {9, 4}}, {}, 0, 6, SM::FIELD_UNIQUE_CAFE, false},
        {{{9, 4}}, {}, 0, 7, SM::FIELD_KAITEI, false},
        {{}, {105}, 0, 13, 1, true},
        {{}, {105}, 1, 13, SM::FIELD_UNIQUE_SONCHO, true},
        {{}, {112}, 0, 14, SM::FIELD_UNIQUE_UROKO, false},
        {{}, {}, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        begin();
        SCOPED_TRACE(testing::Message() << "rule " << c.rule);
        // The save outlives a restart of the root: every state the table reads starts plain.
        std::fill(sm().bossStatVec.begin(), sm().bossStatVec.end(), 0);
        for (int key : {94, 105, 112}) setEvent(key, 0);
        for (auto [boss, stat] : c.bosses) sm().bossStatVec[static_cast<std::size_t>(boss)] = stat;
        for (int key : c.events) setEvent(key, SM::EVENT_STAT_HASSEI);
        w.pro().afterEndingStep = c.afterEndingStep;
        w.pro().moveSelectField(1, {0, 0, 320, 2000, 320, 2000});
        auto& s = build();
        EXPECT_EQ(s.currentFieldNo, c.fieldNo);
        EXPECT_EQ(s.checkBossAfterEvent(), c.rule);
        EXPECT_EQ(!s.headerMC->visible(), c.barsHidden);
        // Only the return from the ending is built under the closed black cover.
        const bool covered = c.rule == 13 && c.afterEndingStep == 1;
        ASSERT_EQ(s.fadeMC != nullptr, covered);
        if (covered) {
            EXPECT_TRUE(s.fadeMC->dark()->visible());
            EXPECT_DOUBLE_EQ(s.fadeMC->dark()->alpha(), 1);
            EXPECT_EQ(s.fadeMC->parent(), s.layout.get());
            EXPECT_EQ(s.layout->getChildIndex(s.fadeMC.get()) + 1, s.layout->getChildIndex(s.popDummy.get()))
                << "at the dialog layer";
        }
        if (c.rule == 14) {
            EXPECT_EQ(w.pro().urokenMaeFieldNo, SM::FIELD_KAITEI);
        }
    }
}

TEST_F(MainScenePops, RunningTimersStackUnderTheHeaderInTheirOrder) {
    struct Case {
        std::vector<int> running;  // 0 bait … 5 sell
        std::vector<std::pair<int, double>> at;
    };
    const std::vector<Case> cases{
        {{1, 5}, {{1, 516.7}, {5, 577.4}}},
        {{0, 1, 2, 3, 4, 5}, {{0, 516.7}, {1, 577.4}, {2, 637.2}, {3, 697.5}, {4, 758.2}, {5, 818}}}};
    for (const Case& c : cases) {
        begin();
        auto& s = build();
        int* timers[] = {&sm().esaInterval,
                         &sm().loupeInterval,
                         &sm().powerUpMamoriInterval,
                         &sm().powerUpTuriunInterval,
                         &sm().powerUpTakarabakoInterval,
                         &sm().powerUpSellInterval};
        for (int* t : timers) *t = -1;
        for (int i : c.running) *timers[i] = 100;
        s.tuchiCheck();
        for (auto [i, y] : c.at) EXPECT_DOUBLE_EQ(s.usingItemDisp[static_cast<std::size_t>(i)]->y(), y) << i;
    }
}

TEST_F(MainScenePops, AQuestCountsAsReadyByTheTutorialStateTheKindAndTheSlotState) {
    auto& s = build();
    Tables& t = w.pro().dataTables;
    int fishQ = 0, itemQ = 0;
    for (int q = 1; q < 200 && (!fishQ || !itemQ); ++q) {
        if (!fishQ && t.getQuestDataQuestSyubetu(q) == SM::QUEST_TAG_SAKANA) fishQ = q;
        if (!itemQ && t.getQuestDataQuestSyubetu(q) == SM::QUEST_TAG_ITEM) itemQ = q;
    }
    ASSERT_TRUE(fishQ && itemQ);
    sm().orderQuestVec.assign(4, std::vector<int>(6, 0));
    struct Case {
        int tutorial, slot, state, quest;
        bool have;
        bool ready;
    };
    const std::vector<Case> cases{
        {0, 1, SM::QUEST_STAT_SINKOU, 0, true, false},  {1, 1, 0, 0, true, true},
        {1, 2, SM::QUEST_STAT_SINKOU, 0, true, false},  {2, 1, SM::QUEST_STAT_SINKOU, 0, true, true},
        {2, 1, SM::QUEST_STAT_SINKOU, 0, false, false}, {2, 1, 2, 0, true, false},
        {2, 1, SM::QUEST_STAT_HOUSYU, 0, true, true},   {2, 3, SM::QUEST_STAT_SINKOU, 1, true, true},
        {2, 3, SM::QUEST_STAT_SINKOU, 1, false, false},
    };
    const std::string item = t.getQuestDataWatasumono(itemQ);
    const int cat = std::stoi(item.substr(0, item.find(',')));
    const auto no = static_cast<std::size_t>(std::stoi(item.substr(item.find(',') + 1)));
    auto& held = cat == 1   ? sm().getItem1Vec
                 : cat == 2 ? sm().getItem2Vec
                 : cat == 3 ? sm().getItem3Vec
                            : sm().getItem4Vec;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "tutorial " << c.tutorial << " slot " << c.slot << " state " << c.state);
        sm().questTutorialFlg = c.tutorial;
        const int fish = 6;
        sm().orderQuestVec[static_cast<std::size_t>(c.slot)] = {c.state, c.quest ? itemQ : fishQ, fish, 0, 1,
                                                                0};
        held[no] = c.have ? 1 : 0;
        std::fill(sm().ikesuVec.begin(), sm().ikesuVec.end(), 0);
        if (c.have && !c.quest) sm().addIkesu(fish);
        EXPECT_EQ(s.questClearCheck(c.slot), c.ready);
    }
}

TEST_F(MainScenePops, BaitIsRenewedTo180AndAPowerUpAt40SecondsLeftTo300) {
    auto& s = build();
    sm().getItem1Vec[2] = 2;
    sm().esaInterval = 25;
    s.useItemBenri(2);
    EXPECT_EQ(sm().esaInterval, 180);
    EXPECT_EQ(sm().getItem1Vec[2], 1);
    sm().powerUpTuriunInterval = 40;
    s.powerUpTuriunStart(5);
    EXPECT_EQ(s.tapEnabledFlg, 1);
    for (int i = 0; i < 120 && s.itemTojoEnsyutuChuStat != 0; ++i) w.h.step();
    EXPECT_EQ(sm().powerUpTuriunInterval, 300);
    EXPECT_EQ(s.tapEnabledFlg, 0);
    EXPECT_TRUE(s.headerMC->visible());
}

// A power-up taken during another's show: the first's timer is set at the take-over, one show.
TEST_F(MainScenePops, APowerUpStartedDuringAnothersShowSetsTheFirstsTimerAtTheTakeOver) {
    auto& s = build();
    sm().powerUpMamoriInterval = -1;
    sm().powerUpSellInterval = -1;
    s.powerUpMamoriStart(2);
    w.h.step(10);
    s.powerUpSellStart(5);
    EXPECT_EQ(sm().powerUpMamoriInterval, 120);
    EXPECT_EQ(s.itemTojoEnsyutuChuStat, 1);
    for (int i = 0; i < 120 && s.itemTojoEnsyutuChuStat != 0; ++i) w.h.step();
    EXPECT_EQ(sm().powerUpSellInterval, 300);
}

TEST_F(MainScenePops, TheScreenAdjustmentMovesTheBarsByTheTallScreensOffset) {
    for (int adj : {0, 80}) {
        begin();
        w.root->adjY = adj;
        scene = std::make_shared<MainScene>();
        w.root->addChild(scene);
        const double header = scene->headerMC->y(), footer = scene->footerMC->y(),
                     hunt = scene->huntMihonBtn->y(), toast = scene->zissekiTutiMC->y();
        scene->_start();
        EXPECT_DOUBLE_EQ(scene->headerMC->y(), header - adj);
        EXPECT_DOUBLE_EQ(scene->zissekiTutiMC->y(), toast - adj)
            << "the achievement toast rises with the header";
        EXPECT_DOUBLE_EQ(scene->footerMC->y(), footer + adj);
        EXPECT_DOUBLE_EQ(scene->huntMihonBtn->y(), hunt + adj);
    }
}

TEST_F(MainScenePops, InterstitialsOfPlayWaitFor120SecondsAndStoryKey10) {
    struct Case {
        int seconds;
        int key10;
        bool asks;
    };
    for (const Case c : {Case{119, SM::EVENT_STAT_END, false}, Case{120, SM::EVENT_STAT_END, true},
                         Case{500, SM::EVENT_STAT_KAISHI, false}}) {
        begin();
        SCOPED_TRACE(testing::Message() << c.seconds << " s, key 10 state " << c.key10);
        setEvent(10, c.key10);
        auto& s = build();
        w.root->adManager->resetInterAdCondition();
        w.h.advanceTime(static_cast<int64_t>(c.seconds) * 1000);
        const int before = sm().logCntInsute;
        s.showInterNow("quest_clear");
        EXPECT_EQ(sm().logCntInsute - before, c.asks ? 1 : 0);
        if (c.asks) {
            // Counted in the save the scene writes at the frame's end.
            w.h.step();
            EXPECT_EQ(w.save->disk.get("logCntInsute").toText(), std::to_string(before + 1));
        }
    }
}

}  // namespace

namespace {

// The unlock: yes takes the price, the camera pans to the gate a sixth a frame, the effect plays
// and unlocks the gate, the camera pans back exactly, and the teardown gives the bars back.
TEST_F(MainScenePops, AnUnlockPansToTheGatePlaysItsShowAndPansBack) {
    setEvent(4, SM::EVENT_STAT_END);
    setEvent(8, SM::EVENT_STAT_END);
    auto& s = build();
    auto& field = dynamic_cast<testsupport::SmallSeabed&>(*s.fieldMC);
    field.addGate(1, field.playerX() + 300, field.playerY() - 120);
    const int price = w.pro().dataTables.getLockDataMoney(1);
    sm().money = price + 1000;
    s.kaihouKakuninStart(1, 1);
    ASSERT_NE(s.kaihouKakuninPop, nullptr);
    EXPECT_FALSE(s.footerMC->visible());
    EXPECT_TRUE(s.kaihouKakuninPop->yesBtn->visible());
    w.h.step(8);
    const rt::Point field0{field.x(), field.y()};
    const int se = w.soundsPlayed("SE_pan");
    press(*s.kaihouKakuninPop, 2);
    ASSERT_NE(s.kaihouEnsyutuPop, nullptr);
    EXPECT_EQ(s.kaihouEnsyutuPop->parent(), &field);
    EXPECT_EQ(sm().money, 1000);
    EXPECT_FALSE(s.headerMC->visible());
    // The first frame of the show moved the field a sixth of the way toward the gate.
    EXPECT_NEAR(field.x() - field0.x, -300.0 / 6, 1e-9);
    EXPECT_NEAR(field.y() - field0.y, 120.0 / 6, 1e-9);
    bool shown = false;
    for (int i = 0; i < 200 && s.kaihouEnsyutuPop && s.kaihouEnsyutuPop->kaihouAnimStat < 3; ++i) {
        w.h.step();
        if (!shown && s.kaihouEnsyutuPop->kaihouAnimStat == 2 &&
            s.kaihouEnsyutuPop->_mc->currentFrame() == 8) {
            shot("unlock-show.png");
            shown = true;
        }
    }
    EXPECT_TRUE(shown);
    ASSERT_NE(s.kaihouEnsyutuPop, nullptr);
    EXPECT_EQ(w.soundsPlayed("SE_pan"), se + 1);
    EXPECT_TRUE(std::count(field.calls.begin(), field.calls.end(), "gate.setUnLock 1"));
    for (int i = 0; i < 200 && s.kaihouEnsyutuPop; ++i) w.h.step();
    EXPECT_EQ(s.kaihouEnsyutuPop, nullptr);
    EXPECT_DOUBLE_EQ(field.x(), field0.x);
    EXPECT_DOUBLE_EQ(field.y(), field0.y);
    EXPECT_TRUE(s.headerMC->visible());
    EXPECT_TRUE(s.footerMC->visible());
    EXPECT_EQ(s.notEncountTimeFlg, 0);
    // The analytics heard of the unlock once, by the field's and the gate's numbers.
    const auto sent = w.sentUniqueEvents();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Unlock-001-001"), 1);
}

// Frame by frame: the pan to the gate moves a sixth of the gate's distance from the diver's old
// place, plus one sixth more on the frame it is within 5 px; the pan back a sixth of what is left.
TEST_F(MainScenePops, TheUnlockCameraMovesBySixthsAndSwitchesWithinFivePixels) {
    setEvent(4, SM::EVENT_STAT_END);
    setEvent(8, SM::EVENT_STAT_END);
    // Positions are kept in twentieths of a pixel.
    constexpr double TWIP = 0.05 + 1e-9;
    auto& s = build();
    auto& field = dynamic_cast<testsupport::SmallSeabed&>(*s.fieldMC);
    field.addGate(1, field.playerX() - 420, field.playerY() + 250);
    sm().money = 1000000;
    s.kaihouKakuninStart(1, 1);
    w.h.step(8);
    const rt::Point field0{field.x(), field.y()};
    const rt::DisplayObject& gate = *field.gateFigure(1);
    auto gatePos = [&] { return rt::Point{field.x() + gate.x(), field.y() + gate.y()}; };
    // The yes frame already made the first move.
    rt::Point g = gatePos();
    s.kaihouKakuninPop->buttonFlg |= KaihouKakuninPop::BTN_YES;
    w.h.step();
    ASSERT_NE(s.kaihouEnsyutuPop, nullptr);
    const rt::Point p = s.ensyutumaePlayerPoint;
    int panFrames = 0, backFrames = 0;
    bool sawEffect = false;
    for (int i = 0; i < 400 && s.kaihouEnsyutuPop; ++i) {
        const int stat = s.kaihouEnsyutuPop->kaihouAnimStat;
        const rt::Point f{field.x(), field.y()};
        g = gatePos();
        w.h.step();
        if (!s.kaihouEnsyutuPop) break;
        const int next = s.kaihouEnsyutuPop->kaihouAnimStat;
        if (stat == 1) {
            ++panFrames;
            const bool near = std::abs(g.x - p.x) <= 5 && std::abs(g.y - p.y) <= 5;
            const double k = near ? 2.0 / 6 : 1.0 / 6;
            EXPECT_NEAR(field.x() - f.x, (p.x - g.x) * k, TWIP) << "frame " << i;
            EXPECT_NEAR(field.y() - f.y, (p.y - g.y) * k, TWIP) << "frame " << i;
            EXPECT_EQ(next, near ? 2 : 1) << "frame " << i;
        } else if (stat == 2) {
            sawEffect = true;
            EXPECT_DOUBLE_EQ(field.x(), f.x) << "the camera holds while the effect plays";
        } else if (stat == 3) {
            ++backFrames;
            const bool near = std::abs(field0.x - (f.x + (field0.x - f.x) / 6)) <= 5 &&
                              std::abs(field0.y - (f.y + (field0.y - f.y) / 6)) <= 5;
            if (near) {
                EXPECT_EQ(next, 4);
                EXPECT_DOUBLE_EQ(field.x(), field0.x);
                EXPECT_DOUBLE_EQ(field.y(), field0.y);
            } else {
                EXPECT_NEAR(field.x() - f.x, (field0.x - f.x) / 6, TWIP) << "frame " << i;
                EXPECT_EQ(next, 3);
            }
        }
    }
    EXPECT_TRUE(sawEffect);
    EXPECT_GT(panFrames, 10);
    EXPECT_GT(backFrames, 10);
    EXPECT_EQ(s.kaihouEnsyutuPop, nullptr);
}

TEST_F(MainScenePops, AGateThePlayerCannotAffordOffersNoYes) {
    setEvent(4, SM::EVENT_STAT_END);
    auto& s = build();
    sm().money = w.pro().dataTables.getLockDataMoney(1) - 1;
    s.kaihouKakuninStart(1, 1);
    ASSERT_NE(s.kaihouKakuninPop, nullptr);
    EXPECT_FALSE(s.kaihouKakuninPop->yesBtn->visible());
    w.h.step(8);
    press(*s.kaihouKakuninPop, 1);  // no
    EXPECT_EQ(s.ketteiBtn->kaihouKakuninCancelFlg, 1);
    for (int i = 0; i < 20 && s.kaihouKakuninPop; ++i) w.h.step();
    EXPECT_EQ(s.kaihouKakuninPop, nullptr);
    EXPECT_TRUE(s.footerMC->visible());
}

}  // namespace

namespace {

TEST_F(MainScenePops, OpenersTestTheirSlotAndTheirConditions) {
    auto& s = build();
    s.shopStart(SM::BLANK_NO);
    EXPECT_EQ(s.itemShopPop, nullptr);
    EXPECT_TRUE(s.zukanBtn->visible());
    s.shopBuyKakuninStart(1, 1, 1);  // no shop open
    EXPECT_EQ(s.itemShopKakuninPop, nullptr);
    s.shopStart(3);
    ASSERT_NE(s.itemShopPop, nullptr);
    EXPECT_FALSE(s.zukanBtn->visible());
    EXPECT_FALSE(s.headerMC->mouseChildren());
    EXPECT_TRUE(s.footerMC->mouseChildren());
    // The shop lies under the header.
    EXPECT_LT(s.layout->getChildIndex(s.itemShopPop.get()), s.layout->getChildIndex(s.headerMC.get()));

    s.helpStart(3, true);
    HelpPop* help = s.helpPop.get();
    s.helpStart(5, false, 1);  // a second request, also one asking for the tutorial callback
    EXPECT_EQ(s.helpPop.get(), help);
    EXPECT_EQ(s.helpPop->categoryNo, 3);
    EXPECT_TRUE(s.helpPop->allReadFlg);
    EXPECT_FALSE(s.helpPop->endCallbackFunction);
    s.tutHelpendFunc();  // no conversation open: nothing

    // The bonus opener switches the bars' taps off until its dialog's teardown.
    s.openTeikiBonusPearlPop(1);
    BasePop* bonus = s.teikiBonusPearlPop.get();
    s.openTeikiBonusPearlPop(1);
    EXPECT_EQ(s.teikiBonusPearlPop.get(), bonus);
    EXPECT_FALSE(s.footerMC->mouseChildren());
    s.closeTeikiBonusMoneyPop(1);  // not open: nothing
    s.closeTeikiBonusPearlPop(1);
    for (int i = 0; i < 20 && s.teikiBonusPearlPop; ++i) w.h.step();
    EXPECT_EQ(s.teikiBonusPearlPop, nullptr);
    EXPECT_TRUE(s.footerMC->mouseChildren());
}

}  // namespace

namespace {

// The details' map button opens the world map, which comes later in the order: it is polled in
// the frame it opens.
TEST_F(MainScenePops, TheDetailsMapButtonOpensTheWorldMapPolledInItsOpeningFrame) {
    auto& s = build();
    s.zukanPopStart();
    ASSERT_NE(s.zukanPop, nullptr);
    EXPECT_EQ(s.notEncountTimeFlg, 1);
    w.h.step(40);
    ZukanContainerListMC* page = s.zukanPop->shownPage();
    page->buttonFlg = 1;
    page->selectContainerFlg = 3;
    w.h.step();
    ASSERT_NE(s.zukanSyousaiPop, nullptr);
    EXPECT_EQ(s.zukanSyousaiPop->zukanNo, 4);
    EXPECT_EQ(page->buttonFlg, 0);
    w.h.step(8);
    press(*s.zukanSyousaiPop, ZukanSyousaiPop::BTN_MAP);
    ASSERT_NE(s.worldMapPop, nullptr);
    EXPECT_EQ(s.worldMapPop->polls, 1);
}

// A choice in the bag: a statue picture opens the picture, anything else the use dialog (one at
// a time); the choice is cleared either way.
TEST_F(MainScenePops, TheBagsChoiceOpensTheUseDialogOrTheStatuePicture) {
    struct Case {
        int kind, no;
        bool picture;
    };
    for (const Case c :
         {Case{4, SM::ITEM_TAKARAMONO_ZIZOU_PIC_1, true}, Case{4, SM::ITEM_TAKARAMONO_ZIZOU_PIC_4, true},
          Case{4, 24, false}, Case{2, 1, false}, Case{3, 2, false}}) {
        begin();
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " item " << c.no);
        auto& s = build();
        s.itemPopStart(SM::ITEM_USE_STAT_MAIN);
        ASSERT_NE(s.itemPop, nullptr);
        w.h.step(8);
        ItemContainerMC& list = *s.itemPop->itemContainerMC;
        list.selectItemNo = c.no;
        list.selectItemStat = c.kind;
        w.h.step();
        EXPECT_EQ(list.selectItemNo, 0);
        EXPECT_EQ(list.selectItemStat, 0);
        EXPECT_EQ(s.watchPicPop != nullptr, c.picture);
        ASSERT_EQ(s.itemUsePop != nullptr, !c.picture);
        if (c.picture) continue;
        EXPECT_EQ(s.itemUsePop->itemNo, c.no);
        EXPECT_EQ(s.itemUsePop->itemStat, c.kind);
        ItemUsePop* use = s.itemUsePop.get();
        list.selectItemNo = 1;
        list.selectItemStat = 2;
        w.h.step();
        EXPECT_EQ(s.itemUsePop.get(), use);
        EXPECT_EQ(list.selectItemNo, 0);
    }
}

// The fins, handy items like the others, have their use button in the field's bag. A fin has no
// use of its own, but its drop switched walking off: its end gives it back and changes nothing
// else, the fin kept.
TEST_F(MainScenePops, AFinsDropGivesWalkingAndEncountersBack) {
    auto& s = build();
    for (auto& n : sm().getItem1Vec) n = 0;
    for (int fin : {7, 8, 9}) sm().getItem1Vec[static_cast<std::size_t>(fin)] = 1;
    sm().esaInterval = -1;
    s.itemPopStart(SM::ITEM_USE_STAT_MAIN);
    w.h.step(8);
    const auto& rows = s.itemPop->itemContainerMC->itemElementVec;
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) EXPECT_TRUE(row->useBtn->visible()) << "fin " << row->itemNo;
    testsupport::tapOn(w.h, *rows[0]->useBtn);
    w.h.step(9);
    ASSERT_NE(s.itemUsePop, nullptr);
    EXPECT_EQ(s.itemUsePop->itemNo, 7);
    testsupport::tapOn(w.h, *s.itemUsePop->useBtn);
    w.h.step();
    EXPECT_EQ(s.tapEnabledFlg, 1);
    EXPECT_EQ(s.notEncountTimeFlg, 1);
    for (int i = 0; i < 120 && s.itemUsePop; ++i) w.h.step();
    EXPECT_EQ(s.itemUsePop, nullptr);
    EXPECT_EQ(s.tapEnabledFlg, 0);
    EXPECT_EQ(s.notEncountTimeFlg, 0);
    EXPECT_EQ(sm().getItem1Vec[7], 1);
    EXPECT_EQ(sm().esaInterval, -1);
}

// The recovery offer's bag: on its recovery tab; using an item closes the offer with the
// cool-down, and the item heals at the drop's end.
TEST_F(MainScenePops, AnItemFromTheRecoveryOffersBagClosesTheOfferAndHealsAtTheDropsEnd) {
    sm().playerLifeMax = 100;
    sm().playerLife = 10;
    sm().getItem3Vec[1] = 1;
    auto& s = build();
    s.hpKaihukuPopStart();
    w.h.step(8);
    press(*s.hpKaihukuPop, HpKaihukuPop::BTN_ITEM);
    ASSERT_NE(s.itemPop, nullptr);
    EXPECT_EQ(s.itemPop->tabNo, 3);
    w.h.step(8);
    s.itemPop->itemContainerMC->selectItemNo = 1;
    s.itemPop->itemContainerMC->selectItemStat = 3;
    w.h.step(9);
    ASSERT_NE(s.itemUsePop, nullptr);
    press(*s.itemUsePop, ItemUsePop::BTN_USE);
    EXPECT_EQ(s.hpKaihukuPop->currentLabel(), "close");
    EXPECT_EQ(s.encountCoolTimeCnt, MainScene::ENCOUNT_COOL_TIME);
    EXPECT_EQ(sm().playerLife, 10);
    for (int i = 0; i < 120 && s.itemUsePop; ++i) w.h.step();
    EXPECT_EQ(sm().playerLife, 60);
    EXPECT_EQ(sm().getItem3Vec[1], 0);
    EXPECT_EQ(s.hpKaihukuPop, nullptr);
    EXPECT_EQ(s.itemPop, nullptr);
}

}  // namespace

// The two gacha machines played in the scene of play as a player plays them: the real root over a
// save on disk, the header's gacha button, every dialog answered by taps through the runtime's hit
// testing, a rewarded video answered frames later, and the game read back from the save file by
// a new root. Screens of the machines, a reveal, the results and dress-up are kept for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>

#include "Main.h"
#include "Pop/GachaItemGetPop.h"
#include "Pop/GachaKisekaeGetPop.h"
#include "Pop/GachaKisekaeRewordPop.h"
#include "Pop/GachaMiraclePop.h"
#include "Pop/GachaPop.h"
#include "Pop/KisekaePop.h"
#include "Pop/LicensePop.h"
#include "engine/display/Stage.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/render/SdlRenderer.h"
#include "engine/storage/SqlConnection.h"
#include "field/FIELD_BASE.h"
#include "lib/BitmapDataMaster.h"
#include "lib/GachaChusen.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/FriendMC.h"
#include "mc/GachaGetAnimeMC.h"
#include "mc/KisekaeContainerMC.h"
#include "mc/KisekaeContainersMC.h"
#include "mc/PlayerMC.h"
#include "mc/ProfileMC.h"
#include "scene/MainScene.h"
#include "support/LateAds.h"
#include "support/ShellWorld.h"
#include "support/Taps.h"
#include "system/Loading.h"
#include "system/SceneController.h"

namespace {

using SM = StatusManager;
using testsupport::tapOn;

class GachaE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        server = rt::ScriptedTransport::install(w.h.runtime());
        shots = std::filesystem::path(VELMORA_TEST_TMP) / "gacha-screens";
        std::filesystem::create_directories(shots);
        // One renderer over the runtime for every root of the test, there before any picture.
        renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
    }
    void TearDown() override {
        renderer.reset();
        if (root) root->parent()->removeChild(root.get());
    }
    // A root over the save on disk, straight into the scene of play; a fresh save gets a game
    // past the story's first steps.
    MainScene* start(bool fresh) {
        if (root) {
            root->parent()->removeChild(root.get());
            root.reset();
            w.h.step();
        }
        MainSettings s;
        s.mainSceneClass = Main::gameMainScene();
        root = Main::create(s);
        rt::Stage::of(w.h.runtime()).addChild(root);
        auto a = std::make_unique<testsupport::LateAds>();
        ads = a.get();
        root->adManager = std::move(a);
        StatusManager& sm = root->pro->statusManager;
        if (fresh) {
            sm.checkKiyakuDoui();
            for (int key : {1, 3, 4, 6, 10, 15, 16})
                sm.eventStatusVec[static_cast<std::size_t>(sm.getEventNoIndex(key))] = SM::EVENT_STAT_END;
        }
        root->pro->titleToMainSceneFlg = false;
        root->sceneController->toScene(root->mainSceneClass);
        for (int i = 0; i < 400; ++i) {
            auto* scene = dynamic_cast<MainScene*>(root->sceneController->getStartScene());
            if (scene && !root->sceneController->loading().isShown()) {
                w.h.step(30);
                return scene;
            }
            w.h.step();
        }
        return nullptr;
    }
    StatusManager& sm() { return root->pro->statusManager; }
    // A tap as the player makes it; the scene acts on it in the frame after the release.
    void tap(const rt::DisplayObject& node) {
        ASSERT_TRUE(node.visible());
        tapOn(w.h, node);
        w.h.step();
    }
    void shot(const std::string& name) {
        renderer->renderFrame();
        EXPECT_TRUE(renderer->savePng((shots / name).string()));
    }
    // Through the show: the machine tapped and turned, each reveal tapped open and on.
    template <class Draw>
    void playShow(Draw& d, const std::string& prefix) {
        w.h.step(8);
        shot(prefix + "-machine.png");
        tap(*d.tapDummy);
        for (int i = 0; i < 60 && d.gachaStep == GachaShowPop::GACHA_STEP_CHUSEN_ANIM_MAE; ++i) w.h.step();
        ASSERT_EQ(d.gachaStep, GachaShowPop::GACHA_STEP_CHUSEN_ANIM);
        w.h.step(42);
        shot(prefix + "-reveal.png");
        for (int i = 0; i < 6 && d.gachaStep == GachaShowPop::GACHA_STEP_CHUSEN_ANIM; ++i) {
            tap(*d.tapDummy);
            w.h.step(4);
        }
        ASSERT_EQ(d.gachaStep, GachaShowPop::GACHA_STEP_CHUSEN_END);
        w.h.step(2);
        shot(prefix + "-result.png");
    }
    // The value the save file holds for a key, as text; "(none)" without one.
    std::string savedText(const std::string& key) {
        rt::SqlConnection db;
        if (!db.open(w.dir() / "vemoDB.db", rt::SqlConnection::Mode::ReadOnly)) return "(no file)";
        auto rows = db.execute("SELECT value FROM etc_data_vemo WHERE key = '" + key + "'");
        return rows && !rows.value().empty() ? rows.value()[0].text(std::size_t{0}) : "(none)";
    }
    int savedRows(const std::string& key) {
        rt::SqlConnection db;
        if (!db.open(w.dir() / "vemoDB.db", rt::SqlConnection::Mode::ReadOnly)) return -1;
        auto rows = db.execute("SELECT value FROM etc_data_vemo WHERE key = '" + key + "'");
        return rows ? static_cast<int>(rows.value().size()) : -1;
    }

    testsupport::ShellWorld w;
    std::shared_ptr<rt::ScriptedTransport> server;
    std::shared_ptr<Main> root;
    testsupport::LateAds* ads = nullptr;
    std::unique_ptr<rt::SdlRenderer> renderer;
    std::filesystem::path shots;
};

// The first free spin, taken as a miracle spin for a video that finishes a second later: the
// revival charm and two more battle items in the bag, the cool-down running, all in the save.
TEST_F(GachaE2E, TheFirstFreeSpinForAFinishedVideoPutsTheCharmInTheBagAndTheSave) {
    MainScene* s = start(true);
    ASSERT_NE(s, nullptr);
    const int charms = sm().getItem2Vec[9];
    const int battleItems = [&] {
        int n = 0;
        for (int v : sm().getItem2Vec) n += v;
        return n;
    }();
    ASSERT_TRUE(s->gachaBtn->visible());
    tap(*s->gachaBtn);
    ASSERT_NE(s->gachaPop, nullptr);
    w.h.step(8);
    shot("gacha-page1-ready.png");
    tap(*s->gachaPop->normalMawasuBtn);
    ASSERT_NE(s->gachaMiraclePop, nullptr);
    w.h.step(8);
    shot("gacha-miracle-offer.png");
    tap(*s->gachaMiraclePop->adWatchBtn);
    ASSERT_EQ(ads->requests, 1);
    EXPECT_EQ(ads->placement, "GachaMiracle");
    w.h.step(24);
    EXPECT_EQ(s->gachaItemGetPop, nullptr);
    ads->answer("finished");
    w.h.step();
    ASSERT_NE(s->gachaItemGetPop, nullptr);
    GachaItemGetPop& draw = *s->gachaItemGetPop;
    EXPECT_EQ(draw.miracleFlg, 1);
    // Granted before the show: the charm of the first spin, the cool-down started.
    EXPECT_EQ(sm().getItem2Vec[9], charms + 1 + (draw.tousenNoVec[1] == 1) + (draw.tousenNoVec[2] == 1));
    EXPECT_EQ(sm().gachaNormalFirstFlg, 1);
    EXPECT_EQ(sm().gachaInterval, SM::GACHA_INTERVAL_MAX - 1);
    EXPECT_EQ(sm().logCntReward, 1);
    playShow(draw, "gacha-normal");
    tap(*draw.resultMC->getChildByName("closeBtn"));
    for (int i = 0; i < 20 && s->gachaItemGetPop; ++i) w.h.step();
    EXPECT_EQ(s->gachaItemGetPop, nullptr);
    // The screen shows the cool-down now.
    EXPECT_TRUE(s->gachaPop->normalIntervalMC->visible());
    EXPECT_FALSE(s->gachaPop->normalMawasuBtn->visible());
    w.h.step(30);
    shot("gacha-page1-cooling.png");
    tap(*s->gachaPop->normalCloseBtn);
    w.h.step(20);
    EXPECT_EQ(s->gachaPop, nullptr);
    EXPECT_EQ(savedRows("getItem2Vec"), 1);

    // A new root reads the bag back from the file.
    start(false);
    int after = 0;
    for (int v : sm().getItem2Vec) after += v;
    EXPECT_EQ(after, battleItems + 3);
    EXPECT_GE(sm().getItem2Vec[9], charms + 1);
    EXPECT_EQ(sm().gachaNormalFirstFlg, 1);
    EXPECT_GT(sm().gachaInterval, 0);
}

// Ten pearls spin the dress-up machine: its new mask is chosen in dress-up, shows on the
// preview and the field's diver, and is still worn after a restart.
TEST_F(GachaE2E, APearlSpinsNewMaskIsWornInDressUpAndAfterARestart) {
    MainScene* s = start(true);
    ASSERT_NE(s, nullptr);
    sm().pearl = 10;
    const gacha::Pools unowned = gacha::buildPools(sm(), root->pro->dataTables, true);
    ASSERT_FALSE(unowned.head.empty());
    const int mask = unowned.head.front();
    const std::vector<int> heads = gacha::buildPools(sm(), root->pro->dataTables, false).head;
    const int at = static_cast<int>(std::find(heads.begin(), heads.end(), mask) - heads.begin());
    // Every capsule draws that mask: new once, then two tickets.
    auto script = std::make_shared<std::deque<int>>(std::deque<int>{50, 1, at, 50, 1, at, 50, 1, at});
    s->gachaRandom = [script](int min, int) {
        if (script->empty()) return min;
        const int v = script->front();
        script->pop_front();
        return v;
    };
    const int tickets = sm().gachaTicket;
    tap(*s->gachaBtn);
    ASSERT_NE(s->gachaPop, nullptr);
    w.h.step(8);
    tap(*s->gachaPop->selectKisekae);
    EXPECT_EQ(s->gachaPop->currentPageNo, 2);
    w.h.step(2);
    shot("gacha-page2.png");
    tap(*s->gachaPop->kisekaeMawasuBtn);
    ASSERT_NE(s->gachaKisekaeGetPop, nullptr);
    GachaKisekaeGetPop& draw = *s->gachaKisekaeGetPop;
    EXPECT_EQ(sm().pearl, 0);
    EXPECT_EQ(sm().getKisekaeHeadVec[static_cast<std::size_t>(mask)], 1);
    EXPECT_EQ(draw.checkNewVec, (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(sm().gachaTicket, tickets + 2);
    playShow(draw, "gacha-kisekae");
    // Three duplicates' cycle shows the ticket on the two duplicates after a second.
    w.h.step(50);
    shot("gacha-kisekae-result-tickets.png");
    tap(*draw.resultMC->getChildByName("closeBtn"));
    w.h.step(20);
    tap(*s->gachaPop->kisekaeCloseBtn);
    w.h.step(20);
    ASSERT_EQ(s->gachaPop, nullptr);

    // Dress-up through the licence card.
    tap(*s->licenseBtn);
    ASSERT_NE(s->licensePop, nullptr);
    w.h.step(8);
    tap(*s->licensePop->profileMC->kigaeruBtn);
    ASSERT_NE(s->kisekaePop, nullptr);
    w.h.step(8);
    KisekaePop& dress = *s->kisekaePop;
    KisekaeContainerMC* cell = nullptr;
    for (auto& c : dress.kisekaeContainersMC->kisekaeContainerVec)
        if (c->kisekaeNo == mask) cell = c.get();
    ASSERT_NE(cell, nullptr);
    tap(*cell->wakuMC);  // the cell's card, where it is drawn in the list
    w.h.step();
    EXPECT_EQ(sm().playerSoubiHead, mask);
    auto maskPicture = root->bitmapDataMaster->getSoubiHeadSh(mask, 1);
    EXPECT_EQ(dress.playerMC->bmpHeadVec[1], maskPicture);
    auto* diver = dynamic_cast<PlayerMC*>(dynamic_cast<FIELD_BASE&>(*s->fieldMC).playerMC);
    ASSERT_NE(diver, nullptr);
    EXPECT_EQ(diver->bmpHeadVec[1], maskPicture);
    shot("dressup-new-mask.png");
    tap(*dress._mc->getChildByName("closeBtn"));
    w.h.step(20);
    EXPECT_EQ(s->licensePop->profileMC->playerMC->bmpHeadVec[1], maskPicture);
    tap(*s->licensePop->closeBtn);
    w.h.step(20);

    MainScene* again = start(false);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(sm().getKisekaeHeadVec[static_cast<std::size_t>(mask)], 1);
    EXPECT_EQ(sm().playerSoubiHead, mask);
    auto* diverAgain = dynamic_cast<PlayerMC*>(dynamic_cast<FIELD_BASE&>(*again->fieldMC).playerMC);
    ASSERT_NE(diverAgain, nullptr);
    EXPECT_EQ(diverAgain->bmpHeadVec[1], root->bitmapDataMaster->getSoubiHeadSh(mask, 1));
}

// Five tickets buy a spin of three masks already owned: one of them is drawn again among what is
// left, so the spin ends with one new item and two tickets. Then an advert spin: a cancelled
// video a second later spends and counts nothing, a finished one spins.
TEST_F(GachaE2E, ATicketSpinOfDuplicatesGivesOneNewItemAndAnAdvertSpinPaysOnlyWhenFinished) {
    MainScene* s = start(true);
    ASSERT_NE(s, nullptr);
    sm().gachaTicket = 5;
    const std::vector<int> heads = gacha::buildPools(sm(), root->pro->dataTables, false).head;
    const int owned = heads.front();
    sm().getKisekaeHeadVec[static_cast<std::size_t>(owned)] = 1;
    const gacha::Pools left = gacha::buildPools(sm(), root->pro->dataTables, true);
    // Three times the owned mask, then capsule 2 redrawn as a dress item, a suit.
    auto script =
        std::make_shared<std::deque<int>>(std::deque<int>{50, 1, 0, 50, 1, 0, 50, 1, 0, 1, 50, 2, 0});
    s->gachaRandom = [script](int min, int) {
        if (script->empty()) return min;
        const int v = script->front();
        script->pop_front();
        return v;
    };
    tap(*s->gachaBtn);
    w.h.step(8);
    tap(*s->gachaPop->selectKisekae);
    w.h.step(2);
    ASSERT_TRUE(s->gachaPop->kisekaeMawasuTicketBtn->visible());
    tap(*s->gachaPop->kisekaeMawasuTicketBtn);
    ASSERT_NE(s->gachaKisekaeGetPop, nullptr);
    GachaKisekaeGetPop& draw = *s->gachaKisekaeGetPop;
    EXPECT_TRUE(script->empty());
    EXPECT_EQ(draw.checkNewVec, (std::array<int, 3>{0, 1, 0}));
    EXPECT_EQ(draw.itemSyubetuVec[1], gacha::KIND_BODY);
    EXPECT_EQ(draw.itemNoVec[1], left.body.front());
    EXPECT_EQ(sm().getKisekaeBodyVec[static_cast<std::size_t>(left.body.front())], 1);
    EXPECT_EQ(sm().gachaTicket, 2);
    playShow(draw, "gacha-ticket-spin");
    // With two tickets and no pearls the panel offers the advert spin.
    ASSERT_TRUE(draw.kisekaeMawasuAdBtn->visible());
    tap(*draw.resultMC->getChildByName("closeBtn"));
    w.h.step(20);

    s->gachaRandom = {};
    ASSERT_TRUE(s->gachaPop->kisekaeMawasuAdBtn->visible());
    tap(*s->gachaPop->kisekaeMawasuAdBtn);
    ASSERT_NE(s->gachaKisekaeRewordPop, nullptr);
    w.h.step(8);
    shot("gacha-advert-spin-offer.png");
    tap(*s->gachaKisekaeRewordPop->adWatchBtn);
    EXPECT_EQ(ads->placement, "GachaKisekae");
    w.h.step(24);
    ads->answer("canceled");
    w.h.step();
    EXPECT_EQ(s->gachaKisekaeGetPop, nullptr);
    EXPECT_EQ(sm().kisekaeRewardKaisu, 3);
    EXPECT_EQ(sm().logCntReward, 0);
    tap(*s->gachaKisekaeRewordPop->adWatchBtn);
    EXPECT_EQ(ads->requests, 2);
    w.h.step(24);
    ads->answer("finished");
    w.h.step();
    ASSERT_NE(s->gachaKisekaeGetPop, nullptr);
    EXPECT_EQ(s->gachaKisekaeGetPop->useTiketFlg, 0);
    EXPECT_EQ(sm().kisekaeRewardKaisu, 2);
    EXPECT_GT(sm().kisekaeRewardInterval, 0);
    EXPECT_EQ(sm().logCntReward, 1);
    w.h.step(3);
    EXPECT_EQ(savedRows("kisekaeRewardKaisu"), 1);
}

// Dress-up reached through the licence card: each tab, pressed, lists its category and a tap on
// an owned item equips that slot at once, on the preview and on the field's diver and companion;
// the save file holds all four once the screen is closed, and they are worn after a restart.
TEST_F(GachaE2E, EachDressUpTabEquipsItsSlotOnTheFieldAndInTheSave) {
    MainScene* s = start(true);
    ASSERT_NE(s, nullptr);
    ASSERT_FALSE(root->pro->checkKameFuzai());
    struct Case {
        int tab;
        const char* hitArea;
        int item;
        int SM::*slot;
        const char* key;
    };
    const Case cases[] = {{1, "tab1HitAreaMC", 2, &SM::playerSoubiHead, "playerSoubiHead"},
                          {2, "tab2HitAreaMC", 3, &SM::playerSoubiBody, "playerSoubiBody"},
                          {3, "tab3HitAreaMC", 2, &SM::playerSoubiMori, "playerSoubiMori"},
                          {4, "tab4HitAreaMC", 2, &SM::playerSoubiFriend, "playerSoubiFriend"}};
    sm().getKisekaeHeadVec.at(2) = 1;
    sm().getKisekaeBodyVec.at(3) = 1;
    sm().getMoriVec.at(2) = 1;
    sm().getKisekaeFriendVec.at(2) = 1;
    for (const Case& c : cases) ASSERT_NE(sm().*c.slot, c.item);

    tap(*s->licenseBtn);
    ASSERT_NE(s->licensePop, nullptr);
    w.h.step(8);
    tap(*s->licensePop->profileMC->kigaeruBtn);
    ASSERT_NE(s->kisekaePop, nullptr);
    w.h.step(8);
    KisekaePop& dress = *s->kisekaePop;
    auto& field = dynamic_cast<FIELD_BASE&>(*s->fieldMC);
    auto* diver = dynamic_cast<PlayerMC*>(field.playerMC);
    auto* companion = dynamic_cast<FriendMC*>(field.friendMC);
    ASSERT_NE(diver, nullptr);
    ASSERT_NE(companion, nullptr);
    BitmapDataMaster& store = *root->bitmapDataMaster;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        if (c.tab != 1) tap(*dress._mc->getChildByName(c.hitArea));
        w.h.step();
        ASSERT_EQ(dress.tabNo, c.tab);
        EXPECT_EQ(dress.kisekaeContainersMC->kisekaeStat, c.tab);
        KisekaeContainerMC* cell = nullptr;
        for (auto& k : dress.kisekaeContainersMC->kisekaeContainerVec)
            if (k->kisekaeNo == c.item) cell = k.get();
        ASSERT_NE(cell, nullptr);
        tap(*cell);
        w.h.step();
        EXPECT_EQ(sm().*c.slot, c.item);
        switch (c.tab) {
            case 1:
                EXPECT_EQ(diver->bmpHeadVec[1], store.getSoubiHeadSh(c.item, 1));
                EXPECT_EQ(dress.playerMC->bmpHeadVec[1], store.getSoubiHeadSh(c.item, 1));
                break;
            case 2:
                EXPECT_EQ(diver->bmpBodyVec[1], store.getSoubiBodySh(c.item, 1));
                EXPECT_EQ(dress.playerMC->bmpBodyVec[1], store.getSoubiBodySh(c.item, 1));
                break;
            case 3:
                EXPECT_EQ(diver->bmpMori, store.getSoubiMori(c.item));
                break;
            default:
                EXPECT_EQ(companion->bmpFriendVec[1], store.getSoubiFriendSh(c.item, 1));
                EXPECT_EQ(dress.friendMC->bmpFriendVec[1], store.getSoubiFriendSh(c.item, 1));
                break;
        }
    }
    shot("dressup-each-tab.png");
    tap(*dress._mc->getChildByName("closeBtn"));
    w.h.step(20);
    tap(*s->licensePop->closeBtn);
    w.h.step(20);
    for (const Case& c : cases) EXPECT_EQ(savedText(c.key), std::to_string(c.item)) << c.key;

    MainScene* again = start(false);
    ASSERT_NE(again, nullptr);
    for (const Case& c : cases) EXPECT_EQ(sm().*c.slot, c.item) << c.key;
    auto* diverAgain = dynamic_cast<PlayerMC*>(dynamic_cast<FIELD_BASE&>(*again->fieldMC).playerMC);
    ASSERT_NE(diverAgain, nullptr);
    EXPECT_EQ(diverAgain->bmpBodyVec[1], root->bitmapDataMaster->getSoubiBodySh(3, 1));
}

}  // namespace

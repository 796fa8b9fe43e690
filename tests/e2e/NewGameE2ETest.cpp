// A new game from its root, headless, played with scripted taps as a new player meets it: the
// title, the terms, the name entry (a typed name, confirmed), the black fade into the sea-surface
// conversation, the first outfit chosen and confirmed, the conversation going on to its end, and
// the field with its header and footer; after a restart the save still holds name and outfit.
// The menu leads to the world map, whose warp confirmation moves the diver to another field.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "Main.h"
#include "Pop/FirstSetupKakuninPop.h"
#include "Pop/FirstSetupPop.h"
#include "Pop/FirstSoubiKakuninPop.h"
#include "Pop/FirstSoubiPop.h"
#include "Pop/HelpPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/MenuPop.h"
#include "Pop/RiyouKiyakuKakuninPop.h"
#include "Pop/WorldMapKakuninPop.h"
#include "Pop/WorldMapPop.h"
#include "Tables.h"
#include "TitleScene.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/render/SdlRenderer.h"
#include "engine/storage/SqlConnection.h"
#include "field/FieldKaitei.h"
#include "field/MainSceneField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/FadeMC.h"
#include "mc/FishElementMC.h"
#include "mc/KaiwaBoxMC.h"
#include "mc/MapDispMC.h"
#include "mc/Op2MC.h"
#include "mc/Op3MC.h"
#include "mc/OpMC.h"
#include "mc/PlayerMC.h"
#include "mc/WorldMapIcons.h"
#include "scene/MainScene.h"
#include "support/ShellWorld.h"
#include "support/Taps.h"
#include "system/Ad/AdManager.h"
#include "system/Loading.h"
#include "system/SceneController.h"
#include "system/Utils/MyAnalytics.h"
#include "system/Utils/SysUtil.h"

namespace {

using SM = StatusManager;
using testsupport::tapNamed;
using testsupport::tapOn;

// One run of the game over a save folder that outlives it.
struct GameRun {
    explicit GameRun(const std::filesystem::path& dir) : w(dir) {
        root = w.startTheGame();
        server = w.server;
    }
    ~GameRun() {
        renderer.reset();
        if (root && root->parent()) root->parent()->removeChild(root.get());
        root.reset();
    }
    template <class T>
    T* started(int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            auto* s = dynamic_cast<T*>(root->sceneController->getStartScene());
            if (s && !root->sceneController->loading().isShown()) return s;
            w.h.step();
        }
        return nullptr;
    }
    StatusManager& sm() { return root->pro->statusManager; }
    void shot(const std::string& name) {
        if (!renderer) return;
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "new-game";
        std::filesystem::create_directories(dir);
        renderer->renderFrame();
        EXPECT_TRUE(renderer->savePng((dir / name).string()));
    }
    // A tap on a child of a dialog's inner clip; the scene acts on it a frame later.
    void press(BasePop& pop, const char* name) {
        tapNamed(w.h, *pop._mc, name);
        w.h.step();
    }
    std::string saved(const std::string& key) {
        rt::SqlConnection db;
        if (!db.open(w.dir() / "vemoDB.db", rt::SqlConnection::Mode::ReadOnly)) return "";
        auto rows = db.execute("SELECT value FROM etc_data_vemo WHERE key = '" + key + "'");
        if (!rows || rows.value().empty()) return "";
        return rows.value()[0].text(std::size_t{0});
    }

    testsupport::ShellWorld w;
    std::shared_ptr<rt::ScriptedTransport> server;
    std::shared_ptr<Main> root;
    std::unique_ptr<rt::SdlRenderer> renderer;
};

class NewGame : public ::testing::Test {
  protected:
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("velmora-newgame-" + std::to_string(std::random_device{}()));
};

int eventStat(StatusManager& sm, int key) {
    return sm.eventStatusVec[static_cast<std::size_t>(sm.getEventNoIndex(key))];
}

TEST_F(NewGame, FromTheTitleThroughTheOpeningNameAndOutfitToFreePlayAndTheSaveKeepsThem) {
    {
        GameRun r(dir);
        r.renderer = std::make_unique<rt::SdlRenderer>(r.w.h.runtime(), 640, 1120);
        auto* title = r.started<TitleScene>();
        ASSERT_NE(title, nullptr);
        r.w.h.step(10);
        tapOn(r.w.h, *title->startButton);
        r.w.h.step(8);
        ASSERT_NE(title->riyouKiyakuKakuninPop, nullptr);  // the terms come first
        r.press(*title->riyouKiyakuKakuninPop, "douiBtn");

        // The scene of play opens on the name entry, before the opening, with no banner.
        MainScene* s = r.started<MainScene>();
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->firstSetupPop, nullptr);
        EXPECT_EQ(eventStat(r.sm(), 1), SM::EVENT_STAT_KAISHI);
        EXPECT_FALSE(r.root->adManager->isShownFooter());
        EXPECT_FALSE(s->headerMC->mouseChildren());
        r.w.h.step(8);
        FirstSetupPop& entry = *s->firstSetupPop;
        EXPECT_TRUE(entry.placeholderShown());
        // The keyboard comes up on the field; the name is typed and the keyboard put away.
        tapOn(r.w.h, *entry.nameBox);
        r.w.h.step();
        ASSERT_TRUE(entry.keyboardActive());
        r.w.h.runtime().queueInput(rt::TextInput{"ナギ"});
        r.w.h.step();
        EXPECT_EQ(entry.nameDisp->text(), "ナギ");
        r.shot("name-typed.png");
        r.press(entry, "ketteiBtn");
        ASSERT_NE(s->firstSetupKakuninPop, nullptr);
        EXPECT_EQ(s->firstSetupKakuninPop->nameStr, "ナギ");
        r.w.h.step(8);
        r.shot("name-confirm.png");
        r.press(*s->firstSetupKakuninPop, "ketteiBtn");
        EXPECT_EQ(r.sm().playerName, "ナギ");
        ASSERT_NE(s->fadeMC, nullptr);  // the black fade over both dialogs
        EXPECT_GT(s->layout->getChildIndex(s->fadeMC.get()),
                  s->layout->getChildIndex(s->firstSetupPop.get()));
        // Its middle closes both and lets the descent's fish be seen; its end starts the descent.
        auto descent = std::dynamic_pointer_cast<OpMC>(s->opMC);
        ASSERT_NE(descent, nullptr);
        for (int i = 0; i < 400 && descent->opAnimStat == OpMC::STEP_FIRST; ++i) r.w.h.step();
        EXPECT_EQ(descent->opAnimStat, OpMC::STEP_HAIKEI_MOVE);
        EXPECT_EQ(s->firstSetupPop, nullptr);
        EXPECT_EQ(s->firstSetupKakuninPop, nullptr);
        EXPECT_TRUE(descent->sakanaMCVec[0]->visible());
        for (int i = 0; i < 400 && descent->y() > OpMC::END_Y; ++i) r.w.h.step();
        EXPECT_DOUBLE_EQ(descent->y(), OpMC::END_Y);
        EXPECT_EQ(s->fadeMC, nullptr);
        // The titles come and go, the submarine arrives, and the professor talks by himself.
        for (int i = 0; i < 1500 && !s->kaiwaBoxPop; ++i) {
            if (descent->opAnimStat == OpMC::STEP_MOZI_2 && descent->stepTemp == 1) r.shot("descent.png");
            if (descent->opAnimStat == OpMC::STEP_MOZI_3 && descent->stepTemp == 3)
                r.shot("descent-title.png");
            r.w.h.step();
        }
        ASSERT_NE(s->kaiwaBoxPop, nullptr);
        EXPECT_EQ(s->kaiwaBoxPop->kaiwaId, 1001);
        EXPECT_DOUBLE_EQ(descent->sensuikanMC->x(), OpMC::SENSUIKAN_X);

        // The conversation is read on tap by tap; `done` ends the reading.
        auto readUntil = [&](auto done) {
            for (int i = 0; i < 3000 && !done(); ++i) {
                KaiwaBoxPop* box = s->kaiwaBoxPop.get();
                if (box && box->storyStat == KaiwaBoxPop::STAT_TAIKI && box->kaiwaBoxMC)
                    tapOn(r.w.h, *box->kaiwaBoxMC);
                r.w.h.step();
            }
            return done();
        };
        // The shark swims in and pokes the submarine while the box waits for it; the last row
        // starts the chase, and its black fade hands over to the sea surface.
        ASSERT_TRUE(readUntil([&] { return descent->opAnimStat == OpMC::STEP_SAME_TOJO_3; }));
        r.shot("descent-shark.png");
        ASSERT_TRUE(readUntil([&] { return descent->opAnimStat == OpMC::STEP_NIGERU; }))
            << descent->opAnimStat << " box " << (s->kaiwaBoxPop ? s->kaiwaBoxPop->storyStat : -1) << " row "
            << (s->kaiwaBoxPop ? s->kaiwaBoxPop->currentKaiwaNo : -1);
        ASSERT_TRUE(readUntil([&] { return s->kaiwaBoxPop == nullptr; }));
        auto* kaitei = dynamic_cast<FieldKaitei*>(s->fieldMC.get());
        ASSERT_NE(kaitei, nullptr);
        ASSERT_NE(kaitei->op2MC, nullptr);
        EXPECT_TRUE(kaitei->op2MC->visible());
        EXPECT_FALSE(kaitei->op3MC->visible());
        for (int i = 0; i < 400 && !s->fadeMC; ++i) r.w.h.step();
        ASSERT_NE(s->fadeMC, nullptr);
        for (int i = 0; i < 400 && s->fadeMC; ++i) r.w.h.step();
        EXPECT_FALSE(descent->visible());
        EXPECT_FALSE(s->headerMC->visible());
        // The diver stands on the submarine's deck at the surface; the field's own is hidden.
        EXPECT_FALSE(s->fieldMC->playerFigure()->visible());
        EXPECT_DOUBLE_EQ(s->fieldMC->playerY(), 664.25);
        EXPECT_EQ(kaitei->op2MC->opAnimStat, Op2MC::STEP_START);
        // The hatch opens and the professor and the diver talk on the deck.
        for (int i = 0; i < 200 && !s->kaiwaBoxPop; ++i) r.w.h.step();
        ASSERT_NE(s->kaiwaBoxPop, nullptr);
        EXPECT_EQ(s->kaiwaBoxPop->kaiwaId, 1002);
        EXPECT_EQ(kaitei->op2MC->futa->currentFrame(), 2);
        r.w.h.step(8);
        r.shot("surface.png");

        // The view sinks below the surface and comes back; then the conversation asks for the outfit.
        ASSERT_TRUE(readUntil([&] { return kaitei->op2MC->opAnimStat == Op2MC::STEP_UMI_MIERU; }));
        ASSERT_TRUE(readUntil([&] { return s->firstSoubiPop != nullptr; }));
        EXPECT_EQ(s->kaiwaBoxPop->storyStat, KaiwaBoxPop::STAT_EVENT_SOUBI_POP);
        r.w.h.step(8);
        r.shot("outfits.png");
        FirstSoubiPop& outfits = *s->firstSoubiPop;
        EXPECT_EQ(outfits.selectNo, 1);
        tapOn(r.w.h, *outfits.playerContainerVec[2].container);
        r.w.h.step(2);
        EXPECT_EQ(outfits.selectNo, 3);
        r.press(outfits, "ketteiBtn");
        ASSERT_NE(s->firstSoubiKakuninPop, nullptr);
        EXPECT_EQ(s->firstSoubiKakuninPop->setNo, 3);
        r.w.h.step(8);
        r.shot("outfit-confirm.png");
        const int row = s->kaiwaBoxPop->currentKaiwaNo;
        r.press(*s->firstSoubiKakuninPop, "ketteiBtn");
        EXPECT_EQ(r.sm().playerSoubiHead, 3);
        EXPECT_EQ(r.sm().playerSoubiBody, 3);
        EXPECT_EQ(s->kaiwaBoxPop->storyStat, KaiwaBoxPop::STAT_EVENT_SOUBI_CHANGE);
        // Both dialogs go; the diver spins into the suit and the conversation goes on by itself.
        int spin = 0;
        for (; spin < 120 && s->kaiwaBoxPop->currentKaiwaNo == row; ++spin) r.w.h.step();
        EXPECT_EQ(s->kaiwaBoxPop->currentKaiwaNo, row + 1);
        EXPECT_GT(spin, KaiwaBoxPop::SOUBI_KAITEN_CNT - 2) << "the spin is waited for";
        for (int i = 0; i < 20 && (s->firstSoubiPop || s->firstSoubiKakuninPop); ++i) r.w.h.step();
        EXPECT_EQ(s->firstSoubiPop, nullptr);
        EXPECT_EQ(s->firstSoubiKakuninPop, nullptr);
        auto* diver = dynamic_cast<PlayerMC*>(s->fieldMC->playerFigure().get());
        if (diver) {
            EXPECT_EQ(diver->moveFlg, PlayerMC::STEP_TAIKI);
        }

        // To the conversation's end: the diver dives, a black fade ends the opening, and the
        // diver stands on the seabed beside the turtle; three seconds later the opening's event
        // ends and the field plays with its HUD.
        ASSERT_TRUE(readUntil([&] { return kaitei->op2MC->opAnimStat == Op2MC::STEP_TOBIKOMI; }));
        ASSERT_TRUE(readUntil([&] { return s->kaiwaBoxPop == nullptr; }));
        for (int i = 0; i < 600 && s->opMC; ++i) r.w.h.step();
        EXPECT_EQ(s->opMC, nullptr);
        EXPECT_FALSE(kaitei->op2MC->visible());
        EXPECT_TRUE(kaitei->op3MC->visible());
        EXPECT_TRUE(kaitei->op3MoriMC->visible());
        EXPECT_TRUE(s->fieldMC->playerFigure()->visible());
        // Shown again after the fade, the diver on the field wears the chosen set, not the first.
        if (auto* dressed = dynamic_cast<PlayerMC*>(s->fieldMC->playerFigure().get())) {
            BitmapDataMaster& store = *r.root->bitmapDataMaster;
            EXPECT_EQ(dressed->bmpHeadVec[1], store.getSoubiHeadSh(3, 1));
            EXPECT_EQ(dressed->bmpBodyVec[1], store.getSoubiBodySh(3, 1));
            EXPECT_NE(dressed->bmpBodyVec[1], store.getSoubiBodySh(1, 1));
        } else {
            ADD_FAILURE() << "the field's diver is a PlayerMC";
        }
        EXPECT_EQ(eventStat(r.sm(), 1), SM::EVENT_STAT_KAISHI);
        for (int i = 0; i < 400 && eventStat(r.sm(), 1) != SM::EVENT_STAT_END; ++i) r.w.h.step();
        EXPECT_EQ(eventStat(r.sm(), 1), SM::EVENT_STAT_END);
        EXPECT_EQ(eventStat(r.sm(), 2), SM::EVENT_STAT_HASSEI);
        // The help on walking comes up at the fade's end; the player closes it.
        for (int i = 0; i < 200 && !s->helpPop; ++i) r.w.h.step();
        ASSERT_NE(s->helpPop, nullptr);
        EXPECT_EQ(s->fadeMC, nullptr);
        EXPECT_EQ(s->helpPop->categoryNo, 5);
        r.w.h.step(8);
        r.shot("walking-help.png");
        tapOn(r.w.h, *s->helpPop->closeBtn);
        for (int i = 0; i < 20 && s->helpPop; ++i) r.w.h.step();
        EXPECT_EQ(s->helpPop, nullptr);
        EXPECT_TRUE(s->headerMC->visible());
        EXPECT_TRUE(s->footerMC->visible());
        EXPECT_TRUE(s->headerMC->mouseChildren());
        EXPECT_TRUE(s->footerMC->mouseChildren());
        EXPECT_EQ(s->tapEnabledFlg, 0);
        EXPECT_TRUE(r.root->adManager->isShownFooter());
        r.w.h.step(10);
        r.shot("field.png");
        // Free play: a drag walks the diver on the seabed, a release stops him.
        r.w.h.pointerDown(320, 700);
        r.w.h.step(2);
        ASSERT_EQ(s->moveFlg, 1);
        r.w.h.pointerMove(400, 700);
        r.w.h.step(2);
        const double x0 = s->fieldMC->playerX();
        r.w.h.step(4);
        EXPECT_GT(s->fieldMC->playerX(), x0);
        r.w.h.pointerUp(400, 700);
        r.w.h.step(2);
        EXPECT_EQ(s->moveFlg, 0);
        r.w.h.step(30);
        EXPECT_EQ(r.saved("playerName"), "ナギ");
        EXPECT_EQ(r.saved("playerSoubiHead"), "3");
    }
    // The next start reads them back.
    GameRun again(dir);
    ASSERT_NE(again.started<TitleScene>(), nullptr);
    EXPECT_EQ(again.sm().playerName, "ナギ");
    EXPECT_EQ(again.sm().playerSoubiHead, 3);
    EXPECT_EQ(again.sm().playerSoubiBody, 3);
    EXPECT_EQ(eventStat(again.sm(), 1), SM::EVENT_STAT_END);
    EXPECT_EQ(eventStat(again.sm(), 2), SM::EVENT_STAT_HASSEI);
}

// The name left as the field proposes it: confirmed as it stands, it is the diver's name, and
// the first stage events are sent and recorded as sent in the save.
TEST_F(NewGame, ThePlaceholderNameConfirmedAsItStandsIsKeptAndTheFirstStagesAreRecordedAsSent) {
    GameRun r(dir);
    r.renderer = std::make_unique<rt::SdlRenderer>(r.w.h.runtime(), 640, 1120);
    auto* title = r.started<TitleScene>();
    ASSERT_NE(title, nullptr);
    r.w.h.step(10);
    tapOn(r.w.h, *title->startButton);
    r.w.h.step(8);
    ASSERT_NE(title->riyouKiyakuKakuninPop, nullptr);
    r.press(*title->riyouKiyakuKakuninPop, "douiBtn");
    MainScene* s = r.started<MainScene>();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->firstSetupPop, nullptr);
    r.w.h.step(8);
    ASSERT_TRUE(s->firstSetupPop->placeholderShown());
    EXPECT_EQ(r.saved(MyAnalytics::KEY_SENT_STAGE), "");
    r.press(*s->firstSetupPop, "ketteiBtn");
    ASSERT_NE(s->firstSetupKakuninPop, nullptr);
    EXPECT_EQ(s->firstSetupKakuninPop->nameStr, "ソコ助");
    r.w.h.step(8);
    r.press(*s->firstSetupKakuninPop, "ketteiBtn");
    EXPECT_EQ(r.sm().playerName, "ソコ助");
    // One event leaves the queue a frame; each sent one is written to the save at once.
    r.w.h.step(10);
    EXPECT_EQ(r.saved(MyAnalytics::KEY_SENT_STAGE), "F000B,F000C,F001B");
    // The descent plays with the name kept.
    auto descent = std::dynamic_pointer_cast<OpMC>(s->opMC);
    ASSERT_NE(descent, nullptr);
    for (int i = 0; i < 400 && descent->opAnimStat == OpMC::STEP_FIRST; ++i) r.w.h.step();
    EXPECT_EQ(descent->opAnimStat, OpMC::STEP_HAIKEI_MOVE);
    for (int i = 0; i < 1500 && !s->kaiwaBoxPop; ++i) r.w.h.step();
    ASSERT_NE(s->kaiwaBoxPop, nullptr);
    EXPECT_EQ(s->kaiwaBoxPop->kaiwaId, 1001);
    EXPECT_EQ(r.sm().playerName, "ソコ助");
    // Leaving the game here writes the save, which then holds the name.
    r.w.h.lifecycle(rt::EventType::DEACTIVATE);
    r.w.h.step(2);
    EXPECT_EQ(r.saved("playerName"), "ソコ助");
    EXPECT_EQ(r.saved(MyAnalytics::KEY_SENT_STAGE), "F000B,F000C,F001B");
}

TEST_F(NewGame, TheMenuLeadsToTheWorldMapWhoseWarpMovesTheDiverToAnotherField) {
    GameRun r(dir);
    StatusManager& sm = r.sm();
    sm.checkKiyakuDoui();
    for (int key : {1, 6, 10, 15, 16}) sm.eventStatusVec[sm.getEventNoIndex(key)] = SM::EVENT_STAT_END;
    auto* title = r.started<TitleScene>();
    ASSERT_NE(title, nullptr);
    r.w.h.step(10);
    tapOn(r.w.h, *title->startButton);
    MainScene* s = r.started<MainScene>();
    ASSERT_NE(s, nullptr);
    const int fieldBefore = s->currentFieldNo;
    // The first warp point in another field, opened.
    Tables& t = r.root->pro->dataTables;
    int no = 1;
    while (no < 23 && t.getFieldAreaDataFieldNo(t.getFieldAreaDataWarpNoMatchIndex(no)) == fieldBefore) ++no;
    sm.setWarpKaihouVec(no);
    r.w.h.step(30);

    tapOn(r.w.h, *s->menuBtn);
    r.w.h.step();
    ASSERT_NE(s->menuPop, nullptr);
    r.w.h.step(8);
    r.press(*s->menuPop, "closeBtn");
    for (int i = 0; i < 20 && s->menuPop; ++i) r.w.h.step();
    ASSERT_EQ(s->menuPop, nullptr);

    // The minimap in the header's corner opens the world map over the scene.
    ASSERT_TRUE(s->mapDispMC->visible());
    testsupport::tapNamed(r.w.h, *s->mapDispMC, "window");
    r.w.h.step();
    ASSERT_NE(s->worldMapPop, nullptr);
    EXPECT_EQ(s->notEncountTimeFlg, 1);
    r.w.h.step(8);
    WorldMapPop& map = *s->worldMapPop;
    std::shared_ptr<WorldMapIconJumpMC> icon = map.worldMapIconJumpMCVec[static_cast<std::size_t>(no)];
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(icon->visible());
    ASSERT_NE(icon->fieldNo, fieldBefore);
    tapOn(r.w.h, *icon);
    r.w.h.step();
    ASSERT_NE(s->worldMapKakuninPop, nullptr);
    WorldMapKakuninPop& confirm = *s->worldMapKakuninPop;
    EXPECT_EQ(confirm.warpPointNo, no);
    EXPECT_EQ(confirm.fieldNo, icon->fieldNo);
    EXPECT_EQ(confirm.locationNameStr, icon->locationNameStr);
    r.w.h.step(8);
    r.press(confirm, "idouBtn");
    ASSERT_TRUE(confirm.warpAnimMC->visible());
    // The scene changes on the animation's 39th frame, with an interstitial allowed then.
    while (confirm.warpAnimMC->currentFrame() < WorldMapKakuninPop::HANDOVER_FRAME - 1) {
        EXPECT_FALSE(r.root->pro->interFlg);
        r.w.h.step();
    }
    r.w.h.step();
    EXPECT_TRUE(r.root->sceneController->loading().isShown());
    MainScene* arrived = nullptr;
    for (int i = 0; i < 600 && !arrived; ++i) {
        auto* now = dynamic_cast<MainScene*>(r.root->sceneController->getStartScene());
        if (now && now != s && !r.root->sceneController->loading().isShown()) arrived = now;
        r.w.h.step();
    }
    ASSERT_NE(arrived, nullptr);
    EXPECT_EQ(arrived->currentFieldNo, icon->fieldNo);
    EXPECT_NE(arrived->currentFieldNo, fieldBefore);
    EXPECT_EQ(r.root->pro->currentAreaNo, icon->areaNo);
    EXPECT_FALSE(r.root->pro->interFlg);  // the one-shot flag was spent by the change of scene

    // In the scene the warp arrived in, a tap on the minimap's diver pin opens the world map again.
    r.w.h.step(60);
    ASSERT_EQ(arrived->worldMapPop, nullptr);
    auto* pin = arrived->mapDispMC->getChildByName("pinMC");
    ASSERT_NE(pin, nullptr);
    tapOn(r.w.h, *pin);
    r.w.h.step(2);
    EXPECT_NE(arrived->worldMapPop, nullptr) << "the minimap does nothing after a warp";
}

}  // namespace

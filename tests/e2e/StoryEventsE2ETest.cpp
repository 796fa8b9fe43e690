// The first chapter's story played from a new game on the shipped field and content, by taps and
// pad drags only: the title, the terms, the name entry, the sea-surface conversation and the
// outfit, then each story event in the event table's order, reached on foot and started as a
// player starts it (a trigger point swum into, the action button on what is in reach). After
// each event the save database on disk holds it ended and the next one armed; the music and
// what the event's consequences change are seen on the scene.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Main.h"
#include "MainScene.h"
#include "MainSceneField.h"
#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Pop/FirstSetupKakuninPop.h"
#include "Pop/FirstSetupPop.h"
#include "Pop/FirstSoubiKakuninPop.h"
#include "Pop/FirstSoubiPop.h"
#include "Pop/HelpPop.h"
#include "Pop/IkesuPop.h"
#include "Pop/KaihouKakuninPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/LevelUpPop.h"
#include "Pop/MainScenePop.h"
#include "Pop/RiyouKiyakuKakuninPop.h"
#include "Tables.h"
#include "TitleScene.h"
#include "building/BuildingMCBase.h"
#include "common/TextWrite.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/storage/SqlConnection.h"
#include "field/FIELD_BASE.h"
#include "field/FieldKaitei.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/BattleButtonMC.h"
#include "mc/FadeMC.h"
#include "mc/FishElementMC.h"
#include "mc/KaiwaBoxMC.h"
#include "mc/KetteiBtnMC.h"
#include "mc/Op3MC.h"
#include "support/ShellWorld.h"
#include "support/Taps.h"
#include "system/Ad/AdManager.h"
#include "system/Loading.h"
#include "system/OneSQL.h"
#include "system/SaveValue.h"
#include "system/SceneController.h"

namespace {

using Answer = rt::ScriptedTransport::Answer;
using SM = StatusManager;
using testsupport::tapNamed;
using testsupport::tapOn;

class StoryEventsE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("velmora-story-" + std::to_string(std::random_device{}()));
        w = std::make_unique<testsupport::ShellWorld>(dir);
        server = rt::ScriptedTransport::install(w->h.runtime());
        server->answer("/api_v1/app_launch.php",
                       Answer::ok("result=OK1&time=1767225600&qm_user_id=AbCdEfGh12345678&send_debug=0"));
        server->answer("/api_v1/get_time.php", Answer::ok("result=OK1&time=1767225600"));
        server->answer("/install/vemo_install.php", Answer::ok("result=OK1"));
        MainSettings s;
        s.titleSceneClass = Main::gameTitleScene();
        s.mainSceneClass = Main::gameMainScene();
        root = Main::create(s);
        rt::Stage::of(w->h.runtime()).addChild(root);
    }
    void TearDown() override {
        if (root && root->parent()) root->parent()->removeChild(root.get());
        root.reset();
        w.reset();
        std::filesystem::remove_all(dir);
    }

    StatusManager& sm() { return root->pro->statusManager; }
    Tables& tables() { return root->pro->dataTables; }
    FIELD_BASE& field() { return dynamic_cast<FIELD_BASE&>(*scene->fieldMC); }
    int row(int key) { return sm().getEventNoIndex(key); }
    int stat(int key) { return sm().eventStatusVec[static_cast<std::size_t>(row(key))]; }
    void steps(int n) { w->h.step(n); }
    void tap(const rt::DisplayObject& node) {
        tapOn(w->h, node);
        w->h.step();
    }
    std::string music() { return root->soundMaster->sm.currentBGM(); }
    std::string objectiveText() {
        auto* t = dynamic_cast<rt::TextField*>(scene->mokutekiMC->getChildByName("inText"));
        return t ? t->text() : "";
    }

    // The state of a key's row as the save database on disk holds it.
    int savedStat(int key) {
        rt::SqlConnection db;
        if (!db.open(dir / "vemoDB.db", rt::SqlConnection::Mode::ReadOnly)) return -1;
        auto rows = db.execute("SELECT type, value FROM etc_data_vemo WHERE key = 'eventStatusVec'");
        if (!rows || rows.value().empty()) return -1;
        const auto& r = rows.value()[0];
        auto v = OneSQL::decode(rt::SqlValue(r.text(std::size_t{1})), r.text(std::size_t{0}));
        if (!v) return -1;
        const auto& list = v->as<SaveValue::VI>();
        const auto i = static_cast<std::size_t>(row(key));
        return i < list.size() ? list[i] : -1;
    }
    // The event ended and the next in the table armed, in the game and in the save on disk.
    void endedAndNextArmed(int key, int nextKey) {
        steps(2);
        EXPECT_EQ(stat(key), SM::EVENT_STAT_END) << "key " << key;
        EXPECT_EQ(stat(nextKey), SM::EVENT_STAT_HASSEI) << "key " << nextKey;
        EXPECT_EQ(savedStat(key), SM::EVENT_STAT_END) << "saved key " << key;
        EXPECT_EQ(savedStat(nextKey), SM::EVENT_STAT_HASSEI) << "saved key " << nextKey;
        EXPECT_EQ(objectiveText(), tables().getEventDataMapHonbun(row(nextKey)))
            << "the objective names the next event";
        EXPECT_EQ(music(), root->pro->currentBGMName) << "the area's music after key " << key;
    }

    // Taps the open conversation through as a player does: a tap once a row has typed, the first
    // answer of a choice, the close button of a dialog a row opened; waits run on by frames.
    // The conversation ids the box showed, in order.
    std::vector<int> talkThrough(int limit = 4000) {
        std::vector<int> ids;
        for (int i = 0; i < limit && scene->kaiwaBoxPop; ++i) {
            KaiwaBoxPop& box = *scene->kaiwaBoxPop;
            const int id = box.kaiwaId;
            if (ids.empty() || ids.back() != id) ids.push_back(id);
            if (scene->helpPop) {
                readTheHelp();
            } else if (scene->ikesuPop && box.storyStat == KaiwaBoxPop::STAT_EVENT_TUT_IKESU) {
                // The preserve the companion shows, looked at and closed.
                preserveShown = true;
                steps(8);
                if (scene->ikesuPop) tapNamed(w->h, *scene->ikesuPop->_mc, "closeBtn");
                steps(1);
            } else if (box.storyStat == KaiwaBoxPop::STAT_CHOICES && box.choices1Btn &&
                       box.choices1Btn->alpha() >= 1) {
                tap(*box.choices1Btn);
            } else if (box.storyStat == KaiwaBoxPop::STAT_TAIKI && box.kaiwaBoxMC && box.visible() &&
                       !scene->fadeMC) {
                tap(*box.kaiwaBoxMC);
            } else {
                steps(1);
            }
        }
        EXPECT_EQ(scene->kaiwaBoxPop, nullptr)
            << "the conversation did not end; it waits in state "
            << (scene->kaiwaBoxPop ? scene->kaiwaBoxPop->storyStat : 0) << " on row "
            << (scene->kaiwaBoxPop ? scene->kaiwaBoxPop->currentKaiwaNo : 0);
        return ids;
    }
    // The open help read as a player reads it: its pages turned while the next one is offered
    // (a tutorial's help offers its close button only on the last), then closed.
    void readTheHelp() {
        HelpPop& help = *scene->helpPop;
        if (help.rightBtn && help.rightBtn->visible() && !(help.closeBtn && help.closeBtn->visible()))
            tap(*help.rightBtn);
        else if (help.closeBtn && help.closeBtn->visible())
            tap(*help.closeBtn);
        steps(4);
    }
    // Closes the help dialog that the scene opened over the field, if one is open.
    void closeHelp() {
        for (int i = 0; i < 60 && scene->helpPop; ++i) {
            if (auto* close = scene->helpPop->_mc->getChildByName("closeBtn")) tapOn(w->h, *close);
            steps(1);
        }
        ASSERT_EQ(scene->helpPop, nullptr) << "the help stayed open";
    }

    // Holds the pad and leans it towards a point of the field until `done` holds; a diver held
    // by a wall tries the two sides for a while. False when the frames ran out.
    template <class Done>
    bool walkTo(double tx, double ty, Done done, int frames = 1500) {
        constexpr double PAD_X = 320, PAD_Y = 760, LEAN = 70;
        w->h.pointerDown(PAD_X, PAD_Y);
        steps(2);
        bool reached = done();
        double lastX = field().playerX(), lastY = field().playerY();
        int still = 0, side = 0, sideFrames = 0;
        for (int i = 0; i < frames && !reached; ++i) {
            double dx = tx - field().playerX(), dy = ty - field().playerY();
            const double d = std::max(1.0, std::hypot(dx, dy));
            dx /= d;
            dy /= d;
            if (sideFrames > 0) {
                // Along the wall: a quarter turn to one side.
                const double sx = side > 0 ? -dy : dy, sy = side > 0 ? dx : -dx;
                dx = sx;
                dy = sy;
                --sideFrames;
            }
            w->h.pointerMove(PAD_X + LEAN * dx, PAD_Y + LEAN * dy);
            steps(1);
            reached = done();
            if (scene->kaiwaBoxPop) break;  // something spoke to the diver on the way
            const double moved = std::hypot(field().playerX() - lastX, field().playerY() - lastY);
            lastX = field().playerX();
            lastY = field().playerY();
            if (moved < 0.5 && sideFrames == 0 && ++still > 6) {
                still = 0;
                side = side > 0 ? -1 : 1;
                sideFrames = 30;
            } else if (moved >= 0.5) {
                still = 0;
            }
        }
        w->h.pointerUp(PAD_X, PAD_Y);
        steps(2);
        return reached || done();
    }
    void pressAction() { tap(*scene->ketteiBtn->getChildByName("tapArea")); }

    // Walks up to a fish of the story's tutorial until the action button offers its hunt.
    bool walkUpToTutorialFish(const rt::DisplayObject& fish) {
        const auto at = field().playerMC->parent()->globalToLocal(fish.localToGlobal({0, 0}));
        return walkTo(at.x, at.y, [&] { return scene->ketteiBtnStat == KetteiBtnMC::STAT_HUNT_TUT; });
    }
    // Fights the open battle as a player does: the help it opens closed by its button, a throw
    // whenever the throw button takes one, the result's level-up and the result closed. True once
    // the battle and its result have gone.
    bool fightTheBattle() {
        for (int i = 0; i < 120 && !scene->battlePop; ++i) steps(1);
        if (!scene->battlePop) {
            ADD_FAILURE() << "no battle opened";
            return false;
        }
        for (int i = 0; i < 3000 && !scene->battleResultPop; ++i) {
            if (scene->helpPop) {
                readTheHelp();
            } else if (BattlePop* b = scene->battlePop.get(); b && b->hanteiStat == BattlePop::HANTEI_TAIKI &&
                                                              b->tapBtn->mouseEnabled() && i % 7 == 0) {
                const rt::Point at = testsupport::centreOf(*b->tapBtn);
                w->h.pointerDown(at.x, at.y);
                steps(1);
                w->h.pointerUp(at.x, at.y);
            }
            steps(1);
        }
        if (!scene->battleResultPop) {
            ADD_FAILURE() << "no result; the battle "
                          << (scene->battlePop
                                  ? "waits in state " + std::to_string(scene->battlePop->hanteiStat)
                                  : std::string("has gone"));
            return false;
        }
        // The result: a level-up shown and closed, the companion's word on it tapped through,
        // then the result's own close button.
        for (int i = 0; i < 1200; ++i) {
            if (!scene->battleResultPop) return true;
            if (KaiwaBoxPop* box = scene->kaiwaBoxPop.get()) {
                if (box->storyStat == KaiwaBoxPop::STAT_TAIKI && box->kaiwaBoxMC && box->visible() &&
                    !box->textWrite->isStart())
                    tap(*box->kaiwaBoxMC);
            } else if (scene->levelUpPop) {
                if (scene->levelUpPop->closeBtn->visible() && scene->levelUpPop->stat == 1)
                    tap(*scene->levelUpPop->closeBtn);
            } else if (scene->battleResultPop->closeBtn->visible()) {
                tap(*scene->battleResultPop->closeBtn);
                return true;
            }
            steps(1);
        }
        ADD_FAILURE() << "the result was never closed";
        return false;
    }
    // Steps while the scene's fade layer stands; false when it is still there after `limit`.
    bool fadeGone(int limit = 600) {
        for (int i = 0; i < limit && scene->fadeMC; ++i) steps(1);
        return scene->fadeMC == nullptr;
    }

    // A new game from the title up to the first field with its header and footer.
    void newGameToTheField() {
        TitleScene* title = nullptr;
        for (int i = 0; i < 600 && !title; ++i) {
            auto* t = dynamic_cast<TitleScene*>(root->sceneController->getStartScene());
            if (t && !root->sceneController->loading().isShown()) title = t;
            steps(1);
        }
        ASSERT_NE(title, nullptr);
        steps(10);
        tapOn(w->h, *title->startButton);
        steps(8);
        ASSERT_NE(title->riyouKiyakuKakuninPop, nullptr);
        tapNamed(w->h, *title->riyouKiyakuKakuninPop->_mc, "douiBtn");
        steps(1);
        for (int i = 0; i < 600 && !scene; ++i) {
            auto* s = dynamic_cast<MainScene*>(root->sceneController->getStartScene());
            if (s && !root->sceneController->loading().isShown()) scene = s;
            steps(1);
        }
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->firstSetupPop, nullptr);
        steps(8);
        tapOn(w->h, *scene->firstSetupPop->nameBox);
        steps(1);
        w->h.runtime().queueInput(rt::TextInput{"ミオ"});
        steps(1);
        tapNamed(w->h, *scene->firstSetupPop->_mc, "ketteiBtn");
        steps(1);
        ASSERT_NE(scene->firstSetupKakuninPop, nullptr);
        steps(8);
        tapNamed(w->h, *scene->firstSetupKakuninPop->_mc, "ketteiBtn");
        steps(1);
        for (int i = 0; i < 1500 && !scene->kaiwaBoxPop; ++i) steps(1);
        ASSERT_NE(scene->kaiwaBoxPop, nullptr);
        ASSERT_EQ(scene->kaiwaBoxPop->kaiwaId, 1001);
        // The descent's conversation, then the sea-surface one up to the outfit, which is chosen
        // and confirmed.
        for (int i = 0; i < 6000 && !scene->firstSoubiPop; ++i) {
            KaiwaBoxPop* box = scene->kaiwaBoxPop.get();
            if (box && box->storyStat == KaiwaBoxPop::STAT_TAIKI && box->kaiwaBoxMC)
                tapOn(w->h, *box->kaiwaBoxMC);
            steps(1);
        }
        ASSERT_NE(scene->firstSoubiPop, nullptr);
        steps(8);
        tapNamed(w->h, *scene->firstSoubiPop->_mc, "ketteiBtn");
        steps(1);
        ASSERT_NE(scene->firstSoubiKakuninPop, nullptr);
        steps(8);
        tapNamed(w->h, *scene->firstSoubiKakuninPop->_mc, "ketteiBtn");
        steps(1);
        EXPECT_EQ(talkThrough(), (std::vector<int>{1002}));
        // The fade that ends the opening, its pause, then the walking help over the field.
        for (int i = 0; i < 600 && stat(1) != SM::EVENT_STAT_END; ++i) {
            if (scene->helpPop) {
                if (auto* close = scene->helpPop->_mc->getChildByName("closeBtn")) tapOn(w->h, *close);
            }
            steps(1);
        }
        closeHelp();
        steps(4);
    }

    // A saved game: the terms agreed, the rows before `key`'s ended, `key` armed, the diver on
    // layer 1 at an area's starting spot; the title's start leads into play.
    void savedGameAt(int key, int area, double money = 0,
                     const std::function<void(StatusManager&)>& more = {}) {
        TitleScene* title = nullptr;
        for (int i = 0; i < 600 && !title; ++i) {
            auto* ts = dynamic_cast<TitleScene*>(root->sceneController->getStartScene());
            if (ts && !root->sceneController->loading().isShown()) title = ts;
            steps(1);
        }
        ASSERT_NE(title, nullptr);
        // The save as a player left it, set once the launch has read the save.
        StatusManager& s = sm();
        s.checkKiyakuDoui();
        s.playerName = "ミオ";
        for (int r = 1; r < row(key); ++r) s.eventStatusVec[static_cast<std::size_t>(r)] = SM::EVENT_STAT_END;
        s.eventStatusVec[static_cast<std::size_t>(row(key))] = SM::EVENT_STAT_HASSEI;
        s.haveFriend = 1;
        s.setGetSoubiMori(1);
        s.setSoubi(SM::BLANK_NO, SM::BLANK_NO, 1);
        s.money = money;
        // The broken pipe, gate 1, was opened for money at key 8.
        if (row(key) > row(8)) s.areaKaihouVec.at(1) = SM::AREA_KAIHOU_ATO;
        Tables& t = tables();
        const int r = t.getFieldAreaDataAreaNoMatchIndex(area);
        root->pro->moveSelectField(
            1, {t.getFieldAreaDataFieldX(r), t.getFieldAreaDataFieldY(r), t.getFieldAreaDataPlayerX(r),
                t.getFieldAreaDataPlayerY(r), t.getFieldAreaDataDefX(r), t.getFieldAreaDataDefY(r)});
        root->pro->changeArea(area);
        s.playerFieldNo = 1;
        s.playerAreaNo = area;
        const Pro::Position at = root->pro->nextMovePosVec;
        s.playerPosVec.assign(at.begin(), at.end());
        if (more) more(s);
        steps(10);
        tapOn(w->h, *title->startButton);
        steps(1);
        scene = nextScene(nullptr);
        ASSERT_NE(scene, nullptr);
        steps(30);  // past the first cool-down
        closeHelp();
    }
    // The next scene of play other than `before`, once its loading has gone.
    MainScene* nextScene(MainScene* before) {
        for (int i = 0; i < 900; ++i) {
            auto* s = dynamic_cast<MainScene*>(root->sceneController->getStartScene());
            if (s && s != before && !root->sceneController->loading().isShown()) return s;
            steps(1);
        }
        return nullptr;
    }
    // Walks up to person n of the field until the action button offers to talk to him.
    bool walkUpToPerson(int n) {
        const auto& who = *field().characterVec.at(static_cast<std::size_t>(n));
        return walkTo(who.x(), who.y() + 60, [&] { return field().standByKaiwaIdx == n; });
    }

    int soundsPlayed(const std::string& name) const {
        const std::string line = "MySound: play " + name + " at ";
        int n = 0;
        for (const auto& l : logs.lines())
            if (l.find(line) != std::string::npos) ++n;
        return n;
    }

    rt::LogCapture logs;  // what the game logged, kept out of the test output
    std::filesystem::path dir;
    std::unique_ptr<testsupport::ShellWorld> w;
    std::shared_ptr<rt::ScriptedTransport> server;
    std::shared_ptr<Main> root;
    MainScene* scene = nullptr;
    bool preserveShown = false;  // a conversation opened the preserve for its tutorial
};

TEST_F(StoryEventsE2E, TheFirstEventsPlayedFromANewGameByTapsAndThePad) {
    newGameToTheField();
    if (HasFatalFailure()) return;

    // Key 1, the opening: ended with the objective of key 2 shown, the banner and the HUD back.
    endedAndNextArmed(1, 2);
    EXPECT_TRUE(scene->headerMC->visible());
    EXPECT_TRUE(scene->footerMC->visible());
    EXPECT_TRUE(root->adManager->isShownFooter());
    EXPECT_EQ(scene->tapEnabledFlg, 0);
    EXPECT_EQ(root->pro->currentBGMName,
              tables().getFieldAreaDataBGM(tables().getFieldAreaDataAreaNoMatchIndex(1)));

    // Key 2: the diver swims from the submarine into the first trigger point; the doctor speaks.
    const int point = tables().getEventDataNextEventKidouNo(row(2));
    ASSERT_LT(static_cast<std::size_t>(point), field().eventPointVec.size());
    const auto& at = *field().eventPointVec[static_cast<std::size_t>(point)];
    ASSERT_TRUE(walkTo(at.x(), at.y(), [&] { return scene->kaiwaBoxPop != nullptr; }))
        << "the diver did not reach the trigger point; he stands at " << field().playerX() << ","
        << field().playerY();
    EXPECT_EQ(stat(2), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(2))}));
    endedAndNextArmed(2, 3);

    // Key 3: the harpoon on the sea floor; in reach the action button offers to pick it up.
    FIELD_BASE& f = field();
    ASSERT_EQ(f.standByCheckExIdx, 0);
    auto* layer = dynamic_cast<FieldKaitei*>(&f);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->op3MoriMC, nullptr);
    ASSERT_TRUE(layer->op3MoriMC->visible()) << "the harpoon lies on the sand after the opening";
    const rt::Point harpoon{layer->op3MoriMC->x(), layer->op3MoriMC->y()};
    // From the right, away from the turtle's fish, which pushes back a diver without harpoon.
    ASSERT_TRUE(walkTo(harpoon.x + 100, harpoon.y, [&] { return f.standByCheckExIdx > 0; }))
        << "the harpoon never came in reach; the diver stands at " << f.playerX() << "," << f.playerY();
    steps(2);
    EXPECT_EQ(scene->ketteiBtn->btnStat, KetteiBtnMC::STAT_CHECK);
    EXPECT_EQ(sm().getMoriVec.at(1), 0);
    pressAction();
    steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "the harpoon opened no conversation";
    EXPECT_EQ(stat(3), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(sm().getMoriVec.at(1), 1) << "the harpoon is owned";
    EXPECT_EQ(sm().playerSoubiMori, 1) << "and held";
    EXPECT_EQ(talkThrough(), (std::vector<int>{1006}));
    endedAndNextArmed(3, 4);
    EXPECT_EQ(f.standByCheckExIdx, 0);

    // Key 4: the fish that bumps the turtle is hunted; the turtle thanks the diver and joins.
    ASSERT_NE(layer->op3MC, nullptr);
    ASSERT_TRUE(layer->op3MC->visible());
    ASSERT_NE(layer->op3MC->sakanaMCVec[0], nullptr);
    ASSERT_TRUE(walkUpToTutorialFish(*layer->op3MC->sakanaMCVec[0]))
        << "the turtle's fish never came in reach; the diver stands at " << f.playerX() << "," << f.playerY();
    EXPECT_EQ(sm().haveFriend, 0);
    pressAction();
    EXPECT_EQ(stat(4), SM::EVENT_STAT_KAISHI);
    ASSERT_TRUE(fightTheBattle()) << "the turtle's fish was not beaten";
    // The result closes behind a black fade; once it clears the turtle comes out and speaks.
    ASSERT_NE(scene->fadeMC, nullptr);
    ASSERT_TRUE(fadeGone());
    EXPECT_EQ(scene->battlePop, nullptr);
    EXPECT_FALSE(layer->op3MC->sakanaMCVec[0]->visible()) << "the beaten fish has gone";
    for (int i = 0; i < 300 && !scene->kaiwaBoxPop; ++i) steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "the turtle never spoke after the battle";
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(4))}));
    // The companion joins behind a black fade of a second; the objective follows it.
    EXPECT_EQ(sm().haveFriend, 1);
    EXPECT_EQ(sm().warpKaihouVec.at(1), 1) << "the first warp point is open";
    ASSERT_NE(scene->fadeMC, nullptr) << "no fade as the companion joins";
    ASSERT_TRUE(fadeGone());
    EXPECT_FALSE(layer->op3MC->visible()) << "the turtle of the rescue scene gave way to the companion";
    ASSERT_NE(f.friendFigure(), nullptr);
    EXPECT_TRUE(f.friendFigure()->visible());
    EXPECT_EQ(layer->tutorialFlg, 0);
    EXPECT_EQ(scene->tapEnabledFlg, 0);
    endedAndNextArmed(4, 5);

    // Key 5: the way to the town, a trigger point swum into.
    const int point5 = tables().getEventDataNextEventKidouNo(row(5));
    ASSERT_LT(static_cast<std::size_t>(point5), f.eventPointVec.size());
    const auto& at5 = *f.eventPointVec[static_cast<std::size_t>(point5)];
    ASSERT_TRUE(walkTo(at5.x(), at5.y(), [&] { return scene->kaiwaBoxPop != nullptr; }))
        << "the diver stands at " << f.playerX() << "," << f.playerY();
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(5))}));
    endedAndNextArmed(5, 6);

    // Key 6: the fish before the pipe is hunted; the conversation after it gives a scale.
    ASSERT_NE(layer->op4MC, nullptr);
    ASSERT_TRUE(layer->op4MC->visible());
    auto* pipeFish = layer->op4MC->getChildByName("fish1");
    ASSERT_NE(pipeFish, nullptr);
    ASSERT_TRUE(walkUpToTutorialFish(*pipeFish))
        << "the pipe fish never came in reach; the diver stands at " << f.playerX() << "," << f.playerY();
    const auto scales = sm().getItem4Vec.at(SM::ITEM_TAKARAMONO_UROKO_1);
    pressAction();
    EXPECT_EQ(stat(6), SM::EVENT_STAT_KAISHI);
    ASSERT_TRUE(fightTheBattle()) << "the pipe fish was not beaten";
    for (int i = 0; i < 600 && !scene->kaiwaBoxPop; ++i) steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "the pipe fish's defeat started no conversation";
    EXPECT_FALSE(layer->op4MC->visible()) << "the pipe is free";
    // Placed behind the fade above the way down, facing front.
    EXPECT_NEAR(f.playerX(), 265.85, 0.05);
    EXPECT_NEAR(f.playerY(), 1408.9, 0.05);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(6))}));
    endedAndNextArmed(6, 7);
    EXPECT_EQ(sm().getItem4Vec.at(SM::ITEM_TAKARAMONO_UROKO_1), scales + 1) << "one scale given";
}

TEST_F(StoryEventsE2E, Key5TheWayToTheTownIsSwumIntoFromTheCompanionsArrival) {
    savedGameAt(5, 1);
    if (HasFatalFailure()) return;
    ASSERT_EQ(scene->kaiwaBoxPop, nullptr);
    // The trigger point stands where the objective's pin shows.
    const int point = tables().getEventDataNextEventKidouNo(row(5));
    ASSERT_LT(static_cast<std::size_t>(point), field().eventPointVec.size());
    const auto& at = *field().eventPointVec[static_cast<std::size_t>(point)];
    EXPECT_NEAR(at.x(), tables().getEventDataPinX(row(5)), 1);
    EXPECT_NEAR(at.y(), tables().getEventDataPinY(row(5)), 1);
    ASSERT_TRUE(walkTo(at.x(), at.y(), [&] { return scene->kaiwaBoxPop != nullptr; }))
        << "the diver stands at " << field().playerX() << "," << field().playerY();
    EXPECT_EQ(stat(5), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(5))}));
    endedAndNextArmed(5, 6);
}

TEST_F(StoryEventsE2E, TheTownEventsFromTheGirlAtTheGateToTheChiefsHouse) {
    savedGameAt(7, 3, 80);
    if (HasFatalFailure()) return;
    const std::string townMusic = root->pro->currentBGMName;
    EXPECT_FALSE(townMusic.empty());

    // Key 7: the person the row names is talked to.
    const int girl = tables().getEventDataNextEventKidouNo(row(7));
    ASSERT_TRUE(walkUpToPerson(girl))
        << "the diver stands at " << field().playerX() << "," << field().playerY();
    steps(1);
    EXPECT_EQ(scene->ketteiBtnStat, KetteiBtnMC::STAT_TALK);
    pressAction();
    steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(stat(7), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(7))}));
    EXPECT_TRUE(preserveShown) << "the companion shows the preserve at the town's gate";
    endedAndNextArmed(7, 8);
    EXPECT_EQ(music(), townMusic);

    // Key 8: the broken pipe, gate 1, opened for its price; the show's end starts the event.
    BuildingMCBase& gate = *field().gateVec.at(1);
    ASSERT_TRUE(walkTo(gate.x(), gate.y(), [&] { return scene->kaihouKakuninPop != nullptr; }))
        << "the diver stands at " << field().playerX() << "," << field().playerY();
    steps(10);
    KaihouKakuninPop& confirm = *scene->kaihouKakuninPop;
    ASSERT_NE(confirm.yesBtn, nullptr);
    ASSERT_TRUE(confirm.yesBtn->visible());
    tap(*confirm.yesBtn);
    steps(1);
    EXPECT_EQ(sm().money, 30);
    for (int i = 0; i < 600 && !scene->kaiwaBoxPop; ++i) steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "the opened pipe started no conversation";
    EXPECT_EQ(scene->kaihouEnsyutuPop, nullptr);
    EXPECT_EQ(stat(8), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(8))}));
    endedAndNextArmed(8, 9);
    EXPECT_EQ(sm().areaKaihouVec.at(1), SM::AREA_KAIHOU_ATO);

    // Key 9: a townsman tells of the chief; the guide arrow shows opaque.
    const int townsman = tables().getEventDataNextEventKidouNo(row(9));
    ASSERT_TRUE(walkUpToPerson(townsman))
        << "the diver stands at " << field().playerX() << "," << field().playerY();
    pressAction();
    steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    const int fanfares = soundsPlayed("SE_itemget");
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(9))}));
    endedAndNextArmed(9, 10);
    EXPECT_EQ(soundsPlayed("SE_itemget"), fanfares) << "key 9's objective comes without its sound";
    if (auto* arrow = dynamic_cast<rt::DisplayObject*>(scene->fieldMC->guideArrow())) {
        EXPECT_EQ(arrow->alpha(), 1);
    }

    // Key 10: into the chief's house, building 2, and a word with the chief.
    BuildingMCBase& house = *field().tatemonoVec.at(2);
    ASSERT_TRUE(walkTo(house.x(), house.y() + 40, [&] { return field().standByTatemonoId == 2; }))
        << "the diver stands at " << field().playerX() << "," << field().playerY();
    steps(1);
    pressAction();
    MainScene* inside = nextScene(scene);
    ASSERT_NE(inside, nullptr) << "the house was not entered";
    scene = inside;
    EXPECT_EQ(scene->currentFieldNo, tables().getEventDataNextEventKidouStatusFieldNo(row(10)));
    steps(30);
    const int chief = tables().getEventDataNextEventKidouNo(row(10));
    ASSERT_TRUE(walkUpToPerson(chief))
        << "the diver stands at " << field().playerX() << "," << field().playerY();
    pressAction();
    steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(stat(10), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(10))}));
    // The black fade restages the room; the objective and the header come once it has gone.
    ASSERT_NE(scene->fadeMC, nullptr) << "no fade after the chief's conversation";
    for (int i = 0; i < 400 && scene->fadeMC; ++i) steps(1);
    EXPECT_EQ(scene->fadeMC, nullptr);
    EXPECT_NEAR(field().playerX(), 912.95, 0.05);
    EXPECT_NEAR(field().playerY(), 897.25, 0.05);
    EXPECT_TRUE(scene->licenseBtn->visible());
    EXPECT_TRUE(scene->headerMC->visible());
    endedAndNextArmed(10, 11);
}

TEST_F(StoryEventsE2E, TheHorseMackerelInThePreserveStartsItsDeliveryAndTheClerkHandsOverTheGoods) {
    // Key 60 waits with a horse mackerel already in the preserve: the layer starts its event.
    savedGameAt(60, 3, 0, [](StatusManager& s) { s.ikesuVec[0] = SM::OTUKAI_AJI_NO; });
    if (HasFatalFailure()) return;
    for (int i = 0; i < 60 && !scene->kaiwaBoxPop; ++i) steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "the delivery did not start";
    EXPECT_EQ(stat(60), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(60))}));
    endedAndNextArmed(60, 14);

    // Key 14: the clerk the row names is talked to and hands over the goods.
    const int goods = static_cast<int>(sm().getItem4Vec.at(SM::ITEM_TAKARAMONO_DAIJISYOHIN));
    const int clerk = tables().getEventDataNextEventKidouNo(row(14));
    ASSERT_TRUE(walkUpToPerson(clerk))
        << "the diver stands at " << field().playerX() << "," << field().playerY();
    pressAction();
    steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(stat(14), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(14))}));
    endedAndNextArmed(14, 15);
    EXPECT_EQ(sm().getItem4Vec.at(SM::ITEM_TAKARAMONO_DAIJISYOHIN), goods + 1);
}

TEST_F(StoryEventsE2E, Key11ThePoliceBoxIsEnteredAndItsOfficerTalkedTo) {
    // Key 11: into the police box, whose officer the row names.
    savedGameAt(11, 3);
    if (HasFatalFailure()) return;
    const int box = 21;  // the police box of the town
    BuildingMCBase& police = *field().tatemonoVec.at(box);
    ASSERT_TRUE(walkTo(police.x(), police.y() + 40, [&] { return field().standByTatemonoId == box; }))
        << "the diver stands at " << field().playerX() << "," << field().playerY();
    steps(1);
    pressAction();
    MainScene* inside = nextScene(scene);
    ASSERT_NE(inside, nullptr) << "the police box was not entered";
    scene = inside;
    EXPECT_EQ(scene->currentFieldNo, tables().getEventDataNextEventKidouStatusFieldNo(row(11)));
    steps(30);
    ASSERT_TRUE(walkUpToPerson(tables().getEventDataNextEventKidouNo(row(11))))
        << "the diver stands at " << field().playerX() << "," << field().playerY();
    pressAction();
    steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(11))}));
    endedAndNextArmed(11, 12);
}

TEST_F(StoryEventsE2E, Key12TheClerkLyingInTheStreetIsExaminedAndTheSkipTicketsIntroduced) {
    savedGameAt(12, 3);
    if (HasFatalFailure()) return;
    // The examinable object the row names, the clerk lying by the market; its pin stands on it.
    const int clerk = tables().getEventDataNextEventKidouNo(row(12));
    ASSERT_LT(static_cast<std::size_t>(clerk), field().checkObjectVec.size());
    ASSERT_NE(field().checkObjectVec[static_cast<std::size_t>(clerk)], nullptr);
    const rt::DisplayObject& lying = *field().checkObjectVec[static_cast<std::size_t>(clerk)];
    EXPECT_NEAR(lying.x(), tables().getEventDataPinX(row(12)), 60);
    EXPECT_NEAR(lying.y(), tables().getEventDataPinY(row(12)), 60);
    ASSERT_TRUE(walkTo(lying.x(), lying.y() + 60, [&] { return field().standByCheckObjectIdx == clerk; }))
        << "the clerk never came in reach; the diver stands at " << field().playerX() << ","
        << field().playerY();
    steps(1);
    EXPECT_EQ(scene->ketteiBtn->btnStat, KetteiBtnMC::STAT_CHECK);
    const int tickets = sm().adSkipTicketOtameshi;
    pressAction();
    steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "examining the clerk opened no conversation";
    EXPECT_EQ(stat(12), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(12))}));
    // Two trial skip tickets and their introduction; the companion faces right.
    EXPECT_EQ(sm().adSkipTicketOtameshi, tickets + 2);
    EXPECT_NE(scene->skipTicketSyoukaiPop, nullptr) << "the skip tickets are introduced";
    ASSERT_NE(field().friendFigure(), nullptr);
    EXPECT_EQ(field().friendFigure()->scaleX(), -1) << "the companion faces right";
    endedAndNextArmed(12, 13);
}

TEST_F(StoryEventsE2E, Key13TheTownsmanSendsTheDiverToTheNextSea) {
    savedGameAt(13, 3);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkUpToPerson(tables().getEventDataNextEventKidouNo(row(13))))
        << "the diver stands at " << field().playerX() << "," << field().playerY();
    pressAction();
    steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(13))}));
    endedAndNextArmed(13, 60);
}

}  // namespace

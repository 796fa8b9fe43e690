#pragma once
// The whole game from its title over a save folder on disk, played as a player plays it: scripted
// taps on the title, the terms and the name entry, the pad leaned towards a point of the field,
// the action button pressed, conversations tapped through; a saved game set up at any story key
// and area of the first layer; the save read back from the database on disk.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Pop/FirstSetupKakuninPop.h"
#include "Pop/FirstSetupPop.h"
#include "Pop/FirstSoubiKakuninPop.h"
#include "Pop/FirstSoubiPop.h"
#include "Pop/HelpPop.h"
#include "Pop/IkesuPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/LevelUpPop.h"
#include "Pop/RiyouKiyakuKakuninPop.h"
#include "Tables.h"
#include "TitleScene.h"
#include "common/TextWrite.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/storage/SqlConnection.h"
#include "field/FIELD_BASE.h"
#include "field/MainSceneField.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/BattleButtonMC.h"
#include "mc/FishElementMC.h"
#include "mc/KaiwaBoxMC.h"
#include "mc/KetteiBtnMC.h"
#include "scene/MainScene.h"
#include "support/ShellWorld.h"
#include "support/Taps.h"
#include "system/Loading.h"
#include "system/OneSQL.h"
#include "system/SaveValue.h"
#include "system/SceneController.h"

namespace testsupport {

class StoryPlayWorld : public ::testing::Test {
  protected:
    using Answer = rt::ScriptedTransport::Answer;
    using SM = StatusManager;
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("velmora-story-" + std::to_string(std::random_device{}()));
        w = std::make_unique<testsupport::ShellWorld>(dir);
        beforeTheGame();
        root = w->startTheGame();
        server = w->server;
    }
    // What a test puts in place before the game is made (a renderer, so that pictures are drawn
    // as in the game from the first one on).
    virtual void beforeTheGame() {}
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
    // answer of a choice, the close button of a dialog a row opened (the help, the preserve);
    // waits run on by frames.
    // The conversation ids the box showed, in order. With `until`, it stops as soon as that holds
    // (the box still open).
    std::vector<int> talkThrough(int limit = 4000, const std::function<bool()>& until = {}) {
        std::vector<int> ids;
        for (int i = 0; i < limit && scene->kaiwaBoxPop; ++i) {
            if (until && until()) return ids;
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
            } else if (scene->ikesuPop) {
                // The preserve a row opened (its tutorial) is closed again.
                if (auto* close = scene->ikesuPop->_mc->getChildByName("closeBtn")) tap(*close);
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
    MainScene* nextScene(MainScene* before) { return w->nextPlayScene(*root, before); }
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

}  // namespace testsupport

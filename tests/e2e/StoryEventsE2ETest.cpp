// The first chapter's story played in the scene of play on the shipped field and content: a
// new game's name entry, the sea-surface conversation and the fade that ends the opening, the
// first swim's trigger point, the harpoon, the turtle-rescue battle with its fade and the
// turtle's thanks, the companion joining behind a fade; then the game restarted from the saved
// state resumes at the waiting event and plays it. The conversations are tapped through as a
// player taps them; the save is read back after each event.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "Main.h"
#include "MainScene.h"
#include "MainSceneStory.h"
#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/LevelUpPop.h"
#include "Pop/MainScenePop.h"
#include "Tables.h"
#include "common/TextWrite.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "field/FIELD_BASE.h"
#include "lib/CurveAnimHelper.h"
#include "lib/EventController.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/BattleButtonMC.h"
#include "mc/BattleFieldMC.h"
#include "mc/FadeMC.h"
#include "mc/KaiwaBoxMC.h"
#include "support/GameWorld.h"
#include "support/Taps.h"
#include "system/SceneController.h"

namespace {

using SM = StatusManager;
using testsupport::tapOn;

class StoryEventsE2E : public ::testing::Test {
  protected:
    void SetUp() override { world = std::make_unique<testsupport::GameWorld>(); }

    // The scene of play on field 1 over the world's save.
    MainScene& play() {
        MainSettings settings;
        settings.mainSceneClass = Main::gameMainScene();
        Main& root = world->start(settings);
        root.pro->statusManager.checkKiyakuDoui();
        root.pro->titleToMainSceneFlg = false;
        root.sceneController->toScene(root.mainSceneClass);
        scene = world->startedScene<MainScene>();
        if (!scene) throw std::logic_error("no scene of play came");
        return *scene;
    }
    // The game quits and starts again over what the save database holds.
    MainScene& restart() {
        std::shared_ptr<testsupport::MemorySaveStore> saved = world->save->restart();
        scene = nullptr;
        world.reset();
        world = std::make_unique<testsupport::GameWorld>();
        world->save = saved;
        return play();
    }

    StatusManager& sm() { return world->sm(); }
    FIELD_BASE& field() { return dynamic_cast<FIELD_BASE&>(*scene->fieldMC); }
    int row(int key) { return sm().getEventNoIndex(key); }
    int stat(int key) { return sm().eventStatusVec[static_cast<std::size_t>(row(key))]; }
    // The state of a key's row as the save database holds it.
    int savedStat(int key) {
        const auto& v = world->save->disk.get("eventStatusVec").as<SaveValue::VI>();
        return v.at(static_cast<std::size_t>(row(key)));
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world->h.step();
    }
    void tap(const rt::DisplayObject& node) {
        tapOn(world->h, node);
        world->h.step();
    }
    void shot(const std::string& name) {
        rt::SdlRenderer renderer(world->h.runtime(), 640, 1120);
        renderer.renderFrame();
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "story-screens";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(renderer.savePng((dir / name).string()));
    }

    // Taps the open conversation through as a player does: a tap once a row has typed, the
    // first answer of a choice; waits of the box and the scene's fades run on by frames. The
    // conversation ids the box passed through, in order.
    std::vector<int> talkThrough(int limit = 4000) {
        std::vector<int> ids;
        for (int i = 0; i < limit && scene->kaiwaBoxPop; ++i) {
            KaiwaBoxPop& box = *scene->kaiwaBoxPop;
            const int id = box.getKaiwaDataKaiwaId(box.currentKaiwaNo);
            if (box.storyStat != KaiwaBoxPop::STAT_END && (ids.empty() || ids.back() != id))
                ids.push_back(id);
            if (scene->ikesuPop || scene->helpPop) {
                // A dialog a tutorial row opened: the player looks and closes it.
                auto& pop = scene->ikesuPop ? scene->ikesuPop : scene->helpPop;
                if (auto* close = pop->button("closeBtn")) tap(*close);
                world->h.step();
            } else if (box.storyStat == KaiwaBoxPop::STAT_CHOICES && box.choices1Btn->alpha() >= 1) {
                tap(*box.choices1Btn);
            } else if (box.storyStat == KaiwaBoxPop::STAT_TAIKI && box.visible() && !scene->fadeMC &&
                       !(box.textWrite && box.textWrite->isStart())) {
                tap(*box.kaiwaBoxMC);
            } else {
                world->h.step();
            }
        }
        EXPECT_EQ(scene->kaiwaBoxPop, nullptr) << "the conversation did not end";
        return ids;
    }
    // Frames until the scene has no fade layer.
    void fadesOut(int limit = 400) {
        for (int i = 0; i < limit && scene->fadeMC; ++i) world->h.step();
        EXPECT_EQ(scene->fadeMC, nullptr) << "a fade layer stayed";
    }
    // Frames until the scene's fade layer covers the screen.
    bool coveredBlack(int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (scene->fadeMC && scene->fadeMC->dark() && scene->fadeMC->dark()->alpha() >= 1) return true;
            world->h.step();
        }
        return false;
    }

    // Wins the open battle with throws timed to the critical circle, then closes its result.
    void winBattle() {
        for (int i = 0; i < 600 && !scene->battlePop; ++i) world->h.step();
        ASSERT_NE(scene->battlePop, nullptr) << "no battle opened";
        for (int i = 0; i < 6000 && !scene->battleResultPop; ++i) {
            if (scene->helpPop) {
                if (auto* close = scene->helpPop->button("closeBtn")) tap(*close);
                continue;
            }
            BattlePop* battle = scene->battlePop.get();
            if (battle && battle->hanteiStat == BattlePop::HANTEI_TAIKI && battle->battleFieldMC) {
                auto& f = *battle->battleFieldMC;
                auto& path = *f.curveAnimHelper;
                const rt::Point next = CurveAnimHelper::pathPoint(
                    path.setAnimNo, path.currentTime + CurveAnimHelper::timeStep(path.setAnimNo), path.speed,
                    {f.fishMC->x(), f.fishMC->y()});
                if (std::hypot(next.x, next.y) <= f.criticalCircleR + f.gosaNum) {
                    const rt::Point at = testsupport::centreOf(*battle->tapBtn);
                    world->h.pointerDown(at.x, at.y);
                    world->h.step();
                    world->h.pointerUp(at.x, at.y);
                }
            }
            world->h.step();
        }
        ASSERT_NE(scene->battleResultPop, nullptr) << "the battle was not won";
        for (int i = 0; i < 1200 && !scene->fadeMC; ++i) {
            if (scene->levelUpPop) {
                // A level gained: the notice, its first-time conversation, then its close.
                if (scene->kaiwaBoxPop)
                    talkThrough();
                else if (scene->levelUpPop->closeBtn->visible())
                    tap(*scene->levelUpPop->closeBtn);
                else
                    world->h.step();
            } else if (scene->battleResultPop && scene->battleResultPop->closeBtn &&
                       scene->battleResultPop->closeBtn->mouseEnabled())
                tap(*scene->battleResultPop->closeBtn);
            else
                world->h.step();
        }
        ASSERT_NE(scene->fadeMC, nullptr) << "closing the result started no fade";
    }

    std::unique_ptr<testsupport::GameWorld> world;
    MainScene* scene = nullptr;
};

TEST_F(StoryEventsE2E, TheFirstChapterFromANewGameThroughTheTurtleRescueAndAfterARestart) {
    MainScene& s = play();
    // A new game: the scene starts the opening's event and asks for the diver's name.
    EXPECT_EQ(stat(1), SM::EVENT_STAT_KAISHI);
    // The name is confirmed through the two dialogs' first buttons (bit 1 of each).
    ASSERT_NE(s.firstSetupPop, nullptr);
    s.firstSetupPop->buttonFlg |= 1;
    steps(1);
    ASSERT_NE(s.firstSetupKakuninPop, nullptr);
    s.firstSetupKakuninPop->buttonFlg |= 1;
    steps(1);
    EXPECT_TRUE(coveredBlack()) << "the name's confirmation fades to black";
    fadesOut();
    EXPECT_EQ(s.firstSetupPop, nullptr);

    // The sea-surface clip plays the opening's last conversation; the dive ends it behind a
    // three-second black fade, and the level-1 field ends the opening's event three seconds on.
    s.kaiwaStartStory(1002);
    ASSERT_NE(s.kaiwaBoxPop, nullptr);
    EXPECT_EQ(talkThrough(), (std::vector<int>{1002}));
    ASSERT_TRUE(coveredBlack()) << "the opening ends behind a black fade";
    steps(1);
    shot("opening-end-black.png");
    EXPECT_EQ(s.opMC, nullptr) << "the opening's clip goes at full cover";
    Tables& t = world->pro().dataTables;
    EXPECT_NEAR(s.fieldMC->x(), t.getFieldAreaDataFieldX(1), 0.05);
    EXPECT_EQ(stat(1), SM::EVENT_STAT_KAISHI);
    steps(3 * 24 + 2);
    EXPECT_EQ(stat(1), SM::EVENT_STAT_END);
    EXPECT_EQ(stat(2), SM::EVENT_STAT_HASSEI);
    fadesOut();
    ASSERT_NE(s.helpPop, nullptr) << "the walking help opens as the screen clears";
    EXPECT_EQ(s.helpPop->startArgs.at(0), 5);
    tap(*s.helpPop->button("closeBtn"));
    steps(2);
    EXPECT_EQ(savedStat(1), SM::EVENT_STAT_END);
    EXPECT_EQ(savedStat(2), SM::EVENT_STAT_HASSEI);
    EXPECT_TRUE(s.headerMC->visible());

    // Key 2: the first swim reaches its trigger point and the doctor speaks.
    const int point = t.getEventDataNextEventKidouNo(row(2));
    ASSERT_LT(static_cast<std::size_t>(point), field().eventPointVec.size());
    const auto& at = *field().eventPointVec[static_cast<std::size_t>(point)];
    field().playerMC->setX(at.x());
    field().playerMC->setY(at.y());
    steps(2);
    ASSERT_NE(s.kaiwaBoxPop, nullptr) << "the trigger point opened no conversation";
    EXPECT_EQ(stat(2), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(talkThrough(), (std::vector<int>{1003}));
    steps(2);
    EXPECT_EQ(savedStat(2), SM::EVENT_STAT_END);
    EXPECT_EQ(savedStat(3), SM::EVENT_STAT_HASSEI);

    // Key 3: the harpoon on the seabed, picked up with the action button.
    field().standByCheckExIdx = 1;  // the diver stands at the harpoon
    steps(2);
    tap(*s.ketteiBtn);
    steps(1);
    ASSERT_NE(s.kaiwaBoxPop, nullptr) << "the harpoon opened no conversation";
    EXPECT_EQ(s.kaiwaBoxPop->kaiwaId, 1006);
    EXPECT_EQ(sm().getMoriVec.at(1), 1);
    EXPECT_EQ(talkThrough(), (std::vector<int>{1006}));
    steps(2);
    EXPECT_EQ(savedStat(3), SM::EVENT_STAT_END);
    EXPECT_EQ(savedStat(4), SM::EVENT_STAT_HASSEI);

    // Key 4: the field's turtle-rescue trigger starts its row and hands over to the battle.
    steps(30);  // past the encounter cool-down that follows a conversation
    sm().setStoryEvent(row(4), SM::EVENT_STAT_KAISHI);
    s.story->helpKameCallBack();
    winBattle();
    ASSERT_TRUE(coveredBlack());
    steps(1);
    EXPECT_EQ(s.tapEnabledFlg, 1) << "input waits behind the rescue fade";
    EXPECT_NEAR(s.fieldMC->x(), -758.15, 0.05);
    EXPECT_EQ(world->pro().afterEventPosVec[0], -718.15);
    fadesOut();
    EXPECT_EQ(s.battlePop, nullptr) << "the battle closed behind the cover";
    EXPECT_EQ(s.battleResultPop, nullptr);
    // The turtle's thanks, then the companion joins behind a one-second fade.
    ASSERT_NE(s.kaiwaBoxPop, nullptr);
    EXPECT_EQ(talkThrough(), (std::vector<int>{1007}));
    EXPECT_EQ(stat(4), SM::EVENT_STAT_END);
    EXPECT_EQ(stat(5), SM::EVENT_STAT_HASSEI);
    EXPECT_EQ(sm().haveFriend, 1);
    ASSERT_TRUE(coveredBlack()) << "the companion joins behind a fade";
    shot("companion-joins-black.png");
    fadesOut();
    EXPECT_TRUE(s.headerMC->visible());
    EXPECT_EQ(s.tapEnabledFlg, 0);
    steps(2);
    EXPECT_EQ(savedStat(4), SM::EVENT_STAT_END);
    EXPECT_EQ(savedStat(5), SM::EVENT_STAT_HASSEI);
    shot("after-key-4.png");

    // The game restarts from its save: the road goes on at key 5, the way to the town.
    MainScene& again = restart();
    EXPECT_EQ(stat(4), SM::EVENT_STAT_END);
    EXPECT_EQ(stat(5), SM::EVENT_STAT_HASSEI);
    EXPECT_EQ(again.kaiwaBoxPop, nullptr);
    const int point5 = world->pro().dataTables.getEventDataNextEventKidouNo(row(5));
    ASSERT_LT(static_cast<std::size_t>(point5), field().eventPointVec.size());
    const auto& at5 = *field().eventPointVec[static_cast<std::size_t>(point5)];
    field().playerMC->setX(at5.x());
    field().playerMC->setY(at5.y());
    steps(2);
    ASSERT_NE(again.kaiwaBoxPop, nullptr) << "key 5's trigger point opened no conversation";
    EXPECT_EQ(talkThrough(), (std::vector<int>{1004}));
    steps(2);
    EXPECT_EQ(savedStat(5), SM::EVENT_STAT_END);
    EXPECT_EQ(savedStat(6), SM::EVENT_STAT_HASSEI);

    // Key 6: the fish in front of the pipe. The field's trigger starts the row and hands over
    // to the battle; its result closes behind a fade that places the diver before the pipe and
    // starts the row's conversation, which shows the preserve.
    steps(30);
    sm().setStoryEvent(row(6), SM::EVENT_STAT_KAISHI);
    again.story->dokanSakanaCallBack();
    winBattle();
    ASSERT_TRUE(coveredBlack());
    steps(1);
    EXPECT_NEAR(again.fieldMC->x(), 1.2, 0.05);
    EXPECT_NEAR(again.fieldMC->y(), -878.9, 0.05);
    EXPECT_NEAR(field().playerX(), 265.85, 0.05);
    EXPECT_NEAR(field().friendMC->x(), 368.15, 0.05);
    shot("pipe-fish-covered.png");
    const int scales = sm().getItem4Vec.at(SM::ITEM_TAKARAMONO_UROKO_1);
    fadesOut();
    ASSERT_NE(again.kaiwaBoxPop, nullptr) << "the pipe fish's conversation opens as the screen clears";
    for (int i = 0; i < 100 && again.kaiwaBoxPop->textWrite->isStart(); ++i) steps(1);
    shot("pipe-fish-conversation.png");
    EXPECT_EQ(talkThrough(), (std::vector<int>{1036}));
    EXPECT_EQ(sm().getItem4Vec.at(SM::ITEM_TAKARAMONO_UROKO_1), scales + 1);
    steps(2);
    EXPECT_EQ(savedStat(6), SM::EVENT_STAT_END);
    EXPECT_EQ(savedStat(7), SM::EVENT_STAT_HASSEI);

    // Key 7: the girl at the town's gate; her conversation shows the town's banner.
    const int girl = world->pro().dataTables.getEventDataNextEventKidouNo(row(7));
    ASSERT_LT(static_cast<std::size_t>(girl), field().characterVec.size());
    auto& person = *field().characterVec[static_cast<std::size_t>(girl)];
    field().playerMC->setX(person.x());
    field().playerMC->setY(person.y() + 70);
    steps(3);
    ASSERT_EQ(again.fieldMC->standByKaiwaIdx, girl) << "the girl is in reach";
    tap(*again.ketteiBtn);
    steps(1);
    ASSERT_NE(again.kaiwaBoxPop, nullptr);
    EXPECT_EQ(stat(7), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(talkThrough(), (std::vector<int>{1008}));
    steps(2);
    EXPECT_EQ(savedStat(7), SM::EVENT_STAT_END);
    EXPECT_EQ(savedStat(8), SM::EVENT_STAT_HASSEI);
}

}  // namespace

// The story's end played from a saved game as a player meets it: the title's start, the diver
// swum up to the professor and the professor spoken to with the action button, the
// conversation read tap by tap to its ending tag; the credits scroll their 90 seconds beside the
// slides, the closing words with the days since the game began, the close button into the white;
// the conversation goes on to its end, the save on disk holds the ending's event ended and the
// after-ending visit armed, and the next scene of play stands in the chief's house.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/EndingPop.h"
#include "Pop/HelpPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Tables.h"
#include "TitleScene.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/render/SdlRenderer.h"
#include "engine/storage/SqlConnection.h"
#include "field/FIELD_BASE.h"
#include "field/MainSceneField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/FadeMC.h"
#include "mc/KaiwaBoxMC.h"
#include "mc/KetteiBtnMC.h"
#include "mc/SlideShowMC.h"
#include "scene/MainScene.h"
#include "support/PadWalk.h"
#include "support/ShellWorld.h"
#include "support/StoryPlayWorld.h"
#include "support/Taps.h"
#include "system/Loading.h"
#include "system/OneSQL.h"
#include "system/SaveValue.h"
#include "system/SceneController.h"

namespace {

using SM = StatusManager;
using testsupport::tapOn;

constexpr int ENDING_KEY = 104, AFTER_ENDING_KEY = 105;

class EndingE2E : public testsupport::StoryPlayWorld {
  protected:
    void beforeTheGame() override {
        renderer = std::make_unique<rt::SdlRenderer>(w->h.runtime(), 640, 1120);
        shots = std::filesystem::path(VELMORA_TEST_TMP) / "screens";
        std::filesystem::create_directories(shots);
    }
    void TearDown() override {
        renderer.reset();
        StoryPlayWorld::TearDown();
    }
    void shot(const std::string& name) {
        renderer->renderFrame();
        EXPECT_TRUE(renderer->savePng((shots / name).string()));
    }
    // A save near the story's end: every event before the ending's ended, the ending's waiting,
    // the last chapter open, the diver with the turtle by the submarine on layer 1.
    void savedGameBeforeTheEnding() {
        savedGameAt(ENDING_KEY, 1, 0, [](StatusManager& s) {
            s.playerName = "ナギ";
            s.setGgachaKaihouStat(6);  // the last chapter, opened by key 99
        });
    }

    std::filesystem::path shots;
    std::unique_ptr<rt::SdlRenderer> renderer;
};

TEST_F(EndingE2E, TheProfessorsLastWordsPlayTheCreditsToTheirEndAndTheSaveKeepsTheEnding) {
    savedGameBeforeTheEnding();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->currentFieldNo, SM::FIELD_KAITEI);
    // The professor, person 1, is the one to talk to; the save has the diver left a little below
    // him (the scene built anew there, as a change of field does), and the diver swims up until
    // the action button offers to talk to him, and presses it.
    const int professor = root->pro->dataTables.getEventDataNextEventKidouNo(row(ENDING_KEY));
    ASSERT_EQ(professor, 1);
    double px = field().characterVec.at(professor)->x(), py = field().characterVec.at(professor)->y();
    const double x = px, y = py + 90;
    root->pro->moveSelectField(SM::FIELD_KAITEI, {std::min(0.0, 320 - x), 530 - y, x, y, x, y});
    MainScene* first = scene;
    root->sceneController->toScene(root->mainSceneClass);
    scene = nextScene(first);
    ASSERT_NE(scene, nullptr);
    steps(30);
    closeHelp();
    auto& field = this->field();
    px = field.characterVec.at(professor)->x();
    py = field.characterVec.at(professor)->y();
    ASSERT_TRUE(testsupport::walkTowards(
        w->h, field, px, py + 50, [&] { return field.standByKaiwaIdx == professor; }, 300))
        << "diver at " << field.playerX() << "," << field.playerY() << ", the professor at " << px << ","
        << py;
    tap(*scene->ketteiBtn->getChildByName("tapArea"));
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, 6006);

    // Read on tap by tap until the ending tag opens the ending and the box waits for it.
    for (int i = 0; i < 3000 && !scene->endingPop; ++i) {
        KaiwaBoxPop* box = scene->kaiwaBoxPop.get();
        if (box && box->storyStat == KaiwaBoxPop::STAT_TAIKI && box->kaiwaBoxMC && !scene->fadeMC)
            tapOn(w->h, *box->kaiwaBoxMC);
        steps(1);
    }
    ASSERT_NE(scene->endingPop, nullptr) << "the conversation reached event_ending_start";
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->storyStat, KaiwaBoxPop::STAT_EVENT_ENDING);
    EndingPop& ending = *scene->endingPop;
    const int fps = root->fps;

    // The credits begin after the logo; the slides change on exact frame counts of the credits.
    int frames = 0;
    while (ending.animStat != EndingPop::ANIM_STAT_END_START && frames < 20 * fps) {
        steps(1);
        ++frames;
    }
    ASSERT_EQ(ending.animStat, EndingPop::ANIM_STAT_END_START);
    EXPECT_TRUE(ending.endRollMC->visible());
    EXPECT_EQ(ending.slideShowMC->currentDispIdx, 1);
    std::vector<int> changes;  // credits frames at which a new slide began
    int shown = ending.slideShowMC->currentDispIdx;
    while (ending.animStat == EndingPop::ANIM_STAT_END_START && frames < 120 * fps) {
        // Close does nothing while the credits run.
        if (ending.endRollCnt == 40 * fps) {
            tap(*ending.closeBtn);
            EXPECT_EQ(ending.stat, 1);
            EXPECT_EQ(scene->fadeMC, nullptr);
        }
        steps(1);
        ++frames;
        if (ending.slideShowMC->currentDispIdx != shown) {
            shown = ending.slideShowMC->currentDispIdx;
            changes.push_back(ending.endRollCnt);
            if (shown == 3) {
                steps(SlideShowMC::ALPHA_FLAME_NUM);
                frames += SlideShowMC::ALPHA_FLAME_NUM;
                shot("surroundings-credits-slide.png");
            }
        }
    }
    // Slides 2 to 6 at 16, 32, 48, 64 and 80 seconds of credits, slide 7 as they end.
    ASSERT_EQ(changes.size(), 6u);
    EXPECT_EQ(std::vector<int>(changes.begin(), changes.begin() + 5),
              (std::vector<int>{16 * fps, 32 * fps, 48 * fps, 64 * fps, 80 * fps}));
    EXPECT_EQ(shown, 7) << "the last slide comes with the closing words";
    EXPECT_FALSE(ending.endRollMC->visible());
    EXPECT_DOUBLE_EQ(ending.endRollMC->y(), EndingPop::ENDROLL_END_Y);

    // The closing words, then the buttons; only then do they take taps.
    while (ending.animStat != EndingPop::ANIM_STAT_TAIKI && frames < 130 * fps) {
        EXPECT_FALSE(ending.closeBtn->mouseEnabled()) << "state " << ending.animStat;
        steps(1);
        ++frames;
    }
    ASSERT_EQ(ending.animStat, EndingPop::ANIM_STAT_TAIKI);
    const std::string days = ending.dateText->htmlText();
    EXPECT_EQ(days.find("ナギがこの海に来てから"), 0u) << days;
    EXPECT_NE(days.find("0日"), std::string::npos) << "begun today: " << days;
    shot("surroundings-closing-words.png");

    // Close: the white rises over the ending, which closes behind it; the conversation goes on
    // to its end and the story moves on.
    tap(*ending.closeBtn);
    ASSERT_NE(scene->fadeMC, nullptr);
    for (int i = 0; i < 120 && scene->endingPop; ++i) steps(1);
    EXPECT_EQ(scene->endingPop, nullptr);
    shot("surroundings-ending-white.png");
    MainScene* before = scene;
    for (int i = 0; i < 600 && stat(ENDING_KEY) != SM::EVENT_STAT_END; ++i) {
        KaiwaBoxPop* box = scene->kaiwaBoxPop.get();
        if (box && box->storyStat == KaiwaBoxPop::STAT_TAIKI && box->kaiwaBoxMC)
            tapOn(w->h, *box->kaiwaBoxMC);
        steps(1);
    }
    EXPECT_EQ(stat(ENDING_KEY), SM::EVENT_STAT_END);
    EXPECT_EQ(stat(AFTER_ENDING_KEY), SM::EVENT_STAT_HASSEI);

    // The scene is built anew in the chief's house, and the save on disk keeps the ending seen
    // and the visit started.
    MainScene* after = nextScene(before);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->currentFieldNo, SM::FIELD_UNIQUE_SONCHO);
    EXPECT_EQ(root->pro->afterEndingStep, 1);
    // It is built under a closed black cover, which the visit's first row lifts.
    ASSERT_NE(after->fadeMC, nullptr) << "the chief's house opens under the black cover";
    EXPECT_TRUE(after->fadeMC->dark()->visible());
    const double cover = after->fadeMC->dark()->alpha();
    EXPECT_GT(cover, 0.5) << "closed from the start, and only just lifting";
    shot("after-ending-covered.png");
    steps(1);
    ASSERT_NE(after->fadeMC, nullptr);
    EXPECT_LT(after->fadeMC->dark()->alpha(), cover) << "the visit's first row lifts it";
    for (int i = 0; i < 120 && after->fadeMC; ++i) steps(1);
    EXPECT_EQ(after->fadeMC, nullptr) << "lifted and let go";
    ASSERT_NE(after->kaiwaBoxPop, nullptr) << "the visit's conversation goes on over the room";
    shot("after-ending-lifted.png");
    steps(2);
    EXPECT_EQ(savedStat(ENDING_KEY), SM::EVENT_STAT_END) << "the save keeps the ending seen";
    EXPECT_EQ(savedStat(AFTER_ENDING_KEY), SM::EVENT_STAT_KAISHI) << "the chief's house starts the visit";
}

}  // namespace

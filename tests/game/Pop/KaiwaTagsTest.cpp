// The box's one list of tags, walked: every tag it lists is played once in a box, on a row that
// also carries a line and a sound. A tag that waits is found in the state the list names for it
// and leaves it once the scene has answered; every other tag ends its row in the same frame (it
// goes on, shows its text or ends the conversation). A name the list lacks is an ordinary line.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Pop/KaiwaBoxPop.h"
#include "Pop/KaiwaTags.h"
#include "common/TextWrite.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/TextField.h"
#include "lib/StatusManager.h"
#include "mc/KaiwaBoxMC.h"
#include "support/AnsweringKaiwaOwner.h"
#include "support/GameWorld.h"
#include "support/KaiwaWorld.h"

namespace {

using namespace testsupport;

constexpr const char* ROW_TEXT = "タグの行";
constexpr const char* NEXT_TEXT = "つぎの行";
constexpr int FIRST_ID = 2001;
constexpr int WAIT_LIMIT = 400;  // frames: the longest wait here is the submarine's five seconds

// The argument a tag's row carries: a figure list, a camera aim, a place, a number.
std::string argumentOf(const std::string& tag) {
    static const std::map<std::string, std::string> args{
        {"move_camera_first", "700@900:6"}, {"move_camera", "700@900:6"}, {"move_camera_back", "6"},
        {"move_camera_reset", "6"},         {"location_disp", "1,1,3"},   {"location_disp_next", "1,1,3"},
        {"event_BunkiUranai", "5,1,2"},     {"kaiwa_jump", "1"},          {"picture_disp", "1"}};
    auto it = args.find(tag);
    return it == args.end() ? "0,1" : it->second;
}

class KaiwaTagsWalk : public ::testing::Test {
  protected:
    void SetUp() override {
        // One conversation per tag: the tag's row (labelled 5, with a line, a sound, a move for the
        // player and both choice jumps at label 1), the line after it, and the row labelled 1.
        std::vector<KaiwaRow> rows;
        int id = FIRST_ID;
        for (const KaiwaTag& t : kaiwaTags()) {
            const std::string cid = std::to_string(id++);
            KaiwaRow row{{{K_FIELD, "1"},
                          {K_ID, cid},
                          {K_TAG, t.name},
                          {K_TEXT, ROW_TEXT},
                          {K_SE, "SE_BUTTON"},
                          {K_EVENT, argumentOf(t.name)},
                          {K_STORYNO, "5"},
                          {K_SELECT1, "はい"},
                          {K_SELECT2, "いいえ"},
                          {K_JUMP1, "1"},
                          {K_JUMP2, "1"}}};
            row.cells[19] = "3,3,2,40,4";  // move_player: four frames towards the viewer
            rows.push_back(row);
            rows.push_back({{{K_FIELD, "1"}, {K_ID, cid}, {K_TEXT, NEXT_TEXT}}});
            rows.push_back({{{K_FIELD, "1"}, {K_ID, cid}, {K_TEXT, NEXT_TEXT}, {K_STORYNO, "1"}}});
        }
        rows.push_back({{{K_FIELD, "1"}, {K_ID, "9998"}, {K_TEXT, "x"}}});
        world.tables["KaiwaStory1Data.txt"] = kaiwaTable(rows);
        world.start();
        for (int n = 1; n <= 60; ++n) owner.characters[n] = std::make_shared<rt::Sprite>();
        for (auto& f : figures) f = std::make_shared<rt::Sprite>();
    }

    // Opens the box on the tag's conversation and runs its first row.
    void open(int k) {
        box = std::make_shared<KaiwaBoxPop>();
        world.root->addChild(box);
        owner.box = box.get();
        box->startPop(FIRST_ID + k, &owner, {}, KaiwaBoxPop::KAIWA_STORY);
        box->setNpc(figures[0], figures[1], figures[2], figures[3], figures[4], figures[5], figures[6],
                    figures[7], figures[8], figures[9]);
        frame();
    }
    void frame() {
        world.h.step();
        owner.answer();
        if (box->stat > 0) box->play_loop();
    }
    void close() {
        box->_delete();
        if (auto* p = box->parent()) p->removeChild(box.get());
        owner.box = nullptr;
        box.reset();
    }

    GameWorld world;
    AnsweringKaiwaOwner owner;
    std::shared_ptr<KaiwaBoxPop> box;
    std::array<std::shared_ptr<rt::DisplayObject>, 10> figures;
};

TEST_F(KaiwaTagsWalk, EveryListedTagPlaysOnceAndEachWaitEndsWhenTheSceneAnswers) {
    const auto& tags = kaiwaTags();
    ASSERT_GT(tags.size(), 300u);
    std::set<int> waitsSeen;
    for (std::size_t k = 0; k < tags.size(); ++k) {
        const KaiwaTag& t = tags[k];
        SCOPED_TRACE(t.name);
        // A fade-in uncovers a layer: the scene's own cover is up before its conversation.
        owner.layerUp = t.name.rfind("fadein_", 0) == 0;
        open(static_cast<int>(k));
        if (t.waitStat != 0) {
            EXPECT_EQ(box->storyStat, t.waitStat) << "the row waits in its own state";
            waitsSeen.insert(t.waitStat);
            int frames = 0;
            while (box->storyStat == t.waitStat && frames++ < WAIT_LIMIT) frame();
            EXPECT_NE(box->storyStat, t.waitStat) << "the wait never ended";
        } else {
            EXPECT_TRUE(box->storyStat == KaiwaBoxPop::STAT_TAIKI || box->storyStat == KaiwaBoxPop::STAT_END)
                << "storyStat " << box->storyStat << ": a row of a tag without a wait is done in its frame";
        }
        close();
    }
    // The waits of the camera, the screen fades and the figures' fades are among them.
    for (int stat : {KaiwaBoxPop::STAT_MOVE_CAMERA, KaiwaBoxPop::STAT_MOVE_CAMERA_BACK,
                     KaiwaBoxPop::STAT_MOVE_CAMERA_RESET, KaiwaBoxPop::STAT_START_FADE_OUT,
                     KaiwaBoxPop::STAT_START_FADE_IN, KaiwaBoxPop::STAT_CHARA_FADE_DISP,
                     KaiwaBoxPop::STAT_CHARA_FADE_HIDE})
        EXPECT_EQ(waitsSeen.count(stat), 1u) << "state " << stat;
}

TEST_F(KaiwaTagsWalk, TheListHoldsThePosesOfEveryFigureAndNoNearMiss) {
    for (const char* name : {"player_mae", "npc10_jump_*_b", "npc1_koura_left", "npc_ude_age", "delay_6f",
                             "defalt_text_size_all", "event_tut_tagetHuntEnd", "kame_kaihou", "fadein_w"})
        EXPECT_NE(findKaiwaTag(name), nullptr) << name;
    // Names are compared exactly: a letter's case, a blank, a shell pose of another figure.
    for (const char* name : {"Player_mae", "fadeout_b ", "npc2_koura_mae", "npc11_mae", "npc01_mae",
                             "delay_1.5", "default_text_size_all", ""})
        EXPECT_EQ(findKaiwaTag(name), nullptr) << "\"" << name << "\"";
}

}  // namespace

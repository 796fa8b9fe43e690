// The hop tags of the conversation box: which figure hops, how often, with or without the hop
// sound, and the end of endless hops; each row goes on at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Pop/KaiwaBoxPop.h"
#include "common/TextWrite.h"
#include "support/GameWorld.h"
#include "support/KaiwaWorld.h"

namespace {

using namespace testsupport;

// Conversation 1001 of a tag row and a line, then 1002, opened in a box over the recording owner;
// `play` runs the tag's frame.
struct HopBox {
    explicit HopBox(const std::string& tag, const std::string& line) {
        world.tables["KaiwaStory1Data.txt"] = kaiwaTable(
            {storyRow(tag), storyRow("", line), {{{K_FIELD, "1"}, {K_ID, "1002"}, {K_TEXT, "x"}}}});
        world.start();
        box = std::make_shared<KaiwaBoxPop>();
        world.root->addChild(box);
        box->startPop(1001, &owner, {}, KaiwaBoxPop::KAIWA_STORY);
    }
    void play() {
        world.h.step();
        owner.poll(box);
    }

    GameWorld world;
    KaiwaOwnerDouble owner;
    std::shared_ptr<KaiwaBoxPop> box;
};

TEST(KaiwaHopTags, EachHopTagHopsItsFigureAndGoesOn) {
    struct Case {
        const char* tag;
        int figure;  // 0 the player, k npc k
        int hops;    // -1 endless, 0 the end
        bool sound;
    };
    const std::vector<Case> cases = {
        {"player_jump_1", 0, 1, true},    {"player_jump_3", 0, 3, true},    {"player_jump_*", 0, -1, true},
        {"player_jump_2_b", 0, 2, false}, {"npc1_jump_1", 1, 1, true},      {"npc10_jump_*_b", 10, -1, false},
        {"npc3_jump_end", 3, 0, false},   {"player_jump_end", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        HopBox hop(c.tag, "ぴょん");
        std::vector<std::shared_ptr<rt::Sprite>> npcs;
        for (int k = 0; k < 10; ++k) npcs.push_back(std::make_shared<rt::Sprite>());
        hop.box->setNpc(npcs[0], npcs[1], npcs[2], npcs[3], npcs[4], npcs[5], npcs[6], npcs[7], npcs[8],
                        npcs[9]);
        const int before = hop.world.soundsPlayed("SE_jump");
        hop.play();
        ASSERT_EQ(hop.owner.jumps.size(), 1u);
        const rt::DisplayObject* expected =
            c.figure == 0 ? hop.owner.playerMC.get() : npcs[static_cast<std::size_t>(c.figure - 1)].get();
        EXPECT_EQ(hop.owner.jumps[0].first, expected);
        EXPECT_EQ(hop.owner.jumps[0].second, c.hops);
        EXPECT_EQ(hop.world.soundsPlayed("SE_jump") - before, c.sound ? 1 : 0);
        EXPECT_EQ(hop.box->currentKaiwaNo, 2);  // went on to the next row in the same frame
    }
}

TEST(KaiwaHopTags, AHopOfAnUnboundFigureGoesOnWithoutHopping) {
    HopBox hop("npc4_jump_2", "ぴょん");
    hop.play();
    EXPECT_TRUE(hop.owner.jumps.empty());
    EXPECT_EQ(hop.box->currentKaiwaNo, 2);
}

TEST(KaiwaHopTags, TheTurtleSetFreeFollowsThePlayerAgainAndTheConversationGoesOn) {
    HopBox hop("kame_kaihou", "いこう");
    hop.play();
    EXPECT_EQ(hop.owner.friendFollows, 1);
    EXPECT_EQ(hop.box->currentKaiwaNo, 2);
}

}  // namespace

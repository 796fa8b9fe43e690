// The hop tags of the conversation box: which figure hops, how often, with or without the hop
// sound, and the end of endless hops; each row goes on at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Pop/KaiwaBoxPop.h"
#include "common/TextWrite.h"
#include "support/GameWorld.h"
#include "support/KaiwaWorld.h"

namespace {

using namespace testsupport;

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
        GameWorld world;
        world.tables["KaiwaStory1Data.txt"] =
            kaiwaTable({{{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TAG, c.tag}}},
                        {{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TEXT, "ぴょん"}}},
                        {{{K_FIELD, "1"}, {K_ID, "1002"}, {K_TEXT, "x"}}}});
        world.start();
        KaiwaOwnerDouble owner;
        auto box = std::make_shared<KaiwaBoxPop>();
        world.root->addChild(box);
        std::vector<std::shared_ptr<rt::Sprite>> npcs;
        for (int k = 0; k < 10; ++k) npcs.push_back(std::make_shared<rt::Sprite>());
        box->startPop(1001, &owner, {}, KaiwaBoxPop::KAIWA_STORY);
        box->setNpc(npcs[0], npcs[1], npcs[2], npcs[3], npcs[4], npcs[5], npcs[6], npcs[7], npcs[8], npcs[9]);
        const int before = world.soundsPlayed("SE_jump");
        world.h.step();
        owner.poll(box);
        ASSERT_EQ(owner.jumps.size(), 1u);
        const rt::DisplayObject* expected =
            c.figure == 0 ? owner.playerMC.get() : npcs[static_cast<std::size_t>(c.figure - 1)].get();
        EXPECT_EQ(owner.jumps[0].first, expected);
        EXPECT_EQ(owner.jumps[0].second, c.hops);
        EXPECT_EQ(world.soundsPlayed("SE_jump") - before, c.sound ? 1 : 0);
        EXPECT_EQ(box->currentKaiwaNo, 2);  // went on to the next row in the same frame
    }
}

TEST(KaiwaHopTags, AHopOfAnUnboundFigureGoesOnWithoutHopping) {
    GameWorld world;
    world.tables["KaiwaStory1Data.txt"] =
        kaiwaTable({{{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TAG, "npc4_jump_2"}}},
                    {{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TEXT, "ぴょん"}}},
                    {{{K_FIELD, "1"}, {K_ID, "1002"}, {K_TEXT, "x"}}}});
    world.start();
    KaiwaOwnerDouble owner;
    auto box = std::make_shared<KaiwaBoxPop>();
    world.root->addChild(box);
    box->startPop(1001, &owner, {}, KaiwaBoxPop::KAIWA_STORY);
    world.h.step();
    owner.poll(box);
    EXPECT_TRUE(owner.jumps.empty());
    EXPECT_EQ(box->currentKaiwaNo, 2);
}

TEST(KaiwaHopTags, TheTurtleSetFreeFollowsThePlayerAgainAndTheConversationGoesOn) {
    GameWorld world;
    world.tables["KaiwaStory1Data.txt"] =
        kaiwaTable({{{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TAG, "kame_kaihou"}}},
                    {{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TEXT, "いこう"}}},
                    {{{K_FIELD, "1"}, {K_ID, "1002"}, {K_TEXT, "x"}}}});
    world.start();
    KaiwaOwnerDouble owner;
    auto box = std::make_shared<KaiwaBoxPop>();
    world.root->addChild(box);
    box->startPop(1001, &owner, {}, KaiwaBoxPop::KAIWA_STORY);
    world.h.step();
    owner.poll(box);
    EXPECT_EQ(owner.friendFollows, 1);
    EXPECT_EQ(box->currentKaiwaNo, 2);
}

}  // namespace

// Where the shipped layout of layer 3 puts what its story leads the diver to: the three fixed fish
// of the fish quest where the quest's pins show, each with the seaweed it guards beside it; no
// chest or bonus spot whose dialog would open while a fish of the quest is hunted; the pirates
// and the stage of their victory below the ladder, west of the line of area 20.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "Tables.h"
#include "TextManager.h"
#include "engine/assets/Library.h"
#include "engine/display/Symbol.h"

namespace {

constexpr const char* LAYOUT = "FIELD_KAITEI_03";

struct Spot {
    double x = 0, y = 0;
};

class FishQuestPlacementContent : public ::testing::Test {
  protected:
    void SetUp() override {
        lib.loadDirectory(rt::Library::defaultDirectory());
        for (const char* f :
             {"EventData.txt", "FieldData.txt", "FieldCharacterData.txt", "BattleEventData.txt"})
            tm.addFile(f);
    }
    Spot at(const std::string& name, const std::string& layout = LAYOUT) {
        for (const auto& c : lib.symbol(layout)->children)
            if (c.name == name && !c.keys.empty())
                return {c.keys.front().x.value_or(0), c.keys.front().y.value_or(0)};
        ADD_FAILURE() << layout << " lacks " << name;
        return {};
    }
    // Whether a reward spot's dialog opens while the diver hunts from the fish's spot or a step
    // round it.
    bool opensBeside(Spot fish, Spot reward) {
        constexpr int TOUCH = 301;
        for (double dx = -150; dx <= 150; dx += 10)
            for (double dy = -100; dy <= 100; dy += 10)
                if (std::abs(int(fish.x + dx - reward.x)) < TOUCH &&
                    std::abs(int(fish.y + dy - reward.y)) < TOUCH)
                    return true;
        return false;
    }
    static constexpr const char* REWARDS[] = {"takarabakoGold_1", "teikiBonusPearl_1", "teikiBonusMoney_1"};
    static double apart(Spot a, Spot b) { return std::hypot(a.x - b.x, a.y - b.y); }

    rt::Library lib;
    TextManager tm;
    Tables tables{tm, [] { return 16; }, [] { return 1; }};  // layer 3 selected
};

TEST_F(FishQuestPlacementContent, EachFixedFishStandsAtItsQuestPinWithItsSeaweedBesideIt) {
    const int row = tables.getEventDataMatchEventKeyIndex(45);
    ASSERT_EQ(tables.getEventDataKey(row), 45);
    const Spot pins[] = {{double(tables.getEventDataPinX(row)), double(tables.getEventDataPinY(row))},
                         {double(tables.getEventDataPin2X(row)), double(tables.getEventDataPin2Y(row))},
                         {double(tables.getEventDataPin3X(row)), double(tables.getEventDataPin3Y(row))}};
    for (const auto& tag :
         {tables.getEventDataMapTag(row), tables.getEventDataMapTag2(row), tables.getEventDataMapTag3(row)})
        ASSERT_EQ("FIELD_" + tag, LAYOUT);
    constexpr double PIN_REACH = 285;  // 200 either way: well within the screen round the guide arrow
    constexpr double BESIDE = 260;     // in view with its fish, clear of the fish's own spot
    for (int i = 0; i < 3; ++i) {
        const std::string fish = "character_" + std::to_string(32 + i);
        const std::string seaweed = "checkObject_" + std::to_string(40 + i);
        EXPECT_LE(apart(at(fish), pins[i]), PIN_REACH) << fish << " and pin " << i + 1;
        EXPECT_LE(apart(at(seaweed), at(fish)), BESIDE) << seaweed << " beside " << fish;
        EXPECT_GE(apart(at(seaweed), at(fish)), 90) << seaweed << " on top of " << fish;
    }
}

// A chest or bonus spot opens its dialog, holding the pad, while the diver's origin is nearer than
// his drawn size (300) across and down; the diver hunts a fish of the quest from its spot or a
// step round it.
TEST_F(FishQuestPlacementContent, NoRewardSpotOpensWhileAFishOfTheQuestIsHunted) {
    for (int n = 1; n <= 43; ++n) {
        if (tables.getFieldCharacterDataCharacterSyubetu(n) != 2) continue;  // the layer's fish shapes
        const Spot fish = at("character_" + std::to_string(n));
        for (const char* reward : REWARDS) {
            const Spot r = at(reward);
            EXPECT_FALSE(opensBeside(fish, r))
                << reward << " at " << r.x << "," << r.y << " opens beside character_" << n << " at "
                << fish.x << "," << fish.y;
        }
    }
}

// The fixed fish of layers 4 and 5 are battles of their own, hunted the same way.
TEST_F(FishQuestPlacementContent, NoRewardSpotOpensWhileAFixedFishOfTheDeepestLayersIsHunted) {
    const std::pair<const char*, int> fixedFish[] = {
        {"FIELD_KAITEI_04", 32}, {"FIELD_KAITEI_05", 1}, {"FIELD_KAITEI_05", 2}};
    for (const auto& [layout, n] : fixedFish) {
        const Spot fish = at("character_" + std::to_string(n), layout);
        for (const char* reward : REWARDS) {
            const Spot r = at(reward, layout);
            EXPECT_FALSE(opensBeside(fish, r)) << layout << ": " << reward << " opens beside character_" << n;
        }
    }
}

TEST_F(FishQuestPlacementContent, ThePiratesAndTheirVictorysStageLieInAreaTwenty) {
    const double line = at("gate_1").x;  // area 20 ends at gate 1's line, area 21 begins
    const double stageX = tables.getBattleEventDataWinPlayerX(4);
    EXPECT_LT(stageX, line);
    for (int n : {1, 2, 35}) {
        SCOPED_TRACE("character " + std::to_string(n));
        EXPECT_EQ(tables.getFieldCharacterDataFieldCharMatchaAreaNo(16, n), 20);
        const Spot p = at("character_" + std::to_string(n));
        EXPECT_LT(p.x, line);
        EXPECT_LE(apart(p, {stageX, double(tables.getBattleEventDataWinPlayerY(4))}), 500)
            << "on the stage, turned to the diver by the victory scene";
    }
}

}  // namespace

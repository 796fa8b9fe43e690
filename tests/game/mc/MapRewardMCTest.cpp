// The seabed's reward objects frame by frame: a chest opening to its "pop" with its sounds once
// each, its countdown hiding and showing it, the gold chest's look by number, the bonus spots'
// two states and the money spot's bobbing; and in a field, the chest's hand-over setting its
// countdown by the clock and opening the chest dialog.
#include <gtest/gtest.h>

#include "engine/assets/Library.h"
#include "mc/MapRewardMC.h"
#include "support/FieldWorld.h"

namespace fieldtest {
namespace {

using SM = StatusManager;

// Fixture for the reward objects: on top of the field world it adds a way to create one linked
// symbol by itself, without building a field. The last test skips that helper and takes its chest
// from a built field instead.
class MapRewardMCTest : public FieldWorld {
  protected:
    template <class T>
    std::shared_ptr<T> make(const char* symbol) {
        // The cast yields null when the symbol is bound to a class that is not a T, so a wrong
        // binding stops the test here with the symbol's name rather than at a later null
        // dereference.
        auto clip = std::dynamic_pointer_cast<T>(rt::Library::of(w.h.runtime()).create(symbol));
        if (!clip) throw std::logic_error(std::string("no class bound to ") + symbol);
        w.root->addChild(clip);
        return clip;
    }
};

TEST_F(MapRewardMCTest, AChestOpensToItsPopPlayingEachSoundOnceOnItsFrame) {
    for (const char* symbol : {"map_takarabakoMC", "map_takarabakoGoldMC"}) {
        auto chest = make<MapTakarabakoMC>(symbol);
        // The loop covers a normal and a gold chest through the same base type, so slot 2 is made
        // available in both countdown tables.
        sm().takarabakoNormalTimeVec[2] = -1;  // as after a new game: available
        sm().takarabakoGoldTimeVec[2] = -1;
        chest->setTakarabakoNo(2);
        ASSERT_EQ(chest->stat, MapTakarabakoMC::STAT_ENABLED) << symbol;
        EXPECT_TRUE(chest->visible());
        EXPECT_EQ(chest->currentFrame(), 1);
        // The play counts are cumulative and the second chest starts with the first one's sounds
        // already counted, so each pass measures against its own baseline.
        const int koton = w.soundsPlayed("SE_koton"), kiraan = w.soundsPlayed("SE_kiraan");
        chest->openStart();
        EXPECT_EQ(chest->stat, MapTakarabakoMC::STAT_OPEN);
        std::vector<int> kotonFrames, kiraanFrames;
        int popFrame = 0;
        for (int i = 0; i < 80 && !popFrame; ++i) {
            chest->play_loop();
            // The frames recorded so far are added to the baseline, so only a new play adds an
            // entry. With a baseline of 2, the first play gives 3 > 2 + 0 and the next needs 4 > 2
            // + 1. The frame is read before the step below, while the clip is still on the frame
            // whose play_loop made the sound.
            if (w.soundsPlayed("SE_koton") > koton + static_cast<int>(kotonFrames.size()))
                kotonFrames.push_back(chest->currentFrame());
            if (w.soundsPlayed("SE_kiraan") > kiraan + static_cast<int>(kiraanFrames.size()))
                kiraanFrames.push_back(chest->currentFrame());
            if (chest->popOpenFlg() == 1) popFrame = chest->currentFrame();
            w.h.step();
        }
        EXPECT_EQ(kotonFrames,
                  (std::vector<int>{chest->frameOfLabel("SE_koton"), chest->frameOfLabel("SE_koton_2")}))
            << symbol;
        EXPECT_EQ(kiraanFrames, std::vector<int>{chest->frameOfLabel("SE_kiraan")}) << symbol;
        EXPECT_EQ(popFrame, chest->frameOfLabel("pop")) << symbol;
        // Opening again while it opens is the field's to refuse; the chest stays open.
        EXPECT_EQ(chest->stat, MapTakarabakoMC::STAT_OPEN);
    }
}

TEST_F(MapRewardMCTest, AChestWaitsHiddenOnItsCountdownAndComesBackClosed) {
    auto chest = make<MapTakarabakoMC>("map_takarabakoMC");
    sm().takarabakoNormalTimeVec[3] = 30;
    chest->setTakarabakoNo(3);
    EXPECT_TRUE(chest->disabled());
    EXPECT_FALSE(chest->visible());
    chest->play_loop();
    EXPECT_FALSE(chest->visible());
    // Zero counts as available just as -1 does. The next play_loop picks the change up by itself,
    // with no second setTakarabakoNo.
    sm().takarabakoNormalTimeVec[3] = 0;
    chest->play_loop();
    EXPECT_EQ(chest->stat, MapTakarabakoMC::STAT_ENABLED);
    EXPECT_TRUE(chest->visible());
    EXPECT_EQ(chest->currentFrame(), 1);
}

TEST_F(MapRewardMCTest, AGoldChestShowsTheLookOfItsNumberOnly) {
    auto chest = make<MapTakarabakoGoldMC>("map_takarabakoGoldMC");
    chest->setTakarabakoNo(4);
    // The closed and the open art each hold their own set of six looks, so both must agree on the
    // number.
    for (const char* holder : {"closeMC", "openMC"}) {
        auto* c = chest->getChildByName(holder)->asContainer();
        ASSERT_NE(c, nullptr);
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(c->getChildByName("_" + std::to_string(k))->visible(), k == 4) << holder << k;
    }
}

TEST_F(MapRewardMCTest, ASpotShowsItsWaitingArtAndTheMoneySpotRisesFirstFor23Frames) {
    auto money = make<MapBonusMoneyMC>("map_BonusMoneyMC");
    sm().teikiBonusMoneyTimeVec[1] = 100;
    money->setBonusNo(1);
    EXPECT_TRUE(money->disabled());
    EXPECT_TRUE(money->getChildByName("nothingMC")->visible());
    for (const char* p : {"light1", "light2", "enabledDispMC", "gokou"})
        EXPECT_FALSE(money->getChildByName(p)->visible()) << p;
    EXPECT_TRUE(money->visible()) << "the spot stays visible while it waits";
    auto* art = money->getChildByName("enabledDispMC");
    const double y0 = art->y();
    money->play_loop();
    EXPECT_EQ(art->y(), y0) << "a waiting spot does not move";

    sm().teikiBonusMoneyTimeVec[1] = 0;
    // Refreshing through updateDisp rather than play_loop leaves the bobbing at its start, so the
    // first run below is counted from its first frame.
    money->updateDisp();
    EXPECT_FALSE(money->disabled());
    EXPECT_FALSE(money->getChildByName("nothingMC")->visible());
    EXPECT_EQ(money->getChildByName("gokou")->rotation(), 0);
    // Runs of frames going the same way.
    std::vector<int> runs;
    double last = art->y();
    int dir = 0;
    // 95 frames make one run of 23 and three of 24. Since dir starts at 0, which matches neither
    // direction, the first frame opens the first run.
    for (int i = 0; i < 23 + 24 * 3; ++i) {
        money->play_loop();
        const int d = art->y() < last ? -1 : 1;
        last = art->y();
        if (d == dir) {
            ++runs.back();
        } else {
            runs.push_back(1);
            dir = d;
        }
    }
    ASSERT_GE(runs.size(), 4u);
    EXPECT_EQ(runs[0], 23);
    EXPECT_EQ(runs[1], 24);
    EXPECT_EQ(runs[2], 24);
    // One degree for each of the 95 enabled frames; the play_loop made while the spot was waiting
    // added nothing.
    EXPECT_NEAR(money->getChildByName("gokou")->rotation(), 23 + 24 * 3, 1e-6);

    auto pearl = make<MapBonusPearlMC>("map_BonusPearlMC");
    sm().teikiBonusPearlTimeVec[2] = -1;
    pearl->setBonusNo(2);
    EXPECT_FALSE(pearl->disabled());
    EXPECT_TRUE(pearl->getChildByName("light1")->visible());
}

// A field with a real chest before the diver, opened through the action button's dispatch.
TEST_F(MapRewardMCTest, TheHandOverSetsTheCountdownByTheClockAndOpensTheDialog) {
    // The wait is in seconds up to the next reset. On a layer 11:59:30 leaves 30 until noon, and
    // noon itself already counts toward midnight, 43200. On field 37 noon is no boundary: 09:00
    // waits 54000, not 10800.
    struct Case {
        const char* what;
        int field;
        int64_t unixMs;
        int wait;
    };
    // Midnight of 2026-01-01 in the runtime's own time zone (its offset is UTC minus local time).
    const int64_t utcDay = 1767225600000;
    // With a zone nine hours ahead of UTC the offset is -540 minutes, so DAY falls 32,400,000 ms
    // before the UTC midnight, which is local midnight there.
    const int64_t DAY = utcDay + w.h.runtime().calendar().timezoneOffsetMinutes(utcDay) * 60000LL;
    const Case cases[] = {
        {"11:59:30 on a layer", 1, DAY + (11 * 3600 + 59 * 60 + 30) * 1000LL, 30},
        {"12:00:00 on a layer", 1, DAY + 12 * 3600 * 1000LL, 12 * 3600},
        {"09:00:00 on the scale hub", 37, DAY + 9 * 3600 * 1000LL, 15 * 3600},
    };
    for (const auto& c : cases) {
        select(c.field);
        std::vector<Placed> things = figures();
        things.push_back({"takarabako_1", "map_takarabakoMC", 320, 700});
        field = build("chest_field", 2, 1, things);
        auto* chest = dynamic_cast<MapTakarabakoMC*>(field->takarabakoVec.at(1).get());
        ASSERT_NE(chest, nullptr);
        // The previous case left its wait in this slot, which would make the new chest start
        // disabled. The reset has to come before setTakarabakoNo.
        sm().takarabakoNormalTimeVec[5] = -1;
        chest->setTakarabakoNo(5);
        // An entry left from the previous case would end the loop below before its first frame.
        scene.chestPops.clear();
        chest->openStart();
        for (int i = 0; i < 80 && scene.chestPops.empty(); ++i) {
            // The hand-over reads the clock on the "pop" frame.
            if (chest->currentFrame() == chest->frameOfLabel("pop")) w.h.clock().setUnixMs(c.unixMs);
            // This has to precede the field's play_loop, which runs the chest and, on this frame,
            // the hand-over that reads the clock.
            field->play_loop();
            w.h.step();
        }
        ASSERT_EQ(scene.chestPops.size(), 1u) << c.what;
        // The 5 is the number given through setTakarabakoNo, not the chest's index 1 in
        // takarabakoVec.
        EXPECT_EQ(scene.chestPops[0], std::make_pair(0, 5)) << c.what;
        EXPECT_EQ(sm().takarabakoNormalTimeVec[5], c.wait) << c.what;
        EXPECT_TRUE(chest->disabled()) << c.what;
        EXPECT_FALSE(chest->visible()) << "the chest disappears at once: " << c.what;
    }
}

}  // namespace
}  // namespace fieldtest

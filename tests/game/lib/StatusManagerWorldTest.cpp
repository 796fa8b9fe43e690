// Areas reached, warps and gates opened, character positions, sound switches, the guide, the
// review request, the terms and the one-shot story flags, each marking the save as it should.
#include "RulesFixture.h"

namespace gamestate_test {
namespace {

using SM = StatusManager;

class WorldTest : public RulesTest {};

TEST_F(WorldTest, TheFirstArrivalInArea11SetsTheFlagOfItsRow) {
    build();
    const int row = pro->dataTables.getFieldAreaDataAreaNoMatchIndex(11);
    // The flags are indexed by the row of the area table, not by the area number. Area 11 stands
    // in row 3, so flag 3 is set and flag 11 must stay 0.
    ASSERT_EQ(row, 3);
    save();
    sm().setAreaToutatsuVec(row);
    EXPECT_EQ(sm().areaToutatsuVec[3], 1);
    EXPECT_EQ(sm().areaToutatsuVec[11], 0);
    EXPECT_TRUE(dirty());
}

TEST_F(WorldTest, OpeningAnOpenWarpLeavesTheDirtyFlagAsItWas) {
    build();
    sm().setWarpKaihouVec(5);
    EXPECT_EQ(sm().warpKaihouVec[5], 1);
    EXPECT_TRUE(dirty());
    // The mark of the first opening has to be cleared, or the check after the second could not
    // show that opening an open warp leaves it alone.
    save();
    sm().setWarpKaihouVec(5);
    EXPECT_FALSE(dirty());
    // An area without a warp number writes warp flag 0, which no icon reads.
    sm().setWarpKaihouVec(0);
    EXPECT_EQ(sm().warpKaihouVec[0], 1);
}

TEST_F(WorldTest, OpeningAGatePaysItsPrice) {
    build();
    sm().money = 300;
    save();
    // The price is taken from the money and added to the log of money spent: 300 - 250 leaves 50
    // and the log shows 250. With gate 200 neither step happens.
    sm().areaKaihouSyori(9, 250);
    EXPECT_EQ(sm().areaKaihouVec[9], SM::AREA_KAIHOU_ATO);
    EXPECT_DOUBLE_EQ(sm().money, 50);
    EXPECT_EQ(sm().logUseAllMoney, 250);
    EXPECT_TRUE(dirty());
    sm().areaKaihouSyori(200, 10);  // no such gate: nothing paid
    EXPECT_DOUBLE_EQ(sm().money, 50);
}

TEST_F(WorldTest, LockAndDoorStatesReadThroughACheck) {
    build();
    // A price of 0 opens the gate without the test having to give the player money first.
    sm().areaKaihouSyori(9, 0);
    sm().setTobiraKagiKaizyo(3);
    struct Case {
        int no, lock, door;
    };
    // Gate 9 and door 3 are the ones opened. Numbers outside the vectors, such as -4 and 200, read
    // 0 instead of reaching past the end, and so does door 6, one beyond the last.
    for (const Case& c : {Case{9, SM::AREA_KAIHOU_ATO, 0}, Case{3, SM::AREA_KAIHOU_MAE, 1}, Case{0, 0, 0},
                          Case{-4, 0, 0}, Case{200, 0, 0}, Case{6, 0, 0}}) {
        EXPECT_EQ(sm().getAreaKaihou(c.no), c.lock) << c.no;
        EXPECT_EQ(sm().getTobiraKagi(c.no), c.door) << c.no;
    }
}

TEST_F(WorldTest, CharacterPositionsAreRecordedWithoutMarking) {
    build();
    save();
    // 364 is the last index of 365 positions. Moving a character does not mark the model, so a
    // position reaches the disk only when something else causes a save, as addMoney() does below.
    sm().setCharacterZahyou(364, 12.5, -3.25);
    sm().setCharacterZahyouFlg(2);
    EXPECT_DOUBLE_EQ(sm().charaZahyouXVec[364], 12.5);
    EXPECT_DOUBLE_EQ(sm().charaZahyouYVec[364], -3.25);
    EXPECT_EQ(sm().charaZahyouFlgVec[2], 1);
    EXPECT_FALSE(dirty());
    sm().setCharacterZahyou(365, 1, 1);  // outside: ignored
    sm().addMoney(1);                    // the next marked save takes the positions along
    save();
    auto& again = restartRules();
    EXPECT_DOUBLE_EQ(again.charaZahyouXVec[364], 12.5);
    EXPECT_EQ(again.charaZahyouFlgVec[2], 1);
}

TEST_F(WorldTest, SoundSwitchesMuteAndMarkOnlyWhenAsked) {
    build();
    std::vector<bool> bgm, se;
    sm().bgmVolumeSwitch = [&](bool on) { bgm.push_back(on); };
    sm().seVolumeSwitch = [&](bool on) { se.push_back(on); };
    save();
    // The 0 as second argument changes the setting without marking the save. Left out, as in the
    // sound effect call below, the change is marked.
    sm().changeSoundModeBGM(SM::SOUND_OFF, 0);
    EXPECT_EQ(sm().soundBgmFlg, 0);
    EXPECT_EQ(bgm, std::vector<bool>{false});
    EXPECT_FALSE(dirty());
    sm().changeSoundModeSE(SM::SOUND_ON);
    EXPECT_EQ(se, std::vector<bool>{true});
    EXPECT_TRUE(dirty());
    sm().changeSoundModeBGM(5);  // stored, no volume change
    EXPECT_EQ(sm().soundBgmFlg, 5);
    EXPECT_EQ(bgm.size(), 1u);
}

// The order of some cases matters: "guide end" comes before "guide restart" and "turtle left"
// before "turtle back", so that the second of each pair really changes its field from 1 to 0.
TEST_F(WorldTest, SettersSetTheirFieldAndMark) {
    struct Case {
        const char* name;
        void (*run)(SM&);
        int SM::*field;
        int expected;
    };
    const std::vector<Case> cases = {
        {"guide hidden", [](SM& s) { s.setGuideDisp(false); }, &SM::guideDisp, 0},
        {"guide shown", [](SM& s) { s.setGuideDisp(true); }, &SM::guideDisp, 1},
        {"guide end", [](SM& s) { s.setGuideEnd(); }, &SM::guideEnd, 1},
        {"guide restart", [](SM& s) { s.setGuideRestart(); }, &SM::guideEnd, 0},
        {"review", [](SM& s) { s.setDispReview(); }, &SM::review, 1},
        {"terms", [](SM& s) { s.checkKiyakuDoui(); }, &SM::kiyakuDouiFlg, 1},
        {"sunfish", [](SM& s) { s.setEventManbouTuttaFlg(); }, &SM::eventManbouTuttaFlg, 1},
        {"house minded", [](SM& s) { s.setSubRusubanEndFlg(); }, &SM::subRusubanEndFlg, 1},
        {"turtle left", [](SM& s) { s.changekameRidatsuFlg(SM::KAME_RIDATSU); }, &SM::kameRidatsuFlg, 1},
        {"turtle back", [](SM& s) { s.changekameRidatsuFlg(SM::KAME_NAKAMA); }, &SM::kameRidatsuFlg, 0},
    };
    build();
    for (const auto& c : cases) {
        // Saving before each case clears the mark, so every setter has to set it anew and cannot
        // profit from the one before.
        save();
        c.run(sm());
        EXPECT_EQ(sm().*(c.field), c.expected) << c.name;
        EXPECT_TRUE(dirty()) << c.name;
    }
    save();
    sm().setgetKaihukuItem(4);
    EXPECT_EQ(sm().getKaihukuItemVec[4], 1);
    EXPECT_TRUE(dirty());
}

// A name entered is in the model at once, but on its own it causes no write; it goes to disk with
// the next save that something else marks.
TEST_F(WorldTest, TheNameIsStoredWithoutMarking) {
    build();
    save();
    sm().setPlayerName("うみの");
    EXPECT_EQ(sm().playerName, "うみの");
    EXPECT_FALSE(dirty());
}

}  // namespace
}  // namespace gamestate_test

// The conversation box's tags of staged story scenes on written tables: scripted moves and what
// follows each arrival, the treasure house's visit, the costume changes by spin and the release,
// fixed placements and the glide to the lair, the companion's return, the submarine's farewell,
// the shrines' lock marks, the gate and the rucksack.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/KaiwaBoxPop.h"
#include "common/TextWrite.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/KaiwaBoxMC.h"
#include "support/GameWorld.h"
#include "support/KaiwaBoxWorld.h"
#include "support/KaiwaWorld.h"

namespace {

using namespace testsupport;
using SM = StatusManager;
using Op = KaiwaFigureOp;
using Fig = const rt::DisplayObject*;

// The music name goes in as an extra K_BGM cell. Left empty, it asks for no change of music.
KaiwaRow row(const std::string& tag, const std::string& text = "", const std::string& arg = "",
             const std::string& bgm = "") {
    return storyRow(tag, text, arg, {{K_BGM, bgm}});
}

// The owner's double with what the staged scenes ask of the field recorded.
class StagingOwner : public KaiwaOwnerDouble {
  public:
    // Keeps the steps in the order they were asked, so back() is the latest one. The raw pointer
    // serves only to tell figures apart and does not keep the figure alive.
    void kaiwaStaging(KaiwaStaging step, const std::shared_ptr<rt::DisplayObject>& figure) override {
        staged.push_back({step, figure.get()});
    }
    void kaiwaBuildingKagiAlpha(int n, double alpha) override { kagi.push_back({n, alpha}); }
    // Reads the companion's outfit from the status at the moment of the call. A box that reloaded
    // the figure first and changed the status afterwards would leave the old number here, so the
    // pair proves the order of the two steps.
    void kaiwaReloadFriendKisekae(const std::shared_ptr<rt::DisplayObject>& figure) override {
        friendReloads.push_back({figure.get(), Main::root().pro->statusManager.playerSoubiFriend});
    }
    // Packs both numbers into one for comparison: head 7 with body 7 is kept as 707.
    void kaiwaKaitenChange(const std::shared_ptr<rt::DisplayObject>& figure, int head, int body) override {
        kaitenChanges.push_back({figure.get(), head * 100 + body});
    }
    int stagedCount(KaiwaStaging step) const {
        return static_cast<int>(
            std::count_if(staged.begin(), staged.end(), [step](const auto& s) { return s.first == step; }));
    }
    // Searches the whole record, so once true it stays true. To show that an operation falls on a
    // given frame, a test must first see it false on the frame before.
    bool did(Fig figure, Op op) const {
        return std::find(figureOps.begin(), figureOps.end(), std::make_pair(figure, op)) != figureOps.end();
    }

    std::vector<std::pair<KaiwaStaging, Fig>> staged;
    std::vector<std::pair<int, double>> kagi;
    std::vector<std::pair<Fig, int>> friendReloads;  // figure, companion outfit equipped then
    std::vector<std::pair<Fig, int>> kaitenChanges;  // figure, head * 100 + body
};

// Fixture that opens a box on written tables and plays the part of the field: a test sets
// autoMoveFlg or kaitenCnt on the owner, runs frames, and reads what the box asked for in return.
// No scripted walk or spin advances by itself here, so a wait on a figure lasts until the test
// writes the value it looks for.
class KaiwaStagingTags : public KaiwaBoxWorld<StagingOwner> {
  protected:
    // Figure 1 is the companion, taken from the owner; 2 to 4 are plain sprites. With bindNpcs
    // false setNpc is not called and the box has no companion either. The flag is read on opening,
    // so it must be set before open().
    void handFigures(KaiwaBoxPop& opened) override {
        if (bindNpcs) opened.setNpc(owner.friendMC, npc2, npc3, npc4);
    }
    std::string music() { return Main::root().soundMaster->sm.currentBGM(); }
    Fig player() const { return owner.playerMC.get(); }
    Fig companion() const { return owner.friendMC.get(); }

    bool bindNpcs = true;
    std::shared_ptr<rt::Sprite> npc2 = std::make_shared<rt::Sprite>(), npc3 = std::make_shared<rt::Sprite>(),
                                npc4 = std::make_shared<rt::Sprite>();
};

// ---- Scripted moves ----

TEST_F(KaiwaStagingTags, EachMoveSendsItsFigureAndItsArrivalTurnsOrHidesThemBeforeTheTalkGoesOn) {
    // The last of the five numbers in move is the length in frames; stat is the state the box
    // waits in until that same figure arrives.
    struct Case {
        const char* tag;
        int who;  // 0 the player, k npc k
        std::array<int, 5> move;
        int stat;
        bool textBoxOut;
        Op arrival;
        bool arrivalOp;  // false: the arrival changes no figure
    };
    // The operation given for event_atozusari is a filler: arrivalOp is false there, and the test
    // checks instead that the arrival adds nothing to the record.
    const Case cases[] = {
        {"event_atozusari",
         0,
         {3, 1, 1, 10, 6},
         KaiwaBoxPop::STAT_EVENT_AKOYA_ATOZUSARI,
         false,
         Op::nonDispTrue,
         false},
        {"event_zyuwaki",
         2,
         {2, 2, 1, 60, 24},
         KaiwaBoxPop::STAT_EVENT_AKOYA_ZYUWAKI,
         true,
         Op::changeVectorTaiki,
         true},
        {"event_zyuwaki_end",
         2,
         {4, 4, 1, 60, 24},
         KaiwaBoxPop::STAT_EVENT_AKOYA_ZYUWAKI_END,
         true,
         Op::changeVectorTaiki,
         true},
        {"event_papa_tojo",
         4,
         {2, 2, 2, 600, 48},
         KaiwaBoxPop::STAT_EVENT_PAPA_TOJO,
         false,
         Op::changeVectorRight,
         true},
        {"event_takara_taijo",
         3,
         {2, 2, 2, 600, 48},
         KaiwaBoxPop::STAT_EVENT_TAKARA_TAIJO,
         false,
         Op::nonDispTrue,
         true},
        {"event_papa_taijo",
         4,
         {4, 4, 2, 600, 48},
         KaiwaBoxPop::STAT_EVENT_PAPA_TAIJO,
         false,
         Op::nonDispTrue,
         true},
        {"event_hokora_open",
         2,
         {2, 2, 2, 130, 18},
         KaiwaBoxPop::STAT_EVENT_HOKORA_OPEN,
         false,
         Op::changeVectorTaiki,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        fresh();
        // Hidden beforehand, so that the visible check after event_papa_tojo can pass only if the
        // tag itself showed the figure.
        npc4->setVisible(false);
        // A track is playing before the box opens, so the music check at the end can tell a tag
        // that leaves it alone from event_takara_taijo, which changes it.
        open({row(c.tag), row("", "つづき")}, [](SM&) { Main::root().soundMaster->playBGM("BGM_nusi01"); });
        const std::array<Fig, 5> figs{player(), companion(), npc2.get(), npc3.get(), npc4.get()};
        const Fig who = figs[static_cast<std::size_t>(c.who)];
        ASSERT_FALSE(owner.moves.empty());
        EXPECT_EQ(owner.moves[0], std::make_pair(who, c.move));
        if (c.who == 0) {
            ASSERT_EQ(owner.moves.size(), 2u) << "the companion steps along";
            EXPECT_EQ(owner.moves[1], std::make_pair(companion(), c.move));
        }
        EXPECT_EQ(box->storyStat, c.stat);
        if (c.textBoxOut) {
            EXPECT_EQ(box->kaiwaBoxMC->kaiwaBoxDispFlg, KaiwaBoxMC::DISP_STOP);
        }
        // Neither time nor a tap may end the wait while the arrival flag is unset; otherwise the
        // figure would still be walking under the next row's text.
        frames(40);
        tapNext();
        EXPECT_EQ(box->storyStat, c.stat) << "nothing but the arrival ends the wait";
        EXPECT_EQ(box->currentKaiwaNo, 1);
        // The size before the arrival is also the index of the first operation the arrival adds,
        // which keeps operations asked at the start of the move out of the comparison.
        const std::size_t opsBefore = owner.figureOps.size();
        // 2 means that the figure has arrived. The box takes the arrival within one frame and puts
        // the flag back to 0, so a later wait cannot read it a second time.
        owner.autoMoveFlg[who] = 2;
        frames(1);
        EXPECT_EQ(owner.autoMoveFlg[who], 0);
        if (c.arrivalOp) {
            ASSERT_GT(owner.figureOps.size(), opsBefore);
            EXPECT_EQ(owner.figureOps[opsBefore], std::make_pair(who, c.arrival));
        } else {
            EXPECT_EQ(owner.figureOps.size(), opsBefore);
        }
        EXPECT_EQ(typed(), "つづき");
        const std::string tag = c.tag;
        if (tag == "event_papa_tojo") {
            EXPECT_TRUE(npc4->visible()) << "the father is placed and shown first";
            EXPECT_DOUBLE_EQ(npc4->x(), 4972);
            EXPECT_DOUBLE_EQ(npc4->y(), 2920);
        }
        if (tag == "event_takara_taijo" || tag == "event_papa_taijo") {
            EXPECT_FALSE(c.who == 3 ? npc3->visible() : npc4->visible());
        }
        EXPECT_EQ(music(), tag == "event_takara_taijo" ? "BGM_town01" : "BGM_nusi01");
        EXPECT_EQ(world->soundsPlayed("SE_hokora_open"), tag == "event_hokora_open" ? 1 : 0);
        EXPECT_EQ(owner.stagedCount(KaiwaStaging::openHokora), tag == "event_hokora_open" ? 1 : 0);
    }
}

TEST_F(KaiwaStagingTags, TheShrineWaitHoldsWhileAFadeStepIsPending) {
    open({row("event_hokora_open"), row("", "つづき")});
    // A nonzero otherStep holds the wait although the figure has already arrived. The arrival is
    // not lost meanwhile: the flag is set once, and the first frame after otherStep returns to 0
    // still finds it.
    box->otherStep = 1;
    owner.autoMoveFlg[npc2.get()] = 2;
    frames(3);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_HOKORA_OPEN);
    box->otherStep = 0;
    frames(1);
    EXPECT_EQ(typed(), "つづき");
}

// The same figure walks twice, and each leg ends by the same flag. The first arrival must be used
// up when the second leg starts, or the wait would end on the next frame with the figure hidden
// halfway; the three idle frames check that.
TEST_F(KaiwaStagingTags, TheWalkToTheTreasureHouseHasTwoLegsAndEndsHidden) {
    open({row("event_takara_yuku"), row("", "つづき")});
    ASSERT_EQ(owner.moves.size(), 1u);
    EXPECT_EQ(owner.moves[0],
              std::make_pair(static_cast<Fig>(npc2.get()), std::array<int, 5>{3, 3, 2, 650, 48}));
    owner.autoMoveFlg[npc2.get()] = 2;
    frames(1);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_TAKARA_YUKU_2);
    ASSERT_EQ(owner.moves.size(), 2u);
    EXPECT_EQ(owner.moves[1],
              std::make_pair(static_cast<Fig>(npc2.get()), std::array<int, 5>{2, 2, 2, 400, 24}));
    EXPECT_FALSE(owner.did(npc2.get(), Op::nonDispTrue));
    frames(3);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_TAKARA_YUKU_2) << "the second leg is under way";
    owner.autoMoveFlg[npc2.get()] = 2;
    frames(1);
    EXPECT_TRUE(owner.did(npc2.get(), Op::nonDispTrue));
    EXPECT_EQ(typed(), "つづき");
}

// With no figure 2 there is nobody to send, and no arrival could ever end a wait, so the tag must
// not enter its waiting state.
TEST_F(KaiwaStagingTags, AMoveWithoutItsFigureGoesStraightOn) {
    bindNpcs = false;
    open({row("event_zyuwaki"), row("", "つづき")});
    EXPECT_TRUE(owner.moves.empty());
    EXPECT_EQ(typed(), "つづき");
}

// Three waits follow each other inside one tag: the diver's arrival, three frames after the door
// breaks, and the guard's arrival. The spin starts while the guard is still swimming, so the frame
// count and the guard's flag are watched side by side.
TEST_F(KaiwaStagingTags, TheTreasureHouseGuardBurstsInAfterTheDiversArriveAndTheySpinUntilTheEnd) {
    open({row("event_takara_tojo"), row("", "だれだ！"), row("event_takara_tojo_end"), row("", "つづき")},
         [](SM&) { Main::root().soundMaster->playBGM("BGM_town01"); });
    ASSERT_EQ(owner.moves.size(), 2u);
    EXPECT_EQ(owner.moves[0], std::make_pair(player(), std::array<int, 5>{1, 1, 2, 50, 12}));
    EXPECT_EQ(owner.moves[1].first, companion());
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_TAKARA_TOJO);
    frames(5);
    EXPECT_EQ(owner.moves.size(), 2u) << "the guard waits for the diver";
    owner.autoMoveFlg[player()] = 2;
    frames(1);
    EXPECT_TRUE(owner.did(player(), Op::changeVectorUe));
    EXPECT_TRUE(owner.did(companion(), Op::changeVectorUe));
    ASSERT_EQ(owner.moves.size(), 3u);
    EXPECT_EQ(owner.moves[2],
              std::make_pair(static_cast<Fig>(npc3.get()), std::array<int, 5>{3, 3, 2, 150, 6}));
    EXPECT_EQ(owner.staged.back(), std::make_pair(KaiwaStaging::nonStop, static_cast<Fig>(npc3.get())));
    EXPECT_EQ(world->soundsPlayed("SE_doakeyaburu"), 1);
    EXPECT_EQ(music(), "");
    // 1 keeps the guard under way, so that the spin seen below comes from the frame count and not
    // from the arrival.
    owner.autoMoveFlg[npc3.get()] = 1;  // still swimming
    frames(2);
    EXPECT_FALSE(owner.did(player(), Op::changeKaitenMugen));
    frames(1);
    EXPECT_TRUE(owner.did(player(), Op::changeKaitenMugen)) << "three frames after the door";
    EXPECT_TRUE(owner.did(companion(), Op::changeKaitenMugen));
    owner.autoMoveFlg[npc3.get()] = 2;
    frames(1);
    EXPECT_TRUE(owner.did(npc3.get(), Op::changeVectorTaiki));
    // otherStep is shared between waits, and a value left over here would hold a later shrine
    // wait.
    EXPECT_EQ(box->otherStep, 0);
    EXPECT_EQ(typed(), "だれだ！");

    tapNext();
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_TAKARA_TOJO_END);
    EXPECT_TRUE(owner.did(player(), Op::changeVectorLeft));
    const auto poses = [&] {
        return std::count(owner.figureOps.begin(), owner.figureOps.end(),
                          std::make_pair(static_cast<Fig>(npc3.get()), Op::changeVectorUe));
    };
    // At 24 frames a second the first pose falls on frame 24. The second needs more than three
    // seconds, so it is absent at 23 + 1 + 48 = 72 and comes on frame 73, together with the next
    // row.
    frames(23);
    EXPECT_EQ(poses(), 0);
    frames(1);
    EXPECT_EQ(poses(), 1) << "at one second";
    frames(48);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_TAKARA_TOJO_END);
    frames(1);
    EXPECT_EQ(poses(), 2) << "after more than three seconds, again";
    EXPECT_EQ(typed(), "つづき");
}

// ---- Costume changes ----

TEST_F(KaiwaStagingTags, TheArrestAndTheCooksCostumeKeepTheOutfitGrantTheCostumeAndSpinIntoIt) {
    struct Case {
        const char* tag;
        bool companionBound;
        int head, friendNo, stat;
    };
    const Case cases[] = {{"event_taiho", true, 7, 2, KaiwaBoxPop::STAT_EVENT_AKOYA_TAIHO},
                          {"event_taiho", false, 7, 2, KaiwaBoxPop::STAT_EVENT_AKOYA_TAIHO},
                          {"event_ryourinin", true, 8, 3, KaiwaBoxPop::STAT_EVENT_CHANGE_RYOURININ}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.companionBound ? " with" : " without"));
        fresh();
        // Without the companion its costume is still granted, but it is neither put on nor
        // reloaded.
        bindNpcs = c.companionBound;
        open({row(c.tag), row("", "つづき")}, [](SM& sm) { sm.setSoubi(3, 4, 5, 1); });
        SM& sm = world->sm();
        EXPECT_EQ((std::array<int, 4>{sm.taihoMaeSoubiHead, sm.taihoMaeSoubiBody, sm.taihoMaeSoubiMori,
                                      sm.taihoMaeSoubiFriend}),
                  (std::array<int, 4>{3, 4, 5, 1}));
        EXPECT_EQ(sm.getKisekaeHeadVec.at(static_cast<std::size_t>(c.head)), 1);
        EXPECT_EQ(sm.getKisekaeBodyVec.at(static_cast<std::size_t>(c.head)), 1);
        EXPECT_EQ(sm.getKisekaeFriendVec.at(static_cast<std::size_t>(c.friendNo)), 1)
            << "the companion's costume is owned either way";
        EXPECT_EQ(sm.playerSoubiHead, c.head);
        EXPECT_EQ(sm.playerSoubiBody, c.head);
        EXPECT_EQ(sm.playerSoubiMori, 5);
        // For costume 7 this is 7 * 101 = 707, which is 7 * 100 + 7 in the double: head and body
        // change together in one spin.
        EXPECT_EQ(owner.kaitenChanges, (std::vector<std::pair<Fig, int>>{{player(), c.head * 101}}));
        EXPECT_EQ(world->soundsPlayed("SE_doramuroru"), 1);
        if (c.companionBound) {
            EXPECT_EQ(sm.playerSoubiFriend, c.friendNo);
            EXPECT_EQ(owner.friendReloads, (std::vector<std::pair<Fig, int>>{{companion(), c.friendNo}}));
            EXPECT_TRUE(owner.did(companion(), Op::changeKaitenDrum));
        } else {
            EXPECT_EQ(sm.playerSoubiFriend, 1);
            EXPECT_TRUE(owner.friendReloads.empty());
        }
        EXPECT_EQ(box->storyStat, c.stat);
        // The spin must pass 42: at 42 the wait holds, at 43 the next row runs. The companion is
        // put at 100 to show that its count has no say.
        owner.kaitenCnt[player()] = 42;
        owner.kaitenCnt[companion()] = 100;
        frames(2);
        EXPECT_EQ(box->storyStat, c.stat) << "only the player's spin is watched";
        owner.kaitenCnt[player()] = 43;
        frames(1);
        EXPECT_EQ(typed(), "つづき");
    }
}

TEST_F(KaiwaStagingTags, TheReleasePutsTheOldOutfitBackSpinsTheListedTypesAndWaitsForATapAfterThreeSeconds) {
    // The saved and the worn outfit differ in all four parts, 3, 4, 5, 1 against 7, 7, 6, 2, so
    // the result 3, 4, 6, 1 shows which parts came back and which one stayed. The list "0,1" names
    // the figures to spin: the player and the companion.
    open({row("event_syakuhou", "しゃくほう！", "0,1", "BGM_bukubuku"), row("", "つづき")}, [](SM& sm) {
        sm.setTaihomaeNo(3, 4, 5, 1);
        sm.setSoubi(7, 7, 6, 2);
        Main::root().soundMaster->playBGM("BGM_town01");
    });
    SM& sm = world->sm();
    EXPECT_EQ((std::array<int, 4>{sm.playerSoubiHead, sm.playerSoubiBody, sm.playerSoubiMori,
                                  sm.playerSoubiFriend}),
              (std::array<int, 4>{3, 4, 6, 1}))
        << "the harpoon stays";
    EXPECT_EQ(owner.kisekaeReloads, 1);
    EXPECT_EQ(owner.friendReloads, (std::vector<std::pair<Fig, int>>{{companion(), 1}}));
    EXPECT_TRUE(owner.did(player(), Op::changeKaitenClear));
    EXPECT_TRUE(owner.did(companion(), Op::changeKaitenClear));
    EXPECT_EQ(world->soundsPlayed("SE_clear"), 1);
    EXPECT_EQ(music(), "BGM_bukubuku");
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_SYAKUHOU);
    EXPECT_EQ(typed(), "しゃくほう！");
    tapNext();
    EXPECT_EQ(box->currentKaiwaNo, 1) << "a tap in the wait does not advance";
    // The cap of 80 frames lies above the 73 the wait needs and keeps a wait that never ends from
    // hanging the test.
    for (int i = 0; i < 80 && box->storyStat != KaiwaBoxPop::STAT_TAIKI; ++i) frames(1);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_TAIKI);
    EXPECT_EQ(box->currentKaiwaNo, 1) << "it settles on its own text";
    EXPECT_EQ(box->kaiwaBoxMC->honbunText->text(), "しゃくほう！");
    tapNext();
    EXPECT_EQ(typed(), "つづき");
}

TEST_F(KaiwaStagingTags, TheReleaseWaitsExactlyThreeSeconds) {
    open({row("event_syakuhou", "", "0"), row("", "つづき")});
    frames(72);  // three seconds counted; it acts on the frame after
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_SYAKUHOU);
    frames(1);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_TAIKI);
}

// Unlike the release, this tag needs no tap at its end: frame 73 runs the next row. The companion
// is not in the list "0,2" and still gets its old outfit back, so the list governs the spin and
// not the restoring.
TEST_F(KaiwaStagingTags, TheCooksEndRestoresSpinsOnlyThePlayerAndTheCompanionAndGoesOnAfterThreeSeconds) {
    open({row("event_end_ryourinin", "", "0,2"), row("", "つづき")}, [](SM& sm) {
        sm.setTaihomaeNo(3, 4, 5, 1);
        sm.setSoubi(8, 8, 6, 3);
    });
    SM& sm = world->sm();
    EXPECT_EQ((std::array<int, 3>{sm.playerSoubiHead, sm.playerSoubiBody, sm.playerSoubiMori}),
              (std::array<int, 3>{3, 4, 6}));
    EXPECT_EQ(owner.friendReloads, (std::vector<std::pair<Fig, int>>{{companion(), 1}}));
    EXPECT_TRUE(owner.did(player(), Op::changeKaitenDrum));
    EXPECT_FALSE(owner.did(npc2.get(), Op::changeKaitenDrum)) << "only 0 and 1 may spin";
    EXPECT_EQ(world->soundsPlayed("SE_doramuroru"), 1);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_END_RYOURININ);
    frames(72);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_END_RYOURININ);
    frames(1);
    EXPECT_EQ(typed(), "つづき");
}

TEST_F(KaiwaStagingTags, TheCookingSpinsThePlayerAndTheCompanionAndWatchesThePlayer) {
    open({row("event_ryouri"), row("", "つづき")});
    EXPECT_TRUE(owner.did(player(), Op::changeKaitenDrum));
    EXPECT_TRUE(owner.did(companion(), Op::changeKaitenDrum));
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_KAITEN_DRUM);
    owner.kaitenCnt[companion()] = 100;
    frames(2);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_KAITEN_DRUM);
    owner.kaitenCnt[player()] = 43;
    frames(1);
    EXPECT_EQ(typed(), "つづき");
}

// ---- Placements and camera ----

TEST_F(KaiwaStagingTags, ThePlacementsPutFiguresWhereTheSceneNeedsThemAndGoOn) {
    // The retinue are the field's characters 14 to 17, put into the owner before open() because
    // the tags place them while the first frame runs.
    std::array<std::shared_ptr<rt::Sprite>, 4> retinue{};
    for (int k = 0; k < 4; ++k)
        owner.characters[14 + k] = retinue[static_cast<std::size_t>(k)] = std::make_shared<rt::Sprite>();
    owner.fieldMC->setX(100);
    // The order of the rows matters for the player's height: the first tag puts it at 973.35, and
    // the third moves it down by 35 to 1008.35.
    open({row("event_chocho_zahyou", "", "", "BGM_hokora"), row("event_set_nusi_pos"),
          row("event_okoshi_and_move"), row("", "つづき")},
         [](SM&) { Main::root().soundMaster->playBGM("BGM_town01"); });
    EXPECT_EQ(owner.stagedCount(KaiwaStaging::friendStop), 1);
    EXPECT_DOUBLE_EQ(owner.playerMC->x(), 782.8);
    EXPECT_DOUBLE_EQ(owner.playerMC->y(), 973.35 + 35) << "stood up and moved down";
    EXPECT_DOUBLE_EQ(owner.friendMC->x(), 367.25);
    EXPECT_DOUBLE_EQ(owner.friendMC->y(), 766.45);
    EXPECT_DOUBLE_EQ(owner.fieldMC->x(), -50);
    EXPECT_EQ(music(), "BGM_hokora") << "the row's own music after the stop";
    const std::array<std::array<double, 2>, 4> at{
        {{1640, 2119.2}, {1641.1, 2030}, {1819.8, 2127.4}, {1747, 1938.35}}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(retinue[k]->x(), at[k][0], 1e-9);
        EXPECT_NEAR(retinue[k]->y(), at[k][1], 1e-9);
    }
    EXPECT_EQ(owner.stagedCount(KaiwaStaging::playerTaoreEnd), 1);
    EXPECT_EQ(typed(), "つづき") << "all three in the first frame";
}

// The field takes 24 frames, one second, while the box itself is transparent. On frame 24 the
// field has arrived but the state still waits, and the next row runs on frame 25.
TEST_F(KaiwaStagingTags, TheGlideToTheLairEasesOutInTwentyFourFramesAndGoesOnTheFrameAfter) {
    owner.fieldMC->setX(-1000);
    owner.fieldMC->setY(-2000);
    open({row("event_26_end"), row("", "つづき")});
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_MOVE_CAMERA);
    EXPECT_DOUBLE_EQ(box->alpha(), 0);
    EXPECT_EQ(owner.stagedCount(KaiwaStaging::playerDefPos), 1);
    frames(12);
    // Half the time is not half the way: sin(pi / 4) is about 0.7071, so with an end x of -5490.1
    // the field stands near -4174.98, where an even glide would be at -3245.05.
    const double half =
        -1000 + (KaiwaBoxPop::NUSI_CAMERA_X + 1000) * std::sin(0.5 * 3.14159265358979323846 / 2);
    EXPECT_NEAR(owner.fieldMC->x(), half, 0.05) << "ease-out sine";
    frames(12);
    EXPECT_NEAR(owner.fieldMC->x(), -5490.1, 1e-9);
    EXPECT_NEAR(owner.fieldMC->y(), -2358.65, 1e-9);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_MOVE_CAMERA);
    frames(1);
    EXPECT_EQ(typed(), "つづき");
}

// ---- The companion, the farewell, single effects ----

TEST_F(KaiwaStagingTags, TheShellBeatenTheCompanionComesBackWhereItStood) {
    // The place is set before open(), because the tag runs then and gives the companion the
    // position of figure 2. Two unequal numbers would also show x and y swapped.
    npc2->setX(321);
    npc2->setY(654);
    open({row("event_kame_gekiha"), row("", "つづき")}, [](SM& sm) { sm.changekameRidatsuFlg(1); });
    EXPECT_TRUE(owner.did(npc2.get(), Op::nonDispTrue));
    EXPECT_EQ(world->sm().kameRidatsuFlg, SM::KAME_NAKAMA);
    EXPECT_TRUE(owner.did(companion(), Op::nonDispFalse));
    EXPECT_TRUE(owner.did(companion(), Op::changeVectorRight));
    EXPECT_DOUBLE_EQ(owner.friendMC->x(), 321);
    EXPECT_DOUBLE_EQ(owner.friendMC->y(), 654);
    EXPECT_EQ(typed(), "つづき");
}

// Both tags run on opening, and the second starts a glide from x 1000 to 400. The frames below add
// up to its length, 23 + 1 + 59 + 36 + 1 = 120, and the next row comes on that last frame, not one
// frame later as in the glide to the lair.
TEST_F(KaiwaStagingTags, TheSubmarineTakesTheDiverAndLeavesTurningThemOnceAtOneSecond) {
    auto sub = std::make_shared<rt::Sprite>();
    sub->setX(1000);
    owner.characters[1] = sub;
    open({row("event_baibai_1"), row("event_baibai_2"), row("", "つづき")});
    EXPECT_TRUE(owner.did(player(), Op::nonDispTrue));
    EXPECT_EQ(owner.stagedCount(KaiwaStaging::sensuikanEnding), 1);
    EXPECT_EQ(world->soundsPlayed("SE_sensuikan"), 1);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_BAIBAI_2);
    frames(23);
    EXPECT_EQ(owner.stagedCount(KaiwaStaging::sensuikanDiverRight), 0);
    frames(1);
    EXPECT_EQ(owner.stagedCount(KaiwaStaging::sensuikanDiverRight), 1);
    EXPECT_TRUE(owner.did(companion(), Op::changeVectorLeft));
    frames(59);
    // After 83 of 120 frames the cosine is about -0.566, which gives 0.783 of the way, 469.9 of
    // 600, and x near 530.1. Rounding to a tenth can shift it by 0.05, hence the tolerance of
    // 0.06.
    EXPECT_NEAR(sub->x(), 1000 - 600 * (-(std::cos(3.14159265358979323846 * 83 / 120) - 1) / 2), 0.06)
        << "ease-in-out sine (positions are kept to a tenth)";
    EXPECT_EQ(owner.stagedCount(KaiwaStaging::sensuikanDiverRight), 1) << "once only";
    frames(36);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_BAIBAI_2) << "the submarine's arrival ends the wait";
    frames(1);
    EXPECT_NEAR(sub->x(), 400, 1e-9);
    EXPECT_EQ(typed(), "つづき");
}

TEST_F(KaiwaStagingTags, SingleEffectsOpenShrinesSetLockMarksShowTheGateHideTheRucksackAndGoOn) {
    struct Case {
        // A stagedCount of 0 means that the step named in staged must not be asked for at all.
        const char* tag;
        int kagiBuilding;  // 0: no lock mark
        double alpha;
        KaiwaStaging staged;
        int stagedCount;
        int hidden;  // examinable object hidden, or 0
        int shrineSounds;
    };
    // The second and the third shrine act on the same building 11: opening takes its lock mark to
    // alpha 0, closing brings it back to 1. The fourth uses building 9.
    const Case cases[] = {
        {"event_hokora_open_3", 0, 0, KaiwaStaging::openHokora, 1, 0, 1},
        {"event_hokora2_open", 11, 0, KaiwaStaging::openHokora, 0, 0, 0},
        {"event_hokora3_open", 11, 0, KaiwaStaging::openHokora, 0, 0, 0},
        {"event_hokora2_close", 11, 1, KaiwaStaging::openHokora, 0, 0, 0},
        {"event_hokora3_close", 11, 1, KaiwaStaging::openHokora, 0, 0, 0},
        {"event_hokora4_open", 9, 0, KaiwaStaging::openHokora, 0, 0, 0},
        {"event_gate_syutugen", 0, 0, KaiwaStaging::gateSyutugen, 1, 0, 0},
        {"event_get_ryukku", 0, 0, KaiwaStaging::gateSyutugen, 0, 35, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        fresh();
        open({row(c.tag, "", "", "BGM_hokora"), row("", "つづき")});
        const std::vector<std::pair<int, double>> kagi =
            c.kagiBuilding ? std::vector<std::pair<int, double>>{{c.kagiBuilding, c.alpha}}
                           : std::vector<std::pair<int, double>>{};
        EXPECT_EQ(owner.kagi, kagi);
        EXPECT_EQ(owner.stagedCount(c.staged), c.stagedCount);
        EXPECT_EQ(owner.objectsHidden, c.hidden ? std::vector<int>{c.hidden} : std::vector<int>{});
        EXPECT_EQ(world->soundsPlayed("SE_hokora_open"), c.shrineSounds);
        EXPECT_EQ(music(), "BGM_hokora") << "the row's music starts";
        EXPECT_EQ(typed(), "つづき");
    }
}

}  // namespace

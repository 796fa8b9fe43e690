// The conversation box's "event_" tags on written tables: key doors, statue donations, the
// shrine's fortune, the harpoon gifts' timed waits, the opening's hand-offs to its clips and the
// waits on the scene's dialogs, the scale warp and the tutorials' button samples, the chief's
// officers coming in and going, the back alley's fee and the secret places' outfit branches.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/KaiwaBoxPop.h"
#include "common/TextWrite.h"
#include "engine/core/QueuedRandom.h"
#include "engine/core/Runtime.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/KaiwaBoxMC.h"
#include "mc/KaiwaPictureMC.h"
#include "support/GameWorld.h"
#include "support/KaiwaBoxWorld.h"
#include "support/KaiwaWorld.h"

namespace {

using namespace testsupport;
using SM = StatusManager;

// A row of conversation 1001: tag, text, argument, and the labels of branches.
KaiwaRow row(const std::string& tag, const std::string& text = "", const std::string& arg = "",
             int storyNo = 0, int jump1 = 0, int jump2 = 0) {
    // Each row carries its three labels even when they are 0. A branch names its targets by label,
    // not by position: jump1 10 and jump2 20 lead to the rows whose storyNo is 10 and 20, wherever
    // they stand in the table.
    return storyRow(
        tag, text, arg,
        {{K_STORYNO, numberCell(storyNo)}, {K_JUMP1, numberCell(jump1)}, {K_JUMP2, numberCell(jump2)}});
}

// Fixture for conversations written row by row. The base supplies the world, the recording owner
// and the box. A test calls open() with its rows and an optional lambda that sets up the player's
// state, then moves on with frames(), typed() and tapNext(). Calling fresh() between cases keeps
// one case's money, items and recorded calls out of the next.
class KaiwaEventTag : public KaiwaBoxWorld<> {
  protected:
    // Turns a row's label in conversation 1001 into the row number the box uses, so a test can
    // compare it with nextJumpNo without counting rows by hand.
    int labelled(int storyNo) { return box->getKaiwaDataNoFromStoryNo(1001, storyNo); }
    void setEvent(int key, int stat) {
        SM& sm = world->sm();
        sm.eventStatusVec[static_cast<std::size_t>(sm.getEventNoIndex(key))] = stat;
    }
};

// Plays the same rows twice, without the key and with it. The argument "2" picks both the door,
// slot 2 of tobiraKagiVec, and the key, the item one after ITEM_TAKARAMONO_KAGI_AO.
TEST_F(KaiwaEventTag, AKeyDoorWithoutItsKeyEndsAndWithItOpensForGood) {
    // The rows reading 見えない must not reach the screen. The opening tag does its work and moves
    // straight on to the next line, and event_akenai ends the talk before the last row.
    const std::vector<KaiwaRow> rows{row("event_kagiChk", "みどりのカギが合いそうだ", "2"),
                                     row("event_kagiAke", "見えない", "2"), row("", "トビラが開いた！"),
                                     row("event_akenai", "見えない"), row("", "見えない")};
    open(rows);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_END) << "no green key: the door conversation ends";
    EXPECT_EQ(ends, 1);
    EXPECT_NE(box->kaiwaBoxMC->honbunText->text(), "みどりのカギが合いそうだ");

    fresh();
    // The lambda puts the key in the player's hands before the door row checks for it. Opening the
    // door uses the key up, so its count is back at 0 below while the door's slot becomes 1.
    open(rows, [](SM& sm) { sm.addItem4(SM::ITEM_TAKARAMONO_KAGI_AO + 1, 1); });
    EXPECT_EQ(typed(), "みどりのカギが合いそうだ");
    tapNext();
    SM& sm = world->sm();
    EXPECT_EQ(sm.tobiraKagiVec.at(2), 1);
    EXPECT_EQ(sm.getItem4Vec.at(SM::ITEM_TAKARAMONO_KAGI_AO + 1), 0);
    EXPECT_EQ(owner.kagiReloads, (std::vector<int>{2}));
    EXPECT_EQ(world->soundsPlayed("SE_doashimeru"), 1);
    EXPECT_EQ(typed(), "トビラが開いた！");
    tapNext();
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_END);
    // One again rather than two, because the count covers this second conversation and not the one
    // before fresh().
    EXPECT_EQ(ends, 1);
}

// The branch reads two things, the state of event 110 and whether the first cloth is already
// owned. A finished event, or a running one with the cloth in hand, goes to label 20. A running
// one without the cloth goes to label 10. The other two states take neither jump.
TEST_F(KaiwaEventTag, AStatueBranchesOnTheSistersEventAndItsTreasure) {
    struct Case {
        int stat;
        int treasure;
        const char* shown;  // nullptr: the row does nothing and waits for a tap
    };
    const Case cases[] = {{SM::EVENT_STAT_END, 0, "もうないよ"},
                          {SM::EVENT_STAT_HASSEI, 1, "もうないよ"},
                          {SM::EVENT_STAT_HASSEI, 0, "おそなえする？"},
                          {SM::EVENT_STAT_KAISHI, 0, nullptr},
                          {SM::EVENT_STAT_HASSEIMAE, 0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stat * 10 + c.treasure);
        fresh();
        open({row("event_zizou1_bunki", "", "", 0, 10, 20), row("", "まよう"),
              row("", "おそなえする？", "", 10), row("end_kaiwa"), row("", "もうないよ", "", 20)},
             [&](SM& sm) {
                 // eventStatusVec is indexed by position, not by event key, so key 110 has to go
                 // through getEventNoIndex first.
                 sm.eventStatusVec[static_cast<std::size_t>(sm.getEventNoIndex(110))] = c.stat;
                 sm.addItem4(SM::ITEM_TAKARAMONO_IMOUTO_1, c.treasure);
             });
        if (c.shown) {
            EXPECT_EQ(typed(), c.shown);
        } else {
            // Had the box moved on by itself this would be 2, as the number goes up with each row
            // taken. Staying at 1 in STAT_TAIKI shows the tag took no jump and is waiting for the
            // player.
            EXPECT_EQ(box->currentKaiwaNo, 1);
            EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_TAIKI);
            tapNext();
            EXPECT_EQ(typed(), "まよう");
        }
        box.reset();
    }
}

// The tag that takes the money sits behind label 10, so it is reached through the branch that has
// already compared the purse with the price. With 1000 the branch leads there and the purse ends
// at 0; with 999 it jumps to label 20 and nothing is taken.
TEST_F(KaiwaEventTag, AStatueTakesItsPriceOnlyThroughTheMoneyBranchAndShowsItsEmptyForm) {
    for (auto [money, shown] : {std::pair{1000, "おさめた"}, {999, "たりない"}}) {
        SCOPED_TRACE(money);
        fresh();
        open({row("event_zizou1_bunki_2", "", "", 0, 10, 20), row("", "おさめた", "", 10),
              row("event_shiharai_zizou1"), row("event_zizou1_disp"), row("", "ありがたや"),
              row("", "たりない", "", 20)},
             [money](SM& sm) { sm.money = money; });
        EXPECT_EQ(typed(), shown);
        if (money == 1000) {
            // One tap leaves the typed line and runs both tag rows behind it, the payment and the
            // change of the statue's look, before the next line types.
            tapNext();
            EXPECT_EQ(typed(), "ありがたや");
            EXPECT_EQ(world->sm().money, 0);
            EXPECT_EQ(world->sm().getItem4Vec.at(SM::ITEM_TAKARAMONO_IMOUTO_1), 1);
            EXPECT_EQ(owner.moneyChanged, 1);
            EXPECT_EQ(owner.dispNashi, (std::vector<int>{37}));
        } else {
            EXPECT_EQ(world->sm().money, 999);
        }
    }
}

TEST_F(KaiwaEventTag, EachStatuesMoneyBranchWeighsItsOwnPriceAndItsDonationGivesItsOwnCloth) {
    // What sets one statue apart from another: its number in the tag names, its price, the cloth
    // it gives, and the object number the owner is told to show in its empty form.
    struct Statue {
        int n;
        double price;
        int cloth;
        int object;
    };
    const Statue statues[] = {{1, 1000, SM::ITEM_TAKARAMONO_IMOUTO_1, 37},
                              {2, 3000, SM::ITEM_TAKARAMONO_IMOUTO_2, 16},
                              {3, 10000, SM::ITEM_TAKARAMONO_IMOUTO_3, 38},
                              {4, 15000, SM::ITEM_TAKARAMONO_IMOUTO_4, 21}};
    for (const Statue& st : statues) {
        const std::string n = std::to_string(st.n);
        // The exact price and one coin either side of it. For statue 2 that is 3000, 2999 and
        // 3001, which leave 0, 2999 and 1.
        for (const double money : {st.price, st.price - 1, st.price + 1}) {
            SCOPED_TRACE("statue " + n + " with " + std::to_string(money));
            fresh();
            open({row("event_zizou" + n + "_bunki_2", "", "", 0, 10, 20), row("", "おさめた", "", 10),
                  row("event_shiharai_zizou" + n), row("event_zizou" + n + "_disp"), row("", "ありがたや"),
                  row("", "たりない", "", 20)},
                 [money](SM& sm) { sm.money = money; });
            const bool enough = money >= st.price;
            EXPECT_EQ(typed(), enough ? "おさめた" : "たりない");
            if (!enough) {
                EXPECT_EQ(world->sm().money, money) << "the short branch takes nothing";
                EXPECT_TRUE(owner.dispNashi.empty());
                // The rest of the loop follows the paid branch, whose rows the short branch never
                // visits.
                continue;
            }
            tapNext();
            EXPECT_EQ(typed(), "ありがたや");
            EXPECT_EQ(world->sm().money, money - st.price);
            EXPECT_EQ(world->sm().getItem4Vec.at(static_cast<std::size_t>(st.cloth)), 1);
            EXPECT_EQ(owner.dispNashi, (std::vector<int>{st.object}));
        }
    }
}

// The payment's argument is the label to jump to when the money is enough, so "5" leads to the
// draw. Without enough money the box falls through to the very next row. The back alley's fee
// works the other way round: its argument labels the row for too little money.
TEST_F(KaiwaEventTag, TheFortuneCostsFiveHundredDrawsElevenToThirtyFiveAndEndsOnItsLastRow) {
    std::vector<KaiwaRow> rows{row("event_omikuzi_siharai", "", "5"), row("", "お金がたりない"),
                               row("end_kaiwa"), row("event_omikuzi", "", "", 5)};
    // One row for each possible draw, labelled with the drawn number, which makes 25 rows from 11
    // to 35. A draw outside that range would find no fortune to show.
    for (int r = 11; r <= 35; ++r)
        rows.push_back(row("event_omikuzi_end", "くじ" + std::to_string(r), "", r));
    rows.push_back(row("", "またひいてね！", "", 7777));
    std::set<std::string> drawn;
    for (int play = 0; play < 12; ++play) {
        // One game draws again and again.
        const int changed = owner.moneyChanged;
        // There is no fresh() inside this loop, so the owner's counter keeps growing and is
        // compared with its value before the play. The purse is set back to 500 each time, as
        // every play empties it.
        open(rows, [](SM& sm) { sm.money = 500; });
        const std::string fortune = typed();
        ASSERT_EQ(fortune.rfind("くじ", 0), 0u) << fortune;
        // Cuts off the prefix by its own byte length, since each kana takes several bytes in
        // UTF-8. "くじ17" leaves "17", which becomes 17.
        const int r = std::stoi(fortune.substr(std::string("くじ").size()));
        EXPECT_GE(r, 11);
        EXPECT_LE(r, 35);
        drawn.insert(fortune);
        EXPECT_EQ(world->sm().money, 0);
        EXPECT_EQ(owner.moneyChanged, changed + 1);
        // The fortune's row has already set its jump while its text is on screen. Without it the
        // tap would lead to the next row of the table, which is the next fortune instead of the
        // closing line.
        EXPECT_EQ(box->nextJumpNo, labelled(7777));
        tapNext();
        EXPECT_EQ(typed(), "またひいてね！");
        tapNext();
        frames(20);
        // An assertion rather than an expectation, because the next turn of the loop opens a new
        // conversation and needs this one to be gone.
        ASSERT_EQ(box, nullptr) << "the fortune's conversation ends";
    }
    // Twelve draws from 25 numbers will repeat now and then, so the test asks for at least four
    // different fortunes and not for twelve.
    EXPECT_GT(drawn.size(), 3u) << "the draw is not one fixed row";

    fresh();
    open(rows, [](SM& sm) { sm.money = 499; });
    EXPECT_EQ(typed(), "お金がたりない");
    EXPECT_EQ(world->sm().money, 499);
}

// Follows two timed waits in a row. The first hides the box and leaves the player in the waiting
// pose. When it runs out, the sound, the spinning pose, the box's return and the second row all
// come in the same frame. The second wait types its text while its own time runs, and taps are
// accepted again once it is over.
TEST_F(KaiwaEventTag, TheHarpoonGiftHoldsTheBoxClearForOneSecondThenTypesAndSettlesAfterThree) {
    open({row("event_mori_get"), row("event_mori_get_2", "モリだ！"), row("", "つぎ")});
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_MORIGET);
    EXPECT_EQ(box->alpha(), 0);
    ASSERT_FALSE(owner.figureOps.empty());
    EXPECT_EQ(owner.figureOps.back(),
              std::make_pair(static_cast<const rt::DisplayObject*>(owner.playerMC.get()),
                             KaiwaFigureOp::changeVectorTaiki));
    frames(24);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_MORIGET);
    EXPECT_EQ(world->soundsPlayed("SE_clear"), 0);
    frames(1);  // the 25th frame: more than a second at 24 frames a second
    EXPECT_EQ(world->soundsPlayed("SE_clear"), 1);
    EXPECT_EQ(owner.figureOps.back().second, KaiwaFigureOp::changeKaitenPose);
    EXPECT_EQ(box->alpha(), 1);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_MORIGET_2);
    EXPECT_EQ(typed(), "モリだ！");
    tapNext();  // a tap in the wait only shows the text
    // Still the second row: the tap did not cut the wait short.
    EXPECT_EQ(box->currentKaiwaNo, 2);
    // Three seconds at 24 frames a second are 72 frames, and typing has already used up some of
    // them. The limit of 80 leaves a little room and stops the loop if the wait never ends.
    for (int i = 0; i < 80 && box->storyStat == KaiwaBoxPop::STAT_EVENT_MORIGET_2; ++i) frames(1);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_TAIKI);
    EXPECT_EQ(Main::root().soundMaster->sm.currentBGM(), "BGM_bukubuku");
    tapNext();
    EXPECT_EQ(typed(), "つぎ");
}

TEST_F(KaiwaEventTag, TheOpeningStepsWaitForTheirClipAndGoOnWithoutOne) {
    open({row("event_sameTojo"), row("", "サメじゃ！")});
    EXPECT_EQ(owner.openings, (std::vector<KaiwaOpeningStep>{KaiwaOpeningStep::sameTojo}));
    EXPECT_EQ(typed(), "サメじゃ！") << "no clip plays it: the conversation goes on";

    box.reset();
    fresh();
    // With this flag off, as above, the owner records the step and the conversation goes on at
    // once. With it on, the box stays in its wait until umiModoruEnd() is called; neither fifty
    // frames nor a tap releases it.
    owner.clipsPlay = true;
    open({row("event_umi_modoru"), row("", "もぐるぞ")}, {});
    frames(50);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_UMI_MODORU);
    tapNext();
    EXPECT_EQ(box->currentKaiwaNo, 1) << "a tap does not skip the clip";
    box->umiModoruEnd();
    EXPECT_EQ(typed(), "もぐるぞ");
}

TEST_F(KaiwaEventTag, TheDiveFadesTheTextBoxAndStartsTheOpeningsLastFadeAfterOneSecond) {
    open({row("event_op_end")});
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_OP_END);
    EXPECT_EQ(box->kaiwaBoxMC->kaiwaBoxDispFlg, KaiwaBoxMC::DISP_STOP);
    // Twenty-four frames are exactly one second at 24 frames a second, and the wait needs more
    // than that, so the fade starts on the 25th.
    frames(24);
    EXPECT_EQ(owner.openingEndFades, 0);
    frames(1);
    EXPECT_EQ(owner.openingEndFades, 1);
    EXPECT_EQ(ends, 1) << "the row after the dive is another conversation's";
}

// Covers two ways for a wait to learn that its dialog is gone. The preserve's tutorial reports by
// setting otherStep to 1, while the scale shop's wait watches whether the owner still shows the
// dialog. In both, the box hides itself meanwhile and shows itself again before the next line.
TEST_F(KaiwaEventTag, HandOffsWaitWhileTheirDialogStaysAndTheBoxComesBack) {
    open({row("event_tut_ikesu"), row("", "いけすだよ")}, [](SM&) {});
    EXPECT_FALSE(box->visible());
    ASSERT_EQ(owner.dialogsOpened.size(), 1u);
    EXPECT_EQ(owner.dialogsOpened[0].first, KaiwaDialog::ikesuTutorial);
    frames(30);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_TUT_IKESU);
    box->otherStep = 1;  // the preserve's teardown reports
    frames(1);
    EXPECT_TRUE(box->visible());
    EXPECT_EQ(box->otherStep, 1) << "the preserve's report stays for the waits after it to clear";
    EXPECT_EQ(typed(), "いけすだよ");

    box.reset();
    fresh();
    // The shop's tag opens the dialog, and the box then settles in the wait of the row after it.
    // That is why the state below belongs to event_buy_mori and not to the tag that opened the
    // shop.
    open({row("event_open_urokoshop"), row("event_buy_mori"), row("", "いいモリでしょう？")});
    ASSERT_EQ(owner.dialogsOpened.size(), 1u);
    EXPECT_EQ(owner.dialogsOpened[0], std::make_pair(KaiwaDialog::urokoShop, 11));
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_BUY_MORI_UROKO);
    EXPECT_FALSE(box->visible());
    frames(30);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_BUY_MORI_UROKO);
    owner.shown.erase(KaiwaDialog::urokoShop);  // the shop closed
    frames(1);
    EXPECT_TRUE(box->visible());
    EXPECT_EQ(owner.headerVisible, (std::vector<bool>{false}));
    EXPECT_EQ(typed(), "いいモリでしょう？");
}

// Each wait ends on its own signal. The warp and the stamp each have a done flag on the owner, and
// the ending is over when its dialog is no longer shown. Forty frames without the signal must not
// move the conversation on.
TEST_F(KaiwaEventTag, TheScaleWarpAndTheStampAwardAreWaitedFor) {
    struct Case {
        const char* tag;
        int stat;
        std::function<void(KaiwaOwnerDouble&)> finish;
    };
    const Case cases[] = {
        {"event_uroko_warp", KaiwaBoxPop::STAT_EVENT_UROKO_WARP,
         [](KaiwaOwnerDouble& o) { o.urokoWarpDone = true; }},
        {"event_nushi_sutanpu", KaiwaBoxPop::STAT_EVENT_NUSHI_STAMP,
         [](KaiwaOwnerDouble& o) { o.stampDone = true; }},
        {"event_ending_start", KaiwaBoxPop::STAT_EVENT_ENDING,
         [](KaiwaOwnerDouble& o) { o.shown.erase(KaiwaDialog::ending); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        fresh();
        open({row(c.tag, "", "3"), row("", "おわった")});
        frames(40);
        EXPECT_EQ(box->storyStat, c.stat);
        c.finish(owner);
        frames(1);
        EXPECT_EQ(typed(), "おわった");
        box.reset();
    }
    // The owner is still the one from the last case, the ending. Its row was given the argument
    // "3" like the others, yet the dialog is opened with 0.
    EXPECT_EQ(owner.dialogsOpened.back(), std::make_pair(KaiwaDialog::ending, 0));
}

TEST_F(KaiwaEventTag, ATutorialSampleShowsBehindTheDimLayerAndItsEndShowsTheRealButton) {
    open({row("event_tut_quest"), row("", "これがクエスト"), row("event_tut_quest_end"),
          row("", "やってみよう")});
    // Each entry pairs a sample button with whether it is being shown. The end tag must send the
    // same button with false, or the sample would stay on the screen.
    EXPECT_EQ(owner.samples, (std::vector<std::pair<KaiwaMihon, bool>>{{KaiwaMihon::quest, true}}));
    EXPECT_TRUE(box->mihonHaikei->visible());
    EXPECT_DOUBLE_EQ(box->mihonHaikei->alpha(), 0.2);
    EXPECT_EQ(typed(), "これがクエスト");
    tapNext();
    EXPECT_EQ(owner.samples.back(), std::make_pair(KaiwaMihon::quest, false));
    EXPECT_FALSE(box->mihonHaikei->visible());
    EXPECT_EQ(typed(), "やってみよう");
}

// ---- The chief's officers ----

TEST_F(KaiwaEventTag, AnOfficerBurstsInSwimsUpTurnsRightAndOnlyThenTheTalkGoesOn) {
    auto chief = std::make_shared<rt::Sprite>(), officer = std::make_shared<rt::Sprite>();
    // Bound through the hook because the very first row already needs the figures. The officer is
    // the third one passed, and the officers' tags move that figure.
    beforeFirstRow = [&](KaiwaBoxPop& b) { b.setNpc(owner.friendMC, chief, officer); };
    open({row("event_police_start"), row("", "一大事であります！")},
         [](SM&) { Main::root().soundMaster->playBGM("BGM_town01"); });
    MySoundManager& music = Main::root().soundMaster->sm;
    EXPECT_EQ(world->soundsPlayed("SE_doakeyaburu"), 1);
    EXPECT_EQ(owner.policeTojos, 1) << "the field is asked to let its officer in";
    ASSERT_EQ(owner.moves.size(), 1u);
    EXPECT_EQ(owner.moves[0].first, officer.get()) << "the third figure walks, not the chief";
    // Up, facing up, swimming, 70 pixels over 6 frames.
    EXPECT_EQ(owner.moves[0].second, (std::array<int, 5>{1, 1, 2, 70, 6}));
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_AKOYA_POLICE_TOJO);
    EXPECT_EQ(box->kaiwaBoxMC->kaiwaBoxDispFlg, KaiwaBoxMC::DISP_STOP);
    frames(30);
    tapNext();
    EXPECT_EQ(box->currentKaiwaNo, 1) << "a tap does not cut the walk short";
    EXPECT_EQ(music.currentBGM(), "") << "the town's music faded out";
    // The double records the walk but does not carry it out, so the test writes the arrival
    // itself. The value 2 means arrived; the box answers by turning the officer right and setting
    // the flag back to 0, so the same arrival cannot be taken twice.
    owner.autoMoveFlg[officer.get()] = 2;  // the walk has arrived
    frames(1);
    EXPECT_EQ(owner.figureOps.back(), std::make_pair(static_cast<const rt::DisplayObject*>(officer.get()),
                                                     KaiwaFigureOp::changeVectorRight));
    EXPECT_EQ(owner.autoMoveFlg[officer.get()], 0);
    EXPECT_EQ(typed(), "一大事であります！");
    // Counted again after the arrival, to show that the door bangs as he bursts in and not a
    // second time when he stops.
    EXPECT_EQ(world->soundsPlayed("SE_doakeyaburu"), 1);
}

// The reverse order of coming in: the walk comes first, and the door's sound and the officer's
// disappearance wait for its end. The field is not asked for an officer, and the music plays on
// instead of fading.
TEST_F(KaiwaEventTag, AnOfficerLeavingSwimsTowardTheViewerVanishesWithTheDoorAndKeepsTheMusic) {
    auto chief = std::make_shared<rt::Sprite>(), officer = std::make_shared<rt::Sprite>();
    beforeFirstRow = [&](KaiwaBoxPop& b) { b.setNpc(owner.friendMC, chief, officer); };
    open({row("event_police_taijo"), row("", "いってきます！")},
         [](SM&) { Main::root().soundMaster->playBGM("BGM_town01"); });
    EXPECT_EQ(owner.policeTojos, 0);
    EXPECT_EQ(world->soundsPlayed("SE_doakeyaburu"), 0) << "the door bangs when he is out, not before";
    ASSERT_EQ(owner.moves.size(), 1u);
    EXPECT_EQ(owner.moves[0].first, officer.get());
    // Toward the viewer, facing front, swimming, 120 pixels over 12 frames.
    EXPECT_EQ(owner.moves[0].second, (std::array<int, 5>{3, 3, 2, 120, 12}));
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_POLICE_TAIJO);
    frames(30);
    EXPECT_EQ(Main::root().soundMaster->sm.currentBGM(), "BGM_town01");
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_EVENT_POLICE_TAIJO);
    owner.autoMoveFlg[officer.get()] = 2;
    frames(1);
    EXPECT_EQ(owner.figureOps.back(), std::make_pair(static_cast<const rt::DisplayObject*>(officer.get()),
                                                     KaiwaFigureOp::nonDispTrue));
    EXPECT_EQ(world->soundsPlayed("SE_doakeyaburu"), 1);
    EXPECT_EQ(typed(), "いってきます！");
}

TEST_F(KaiwaEventTag, WithoutAThirdFigureTheOfficersTagsGoStraightOn) {
    struct Case {
        const char* tag;
        int tojos, bangs;
    };
    // With no officer to walk there is no arrival to wait for, so both tags move on at once.
    // Coming in still asks the field and bangs the door, as neither needs the figure. Going out
    // does neither, because its bang belongs to the arrival.
    for (const Case& c : {Case{"event_police_start", 1, 1}, Case{"event_police_taijo", 0, 0}}) {
        SCOPED_TRACE(c.tag);
        fresh();
        auto chief = std::make_shared<rt::Sprite>();
        beforeFirstRow = [&](KaiwaBoxPop& b) { b.setNpc(owner.friendMC, chief); };
        open({row(c.tag), row("", "つづき")});
        EXPECT_TRUE(owner.moves.empty());
        EXPECT_EQ(owner.policeTojos, c.tojos);
        EXPECT_EQ(world->soundsPlayed("SE_doakeyaburu"), c.bangs);
        EXPECT_EQ(typed(), "つづき");
        box.reset();
    }
}

// ---- The secret places ----

TEST_F(KaiwaEventTag, TheBackAlleysFeeTakesFiveHundredWithATillSoundOrJumpsToItsShortRow) {
    struct Case {
        double money;
        const char* shown;
        double left;
    };
    // Exactly 500 is enough and leaves 0, and 12000 leaves 11500. With 499 or 0 the box jumps to
    // label 20 and the purse stays as it was.
    for (const Case& c : {Case{500, "大漁ね", 0}, Case{12000, "大漁ね", 11500}, Case{499, "たりない", 499},
                          Case{0, "たりない", 0}}) {
        SCOPED_TRACE(c.money);
        fresh();
        open({row("event_uraroji_siharai", "", "20"), row("", "大漁ね"), row("end_kaiwa"),
              row("", "たりない", "", 20)},
             [&](SM& sm) { sm.money = c.money; });
        EXPECT_EQ(typed(), c.shown);
        const bool paid = c.money >= 500;
        EXPECT_EQ(world->sm().money, c.left);
        EXPECT_EQ(world->soundsPlayed("SE_baikyaku"), paid ? 1 : 0);
        EXPECT_EQ(owner.moneyChanged, paid ? 1 : 0) << "the money shown is refreshed once paid";
        box.reset();
    }
}

TEST_F(KaiwaEventTag, TheSecretBaseAndTheTempuraSeaBranchOnTheirOwnOutfit) {
    struct Case {
        const char* tag;
        int owned;  // the outfit body owned, 0 none
        const char* shown;
    };
    // The tags carry no argument, so the labels are fixed by the tags themselves: 1 for the
    // ordinary talk, 10 for body 64 at the tempura sea, 43 for body 56 at the secret base. Each
    // place is also tried with the other's outfit, which must count as none.
    const Case cases[] = {
        {"event_himitukiti_bunki", 0, "ふつう"},  {"event_himitukiti_bunki", 56, "なかま"},
        {"event_himitukiti_bunki", 64, "ふつう"}, {"event_tenage_bunki", 0, "ふつう"},
        {"event_tenage_bunki", 64, "てんぷら"},   {"event_tenage_bunki", 56, "ふつう"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " with body " + std::to_string(c.owned));
        fresh();
        // The row right behind the tag catches a branch that takes no jump at all.
        open({row(c.tag), row("", "まちがい"), row("", "ふつう", "", 1), row("end_kaiwa"),
              row("", "てんぷら", "", 10), row("end_kaiwa"), row("", "なかま", "", 43)},
             [&](SM& sm) {
                 // Clears every body first, so that the case's own outfit is the one thing the
                 // branch can find. An owned value of 0 then adds nothing, rather than marking
                 // body 0.
                 for (auto& b : sm.getKisekaeBodyVec) b = 0;
                 if (c.owned) sm.getKisekaeBodyVec.at(static_cast<std::size_t>(c.owned)) = 1;
             });
        EXPECT_EQ(typed(), c.shown);
        box.reset();
    }
}

// The preparing tags fill a word of the next typed text once: their own row's text when it has
// one, else the next row's; a second placeholder in the same text stays as written.
TEST_F(KaiwaEventTag, PreparingTagsFillTheirWordOfTheNextTypedTextOnce) {
    // One preparing tag, the text holding its placeholder, the player's state and the text
    // expected. An empty prepare leaves the fresh game as it is, which for the stake means the
    // suit is not owned.
    struct Case {
        const char* tag;
        const char* text;
        std::function<void(SM&)> prepare;
        std::string shown;
    };
    // Marks the first n of three consecutive snack items as owned. The remaining count follows
    // from it: with 2 owned, event_nokori writes 3 - 2 = 1.
    auto snacks = [](int n) {
        return [n](SM& sm) {
            for (int i = 0; i < n; ++i) sm.getItem4Vec.at(SM::ITEM_TAKARAMONO_POPECHI_2 + i) = 1;
        };
    };
    // Marks the given fish as seen. Numbers 1, 2, 201 and 331 together give a count of 3, so the
    // tag does not simply add up every mark.
    auto seen = [](std::vector<int> fish) {
        return [fish](SM& sm) {
            for (int f : fish) sm.watchFishVec.at(static_cast<std::size_t>(f)) = 1;
        };
    };
    const Case cases[] = {
        {"event_popechi", "tag_popechiだ", snacks(0), "まだ1つもだ"},
        {"event_popechi", "tag_popechiだ", snacks(1), "まだ1つしかだ"},
        {"event_popechi", "tag_popechiだ", snacks(2), "まだ2つしかだ"},
        {"event_popechi", "tag_popechiだ", snacks(3), "もう3つともだ"},
        {"event_nokori", "あとtag_nokori", snacks(0), "あと3つ"},
        {"event_nokori", "あとtag_nokori", snacks(2), "あと1つ"},
        {"event_tag_zukan", "tag_zukan種 tag_zukan", seen({1, 2, 201, 331}), "3種 tag_zukan"},
        {"event_tag_zukan", "tag_zukan種", seen({}), "0種"},
        {"event_okikae_highLow", "勝ったらtag", {}, "勝ったらイカしたスーツをやるよ"},
        {"event_okikae_highLow", "勝ったらtag",
         [](SM& sm) { sm.getKisekaeHeadVec.at(KaiwaBoxPop::HIGH_LOW_HEAD) = 1; },
         "勝ったらレアなウロコをやるよ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " -> " + c.shown);
        fresh();
        // Each case runs twice, with the text on the tag's own row and then on the row after it,
        // and both must read the same. The state is prepared anew for the second run.
        open({row(c.tag, c.text)}, c.prepare);
        EXPECT_EQ(typed(), c.shown);
        fresh();
        open({row(c.tag), row("", c.text)}, c.prepare);
        tapNext();
        EXPECT_EQ(typed(), c.shown) << "on the next row that types";
    }
}

// The back alley's stake: its picture fades in with the offer while the suit is not owned, and
// not once it is.
TEST_F(KaiwaEventTag, TheStakesPictureFadesInOnlyWhileTheSuitIsNotOwned) {
    open({row("event_okikae_highLow", "勝ったらtag"), row("", "次は？")});
    typed();
    frames(12);
    EXPECT_TRUE(box->kaiwaPictureMC->visible());
    EXPECT_GE(box->kaiwaPictureMC->alpha(), 1);
    EXPECT_EQ(box->kaiwaPictureMC->pictureBmd,
              world->root->bitmapDataMaster->getStillPicture(KaiwaBoxPop::HIGH_LOW_PICTURE));
    tapNext();
    EXPECT_EQ(typed(), "次は？");
    EXPECT_TRUE(box->kaiwaPictureMC->visible()) << "the picture stays until a row hides it";

    fresh();
    open({row("event_okikae_highLow", "勝ったらtag")},
         [](SM& sm) { sm.getKisekaeHeadVec.at(KaiwaBoxPop::HIGH_LOW_HEAD) = 1; });
    typed();
    // The same twelve frames that were enough for the full fade above, so a hidden picture here is
    // not just one that has yet to appear.
    frames(12);
    EXPECT_FALSE(box->kaiwaPictureMC->visible());
}

// The back alley's grants and the statue photographs: what each adds, then the next row.
TEST_F(KaiwaEventTag, TheBackAlleysGrantsAddTheirPiecesAndTheStatuePhotographsComeOnce) {
    constexpr std::size_t SUIT = 105;
    struct Case {
        const char* tag;
        const char* arg;
        int treasure;  // 0: the suit's head (false) or body (true) is read instead
        bool body;
        int before, after;
    };
    // Each case reads one counter, so a tag that grants several things appears several times.
    // event_uroken_asisuto adds ten of the first scale (1 becomes 11) and one of the second (4
    // becomes 5). The last case starts with the photograph already owned and must stay at 1.
    const Case cases[] = {
        {"event_uraroji_uroko", "3", SM::ITEM_TAKARAMONO_UROKO_1, false, 2, 5},
        {"event_uraroji_urokoR", "1", SM::ITEM_TAKARAMONO_UROKO_2, false, 0, 1},
        {"event_uroken_asisuto", "", SM::ITEM_TAKARAMONO_UROKO_1, false, 1, 11},
        {"event_uroken_asisuto", "", SM::ITEM_TAKARAMONO_UROKO_2, false, 4, 5},
        {"event_get_kisekae", "105", 0, false, 0, 1},
        {"event_get_kisekae", "105", 0, true, 0, 1},
        {"event_get_picture_zizou", "", SM::ITEM_TAKARAMONO_ZIZOU_PIC_1, false, 0, 1},
        {"event_get_picture_zizou", "", SM::ITEM_TAKARAMONO_ZIZOU_PIC_4, false, 0, 1},
        {"event_get_picture_zizou", "", SM::ITEM_TAKARAMONO_ZIZOU_PIC_1, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.arg + " from " + std::to_string(c.before));
        fresh();
        // Returns a reference, so the same lambda writes the starting count before the
        // conversation and reads the result after it. The return type has to be spelled out, or
        // the lambda would hand back a copy and the starting value would be lost.
        auto count = [&c](SM& sm) -> int& {
            if (c.treasure > 0) return sm.getItem4Vec.at(static_cast<std::size_t>(c.treasure));
            return (c.body ? sm.getKisekaeBodyVec : sm.getKisekaeHeadVec).at(SUIT);
        };
        open({row(c.tag, "", c.arg), row("", "次の行")}, [&](SM& sm) { count(sm) = c.before; });
        EXPECT_EQ(typed(), "次の行") << "the grant goes on to the next row";
        EXPECT_EQ(count(world->sm()), c.after);
    }
}

// The back alley's game: the stake's branch on the suit, then two answers whose outcome is drawn,
// whichever is pressed.
TEST_F(KaiwaEventTag, TheBackAlleyBranchesOnTheSuitAndDrawsItsGameWhicheverAnswerIsPressed) {
    // The first row branches on suit 105 to label 56, the question, or to 67, the offer to play
    // again. The question's own two jumps are the outcomes, 60 for a win and 80 for a loss, and
    // not the targets of its two buttons.
    auto game = [] {
        KaiwaRow ask = row("event_choices_uraroji", "ハイかローか？", "", 56, 60, 80);
        ask.cells[K_SELECT1] = "ハイ";
        ask.cells[K_SELECT2] = "ロー";
        return std::vector<KaiwaRow>{row("event_uraroji_bunki", "", "105"),
                                     ask,
                                     row("", "勝ち", "", 60),
                                     row("end_kaiwa"),
                                     row("", "負け", "", 80),
                                     row("end_kaiwa"),
                                     row("", "またやるか", "", 67)};
    };
    open(game(), [](SM& sm) { sm.setGetSoubiBody(105); });
    EXPECT_EQ(typed(), "またやるか") << "the suit owned: on to 67";

    struct Case {
        int pressed;
        double draw;
        const char* shown;
    };
    // Both answers meet both draws. A draw of 0.25 wins and 0.75 loses whichever button was
    // pressed, so the button has no say in the result.
    for (const Case c :
         {Case{1, 0.25, "勝ち"}, Case{1, 0.75, "負け"}, Case{2, 0.25, "勝ち"}, Case{2, 0.75, "負け"}}) {
        SCOPED_TRACE("pressed " + std::to_string(c.pressed) + ", drawn " + std::to_string(c.draw));
        fresh();
        open(game());
        EXPECT_EQ(typed(), "ハイかローか？") << "the suit not owned: on to 56";
        // Waits until the box is in its choice state and the first button has fully faded in, for
        // at most 20 frames, so that the press comes when the choices are really on offer.
        for (int i = 0; i < 20 && !(box->storyStat == KaiwaBoxPop::STAT_EVENT_CHOICES_URAROJI &&
                                    box->choices1Btn->alpha() >= 1);
             ++i)
            frames(1);
        ASSERT_TRUE(box->choices1Btn->visible());
        ASSERT_TRUE(box->choices2Btn->visible());
        // Queued right before the press, so that the draw deciding the game is the one that takes
        // it. The empty queue checked below shows that the value was used, and that the result did
        // not come from some other number.
        rt::queuedRandom(rt::Runtime::current()).queue({c.draw});
        box->pushChoices(c.pressed);
        for (int i = 0; i < 20 && box->storyStat != KaiwaBoxPop::STAT_TAIKI; ++i) frames(1);
        EXPECT_EQ(rt::queuedRandom(rt::Runtime::current()).queued(), 0u) << "the outcome was drawn";
        EXPECT_EQ(typed(), c.shown);
    }
}

}  // namespace

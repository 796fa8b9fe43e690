// The quest board and its dialogs over the real root, the shipped tables and symbols, hosted by a
// small scene that records what they ask of it: the stamps at opening (and none lost when the
// stock is full), the stamp's frames and the roulette after the cut-in, claims, the progress
// texts, the detail's texts and buttons, the clear screen's experience with at most two
// level-ups, and the redraw offer's payment choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Main.h"
#include "Pop/QuestClearPop.h"
#include "Pop/QuestPop.h"
#include "Pop/QuestResetPop.h"
#include "Pop/QuestScene.h"
#include "Pop/QuestShosaiPop.h"
#include "Tables.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/ExpBarMC.h"
#include "mc/PlayerMC.h"
#include "mc/QuestContainerMC.h"
#include "mc/SkipTicketCounterMC.h"
#include "npc/NpcFriendBase.h"
#include "npc/NpcMCBase.h"
#include "support/RewardWorld.h"

namespace {

using SM = StatusManager;

// Stands in for the scene around the board. Each request is appended to calls as a short text, so
// a test can check both that something was asked for and with which number.
class StubQuestScene : public QuestScene {
  public:
    void questSyousaiStart(int n) override { calls.push_back("detail " + std::to_string(n)); }
    void questPowerUpReceiptStart(int code) override { calls.push_back("receipt " + std::to_string(code)); }
    void questRouletteStart() override { calls.push_back("roulette"); }
    void questKaiwaStartStory(int id, std::function<void()> end) override {
        // The end callback is kept, not run, so a test can look at the board while the talk is
        // still going on and then end it by calling talkEnd itself.
        calls.push_back("talk " + std::to_string(id));
        talkEnd = std::move(end);
    }
    void questMokutekitiSyori() override { calls.push_back("markers"); }
    void questHudCurrency() override { calls.push_back("currency"); }
    bool videoAdPlaying() const override { return video; }
    // Matches the whole text, number included: "talk 1042" does not count "talk 1043".
    int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    std::vector<std::string> calls;
    std::function<void()> talkEnd;
    // Answers videoAdPlaying(). A test switches it while the board runs to hold back or release
    // the stamp.
    bool video = false;
};

// Every test starts with the tutorial over and the same offer in slots 1 to 3. A test that needs
// another state overwrites it before it opens the board.
class QuestBoardTest : public testsupport::RewardWorld {
  protected:
    void SetUp() override {
        startRewards(pictures_);
        sm().questTutorialFlg = SM::STAT_QUEST_TUT_HASSEIOWARI;
        for (int n = 1; n <= 3; ++n) slot(n, SM::QUEST_STAT_IRAIMAE);
    }
    // Slot n: quest 1 for one fish 3, the client field 1 character 9, level 5, 7 pearls.
    void slot(int n, int state, int code = SM::QUE_HOSHU_SINZYU, int amount = 7) {
        // Entry 0 is the state, which state() reads back. Entry 4 is the quantity, entry 8 the
        // level, and entries 9 and 10 the reward's code and amount. Tests that need another quest
        // or quantity write the whole row themselves in this order.
        sm().orderQuestVec[static_cast<std::size_t>(n)] = {state, 1, 3, 0, 1, 1, 9, 0, 5, code, amount};
    }
    int state(int n) { return sm().orderQuestVec[static_cast<std::size_t>(n)][0]; }
    // Slots and stamp stock must be set before this call, because startPop already turns
    // handed-over slots into stamps. Reading them afterwards gives the changed values. firstFlg 1
    // opens the board the way the tutorial does.
    std::shared_ptr<QuestPop> board(int firstFlg = 0) {
        auto pop = place(std::make_shared<QuestPop>());
        pop->startPop(&questScene, firstFlg);
        return pop;
    }
    // The vector is indexed by the slot number itself, 1 to 3, with no shift by one.
    QuestContainerMC& card(QuestPop& p, int n) { return *p.questContainersMC->questConteinerVec[n]; }

    StubQuestScene questScene;
    bool pictures_ = false;
};

// The board drawn, for what only its pixels show.
class QuestBoardPictureTest : public QuestBoardTest {
  protected:
    // The flag has to be set in the constructor: SetUp runs after it and passes the flag to
    // startRewards, so setting it any later would leave the world undrawn.
    QuestBoardPictureTest() { pictures_ = true; }
};

// The stamp card holds its three holes whole: above and below every hole, and beyond the first
// and the last, lies the card, not the panel around it. The flying stamp, pressed down, covers the hole it
// fills.
TEST_F(QuestBoardPictureTest, TheStampCardHoldsItsThreeHolesAndTheStampLandsOnItsHole) {
    // With no stamps in stock and three plain offers nothing is stamped at opening, so all three
    // marks stay hidden and the bare holes can be measured.
    sm().rouletteStumpStock = 0;
    auto p = board();
    settle(*p);
    renderer->renderFrame();
    // Plain RGB values. The probes below mask off the top byte of each pixel, so alpha plays no
    // part in the comparison.
    constexpr uint32_t HOLE = 0x0B2238, CARD = 0x123B61;
    // The hole's radius in pixels. The probes keep 4 pixels away from the edge on either side, at
    // 22 inside and 30 outside, so that a softened edge cannot decide the result.
    constexpr double R = 26;
    const std::shared_ptr<rt::DisplayObject> marks[] = {p->stump1MC, p->stump2MC, p->stump3MC};
    const double flightEnds[] = {QuestPop::STUMP_X_1, QuestPop::STUMP_X_2, QuestPop::STUMP_X_3};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE("hole " + std::to_string(n + 1));
        EXPECT_FALSE(marks[n]->visible());
        // The mark is hidden, but its origin still gives the middle of its hole. It is converted
        // to global coordinates because the renderer's pixels are read there.
        const rt::Point c = marks[n]->localToGlobal({0, 0});
        const auto at = [&](double dx) {
            return renderer->pixel(static_cast<int>(c.x + dx), static_cast<int>(c.y)) & 0xFFFFFF;
        };
        const auto atY = [&](double dy) {
            return renderer->pixel(static_cast<int>(c.x), static_cast<int>(c.y + dy)) & 0xFFFFFF;
        };
        EXPECT_EQ(at(0), HOLE);
        EXPECT_EQ(at(R - 4), HOLE);
        EXPECT_EQ(at(-(R - 4)), HOLE);
        EXPECT_EQ(atY(-(R + 4)), CARD);
        EXPECT_EQ(atY(R + 4), CARD);
        // The holes stand close together; the card shows beyond the first and the last.
        if (n == 0) {
            EXPECT_EQ(at(-(R + 4)), CARD);
        }
        if (n == 2) {
            EXPECT_EQ(at(R + 4), CARD);
        }
        // The press at the end of the flight.
        p->stumpAnimMC->setX(flightEnds[n]);
        p->stumpAnimMC->setY(QuestPop::STUMP_Y_PUSH);
        // Both boxes are measured in the space of the mark's parent, otherwise their centres could
        // not be compared. The stamp is put straight at its pressed position instead of being
        // flown there, so this checks the constants and not the timing.
        const rt::Rectangle flown = p->stumpAnimMC->getBounds(marks[n]->parent());
        const rt::Rectangle hole = marks[n]->getBounds(marks[n]->parent());
        EXPECT_NEAR(flown.x + flown.width / 2, hole.x + hole.width / 2, 2);
        EXPECT_NEAR(flown.y + flown.height / 2, hole.y + hole.height / 2, 2);
    }
}

// Slots are taken in order, 1 to 3, and each stamp raises the stock before the next slot is looked
// at. With stock 2 and slots 2, 2, 2 the first slot becomes 3 and fills the stock, so the other
// two stay at 2 and wait for a later opening.
TEST_F(QuestBoardTest, OpeningStampsHandedOverSlotsOnlyWhileTheStockIsBelowThree) {
    struct Case {
        int stock;
        std::vector<int> states;  // slots 1 to 3 at opening
        int stockAfter;
        std::vector<int> statesAfter;
        // Where the animation starts: ANIM_STAT_DELAY when a stamp was given, ANIM_STAT_DELAY_2
        // when the stock was already full, and ANIM_STAT_TAIKI when there is neither a new stamp
        // nor a full stock.
        int animStat;
    };
    const std::vector<Case> cases{
        {0, {2, 0, 1}, 1, {3, 0, 1}, QuestPop::ANIM_STAT_DELAY},
        {1, {2, 2, 0}, 3, {3, 3, 0}, QuestPop::ANIM_STAT_DELAY},
        // The full stock takes none: the slot waits, handed over, and the roulette comes first.
        {3, {2, 0, 0}, 3, {2, 0, 0}, QuestPop::ANIM_STAT_DELAY_2},
        {2, {2, 2, 2}, 3, {3, 2, 2}, QuestPop::ANIM_STAT_DELAY},
        // The reserved states: 4 opens as a waiting reward without a stamp, 5 as a new offer.
        {0, {4, 5, 0}, 0, {3, 0, 0}, QuestPop::ANIM_STAT_TAIKI},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "stock " << c.stock << " slots " << c.states[0] << c.states[1] << c.states[2]);
        sm().rouletteStumpStock = c.stock;
        for (int n = 1; n <= 3; ++n) slot(n, c.states[static_cast<std::size_t>(n - 1)]);
        auto p = board();
        // Checked before any frame has run: the stock and the states change inside startPop, and
        // the flight that follows only shows it.
        EXPECT_EQ(sm().rouletteStumpStock, c.stockAfter);
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(state(n), c.statesAfter[static_cast<std::size_t>(n - 1)]) << n;
        EXPECT_EQ(p->animStat, c.animStat);
        p->setVisible(false);
    }
}

// The stamp at 24 fps: half a second's wait, 16 frames in, 3 down (the mark and "SE_pon"), 3 up,
// 16 back; at the third stamp the cut-in bounces in over 24 frames and the roulette opens once
// more than two seconds have passed since the cut-in began.
TEST_F(QuestBoardTest, TheThirdStampFliesLandsAndOpensTheRouletteAfterTheCutIn) {
    // Two stamps in stock and one handed-over slot make this the third stamp, the one that leads
    // on to the roulette.
    sm().rouletteStumpStock = 2;
    slot(1, SM::QUEST_STAT_TASSEIMAE);
    auto p = board();
    EXPECT_FALSE(p->closeBtn->visible());
    settle(*p);  // 6 frames of the wait
    // These 6 frames and the 6 of settle make 12, exactly half a second at 24 fps. The wait has to
    // be exceeded, not just reached, so the stamp is still held here.
    frames(*p, 6);
    EXPECT_EQ(p->animStat, QuestPop::ANIM_STAT_DELAY);
    frame(*p);  // the 13th frame passes half a second
    ASSERT_EQ(p->animStat, QuestPop::ANIM_STAT_STUMP);
    EXPECT_TRUE(p->stumpAnimMC->visible());
    frames(*p, 16);
    // After the 16 frames in, the stamp hangs over the third hole at its raised height. Only the y
    // position changes during the press.
    EXPECT_DOUBLE_EQ(p->stumpAnimMC->x(), QuestPop::STUMP_X_3);
    EXPECT_DOUBLE_EQ(p->stumpAnimMC->y(), QuestPop::STUMP_Y);
    // Two of the three frames down. The mark must not appear before the stamp touches the card, so
    // it is checked one frame early and again on the landing frame.
    frames(*p, 2);
    EXPECT_FALSE(p->stump3MC->visible());
    frame(*p);
    EXPECT_DOUBLE_EQ(p->stumpAnimMC->y(), QuestPop::STUMP_Y_PUSH);
    EXPECT_TRUE(p->stump3MC->visible()) << "the mark shows as the stamp presses";
    EXPECT_EQ(w.soundsPlayed("SE_pon"), 1);
    EXPECT_TRUE(p->rouletteNumMC->getChildByName("_0")->visible());
    frames(*p, 3);
    EXPECT_DOUBLE_EQ(p->stumpAnimMC->y(), QuestPop::STUMP_Y);
    frames(*p, 16);
    EXPECT_DOUBLE_EQ(p->stumpAnimMC->x(), QuestPop::STUMP_REST_X);
    // Back at its rest position, the stamp leaves one frame for checking the stock. The cut-in and
    // its sound belong to the frame after that.
    EXPECT_EQ(p->animStat, QuestPop::ANIM_STAT_CHK_ROULETTE);
    frame(*p);
    ASSERT_EQ(p->animStat, QuestPop::ANIM_STAT_ROULETTE_START);
    EXPECT_TRUE(p->questCutInMC->visible());
    EXPECT_EQ(w.soundsPlayed("SE_jan"), 1);
    // The bounce takes the first 24 frames of the two seconds. The time runs on from the start of
    // the cut-in, not from the end of the bounce, so 24 more frames reach exactly two seconds and
    // the next one passes them.
    frames(*p, 24);
    EXPECT_DOUBLE_EQ(p->questCutInMC->scaleX(), 1);
    frames(*p, 24);
    EXPECT_EQ(questScene.count("roulette"), 0) << "48 frames are exactly two seconds";
    frame(*p);  // 49 frames: more than two seconds
    EXPECT_EQ(questScene.count("roulette"), 1) << p->delayCnt << " " << p->stat << " " << p->animStat;
    EXPECT_EQ(p->animStat, QuestPop::ANIM_STAT_ROULETTE_CHU);
    EXPECT_FALSE(p->closeBtn->visible()) << "the buttons wait for the prize receipt";
}

// Frames during the video do not count towards the wait. After 40 of them the stamp still needs
// its full 13 frames, which shows that the time is held and not merely checked late.
TEST_F(QuestBoardTest, TheStampWaitsWhileAVideoPlays) {
    sm().rouletteStumpStock = 0;
    slot(2, SM::QUEST_STAT_TASSEIMAE);
    questScene.video = true;
    auto p = board();
    frames(*p, 40);
    EXPECT_EQ(p->animStat, QuestPop::ANIM_STAT_DELAY);
    questScene.video = false;
    frames(*p, 12);
    EXPECT_EQ(p->animStat, QuestPop::ANIM_STAT_DELAY);
    frame(*p);
    EXPECT_EQ(p->animStat, QuestPop::ANIM_STAT_STUMP);
}

TEST_F(QuestBoardTest, AClaimPaysOnlyAStampedSlotAndAPowerUpGoesToTheReceipt) {
    // item1_2 is the expected count in getItem1Vec[2] and item2_5 the one in getItem2Vec[5]. call
    // is the request the scene should receive, or null where the claim must have no effect.
    struct Case {
        int state, code, amount;
        double money, pearl;
        int item1_2, item2_5;
        const char* call;
    };
    const std::vector<Case> cases{
        {SM::QUEST_STAT_HOUSYU, SM::QUE_HOSHU_MONEY, 250, 250, 0, 0, 0, "currency"},
        {SM::QUEST_STAT_HOUSYU, SM::QUE_HOSHU_SINZYU, 4, 0, 4, 0, 0, "currency"},
        {SM::QUEST_STAT_HOUSYU, SM::QUE_HOSHU_ESA_2, 1, 0, 0, 1, 0, "currency"},
        {SM::QUEST_STAT_HOUSYU, SM::QUE_HOSHU_HERU_2, 1, 0, 0, 0, 1, "currency"},
        {SM::QUEST_STAT_SINKOU, SM::QUE_HOSHU_MONEY, 250, 0, 0, 0, 0, nullptr},
        {SM::QUEST_STAT_HOUSYU, SM::QUE_HOSHU_POWUP_TURIUN, 1, 0, 0, 0, 0, "receipt 13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " code " << c.code);
        sm().money = 0;
        sm().pearl = 0;
        sm().getItem1Vec[2] = 0;
        sm().getItem2Vec[5] = 0;
        // The scene stub is shared by the cases, so requests from the previous one have to be
        // dropped before counting.
        questScene.calls.clear();
        slot(2, c.state, c.code, c.amount);
        auto p = board();
        settle(*p);
        // Stands for a tap on the claim button. The card only raises the flag, and the board acts
        // on it in its next frame, so nothing changes until frame() runs.
        card(*p, 2).buttonFlg = QuestContainerMC::BTN_CLEAR;
        frame(*p);
        EXPECT_EQ(sm().money, c.money);
        EXPECT_EQ(sm().pearl, c.pearl);
        EXPECT_EQ(sm().getItem1Vec[2], c.item1_2);
        EXPECT_EQ(sm().getItem2Vec[5], c.item2_5);
        const bool paid = c.call && std::string(c.call) == "currency";
        // A paid slot goes back to being an offer at once. A power-up keeps its state, since its
        // slot is released only when powerUpEndSyori runs after the presentation.
        EXPECT_EQ(state(2), paid ? SM::QUEST_STAT_IRAIMAE : c.state);
        EXPECT_EQ(p->refreshStat, paid ? 1 : 0) << "a claimed slot fades to its new quest";
        if (c.call) {
            EXPECT_EQ(questScene.count(c.call), 1);
        }
        // For a power-up the board remembers which slot was claimed, here 2. Rewards paid directly
        // leave it at 0.
        EXPECT_EQ(p->reloadQuestIndex, c.code == SM::QUE_HOSHU_POWUP_TURIUN ? 2 : 0);
        p->setVisible(false);
    }
}

// refreshStat is 1 from the claim, becomes 2 after five frames when the card has faded out, and
// returns to 0 after five more. Mouse input on the card is off for the whole of those ten frames.
TEST_F(QuestBoardTest, AClaimedSlotFadesOutAndInUntappable) {
    slot(1, SM::QUEST_STAT_HOUSYU);
    auto p = board();
    settle(*p);
    card(*p, 1).buttonFlg = QuestContainerMC::BTN_CLEAR;
    frame(*p);
    EXPECT_FALSE(card(*p, 1).mouseEnabled());
    frames(*p, 5);
    EXPECT_EQ(p->refreshStat, 2) << "shown anew once faded out";
    frames(*p, 5);
    EXPECT_EQ(p->refreshStat, 0);
    EXPECT_DOUBLE_EQ(card(*p, 1).alpha(), 1);
    EXPECT_TRUE(card(*p, 1).mouseEnabled());
}

TEST_F(QuestBoardTest, AcceptingMarksTheFieldAndInTheTutorialStartsTheSecondTalk) {
    // Replaces the finished tutorial from SetUp, and has to come before the board opens, since the
    // opening decides which cards and buttons are shown.
    sm().questTutorialFlg = SM::STAT_QUEST_TUT_HASSEICHU;
    auto p = board(1);
    EXPECT_FALSE(p->closeBtn->visible());
    EXPECT_FALSE(p->resetBtn->visible());
    EXPECT_FALSE(card(*p, 2).visible()) << "the tutorial shows slot 1 alone";
    // The talk begins on the 12th frame, as soon as half a second is reached. The stamp's wait is
    // different: it needs a 13th frame to pass the same half second.
    frames(*p, 11);
    EXPECT_EQ(questScene.count("talk 1042"), 0);
    frame(*p);
    EXPECT_EQ(questScene.count("talk 1042"), 1);
    ASSERT_TRUE(questScene.talkEnd);
    // Ending the first talk is what brings the close button and the arrow. Until the callback is
    // run the player can only wait.
    questScene.talkEnd();
    EXPECT_TRUE(p->closeBtn->visible());
    EXPECT_TRUE(p->questContainersMC->tutYajirushiMC->visible());
    // One accepted offer has several effects in a single frame: the state moves to in progress,
    // the field markers are refreshed, the second talk starts and the arrow disappears.
    card(*p, 1).buttonFlg = QuestContainerMC::BTN_UKERU;
    frame(*p);
    EXPECT_EQ(state(1), SM::QUEST_STAT_SINKOU);
    EXPECT_EQ(questScene.count("markers"), 1);
    EXPECT_EQ(questScene.count("talk 1043"), 1);
    EXPECT_FALSE(p->questContainersMC->tutYajirushiMC->visible());
    EXPECT_FALSE(p->resetBtn->visible()) << "the redraw never shows in the tutorial";
}

// The held number is capped at the quantity, so 5 of 3 reads 3/3 with a full bar of scale 1. The
// wording changes from in progress to done as soon as the held number reaches the quantity.
TEST_F(QuestBoardTest, TheProgressReadsHeldOverQuantity) {
    struct Case {
        int held, quantity;
        const char* text;
        double scale;
    };
    for (const Case c : {Case{2, 3, "2/3進行中", 2.0 / 3}, Case{5, 3, "3/3完了", 1},
                         Case{0, 1, "0/1進行中", 0}, Case{1, 1, "1/1完了", 1}}) {
        EXPECT_EQ(QuestContainerMC::sinkouTextOf(c.held, c.quantity), c.text);
        EXPECT_DOUBLE_EQ(QuestContainerMC::sinkouScaleOf(c.held, c.quantity), c.scale);
    }
    // And on a card, from the preserve.
    fillIkesu({3, 3});
    // Entry 4 asks for three of fish 3 and the preserve holds two, which gives 2/3. A card in
    // progress and not yet complete offers neither accepting nor claiming.
    sm().orderQuestVec[1] = {SM::QUEST_STAT_SINKOU, 1, 3, 0, 3, 1, 9, 0, 5, SM::QUE_HOSHU_SINZYU, 7};
    auto p = board();
    EXPECT_EQ(card(*p, 1).sinkouText->text(), "2/3進行中");
    EXPECT_TRUE(card(*p, 1).questSinkouBar->visible());
    EXPECT_FALSE(card(*p, 1).ukeruBtn->visible());
    EXPECT_FALSE(card(*p, 1).clearBtn->visible());
}

// An errand's card counts the goods in the bag: quest 3 asks for tool item 1, and only that
// item of that category counts.
TEST_F(QuestBoardTest, AnErrandsProgressCountsItsGoodsInTheBag) {
    // Counts for tool item 1, battle item 1 and tool item 2. In the second row the two wrong goods
    // stand at 5 each and the card must still read 0/3, so neither the item number alone nor the
    // category alone is enough.
    struct Case {
        int tool1, battle1, tool2;
        const char* text;
    };
    for (const Case c : {Case{2, 0, 0, "2/3進行中"}, Case{0, 5, 5, "0/3進行中"}, Case{3, 0, 0, "3/3完了"}}) {
        SCOPED_TRACE(c.text);
        sm().getItem1Vec[1] = c.tool1;
        sm().getItem2Vec[1] = c.battle1;
        sm().getItem1Vec[2] = c.tool2;
        // Quest 3 with no fish in entry 2 and a quantity of 3. What is asked for comes from the
        // quest's table row, not from the slot.
        sm().orderQuestVec[1] = {SM::QUEST_STAT_SINKOU, 3, 0, 0, 3, 1, 9, 0, 1, SM::QUE_HOSHU_SINZYU, 7};
        auto p = board();
        EXPECT_EQ(card(*p, 1).sinkouText->text(), c.text);
        EXPECT_EQ(sm().getQuestGoodsNum(1), c.tool1);
        p->setVisible(false);
    }
}

TEST_F(QuestBoardTest, TheDetailShowsItsQuestAndOffersAcceptOnlyForAnOffer) {
    // Only the first "@" becomes a line break, and any later one stays in the text as it is.
    EXPECT_EQ(QuestShosaiPop::honbunOf("a@b@c"), "a<br>b@c");
    EXPECT_EQ(QuestShosaiPop::hoshuNameOf(SM::QUE_HOSHU_MONEY, 300), "コイン×300");
    EXPECT_EQ(QuestShosaiPop::hoshuNameOf(SM::QUE_HOSHU_SINZYU, 5), "真珠×5");
    // A power-up takes its title from the reward table and gets no count added, while an item
    // keeps its "×1" even for a single piece.
    EXPECT_EQ(QuestShosaiPop::hoshuNameOf(SM::QUE_HOSHU_POWUP_SUTAMINA, 1),
              tables().getQuestHosyuDataTitle(6));
    EXPECT_EQ(QuestShosaiPop::hoshuNameOf(SM::QUE_HOSHU_ESA_2, 1),
              tables().getItem1DataItemName(SM::ITEM_BENRI_ESA_2) + "×1");
    struct Case {
        int state;
        bool accept;
    };
    for (const Case c : {Case{SM::QUEST_STAT_IRAIMAE, true}, Case{SM::QUEST_STAT_SINKOU, false},
                         Case{SM::QUEST_STAT_HOUSYU, false}}) {
        // The quantity is 2 here, unlike the slots from SetUp, so the "2匹" in the text below can
        // only come from this row.
        sm().orderQuestVec[2] = {c.state, 1, 3, 0, 2, 1, 9, 0, 5, SM::QUE_HOSHU_SINZYU, 7};
        auto d = open<QuestShosaiPop>(2);
        EXPECT_EQ(d->zyutakuBtn->visible(), c.accept);
        if (!c.accept) {
            // Without the accept button beside it, the close button moves to a place of its own.
            EXPECT_DOUBLE_EQ(d->closeBtn->x(), QuestShosaiPop::CLOSE_ALONE_X);
        }
        EXPECT_EQ(d->setumeiText->text(), tables().getFishDataName(3) + "を「2匹」渡す");
        EXPECT_EQ(d->titleText->text(), tables().getQuestDataTitle(1));
        EXPECT_EQ(d->suisyouText->text(), "Lv.5");
        d->setVisible(false);
    }
}

// Every text the dialog's tree shows, in drawing order.
void collectTexts(const rt::DisplayObject& node, std::vector<std::string>& out) {
    // Visibility is not looked at, so a text in a hidden field is collected as well. Children are
    // visited in their order in the container, each with its whole subtree.
    if (auto* tf = dynamic_cast<const rt::TextField*>(&node)) out.push_back(tf->text());
    if (auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&node))
        for (const auto& child : c->children()) collectTexts(*child, out);
}

// A slot without a quest holds quest row 0, the table's header: the detail opened on it shows
// none of the header's column names, no zero level or count, no picture, and nothing to accept.
TEST_F(QuestBoardTest, TheDetailOfAnEmptySlotShowsNoPlaceholderText) {
    // All entries are cleared but the row keeps its length. State 0 is also that of an offer, so
    // the accept button has to be withheld because there is no quest, not because of the state.
    sm().orderQuestVec[2] = std::vector<int>(sm().orderQuestVec[2].size(), 0);
    auto d = open<QuestShosaiPop>(2);
    std::vector<std::string> texts;
    collectTexts(*d, texts);
    // Without this an empty list would let the loops below pass without having looked at anything.
    ASSERT_FALSE(texts.empty());
    for (const std::string placeholder : {"タイトル", "本文文章", "を「0個」渡す", "Lv.0", "0匹"})
        for (const auto& t : texts) EXPECT_EQ(t.find(placeholder), std::string::npos) << t;
    for (const auto& field : {d->titleText, d->honbunText, d->setumeiText, d->osusumeAreaText,
                              d->hoshuNameText, d->suisyouText, d->iraininSyozaiText})
        EXPECT_EQ(field->text(), "") << field->name();
    EXPECT_EQ(d->elementDummy->numChildren(), 0);
    EXPECT_EQ(d->hoshuIconMC->numChildren(), 0);
    EXPECT_FALSE(d->zyutakuBtn->visible());

    // The same dialog opened afterwards on a real quest fills in again.
    sm().orderQuestVec[3] = {SM::QUEST_STAT_IRAIMAE, 1, 3, 0, 2, 1, 9, 0, 5, SM::QUE_HOSHU_SINZYU, 7};
    // Uses the dialog that has just been blank, not a new one, so whatever the empty slot hid or
    // cleared must be brought back by setElement.
    d->setElement(3);
    EXPECT_EQ(d->titleText->text(), tables().getQuestDataTitle(1));
    EXPECT_EQ(d->suisyouText->text(), "Lv.5");
    EXPECT_TRUE(d->zyutakuBtn->visible());
}

TEST_F(QuestBoardTest, TheClearScreenGrantsLevelTimesFiveWithAtMostTwoLevelUps) {
    Tables& t = tables();
    // tasseiLv is the quest's level, from which the gain is worked out. A levelAfter of 0 means
    // the level is not compared in that row.
    struct Case {
        int level, exp, tasseiLv;
        int levelAfter;
        int gain;
    };
    const int t1 = t.getRankDataNextLevelUpExp(1), t2 = t.getRankDataNextLevelUpExp(2),
              t3 = t.getRankDataNextLevelUpExp(3);
    // The third row counts on a gain that reaches past t3 being cut to t2. If the two thresholds
    // were equal, it could not tell two level-ups from three.
    ASSERT_GT(t3, t2);
    // Level 37 gives 37 × 5 = 185. The last row's quest level makes the uncut gain larger than t3
    // + 100. Starting from level 1 with no experience, only t2 is kept, which is just enough for
    // level 3.
    const std::vector<Case> cases{
        {1, 0, 1, t1 <= 5 ? 2 : 1, 5},
        {10, t.getRankDataNextLevelUpExp(9), 37, 0, 185},
        // A gain over three thresholds keeps two levels and drops the rest.
        {1, 0, (t3 + 100) / 5 + 1, 3, t2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " quest level " << c.tasseiLv);
        sm().playerLevel = c.level;
        sm().playerKeikenRui = c.exp;
        sm().orderQuestVec[1] = {SM::QUEST_STAT_TASSEIMAE, 1, 3, 0, 1, 1, 9, 0, c.tasseiLv, 3, 7};
        std::vector<int> levelUps;
        auto p = place(std::make_shared<QuestClearPop>());
        // The level and the experience are granted inside startPop, before the first frame. The
        // bar that fills later only shows a result already stored. The callback receives the
        // number of levels gained.
        p->startPop(1, 0, [&levelUps](int n) { levelUps.push_back(n); });
        EXPECT_EQ(p->getExp, c.gain);
        if (c.levelAfter > 0) {
            EXPECT_EQ(sm().playerLevel, c.levelAfter);
        }
        EXPECT_EQ(sm().playerKeikenRui, c.exp + c.gain);
        EXPECT_FALSE(p->closeBtn->visible());
        auto* client = p->_mc->getChildByName("mobuMC");
        const double ground = client->y();
        bool hopped = false;
        int frames = 0;
        // The limit of 400 frames ends the loop if the close button never appears. The check after
        // it then fails instead of the test hanging.
        while (!p->closeBtn->visible() && frames < 400) {
            frame(*p);
            // Upwards is towards smaller y, so any position below the starting value means a hop
            // was seen.
            hopped = hopped || client->y() < ground;
            ++frames;
        }
        EXPECT_TRUE(hopped) << "the client hops while the screen shows";
        EXPECT_TRUE(p->closeBtn->visible());
        EXPECT_GT(frames, 48) << "the bar starts after two seconds";
        // The level-up request comes once at most, even for two levels. Its argument carries the
        // difference, so the last row expects a single call with 2.
        EXPECT_EQ(levelUps.size(), sm().playerLevel > c.level ? 1u : 0u);
        if (!levelUps.empty()) {
            EXPECT_EQ(levelUps[0], sm().playerLevel - c.level);
        }
        p->setVisible(false);
    }
}

// The board's cards and the detail show the client as the crowd figure of its quest figure
// number: its standing picture on the figure's body layer.
TEST_F(QuestBoardPictureTest, TheCardsAndTheDetailShowTheClientAsItsCrowdFigure) {
    // The client in the slots from SetUp is character 9 of field 1. Its quest figure number comes
    // from the field table, and picture 1 of that figure is the standing one.
    const int figureNo = tables().getFieldCharacterDataQuestCharaGuraNo(9, 1);
    ASSERT_GT(figureNo, 0);
    const auto standing = w.root->bitmapDataMaster->getSoubiBodyMob(figureNo, 1);
    ASSERT_NE(standing, nullptr);
    // The lambda returns nothing because the ASSERT macros leave by a plain return. A failed one
    // ends only this call, so the remaining cards are still checked.
    const auto showsClient = [&](const rt::DisplayObject* node) {
        // A cast of a null pointer gives null, so a missing child and a child of the wrong kind
        // are both caught by the next line.
        auto* figure = dynamic_cast<const NpcMCBase*>(node);
        ASSERT_NE(figure, nullptr) << "the client is a crowd figure";
        ASSERT_NE(figure->bodyBmp, nullptr);
        EXPECT_EQ(figure->bodyBmp->bitmapData(), standing);
        EXPECT_EQ(figure->bodyBmp->parent(), figure->body);
        EXPECT_TRUE(figure->visible());
    };
    auto p = board();
    settle(*p);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("card " + std::to_string(n));
        showsClient(card(*p, n).getChildByName("charaMC"));
    }
    shot("quest-board");
    auto detail = open<QuestShosaiPop>(1);
    settle(*detail);
    SCOPED_TRACE("detail");
    showsClient(detail->_mc->getChildByName("charaMC"));
    shot("quest-detail");
}

// The clear screen shows the diver in the outfit worn, with his harpoon, and the turtle standing, both
// hopping with the client; just over two seconds in, as the bar starts, the diver raises his arm and the
// turtle its arms.
TEST_F(QuestBoardPictureTest, TheClearScreenShowsTheDiverAndTheTurtleHoppingAndRaisingTheirArms) {
    // Head, body and harpoon get different numbers, so a picture taken from the wrong part would
    // be noticed below.
    sm().playerSoubiHead = 2;
    sm().playerSoubiBody = 3;
    sm().playerSoubiMori = 7;
    sm().playerLevel = 5;
    // The experience at which level 5 begins, so that level and experience agree before the gain
    // is added.
    sm().playerKeikenRui = tables().getRankDataNextLevelUpExp(4);
    sm().orderQuestVec[1] = {SM::QUEST_STAT_TASSEIMAE, 1, 3, 0, 1, 1, 9, 0, 5, 3, 7};
    BitmapDataMaster& bitmaps = *w.root->bitmapDataMaster;
    auto p = place(std::make_shared<QuestClearPop>());
    p->startPop(1, 0, [](int) {});
    auto* diver = dynamic_cast<PlayerMC*>(p->_mc->getChildByName("playerMC"));
    auto* turtle = dynamic_cast<NpcFriendBase*>(p->_mc->getChildByName("friendMC"));
    auto* client = dynamic_cast<NpcMCBase*>(p->_mc->getChildByName("mobuMC"));
    ASSERT_NE(diver, nullptr) << "the diver figure";
    ASSERT_NE(turtle, nullptr) << "the turtle figure";
    ASSERT_NE(client, nullptr) << "the client's crowd figure";
    EXPECT_EQ(diver->headShown(), bitmaps.getSoubiHeadSh(2, 1));
    EXPECT_EQ(diver->bodyShown(), bitmaps.getSoubiBodySh(3, 1)) << "standing, facing front";
    EXPECT_EQ(diver->moriShown(), bitmaps.getSoubiMori(7));
    EXPECT_EQ(turtle->shownSlot, 1);
    EXPECT_EQ(turtle->friendBmp->bitmapData(), bitmaps.getSoubiFriendSh(1, 1));
    EXPECT_EQ(client->bodyBmp->bitmapData(),
              bitmaps.getSoubiBodyMob(tables().getFieldCharacterDataQuestCharaGuraNo(9, 1), 1));
    const double diverGround = diver->y(), turtleGround = turtle->y(), clientGround = client->y();
    bool diverHopped = false, turtleHopped = false, clientHopped = false;
    const int fps = w.root->fps;
    // Runs exactly two seconds, 48 frames at 24 fps, and checks in each one that body picture 16
    // and turtle slot 13 have not come up yet. The single frame after the loop must then bring
    // both.
    for (int f = 1; f <= fps * 2; ++f) {
        frame(*p);
        diverHopped = diverHopped || diver->y() < diverGround;
        turtleHopped = turtleHopped || turtle->y() < turtleGround;
        clientHopped = clientHopped || client->y() < clientGround;
        if (f == fps) shot("quest-clear-hopping");
        ASSERT_NE(diver->bodyShown(), bitmaps.getSoubiBodySh(3, 16)) << "the arm is up early, frame " << f;
        ASSERT_NE(turtle->shownSlot, 13) << "the turtle's arms are up early, frame " << f;
    }
    EXPECT_TRUE(diverHopped);
    EXPECT_TRUE(turtleHopped);
    EXPECT_TRUE(clientHopped);
    frame(*p);
    EXPECT_EQ(diver->bodyShown(), bitmaps.getSoubiBodySh(3, 16)) << "the diver's arm is raised";
    // Only the body picture changes when the arm goes up. The head keeps the picture it had while
    // standing.
    EXPECT_EQ(diver->headShown(), bitmaps.getSoubiHeadSh(2, 1));
    EXPECT_EQ(turtle->shownSlot, 13);
    EXPECT_EQ(turtle->friendBmp->bitmapData(), bitmaps.getSoubiFriendSh(1, 13));
    frames(*p, fps);
    EXPECT_EQ(diver->bodyShown(), bitmaps.getSoubiBodySh(3, 16)) << "and stays raised";
    EXPECT_EQ(turtle->shownSlot, 13);
    shot("quest-clear-arms-up");
}

// Status 0 offers the video, 1 a ticket from the stock and 2 a trial ticket. The stock goes first:
// with 3 in stock and 2 trials the button reads ×3, and trials are used only when the stock is 0.
// The counter depends on the maximum alone, so it stays hidden for a player with trial tickets and
// a maximum of 0.
TEST_F(QuestBoardTest, TheRedrawOfferChoosesItsPaymentFromTheTickets) {
    struct Case {
        int max, stock, trial;
        int status;
        bool counter;
        const char* num;
    };
    for (const Case c : {Case{0, 0, 0, 0, false, ""}, Case{0, 0, 2, 2, false, "×2"},
                         Case{5, 3, 2, 1, true, "×3"}, Case{5, 0, 1, 2, true, "×1"}}) {
        SCOPED_TRACE(testing::Message() << c.max << " " << c.stock << " " << c.trial);
        sm().adSkipTicketMax = c.max;
        sm().adSkipTicketStock = c.stock;
        sm().adSkipTicketOtameshi = c.trial;
        auto p = open<QuestResetPop>();
        EXPECT_EQ(p->adBtnStatus, c.status);
        EXPECT_EQ(p->skipTicketCounterMC->visible(), c.counter);
        EXPECT_EQ(p->adWatchBtn->visible(), c.status == 0);
        EXPECT_EQ(p->adTextMC->visible(), c.status == 0);
        EXPECT_EQ(p->ticketBtn->visible(), c.status != 0);
        EXPECT_EQ(p->skipTicketTextMC->visible(), c.status != 0);
        if (c.status != 0) {
            // The trial label tells the two kinds of ticket apart, as both use the same button and
            // number field.
            EXPECT_EQ(p->otamesi->visible(), c.status == 2);
            EXPECT_EQ(p->ticketNumText->text(), c.num);
        }
        p->setVisible(false);
    }
}

}  // namespace

// The first set-up of a new game: the diver's name with its rules and keyboard, its
// confirmation, and the first outfit with its confirmation, hosted as the scene of play hosts
// them.
#include <string>

#include "engine/core/Event.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "mc/PlayerMC.h"
#include "support/SetupWorld.h"
#include "system/MainShori.h"
#include "system/Utils/MyAnalytics.h"

namespace {

using testsupport::tapNamed;
using testsupport::tapOn;

// One character, but four bytes in UTF-8 and two units in UTF-16, so code that counts the wrong
// thing gives a different answer.
const std::string KICHI = "\xF0\xA0\xAE\xB7";   // U+20BB7, outside the Basic Multilingual Plane
// Three bytes in UTF-8, so a test of single bytes for ASCII white space does not find it.
const std::string IDEO_SPACE = "\xE3\x80\x80";  // U+3000

// ---- The name rules -------------------------------------------------------------------

struct CleanCase {
    std::string in, out;
};

// White space is taken out of the middle as well as the ends: " a\tb\nc\r\v\f " becomes "abc". A
// name of nothing but spaces becomes empty, which is how the name entry comes to report MSG_EMPTY
// for it.
TEST(FirstSetupNameRules, WhiteSpaceGoesEverywhere) {
    const CleanCase cases[] = {
        {"ソコ助", "ソコ助"},
        {"   ", ""},
        {IDEO_SPACE + IDEO_SPACE, ""},
        {"あ" + IDEO_SPACE + "い", "あい"},
        {" a\tb\nc\r\v\f ", "abc"},
        {IDEO_SPACE + "x" + IDEO_SPACE + " y", "xy"},
        {KICHI + " " + KICHI, KICHI + KICHI},
    };
    for (const auto& c : cases) EXPECT_EQ(FirstSetupPop::cleanName(c.in), c.out) << c.in;
}

// The limit on names is counted in these units, not in bytes or characters. "a" + KICHI + "b" is 1
// + 2 + 1 = 4, and seven full-width letters are 7 although they take 21 bytes.
TEST(FirstSetupNameRules, LengthInUtf16Units) {
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0}, {"abc", 3}, {"ソコ助", 3}, {KICHI, 2}, {"a" + KICHI + "b", 4}, {"ａｂｃｄｅｆｇ", 7}};
    for (const auto& [s, n] : cases) EXPECT_EQ(FirstSetupPop::utf16Length(s), n) << s;
}

// A character that would cross the limit is left out whole. In "abcde" + KICHI the letters fill
// five units and the pair would end on the seventh, so five units remain; after "abcd" the pair
// ends exactly on the sixth and stays.
TEST(FirstSetupNameRules, CutNeverSplitsASurrogatePair) {
    struct Cut {
        std::string in;
        std::size_t units;
        std::string out;
    };
    const Cut cases[] = {
        {"abcdefgh", 6, "abcdef"},
        {"abcde" + KICHI, 6, "abcde"},  // the pair would take units 6 and 7
        {"abcd" + KICHI + "x", 6, "abcd" + KICHI},
        {KICHI + KICHI + KICHI + KICHI, 6, KICHI + KICHI + KICHI},
        {"あいうえおかき", 6, "あいうえおか"},
        {"abc", 6, "abc"},
    };
    for (const auto& c : cases) {
        const std::string cut = FirstSetupPop::cutUnits(c.in, c.units);
        EXPECT_EQ(cut, c.out) << c.in;
        // At most, not exactly: the result may be one unit under the limit when a pair was
        // dropped.
        EXPECT_LE(FirstSetupPop::utf16Length(cut), c.units);
    }
}

// ---- The name entry ---------------------------------------------------------------------

class FirstSetupNameTest : public testsupport::SetupWorld {
  protected:
    void SetUp() override {
        start();
        openNameEntry();
    }
    // Usable only while the name entry is open. Once it has closed, nameEntry is empty and must be
    // tested directly, as the confirming test does at its end.
    FirstSetupPop& pop() { return *nameEntry; }
    // Goes through a real tap on the box, so the tests that use it cover the hit area as well as
    // softKeyboardActivate().
    void keyboardUp() {
        tapNamed(w.h, *pop()._mc, "nameBox");
        frame();
    }
    // Closing is more than hiding the keyboard: it cuts the text to six units and, if the field is
    // empty, brings the placeholder back.
    void keyboardDown() {
        w.h.key(rt::Keyboard::ENTER);
        frame();
    }
    std::string shown() const { return nameEntry->nameDisp->text(); }
};

TEST_F(FirstSetupNameTest, StartsOnTheDimmedPlaceholderAndProposesIt) {
    EXPECT_TRUE(pop().placeholderShown());
    EXPECT_EQ(shown(), "ソコ助");
    EXPECT_DOUBLE_EQ(pop().nameDisp->alpha(), FirstSetupPop::PLACEHOLDER_ALPHA);
    // Frame 1 is the rest of the error clip, before any error; a shown error plays from frame 2.
    EXPECT_EQ(pop().errorText->currentFrame(), 1);
    decideName();
    ASSERT_TRUE(nameKakunin);
    EXPECT_EQ(nameKakunin->nameStr, "ソコ助");
    EXPECT_EQ(nameKakunin->nameDisp->text(), "ソコ助");
    // The decide bit is used up in the frame that handles it, or the next frame would decide
    // again.
    EXPECT_EQ(pop().buttonFlg, 0);
}

TEST_F(FirstSetupNameTest, KeyboardEmptiesThePlaceholderAndTakesTypedText) {
    keyboardUp();
    EXPECT_TRUE(pop().keyboardActive());
    EXPECT_EQ(shown(), "");
    EXPECT_DOUBLE_EQ(pop().nameDisp->alpha(), 1);
    type("ウミ");
    type("ガメ");
    // Each kana is three bytes long, so taking off a single byte would leave broken text. The two
    // typed pieces join to four characters, and the last one goes.
    w.h.key(8);  // backspace takes the last character whole
    frame();
    EXPECT_EQ(shown(), "ウミガ");
    keyboardDown();
    EXPECT_FALSE(pop().keyboardActive());
    EXPECT_EQ(shown(), "ウミガ");
    decideName();
    ASSERT_TRUE(nameKakunin);
    EXPECT_EQ(nameKakunin->nameStr, "ウミガ");
}

// The placeholder can be replaced only after the keyboard has been raised; typed text does not
// raise it.
TEST_F(FirstSetupNameTest, TextWhileTheKeyboardIsDownIsIgnored) {
    type("abc");
    EXPECT_EQ(shown(), "ソコ助");
    EXPECT_TRUE(pop().placeholderShown());
}

// Emptying the field is not enough to show the placeholder again, since the field stays blank
// while the keyboard is up. Closing the keyboard on an empty field does it.
TEST_F(FirstSetupNameTest, ClearingAndClosingBringsThePlaceholderBack) {
    keyboardUp();
    type("ab");
    w.h.key(8);
    w.h.key(8);
    frame();
    keyboardDown();
    EXPECT_TRUE(pop().placeholderShown());
    EXPECT_EQ(shown(), "ソコ助");
    EXPECT_DOUBLE_EQ(pop().nameDisp->alpha(), FirstSetupPop::PLACEHOLDER_ALPHA);
}

// The tap lands on the title, which is no button, and still closes the keyboard with the same cut
// as the enter key: eight letters become six.
TEST_F(FirstSetupNameTest, ATapElsewhereOnThePanelPutsTheKeyboardAway) {
    keyboardUp();
    type("abcdefgh");
    tapNamed(w.h, *pop()._mc, "titleText");
    frame();
    EXPECT_FALSE(pop().keyboardActive());
    EXPECT_EQ(shown(), "abcdef");
}

// One typed name and its outcome. An empty proposed chooses the error branch of the test, and
// message is read only there.
struct TypedCase {
    const char* what;
    std::string typed;
    // Decides whether the cut happens before the decision. "abcdef" and one more letter would pass
    // when cut at close, but with the keyboard still up the full seven units are judged and
    // refused.
    bool closeKeyboard;
    std::string proposed;  // empty: an error instead
    std::string_view message;
};

// The order of the two steps shows in the results: closing first cuts "ab cdefgh" to "ab cde",
// then deciding removes the space and gives "abcde". Cleaning first would have given "abcdef".
TEST_F(FirstSetupNameTest, DecidingTypedNames) {
    const TypedCase cases[] = {
        {"only ASCII spaces", "   ", true, "", FirstSetupPop::MSG_EMPTY},
        {"only ideographic spaces", IDEO_SPACE + IDEO_SPACE, true, "", FirstSetupPop::MSG_EMPTY},
        {"two characters around U+3000", "海" + IDEO_SPACE + "亀", true, "海亀", {}},
        {"six units", "abcdef", true, "abcdef", {}},
        {"eight units cut at close, then spaces go", "ab cdefgh", true, "abcde", {}},
        {"seven units with the keyboard up", "abcdefg", false, "", FirstSetupPop::MSG_TOO_LONG},
        {"three pairs are six units", KICHI + KICHI + KICHI, true, KICHI + KICHI + KICHI, {}},
        {"a pair past the sixth unit is dropped whole", "abcde" + KICHI, true, "abcde", {}},
        {"a pair makes seven units with the keyboard up", "abcde" + KICHI, false, "",
         FirstSetupPop::MSG_TOO_LONG},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        keyboardUp();
        type(c.typed);
        if (c.closeKeyboard) keyboardDown();
        decideName();
        if (c.proposed.empty()) {
            EXPECT_FALSE(nameKakunin);
            EXPECT_EQ(pop().errorMessage(), c.message);
            EXPECT_TRUE(pop().placeholderShown());  // what was typed is gone
            EXPECT_EQ(shown(), "ソコ助");
            // An error puts the keyboard away even in the cases that left it up, so the player
            // starts again from the placeholder.
            EXPECT_FALSE(pop().keyboardActive());
            EXPECT_GE(pop().errorText->currentFrame(), 2);
        } else {
            ASSERT_TRUE(nameKakunin);
            EXPECT_EQ(nameKakunin->nameStr, c.proposed);
            EXPECT_EQ(shown(), c.proposed);  // the field shows the cleaned name
            tapNamed(w.h, *nameKakunin->_mc, "cancelBtn");
            // The cancelled confirmation takes some frames to close, and nameKakunin empties only
            // after that.
            frames(10);
            EXPECT_FALSE(nameKakunin);
        }
        // Back to the placeholder for the next case.
        pop().softKeyboardActivate();
        while (!shown().empty()) pop().deleteBack();
        // Closing on the emptied field restores the placeholder. After an error the field was
        // already blank once the keyboard was raised, so the loop above had nothing to delete.
        pop().softKeyboardDeactivate();
        ASSERT_TRUE(pop().placeholderShown());
    }
}

TEST_F(FirstSetupNameTest, TheErrorClipPlaysFromItsSecondFrameEachTime) {
    keyboardUp();
    type(" ");
    keyboardDown();
    decideName();
    const int after = pop().errorText->currentFrame();
    EXPECT_GE(after, 2);
    // Long enough for the clip to run out and rest on its last frame, which is where the second
    // error must find it.
    frames(100);
    EXPECT_EQ(pop().errorText->currentFrame(), pop().errorText->totalFrames());
    keyboardUp();
    type("abcdefg");
    decideName();
    EXPECT_EQ(pop().errorMessage(), FirstSetupPop::MSG_TOO_LONG);
    // A low frame number shows that the clip was started again; a clip left where the first error
    // ended would still be on its last frame.
    EXPECT_LT(pop().errorText->currentFrame(), 10);
}

TEST_F(FirstSetupNameTest, DecideWhileAConfirmationIsOpenDoesNothing) {
    decideName();
    ASSERT_TRUE(nameKakunin);
    // The field takes text again under the open confirmation only from code; the decide bit
    // arrives as from the button.
    pop().softKeyboardActivate();
    pop().inputText("a b");
    pop().softKeyboardDeactivate();
    pop().buttonFlg |= FirstSetupPop::BTN_KETTEI;
    frame();
    // The count, not only the pointer, shows that no second confirmation replaced the first one.
    EXPECT_EQ(nameKakuninOpened, 1);
    EXPECT_EQ(shown(), "a b");  // not cleaned
    // The bit is dropped although nothing was done with it. Kept, it would still be waiting when
    // the confirmation closes and would open another.
    EXPECT_EQ(pop().buttonFlg, 0);
}

TEST_F(FirstSetupNameTest, CancelKeepsTheTextAndDecideOpensAFreshConfirmation) {
    keyboardUp();
    type("ナギ");
    keyboardDown();
    decideName();
    ASSERT_TRUE(nameKakunin);
    tapNamed(w.h, *nameKakunin->_mc, "cancelBtn");
    frames(10);
    EXPECT_FALSE(nameKakunin);
    EXPECT_EQ(shown(), "ナギ");
    // The entry itself has stayed open under the cancelled confirmation, so deciding again needs
    // no new start.
    EXPECT_EQ(pop().stat, 1);
    decideName();
    ASSERT_TRUE(nameKakunin);
    EXPECT_EQ(nameKakunin->nameStr, "ナギ");
    EXPECT_EQ(nameKakuninOpened, 2);
}

TEST_F(FirstSetupNameTest, ConfirmingKeepsTheNameStartsTheFadeAndSendsTheStageEvents) {
    keyboardUp();
    type("ナギ");
    keyboardDown();
    decideName();
    ASSERT_TRUE(nameKakunin);
    MyAnalytics& analytics = *MainShori::instance->analytics;
    // Events may be waiting already, so the check below works from this count. It adds the sent
    // list to the queue, because an event may have moved from one to the other by then.
    const std::size_t queued = analytics.DEBUG_getWaitingQueueCount();
    tapNamed(w.h, *nameKakunin->_mc, "ketteiBtn");
    frame();
    // The name is stored in the frame of the tap, before the fade has reached black.
    EXPECT_EQ(w.sm().playerName, "ナギ");
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0].type, 1);
    EXPECT_DOUBLE_EQ(fades[0].seconds, 2);
    // Stage 0 begun and cleared, stage 1 begun: three first-time events queued.
    EXPECT_EQ(analytics.DEBUG_getWaitingQueueCount() + analytics.DEBUG_getSentUniqueStageEventList().size(),
              queued + 3);
    // A second tap under the coming fade starts nothing more.
    tapNamed(w.h, *nameKakunin->_mc, "ketteiBtn");
    frame();
    // The confirmation is still on screen while the fade comes in, so it must refuse a second tap
    // itself; otherwise a second fade would start.
    EXPECT_EQ(fades.size(), 1u);
    // The screen is black: both close and go.
    FirstSetupActs::nameFadeMiddle(nameEntry.get(), nameKakunin.get());
    // The test makes the call for the black screen itself instead of waiting out the two seconds.
    // These frames let both dialogs play their close, after which both pointers are empty.
    frames(12);
    EXPECT_FALSE(nameEntry);
    EXPECT_FALSE(nameKakunin);
    EXPECT_EQ(w.sm().playerName, "ナギ");
}

// With the keyboard up, the back key is spent on closing it, with the usual cut to six units, and
// must not also ask the program to exit.
TEST_F(FirstSetupNameTest, TheBackKeyFirstPutsTheKeyboardAway) {
    keyboardUp();
    type("abcdefgh");
    w.h.backKey();
    frame();
    EXPECT_FALSE(pop().keyboardActive());
    EXPECT_EQ(shown(), "abcdef");
    EXPECT_FALSE(w.h.runtime().exitRequested());
}

// ---- The first outfit -------------------------------------------------------------------

class FirstSoubiTest : public testsupport::SetupWorld {
  protected:
    void SetUp() override {
        start();
        openOutfit();
    }
    FirstSoubiPop& pop() { return *outfitChoice; }
    // The argument counts from 1 while the vector counts from 0, so cell 4 is index 3. Every cell
    // is checked, not just the chosen one, so a mark left on the previous choice fails too.
    void expectSelected(int cell) {
        for (std::size_t i = 0; i < FirstSoubiPop::CELLS; ++i) {
            const auto& c = pop().playerContainerVec[i];
            const bool on = static_cast<int>(i + 1) == cell;
            EXPECT_EQ(c.select->visible(), on) << "cell " << i + 1;
            EXPECT_EQ(c.selectText->visible(), on) << "cell " << i + 1;
            EXPECT_EQ(c.none->visible(), !on) << "cell " << i + 1;
            EXPECT_EQ(c.player->moveFlg, on ? PlayerMC::STEP_UDE_AGE : PlayerMC::STEP_TAIKI)
                << "cell " << i + 1;
        }
    }
};

TEST_F(FirstSoubiTest, EachCellWearsItsOwnSetAndTheFirstIsSelected) {
    expectSelected(1);
    BitmapDataMaster& store = *w.root->bitmapDataMaster;
    for (std::size_t i = 0; i < FirstSoubiPop::CELLS; ++i) {
        const int set = static_cast<int>(i + 1);
        const auto& fig = *pop().playerContainerVec[i].player;
        // Compares pointers, so the figure must wear the very picture that the store hands out for
        // its set, not merely one that looks the same.
        EXPECT_EQ(fig.bmpHeadVec[1], store.getSoubiHeadSh(set, 1)) << set;
        EXPECT_EQ(fig.bmpBodyVec[1], store.getSoubiBodySh(set, 1)) << set;
        EXPECT_FALSE(fig.moriShown()) << set;  // no harpoon
    }
    EXPECT_EQ(pop().selectNo, 1);
}

// The first cell is a real choice from the start: selectNo is already 1, so deciding straight away
// has a set to confirm.
TEST_F(FirstSoubiTest, DecidingWithoutATapConfirmsSetOne) {
    tapNamed(w.h, *pop()._mc, "ketteiBtn");
    frame();
    ASSERT_TRUE(outfitKakunin);
    EXPECT_EQ(outfitKakunin->setNo, 1);
}

TEST_F(FirstSoubiTest, ATappedCellBecomesTheChoiceWithTheButtonSound) {
    const int before = w.soundsPlayed("SE_BUTTON");
    tapOn(w.h, *pop().playerContainerVec[3].container);
    frame();
    expectSelected(4);
    EXPECT_EQ(pop().selectNo, 4);
    // containerNo only carries the tap to the frame that handles it and then returns to 0;
    // selectNo is what keeps the choice.
    EXPECT_EQ(pop().containerNo, 0);
    EXPECT_EQ(w.soundsPlayed("SE_BUTTON"), before + 1);
    // The selected cell again: stays selected and sounds.
    tapOn(w.h, *pop().playerContainerVec[3].container);
    frame();
    expectSelected(4);
    EXPECT_EQ(w.soundsPlayed("SE_BUTTON"), before + 2);
}

// When both bits arrive together, the tap on cell 5 is thrown away, not put off. The confirmation
// shows set 1, and the selection behind it must not change afterwards, or the two would disagree.
TEST_F(FirstSoubiTest, DecideAndATapInOneFrameActOnDecide) {
    pop().buttonFlg |= FirstSoubiPop::BTN_KETTEI | FirstSoubiPop::BTN_CONTAINER;
    pop().containerNo = 5;
    frame();
    ASSERT_TRUE(outfitKakunin);
    EXPECT_EQ(outfitKakunin->setNo, 1);
    EXPECT_EQ(pop().selectNo, 1);
    EXPECT_EQ(pop().containerNo, 0);
    expectSelected(1);
}

TEST_F(FirstSoubiTest, CancelThenDecideShowsTheCurrentChoice) {
    tapOn(w.h, *pop().playerContainerVec[1].container);
    frame();
    tapNamed(w.h, *pop()._mc, "ketteiBtn");
    frame();
    ASSERT_TRUE(outfitKakunin);
    EXPECT_EQ(outfitKakunin->setNo, 2);
    EXPECT_EQ(outfitKakunin->player->moveFlg, PlayerMC::STEP_UDE_AGE);
    // The figure in the confirmation is dressed from the same choice as setNo, so the player sees
    // the set that will be kept.
    EXPECT_EQ(outfitKakunin->player->bmpHeadVec[1], w.root->bitmapDataMaster->getSoubiHeadSh(2, 1));
    tapNamed(w.h, *outfitKakunin->_mc, "cancelBtn");
    frames(10);
    EXPECT_FALSE(outfitKakunin);
    EXPECT_EQ(pop().stat, 1);
    tapOn(w.h, *pop().playerContainerVec[5].container);
    frame();
    tapNamed(w.h, *pop()._mc, "ketteiBtn");
    frame();
    ASSERT_TRUE(outfitKakunin);
    EXPECT_EQ(outfitKakunin->setNo, 6);
    // Opening and cancelling confirmations must not end the wait of the host; only the decide
    // button of the confirmation does.
    EXPECT_EQ(soubiEnds, 0);
}

TEST_F(FirstSoubiTest, ConfirmingDressesHeadAndBodyAlikeAndEndsTheWait) {
    for (int set : {3, 6}) {
        SCOPED_TRACE(set);
        // SetUp has opened the choice for the first set. Confirming closes it, so the second round
        // needs a new one.
        if (!outfitChoice) openOutfit();
        tapOn(w.h, *pop().playerContainerVec[static_cast<std::size_t>(set - 1)].container);
        frame();
        tapNamed(w.h, *pop()._mc, "ketteiBtn");
        frame();
        ASSERT_TRUE(outfitKakunin);
        // The counter runs on through both rounds, so each round checks for one more than it
        // found.
        const int ends = soubiEnds;
        tapNamed(w.h, *outfitKakunin->_mc, "ketteiBtn");
        frame();
        EXPECT_EQ(w.sm().playerSoubiHead, set);
        EXPECT_EQ(w.sm().playerSoubiBody, set);
        EXPECT_EQ(soubiEnds, ends + 1);
        // The wait ended in the frame of the tap, while both dialogs were still there; these
        // frames let them close.
        frames(12);
        EXPECT_FALSE(outfitKakunin);
        EXPECT_FALSE(outfitChoice);
    }
}

TEST_F(FirstSoubiTest, TheFiguresStepEveryFrame) {
    auto& fig = *pop().playerContainerVec[0].player;
    const int before = fig.frameCnt;
    frames(5);
    // Asks only that the counter has moved, not that it moved by five.
    EXPECT_NE(fig.frameCnt, before);
}

}  // namespace

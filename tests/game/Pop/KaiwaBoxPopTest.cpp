/*
 * Drives the conversation box through short conversations and checks which row is current, what
 * text is shown and what the figures were asked to do. The path is much the same throughout: a
 * table is written into a GameWorld, the world is started, a box is added to the root and opened
 * with startPop, and polling the owner's double then runs it frame by frame. Input reaches the box
 * as button bits or direct calls, while walks and spins exist only as autoMoveFlg and kaitenCnt
 * values that a test sets. Rows are numbered from 1.
 */
#include <gtest/gtest.h>

#include "Main.h"
#include "common/TextWrite.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/KaiwaBoxMC.h"
#include "support/GameWorld.h"
#include "support/KaiwaWorld.h"

namespace {

using namespace testsupport;

// An empty id makes the row part of the conversation already running.
KaiwaRow story(const char* id, const char* text, const char* tag = "") {
    return {{{K_FIELD, "1"}, {K_ID, id}, {K_NAME, "博士"}, {K_ICON, "1"}, {K_TEXT, text}, {K_TAG, tag}}};
}
KaiwaRow mobu(const char* field, const char* id, const char* pattern, const char* text) {
    return {{{K_FIELD, field}, {K_ID, id}, {K_PATTERN, pattern}, {K_TEXT, text}}};
}

// Fixture for one box in one world. Call start() first, which fills the table and starts the
// world, then open(), then frames() or tap(). After the box has closed, box is null and must not
// be used.
class KaiwaBox : public ::testing::Test {
  protected:
    void start(const std::string& file, const std::vector<KaiwaRow>& rows) {
        world.tables[file] = kaiwaTable(rows);
        world.start();
    }
    // Opens a box on the stage as the scene's openers do.
    void open(int id, int source, int patternNashi = 0, int orderNo = 0) {
        box = std::make_shared<KaiwaBoxPop>();
        world.root->addChild(box);
        // The callback reads the row the box stands on at the end. After the last spoken row that
        // is the row which stopped the conversation, so ends receives 1002 and not 1001 when 1002
        // follows.
        box->startPop(
            id, &owner, [this] { ends.push_back(box->getKaiwaDataKaiwaId(box->currentKaiwaNo)); }, source,
            orderNo, patternNashi);
    }
    // One frame as the game runs it: the timelines advance, then the owner polls the box.
    void frames(int n) {
        // poll gets the shared pointer itself and empties it when the box is torn down, so box can
        // turn null inside this loop.
        for (int i = 0; i < n; ++i) {
            world.h.step();
            owner.poll(box);
        }
    }
    void tap() {
        box->buttonFlg |= KaiwaBoxPop::BTN_NEXT;
        frames(1);
    }
    std::string shown() const { return box->kaiwaBoxMC->honbunText->text(); }
    // Types the current row to its end and through the end delay.
    void finishTyping() {
        // The limit of 200 frames turns a typewriter that never stops into a failed check instead
        // of a hang.
        for (int i = 0; i < 200 && box->textWrite->isStart(); ++i) frames(1);
    }

    GameWorld world;
    KaiwaOwnerDouble owner;
    std::shared_ptr<KaiwaBoxPop> box;
    std::vector<int> ends;  // the id of the row that ended, per end callback
};

// Each row takes two taps: the first completes the text, and the second, after the end delay, goes
// on. The button sound belongs to the second, which is why the sound count is compared after both.
TEST_F(KaiwaBox, ThreeRowsTypeAdvanceOnTapsAndCloseThroughFrameTen) {
    start("KaiwaStory1Data.txt", {story("1001", "こんにちは"), story("1001", "海の底へようこそ"),
                                  story("1001", "またね"), story("1002", "次")});
    open(1001, KaiwaBoxPop::KAIWA_STORY);
    EXPECT_EQ(box->currentKaiwaNo, 1);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_START);
    frames(1);
    EXPECT_TRUE(box->textWrite->isStart());  // the first row starts typing on the first frame
    EXPECT_EQ(box->kaiwaBoxMC->nameText->text(), "博士");
    frames(1);
    EXPECT_EQ(shown(), "こ");

    const int se0 = world.soundsPlayed("SE_BUTTON");
    tap();  // while typing: the whole row at once, silently
    EXPECT_EQ(shown(), "こんにちは");
    EXPECT_EQ(box->currentKaiwaNo, 1);
    EXPECT_EQ(world.soundsPlayed("SE_BUTTON"), se0);
    EXPECT_FALSE(box->kaiwaBoxMC->dispMarkMC->visible());
    finishTyping();
    frames(1);
    EXPECT_TRUE(box->kaiwaBoxMC->dispMarkMC->visible());  // waiting for a tap, nothing typing

    tap();
    EXPECT_EQ(world.soundsPlayed("SE_BUTTON"), se0 + 1);
    EXPECT_EQ(box->currentKaiwaNo, 2);
    frames(1);
    EXPECT_EQ(shown(), "海");
    tap();
    finishTyping();
    tap();
    EXPECT_EQ(box->currentKaiwaNo, 3);
    tap();
    finishTyping();
    EXPECT_TRUE(ends.empty());
    tap();  // after the last row: the next row has another id
    EXPECT_EQ(ends, (std::vector<int>{1002}));
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_END);
    EXPECT_EQ(box->currentKaiwaNo, 4);
    // The close plays on the box's timeline, whose frame may not pass 10. The pointer is tested
    // again after each frame because the teardown happens inside frames().
    int closingFrames = 0;
    while (box && closingFrames < 30) {
        frames(1);
        ++closingFrames;
        if (box) {
            EXPECT_LE(box->currentFrame(), 10);
        }
    }
    EXPECT_EQ(box, nullptr);
    EXPECT_EQ(owner.teardowns, 1);
    EXPECT_EQ(ends.size(), 1u);  // called back once
}

// With patternNashi 0 a change of field or pattern ends a crowd conversation; with 1 both are
// ignored, and the change of id from 3 to 4 ends it. A row with an empty field belongs to the
// conversation even with another id.
TEST_F(KaiwaBox, EndRuleBySourceAndPattern) {
    struct Case {
        const char* name;
        int source;
        int patternNashi;
        std::vector<KaiwaRow> rows;
        int rowsPlayed;  // rows run before the end
    };
    const Case cases[] = {
        {"crowd with pattern ends at another field",
         KaiwaBoxPop::KAIWA_MOBU,
         0,
         {mobu("1", "3", "1", "a"), mobu("2", "3", "1", "b"), mobu("1", "4", "1", "c")},
         1},
        {"crowd with pattern ends at another pattern",
         KaiwaBoxPop::KAIWA_MOBU,
         0,
         {mobu("1", "3", "1", "a"), mobu("1", "3", "2", "b"), mobu("1", "4", "1", "c")},
         1},
        {"crowd without pattern runs on across them",
         KaiwaBoxPop::KAIWA_MOBU,
         1,
         {mobu("1", "3", "1", "a"), mobu("2", "3", "2", "b"), mobu("1", "4", "1", "c")},
         2},
        {"crowd row with empty field continues whatever its id",
         KaiwaBoxPop::KAIWA_MOBU,
         0,
         {mobu("1", "3", "1", "a"), mobu("", "7", "", "b"), mobu("1", "4", "1", "c")},
         2},
    };
    for (const Case& c : cases) {
        GameWorld w;
        w.tables["KaiwaMobuData.txt"] = kaiwaTable(c.rows);
        w.start();
        KaiwaOwnerDouble o;
        // Character 3 is at pattern 1, the pattern of the first row in each case.
        o.patterns[3] = 1;
        auto b = std::make_shared<KaiwaBoxPop>();
        w.root->addChild(b);
        int endedAt = 0;
        b->startPop(
            3, &o, [&] { endedAt = b->currentKaiwaNo; }, c.source, 0, c.patternNashi);
        // Each pass plays one row: start it, complete its text, let the end delay run out in six
        // polls, then tap. endedAt stays 0 until the callback runs, which works as a mark because
        // rows count from 1.
        for (int i = 0; i < 20 && endedAt == 0; ++i) {
            o.poll(b);
            b->textWrite->textAllWrite();
            for (int k = 0; k < 6; ++k) o.poll(b);
            b->buttonFlg |= KaiwaBoxPop::BTN_NEXT;
            o.poll(b);
        }
        EXPECT_EQ(endedAt, c.rowsPlayed + 1) << c.name;
    }
}

// Row 2 has no id and is played as part of 1001. Row 3 has an id of its own, so it ends the
// conversation without being played, and the callback sees 9999.
TEST_F(KaiwaBox, StoryRowWithEmptyIdContinuesAndAMarkerRowEnds) {
    KaiwaRow cont = story("", "続き");
    start("KaiwaStory1Data.txt", {story("1001", "一"), cont, story("9999", ""), story("1002", "次")});
    open(1001, KaiwaBoxPop::KAIWA_STORY);
    frames(1);
    tap();
    finishTyping();
    tap();
    EXPECT_EQ(box->currentKaiwaNo, 2);
    tap();
    finishTyping();
    tap();
    EXPECT_EQ(ends, (std::vector<int>{9999}));
}

// The value 99 for character 5 equals the pattern of the redirect row, whose event cell "12,3"
// names conversation 12 with pattern 3. Row 3 has the right id but pattern 1, so the box must pass
// over it and start on row 4.
TEST_F(KaiwaBox, RedirectedCharacterPlaysTheNamedConversation) {
    KaiwaRow redirect{{{K_FIELD, "1"}, {K_ID, "5"}, {K_PATTERN, "99"}, {K_EVENT, "12,3"}}};
    start("KaiwaMobuData.txt", {mobu("1", "5", "1", "自分の話"), redirect, mobu("1", "12", "1", "別の型"),
                                mobu("1", "12", "3", "借りた話"), mobu("1", "13", "1", "x")});
    owner.tukaimawashi[5] = 99;
    open(5, KaiwaBoxPop::KAIWA_MOBU);
    EXPECT_EQ(box->kaiwaId, 12);
    EXPECT_EQ(box->kaiwaPatternNo, 3);
    EXPECT_EQ(box->currentKaiwaNo, 4);
}

TEST_F(KaiwaBox, EmptyRowsChainInOneFrameAndPendingJumpWins) {
    // A row with a sound and no text has nothing to wait for, so the box runs it and goes on in
    // the same call.
    KaiwaRow silent = story("1001", "");
    silent.cells[K_SE] = "SE_doramuroru";
    start("KaiwaStory1Data.txt", {story("1001", "始め"), silent, silent, story("1001", "三つ先"),
                                  story("1001", "飛び先"), story("1002", "x")});
    open(1001, KaiwaBoxPop::KAIWA_STORY);
    frames(1);
    // A jump set during the typing has to survive until the row is left; the tap then leads from
    // row 1 to row 5 and not to row 2.
    box->nextJumpNo = 5;  // set while typing
    tap();
    finishTyping();
    tap();
    EXPECT_EQ(box->currentKaiwaNo, 5);

    // Cleared so that the next steps depend on the number given to nextText alone.
    box->nextJumpNo = 0;
    tap();
    finishTyping();
    box->nextText(2);  // an empty row chains on to row 4 in the same call
    EXPECT_EQ(box->currentKaiwaNo, 4);
    EXPECT_EQ(world.soundsPlayed("SE_doramuroru"), 2);  // rows 2 and 3 both ran

    tap();
    finishTyping();
    box->nextText(0);  // a label not found: row 0 ends the conversation
    EXPECT_EQ(ends, (std::vector<int>{0}));
}

// No row matches 4242, so there is nothing to type and nothing to tap through. The box must end by
// itself in the first frame, or the scene would wait for it without end.
TEST_F(KaiwaBox, OpeningAnIdWithoutRowsEndsAtOnceWithTheCallback) {
    start("KaiwaStory1Data.txt", {story("1001", "x")});
    open(4242, KaiwaBoxPop::KAIWA_STORY);
    frames(1);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_END);
}

// A delay in seconds is counted at 24 frames a second: 1.0 gives 24 frames and the next row on
// frame 25, while 6f gives 6 and frame 7. The form in seconds also sends the box out; the one in
// frames leaves it up.
TEST_F(KaiwaBox, PausesResumeOnTheirFrame) {
    struct Case {
        const char* tag;
        int frame;  // of the next row's first character, counted from the pause row's frame
        bool boxFades;
    };
    for (const Case& c : {Case{"delay_1.0", 25, true}, Case{"delay_6f", 7, false}}) {
        GameWorld w;
        w.tables["KaiwaStory1Data.txt"] = kaiwaTable(
            {story("1001", "前"), story("1001", "", c.tag), story("1001", "後"), story("1002", "x")});
        w.start();
        KaiwaOwnerDouble o;
        auto b = std::make_shared<KaiwaBoxPop>();
        w.root->addChild(b);
        b->startPop(1001, &o, {}, KaiwaBoxPop::KAIWA_STORY);
        // Ten polls are enough for the one character of row 1 and its end delay, so the tap below
        // goes on instead of completing the text.
        for (int i = 0; i < 10; ++i) o.poll(b);
        b->buttonFlg |= KaiwaBoxPop::BTN_NEXT;
        o.poll(b);  // the pause row runs in this frame
        ASSERT_EQ(b->storyStat, KaiwaBoxPop::STAT_DELAY) << c.tag;
        EXPECT_EQ(b->kaiwaBoxMC->kaiwaBoxDispFlg == KaiwaBoxMC::DISP_STOP, c.boxFades) << c.tag;
        int frame = 0;
        while (b->currentKaiwaNo != 3 && frame < 100) {
            o.poll(b);
            ++frame;
        }
        EXPECT_EQ(frame, c.frame) << c.tag;
    }
}

// The pause row runs on frame 1 and the text row 25 frames later, on frame 26, which is 1 + 24 + 1
// below. The frame that starts the fade leaves the alpha at 0, so the first quarter shows on frame
// 27.
TEST_F(KaiwaBox, FirstRowWithoutTextLeavesTheBoxTransparentThenFadesIn) {
    start("KaiwaStory1Data.txt", {story("1001", "", "delay_1.0"), story("1001", "話"), story("1002", "x")});
    open(1001, KaiwaBoxPop::KAIWA_STORY);
    frames(1);
    EXPECT_EQ(box->kaiwaBoxMC->alpha(), 0);
    frames(24);
    EXPECT_EQ(box->kaiwaBoxMC->alpha(), 0);
    frames(1);  // the text row runs and fades the box in by quarters
    EXPECT_EQ(box->kaiwaBoxMC->alpha(), 0);
    frames(1);
    EXPECT_EQ(box->kaiwaBoxMC->alpha(), 0.25);
}

// A null first figure clears its place, while a later one left out keeps what was bound. The box
// holds its figures weakly, so a, b and c must stay alive in the test for lock() to find them.
TEST_F(KaiwaBox, SetNpcReplacesTheFirstAlwaysAndTheRestOnlyWhenGiven) {
    start("KaiwaStory1Data.txt", {story("1001", "x")});
    open(1001, KaiwaBoxPop::KAIWA_STORY);
    auto a = std::make_shared<rt::Sprite>(), b = std::make_shared<rt::Sprite>(),
         c = std::make_shared<rt::Sprite>();
    box->setNpc(a, b, c);
    box->setNpc(a);
    EXPECT_EQ(box->npc[1].lock(), a);
    EXPECT_EQ(box->npc[2].lock(), b);
    EXPECT_EQ(box->npc[3].lock(), c);
    box->setNpc(nullptr);
    EXPECT_EQ(box->npc[1].lock(), nullptr);
    EXPECT_EQ(box->player.lock(), owner.playerMC);
}

// The keywords the box registers for a row, read back from what the typewriter draws.
class KaiwaMarkup : public KaiwaBox {
  protected:
    // Opens a one-row conversation, completes its text at once and returns the HTML of the text
    // field. The name is set after start() and before open(), so that it is in the status when the
    // row runs. An empty size leaves the size cell out altogether.
    std::string typed(const char* text, const char* size = "", const char* name = "ナギ") {
        KaiwaRow r = story("1001", text);
        if (*size) r.cells[K_SIZE] = size;
        start("KaiwaStory1Data.txt", {r, story("1002", "x")});
        world.sm().playerName = name;
        open(1001, KaiwaBoxPop::KAIWA_STORY);
        frames(1);
        box->textWrite->textAllWrite();
        return box->kaiwaBoxMC->honbunText->htmlText();
    }
    // The typewriter colours character by character, so a coloured word of two characters appears
    // as two such elements in a row. A size of 0 leaves the SIZE attribute out.
    static std::string font(const std::string& colour, const std::string& ch, int size = 0) {
        return "<FONT COLOR=\"" + colour + "\"" + (size ? " SIZE=\"" + std::to_string(size) + "\"" : "") +
               ">" + ch + "</FONT>";
    }
};

// Inside the dollar marks player turns into the name; the bare word at the end stays as written.
// The first @ becomes a break, which the plain text holds as a carriage return, and the second
// stays a character.
TEST_F(KaiwaMarkup, BreakAtTheFirstAtAndTheNameInTheDollarColour) {
    const std::string html = typed("$player$の@海@だ、player");
    const std::string blue = "#1393e2";
    EXPECT_NE(html.find(font(blue, "ナ") + font(blue, "ギ") + "の<br>海@だ、player"), std::string::npos)
        << html;
    EXPECT_EQ(box->kaiwaBoxMC->honbunText->text(), "ナギの\r海@だ、player");
}

TEST_F(KaiwaMarkup, StarPairsTakeTheDarkColourAndTheRowSize) {
    EXPECT_NE(typed("*大*事", "40").find(font("#1B1464", "大", 40) + "事"), std::string::npos);
}

TEST_F(KaiwaMarkup, StarPairsOnARowWithoutSizeAreOnlyColoured) {
    EXPECT_NE(typed("*大*事").find(font("#1B1464", "大") + "事"), std::string::npos);
}

// A mark registers a word, not a place: the middle 貝 has no marks and is coloured as well. The
// same word marked again with ^ keeps the colour of the $ pair, which came first.
TEST_F(KaiwaMarkup, AMarkedWordColoursEveryOccurrenceAndTheFirstMarkWins) {
    const std::string html = typed("$貝$と貝と^貝^");
    const std::string b = font("#1393e2", "貝");
    EXPECT_NE(html.find(b + "と" + b + "と" + b), std::string::npos) << html;
    EXPECT_EQ(box->kaiwaBoxMC->honbunText->text(), "貝と貝と貝");
}

// A lone marker must not colour the rest of the row: it is dropped, and 金 stays plain.
TEST_F(KaiwaMarkup, UnclosedMarkerIsRemovedAndColoursNothing) {
    const std::string html = typed("お$金");
    EXPECT_EQ(box->kaiwaBoxMC->honbunText->text(), "お金");
    EXPECT_EQ(html.find("FONT COLOR"), std::string::npos);
}

// The markup characters of the name must become full-width before the row's own markup is read, or
// its $ would close the pair too early. The row's own break still works, and the character after
// the name has no colour, which shows that the right $ closed the pair.
TEST_F(KaiwaMarkup, ANameWithMarkupCharactersTypesAsItsOwnWordOnly) {
    typed("$player$です。<br>海", "", "<b>$^*&@");
    // The name cannot open a tag, an entity, a pair or a break; it stays one coloured word.
    EXPECT_EQ(box->kaiwaBoxMC->honbunText->text(), "＜b＞＄＾＊＆＠です。\r海");
    const std::string html = box->kaiwaBoxMC->honbunText->htmlText();
    EXPECT_NE(html.find(font("#1393e2", "＜")), std::string::npos);
    EXPECT_EQ(html.find(font("#1393e2", "で")), std::string::npos);
}

}  // namespace

namespace {

using namespace testsupport;

// Fixture for a question with two answers. The jump cells name labels in K_STORYNO, not row
// numbers: 10 leads to row 2 and 20 to row 3.
class KaiwaChoices : public KaiwaBox {
  protected:
    void openChoice(int source, const char* file, const char* select2 = "いいえ") {
        KaiwaRow q{{{K_FIELD, "1"},
                    {K_ID, "1001"},
                    {K_TEXT, "行く？"},
                    {K_TAG, "choices"},
                    {K_SELECT1, "はい"},
                    {K_SELECT2, select2},
                    {K_JUMP1, "10"},
                    {K_JUMP2, "20"}}};
        KaiwaRow yes{{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TEXT, "行こう"}, {K_STORYNO, "10"}}};
        KaiwaRow no{{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TEXT, "やめよう"}, {K_STORYNO, "20"}}};
        start(file, {q, yes, no, {{{K_FIELD, "1"}, {K_ID, "1002"}, {K_TEXT, "x"}}}});
        open(1001, source, 1);
        frames(1);
    }
    // Frames until the buttons take touches.
    void untilShown() {
        // Gives up after 40 frames, so buttons that never appear show as failed checks and not as
        // a hang.
        for (int i = 0;
             i < 40 && !(box->storyStat == KaiwaBoxPop::STAT_CHOICES && box->choices1Btn->alpha() >= 1); ++i)
            frames(1);
        frames(1);
    }
    // Runs one frame by hand in place of the owner's poll and carries out at most one action: the
    // first answer goes before the second, and both before a tap on the box. The bits are cleared
    // afterwards, so an unused tap does not reach the next frame.
    void press(int bit) {
        box->buttonFlg |= bit;
        world.h.step();
        box->play_loop();
        if (box->buttonFlg & KaiwaBoxPop::BTN_CHOICES_1)
            box->pushChoices(1);
        else if (box->buttonFlg & KaiwaBoxPop::BTN_CHOICES_2)
            box->pushChoices(2);
        else if (box->buttonFlg & KaiwaBoxPop::BTN_NEXT)
            box->tapSyori();
        box->buttonFlg = 0;
    }
};

TEST_F(KaiwaChoices, TwoButtonsAppearAfterTypingAndAPressWithATapJumps) {
    openChoice(KaiwaBoxPop::KAIWA_STORY, "KaiwaStory1Data.txt");
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_CHOICES_MAE);
    EXPECT_FALSE(box->choices1Btn->visible());
    untilShown();
    EXPECT_TRUE(box->choices2Btn->visible());
    // The two buttons lie around the middle of 320, at 182.05 and 468.05; a single button takes
    // 320 itself, as the next test shows.
    EXPECT_EQ(box->choices1Btn->x(), 320 - 137.95);
    EXPECT_EQ(box->choices2Btn->x(), 320 + 148.05);
    const int se = world.soundsPlayed("SE_BUTTON");
    press(KaiwaBoxPop::BTN_CHOICES_2 | KaiwaBoxPop::BTN_NEXT);  // a choice and a box tap in one frame
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_CHOICES_ATO);
    press(KaiwaBoxPop::BTN_CHOICES_1);  // a second press while fading out is ignored
    EXPECT_EQ(box->choicesSelectNo, 2);
    // Six frames cover the fade-out, after which the box has looked up the label and stands on its
    // row.
    frames(6);
    EXPECT_EQ(box->currentKaiwaNo, 3);  // label 20
    EXPECT_FALSE(box->choices1Btn->visible());
    EXPECT_EQ(world.soundsPlayed("SE_BUTTON"), se);  // the tap was not taken
    EXPECT_TRUE(ends.empty());
}

TEST_F(KaiwaChoices, OneButtonCentredWhenTheSecondLabelIsEmpty) {
    openChoice(KaiwaBoxPop::KAIWA_STORY, "KaiwaStory1Data.txt", "");
    untilShown();
    EXPECT_FALSE(box->choices2Btn->visible());
    EXPECT_EQ(box->choices1Btn->x(), 320);
    press(KaiwaBoxPop::BTN_CHOICES_1);
    frames(6);
    EXPECT_EQ(box->currentKaiwaNo, 2);  // label 10
}

// With the quest source the second answer does not follow its label 20 but ends the conversation
// on the question itself. The box has not moved on, so the callback reads the id 1001 of row 1.
TEST_F(KaiwaChoices, SecondAnswerOfAQuestEndsTheConversation) {
    openChoice(KaiwaBoxPop::KAIWA_QUEST, "KaiwaQuestData.txt");
    untilShown();
    press(KaiwaBoxPop::BTN_CHOICES_2);
    frames(6);
    EXPECT_EQ(ends, (std::vector<int>{1001}));
    EXPECT_EQ(box->currentKaiwaNo, 1);
}

// press() calls pushChoices whenever the bit is set, so the refusal has to come from the box:
// before the buttons are up it leaves choicesSelectNo at 0.
TEST_F(KaiwaChoices, APressBeforeTheButtonsAreShownIsNotTaken) {
    openChoice(KaiwaBoxPop::KAIWA_STORY, "KaiwaStory1Data.txt");
    press(KaiwaBoxPop::BTN_CHOICES_1);  // still typing
    EXPECT_EQ(box->choicesSelectNo, 0);
}

// A label replaces the bare word player, without the dollar marks a text needs, and turns markup
// signs in the name into full-width ones. A tag written into the label is removed. With a break
// the text sits higher, at -33.5 against -19.2 for one line.
TEST_F(KaiwaChoices, LabelsTakeTheNameAndBreakAtTheirFirstAt) {
    KaiwaRow q{{{K_FIELD, "1"},
                {K_ID, "1001"},
                {K_TAG, "choices"},
                {K_SELECT1, "player@と行く"},
                {K_SELECT2, "<b>x"},
                {K_JUMP1, "1"}}};
    start("KaiwaStory1Data.txt", {q, {{{K_FIELD, "1"}, {K_ID, "1002"}, {K_TEXT, "x"}}}});
    world.sm().playerName = "$ナ*";
    open(1001, KaiwaBoxPop::KAIWA_STORY);
    frames(2);  // an empty text shows the choices at once
    auto t1 = std::dynamic_pointer_cast<rt::TextField>(box->choices1Btn->childByName("_text"));
    auto t2 = std::dynamic_pointer_cast<rt::TextField>(box->choices2Btn->childByName("_text"));
    EXPECT_EQ(t1->text(), "＄ナ＊\rと行く");
    EXPECT_EQ(t1->y(), -33.5);
    EXPECT_EQ(t2->text(), "x");
    EXPECT_EQ(t2->y(), -19.2);
}

}  // namespace

namespace {

using namespace testsupport;

// One tag row between two text rows: what the figures were asked and where the box stands after.
class KaiwaFigureTags : public ::testing::Test {
  protected:
    // The operations hold raw pointers and the owner ends with run(), so the player is kept here:
    // it stays alive for the comparison, and no new sprite can take over its address.
    struct Outcome {
        std::vector<std::pair<const rt::DisplayObject*, KaiwaFigureOp>> ops;
        int rowAfter;  // the current row once the tag row has run
        std::string shown;
        std::shared_ptr<rt::DisplayObject> player;
    };
    // Plays the first row, taps, and completes whatever row is then current. A tag that goes on by
    // itself thus leaves row 3 and its text, and one that stops leaves row 2. Figure 2 can be
    // withheld to test a tag without its figure.
    Outcome run(const char* tag, const char* arg = "", bool bindNpc2 = true) {
        GameWorld world;
        KaiwaRow tagRow{{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TAG, tag}, {K_EVENT, arg}, {K_TEXT, "タグの行"}}};
        world.tables["KaiwaStory1Data.txt"] = kaiwaTable({{{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TEXT, "前"}}},
                                                          tagRow,
                                                          {{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TEXT, "次"}}},
                                                          {{{K_FIELD, "1"}, {K_ID, "1002"}}}});
        world.start();
        KaiwaOwnerDouble owner;
        auto box = std::make_shared<KaiwaBoxPop>();
        world.root->addChild(box);
        box->startPop(1001, &owner, {}, KaiwaBoxPop::KAIWA_STORY);
        box->setNpc(npc1, bindNpc2 ? npc2 : nullptr);
        owner.poll(box);
        box->textWrite->textAllWrite();
        for (int i = 0; i < 6; ++i) owner.poll(box);
        box->tapSyori();
        box->textWrite->textAllWrite();
        return {owner.figureOps, box->currentKaiwaNo, box->kaiwaBoxMC->honbunText->text(), owner.playerMC};
    }
    std::shared_ptr<rt::Sprite> npc1 = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> npc2 = std::make_shared<rt::Sprite>();
};

TEST_F(KaiwaFigureTags, EveryPoseAndListTagReachesItsFiguresAndGoesOn) {
    using Op = KaiwaFigureOp;
    struct Case {
        const char* tag;
        const char* arg;
        std::vector<std::pair<int, Op>> ops;  // figure number (0 player), operation
    };
    // Two names need care: npc_ude_age acts on the player, and player_ude_sage asks for the same
    // operation as player_mae.
    const Case cases[] = {
        {"player_mae", "", {{0, Op::changeVectorTaiki}}},
        {"player_ushiro", "", {{0, Op::changeVectorUe}}},
        {"npc2_right", "", {{2, Op::changeVectorRight}}},
        {"npc1_left", "", {{1, Op::changeVectorLeft}}},
        {"npc_ude_age", "", {{0, Op::changeVectorUdeAge}}},
        {"player_ude_sage", "", {{0, Op::changeVectorTaiki}}},
        {"npc1_koura_ushiro", "", {{1, Op::changeVectorKouraUe}}},
        {"kaiten_2", "0,2", {{0, Op::changeKaiten2}, {2, Op::changeKaiten2}}},
        {"kaiten_*", "", {{0, Op::changeKaitenMugen}}},        // an empty list is the player
        {"kyoro_*", "1,x,11,5", {{1, Op::changeKyoroMugen}}},  // no number, out of range, unbound
        {"kaiten_end", "2", {{2, Op::changeVectorTaiki}}},
        {"chara_hide", "1,2", {{1, Op::nonDispTrue}, {2, Op::nonDispTrue}}},
        {"chara_disp", "2", {{2, Op::nonDispFalse}}},
    };
    for (const Case& c : cases) {
        Outcome o = run(c.tag, c.arg);
        // The sizes must match before the loop, both to keep the index in range and to show that
        // skipped list entries left no trace.
        ASSERT_EQ(o.ops.size(), c.ops.size()) << c.tag;
        for (std::size_t i = 0; i < c.ops.size(); ++i) {
            const rt::DisplayObject* want = c.ops[i].first == 1   ? npc1.get()
                                            : c.ops[i].first == 2 ? npc2.get()
                                                                  : o.player.get();
            EXPECT_EQ(o.ops[i].first, want) << c.tag;
            EXPECT_EQ(o.ops[i].second, c.ops[i].second) << c.tag;
        }
        EXPECT_EQ(o.rowAfter, 3) << c.tag << ": goes on to the next row";
        EXPECT_EQ(o.shown, "次") << c.tag << ": the tag row's text is never shown";
    }
}

// Near misses of real tags, such as another case, a leading zero or a two-digit number. Such a row
// must not touch a figure, and its text is shown like that of a row without a tag, so the box
// stays on row 2.
TEST_F(KaiwaFigureTags, CaseVariantsAndUnknownNamesAreOrdinaryRows) {
    for (const char* tag :
         {"Player_mae", "npc1_Mae", "npc01_mae", "npc11_mae", "npc2_koura_mae", "kaiten_4"}) {
        Outcome o = run(tag);
        EXPECT_TRUE(o.ops.empty()) << tag;
        EXPECT_EQ(o.rowAfter, 2) << tag;
        EXPECT_EQ(o.shown, "タグの行") << tag;
    }
}

// Differs from a scripted move without its figure, which goes on at once: here the box enters row
// 2, finds nobody to turn and stops there.
TEST_F(KaiwaFigureTags, APoseOfAnUnboundFigureDoesNothingAtAll) {
    Outcome o = run("npc2_mae", "", false);
    EXPECT_TRUE(o.ops.empty());
    EXPECT_EQ(o.rowAfter, 2);
    EXPECT_EQ(o.shown, "前");  // the earlier text stays; the next tap goes on
}

}  // namespace

namespace {

using namespace testsupport;

// A box stopped right behind its tag row, for tests that need several worlds in one body. open()
// runs the tag before it returns, so what the tag looks up, such as owner.characters, must be set
// before it.
struct MoveWorld {
    // Opens a conversation whose second row carries the tag with the given figure cells.
    void open(const char* tag, std::map<int, std::string> cells) {
        KaiwaRow row{{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TAG, tag}}};
        for (auto& [col, text] : cells) row.cells[col] = text;
        world.tables["KaiwaStory1Data.txt"] = kaiwaTable({{{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TEXT, "前"}}},
                                                          row,
                                                          {{{K_FIELD, "1"}, {K_ID, "1001"}, {K_TEXT, "次"}}},
                                                          {{{K_FIELD, "1"}, {K_ID, "1002"}}}});
        world.start();
        box = std::make_shared<KaiwaBoxPop>();
        world.root->addChild(box);
        box->startPop(1001, &owner, {}, KaiwaBoxPop::KAIWA_STORY);
        // The figures are handed over while row 1 is still to be played, because the tap at the
        // end already makes the tag use them.
        box->setNpc(npc1, npc2, npc3);
        owner.poll(box);
        box->textWrite->textAllWrite();
        for (int i = 0; i < 6; ++i) owner.poll(box);
        box->tapSyori();
    }
    GameWorld world;
    KaiwaOwnerDouble owner;
    std::shared_ptr<KaiwaBoxPop> box;
    std::shared_ptr<rt::Sprite> npc1 = std::make_shared<rt::Sprite>(), npc2 = std::make_shared<rt::Sprite>(),
                                npc3 = std::make_shared<rt::Sprite>();
};

// The last of the five numbers is the length. In the first case npc 1 and npc 2 both need 80
// frames, and the earlier one is taken; in the second npc 3 with 73 beats the player with 72 by a
// single frame.
TEST(KaiwaMoveTags, TheLongestMoveStandsForAllAndTiesGoToTheEarliest) {
    struct Case {
        std::map<int, std::string> cells;  // 19 the player, 20 + k - 1 npc k
        int representative;                // 0 the player, k npc k
    };
    const Case cases[] = {
        {{{19, "3,3,2,312,72"}, {20, "2,2,2,100,80"}, {21, "4,4,1,50,80"}}, 1},  // tie between npc1 and npc2
        {{{19, "3,3,2,312,72"}, {22, "1,1,2,10,73"}}, 3},
        {{{20, "2,2,2,100,0"}}, 0},  // only zero-frame moves: handled below
    };
    for (std::size_t i = 0; i < 2; ++i) {
        MoveWorld t;
        t.open("move_chara", cases[i].cells);
        ASSERT_EQ(t.box->storyStat, KaiwaBoxPop::STAT_MOVE_SYORI) << i;
        const std::array<rt::DisplayObject*, 4> figs{t.owner.playerMC.get(), t.npc1.get(), t.npc2.get(),
                                                     t.npc3.get()};
        EXPECT_EQ(t.box->autoMoveTaisyouMC.lock().get(),
                  figs[static_cast<std::size_t>(cases[i].representative)])
            << i;
        EXPECT_EQ(t.owner.moves.size(), cases[i].cells.size()) << i;
        // Arriving of another figure does not end the wait; the representative's does.
        for (auto* f : figs)
            if (f != figs[static_cast<std::size_t>(cases[i].representative)]) t.owner.autoMoveFlg[f] = 2;
        t.owner.poll(t.box);
        EXPECT_EQ(t.box->currentKaiwaNo, 2) << i;
        t.owner.autoMoveFlg[figs[static_cast<std::size_t>(cases[i].representative)]] = 2;
        t.owner.poll(t.box);
        EXPECT_EQ(t.box->currentKaiwaNo, 3) << i;
        EXPECT_EQ(t.owner.autoMoveFlg[figs[static_cast<std::size_t>(cases[i].representative)]], 0) << i;
    }
    MoveWorld t;
    t.open("move_chara", cases[2].cells);
    // The move is still handed to the owner with its 0 frames; it is the wait that is left out.
    EXPECT_EQ(t.owner.moves.size(), 1u);
    EXPECT_EQ(t.owner.moves[0].second, (std::array<int, 5>{2, 2, 2, 100, 0}));
    EXPECT_EQ(t.box->currentKaiwaNo, 3);  // a move of no frames goes on at once
}

TEST(KaiwaMoveTags, SetanimeBindsTheCompanionAndTheNamedCharactersUpToTheFirstZero) {
    MoveWorld t;
    auto& owner = t.owner;
    auto& box = t.box;
    auto c7 = std::make_shared<rt::Sprite>(), c9 = std::make_shared<rt::Sprite>(),
         c4 = std::make_shared<rt::Sprite>();
    // Entered before open(), since the tag binds by character number while it runs. Number 4
    // exists here on purpose: that npc[4] stays empty then comes from the 0 in column 23 and not
    // from an unknown character.
    owner.characters = {{7, c7}, {9, c9}, {4, c4}};
    t.open("setanime", {{21, "7"}, {22, "9"}, {23, "0"}, {24, "4"}});
    EXPECT_EQ(box->npc[1].lock(), owner.friendMC);
    EXPECT_EQ(box->npc[2].lock(), c7);
    EXPECT_EQ(box->npc[3].lock(), c9);
    EXPECT_EQ(box->npc[4].lock(), nullptr);  // after the first 0 nothing is read
    EXPECT_EQ(box->currentKaiwaNo, 3);
}

}  // namespace

namespace {

using namespace testsupport;

TEST(KaiwaQuestTags, AHandOverRowNamesTheQuestsFishAndCountAndMarksTheClear) {
    GameWorld world;
    KaiwaRow row{{{K_FIELD, "1"},
                  {K_ID, "40"},
                  {K_TAG, "quest_sakana_watashita"},
                  {K_TEXT, "$sakana$を$num$匹@あと$after$匹"}}};
    world.tables["KaiwaQuestData.txt"] = kaiwaTable({row, {{{K_FIELD, "1"}, {K_ID, "41"}, {K_TEXT, "x"}}}});
    world.start();
    // Goes in after start() and before startPop(), under order number 1, which is also the last
    // argument of startPop. The test expects fish 2 and a count of 3, the third and the fifth
    // number here.
    world.sm().orderQuestVec[1] = {1, 1, 2, 0, 3, 1, 1, 0, 1, 1, 100};
    KaiwaOwnerDouble owner;
    auto box = std::make_shared<KaiwaBoxPop>();
    world.root->addChild(box);
    box->startPop(40, &owner, {}, KaiwaBoxPop::KAIWA_QUEST, 1);
    owner.poll(box);
    box->textWrite->textAllWrite();
    // The name is asked from the game's own data, so the test does not depend on its wording. An
    // empty name is ruled out first, as the comparison would then prove nothing about the fish.
    const std::string fish = world.pro().dataTables.getFishDataName(2);
    ASSERT_FALSE(fish.empty());
    // "after" is filled only together with "before", so it stays a word here.
    EXPECT_EQ(box->kaiwaBoxMC->honbunText->text(), fish + "を3匹\rあとafter匹");
    // The clear is marked by running the row; no tap has been given yet.
    EXPECT_EQ(box->questClearFlg, 1);
    EXPECT_NE(box->kaiwaBoxMC->honbunText->htmlText().find("<FONT COLOR=\"#1393e2\">3</FONT>"),
              std::string::npos);
}

}  // namespace

namespace {

using namespace testsupport;

// Both sides of each limit are checked: 42 or 72 still waits, 43 or 73 ends the spin. The count
// belongs to npc 2, the first entry of "2,0"; the player is in the list too, but its count is not
// set and does not hold the box back.
TEST(KaiwaSpinTags, DrumAndClearWaitPastTheirCountsAndOnlyClearNextGoesOnByItself) {
    struct Case {
        const char* tag;
        int threshold;
        bool goesOn;
        const char* sound;
    };
    for (const Case& c :
         {Case{"kaiten_drum", 42, true, "SE_doramuroru"}, Case{"kaiten_clear", 72, false, "SE_clear"},
          Case{"kaiten_clear_next", 72, true, "SE_clear"}}) {
        MoveWorld t;
        t.open(c.tag, {{K_EVENT, "2,0"}});
        EXPECT_EQ(t.world.soundsPlayed(c.sound), 1) << c.tag;
        EXPECT_EQ(t.box->kaitenTaisyouMC.lock(), t.npc2) << c.tag;  // the first entry stands for the spin
        ASSERT_EQ(t.owner.figureOps.size(), 2u) << c.tag;
        t.owner.kaitenCnt[t.npc2.get()] = c.threshold;
        t.owner.poll(t.box);
        EXPECT_EQ(t.box->currentKaiwaNo, 2) << c.tag;
        EXPECT_NE(t.box->storyStat, KaiwaBoxPop::STAT_TAIKI) << c.tag;
        t.owner.kaitenCnt[t.npc2.get()] = c.threshold + 1;
        t.owner.poll(t.box);
        // The three tags end in the same state but on different rows: kaiten_clear rests on its
        // own row 2, the others have already started row 3.
        EXPECT_EQ(t.box->storyStat == KaiwaBoxPop::STAT_TAIKI, true) << c.tag;
        EXPECT_EQ(t.box->currentKaiwaNo, c.goesOn ? 3 : 2) << c.tag;
    }
}

}  // namespace

namespace {

using namespace testsupport;

// The first outfit: the box waits for the scene's choice whatever is tapped; the confirmed
// choice spins the second figure into it, and the row after comes once the spin has passed 60.
TEST(KaiwaSoubiTag, TheBoxWaitsForTheOutfitThenSpinsTheDiverAndGoesOn) {
    MoveWorld t;
    t.open("event_soubiPop", {});
    EXPECT_EQ(t.owner.soubiPops, 1);
    EXPECT_EQ(t.box->storyStat, KaiwaBoxPop::STAT_EVENT_SOUBI_POP);
    EXPECT_EQ(t.box->currentKaiwaNo, 2);
    // A hundred frames with a tap in each: the choice may take any time, and no tap may open it
    // twice or pass it by.
    for (int i = 0; i < 100; ++i) {
        t.box->buttonFlg |= KaiwaBoxPop::BTN_NEXT;  // taps while the choice is open
        t.owner.poll(t.box);
    }
    EXPECT_EQ(t.box->currentKaiwaNo, 2);
    EXPECT_EQ(t.owner.soubiPops, 1);
    EXPECT_TRUE(t.owner.figureOps.empty());

    const int drums = t.world.soundsPlayed("SE_doramuroru");
    // Confirms the choice. The sound and the spin are asked for inside this call, with no poll in
    // between.
    t.box->soubiPopEnd();
    EXPECT_EQ(t.box->storyStat, KaiwaBoxPop::STAT_EVENT_SOUBI_CHANGE);
    EXPECT_EQ(t.world.soundsPlayed("SE_doramuroru"), drums + 1);
    ASSERT_EQ(t.owner.figureOps.size(), 1u);
    EXPECT_EQ(t.owner.figureOps[0].first, t.npc2.get());
    EXPECT_EQ(t.owner.figureOps[0].second, KaiwaFigureOp::changeKaitenChange);
    // The count must exceed the constant: an equal count still waits, one more goes on.
    t.owner.kaitenCnt[t.npc2.get()] = KaiwaBoxPop::SOUBI_KAITEN_CNT;
    t.owner.poll(t.box);
    EXPECT_EQ(t.box->currentKaiwaNo, 2);
    t.owner.kaitenCnt[t.npc2.get()] = KaiwaBoxPop::SOUBI_KAITEN_CNT + 1;
    t.owner.poll(t.box);
    EXPECT_EQ(t.box->currentKaiwaNo, 3);  // the next row, by itself
    EXPECT_EQ(t.box->storyStat, KaiwaBoxPop::STAT_TAIKI);
    // When the spin is over the diver is turned once: facing 3 is asked of figure 2 by the time
    // row 3 has started.
    ASSERT_EQ(t.owner.facings.size(), 1u);
    EXPECT_EQ(t.owner.facings[0], (std::pair<const rt::DisplayObject*, int>{t.npc2.get(), 3}));
}

}  // namespace

#include <gtest/gtest.h>

#include "common/TextWrite.h"
#include "engine/display/TextField.h"

namespace {

// Headless layout: a CJK character is as wide as the size, lines 1.2 × size high. At size 25 a
// field 103 wide holds four CJK characters a line (wrapping past width − 3) and 70 high two lines.
std::shared_ptr<rt::TextField> makeField(double width = 103, double height = 70) {
    auto f = std::make_shared<rt::TextField>();
    rt::TextFormat fmt;
    fmt.size = 25;
    fmt.color = 0x333333;
    f->setDefaultTextFormat(fmt);
    f->setMultiline(true);
    f->setWidth(width);
    f->setHeight(height);
    return f;
}

// The field's plain text after each step, from step 1.
std::vector<std::string> run(TextWrite& tw, const rt::TextField& f, int steps) {
    std::vector<std::string> shown;
    for (int i = 0; i < steps; ++i) {
        tw.writeLoop();
        shown.push_back(f.text());
    }
    return shown;
}

TEST(TextWrite, MeasuresTheFieldAtConstruction) {
    auto f = makeField(103, 70);
    f->setText("元の文");
    TextWrite tw(f);
    EXPECT_EQ(tw.getLineMax(), 2);
    EXPECT_EQ(tw.getDelayMax(), 5);  // 24 fps × 0.2
    EXPECT_EQ(tw.getDefFontSize(), 25);
    EXPECT_EQ(f->text(), "元の文");  // the field keeps its text
    EXPECT_FALSE(f->wordWrap());
    EXPECT_EQ(TextWrite(makeField(103, 20)).getLineMax(), 1);  // at least one line
    EXPECT_EQ(TextWrite(makeField(103, 100)).getLineMax(), 3);
}

TEST(TextWrite, PacingOfCharactersWaitsAndBreaks) {
    struct Case {
        const char* name;
        const char* text;
        int speed;
        std::vector<std::string> expected;  // plain text after steps 1, 2, …
        void (*setup)(TextWrite&);
    };
    const Case cases[] = {
        {"one a step", "あいう", 1, {"あ", "あい", "あいう", "あいう"}, nullptr},
        {"speed two", "あいう", 2, {"あ", "あ", "あい", "あい", "あいう"}, nullptr},
        {"extra wait after a character",
         "あ、い",
         1,
         {"あ", "あ、", "あ、", "あ、", "あ、", "あ、い"},
         [](TextWrite& t) { t.setMachi("、", 3); }},
        {"hidden wait character",
         "あ＿い",
         1,
         {"あ", "あ", "あ", "あい"},
         [](TextWrite& t) { t.setMachiNoDisp("＿", 2); }},
        {"hidden character with no wait",
         "あ＿い",
         1,
         {"あ", "あい"},
         [](TextWrite& t) { t.setMachiNoDisp("＿", 0); }},
        {"line break takes a step", "あ\nい", 1, {"あ", "あ", "あ\rい"}, nullptr},
        {"wait after a line break",
         "あ\nい",
         1,
         {"あ", "あ", "あ", "あ\rい"},
         [](TextWrite& t) { t.setMachiKai(2); }},
        {"double break leaves an empty line", "あ\n\nい", 1, {"あ", "あ\r", "あ\r", "あ\r\rい"}, nullptr},
        // Markup in the text is typed one character a step; half typed it shows nothing.
        {"markup characters type one by one", "a<br>b", 1, {"a", "a", "a", "a", "a\r", "a\rb"}, nullptr},
    };
    for (const Case& c : cases) {
        auto f = makeField(400, 200);
        TextWrite tw(f);
        tw.setWriteSpeed(c.speed);
        if (c.setup) c.setup(tw);
        tw.addText(c.text);
        tw.writeStart();
        EXPECT_EQ(run(tw, *f, static_cast<int>(c.expected.size())), c.expected) << c.name;
    }
}

TEST(TextWrite, EndDelayAfterTheLastCharacter) {
    auto f = makeField();
    TextWrite tw(f);
    tw.addText("あいう");
    tw.writeStart();
    std::vector<int> results;
    for (int i = 0; i < 10; ++i) results.push_back(tw.writeLoop());
    // three characters, the step that starts the delay, four delay steps, the end, stopped
    EXPECT_EQ(results, (std::vector<int>{1, 1, 1, 2, 2, 2, 2, 2, 3, 0}));
    EXPECT_FALSE(tw.isStart());

    tw.clearText();
    tw.setOwariMachi(0.5);  // 12 steps at 24 fps
    EXPECT_EQ(tw.getDelayMax(), 12);
}

TEST(TextWrite, WrapsByMeasuringAndScrollsTheOldestLineAway) {
    auto f = makeField(103, 70);
    TextWrite tw(f);
    tw.addText("一二三四五六七八九");
    tw.writeStart();
    auto shown = run(tw, *f, 9);
    EXPECT_EQ(shown[3], "一二三四");
    EXPECT_EQ(shown[4], "一二三四\r五");  // the fifth passes width − 3
    EXPECT_EQ(shown[7], "一二三四\r五六七八");
    EXPECT_EQ(shown[8], "五六七八\r九");  // a third line pushes the first out

    // At exactly width − 3 a character still fits.
    auto g = makeField(33, 70);
    TextWrite tw3(g);
    tw3.addText("ab");  // 15 + 15 wide at size 25
    tw3.writeStart();
    EXPECT_EQ(run(tw3, *g, 2).back(), "ab");
}

TEST(TextWrite, EmptyLineOfADoubleBreakScrollsAwayWhenFull) {
    auto f = makeField(103, 70);
    TextWrite tw(f);
    tw.addText("一\n二\n\n三");
    tw.writeStart();
    auto shown = run(tw, *f, 6);
    EXPECT_EQ(shown[3], "一\r二\r");  // the empty line opens at once
    EXPECT_EQ(shown[5], "二\r三");
}

TEST(TextWrite, KeywordsColourEveryOccurrence) {
    auto f = makeField(1000, 70);
    TextWrite tw(f);
    tw.setMachiNoDisp("＿", 1);
    tw.setColor("海の", "#1393e2", 30);
    tw.setColor("海の", "#ff0000");  // the first registration wins
    tw.setColor("", "#00ff00");
    tw.addText("海の海の＿海＿の空");
    tw.setColor("空", "#00ff00");  // registered after the text: colours nothing of it
    tw.writeStart();
    tw.textAllWrite();
    const std::string blue = "<FONT COLOR=\"#1393e2\" SIZE=\"30\">";
    const std::string expected = tw.getTagStart() + blue + "海</FONT>" + blue + "の</FONT>" + blue +
                                 "海</FONT>" + blue + "の</FONT>" + blue + "海</FONT>" + blue +
                                 "の</FONT>空" + tw.getTagEnd();
    EXPECT_EQ(f->htmlText(), expected);
    EXPECT_EQ(f->text(), "海の海の海の空");
}

TEST(TextWrite, ShowAllAtOnceAndNotDuringTheEndDelay) {
    auto f = makeField(103, 70);
    TextWrite tw(f);
    tw.setMachi("二", 10);
    tw.addText("一二三四五");
    tw.writeStart();
    tw.textAllWrite();
    EXPECT_EQ(f->text(), "一二三四\r五");
    EXPECT_TRUE(tw.isStart());
    EXPECT_EQ(tw.getEndDelay(), 1);
    f->setText("tapped");
    tw.textAllWrite();  // in the end delay: nothing
    EXPECT_EQ(f->text(), "tapped");
    EXPECT_EQ(run(tw, *f, 5).size(), 5u);
    EXPECT_FALSE(tw.isStart());  // the end delay still runs frame by frame
}

TEST(TextWrite, FontSizeRewritesTheFormat) {
    auto f = makeField();
    TextWrite tw(f);
    tw.addText("あ");
    tw.writeStart();
    tw.setFontSize(20);
    EXPECT_NE(tw.getTagStart().find("size=\"20\""), std::string::npos);
    tw.writeLoop();
    ASSERT_FALSE(f->spans().empty());
    EXPECT_EQ(f->spans().front().format.size, 20);
    tw.setDefaultFontSize();
    EXPECT_NE(tw.getTagStart().find("size=\"25\""), std::string::npos);
}

TEST(TextWrite, ClearStopsAtOnceAndKeepsTheSettings) {
    auto f = makeField();
    TextWrite tw(f);
    tw.setWriteSpeed(2);
    tw.addText("あ");
    tw.writeStart();
    run(tw, *f, 3);
    ASSERT_EQ(tw.getEndDelay(), 1);
    tw.clearText();
    EXPECT_FALSE(tw.isStart());
    EXPECT_EQ(f->text(), "");
    tw.addText("いう");
    tw.writeStart();
    EXPECT_EQ(run(tw, *f, 3), (std::vector<std::string>{"い", "い", "いう"}));  // speed kept
}

TEST(TextWrite, PauseHoldsTypingAndStopDropsTheRest) {
    auto f = makeField();
    TextWrite tw(f);
    tw.addText("あいう");
    tw.writeStart();
    tw.writeLoop();
    tw.writePause();
    EXPECT_EQ(tw.writeLoop(), TextWrite::PROCESS_NOT_STARTED);
    EXPECT_EQ(f->text(), "あ");
    tw.writeResume();
    tw.writeLoop();
    EXPECT_EQ(f->text(), "あい");
    tw.mati_kesi();
    EXPECT_FALSE(tw.isStart());
    EXPECT_EQ(tw.writeLoop(), TextWrite::PROCESS_NOT_STARTED);
    EXPECT_EQ(f->text(), "あい");
}

TEST(TextWrite, LastCharIsWhatTheNextStepShows) {
    auto f = makeField();
    TextWrite tw(f);
    EXPECT_EQ(tw.getLastChar(), "");
    tw.setWriteSpeed(3);
    tw.addText("あ\nい");
    tw.writeStart();
    EXPECT_EQ(tw.getLastChar(), "あ");
    tw.writeLoop();  // shows あ; the break is 3 steps away
    EXPECT_EQ(tw.getLastChar(), "");
    tw.writeLoop();
    EXPECT_EQ(tw.getLastChar(), "");  // two steps to wait
    tw.writeLoop();
    EXPECT_EQ(tw.getLastChar(), "");  // a line break is next
    tw.writeLoop();
    EXPECT_EQ(tw.getLastChar(), "い");
}

}  // namespace

/*
 * Exercises a text field from its input to its layout. Plain text or markup goes in, comes back
 * with carriage returns as line breaks, and is split into format spans, then into lines and
 * positioned pieces. The tests that check exact layout create a headless runtime first, whose
 * estimated glyph widths give the same numbers on any machine. Sizes and positions include a
 * margin of 2 units on each side of the box, which is why so many expected values contain a 2 or a
 * 4.
 */
#include <gtest/gtest.h>

#include "engine/display/TextField.h"
#include "engine/platform/headless/Headless.h"

namespace {

TEST(TextField, LineBreaksAreStoredAsCarriageReturns) {
    rt::TextField tf;
    tf.setText("a\r\nb\nc\rd");
    // CR LF collapses to one break, while a lone LF and a lone CR count as one each: three breaks,
    // four lines.
    EXPECT_EQ(tf.text(), "a\rb\rc\rd");
    EXPECT_EQ(tf.numLines(), 4);
}

TEST(TextField, LengthCountsUtf16Units) {
    struct Case {
        const char* text;
        int length;
    } cases[] = {{"", 0},
                 {"abc", 3},
                 {"レジェンドダイバー", 9},
                 {"a\r\nb", 3},
                 {"\xF0\x9F\x90\x9F!", 3}};  // 🐟 is two units
    rt::TextField tf;
    for (const auto& c : cases) {
        tf.setText(c.text);
        // The katakana case tells units from bytes: nine characters take 27 bytes in UTF-8 but 9
        // UTF-16 units. The CR LF case counts the stored text, so its break adds one.
        EXPECT_EQ(tf.length(), c.length) << c.text;
    }
}

TEST(TextField, MarkupSetsColoursSizesAndEntities) {
    rt::TextField tf;
    tf.setMultiline(true);
    rt::TextFormat base;
    base.size = 20;
    base.color = 0x333333;
    tf.setDefaultTextFormat(base);
    // Sizes nest: A keeps the base 20, B takes the absolute 30, and C's "+2" adds to the enclosing
    // 30, giving 32. C names no colour, so it inherits red.
    tf.setHtmlText(
        "A<font color=\"#FF0000\" size='30'>B<font "
        "size=\"+2\">C</font></font><br/>&lt;D&amp;&#x41;&#66;&gt;<i>E</i>");
    EXPECT_EQ(tf.text(), "ABC\r<D&AB>E");
    const auto& spans = tf.spans();
    // Stops the test here if there are too few spans, as the lines below index up to spans[3].
    ASSERT_GE(spans.size(), 4u);
    EXPECT_EQ(tf.text().substr(spans[0].begin, spans[0].end - spans[0].begin), "A");
    EXPECT_EQ(spans[0].format.color, 0x333333u);
    EXPECT_EQ(tf.text().substr(spans[1].begin, spans[1].end - spans[1].begin), "B");
    EXPECT_EQ(spans[1].format.color, 0xFF0000u);
    EXPECT_DOUBLE_EQ(spans[1].format.size, 30);
    EXPECT_DOUBLE_EQ(spans[2].format.size, 32);
    EXPECT_EQ(spans[2].format.color, 0xFF0000u);
    EXPECT_EQ(spans[3].format, base);  // after the closing tags
    EXPECT_EQ(tf.htmlText().substr(0, 2), "A<");
}

TEST(TextField, MarkupBreaksOnlyInMultilineFieldsAndKeepsStrayCharacters) {
    rt::TextField tf;
    tf.setHtmlText("one<br>two & 3 < 4");
    EXPECT_EQ(tf.text(), "onetwo & 3 < 4");
    // The markup is kept and read again when the switch changes, so the break that was dropped
    // comes back without setting the text a second time.
    tf.setMultiline(true);
    EXPECT_EQ(tf.text(), "one\rtwo & 3 < 4");
    EXPECT_EQ(tf.numLines(), 2);
}

TEST(TextField, PlainTextReadsBackAsEscapedMarkup) {
    rt::TextField tf;
    tf.setText("a<b\rc");
    EXPECT_EQ(tf.htmlText(), "a&lt;b<br>c");
}

TEST(TextField, DefaultFormatAppliesToTextSetAfterIt) {
    rt::TextField tf;
    rt::TextFormat red;
    red.color = 0xFF0000;
    tf.setText("before");
    tf.setDefaultTextFormat(red);
    // Changing the default leaves text already in the field as it was; the new format is taken up
    // by the next setText.
    EXPECT_EQ(tf.spans().at(0).format.color, 0x000000u);
    tf.setText("after");
    EXPECT_EQ(tf.spans().at(0).format.color, 0xFF0000u);
}

TEST(TextField, HeadlessLayoutEstimatesWidthsDeterministically) {
    rt::Headless h;
    rt::TextField tf;
    rt::TextFormat f;
    f.size = 20;
    tf.setDefaultTextFormat(f);
    tf.setText("abcde");
    // A Latin character is estimated at 0.6 of the size and a line at 1.2 of it: 20 gives 12 and
    // 24. CJK characters take the full size.
    EXPECT_DOUBLE_EQ(tf.textWidth(), 5 * 12);
    EXPECT_DOUBLE_EQ(tf.textHeight(), 24);
    tf.setText("漁師さん");
    EXPECT_DOUBLE_EQ(tf.textWidth(), 4 * 20);
    tf.setText("ab\rabcd");
    // The widest line sets the width (4 × 12 = 48, not 2 × 12), while the heights of both lines
    // add up.
    EXPECT_DOUBLE_EQ(tf.textWidth(), 4 * 12);
    EXPECT_DOUBLE_EQ(tf.textHeight(), 48);
    ASSERT_EQ(tf.lines().size(), 2u);
    EXPECT_DOUBLE_EQ(tf.lines()[1].y, 2 + 24);
}

TEST(TextField, WordWrapBreaksAtSpacesOrBetweenCjkCharacters) {
    rt::Headless h;
    rt::TextField tf;
    rt::TextFormat f;
    f.size = 10;  // Latin 6 wide, CJK 10 wide
    tf.setDefaultTextFormat(f);
    tf.setWidth(4 + 50);  // 50 units of text per line
    tf.setWordWrap(true);
    // "aaaa bbbb" would need 9 × 6 = 54 of the 50 units, so it breaks at the space. Of the long
    // word, 8 × 6 = 48 fits and a ninth character would not.
    tf.setText("aaaa bbbb cccccccccccc");
    ASSERT_EQ(tf.numLines(), 4);
    EXPECT_EQ(tf.lines()[0].pieces[0].text, "aaaa ");
    EXPECT_DOUBLE_EQ(tf.lines()[0].width, 24);  // the trailing space takes no room
    EXPECT_EQ(tf.lines()[1].pieces[0].text, "bbbb ");
    EXPECT_EQ(tf.lines()[2].pieces[0].text, "cccccccc");  // a word longer than the line is cut
    EXPECT_EQ(tf.lines()[3].pieces[0].text, "cccc");

    tf.setText("あいうえおかきくけこ");  // 10 × 10 units
    ASSERT_EQ(tf.numLines(), 2);
    EXPECT_EQ(tf.lines()[0].pieces[0].text, "あいうえお");
    EXPECT_EQ(tf.lines()[1].pieces[0].text, "かきくけこ");
    // Five characters fill the 50 units exactly, so a line that just fits is not broken early.
    EXPECT_DOUBLE_EQ(tf.textWidth(), 50);
}

TEST(TextField, ATabMovesWhatFollowsToTheNextStopAndIsNeverDrawnAsAGlyph) {
    rt::Headless h;
    struct Piece {
        std::string text;
        double x;
    };
    struct Case {
        const char* text;
        std::vector<Piece> pieces;
        double width;
    };
    // Size 10: Latin 6 wide, CJK 10 wide, a stop every 20 from the line's start (x 2).
    const Case cases[] = {
        {"ab\tc", {{"ab", 2}, {"c", 22}}, 26},
        {"\tc", {{"c", 22}}, 26},
        {"abcd\tc", {{"abcd", 2}, {"c", 42}}, 46},
        {"a\t\tc", {{"a", 2}, {"c", 42}}, 46},
        {"あい\tう", {{"あい", 2}, {"う", 42}}, 50},
        // At a stop already, a tab goes to the next one.
        {"ああ\tc", {{"ああ", 2}, {"c", 42}}, 46},
        {"abc\t", {{"abc", 2}}, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        rt::TextField tf;
        rt::TextFormat f;
        f.size = 10;
        tf.setDefaultTextFormat(f);
        tf.setText(c.text);
        ASSERT_EQ(tf.lines().size(), 1u);
        // A tab ends one piece and starts another. For "ab\tc", "ab" ends 12 units into the line,
        // the next stop is at 20, so c sits at 2 + 20 = 22 and the width is 20 + 6 = 26. A tab
        // with nothing after it adds no width.
        const auto& pieces = tf.lines()[0].pieces;
        ASSERT_EQ(pieces.size(), c.pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].text, c.pieces[i].text);
            EXPECT_DOUBLE_EQ(pieces[i].x, c.pieces[i].x);
        }
        EXPECT_DOUBLE_EQ(tf.textWidth(), c.width);
    }
}

TEST(TextField, AWrappedLineMayBreakAfterATab) {
    rt::Headless h;
    rt::TextField tf;
    rt::TextFormat f;
    f.size = 10;
    tf.setDefaultTextFormat(f);
    tf.setWidth(4 + 30);
    tf.setWordWrap(true);
    // "aaa" takes 18 and the tab reaches 20, where "bbbb" needs 24 more and passes 30. The tab
    // stays behind on the first line without counting in its width.
    tf.setText("aaa\tbbbb");
    ASSERT_EQ(tf.numLines(), 2);
    ASSERT_EQ(tf.lines()[0].pieces.size(), 1u);
    EXPECT_EQ(tf.lines()[0].pieces[0].text, "aaa");
    EXPECT_DOUBLE_EQ(tf.lines()[0].width, 18);
    EXPECT_EQ(tf.lines()[1].pieces[0].text, "bbbb");
    EXPECT_DOUBLE_EQ(tf.lines()[1].pieces[0].x, 2);
}

TEST(TextField, AlignmentPlacesLinesInTheBox) {
    rt::Headless h;
    struct Case {
        rt::TextFormatAlign align;
        double x;
    } cases[] = {{rt::TextFormatAlign::Left, 2},
                 {rt::TextFormatAlign::Center, 2 + 36},
                 {rt::TextFormatAlign::Right, 2 + 72}};
    for (const auto& c : cases) {
        rt::TextField tf;
        tf.setWidth(100);
        rt::TextFormat f;
        f.size = 10;
        f.align = c.align;
        tf.setDefaultTextFormat(f);
        // The 72 units left over go wholly to the left of the line for Right, and by half, 36, for
        // Center.
        tf.setText("abcd");  // 24 wide in a 96-wide line
        EXPECT_DOUBLE_EQ(tf.lines().at(0).x, c.x);
        EXPECT_DOUBLE_EQ(tf.lines().at(0).pieces.at(0).x, c.x);
    }
}

TEST(TextField, InstalledMeasurerReplacesTheEstimate) {
    rt::Headless h;
    struct Fixed : rt::TextMeasurer {
        int calls = 0;
        double textWidth(std::string_view utf8, const rt::TextFormat&) override {
            ++calls;
            return 7.0 * static_cast<double>(utf8.size());
        }
        double lineHeight(const rt::TextFormat&) override { return 9; }
    };
    rt::TextField tf;
    tf.setText("abc");
    EXPECT_DOUBLE_EQ(tf.textWidth(), 3 * 7.2);
    auto m = std::make_shared<Fixed>();
    // The field has already been laid out with the estimate and its text is not set again, so the
    // new measurer must by itself make the old layout invalid.
    h.runtime().provide(std::shared_ptr<rt::TextMeasurer>(m));
    EXPECT_DOUBLE_EQ(tf.textWidth(), 21);  // laid out again with the measurer
    EXPECT_DOUBLE_EQ(tf.textHeight(), 9);
    EXPECT_GT(m->calls, 0);
}

TEST(TextField, SettingTheSizeResizesTheBoxAndTheFieldHitsOverItsBox) {
    rt::TextField tf;
    tf.setWidth(200);
    tf.setHeight(30);
    EXPECT_DOUBLE_EQ(tf.scaleX(), 1);
    EXPECT_DOUBLE_EQ(tf.width(), 200);
    EXPECT_DOUBLE_EQ(tf.height(), 30);
    EXPECT_TRUE(tf.hitTestContent({199, 29}));  // empty box still hits
    EXPECT_FALSE(tf.hitTestContent({201, 10}));
    EXPECT_TRUE(tf.isInteractive());
    tf.setScaleX(2);
    EXPECT_DOUBLE_EQ(tf.width(), 400);
    // The width asked for is the scaled one: at scale 2, a width of 100 gives a box of 50 and
    // leaves the scale alone.
    tf.setWidth(100);
    EXPECT_DOUBLE_EQ(tf.boxWidth(), 50);
}

}  // namespace

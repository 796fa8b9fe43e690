/*
 * Checks the helpers that work on display objects, text fields and bitmaps by comparing their
 * results with values worked out by hand. The captures need a rasteriser registered with the
 * headless runtime; the one used here draws nothing and records how it was called. The sharing
 * tests at the end follow a text from the field to the runtime's clipboard.
 */
#include <gtest/gtest.h>

#include "common/MyUtil.h"
#include "engine/device/DeviceServices.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/TextField.h"
#include "engine/platform/headless/Headless.h"

namespace {

using Row = std::vector<std::string>;

TEST(MyUtilDisplay, GlobalPointIsTheOriginOnTheStageSpace) {
    auto outer = std::make_shared<rt::Sprite>();
    auto inner = std::make_shared<rt::Sprite>();
    outer->addChild(inner);
    outer->setX(30);
    // The mirrored parent turns the child's y of 8 into -8, so merely adding up the positions
    // would give the wrong answer. For x it is 30 + 5.
    outer->setScaleY(-1);  // mirrored
    inner->setX(5);
    inner->setY(8);
    const rt::Point p = MyUtil::getGlobalPoint(*inner);
    EXPECT_DOUBLE_EQ(p.x, 35);
    EXPECT_DOUBLE_EQ(p.y, -8);
}

TEST(MyUtilDisplay, TextFieldToArray) {
    struct Case {
        const char* text;
        std::size_t pos;
        Row out;
    };
    // The position is the index of the first cell, and the places before it are filled with empty
    // texts. Blanks and the line end around the text are trimmed. From position 0 empty cells are
    // kept; from a later position the first empty cell ends the row, so c is lost in the second
    // case.
    const Case cases[] = {
        {" a,b,,c \r", 0, {"a", "b", "", "c"}},
        {" a,b,,c ", 1, {"", "a", "b"}},
        {"a,b", 2, {"", "", "a", "b"}},
        {",a", 1, {""}},  // the first piece is already empty
        {"", 0, {""}},
    };
    rt::TextField field;
    for (const auto& c : cases) {
        field.setText(c.text);
        EXPECT_EQ(MyUtil::textFieldToArray(field, ",", c.pos), c.out) << c.text << " @" << c.pos;
    }
}

TEST(MyUtilDisplay, TextFieldToArrayArrayStopsAtTheFirstEmptyLineAndCell) {
    rt::TextField field;
    field.setText("h1,h2\r 1,,2 \r\r3,4");
    // Rows and cells both start at index 1 by default, which leaves row 0 empty and an empty first
    // cell in each row. The empty line ends the reading, so 3,4 is never reached. Unlike the
    // single-row helper, an empty cell ends its row even from position 0.
    EXPECT_EQ(MyUtil::textFieldToArrayArray(field, ","), (std::vector<Row>{{}, {"", "h1", "h2"}, {"", "1"}}));
    EXPECT_EQ(MyUtil::textFieldToArrayArray(field, ",", 0, 0), (std::vector<Row>{{"h1", "h2"}, {"1"}}));
}

TEST(MyUtilDisplay, MeidoChangeDarkensOrLightensAndKeepsTheAlpha) {
    struct Case {
        double lightness, mul, off;
    };
    rt::Sprite obj;
    // The multiplier is 1 minus the size of the lightness, and only lightening adds an offset of
    // 255 times it: 0.5 gives 0.5 and 127.5.
    for (const Case& c : {Case{-0.5, 0.5, 0}, Case{0, 1, 0}, Case{0.5, 0.5, 127.5}, Case{1, 0, 255}}) {
        rt::ColorTransform start;
        start.alphaMultiplier = 0.3;
        // An old offset that must be overwritten, not added to, while the alpha set above has to
        // survive.
        start.redOffset = 9;
        obj.setColorTransform(start);
        MyUtil::meidoChange(obj, c.lightness);
        const auto& ct = obj.colorTransform();
        EXPECT_DOUBLE_EQ(ct.redMultiplier, c.mul) << c.lightness;
        EXPECT_DOUBLE_EQ(ct.greenMultiplier, c.mul) << c.lightness;
        EXPECT_DOUBLE_EQ(ct.redOffset, c.off) << c.lightness;
        EXPECT_DOUBLE_EQ(ct.blueOffset, c.off) << c.lightness;
        EXPECT_DOUBLE_EQ(ct.alphaMultiplier, 0.3);
    }
}

class Recorder : public rt::DisplayRasteriser {
  public:
    void drawInto(rt::BitmapData& target, const rt::DisplayObject&, const rt::Matrix& m,
                  const rt::ColorTransform*, const rt::Rectangle*, bool smooth) override {
        // Read before anything is drawn, so it shows the colour the target was filled with.
        firstPixel = target.getPixel32(0, 0);
        matrix = m;
        smoothing = smooth;
    }
    // The starting values differ from the expected ones, so a capture that never reaches the
    // rasteriser fails the test.
    uint32_t firstPixel = 1;
    rt::Matrix matrix;
    bool smoothing = true;
};

TEST(MyUtilDisplay, CapturesAreUnsmoothedTheClipOnOpaqueBlackTheResizeOnClearWhite) {
    rt::Headless h;
    auto raster = std::make_shared<Recorder>();
    h.runtime().provide<rt::DisplayRasteriser>(raster);
    rt::Sprite mc;
    // An area of 21 by 11 starting at (4, 6), enlarged twice, gives 42 by 22, and the matrix must
    // move (4, 6) to the bitmap's corner.
    auto shot = MyUtil::movieClipToBitmapData(mc, 4, 6, 21, 11, 2);
    EXPECT_EQ(shot->width(), 42);
    EXPECT_EQ(shot->height(), 22);
    EXPECT_FALSE(shot->transparent());
    EXPECT_EQ(raster->firstPixel, 0xFF000000u);
    EXPECT_FALSE(raster->smoothing);
    const rt::Point o = raster->matrix.transformPoint({4, 6});
    EXPECT_DOUBLE_EQ(o.x, 0);
    EXPECT_DOUBLE_EQ(o.y, 0);
    EXPECT_DOUBLE_EQ(raster->matrix.a, 2);

    // Set back to true, or the false left by the first capture would satisfy the second check.
    raster->smoothing = true;
    auto resized = MyUtil::createReSizeBitmapData(std::make_shared<rt::BitmapData>(10, 7), 0.5);
    EXPECT_EQ(resized->width(), 5);
    // 7 * 0.5 is 3.5, and the fraction is dropped.
    EXPECT_EQ(resized->height(), 3);
    EXPECT_TRUE(resized->transparent());
    EXPECT_EQ(raster->firstPixel, 0x00FFFFFFu);
    EXPECT_FALSE(raster->smoothing);
}

}  // namespace

namespace {

// Title, message and link line each end in a break. An empty message leaves out its whole line, so
// no blank line appears.
TEST(MyUtilShare, SetShareWritesTheTextWithItsFirstBreakAsCr) {
    rt::TextField field;
    struct Case {
        const char* str;
        const char* text;
    };
    // A text field keeps every line break as CR, as the runtime's fields do.
    const Case cases[] = {
        {"I caught a tuna", "Velmora\rI caught a tuna\rアプリ→https://api.example/qm-vemo\r"},
        {"", "Velmora\rアプリ→https://api.example/qm-vemo\r"},
    };
    for (const auto& c : cases) {
        MyUtil::setShare(field, c.str, "Velmora", "https://api.example/qm-vemo");
        EXPECT_EQ(field.text(), c.text) << c.str;
    }
}

TEST(MyUtilShare, CopyShareRestoresTheFirstLineFeed) {
    rt::Headless h;
    rt::TextField field;
    field.setText("Velmora\rline\rmore");
    MyUtil::copyShare(field);
    // Only the first CR becomes a line feed; the second one stays.
    EXPECT_EQ(rt::DeviceServices::of(h.runtime()).clipboard().text(), "Velmora\nline\rmore");
}

}  // namespace

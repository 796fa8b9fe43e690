/*
 * Checks that drawing and measuring text give the same result whatever the font object was asked
 * before. Expected values come from newly made rt::Fonts objects; one shared object is then put
 * through the same requests, with drawings and measurements at other sizes and styles mixed in,
 * and its answers are compared with them. Drawn text is compared through a plain copy of its
 * pixels. Further cases cover two font files open together, a file that cannot be opened, and
 * empty text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/render/Fonts.h"

namespace {

// Fonts keeps one face per style, resized for each size, and remembers measured widths:
// what it draws or measures must never depend on what it drew or measured before.
struct Piece {
    const char* text;
    int px;
    bool bold;
    uint32_t rgb;
};
// The first entry is the reference and the next four each change one property of it, so a
// remembered image that ignored that property would come back for the wrong piece.
const std::vector<Piece> kPieces = {
    {"あいうえお", 40, false, 0xffff00}, {"あいうえお", 20, false, 0xffff00},  // another size
    {"あいうえお", 40, true, 0xffff00},                                        // another style
    {"あいうえお", 40, false, 0x00ffff},                                       // another colour
    {"かきくけこ", 40, false, 0xffff00},                                       // another text
    {"Velmora 123", 17, true, 0xffffff}, {"Velmora 123", 17, false, 0xffffff},
};

// Holds its own pixels, so it outlives the Fonts that drew it. The defaulted comparison includes
// width and height, so 2 by 3 and 3 by 2 images of one colour differ.
struct Image {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    bool operator==(const Image&) const = default;
};

Image imageOf(const rt::TextImage& t) {
    Image img{t.width(), t.height(), {}};
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) img.px.push_back(t.pixel(x, y));
    return img;
}

Image drawnAlone(const Piece& p) {
    rt::Fonts fresh;
    return imageOf(fresh.render(p.text, p.px, p.bold, p.rgb));
}

rt::TextFormat format(double size, bool bold) {
    rt::TextFormat f;
    f.size = size;
    f.bold = bold;
    return f;
}

TEST(FontsTest, EachPieceDrawsAsAFreshFontWouldWhateverCameBefore) {
    std::vector<Image> alone;
    for (const Piece& p : kPieces) alone.push_back(drawnAlone(p));
    // Every piece differs from every other, so a stale size, style, colour or text shows.
    for (std::size_t i = 0; i < alone.size(); ++i) {
        // Empty images on both sides would match in the passes below without any text having been
        // drawn.
        ASSERT_FALSE(alone[i].px.empty()) << kPieces[i].text;
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(alone[i] == alone[j]) << i << " vs " << j;
    }

    rt::Fonts shared;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t k = 0; k < kPieces.size(); ++k) {
            // The second pass runs backwards (k = 0 gives piece 6), so pieces are asked for again
            // after a different neighbour.
            const std::size_t i = pass == 0 ? k : kPieces.size() - 1 - k;
            const Piece& p = kPieces[i];
            // Layout measures at its own size between the drawings, as a frame does.
            shared.textWidth(p.text, format(p.px, !p.bold));
            EXPECT_TRUE(imageOf(shared.render(p.text, p.px, p.bold, p.rgb)) == alone[i])
                << "pass " << pass << ": " << p.text << " at " << p.px << (p.bold ? " bold" : "");
        }
    }
}

TEST(FontsTest, MeasuredWidthsFollowTextSizeAndStyle) {
    struct Case {
        const char* text;
        double size;
        bool bold;
    };
    // The checks below pick entries 0 to 4 by position, so a new case belongs at the end.
    const std::vector<Case> cases = {
        {"W", 20, false},
        {"i", 20, false},
        {"W", 40, false},
        {"W", 20, true},
        {"あ", 24, false},
        {"あ", 24, true},
        {"a longer line than is remembered, measured whole", 18, false},
    };
    std::vector<double> alone;
    for (const Case& c : cases) {
        rt::Fonts fresh;
        alone.push_back(fresh.textWidth(c.text, format(c.size, c.bold)));
    }
    EXPECT_GT(alone[0], alone[1]);             // the text counts
    EXPECT_DOUBLE_EQ(alone[2], 2 * alone[0]);  // widths scale with the size
    EXPECT_GT(alone[3], alone[0]);             // bold is wider
    EXPECT_DOUBLE_EQ(alone[4], 24);            // a CJK character is one em wide

    rt::Fonts shared;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            // A drawing at another size between measurements must not leak into them.
            shared.render(c.text, 13, c.bold, 0xffffff);
            EXPECT_DOUBLE_EQ(shared.textWidth(c.text, format(c.size, c.bold)), alone[i])
                << "pass " << pass << ": " << c.text << " at " << c.size;
        }
    }
}

TEST(FontsTest, LineHeightFollowsSizeAndStyleAfterDrawing) {
    rt::Fonts fresh;
    const double regular = fresh.lineHeight(format(32, false));
    const double bold = rt::Fonts().lineHeight(format(32, true));
    ASSERT_GT(regular, 0);

    rt::Fonts shared;
    // These leave the shared object last used at 90 regular and 11 bold; the heights for 32 and 16
    // must not come from either.
    shared.render("あ", 90, false, 0xffffff);
    shared.render("あ", 11, true, 0xffffff);
    EXPECT_DOUBLE_EQ(shared.lineHeight(format(32, false)), regular);
    EXPECT_DOUBLE_EQ(shared.lineHeight(format(16, false)), regular / 2);
    EXPECT_DOUBLE_EQ(shared.lineHeight(format(32, true)), bold);
}

TEST(FontsTest, EachFontFileKeepsItsOwnWidths) {
    const std::filesystem::path regularFile = rt::Fonts::findFontFile();
    const std::filesystem::path boldFile = regularFile.parent_path() / "NotoSansCJK-Bold.ttc";
    if (!std::filesystem::exists(boldFile)) GTEST_SKIP() << "no " << boldFile;
    rt::Fonts regular(regularFile.string());
    rt::Fonts heavy(boldFile.string());
    const double light = regular.textWidth("W", format(40, false));
    const double wide = heavy.textWidth("W", format(40, false));
    EXPECT_NE(light, wide);
    // Asked again after the other object measured the same text, size and style, so widths kept in
    // one store for both files would show here.
    EXPECT_DOUBLE_EQ(regular.textWidth("W", format(40, false)), light);
    EXPECT_DOUBLE_EQ(heavy.textWidth("W", format(40, false)), wide);
    EXPECT_DOUBLE_EQ(rt::Fonts(boldFile.string()).textWidth("W", format(40, false)), wide);
}

TEST(FontsTest, AFontThatCannotBeOpenedFailsAtOnceNamingTheFile) {
    const std::string missing = (std::filesystem::temp_directory_path() / "no-such-font.ttc").string();
    try {
        // The constructor itself has to throw; were the file opened only at the first drawing,
        // FAIL would be reached.
        rt::Fonts fonts(missing);
        FAIL() << "opened " << missing;
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
}

TEST(FontsTest, NothingToDrawGivesNoSurface) {
    rt::Fonts fonts;
    // Empty text is not an error: render returns a result that tests false, and the width is zero.
    EXPECT_FALSE(fonts.render("", 20, false, 0xffffff));
    EXPECT_DOUBLE_EQ(fonts.textWidth("", format(20, false)), 0);
}

}  // namespace

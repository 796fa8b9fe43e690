// Draws the diver and the turtle in every step of their pose machines on one sheet and writes it
// as a PNG (figure_pose_sheet.png in the test folder), so the drawings can be looked at; the test
// checks that every cell shows a figure and that mirroring turns the picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/display/BitmapData.h"
#include "engine/display/PngCodec.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "support/FigureWorld.h"

namespace {

// Eight columns of 80 fill the width of 640. In height, three diver rows of 170, a gap of 20 and
// three turtle rows of 120 take 890 of the 960. Both lists hold 24 cells, so one more entry in
// either starts a fourth row, which no longer fits.
constexpr int SHEET_W = 640, SHEET_H = 960, COLUMNS = 8, CELL_W = 80;
constexpr double SCALE = 0.75;

// A cell stores how to build its figure and not the figure itself, so nothing is posed before
// place reaches that cell.
struct Cell {
    std::string label;
    std::function<std::shared_ptr<rt::DisplayObject>()> make;
};

class FigurePoseSheetTest : public figuretest::FigureWorld {
  protected:
    // Declared pictures are drawn when first fetched, through the renderer: it comes first.
    void SetUp() override {
        renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), SHEET_W, SHEET_H);
        FigureWorld::SetUp();
    }
    // Frees the renderer while the runtime it was built on still exists.
    void TearDown() override { renderer.reset(); }
    std::unique_ptr<rt::SdlRenderer> renderer;
    // Builds a diver, applies the pose and then plays the given number of frames. The pose must
    // come first, since the frames carry its step machine on to the moment worth drawing. Zero
    // frames show the pose just as the change method leaves it.
    std::shared_ptr<rt::DisplayObject> diverIn(std::function<void(PlayerMC&)> pose, int frames,
                                               int outfit = 3) {
        auto p = diver(outfit, 1);
        pose(*p);
        for (int f = 0; f < frames; ++f) p->play_loop();
        return p;
    }
    // Like diverIn, but the turtle's outfit goes through the shared status, which is written
    // before the turtle is built. Each call overwrites the value left by the one before. A nonzero
    // katugi reloads the outfit in its carrying form.
    std::shared_ptr<rt::DisplayObject> turtleIn(std::function<void(FriendMC&)> pose, int frames,
                                                int outfit = 1, int katugi = 0) {
        status().playerSoubiFriend = outfit;
        auto t = std::make_shared<FriendMC>();
        if (katugi) t->reloadKisekae(outfit, 1);
        pose(*t);
        for (int f = 0; f < frames; ++f) t->play_loop();
        return t;
    }
    static std::shared_ptr<rt::TextField> label(const std::string& s) {
        auto t = std::make_shared<rt::TextField>();
        rt::TextFormat f;
        f.size = 14;
        f.color = 0xFFFFFF;
        f.align = rt::TextFormatAlign::Center;
        t->setDefaultTextFormat(f);
        t->setWidth(CELL_W);
        t->setHeight(20);
        t->setText(s);
        return t;
    }
    // Lays the cells out in rows of eight: feet at the bottom of each cell, the label under it.
    int place(rt::Sprite& sheet, const std::vector<Cell>& cells, int top, int rowHeight) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const int col = static_cast<int>(i) % COLUMNS, row = static_cast<int>(i) / COLUMNS;
            auto fig = cells[i].make();
            // scaleX is multiplied and not set, because a mirrored figure carries its direction in
            // the sign. Setting it to SCALE would turn a figure with a negative scaleX around.
            fig->setScaleX(fig->scaleX() * SCALE);
            fig->setScaleY(SCALE);
            fig->setX(col * CELL_W + CELL_W / 2.0);
            // The feet stand 24 above the bottom of the cell and the label starts 2 below them.
            // The pixel checks further down rely on these distances.
            fig->setY(top + row * rowHeight + rowHeight - 24);
            sheet.addChild(fig);
            auto l = label(cells[i].label);
            l->setX(col * CELL_W);
            l->setY(top + row * rowHeight + rowHeight - 22);
            sheet.addChild(l);
        }
        return top + static_cast<int>((cells.size() + COLUMNS - 1) / COLUMNS) * rowHeight;
    }
};

TEST_F(FigurePoseSheetTest, EveryStepOfBothFiguresDrawsAFigure) {
    using P = PlayerMC;
    using F = FriendMC;
    // The inner lambda copies its captures, since it runs in place, long after the parameters of
    // this call are gone.
    auto d = [this](std::function<void(P&)> pose, int frames, int outfit = 3) {
        return [=, this] { return diverIn(pose, frames, outfit); };
    };
    auto t = [this](std::function<void(F&)> pose, int frames, int katugi = 0) {
        return [=, this] { return turtleIn(pose, frames, 1, katugi); };
    };
    // Each entry is the label, the pose and the frames to play after it. The order matters: the
    // mirror check at the end reads cells 1 and 2, which must stay the left and right facing pair.
    const std::vector<Cell> divers = {
        {"0", d([](P& p) { p.changeVectorTaiki(); }, 0)},
        {"1", d([](P& p) { p.changeVectorLeft(); }, 0)},
        {"1 R", d([](P& p) { p.changeVectorRight(); }, 0)},
        {"2", d([](P& p) { p.changeVectorUe(); }, 0)},
        {"3", d([](P& p) { p.moveFlg = P::STEP_START; }, 7)},
        {"4", d([](P& p) { p.moveStartYoko(); }, 6)},
        {"5", d([](P& p) { p.moveStartUe(); }, 6)},
        {"6", d([](P& p) { p.moveStartShita(); }, 6)},
        {"7", d([](P& p) { p.changeVectorUdeAge(); }, 0)},
        {"8", d([](P& p) { p.changeKaitenChange(5, 5); }, 11)},
        {"9", d([](P& p) { p.changeKaitenPose(); }, 19)},
        {"10", d([](P& p) { p.changeKaiten1(); }, 3)},
        {"11", d([](P& p) { p.changeKaiten2(); }, 5)},
        {"12", d([](P& p) { p.changeKaiten3(); }, 7)},
        {"13", d([](P& p) { p.changeKaitenMugen(); }, 1)},
        {"14", d([](P& p) { p.changeKaitenDrum(); }, 30)},
        {"15", d([](P& p) { p.changeKyoroMugen(); }, 1)},
        {"16", d([](P& p) { p.changeKaitenClear(); }, 1)},
        {"17", d([](P& p) { p.changeVectorAttackTaiki(); }, 3)},
        {"18", d([](P& p) { p.changeVectorAttackRight(); }, 3)},
        {"19", d([](P& p) { p.changeVectorAttackLeft(); }, 3)},
        {"20", d([](P& p) { p.changeVectorAttackUe(); }, 3)},
        {"9991", d([](P& p) { p.changeWarpMode(); }, 0)},
        {"fall", d([](P& p) { p.taoreStartRight(); }, 0)},
    };
    // The entries named carry use the fourth value, katugi, to draw the turtle in its carrying
    // form.
    const std::vector<Cell> turtles = {
        {"0", t([](F& f) { f.changeVectorTaiki(); }, 0)},
        {"1", t([](F& f) { f.changeVectorLeft(); }, 0)},
        {"1 R", t([](F& f) { f.changeVectorRight(); }, 0)},
        {"2", t([](F& f) { f.changeVectorUe(); }, 0)},
        {"3", t([](F& f) { f.moveFlg = F::STEP_START; }, 7)},
        {"4", t([](F& f) { f.moveStartYoko(); }, 6)},
        {"5", t([](F& f) { f.moveStartUe(); }, 6)},
        {"6", t([](F& f) { f.moveStartShita(); }, 18)},
        {"7", t([](F& f) { f.changeVectorKouraTaiki(); }, 0)},
        {"8", t([](F& f) { f.changeVectorKouraLeft(); }, 0)},
        {"9", t([](F& f) { f.changeVectorKouraUe(); }, 0)},
        {"10", t([](F& f) { f.changeVectorUdeAge(); }, 0)},
        {"11", t([](F& f) { f.changeKaitenPose(); }, 19)},
        {"12", t([](F& f) { f.changeKaiten1(); }, 3)},
        {"13", t([](F& f) { f.changeKaiten2(); }, 5)},
        {"14", t([](F& f) { f.changeKaiten3(); }, 7)},
        {"15", t([](F& f) { f.changeKaitenMugen(); }, 1)},
        {"16", t([](F& f) { f.changeKaitenDrum(); }, 30)},
        {"17", t([](F& f) { f.changeKyoroMugen(); }, 1)},
        {"18", t([](F& f) { f.changeKaitenClear(); }, 5)},
        {"9991", t([](F& f) { f.changeWarpMode(); }, 0)},
        {"carry 0", t([](F& f) { f.changeVectorTaiki(); }, 0, 1)},
        {"carry 1", t([](F& f) { f.changeVectorLeft(); }, 0, 1)},
        {"carry 13", t([](F& f) { f.changeVectorUdeAge(); }, 0, 1)},
    };

    auto sheet = std::make_shared<rt::Sprite>();
    auto bg = std::make_shared<rt::Sprite>();
    // This colour is also the bitmap's fill and the value cellDrawn compares with. If they
    // differed, every sea pixel would count as part of a figure and an empty cell would pass.
    bg->graphics().beginFill(0x164A78, 1);
    bg->graphics().drawRect(0, 0, SHEET_W, SHEET_H);
    bg->graphics().endFill();
    sheet->addChild(bg);
    // The divers end at 3 * 170 = 510, so the turtles start at 530.
    const int turtlesTop = place(*sheet, divers, 0, 170);
    place(*sheet, turtles, turtlesTop + 20, 120);

    rt::BitmapData png(SHEET_W, SHEET_H, false, 0xFF164A78);
    rt::Matrix identity;
    renderer->drawInto(png, *sheet, identity, nullptr, nullptr, true);

    const std::filesystem::path dir = VELMORA_TEST_TMP;
    std::filesystem::create_directories(dir);
    {
        // Binary mode keeps the bytes as they are; in text mode some platforms would change line
        // ends inside the PNG.
        const auto bytes = rt::encodePng(png);
        std::ofstream out(dir / "figure_pose_sheet.png", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Every cell holds pixels other than the sea behind it.
    auto cellDrawn = [&](int x0, int y0, int wdt, int hgt) {
        int other = 0;
        for (int y = y0; y < y0 + hgt; ++y)
            for (int x = x0; x < x0 + wdt; ++x)
                if ((png.getPixel(x, y) & 0xFFFFFF) != 0x164A78) ++other;
        return other;
    };
    for (std::size_t i = 0; i < divers.size(); ++i) {
        if (divers[i].label == "fall") continue;  // lies across the cell's edge
        const int col = static_cast<int>(i) % COLUMNS, row = static_cast<int>(i) / COLUMNS;
        // The window covers 20 to 140 of the 170 high row and so ends above the label, which
        // starts at 148. Otherwise the label's text would count as figure. More than 600 of its
        // 9600 pixels must be drawn.
        EXPECT_GT(cellDrawn(col * CELL_W, row * 170 + 20, CELL_W, 120), 600) << "diver " << divers[i].label;
    }
    for (std::size_t i = 0; i < turtles.size(); ++i) {
        const int col = static_cast<int>(i) % COLUMNS, row = static_cast<int>(i) / COLUMNS;
        // For the turtles the window ends at 96, on the line of the feet and just above the label
        // at 98.
        EXPECT_GT(cellDrawn(col * CELL_W, turtlesTop + 20 + row * 120 + 20, CELL_W, 76), 400)
            << "turtle " << turtles[i].label;
    }
    // The diver facing right is the one facing left mirrored about the cell's centre.
    int same = 0, mirrored = 0;
    // The rows stop at 146, before the labels, whose text is not mirrored.
    for (int y = 20; y < 146; ++y)
        for (int x = 0; x < CELL_W; ++x) {
            // Column x of cell 1 is paired with column 79 - x of cell 2, so x = 0 meets the far
            // right edge.
            const uint32_t left = png.getPixel(CELL_W + x, y),
                           right = png.getPixel(2 * CELL_W + (CELL_W - 1 - x), y);
            // mirrored counts the pairs that match, same the pairs that differ.
            ++(left == right ? mirrored : same);
        }
    // Not every pair has to match, since edges may be smoothed differently. Of the 80 * 126 =
    // 10080 pairs, more than four fifths must.
    EXPECT_GT(mirrored, same * 4);
}

}  // namespace

// Draws the whole cast, the fish and the turtle, a few people in every pose, and the examinable
// objects on one sheet and writes it as a PNG (cast_sheet.png in the test folder) so that the
// drawings can be looked at; the test checks that every cell shows something and that no two
// members of the cast look alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/display/BitmapData.h"
#include "engine/display/PngCodec.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "npc/NpcCast.h"
#include "npc/NpcFriendBase.h"
#include "npc/NpcFriendFishBase.h"
#include "support/CastWorld.h"

namespace {

// The layout below must fit this height: the last object row has its baseline at 2030 and its
// labels end at 2048.
constexpr int SHEET_W = 1280, SHEET_H = 2300;
// Serves as the background and also as the mark for "nothing drawn here" when pixels are counted,
// so a figure's own pixels of exactly this colour would not count.
constexpr uint32_t SEA = 0x1E5A8A;

// Gives 27 named figures and then 44 numbered ones, 71 in all. The numbers 40, 42, 43 and 46 are
// left out. The order decides each figure's cell on the sheet.
std::vector<std::string> castSymbols() {
    std::vector<std::string> out = {
        "NpcSensuikan_001", "NpcHakase_001",    "NpcPlayerIn_002", "NpcPolice_003",    "NpcAkoya_004",
        "NpcTakara_005",    "NpcGonan_006",     "NpcMoriSen_007",  "NpcYonnan_008",    "NpcKaizoku_009",
        "NpcKaizoku02_010", "NpcMiru_011",      "NpcTubu_012",     "NpcSanjo_013",     "NpcChonan_014",
        "NpcHuguoji_015",   "NpcSio_016",       "NpcTetora_017",   "NpcUmi_018",       "NpcMeito_019",
        "NpcMeito2_020",    "NpcMasso_021",     "NpcAkoya2_022",   "named_ebiten_024", "named_ebi_025",
        "named_tako_026",   "named_takoten_027"};
    for (int n = 1; n <= 48; ++n)
        if (n <= 39 || n == 41 || n == 44 || n == 45 || n == 47 || n == 48) {
            char b[24];
            std::snprintf(b, sizeof b, "mobu_%03d", n);
            out.push_back(b);
        }
    return out;
}

// Fills five rows of 11. The test asserts the count of 55, so a new entry needs that number
// changed and room for its row.
const char* OBJECTS[] = {"check_map_00_gacha",
                         "map_00_daikon",
                         "map_00_morigold",
                         "map_2_syudan",
                         "map_Sensuikan",
                         "map_ataranai_check",
                         "map_atari_check",
                         "map_check_masin",
                         "map_check_noroi",
                         "map_densetsu",
                         "map_furniture_bed_03",
                         "map_furniture_bed_03_b",
                         "map_furniture_book_03",
                         "map_furniture_bookshelf_01",
                         "map_furniture_bookshelf_02",
                         "map_item_takaramono_14",
                         "map_item_takaramono_15",
                         "map_jinja",
                         "map_kanban_01",
                         "map_kanban_02",
                         "map_monument_02",
                         "map_monument_02_b",
                         "map_monument_02_c",
                         "map_popechi_6",
                         "map_soncho_bed",
                         "map_takarabako_gold_kara",
                         "map_takarabako_kara",
                         "map_tosenbo",
                         "map_tosenbo_wakame",
                         "map_tree",
                         "map_tree_b",
                         "map_tukodome",
                         "map_tukodome_02",
                         "map_turibito_01",
                         "map_turibito_02",
                         "map_turibito_03",
                         "map_turibito_04",
                         "map_turibito_05",
                         "map_turibito_06",
                         "map_turibito_07",
                         "map_warppoint",
                         "map_zihanki",
                         "effect_particle_anime_4",
                         "map_check_mob_01",
                         "map_check_mob_02",
                         "map_check_zizou_01",
                         "map_check_zizou_02",
                         "map_check_zizou_03",
                         "map_check_zizou_04",
                         "map_gomi",
                         "map_gomi_02",
                         "map_nushi_1",
                         "map_shop_taore",
                         "map_turi_esa_01",
                         "map_turizao_01_b"};

class CastSheetTest : public casttest::CastWorld {
  protected:
    void SetUp() override {
        renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), SHEET_W, SHEET_H);
        CastWorld::SetUp();
    }
    // Lets the renderer go while the runtime it was made from is still alive.
    void TearDown() override { renderer.reset(); }

    static std::shared_ptr<rt::TextField> label(const std::string& s, double width) {
        auto t = std::make_shared<rt::TextField>();
        rt::TextFormat f;
        f.size = 10;
        f.color = 0xFFFFFF;
        f.align = rt::TextFormatAlign::Center;
        // The format is set before the text because a default format applies to text set after it.
        t->setDefaultTextFormat(f);
        t->setWidth(width);
        t->setHeight(16);
        t->setText(s);
        return t;
    }

    std::unique_ptr<rt::SdlRenderer> renderer;
};

// Everything is placed on one display tree, drawn once into a bitmap, and judged by reading the
// cells back from that bitmap. A figure put on the sheet after the drawing would get a cell with
// nothing in it.
TEST_F(CastSheetTest, EveryCastMemberFishTurtleAndObjectIsDrawnAndTheCastDiffers) {
    auto sheet = std::make_shared<rt::Sprite>();
    auto bg = std::make_shared<rt::Sprite>();
    bg->graphics().beginFill(SEA, 1);
    bg->graphics().drawRect(0, 0, SHEET_W, SHEET_H);
    bg->graphics().endFill();
    sheet->addChild(bg);

    // A rectangle in sheet pixels that the checks read back. The name labels failures and also
    // picks out the objects that are exempt from the drawing check.
    struct Cell {
        double x, y, w, h;
        std::string name;
    };
    std::vector<Cell> castCells, otherCells;
    // Stands a figure with its origin at (cx, baseY) and records the cell above that baseline. The
    // scale is multiplied in, so a mirrored figure stays mirrored: -1 × 0.7 gives -0.7. The
    // figure's own label starts 2 below the baseline and thus outside its cell, where it cannot
    // pass for a drawing.
    auto put = [&](std::shared_ptr<rt::DisplayObject> fig, const std::string& name, double cx, double baseY,
                   double scale, double cellW, double cellH, std::vector<Cell>& into) {
        fig->setScaleX(fig->scaleX() * scale);
        fig->setScaleY(fig->scaleY() * scale);
        fig->setX(cx);
        fig->setY(baseY);
        sheet->addChild(fig);
        auto l = label(name, cellW);
        l->setX(cx - cellW / 2);
        l->setY(baseY + 2);
        sheet->addChild(l);
        into.push_back({cx - cellW / 2, baseY - cellH, cellW, cellH, name});
    };

    // The cast, standing front, 16 to a row.
    const auto cast = castSymbols();
    // 71 figures at 16 to a row take five rows, which is what the 5 × 140 in the next block's
    // start allows for. More than 80 would run into that block.
    ASSERT_EQ(cast.size(), 71u);
    const double cw = SHEET_W / 16.0;
    for (std::size_t i = 0; i < cast.size(); ++i) {
        auto f = rt::Library::current().create(cast[i]);
        if (auto* n = dynamic_cast<NpcMCBase*>(f.get())) {
            // Choosing the pose draws nothing by itself; the animation step after it puts the
            // front picture on the figure.
            n->changeVectorTaiki();
            n->animSyori();
        }
        const int col = static_cast<int>(i % 16), row = static_cast<int>(i / 16);
        // The submarine is shrunk to 0.3 because it gets the same 80 by 118 cell as the people.
        const bool sub = cast[i] == "NpcSensuikan_001";
        // The label keeps the last 12 characters, so "NpcSensuikan_001" becomes "ensuikan_001";
        // the size test keeps the unsigned subtraction from wrapping on shorter names. Rows are
        // 140 apart and cells 118 high, so a cell starts 22 below the baseline above it, clear of
        // that row's labels, which end at 18. A label inside a cell would make two equal figures
        // look different.
        put(f, cast[i].substr(cast[i].size() > 12 ? cast[i].size() - 12 : 0), col * cw + cw / 2,
            130 + row * 140, sub ? 0.3 : 0.75, cw, 118, castCells);
    }
    // Four people in all sixteen frames: front 1, side 4, swims 7 to 9, back 10 to 12, side swims
    // 13 to 15, arm up 16; then the right-facing side.
    double top = 130 + 5 * 140 + 40;
    const char* posers[] = {"NpcAkoya_004", "mobu_013", "mobu_039", "named_tako_026"};
    for (int p = 0; p < 4; ++p) {
        for (int k = 1; k <= 17; ++k) {
            auto f = std::dynamic_pointer_cast<NpcMCBase>(rt::Library::current().create(posers[p]));
            f->changeVectorTaiki();
            // Sets the body picture directly instead of stepping the animation to it. Frames count
            // from 1; the 17th column reuses side frame 4, mirrored by the next line and labelled
            // -4.
            f->bodyBmp->setBitmapData(f->bmpBodyVec[static_cast<std::size_t>(k == 17 ? 4 : k)]);
            if (k == 17) f->setScaleX(-1);
            put(f, std::to_string(k == 17 ? -4 : k), k * 70.0 + 20, top + p * 120, 0.7, 70, 108, otherCells);
        }
    }
    // Moves from 870 to 1380, past the four pose rows.
    top += 4 * 120 + 30;
    // The fish characters and the turtle.
    for (int n = 5; n <= 12; ++n) {
        char b[32];
        std::snprintf(b, sizeof b, "NpcFriendFish_%03d", n);
        auto f = rt::Library::current().create(b);
        if (n == 5) dynamic_cast<NpcFriendFishBase*>(f.get())->changeShadow();
        // Skipping eight characters leaves a label such as "dFish_005". The fish stand 110 apart
        // from x 60, and the turtle takes the ninth place at 940.
        put(f, b + 8, 60 + (n - 5) * 110.0, top + 10, 0.9, 100, 70, otherCells);
    }
    put(rt::Library::current().create("NpcFriendKame_001"), "Kame_001", 60 + 8 * 110.0, top + 10, 0.8, 100,
        80, otherCells);
    top += 50;
    // The objects, 11 to a row.
    const double ow = SHEET_W / 11.0;
    int i = 0;
    for (const char* o : OBJECTS) {
        auto node = rt::Library::current().create(o);
        // Other objects may be movie clips too, so the name is checked as well and only this one
        // is moved to another frame.
        if (auto* sparkle = dynamic_cast<rt::MovieClip*>(node.get());
            sparkle && std::string(o) == "effect_particle_anime_4")
            sparkle->gotoAndStop(14);  // at its brightest
        const int col = i % 11, row = i / 11;
        std::string n = o;
        // Names are cut to their last 16 characters, and the exemptions further down see the cut
        // form: "map_ataranai_check" is stored as "p_ataranai_check", while "map_atari_check" has
        // 15 characters and stays whole.
        put(node, n.substr(n.size() > 16 ? n.size() - 16 : 0), col * ow + ow / 2, top + 120 + row * 120, 0.55,
            ow, 100, otherCells);
        ++i;
    }
    ASSERT_EQ(i, 55);

    rt::BitmapData png(SHEET_W, SHEET_H, false, 0xFF000000 | SEA);
    rt::Matrix identity;
    renderer->drawInto(png, *sheet, identity, nullptr, nullptr, true);
    const std::filesystem::path dir = VELMORA_TEST_TMP;
    std::filesystem::create_directories(dir);
    {
        // The picture is written before the cells are checked, so a failing run still leaves it to
        // look at. The block closes the stream and thereby completes the file.
        const auto bytes = rt::encodePng(png);
        std::ofstream out(dir / "cast_sheet.png", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Returns the cell's colours row by row without alpha, leaving out pixels beyond the sheet.
    // Cast cells start on whole pixels and lie wholly on the sheet, so each gives 80 × 118 = 9440
    // values and two of them can be compared directly.
    auto cellPixels = [&](const Cell& c) {
        std::vector<uint32_t> px;
        for (int y = static_cast<int>(c.y); y < static_cast<int>(c.y + c.h); ++y)
            for (int x = static_cast<int>(c.x); x < static_cast<int>(c.x + c.w); ++x)
                if (x >= 0 && y >= 0 && x < SHEET_W && y < SHEET_H)
                    px.push_back(png.getPixel(x, y) & 0xFFFFFF);
        return px;
    };
    auto drawn = [&](const Cell& c) {
        int n = 0;
        for (auto p : cellPixels(c)) n += p != SEA;
        return n;
    };
    // 700 of 9440 pixels is about 7 percent of the cell, so a few stray dots do not pass for a
    // figure.
    for (const auto& c : castCells) EXPECT_GT(drawn(c), 700) << c.name;
    for (const auto& c : otherCells) {
        // Matched by parts of the name because the stored name has lost its beginning.
        if (c.name.find("check") != std::string::npos && c.name.find("ataranai") != std::string::npos)
            continue;
        if (c.name == "map_atari_check") continue;  // spots over the drawn map draw nothing
        EXPECT_GT(drawn(c), 60) << c.name;
    }
    // No two of the cast show the same picture (the doctor alone and in his submarine aside).
    std::set<std::vector<uint32_t>> looks;
    // Equal pictures merge in the set, so its size falls below the number of cells as soon as two
    // match. Only pixel-for-pixel equality counts; the same figure shifted by one pixel would pass
    // as different.
    for (const auto& c : castCells) looks.insert(cellPixels(c));
    EXPECT_EQ(looks.size(), castCells.size());
}

}  // namespace

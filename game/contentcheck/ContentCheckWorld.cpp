// The world's tables: fields, areas, the gates of each field, the characters, buildings and
// examinable objects placed in the fields, and the event points.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "contentcheck/ContentChecker.h"
#include "field/FieldTags.h"

namespace contentCheck {

namespace {

// The layout of the gate table: field -> (first row, gate count).
const std::vector<std::tuple<int, int, int>>& gateLayout() {
    // The blocks follow one another without a gap: {8, 23, 17} covers rows 23 to 39 and field 11
    // starts on row 40. The last block is row 79, which is also the row count checkShapes demands
    // of LOCK. Inserting a gate therefore shifts the first row of every later block.
    static const std::vector<std::tuple<int, int, int>> layout = {
        {1, 1, 18},  {2, 19, 1},   {7, 20, 1},  {45, 21, 1},  {46, 22, 1},
        {8, 23, 17}, {11, 40, 1},  {47, 41, 1}, {16, 42, 15}, {22, 57, 1},
        {48, 58, 1}, {26, 59, 13}, {49, 72, 1}, {35, 73, 6},  {37, 79, 1},
    };
    return layout;
}

}  // namespace

// Compares each field row with the tag list and the fixed set of fields that have fish, then pins
// the numbers and names of the layers, the chests and the laboratory.
void checkFields(Checker& c) {
    const Table F = Table::FIELD;
    // Column 12 must be 1 for exactly these fields. The test below compares two truth values, so a
    // missing 1 and a surplus 1 both fail.
    std::set<int> enemy = {1, 8, 16, 26, 35, 38, 39, 40, 41, 42};
    // The cap of 49 keeps the index into FIELD_TAGS at 48 or below even when the table has more
    // rows.
    for (int r = 1; r <= std::min(c.last(F), 49); ++r) {
        c.expect(c.s(F, r, 1) == FIELD_TAGS[r - 1], F, "field " + str(r) + " has tag " + c.s(F, r, 1));
        c.expect((c.i(F, r, 12) == 1) == (enemy.count(r) == 1), F,
                 "fish appear in field " + str(r) + " is wrong");
        c.expect(c.i(F, r, 4) > 0 && c.i(F, r, 5) > 0, F, "field " + str(r) + " has no size");
    }
    // The digit is the layer's position in LAYERS plus one. For k = 2 the name must begin with "3"
    // and both chest columns must hold 3.
    for (int k = 0; k < 5; ++k) {
        const int f = LAYERS[k];
        c.expect(c.s(F, f, 2).starts_with(std::to_string(k + 1)), F,
                 "layer field " + str(f) + " name lacks its digit");
        c.expect(c.i(F, f, 8) == k + 1 && c.i(F, f, 9) == k + 1, F,
                 "layer field " + str(f) + " chest numbers");
        c.expect(!c.s(F, f, 13).empty(), F, "layer field " + str(f) + " has no gold chest name");
        // The fifth layer is left out: its bonus columns are not checked.
        if (k < 4)
            c.expect(c.i(F, f, 6) == k + 1 && c.i(F, f, 7) == k + 1, F,
                     "layer field " + str(f) + " bonus numbers");
    }
    // These names must match exactly, which is stricter than the test above that merely wants a
    // layer's chest name to be present.
    const std::pair<int, const char*> chestNames[] = {{1, "金の宝箱"},  {8, "おしゃれな宝箱"},
                                                      {16, "玉手箱"},   {26, "氷の宝箱"},
                                                      {35, "金の宝箱"}, {37, "金の宝箱"}};
    for (const auto& [f, name] : chestNames)
        c.expect(c.s(F, f, 13) == name, F, "field " + str(f) + " chest name " + c.s(F, f, 13));
    c.expect(c.i(F, 37, 8) == 6 && c.i(F, 37, 9) == 6 && c.s(F, 37, 13) == "金の宝箱" &&
                 c.s(F, 37, 2) == "ウロコ研究所",
             F, "the scale laboratory's row");
}

// The first loop tests each row alone and notes where every area and warp stands. The checks after
// it use those two maps, so they have to come later.
void checkAreas(Checker& c) {
    const Table A = Table::FIELD_AREA;
    c.expect(c.i(A, 1, 1) == 1 && c.s(A, 1, 2) == "博士の潜水艦" && c.i(A, 1, 17) == 1 && c.i(A, 1, 3) == 1,
             A, "row 1 is not area 1, 博士の潜水艦, map number 1, field 1");
    // Area number to row, and warp number to row. When a number repeats, emplace keeps the first
    // row and the repeat is reported.
    std::map<int, int> areaRow, warpRow;
    for (int r = 1; r <= c.last(A); ++r) {
        const int area = c.i(A, r, 1), field = c.i(A, r, 3), warp = c.i(A, r, 5);
        // Rows without an area number are allowed; the shrines below must even have 0 here. Such
        // rows skip the uniqueness and layer tests but not those on field, music and facilities.
        if (area > 0) {
            c.expect(area <= 46, A, "area number " + str(area) + " above 46");
            c.expect(!areaRow.count(area), A, "area " + str(area) + " has two rows");
            areaRow.emplace(area, r);
            c.expect(std::find(std::begin(LAYERS), std::end(LAYERS), field) != std::end(LAYERS), A,
                     "area " + str(area) + " lies on field " + str(field) + ", not a layer");
        }
        if (warp > 0) {
            c.expect(!warpRow.count(warp), A, "warp " + str(warp) + " has two rows");
            warpRow.emplace(warp, r);
        }
        c.expect(field >= 1 && field <= c.last(Table::FIELD), A, "row " + str(r) + " names no field");
        c.expect(c.s(A, r, 13).starts_with("BGM_"), A, "row " + str(r) + " has no music");
        // The list may be empty and may hold up to three entries, each from 1 to 4. It has to
        // parse before its size is read.
        auto spots = numberList(c.s(A, r, 6));
        c.expect(spots && spots->size() <= 3 &&
                     std::all_of(spots->begin(), spots->end(), [](int v) { return v >= 1 && v <= 4; }),
                 A, "row " + str(r) + " facilities");
    }
    for (int w = 1; w <= 23; ++w) c.expect(warpRow.count(w) == 1, A, "warp " + str(w) + " has no row");
    // Together with the loop above this proves that the warps are exactly 1 to 23: all of them are
    // present, and a size of 23 leaves no room for another.
    c.expect(warpRow.size() == 23, A, "warp numbers beyond 1..23");
    // The count comes first because operator[] on a map would insert a missing area with row 0.
    c.expect(areaRow.count(11) && areaRow[11] == 13, A, "area 11 is not row 13");
    for (int a = 1; a <= 10; ++a)
        c.expect(areaRow.count(a) && areaRow[a] == a, A, "area " + str(a) + " is not its row");
    // A missing warp 4 has already been reported by the loop over 1 to 23, so it is only skipped
    // here.
    if (warpRow.count(4)) c.expect(c.s(A, warpRow[4], 7).empty(), A, "warp 4 carries an arrival position");
    const std::pair<int, const char*> music[] = {
        {3, "BGM_town01"}, {12, "BGM_town02"}, {26, "BGM_main_3"}, {34, "BGM_town04"}};
    for (auto [area, bgm] : music)
        c.expect(areaRow.count(area) && c.s(A, areaRow[area], 13) == bgm, A, "area " + str(area) + " music");
    // Finds the area row by field instead of by area number, which is the way to reach ladders,
    // shrines and rooms. The result must be above 0 before it is used.
    auto fieldRow = [&](int f) { return c.t_.getFieldAreaDataFieldNoMatchIndex(f); };
    for (int f : {14, 15, 25, 34}) {
        const int r = fieldRow(f);
        c.expect(r > 0 && c.i(A, r, 14) == 1 && c.s(A, r, 13) == "BGM_bukubuku", A,
                 "ladder " + str(f) + " row");
    }
    // A shrine has no area number of its own, and its name in column 2 must equal column 3 of its
    // row in FIELD.
    for (int f : {5, 13, 24, 33}) {
        const int r = fieldRow(f);
        c.expect(r > 0 && c.i(A, r, 1) == 0 && c.s(A, r, 13) == "BGM_hokora" &&
                     c.s(A, r, 2) == c.s(Table::FIELD, f, 3),
                 A, "shrine " + str(f) + " row");
    }
    {
        const int r = fieldRow(37);
        c.expect(
            r > 0 && c.s(A, r, 2) == "ウロコ研究所" && c.s(A, r, 13) == "BGM_hokora" && c.s(A, r, 7).empty(),
            A, "the laboratory's row");
    }
    // Rooms 1 to 5 are fields 38 to 42. All share the position -324.15 and 905.85 in columns 7 and
    // 10; the small tolerance absorbs floating-point rounding.
    for (int n = 1; n <= 5; ++n) {
        const int r = fieldRow(37 + n);
        c.expect(r > 0 && c.s(A, r, 2) == "研究所の部屋奥_" + str(n) &&
                     std::abs(c.d(A, r, 7) + 324.15) < 1e-6 && std::abs(c.d(A, r, 10) - 905.85) < 1e-6,
                 A, "experiment room " + str(n) + " row");
    }
    c.expect(fieldRow(45) > 0 && c.s(A, fieldRow(45), 13) == "BGM_uogami", A, "the long ladder's row");
    for (int f : {7, 11, 22, 46, 47, 48, 49}) c.expect(fieldRow(f) > 0, A, "field " + str(f) + " has no row");
}

// Proves the row layout first, then looks gates up by field (column 3) and number (column 4) to
// pin single cells, and finally follows every row to the gate and event key it names.
void checkLocks(Checker& c) {
    const Table L = Table::LOCK;
    c.expect(c.last(L) < 199, L, "a gate search miss must end on an unloaded row");
    // Gate g of a field stands g - 1 rows after the field's first: field 8 gate 2 is row 23 + 2 -
    // 1 = 24.
    for (auto [field, first, count] : gateLayout())
        for (int g = 1; g <= count; ++g)
            c.expect(c.i(L, first + g - 1, 3) == field && c.i(L, first + g - 1, 4) == g, L,
                     "row " + str(first + g - 1) + " is not field " + str(field) + " gate " + str(g));
    struct Named {
        int field, gate, col, value;
    };
    // Each entry is field, gate, column and the whole number read there. Fractions are dropped:
    // field 1 gate 1 has -1303 for column 5, although the cell itself reads -1303.65.
    const Named named[] = {
        {1, 1, 2, 50},
        {1, 1, 5, -1303},
        {1, 9, 2, 250},
        {1, 9, 17, 6406},
        {1, 9, 5, 0},
        {1, 9, 12, 0},
        {1, 9, 14, 0},
        {8, 14, 12, 999},
        {1, 16, 12, 888},
        {1, 16, 11, 111},
        {1, 16, 14, 37},
        {2, 1, 11, 99},
        {2, 1, 14, 7},
        {37, 1, 12, 888},
        {37, 1, 14, 999},
        {37, 1, 5, -131},
        {37, 1, 6, -450},
        {37, 1, 7, 451},
        {37, 1, 8, 980},
        {1, 18, 2, 1000},
        {8, 16, 2, 800},
        {16, 15, 2, 30000},
        {26, 13, 2, 4000},
        {8, 8, 2, 5500},
        {8, 8, 14, 11},
        {1, 17, 14, 45},
        {1, 18, 14, 46},
        {8, 16, 14, 47},
        {16, 15, 14, 48},
        {26, 13, 14, 49},
        {16, 11, 14, 22},
        {8, 14, 5, -321},
        {8, 14, 8, 480},
        {16, 13, 5, -316},
        {16, 13, 8, 449},
        {26, 11, 5, -8579},
        {26, 11, 8, 446},
        {35, 6, 5, -1613},
        {35, 6, 8, 446},
        {1, 16, 5, -320},
        {1, 16, 6, -2637},
        {8, 15, 5, -8135},
        {16, 14, 5, -9287},
        {26, 12, 5, -3863},
        {7, 1, 5, -1311},
        {7, 1, 8, 568},
        {46, 1, 5, -48},
        {47, 1, 5, -646},
        {48, 1, 5, -1293},
        {49, 1, 5, -950},
        {1, 18, 5, -9599},
        {8, 16, 5, -2408},
        {16, 15, 5, 12},
        {26, 13, 5, -168},
        // The spots the caves and the long ladder are entered at or left for.
        {2, 1, 5, 46},
        {2, 1, 6, -211},
        {2, 1, 7, 273},
        {2, 1, 8, 741},
        {22, 1, 5, -33},
        {22, 1, 6, -110},
        {22, 1, 7, 353},
        {22, 1, 8, 640},
        {45, 1, 5, -1},
        {45, 1, 6, 140},
        {45, 1, 7, 321},
        {45, 1, 8, 389},
        {16, 14, 6, 136},
        {16, 14, 7, 9607},
        {16, 14, 8, 394},
        // Out of layer 3's cave onto the southern dunes, back from the long ladder into the town:
        // far from the gates they lead through.
        {16, 11, 5, -3156},
        {16, 11, 6, -1575},
        {16, 11, 7, 3476},
        {16, 11, 8, 2105},
        {16, 11, 9, 3476},
        {16, 11, 10, 2105},
        {1, 17, 5, -4142},
        {1, 17, 6, -3002},
        {1, 17, 7, 4462},
        {1, 17, 8, 3532},
        {1, 17, 9, 4462},
        {1, 17, 10, 3532},
    };
    for (const auto& n : named) {
        // The search goes by field and gate rather than by computed row, so these entries do not
        // depend on the first rows listed in gateLayout.
        const int r = c.find(L, 3, n.field, 4, n.gate);
        c.expect(r > 0 && c.i(L, r, n.col) == n.value, L,
                 "field " + str(n.field) + " gate " + str(n.gate) + " column " + str(n.col) + " is not " +
                     str(n.value));
    }
    // The layers' area crossing reads these boundaries (whole numbers of the cells).
    const std::tuple<int, int, int> boundaries[] = {
        {1, 9, 6406},  {1, 12, 8955},  {1, 13, 8954}, {8, 3, 5112},  {8, 10, 8936},
        {8, 7, 5761},  {8, 9, 4458},   {16, 1, 2563}, {16, 6, 7662}, {16, 4, 1267},
        {16, 9, 7032}, {16, 10, 5109}, {26, 3, 8320}, {26, 4, 5103}, {26, 8, 3199},
        {26, 9, 1290}, {26, 10, 1277}, {35, 1, 3806}, {35, 5, 1287}, {35, 4, 2489},
    };
    // A barrier has its boundary in column 17, nothing in column 5 and a positive column 2. The
    // boundary is compared as a whole number, so 6406.5 counts as 6406.
    for (auto [f, g, x] : boundaries) {
        const int r = c.find(L, 3, f, 4, g);
        c.expect(r > 0 && c.i(L, r, 17) == x && c.s(L, r, 5).empty() && c.i(L, r, 2) > 0, L,
                 "field " + str(f) + " gate " + str(g) + " is no barrier at " + str(x));
    }
    const int r11 = c.find(L, 3, 1, 4, 1);
    // The cell is compared as text, so the fraction that the whole-number table above drops is
    // tested here. Column 22 must be -87.55.
    c.expect(c.s(L, r11, 5) == "-1303.65" && std::abs(c.d(L, r11, 22) + 87.55) < 1e-9, L,
             "field 1 gate 1 cells");
    c.expect(c.s(L, c.find(L, 3, 1, 4, 2), 1) == "--", L, "field 1 gate 2 is no plain passage");
    // The full text behind the 6406 that stands in both tables above.
    c.expect(c.s(L, c.find(L, 3, 1, 4, 9), 17) == "6406.5", L, "field 1 gate 9 boundary");
    c.expect(c.find(L, 3, 35, 4, 7) == 0, L, "field 35 must have no gate 7");
    // Each triple is field, gate and the field expected in column 14. The 999 in column 12 is no
    // gate number, and the loop below leaves it out of its gate search.
    for (auto [f, g, tf] : {std::tuple{8, 14, 1}, {16, 13, 15}, {26, 11, 25}, {35, 6, 34}}) {
        const int r = c.find(L, 3, f, 4, g);
        c.expect(c.i(L, r, 12) == 999 && c.i(L, r, 14) == tf, L, "ladder head of field " + str(f));
    }
    // Column 14 names the target field and column 12 the target gate. Values of 888 and above in
    // column 12 and 999 in column 14 are special and are not searched for: field 1 gate 16, with
    // 888 and 37, is passed over.
    for (int r = 1; r <= c.last(L); ++r) {
        const int mf = c.i(L, r, 14), mg = c.i(L, r, 12), appear = c.i(L, r, 11);
        if (mf > 0 && mf != 999 && mg > 0 && mg < 888)
            c.expect(c.find(L, 3, mf, 4, mg) > 0, L, "row " + str(r) + " leads to a gate without a row");
        // With no target field the gate leads within its own field, so the search uses the row's
        // own column 3.
        if (mf == 0 && mg > 0)
            c.expect(c.find(L, 3, c.i(L, r, 3), 4, mg) > 0, L, "row " + str(r) + " warps nowhere");
        // Column 11 is an event key: the 111 of field 1 gate 16 needs a row with that key in
        // EVENT.
        if (appear > 0)
            c.expect(c.find(Table::EVENT, 1, appear) > 0, L, "row " + str(r) + " appears from a missing key");
    }
}

// Checks each row alone while collecting the character numbers by field, then uses those sets to
// prove the numbering and the counts per layer.
void checkCharacters(Checker& c) {
    const Table C = Table::FIELD_CHARACTER;
    c.expect(c.last(C) <= 363, C, "more rows than the walks reach");
    std::map<int, std::set<int>> byField;
    for (int r = 1; r <= c.last(C); ++r) {
        const int field = c.i(C, r, 1), no = c.i(C, r, 4), area = c.i(C, r, 2);
        // This must run before the insert in the next step, or each character would be found to
        // repeat itself.
        c.expect(!byField[field].count(no), C,
                 "field " + str(field) + " character " + str(no) + " has two rows");
        byField[field].insert(no);
        const std::string facing = c.s(C, r, 8), motion = c.s(C, r, 9);
        c.expect(facing == "front" || facing == "left" || facing == "back" || facing == "right", C,
                 "row " + str(r) + " facing " + facing);
        c.expect(motion == "none" || motion == "random" || motion == "sayu", C,
                 "row " + str(r) + " motion " + motion);
        const int mori = c.i(C, r, 7);
        // -1 stands for no harpoon; anything else has to be a row number of MORI.
        c.expect(mori == -1 || (mori >= 1 && mori <= c.last(Table::MORI)), C, "row " + str(r) + " harpoon");
        // checkAreas wants area 1 on row 1, so an answer of row 1 is right for area 1 and wrong
        // for any other.
        if (area > 0)
            c.expect(c.t_.getFieldAreaDataAreaNoMatchIndex(area) != 1 || area == 1, C,
                     "row " + str(r) + " area");
        for (int col = 14; col <= 25; ++col) checkEventKey(c, C, c.i(C, r, col), "row " + str(r));
        // 10000 is neither an event key nor the "shown only by a scene" mark above it.
        c.expect(c.i(C, r, 24) != 10000, C, "row " + str(r) + " appears from 10000");
        for (int col : {26})
            c.expect(numberList(c.s(C, r, col)).has_value(), C, "row " + str(r) + " actor list");
    }
    // A set is sorted and free of repeats, so starting at 1 and ending at its own size means there
    // is no gap. The numbers 1, 2 and 4 fail because the last is 4 and the size 3.
    for (auto& [field, nos] : byField)
        c.expect(!nos.empty() && *nos.begin() == 1 && *nos.rbegin() == static_cast<int>(nos.size()), C,
                 "field " + str(field) + " characters are not 1.." + str(static_cast<int>(nos.size())));
    const std::pair<int, int> layerCounts[] = {{1, 71}, {8, 73}, {16, 43}, {26, 36}, {35, 28}};
    for (auto [f, n] : layerCounts)
        c.expect(byField[f].size() == static_cast<std::size_t>(n), C, "layer " + str(f) + " count");
    // Makes row and character number the same for field 1, which the checks below depend on when
    // they read a character's cells directly by row.
    for (int n = 1; n <= 71; ++n)
        c.expect(c.i(C, n, 1) == 1 && c.i(C, n, 4) == n, C, "row " + str(n) + " is not field 1's");
    c.expect(c.s(C, 1, 6) == "おさかな博士" && c.i(C, 1, 33) == -200, C, "field 1 character 1");
    c.expect(c.s(C, 2, 9) == "sayu" && c.i(C, 2, 10) == 120, C, "field 1 character 2");
    c.expect(c.s(C, 3, 8) == "right" && c.s(C, 2, 6).empty(), C, "field 1 character 3");
    c.expect(c.i(C, 6, 14) == 15 && c.i(C, 6, 15) == 16, C, "field 1 character 6 patterns");
    c.expect(c.i(C, 22, 13) == 99 && c.i(C, 28, 2) == 9, C, "field 1 characters 22 and 28");
    // Column 12 of quest 43 names this same character; checkQuests tests that side.
    c.expect(byField[1].count(65) == 1, C, "the tutorial quest's requester (field 1, character 65)");
    c.expect(c.s(C, 31, 6) == "タカラパパ", C, "field 1 character 31 is shown as Takara's father");
}

// Checks every row's lock, unlock key and shop, then pins named buildings by searching for field
// (column 1) and building number (column 2).
void checkBuildings(Checker& c) {
    const Table B = Table::FIELD_TATEMONO;
    c.expect(c.s(B, 1, 3) == "---", B, "row 1 is no placeholder");
    std::set<std::pair<int, int>> seen;
    for (int r = 1; r <= c.last(B); ++r) {
        const int field = c.i(B, r, 1), no = c.i(B, r, 2);
        // insert reports through second whether the pair was new, so the first row of a pair
        // passes and each later one fails.
        c.expect(seen.insert({field, no}).second, B,
                 "field " + str(field) + " building " + str(no) + " twice");
        const int lock = c.i(B, r, 11), unlock = c.i(B, r, 12), shop = c.i(B, r, 13);
        // A lock of 0 means the building has no locked text, and its unlock value is then not
        // tested.
        if (lock != 0) {
            c.expect(c.t_.getKaiwaCheckDataNo(lock) > 0, B,
                     "row " + str(r) + " locked text " + str(lock) + " is missing");
            // Values above 9990 are not event keys; the laboratory doors below use 9991 to 9995.
            if (unlock <= 9990) checkEventKey(c, B, unlock, "row " + str(r));
        }
        if (shop != 0)
            c.expect(shop >= 1 && shop <= c.last(Table::SHOP), B, "row " + str(r) + " shop " + str(shop));
    }
    // lock, unlock and shop are the expected columns 11, 12 and 13. A 0 is an expectation too: the
    // cell must read 0.
    struct Named {
        int field, no, lock, unlock, shop;
    };
    const Named named[] = {
        {1, 4, 90001, 20, 1},   {1, 5, 90002, 14, 2},  {1, 8, 90003, 18, 0}, {8, 11, 90004, 35, 0},
        {16, 11, 90004, 56, 0}, {26, 9, 90004, 79, 0}, {8, 4, 0, 0, 3},      {8, 3, 0, 0, 4},
        {16, 8, 0, 0, 5},       {16, 9, 0, 0, 6},      {26, 5, 0, 0, 7},     {26, 6, 0, 0, 8},
        {35, 2, 0, 0, 9},       {35, 3, 0, 0, 10},     {37, 6, 0, 0, 11},    {37, 7, 0, 0, 12},
    };
    for (const auto& n : named) {
        const int r = c.find(B, 1, n.field, 2, n.no);
        c.expect(r > 0 && c.i(B, r, 11) == n.lock && c.i(B, r, 12) == n.unlock && c.i(B, r, 13) == n.shop, B,
                 "field " + str(n.field) + " building " + str(n.no));
    }
    // The doors stand 100 apart to the left. Door 3 must show text 90007, carry unlock value 9993
    // and have -1662.6 - 200 = -1862.6 in column 5.
    for (int n = 1; n <= 5; ++n) {
        const int r = c.find(B, 1, 37, 2, n);
        c.expect(r > 0 && c.i(B, r, 11) == 90004 + n && c.i(B, r, 12) == 9990 + n &&
                     std::abs(c.d(B, r, 5) - (-1662.6 - 100 * (n - 1))) < 1e-6,
                 B, "laboratory door " + str(n));
    }
    // The buildings that exits and story moves read a position from.
    const std::pair<int, int> doors[] = {
        {1, 9},   {1, 19},  {1, 21}, {1, 22}, {8, 6},  {8, 7},   {8, 8},   {8, 11},
        {8, 12},  {16, 1},  {16, 2}, {16, 5}, {16, 7}, {16, 11}, {16, 13}, {16, 15},
        {16, 17}, {16, 18}, {26, 2}, {26, 4}, {26, 8}, {26, 9},  {26, 10}, {26, 12},
        {26, 13}, {26, 14}, {35, 1}, {37, 1}, {37, 2}, {37, 3},  {37, 4},  {37, 5},
    };
    // Column 7 must hold some text as well as read as a finite number, so an empty cell is
    // reported here.
    for (auto [f, n] : doors) {
        const int r = c.find(B, 1, f, 2, n);
        c.expect(r > 0 && !c.s(B, r, 7).empty() && std::isfinite(c.d(B, r, 7)), B,
                 "field " + str(f) + " building " + str(n) + " has no position to return to");
    }
    struct Pos {
        int field, no;
        double px, py;
    };
    // Expected columns 7 and 8 of buildings that also stand in the list of doors above. That list
    // asks only for a position; this one fixes its value.
    const Pos pos[] = {{1, 19, 639.8, 3517.55}, {8, 12, 409.1, 2112.65},  {16, 17, 8947.2, 2068.05},
                       {26, 13, 1918.65, 2119}, {8, 11, 2237.65, 1505.1}, {16, 11, 5487.55, 2263.3},
                       {26, 9, 7659.8, 821.95}, {1, 21, 2443.65, 3722},   {8, 7, 2980.25, 2236.85},
                       {16, 5, 7209.75, 886.8}, {26, 12, 4667.4, 855.25}};
    for (const auto& p : pos) {
        const int r = c.find(B, 1, p.field, 2, p.no);
        c.expect(r > 0 && std::abs(c.d(B, r, 7) - p.px) < 1e-6 && std::abs(c.d(B, r, 8) - p.py) < 1e-6, B,
                 "field " + str(p.field) + " building " + str(p.no) + " position");
    }
}

// Objects are identified by field (column 1) and number (column 2). The loop covers every row, and
// the named objects are then looked up by that pair.
void checkObjects(Checker& c) {
    const Table O = Table::FIELD_CHECK_OBJECT;
    std::set<std::pair<int, int>> seen;
    for (int r = 1; r <= c.last(O); ++r) {
        c.expect(seen.insert({c.i(O, r, 1), c.i(O, r, 2)}).second, O,
                 "row " + str(r) + " repeats its object");
        for (int col = 7; col <= 14; ++col) checkEventKey(c, O, c.i(O, r, col), "row " + str(r));
        // Column 13 also lies in the range of the loop above; 10000 is refused separately, as it
        // is for the characters.
        c.expect(c.i(O, r, 13) != 10000, O, "row " + str(r) + " appears from 10000");
        c.expect(numberList(c.s(O, r, 15)).has_value(), O, "row " + str(r) + " actor list");
    }
    // The arguments after the table are pairs of column and value: column 1 is 1 and column 2 is
    // 34 or 35. Both rows must be found before their cells count.
    const int r34 = c.find(O, 1, 1, 2, 34), r35 = c.find(O, 1, 1, 2, 35);
    c.expect(r34 > 0 && r35 > 0 && c.i(O, r34, 13) == 99999 && c.i(O, r35, 13) == 99999, O,
             "layer 1 objects 34 and 35 must stay hidden");
    c.expect(r34 > 0 && r35 > 0 && c.s(O, r34, 4) == "町の人たち" && c.s(O, r35, 4) == "町の人たち", O,
             "layer 1's crowd groups are named as townspeople");
    const int harpoon = c.find(O, 1, 7, 2, 1);
    c.expect(harpoon > 0 && c.i(O, harpoon, 7) == 100 && c.i(O, harpoon, 14) == 102, O,
             "the legendary harpoon");
    // The road block and the bed below both need 1 in column 16, and each has its own event key in
    // column 14.
    const int block = c.find(O, 1, 14, 2, 1);
    c.expect(block > 0 && c.i(O, block, 16) == 1 && c.i(O, block, 14) == 23, O, "ladder 1's road block");
    const int bed = c.find(O, 1, 2, 2, 1);
    c.expect(bed > 0 && c.i(O, bed, 16) == 1 && c.i(O, bed, 14) == 99, O, "the chief's bed");
}

// Every point needs a unique pair of field and number and a reach above 0 in both directions,
// columns 3 and 4.
void checkPoints(Checker& c) {
    const Table P = Table::EVENT_POINT;
    std::set<std::pair<int, int>> seen;
    for (int r = 1; r <= c.last(P); ++r) {
        c.expect(seen.insert({c.i(P, r, 1), c.i(P, r, 2)}).second, P, "row " + str(r) + " repeats its point");
        c.expect(c.i(P, r, 3) > 0 && c.i(P, r, 4) > 0, P, "row " + str(r) + " has no reach");
    }
    // The fields are the four shrines of checkAreas. Their first point must reach exactly 200 both
    // ways.
    for (int shrine : {5, 13, 24, 33}) {
        const int r = c.find(P, 1, shrine, 2, 1);
        c.expect(r > 0 && c.i(P, r, 3) == 200 && c.i(P, r, 4) == 200, P,
                 "shrine " + str(shrine) + " point 1");
    }
    // These two points are read by row number and not by a search, so moving them within the table
    // fails the check.
    c.expect(c.i(P, 1, 1) == 1 && c.i(P, 1, 3) == 200 && c.i(P, 1, 4) == 200 && c.i(P, 2, 3) == 150 &&
                 c.i(P, 2, 4) == 100,
             P, "layer 1 points 1 and 2");
}

// What the figures and the area banner read: the areas with and without a warp point, the fish
// god's altar, the flatfish that face the other way and the fish of the lost battle.
void checkFigureFacts(Checker& c) {
    const Table A = Table::FIELD_AREA, F = Table::FISH;
    // Finds an area's row. The checks below compare column 1 with the area asked for, so a row
    // that belongs to another area is not accepted.
    auto areaRow = [&](int area) { return c.t_.getFieldAreaDataAreaNoMatchIndex(area); };
    c.expect(c.i(A, areaRow(4), 1) == 4 && c.i(A, areaRow(4), 5) > 0, A, "area 4 has no warp point");
    // Column 5 is the warp number that checkAreas collects, and 0 there means the area has no warp
    // point.
    c.expect(c.i(A, areaRow(5), 1) == 5 && c.i(A, areaRow(5), 5) == 0, A, "area 5 has a warp point");
    c.expect(c.i(A, areaRow(45), 1) == 45, A, "area 45 has no row");
    // The range is tested first, so column 0 is read only for a fish number within the table.
    for (int fish : {132, 200, 302})
        c.expect(fish <= c.last(F) && c.i(F, fish, 0) == fish, F, "fish " + str(fish) + " row");
    // One flag is gathered over all rows, so several offending fish give a single message and an
    // empty table passes.
    bool darkFormRow = false;
    for (int r = 1; r <= c.last(F); ++r) darkFormRow = darkFormRow || c.i(F, r, 1) == 9996;
    c.expect(!darkFormRow, F, "picture key 9996 is the dark form's and belongs to no fish");
}

}  // namespace contentCheck

// The diver's level curve, the fish, where they appear and the boss battles.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "contentcheck/ContentChecker.h"
#include "field/FishSpawn.h"
#include "lib/SoundMaster.h"

namespace contentCheck {

// Compares the rank, fish, encounter and boss tables with the numbers and cross-references written
// here, sending each broken fact to the Checker. The four functions share no state beyond that
// Checker and can run in any order. checkRanks rebuilds the level curve and stops at the first
// wrong level, while the others carry on through their tables. checkEncounters works in two
// passes: it first gathers the fish lists of each area, then tests the spawn points against them.
// Many checks pin exact row numbers, so inserting or reordering table rows breaks them even when
// the data is otherwise sound.
void checkRanks(Checker& c) {
    const Table R = Table::RANK;
    int exp = 0;
    for (int level = 1; level <= 200; ++level) {
        // Levels 1 and 2 are set outright and later ones add to the running total: level 3 needs
        // 46 + 10 * 4 * 4 = 206. Level 200 adds nothing, as its cell must hold -1.
        if (level == 1)
            exp = 16;
        else if (level == 2)
            exp = 46;
        else if (level < 200)
            exp += 10 * (level + 1) * (level + 1);
        const int want = level == 200 ? -1 : exp;
        if (c.i(R, level, 1) != want || c.i(R, level, 2) != 100 + 5 * (level - 1)) {
            c.expect(false, R, "level " + str(level) + " breaks the rank curve");
            return;
        }
    }
    // Pins the end of the sum apart from the loop's formula: 46 + 10 * (4² + 5² + ... + 200²) =
    // 26866906.
    c.expect(c.i(R, 199, 1) == 26866906, R, "level 199");
}

void checkFish(Checker& c) {
    const Table F = Table::FISH, E = Table::FISH_EYE, Z = Table::FISH_ZUKAN_SORT;
    std::set<int> keys;
    for (int r = 1; r <= c.last(F); ++r) {
        const std::string id = "fish " + str(r);
        // The insert reports a duplicate by failing, and the set it fills is used again at the end
        // for the keys that must exist.
        c.expect(keys.insert(c.i(F, r, 1)).second, F, id + " repeats a picture key");
        c.expect(c.i(F, r, 4) >= 1 && c.i(F, r, 4) <= 7, F, id + " rank");
        c.expect(c.i(F, r, 7) >= 0 && c.i(F, r, 7) <= 10, F, id + " strength");
        c.expect(c.i(F, r, 8) >= 1 && c.i(F, r, 8) <= 3, F, id + " circle layout");
        c.expect(c.i(F, r, 9) >= 1, F, id + " speed");
        c.expect(c.i(F, r, 10) >= 1 && c.i(F, r, 10) <= 9, F, id + " swim path");
        c.expect(c.i(F, r, 19) >= 1 && c.i(F, r, 19) <= 3, F, id + " swim direction");
        c.expect(c.i(F, r, 27) >= 0 && c.i(F, r, 27) <= 5, F, id + " layer");
        const int g1 = c.i(F, r, 20), g2 = c.i(F, r, 21), g3 = c.i(F, r, 22);
        c.expect(g1 >= 1 && g1 <= g2 && g2 <= g3 && g3 <= 99, F, id + " hunt goals");
        const int area = c.i(F, r, 11);
        // A lookup that lands on row 1 is accepted only for area 1 itself; area 9999 passes
        // without needing a row.
        c.expect(area == 9999 || c.t_.getFieldAreaDataAreaNoMatchIndex(area) != 1 || area == 1, F,
                 id + " area " + str(area));
        c.expect(c.s(E, r, 1) == c.s(F, r, 1), E, id + " picture key differs from FishData");
        // Column 28 and the sort table must point at each other: if fish 12 has place 40, row 40
        // of the sort must hold 12. The range test comes first so that only existing rows are
        // read.
        const int place = c.i(F, r, 28);
        c.expect(
            place >= 1 && place <= c.last(Z) && c.i(Z, place, 1) == r, Z,
            "place " + str(place) + " does not show " + id + " (the sort must invert FishData column 28)");
    }
    // The loop above only visits places that some fish names. This pass goes the other way and
    // catches places that hold a missing fish, or a fish that names a different place.
    for (int place = 1; place <= c.last(Z); ++place) {
        const int fish = c.i(Z, place, 1);
        c.expect(fish >= 1 && fish <= c.last(F) && c.i(F, fish, 28) == place, Z,
                 "place " + str(place) + " inversion");
    }
    // The title screen draws a swimming fish of an area of each seabed layer.
    for (int layer : LAYERS) {
        bool found = false;
        for (int r = 1; r <= c.last(F) && !found; ++r) {
            const int area = c.i(F, r, 11);
            // Fish of area 9999 and those with swim direction 3 cannot stand for a layer, so a
            // layer that has only these is reported.
            if (area == 9999 || c.i(F, r, 19) == 3) continue;
            const int row = c.t_.getFieldAreaDataAreaNoMatchIndex(area);
            // Column 1 is compared again because the lookup may give a row that belongs to another
            // area; its layer must not count then.
            found = c.i(Table::FIELD_AREA, row, 1) == area && c.i(Table::FIELD_AREA, row, 3) == layer;
        }
        c.expect(found, F, "layer field " + str(layer) + " has no title-screen fish");
    }
    for (int key : {1, 167, 169, 118})
        c.expect(keys.count(key) == 1, F, "picture key " + str(key) + " is missing");
}

void checkEncounters(Checker& c) {
    const Table S = Table::ENEMY_SYUTUGEN, P = Table::ENEMY_POINT, F = Table::FISH;
    std::map<int, std::array<std::vector<int>, 2>> lists;
    for (int r = 1; r <= c.last(S); ++r) {
        const int area = c.i(S, r, 1);
        // This works because every row leaves an entry in lists, even one whose cells do not
        // parse: the lists[area] read at the end of the loop creates it.
        c.expect(!lists.count(area), S, "area " + str(area) + " has two rows");
        const int row = c.t_.getFieldAreaDataAreaNoMatchIndex(area);
        c.expect(c.i(Table::FIELD_AREA, row, 1) == area, S,
                 "area " + str(area) + " is not in the area table");
        for (int k = 0; k < 2; ++k) {
            // List 0 takes its fish from column 5 and weights from column 6; list 1 uses columns 7
            // and 8.
            auto fish = numberList(c.s(S, r, 5 + 2 * k));
            auto weights = numberList(c.s(S, r, 6 + 2 * k));
            c.expect(fish && weights && fish->size() == weights->size(), S,
                     "area " + str(area) + " list " + str(k + 1));
            if (!fish || !weights) continue;
            for (std::size_t n = 0; n < fish->size(); ++n) {
                c.expect((*fish)[n] >= 1 && (*fish)[n] <= c.last(F), S,
                         "area " + str(area) + " lists a missing fish");
                c.expect((*weights)[n] >= 1, S, "area " + str(area) + " has a weight below 1");
            }
            lists[area][k] = *fish;
        }
        const bool second = !lists[area][1].empty();
        // Tested both ways: areas 3, 21 and 34 must have a second list, and other areas must not.
        c.expect(second == (area == 3 || area == 21 || area == 34), S, "area " + str(area) + " second list");
    }
    for (auto& [area, l] : lists) {
        const auto& first = l[0];
        auto it134 = std::find(first.begin(), first.end(), 134);
        const bool has135 = std::find(first.begin(), first.end(), 135) != first.end() ||
                            std::find(l[1].begin(), l[1].end(), 135) != l[1].end();
        // The order of the tests matters: 134 must be found, and must not be last, before the
        // element after it is read. In other areas fish 135 is refused in either list.
        if (area == 32)
            c.expect(it134 != first.end() && it134 + 1 != first.end() && *(it134 + 1) == 135, S,
                     "area 32 must list fish 135 right after 134");
        else
            c.expect(!has135, S, "fish 135 listed outside area 32");
    }
    std::map<int, int> perArea;
    std::map<int, std::vector<int>> rowsOfArea;
    std::set<std::pair<int, int>> seen;
    for (int r = 1; r <= c.last(P); ++r) {
        const int field = c.i(P, r, 1), area = c.i(P, r, 3), kind = c.i(P, r, 8), second = c.i(P, r, 9);
        // The pair of columns 1 and 2 must be unique, so the same point number may appear again
        // under another field.
        c.expect(seen.insert({field, c.i(P, r, 2)}).second, P, "row " + str(r) + " repeats its point");
        c.expect(std::find(std::begin(LAYERS), std::end(LAYERS), field) != std::end(LAYERS) ||
                     (field >= 38 && field <= 42),
                 P, "row " + str(r) + " field " + str(field));
        c.expect(kind == 1 || kind == 2, P, "row " + str(r) + " kind");
        c.expect(second == 0 || second == 1, P, "row " + str(r) + " list flag");
        c.expect(numberList(c.s(P, r, 11)).has_value(), P, "row " + str(r) + " event list");
        // A cell that does not parse has just been reported, and the empty fallback gives no keys
        // to check.
        for (int key : numberList(c.s(P, r, 11)).value_or(std::vector<int>{}))
            checkEventKey(c, P, key, "row " + str(r));
        // Points with area 0 have no fish list to test, so they skip the remaining checks and
        // count towards no area's total.
        if (area == 0) continue;
        perArea[area] += c.i(P, r, 5);
        rowsOfArea[area].push_back(r);
        auto it = lists.find(area);
        c.expect(it != lists.end(), P, "row " + str(r) + " fills area " + str(area) + ", which has no fish");
        if (it == lists.end()) continue;
        bool drawable = false;
        // Kind 2 takes fish with swim direction 3 and kind 1 takes the others; one matching fish
        // in the list is enough.
        for (int fish : it->second[second]) drawable |= (c.i(F, fish, 19) == 3) == (kind == 2);
        c.expect(drawable, P, "row " + str(r) + " has no fish of its kind in its list");
        // Under every bait and the luck power-up the point's list must still have something to draw.
        const int areaRow = c.find(S, 1, area);
        // Each bait is tried alone and so is luck, never the two together; the first entry is the
        // default without either.
        const fishspawn::Boost boosts[] = {{}, {1, 1, -1}, {1, 2, -1}, {1, 3, -1}, {-1, 0, 1}};
        for (const auto& boost : boosts) {
            // The list is split into ground and swimming fish by direction 3, with column 4
            // supplied as the rank. Having a matching fish is not enough here: the weights left on
            // the point's side must still total at least 1.
            const auto split = fishspawn::build(
                c.s(S, areaRow, 5 + 2 * second), c.s(S, areaRow, 6 + 2 * second), boost,
                [&c, F](int no) { return c.i(F, no, 4); }, [&c, F](int no) { return c.i(F, no, 19) == 3; });
            c.expect(fishspawn::total(kind == 2 ? split.ground : split.swim) >= 1, P,
                     "row " + str(r) + " draws from a list whose weights total under 1 with bait " +
                         str(boost.usingEsaNo) + (boost.turiunInterval != -1 ? " (luck)" : ""));
        }
    }
    // The total covers all points of an area: three points of 3 fish count as 9 against the limit
    // of 30.
    for (auto [area, n] : perArea)
        c.expect(n <= 30, P, "area " + str(area) + " asks more fish than a field holds");
    // Rows were added in ascending order, so the front is the area's lowest row. An area without
    // points gives 0, which matches no row since rows start at 1, and front is not called on an
    // empty list.
    auto firstOf = [&](int area) { return rowsOfArea[area].empty() ? 0 : rowsOfArea[area].front(); };
    c.expect(firstOf(4) == 4 && c.i(P, 4, 5) == 3 && c.i(P, 5, 5) == 3 && c.i(P, 6, 5) == 3 &&
                 c.i(P, 6, 8) == 2 && c.i(P, 5, 3) == 4 && c.i(P, 6, 3) == 4,
             P, "rows 4 to 6 are area 4's 3, 3 and 3 fish, the third on the ground");
    c.expect(firstOf(8) == 7 && c.i(P, 7, 5) == 3 && c.i(P, 8, 3) == 8 && c.i(P, 8, 5) >= 2, P,
             "row 8 follows row 7 (3 fish) in area 8");
    c.expect(firstOf(14) == 28, P, "row 28 is area 14's first");
    c.expect(firstOf(36) == 77 && c.i(P, 77, 5) == 2 && c.i(P, 78, 3) == 36 && c.i(P, 78, 8) == 2, P,
             "row 78 (ground) follows row 77 (2 fish) in area 36");
    // Comparing the whole vector also refuses a third point in area 26, not just a change to these
    // two.
    c.expect(rowsOfArea[26] == std::vector<int>{54, 55} && c.i(P, 54, 10) == 1 && c.s(P, 54, 11) == "51" &&
                 c.i(P, 55, 10) == 1 && c.s(P, 55, 11) == "51",
             P, "rows 54 and 55 are area 26's points, kept empty around key 51");
    c.expect(c.i(P, 72, 3) == 34 && c.i(P, 72, 9) == 1 && c.i(P, 73, 3) == 34 && c.i(P, 73, 9) == 1, P,
             "rows 72 and 73 draw area 34's second list");
    // Rows 97 to 101 must hold fields 38 to 42 in step, each as point 1: for k = 4, row 101 is
    // field 42.
    for (int k = 0; k < 5; ++k)
        c.expect(c.i(P, 97 + k, 1) == 38 + k && c.i(P, 97 + k, 2) == 1, P,
                 "experiment room " + str(k + 1) + " point");
}

void checkBattles(Checker& c) {
    const Table B = Table::BATTLE_EVENT;
    for (int r = 1; r <= c.last(B); ++r) {
        checkEventKey(c, B, c.i(B, r, 1), "boss " + str(r));
        c.expect(c.i(B, r, 1) > 0, B, "boss " + str(r) + " starts no event");
        c.expect(c.i(B, r, 8) >= 1 && c.i(B, r, 8) <= c.last(Table::FISH), B, "boss " + str(r) + " fish");
        c.expect(c.s(B, r, 18).starts_with("BGM_"), B, "boss " + str(r) + " music");
        // The battle plays the boss's music by name: it must be in the sound catalogue.
        const std::string bgm = c.s(B, r, 18);
        // The BGM_ prefix alone does not show that the track exists, so the full name must match a
        // catalogue entry exactly.
        c.expect(std::any_of(SoundMaster::music().begin(), SoundMaster::music().end(),
                             [&](const SoundMaster::Entry& e) { return e.name == bgm; }),
                 B, "boss " + str(r) + " music " + bgm + " is not registered");
        for (int col : {12, 13}) {
            const std::string cell = c.s(B, r, col);
            c.expect(cell.empty() || cell == "0" || cell == "1", B,
                     "boss " + str(r) + " column " + str(col) + " is not 0 or 1");
        }
        c.expect(numberList(c.s(B, r, 27)).has_value(), B, "boss " + str(r) + " setanime");
    }
    struct Row {
        int boss, event, fish;
        const char* anime;
    };
    const Row shrines[] = {{1, 22, 191, "1"}, {3, 36, 192, "1"}, {8, 57, 193, "1,2,3"}, {11, 80, 194, "1"}};
    const int win[] = {-1127, -276, 1447, 806, 1347, 776, -50, 0};
    for (const auto& s : shrines) {
        // All cells are gathered into one result, so a shrine boss gives a single line however
        // many of them differ.
        bool ok = c.i(B, s.boss, 1) == s.event && c.i(B, s.boss, 8) == s.fish && c.i(B, s.boss, 9) == 1 &&
                  c.s(B, s.boss, 10).empty() && c.s(B, s.boss, 11).empty() && c.i(B, s.boss, 12) == 0 &&
                  c.i(B, s.boss, 13) == 1 && c.s(B, s.boss, 18) == "BGM_nusi01" &&
                  c.s(B, s.boss, 27) == s.anime && c.i(B, s.boss, 28) == 2 && c.i(B, s.boss, 29) == 2 &&
                  c.i(B, s.boss, 30) == 4;
        // The eight numbers of win belong to columns 19 to 26 in order: k = 0 compares column 19
        // with -1127, and k = 7 compares column 26 with 0.
        for (int k = 0; k < 8; ++k) ok = ok && c.i(B, s.boss, 19 + k) == win[k];
        c.expect(ok, B, "shrine boss " + str(s.boss));
    }
    const int convs[4][4] = {{1029, 1031, 1030, 1032},
                             {2018, 2020, 2019, 2021},
                             {3027, 3029, 3028, 3030},
                             {4027, 4029, 4028, 4030}};
    // Row k of convs belongs to shrines[k], so both arrays must keep the same order. Its four
    // values go to columns 3, 4, 5 and 7, leaving out 6: boss 3 needs 2018, 2020, 2019 and 2021.
    for (int k = 0; k < 4; ++k) {
        const int boss = shrines[k].boss;
        c.expect(c.i(B, boss, 3) == convs[k][0] && c.i(B, boss, 4) == convs[k][1] &&
                     c.i(B, boss, 5) == convs[k][2] && c.i(B, boss, 7) == convs[k][3],
                 B, "shrine boss " + str(boss) + " conversations");
    }
    struct Staged {
        int boss, event, fish, fx, fy, px, py, kx, ky, zx, zy;
    };
    // In each row fx + px is 320 and fy + py is 530, as for boss 10: -9375 + 9695 and -213 + 743.
    // The first and second pairs of the shrines' win numbers add up the same way.
    const Staged staged[] = {{10, 68, 295, -9375, -213, 9695, 743, 9697, 604, -80, -40},
                             {17, 113, 135, -3763, -1360, 4083, 1890, 4223, 1851, 0, 0},
                             {12, 86, 167, -6462, -274, 6782, 804, 6784, 850, -100, -100},
                             {13, 88, 185, -7562, -1703, 7882, 2233, 7884, 2279, 150, -100},
                             {14, 91, 200, -1184, -1678, 1504, 2208, 1576, 2180, 150, 0},
                             {15, 92, 200, -1183, -1693, 1503, 2223, 1576, 2180, 0, -100}};
    for (const auto& s : staged) {
        // The cells are read in the order of the fields of Staged, and want must list them
        // identically. std::equal takes its length from got, so a column added there needs its
        // partner in want.
        const int got[] = {c.i(B, s.boss, 1),  c.i(B, s.boss, 8),  c.i(B, s.boss, 19), c.i(B, s.boss, 20),
                           c.i(B, s.boss, 21), c.i(B, s.boss, 22), c.i(B, s.boss, 23), c.i(B, s.boss, 24),
                           c.i(B, s.boss, 25), c.i(B, s.boss, 26)};
        const int want[] = {s.event, s.fish, s.fx, s.fy, s.px, s.py, s.kx, s.ky, s.zx, s.zy};
        c.expect(std::equal(std::begin(got), std::end(got), std::begin(want)), B,
                 "boss " + str(s.boss) + " staging");
    }
    c.expect(c.s(B, 14, 27) == "10,11,12,13,4" && c.s(B, 15, 27) == "10,11,12,13,4", B,
             "fish-god set-up lists");
    // Boss 9 is held to both its event and its fish, boss 16 to its event alone.
    c.expect(c.i(B, 9, 1) == 64 && c.i(B, 9, 8) == 190 && c.i(B, 16, 1) == 103, B, "bosses 9 and 16");
}

}  // namespace contentCheck

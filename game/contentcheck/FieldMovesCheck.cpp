/*
 * Resolves the moves of the moves table to a target field and a landing point and tests both
 * against the data tables and the drawn layouts. The four tables are first indexed in a Rowset;
 * spotOf then turns a move's spot into six numbers, and the checkMove lambda tests the result for
 * exits, buildings and gates alike. After these come the magic circles and a search from field 1
 * along the named targets and gate rows. All four tables must be present, or nothing is checked.
 */
#include "contentcheck/FieldMovesCheck.h"

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Tables.h"
#include "engine/assets/Library.h"
#include "field/FieldMoves.h"
#include "field/FieldTags.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// A missing column, an empty cell and unreadable text all give 0. Callers rely on that: a target
// of 0 means none, and a landing coordinate of 0 is reported as outside the field.
double num(const std::vector<std::string>& row, std::size_t col) {
    if (col >= row.size() || row[col].empty()) return 0;
    try {
        return std::stod(row[col]);
    } catch (...) {
        return 0;
    }
}

// The tables indexed by the keys that moves use. Where two rows share a key, lock, building and
// area keep the first, because emplace does not overwrite; tiles keeps the last.
struct Rowset {
    std::map<int, std::pair<int, int>> tiles;                          // field -> (x, y)
    std::map<std::pair<int, int>, std::vector<std::string>> lock;      // (field, gate) -> row
    std::map<std::pair<int, int>, std::vector<std::string>> building;  // (field, building) -> row
    std::map<int, std::vector<std::string>> area;                      // field -> its first area row
};

// The six numbers of a spot from the parsed rows, or none.
bool spotOf(const fieldmoves::Spot& s, const Rowset& t, int rowField, int rowGate,
            fieldmoves::Position& out) {
    // A spot's own field and number come first; 0 in either takes the value handed in from the
    // gate row.
    const int field = s.field > 0 ? s.field : rowField;
    const int n = s.number > 0 ? s.number : rowGate;
    if (s.source == fieldmoves::Source::WarpPos) {
        const auto* p = fieldmoves::warpPos(field, s.warpName);
        if (!p) return false;
        out = *p;
        return true;
    }
    if (s.source == fieldmoves::Source::Area) {
        const auto it = t.area.find(field);
        if (it == t.area.end()) return false;
        // The six numbers of an area row stand in columns 7 to 12; those of gate and building
        // rows, read below, in 5 to 10.
        for (std::size_t i = 0; i < 6; ++i) out[i] = num(it->second, 7 + i);
        return true;
    }
    // Two sources remain besides Gate, and both read the building rows; they differ only in the
    // last two numbers, set below.
    const auto& table = s.source == fieldmoves::Source::Gate ? t.lock : t.building;
    const auto it = table.find({field, n});
    if (it == table.end()) return false;
    for (std::size_t i = 0; i < 6; ++i) {
        // Gate values lose their fraction and building values keep it: 318.7 becomes 318 for a
        // gate and stays 318.7 for a building.
        const double v = num(it->second, 5 + i);
        out[i] = s.source == fieldmoves::Source::Gate ? std::trunc(v) : v;
    }
    // Numbers 2 and 3 are the ones checkMove tests as the landing point; here they also replace
    // the last pair.
    if (s.source == fieldmoves::Source::BuildingAtPlayer) {
        out[4] = out[2];
        out[5] = out[3];
    }
    return true;
}

}  // namespace

bool checkFieldMoves(std::ostream& report, const TextLoader::Reader& reader, const rt::Library& library) {
    int broken = 0, facts = 0;
    auto ng = [&](const std::string& what) {
        report << "NG moves: " << what << "\n";
        ++broken;
    };
    Rowset t;
    const auto fieldText = reader("textfile/FieldData.txt");
    const auto lockText = reader("textfile/LockData.txt");
    const auto buildingText = reader("textfile/FieldTatemonoData.txt");
    const auto areaText = reader("textfile/FieldAreaData.txt");
    if (!fieldText || !lockText || !buildingText || !areaText) {
        // This return comes before the counts, so a missing table gives this one line and no
        // summary.
        report << "NG moves: FieldData, LockData, FieldTatemonoData or FieldAreaData is missing\n";
        return false;
    }
    const Rows fields = Tables::rowsOf(*fieldText), locks = Tables::rowsOf(*lockText),
               buildings = Tables::rowsOf(*buildingText);
    for (std::size_t r = 1; r < fields.size(); ++r)
        t.tiles[static_cast<int>(num(fields[r], 0))] = {static_cast<int>(num(fields[r], 4)),
                                                        static_cast<int>(num(fields[r], 5))};
    for (std::size_t r = 1; r < locks.size(); ++r)
        t.lock.emplace(std::make_pair(static_cast<int>(num(locks[r], 3)), static_cast<int>(num(locks[r], 4))),
                       locks[r]);
    for (std::size_t r = 1; r < buildings.size(); ++r)
        t.building.emplace(
            std::make_pair(static_cast<int>(num(buildings[r], 1)), static_cast<int>(num(buildings[r], 2))),
            buildings[r]);
    const Rows areas = Tables::rowsOf(*areaText);
    for (std::size_t r = 1; r < areas.size(); ++r)
        t.area.emplace(static_cast<int>(num(areas[r], 3)), areas[r]);

    auto placed = [&library](int field, const std::string& child) {
        // FIELD_TAGS starts with field 1 at index 0, so the field must be at least 1.
        const std::string layout = "FIELD_" + std::string(FIELD_TAGS[static_cast<std::size_t>(field - 1)]);
        if (!library.hasSymbol(layout)) return true;  // not drawn yet
        for (const auto& c : library.symbol(layout)->children)
            if (c.name == child) return true;
        return false;
    };
    // A move: its target exists and its spot comes from a row and lies inside the target's bounds.
    auto checkMove = [&](const std::string& what, const fieldmoves::Move& m, int rowField, int rowGate) {
        ++facts;
        // Exits and building cases pass 0 for the row's field, so a move of theirs that names no
        // target ends as field 0 and is reported just below.
        const int target = m.target > 0 ? m.target : rowField;
        if (target < 1 || target > 49) {
            ng(what + " leads to field " + std::to_string(target) + ", which does not exist");
            return;
        }
        fieldmoves::Position p{};
        if (!spotOf(m.spot, t, rowField, rowGate, p)) {
            ng(what + " lands on a spot without a row or constant");
            return;
        }
        // For a field without a FieldData row, the map creates a size of 0 by 0, so whatever the
        // landing point is, it is reported as outside.
        const auto tiles = t.tiles[target];
        // A tile is 640 by 1420. A field of 2 by 1 tiles reaches to (1280, 1420): a landing at x
        // 1300 is reported, one at exactly 1280 passes.
        if (p[2] <= 0 || p[3] <= 0 || p[2] > 640.0 * tiles.first || p[3] > 1420.0 * tiles.second)
            ng(what + " lands outside field " + std::to_string(target) + " at (" + std::to_string(p[2]) +
               ", " + std::to_string(p[3]) + ")");
    };

    for (const auto& e : fieldmoves::exits()) {
        const std::string what = "the " + std::string(e.clip) + " of field " + std::to_string(e.field);
        checkMove(what, e.move, 0, 0);
        if (!placed(e.field, std::string(e.clip))) ng(what + " is not placed in its layout");
    }
    for (const auto& c : fieldmoves::buildingCases()) {
        const std::string what =
            "building " + std::to_string(c.building) + " of field " + std::to_string(c.field);
        if (!t.building.count({c.field, c.building})) ng(what + " has no FieldTatemonoData row");
        if (!placed(c.field, "tatemono_" + std::to_string(c.building)))
            ng(what + " is not placed in its layout");
        // Only for these three kinds is the move tested; the others are held to their row and
        // their place in the layout.
        if (c.kind == fieldmoves::Kind::Enter || c.kind == fieldmoves::Kind::ShrineOne ||
            c.kind == fieldmoves::Kind::Door)
            checkMove(what, c.move, 0, 0);
    }
    // Gate rows: each names an existing field, and a gate case reads its target from the row.
    for (const auto& [key, row] : t.lock) {
        const int targetField = static_cast<int>(num(row, 14)), targetGate = static_cast<int>(num(row, 12));
        const std::string what =
            "gate " + std::to_string(key.second) + " of field " + std::to_string(key.first);
        ++facts;
        // The laboratory's circle names no field of its own (999): it warps back where it was entered from.
        const bool circle = key.first == fieldmoves::LABORATORY && key.second == fieldmoves::LABORATORY_GATE;
        // 0 passes: such a gate names no other field, and the cases below skip it.
        if (!circle && (targetField < 0 || targetField > 49))
            ng(what + " names field " + std::to_string(targetField));
        // The first case that matches decides, so the order of gateCases matters: an
        // AnyTargetField case placed ahead of a narrower one for the same field would hide it.
        for (const auto& c : fieldmoves::gateCases()) {
            if (c.field != key.first || c.action != fieldmoves::Action::Move || targetField <= 0) continue;
            const bool hit = (c.match == fieldmoves::Match::Gate && key.second == c.value) ||
                             (c.match == fieldmoves::Match::TargetGate && targetGate == c.value) ||
                             (c.match == fieldmoves::Match::TargetField && targetField == c.value) ||
                             c.match == fieldmoves::Match::AnyTargetField;
            if (!hit) continue;
            // The row's target stands in for what the case leaves open. With target field 12 and
            // target gate 3, a Gate spot without its own field and number is looked up as gate 3
            // of field 12.
            checkMove(what, c.move, targetField, targetGate);
            break;
        }
    }
    // The scale warp lands on the laboratory's circle and back on each layer's.
    for (const auto& mc : fieldmoves::magicCircles()) {
        ++facts;
        if (!t.lock.count({mc.field, mc.gate}))
            ng("the magic circle gate " + std::to_string(mc.gate) + " of field " + std::to_string(mc.field) +
               " has no LockData row");
    }
    // Reachability from a new game's start on layer 1.
    std::set<int> seen{1};
    std::vector<int> todo{1};
    while (!todo.empty()) {
        const int f = todo.back();
        todo.pop_back();
        // The ways out of a field are its named targets and the targets of its gate rows, whether
        // or not a gate starts locked.
        std::vector<int> next = fieldmoves::namedTargets(f);
        for (const auto& [key, row] : t.lock) {
            const int tf = static_cast<int>(num(row, 14));
            if (key.first == f && tf > 0 && tf <= 49) next.push_back(tf);
        }
        // The insert succeeds once for each field, so the search ends even where fields lead back
        // to one another.
        for (int n : next)
            if (n >= 1 && n <= 49 && seen.insert(n).second) todo.push_back(n);
    }
    // The experiment rooms open from the laboratory's doors, which are the laboratory's own cases.
    for (int f = 1; f <= 49; ++f) {
        if (f >= 38 && f <= 42) continue;
        ++facts;
        if (!seen.count(f)) ng("field " + std::to_string(f) + " cannot be reached from the start");
    }
    report << (broken == 0 ? "OK" : "NG") << " field moves: " << facts << " facts, " << broken << " broken\n";
    return broken == 0;
}

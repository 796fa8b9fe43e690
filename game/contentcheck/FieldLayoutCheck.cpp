/*
 * Compares each row of the field table with the library symbol named "FIELD_" plus the row's tag,
 * and prints a line for each difference. The character and event tables are first read into lookup
 * maps keyed by field and number, so that one pass over the field rows can test each child by its
 * name and first key. A missing FieldData ends the check at once; without one of the other two
 * tables, the tests that need it find nothing to compare.
 */
#include "contentcheck/FieldLayoutCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Tables.h"
#include "engine/assets/Library.h"
#include "field/FIELD_BASE.h"

namespace {

// How far from its objective pin an object that a story event has examined may lie.
constexpr double PIN_REACH = 150;

// Gives 0 for text that does not begin with a number or does not fit an int. What follows the
// digits is ignored, so "12a" gives 12.
int toInt(const std::string& s) {
    try {
        return std::stoi(s);
    } catch (...) {
        return 0;
    }
}

// The numbers n of the children named head + n.
std::set<int> numbersOf(const std::set<std::string>& names, const std::string& head) {
    // A set holds each number once and in rising order, which the search for gaps in
    // checkFieldLayouts depends on.
    std::set<int> found;
    for (const auto& n : names) {
        // The bare head is refused here, because all_of over an empty tail would be true.
        if (n.size() <= head.size() || n.compare(0, head.size(), head) != 0) continue;
        const std::string tail = n.substr(head.size());
        // With the head "gate_", "gate_12" gives 12 and "gate_1_b" is left out.
        if (std::all_of(tail.begin(), tail.end(), [](unsigned char c) { return std::isdigit(c); }))
            found.insert(toInt(tail));
    }
    return found;
}

}  // namespace

bool checkFieldLayouts(std::ostream& report, const TextLoader::Reader& reader, const rt::Library& library) {
    const auto text = reader("textfile/FieldData.txt");
    if (!text) {
        report << "NG FieldData.txt: missing\n";
        return false;
    }
    int broken = 0, layouts = 0;
    auto ng = [&](const std::string& layout, const std::string& what) {
        report << "NG " << layout << ": " << what << "\n";
        ++broken;
    };
    const auto rows = Tables::rowsOf(*text);
    // Field and character number -> kind ("キャラ種別"): a fixed fish (2) is hunted through the
    // target operations only the fish-shaped characters have.
    std::map<std::pair<int, int>, int> kinds;
    if (const auto chars = reader("textfile/FieldCharacterData.txt")) {
        const auto crows = Tables::rowsOf(*chars);
        for (std::size_t r = 1; r < crows.size(); ++r)
            if (crows[r].size() > 30) kinds[{toInt(crows[r][1]), toInt(crows[r][4])}] = toInt(crows[r][30]);
    }
    // The story events started by examining an object of a field: (field, object) -> the
    // event's key and its objective pin, when the pin stands on that field.
    struct Pin {
        int key;
        double x, y;
    };
    std::map<std::pair<int, int>, Pin> checkPins;
    std::map<std::string, int> fieldOfTag;
    // Events name the field of their pin by tag, while the maps are keyed by number; this map
    // joins the two.
    for (std::size_t r = 1; r < rows.size(); ++r)
        if (rows[r].size() > 1) fieldOfTag[rows[r][1]] = toInt(rows[r][0]);
    if (const auto events = reader("textfile/EventData.txt")) {
        const auto erows = Tables::rowsOf(*events);
        for (std::size_t r = 1; r < erows.size(); ++r) {
            const auto& e = erows[r];
            if (e.size() < 17 || e[13] != "check") continue;
            const auto f = fieldOfTag.find(e[4]);
            // A pin is kept when its tag and column 14 mean the same field; coordinates on another
            // field say nothing about this layout.
            if (f == fieldOfTag.end() || f->second != toInt(e[14])) continue;
            try {
                checkPins[{f->second, toInt(e[16])}] = {toInt(e[1]), std::stod(e[5]), std::stod(e[6])};
            } catch (...) {
                // A pin without numbers shows nowhere; the event table's own check reports it.
            }
        }
    }
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.size() < 6) continue;
        const std::string tag = row[1];
        const std::string layout = "FIELD_" + tag;
        // A field the scene cannot build: no drawn layout or no class over it.
        const bool drawn = library.hasSymbol(layout);
        if (!drawn) ng(layout, "is not drawn: field " + row[0] + " cannot be built");
        if (!rt::ClassRegistry::instance().find(FIELD_BASE::registryName(tag)))
            ng(layout, "no field class is registered as " + FIELD_BASE::registryName(tag));
        // An undrawn field is left only after both facts above are tested, since everything below
        // reads its children.
        if (!drawn) continue;
        ++layouts;
        const int cols = toInt(row[4]), tileRows = toInt(row[5]);
        std::set<std::string> names;
        const int fieldNo = toInt(row[0]);
        for (const auto& c : library.symbol(layout)->children) {
            names.insert(c.name);
            // An object that a story event asks the player to examine lies where its pin shows.
            if (c.name.rfind("checkObject_", 0) == 0 && !c.keys.empty()) {
                // 12 is the length of "checkObject_", so "checkObject_7" looks up object 7 of this
                // field.
                const auto pin = checkPins.find({fieldNo, toInt(c.name.substr(12))});
                // The first key gives the position, and an absent coordinate counts as 0. Each
                // axis is compared alone: with the pin at (1000, 800), an object at (1100, 960) is
                // reported, because 160 down is more than 150.
                const double x = c.keys.front().x.value_or(0), y = c.keys.front().y.value_or(0);
                if (pin != checkPins.end() &&
                    (std::abs(x - pin->second.x) > PIN_REACH || std::abs(y - pin->second.y) > PIN_REACH))
                    ng(layout, c.name + " lies at (" + std::to_string(x) + ", " + std::to_string(y) +
                                   "), away from the pin of story key " + std::to_string(pin->second.key));
            }
            if (c.name.rfind("character_", 0) != 0) continue;
            const auto kind = kinds.find({fieldNo, toInt(c.name.substr(10))});
            if (kind != kinds.end() && kind->second == 2 && c.ref.find("NpcFriendFish") == std::string::npos)
                ng(layout, c.name + " is a " + c.ref + " on a fixed fish's row (kind 2)");
        }
        // Tiles are named by row, then column, both from 1: a grid of 2 columns and 3 rows needs
        // haikei_1_1 to haikei_3_2.
        for (int i = 1; i <= tileRows; ++i)
            for (int j = 1; j <= cols; ++j) {
                const std::string tile = "haikei_" + std::to_string(i) + "_" + std::to_string(j);
                if (!names.count(tile)) ng(layout, "no backdrop tile " + tile);
            }
        for (const char* head :
             {"under_", "tatemono_", "gate_", "checkObject_", "teikiBonusPearl_", "teikiBonusMoney_",
              "takarabako_", "takarabakoGold_", "character_", "enemyPoint_", "eventPoint_"}) {
            const auto found = numbersOf(names, head);
            int expect = 1;
            for (int n : found) {
                // For the numbers 1, 2, 4 and 5 the walk expects 3, meets 4 and stops, so one gap
                // gives one line and not one for each later number.
                if (n != expect) {
                    ng(layout, std::string(head) + std::to_string(n) + " lies beyond a gap (no " + head +
                                   std::to_string(expect) + ") and is never collected");
                    break;
                }
                ++expect;
            }
        }
        // A layout without a wave row passes; once one tile is there, the count must equal the
        // columns.
        const auto wave = numbersOf(names, "haikei3_1_");
        if (!wave.empty() && static_cast<int>(wave.size()) != cols)
            ng(layout, "the wave row haikei3_1_* has " + std::to_string(wave.size()) + " of " +
                           std::to_string(cols) + " tiles");
        for (const char* figure : {"_playerMC", "_friendMC", "_effectAwaMC"})
            if (!names.count(figure)) ng(layout, std::string("no ") + figure);
    }
    // The broken count is of facts, so one layout can add several, and an undrawn field adds to it
    // without being counted among the layouts.
    report << (broken == 0 ? "OK" : "NG") << " field layouts: " << layouts << " checked, " << broken
           << " broken\n";
    return broken == 0;
}

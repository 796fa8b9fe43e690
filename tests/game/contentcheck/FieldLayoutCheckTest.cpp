// The layout check reports what would silently break a field: gaps, missing tiles, a partial
// wave row, missing figures, a tag without its class, a field row without its layout and an object
// a story event has examined away from the event's pin.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>

#include "TextManager.h"
#include "contentcheck/FieldLayoutCheck.h"
#include "support/FieldWorld.h"

namespace fieldtest {
namespace {

struct Case {
    std::string layout;  // declared for ROOM_01 (2 x 1) or NOWHERE (2 x 1, a tag with no class)
    std::vector<Placed> things;
    int cols;
    std::vector<std::string> reports;  // fragments of NG lines; none means it passes
    // The field table's rows besides the layout's own (by tag), drawn or not.
    std::vector<std::string> otherRows = {};
};

TEST(FieldLayoutCheck, ReportsWhatTheFieldWouldSilentlyIgnore) {
    const auto figs = figures();
    auto with = [&figs](std::vector<Placed> extra) {
        extra.insert(extra.end(), figs.begin(), figs.end());
        return extra;
    };
    const std::vector<Case> cases = {
        {"FIELD_ROOM_01", with({{"character_1", "c", 0, 0}, {"character_2", "c", 0, 0}}), 2, {}},
        {"FIELD_ROOM_01",
         with({{"character_1", "c", 0, 0}, {"character_4", "c", 0, 0}}),
         2,
         {"FIELD_ROOM_01: character_4 lies beyond a gap (no character_2)"}},
        {"FIELD_ROOM_01", with({{"gate_2", "c", 0, 0}}), 2, {"gate_2 lies beyond a gap (no gate_1)"}},
        {"FIELD_ROOM_01", with({}), 1, {"no backdrop tile haikei_1_2"}},
        {"FIELD_ROOM_01",
         with({{"haikei3_1_1", "c", 0, 0}}),
         2,
         {"the wave row haikei3_1_* has 1 of 2 tiles"}},
        {"FIELD_ROOM_01", {}, 2, {"no _playerMC", "no _friendMC"}},
        {"FIELD_NOWHERE", with({}), 2, {"no field class is registered as field.FIELD_NOWHERE"}},
        // A row of the field table with no drawn layout names a field the scene cannot build.
        {"FIELD_ROOM_01", with({}), 2, {"FIELD_ROOM_02: is not drawn: field 9 cannot be built"}, {"ROOM_02"}},
        // Character 45 of the first layer is a fixed fish: a person may not stand there.
        {"FIELD_KAITEI",
         with({{"character_45", "c", 0, 0}}),
         2,
         {"character_45 is a c on a fixed fish's row (kind 2)"}},
        // Object 26 of the first layer is the clerk that story key 12 has examined at its pin
        // (3980.35, 3300.85); one pin's reach off either way is too far.
        {"FIELD_KAITEI",
         with({{"checkObject_26", "c", 3980.35 + 151, 3300.85}}),
         2,
         {"checkObject_26 lies at (4131.350000, 3300.850000), away from the pin of story key 12"}},
        {"FIELD_KAITEI",
         with({{"checkObject_26", "c", 3980.35, 3300.85 - 151}}),
         2,
         {"away from the pin of story key 12"}},
    };
    for (const auto& c : cases) {
        rt::Library lib;
        lib.loadJson(R"({"symbols": [{"name": "c"}]})", "parts");
        lib.loadJson(layoutJson(c.layout, c.cols, 1, c.things), "layout");
        std::ostringstream report;
        // The shipped field table cut to the case's rows, with one more row for a tag that no class
        // serves.
        std::vector<std::string> kept = c.otherRows;
        kept.push_back(c.layout.substr(std::string("FIELD_").size()));
        const auto shipped = TextManager::installationDirectoryReader();
        const TextLoader::Reader reader = [shipped, kept](const std::string& path) {
            auto text = shipped(path);
            if (!text || path != "textfile/FieldData.txt") return text;
            *text += "\n50\tNOWHERE\t-\t-\t2\t1\n";
            std::istringstream lines(*text);
            std::string line, cut;
            for (bool header = true; std::getline(lines, line); header = false) {
                const auto tab = line.find('\t');
                const std::string tag =
                    tab == std::string::npos ? "" : line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
                if (header || std::find(kept.begin(), kept.end(), tag) != kept.end()) cut += line + "\n";
            }
            return std::optional<std::string>(cut);
        };
        const bool ok = checkFieldLayouts(report, reader, lib);
        EXPECT_EQ(ok, c.reports.empty()) << report.str();
        for (const auto& r : c.reports) EXPECT_NE(report.str().find(r), std::string::npos) << report.str();
    }
}

}  // namespace
}  // namespace fieldtest

// The moves check finds the faults that would strand the player: a spot without its row, a
// landing outside the target's bounds, an exit clip that a drawn layout lacks.
#include <gtest/gtest.h>

#include <sstream>

#include "TextManager.h"
#include "contentcheck/FieldMovesCheck.h"
#include "engine/assets/Library.h"
#include "support/FieldWorld.h"

namespace fieldtest {
namespace {

// The shipped tables with one file's rows edited.
TextLoader::Reader editedReader(const std::string& file, std::function<void(std::string&)> edit) {
    const auto shipped = TextManager::installationDirectoryReader();
    return [shipped, file, edit](const std::string& path) {
        auto text = shipped(path);
        if (text && path == "textfile/" + file) edit(*text);
        return text;
    };
}

// Removes the data row whose first cells are `head` (No, then the columns that follow).
void dropRow(std::string& text, const std::string& head) {
    const auto at = text.find("\n" + head);
    if (at == std::string::npos) return;
    const auto end = text.find('\n', at + 1);
    text.erase(at, end == std::string::npos ? std::string::npos : end - at);
}

TEST(FieldMovesCheck, TheShippedTablesPassAndBrokenRowsAreNamed) {
    rt::Library lib;
    std::ostringstream ok;
    EXPECT_TRUE(checkFieldMoves(ok, TextManager::installationDirectoryReader(), lib)) << ok.str();

    struct Case {
        std::string file, head;  // the row dropped
        std::string report;
    };
    const std::vector<Case> cases{
        {"LockData.txt", "55\t", "the magic circle gate 14 of field 16 has no LockData row"},
        {"FieldTatemonoData.txt", "28\t8\t6\t", "the outMC of field 9 lands on a spot without a row"},
        {"LockData.txt", "21\t", "gate 17 of field 1 lands on a spot without a row"},
        {"FieldAreaData.txt", "65\t\t", "building 3 of field 37 lands on a spot without a row"},
    };
    for (const auto& c : cases) {
        std::ostringstream report;
        const bool passed =
            checkFieldMoves(report, editedReader(c.file, [&c](std::string& t) { dropRow(t, c.head); }), lib);
        EXPECT_FALSE(passed) << c.report;
        EXPECT_NE(report.str().find(c.report), std::string::npos) << report.str();
    }
}

TEST(FieldMovesCheck, ADrawnLayoutMustPlaceTheClipsAndBuildingsTheTableNames) {
    rt::Library lib;
    lib.loadJson(R"({"symbols": [{"name": "c"}]})", "parts");
    lib.loadJson(layoutJson("FIELD_ROOM_01", 2, 1, figures()), "room");
    lib.loadJson(layoutJson("FIELD_KAITEI_05", 16, 2, {{"tatemono_1", "c", 0, 0}}), "layer5");
    std::ostringstream report;
    EXPECT_FALSE(checkFieldMoves(report, TextManager::installationDirectoryReader(), lib));
    EXPECT_NE(report.str().find("the outMC of field 3 is not placed in its layout"), std::string::npos)
        << report.str();
    EXPECT_NE(report.str().find("building 2 of field 35 is not placed in its layout"), std::string::npos);
    EXPECT_EQ(report.str().find("building 1 of field 35 is not placed"), std::string::npos);
}

}  // namespace
}  // namespace fieldtest

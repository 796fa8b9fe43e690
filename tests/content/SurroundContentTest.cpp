// The content check of the symbols around play: a copy of the content with the help, ending or
// opening symbols broken is reported with what the code would miss.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "contentcheck/ContentValidator.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Edits the symbols of one library file of the copy.
void editLibrary(const fs::path& content, const char* file, const std::function<void(json& symbols)>& edit) {
    const fs::path p = content / "library" / file;
    json doc = json::parse(storage_test::readFile(p));
    edit(doc["symbols"]);
    storage_test::writeFile(p, doc.dump());
}

json* symbolNamed(json& symbols, const std::string& name) {
    for (auto& s : symbols)
        if (s["name"] == name) return &s;
    return nullptr;
}

struct BreakCase {
    const char* what;
    const char* file;
    std::function<void(json&)> breakIt;
    const char* report;
};

// Each case checks a whole copy of the content; as cases of their own they run side by side.
const std::vector<BreakCase>& breakCases() {
    static const std::vector<BreakCase> cases{
        {"a help page removed", "help.json",
         [](json& symbols) {
             for (auto it = symbols.begin(); it != symbols.end(); ++it)
                 if ((*it)["name"] == "help_page_05") {
                     symbols.erase(it);
                     return;
                 }
         },
         "NG library: no symbol help_page_05"},
        {"the turtle's arrow removed", "opening.json",
         [](json& symbols) {
             json& kids = (*symbolNamed(symbols, "Op3MC"))["children"];
             for (auto it = kids.begin(); it != kids.end(); ++it)
                 if ((*it)["name"] == "yajirushi") {
                     kids.erase(it);
                     return;
                 }
         },
         "NG library: Op3MC has no child yajirushi"},
        {"the hatch of one frame", "opening.json",
         [](json& symbols) {
             json& hatch = *symbolNamed(symbols, "OpHatch");
             hatch["frames"] = 1;
             json& kids = hatch["children"];
             for (auto it = kids.begin(); it != kids.end(); ++it)
                 if ((*it)["name"] == "open") {
                     kids.erase(it);
                     return;
                 }
         },
         "NG library: Op2MC's hatch has not its two frames"},
        {"the ending's white cover removed", "ending.json",
         [](json& symbols) {
             json& kids = (*symbolNamed(symbols, "EndingPopBody"))["children"];
             for (auto it = kids.begin(); it != kids.end(); ++it)
                 if ((*it)["name"] == "whiteFadeMC") {
                     kids.erase(it);
                     return;
                 }
         },
         "NG library: EndingPop has no child _mc.whiteFadeMC"},
        {"the descent's shark removed", "opening.json",
         [](json& symbols) {
             json& kids = (*symbolNamed(symbols, "OpMC"))["children"];
             for (auto it = kids.begin(); it != kids.end(); ++it)
                 if ((*it)["name"] == "sameMC") {
                     kids.erase(it);
                     return;
                 }
         },
         "NG library: OpMC has no child sameMC"},
        {"a rod taken out of the first layer", "fields.json",
         [](json& symbols) {
             json& kids = (*symbolNamed(symbols, "FIELD_KAITEI"))["children"];
             for (auto it = kids.begin(); it != kids.end(); ++it)
                 if ((*it)["name"] == "turizaoAnimMC22") {
                     kids.erase(it);
                     return;
                 }
         },
         "NG library: FIELD_KAITEI has no child turizaoAnimMC22"},
        {"the sea-surface scene placed as the turtle's", "fields.json",
         [](json& symbols) {
             for (auto& kid : (*symbolNamed(symbols, "FIELD_KAITEI"))["children"])
                 if (kid["name"] == "op2MC") kid["symbol"] = "Op3MC";
         },
         "NG library: FIELD_KAITEI's op2MC is not a Op2MC"},
        {"the rod without its way back", "cast.json",
         [](json& symbols) { (*symbolNamed(symbols, "map_turizao_01_b"))["labels"].erase("modori"); },
         "NG library: map_turizao_01_b has no label modori"},
    };
    return cases;
}

class SurroundContent : public ::testing::TestWithParam<std::size_t> {};

TEST_P(SurroundContent, AMissingPageChildOrFrameIsReported) {
    const BreakCase& c = breakCases().at(GetParam());
    rt::LogCapture quiet;
    storage_test::TempDir copy;
    fs::copy(fs::path(VELMORA_CONTENT_DIR), copy.path(), fs::copy_options::recursive);
    editLibrary(copy.path(), c.file, c.breakIt);
    std::ostringstream report;
    EXPECT_EQ(runContentCheck(copy.path().string(), report), 1) << c.what;
    EXPECT_NE(report.str().find(c.report), std::string::npos) << c.what << "\n" << report.str();
}

INSTANTIATE_TEST_SUITE_P(Breaks, SurroundContent, ::testing::Range<std::size_t>(0, breakCases().size()));

}  // namespace

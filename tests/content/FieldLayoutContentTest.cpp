// The shipped field layouts: one for each of the 49 tags, whole by the layout check and walkable
// by the walking check against the installed tables.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "TextManager.h"
#include "contentcheck/ContentValidator.h"
#include "contentcheck/FieldLayoutCheck.h"
#include "contentcheck/FieldWalkCheck.h"
#include "engine/assets/Library.h"
#include "field/FieldTags.h"

namespace {

rt::Library& shipped() {
    static rt::Library* lib = [] {
        auto* l = new rt::Library;
        l->loadDirectory(rt::Library::defaultDirectory());
        return l;
    }();
    return *lib;
}

TEST(FieldLayoutContent, EveryTagHasItsLayout) {
    for (const auto tag : FIELD_TAGS) EXPECT_TRUE(shipped().hasSymbol("FIELD_" + std::string(tag))) << tag;
}

TEST(FieldLayoutContent, TheLayoutsAreWholeAndWalkable) {
    const auto reader = TextManager::installationDirectoryReader();
    std::ostringstream report;
    EXPECT_TRUE(checkFieldLayouts(report, reader, shipped())) << report.str();
    EXPECT_NE(report.str().find("field layouts: 49 checked"), std::string::npos) << report.str();
    std::ostringstream walks;
    EXPECT_TRUE(checkFieldWalks(walks, reader, shipped(), fieldArrivalsFromTables(reader))) << walks.str();
    EXPECT_NE(walks.str().find("field walks: 49 checked"), std::string::npos) << walks.str();
}

// The people and objects drawn in the checked fields are the ones their rows name, each with its
// row.
TEST(FieldLayoutContent, TheCheckedFieldsCastsMatchTheirRows) {
    std::ostringstream report;
    EXPECT_TRUE(validateFieldCasts(report, TextManager::installationDirectoryReader(), shipped()))
        << report.str();
    EXPECT_NE(report.str().find("field casts: " + std::to_string(std::size(CAST_CHECKED_FIELDS)) + " fields"),
              std::string::npos)
        << report.str();
}

// The layouts place what the field code reaches by name: figures, exits and the numbered kinds
// of the tables (spot checks over the layers and the small places).
TEST(FieldLayoutContent, PlacesTheNamedChildren) {
    struct Want {
        std::string layout;
        std::vector<std::string> children;
    };
    const std::vector<Want> wants = {
        {"FIELD_KAITEI",
         {"haikei_3_16", "haikei3_1_16", "tatemono_22", "gate_18", "eventPoint_8", "enemyPoint_20",
          "takarabako_1", "takarabakoGold_1", "teikiBonusMoney_1", "teikiBonusPearl_1"}},
        {"FIELD_KAITEI_05", {"haikei_2_16", "gate_6", "tatemono_3", "enemyPoint_15", "eventPoint_3"}},
        {"FIELD_HASIGO_03", {"outMC", "out2MC", "eventPoint_1"}},
        {"FIELD_UNIQUE_UROKO", {"tatemono_7", "gate_1", "takarabako_1", "takarabakoGold_1"}},
        {"FIELD_UNIQUE_MIDBOSS_03", {"outMC", "enemyPoint_1"}},
        {"FIELD_ROOM_18", {"gate_1", "outMC", "haikei_1_4"}},
    };
    for (const auto& w : wants) {
        ASSERT_TRUE(shipped().hasSymbol(w.layout)) << w.layout;
        const auto s = shipped().symbol(w.layout);
        for (const auto& name : w.children) {
            bool found = false;
            for (const auto& c : s->children) found = found || c.name == name;
            EXPECT_TRUE(found) << w.layout << " lacks " << name;
        }
        for (const char* figure : {"_playerMC", "_friendMC", "_effectAwaMC"}) {
            bool found = false;
            for (const auto& c : s->children) found = found || c.name == figure;
            EXPECT_TRUE(found) << w.layout << " lacks " << figure;
        }
    }
}

}  // namespace

// The cast check holds a field's drawn people and objects to the rows that name them, both ways:
// over the shipped tables and a small drawing of the treasure hunter's house (field 4), each
// fault below is reported and the whole house passes.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "TextManager.h"
#include "contentcheck/ContentValidator.h"
#include "engine/assets/Library.h"

namespace {

using Cast = std::vector<std::pair<std::string, std::string>>;  // instance name, class

// The house as the tables describe it: seven people and three beds.
Cast wholeHouse() {
    return {{"character_1", "mobu_006"},
            {"character_2", "mobu_012"},
            {"character_3", "mobu_005"},
            {"character_4", "NpcTakara_005"},
            {"character_5", "mobu_012"},
            {"character_6", "mobu_005"},
            {"character_7", "mobu_006"},
            {"checkObject_1", "map_furniture_bed_03"},
            {"checkObject_2", "map_furniture_bed_03_b"},
            {"checkObject_3", "map_furniture_bed_03"},
            {"eventPoint_1", "field_pointMC"}};
}

std::string layoutJson(const std::string& name, const Cast& cast) {
    std::string children;
    for (const auto& [n, cls] : cast) {
        if (!children.empty()) children += ",";
        children += R"({"name": ")" + n + R"(", "symbol": ")" + cls + R"("})";
    }
    return R"({"symbols": [{"name": ")" + name + R"(", "children": [)" + children + "]}]}";
}

Cast without(Cast cast, const std::string& name) {
    std::erase_if(cast, [&](const auto& p) { return p.first == name; });
    return cast;
}

Cast with(Cast cast, const std::string& name, const std::string& cls) {
    cast = without(std::move(cast), name);
    cast.emplace_back(name, cls);
    return cast;
}

using Edit = std::function<std::string(std::string)>;

// Replaces the first line that starts with `head` by that line with `from` changed to `to`, and
// keeps the original line when `keep` (a copy of a row under another number).
Edit editLine(std::string head, std::string from, std::string to, bool keep = false) {
    return [=](std::string text) {
        const std::size_t at = text.find("\n" + head);
        if (at == std::string::npos) return text;
        const std::size_t end = text.find('\n', at + 1);
        std::string line = text.substr(at + 1, end - at - 1);
        const std::size_t p = line.find(from);
        if (p == std::string::npos) return text;
        std::string changed = line;
        changed.replace(p, from.size(), to);
        text.replace(at + 1, line.size(), keep ? line + "\n" + changed : changed);
        return text;
    };
}

struct Case {
    const char* what;
    Cast cast;
    std::string file;  // the table edited, or none
    Edit edit;
    std::vector<std::string> reports;  // fragments of NG lines; none: the house passes
};

TEST(ContentCheckCast, HoldsPlacedPeopleAndObjectsToTheirRowsBothWays) {
    const std::vector<Case> cases = {
        {"the whole house", wholeHouse(), "", nullptr, {}},
        {"a person the tables name is not drawn",
         without(wholeHouse(), "character_7"),
         "",
         nullptr,
         {"NG FieldCharacterData.txt: row 87 names character_7, which FIELD_UNIQUE_TAKARA does not place",
          "NG KaiwaMobuData.txt: row 211 is a conversation of character_7, which FIELD_UNIQUE_TAKARA does "
          "not "
          "place"}},
        {"a bed the tables name is not drawn",
         without(wholeHouse(), "checkObject_2"),
         "",
         nullptr,
         {"NG FieldCheckObjectData.txt: row 44 names checkObject_2",
          "NG KaiwaCheckData.txt: row 94 is a conversation of checkObject_2"}},
        {"a drawn person without a row",
         with(wholeHouse(), "character_8", "mobu_006"),
         "",
         nullptr,
         {"NG FIELD_UNIQUE_TAKARA: character_8 is placed but has no row of field 4 in "
          "FieldCharacterData.txt"}},
        {"a drawn object without a row",
         with(wholeHouse(), "checkObject_4", "map_furniture_bed_03"),
         "",
         nullptr,
         {"NG FIELD_UNIQUE_TAKARA: checkObject_4 is placed but has no row of field 4 in "
          "FieldCheckObjectData.txt"}},
        {"the treasure hunter drawn as a townsman",
         with(wholeHouse(), "character_4", "mobu_006"),
         "",
         nullptr,
         {"row 84 is a NpcTakara_005, but FIELD_UNIQUE_TAKARA places character_4 as a mobu_006"}},
        // A variant of the memo's class is its own: the sleeping hunter's bed is a bed.
        {"a bed drawn as a class whose name only begins like the memo's",
         with(wholeHouse(), "checkObject_1", "map_furniture_bed_033"),
         "",
         nullptr,
         {"row 43 is a map_furniture_bed_03, but FIELD_UNIQUE_TAKARA places checkObject_1 as a "
          "map_furniture_bed_033"}},
        {"a person's conversation for someone not in the house",
         wholeHouse(),
         "KaiwaMobuData.txt",
         editLine("211\t4\t7\t", "211\t4\t7\t", "211\t4\t9\t", true),
         {"NG KaiwaMobuData.txt: row 212 is a conversation of character_9"}},
        {"a story event started by talking to someone not in the house",
         wholeHouse(),
         "EventData.txt",
         editLine("98\t110\t", "\tother\t4\t\t4\t", "\ttalk\t4\t\t9\t"),
         {"NG EventData.txt: key 110 is started by talking to character_9, which FIELD_UNIQUE_TAKARA does "
          "not "
          "place"}},
        {"a story event waiting on someone not in the house",
         wholeHouse(),
         "EventData.txt",
         editLine("98\t110\t", "\tother\t4\t\t4\t", "\tother\t4\t\t9\t"),
         {"NG EventData.txt: key 110 waits on character_9, which FIELD_UNIQUE_TAKARA does not place"}},
        {"a story event handing an absent person to its conversation",
         wholeHouse(),
         "EventData.txt",
         editLine("21\t18\t", "\ttalk\t4\t\t4\t", "\ttalk\t4\t\t4\t4,9"),
         {"NG EventData.txt: row 21 hands character_9 to its conversation"}},
        {"a story event at a point not drawn",
         wholeHouse(),
         "EventData.txt",
         editLine("41\t109\t", "\tfield\t4\t\t", "\tdistance\t4\t\t2"),
         {"key 109 is started at eventPoint_2, which FIELD_UNIQUE_TAKARA does not place"}},
        {"a bed's examination that pulls the diver up without a rod",
         wholeHouse(),
         "KaiwaCheckData.txt",
         editLine("95\t4\t3\t", "ぐしゃぐしゃだ\t", "ぐしゃぐしゃだ\tevent_turare"),
         {"NG FIELD_UNIQUE_TAKARA: object 3's examination pulls the diver up, but no turizaoAnimMC3 is "
          "placed"}},
        {"the house not drawn at all", {}, "", nullptr, {"field 4 has no drawn layout FIELD_UNIQUE_TAKARA"}},
    };
    const auto shipped = TextManager::installationDirectoryReader();
    for (const auto& c : cases) {
        rt::Library lib;
        if (!c.cast.empty()) lib.loadJson(layoutJson("FIELD_UNIQUE_TAKARA", c.cast), "house");
        const TextLoader::Reader reader = [&](const std::string& path) {
            auto text = shipped(path);
            if (text && c.edit && path == "textfile/" + c.file) *text = c.edit(*text);
            return text;
        };
        std::ostringstream report;
        const int fields[] = {4};
        const bool ok = validateFieldCasts(report, reader, lib, fields);
        EXPECT_EQ(ok, c.reports.empty()) << c.what << "\n" << report.str();
        for (const auto& r : c.reports)
            EXPECT_NE(report.str().find(r), std::string::npos) << c.what << "\n" << report.str();
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "Tables.h"
#include "TextManager.h"
#include "contentcheck/ContentValidator.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace {

// The shipped files, with one of them changed by `edit` (or dropped when it returns nothing).
TextLoader::Reader editedContent(const std::string& file,
                                 std::function<std::optional<std::string>(std::string)> edit) {
    auto shipped = TextManager::installationDirectoryReader();
    return [=](const std::string& path) -> std::optional<std::string> {
        auto text = shipped(path);
        if (text && path == "textfile/" + file) return edit(*text);
        return text;
    };
}

// Replaces the first occurrence of `from` in the text.
std::function<std::optional<std::string>(std::string)> replaceOnce(std::string from, std::string to) {
    return [=](std::string text) -> std::optional<std::string> {
        auto at = text.find(from);
        if (at == std::string::npos) return text;
        return text.replace(at, from.size(), to);
    };
}

}  // namespace

TEST(Content, ShippedTablesHoldEveryFactTheGameRelies) {
    std::ostringstream report;
    const bool ok = validateContent(report);
    EXPECT_TRUE(ok) << report.str();
    EXPECT_NE(report.str().find("0 broken"), std::string::npos) << report.str();
}

TEST(Content, AllThirtyNineFilesLoadThroughTheDefaultReader) {
    TextManager tm;
    for (std::string_view name : TextManager::DATA_FILES) tm.addFile(std::string(name));
    EXPECT_EQ(tm.textLoaderArr.size(), 39u);
    Tables tables(
        tm, [] { return 1; }, [] { return 1; });
    EXPECT_EQ(tables.getRankDataNextLevelUpExp(199), 26866906);
    EXPECT_EQ(tables.getLockDataMoney(1), 50);
    EXPECT_EQ(tables.getFieldCharacterDataCharacterName(1), "おさかな博士");
    EXPECT_EQ(tables.getKaiwaCheckDataNo(9995), 5);
    EXPECT_EQ(tables.getEventDataMatchEventKeyIndex(60), 14);
    EXPECT_EQ(tables.getFieldAreaDataAreaNoMatchIndex(11), 13);
}

TEST(Content, CheckCatchesBrokenFacts) {
    struct Case {
        const char* file;
        std::function<std::optional<std::string>(std::string)> edit;
        const char* report;
    };
    const std::vector<Case> cases = {
        {"LockData.txt", [](std::string) { return std::optional<std::string>(); }, "LockData.txt"},
        // Key 104 moved away from key 105.
        {"EventData.txt", replaceOnce("\t104\t", "\t999\t"), "key 104's row must directly precede key 105's"},
        {"FishZukanSortData.txt", replaceOnce("\n1\t", "\n1\t9"), "inversion"},
        {"LockData.txt", replaceOnce("壊れた土管\t50\t", "壊れた土管\t60\t"),
         "field 1 gate 1 column 2 is not 50"},
        {"QuestData.txt", replaceOnce("さかな系", "さかな系\textra"), "cells, the header"},
        {"RankData.txt", replaceOnce("\n3\t206\t", "\n3\t205\t"), "level 3 breaks the rank curve"},
        {"EnemySyutugenData.txt", replaceOnce("1,", "1,,"), "list 1"},
        // Area 4's weights all 1: bait 3 takes 5 from every fish below rank B.
        {"EnemySyutugenData.txt",
         replaceOnce("70,60,25,25,60,40,70,70,12,40,60,25", "1,1,1,1,1,1,1,1,1,1,1,1"),
         "whose weights total under 1 with bait 3"},
        // Boss 2's music renamed to a track that is not in the sound catalogue.
        {"BattleEventData.txt", replaceOnce("\tBGM_batoru02\t", "\tBGM_named006\t"),
         "boss 2 music BGM_named006 is not registered"},
        // Boss 2's "to the preserve" cell set to 2.
        {"BattleEventData.txt", replaceOnce("\t54\t1\t", "\t54\t2\t"), "boss 2 column 12 is not 0 or 1"},
        // What the action button names and draws: a shop building, a door, a story key of its names.
        {"FieldTatemonoData.txt", replaceOnce("\n25\t8\t3\t", "\n25\t8\t30\t"),
         "no shop building 3 of field 8"},
        {"LockData.txt", replaceOnce("\t扉\t1000\t1\t18\t", "\t扉\t1000\t1\t58\t"),
         "no door: gate 18 of field 1"},
        // The far arrivals put back in front of their gates: out of layer 3's cave, back from the
        // long ladder.
        {"LockData.txt", replaceOnce("\t-3156\t-1575\t3476\t2105\t", "\t-5881.35\t-370.6\t6201.35\t900.6\t"),
         "field 16 gate 11 column 5 is not -3156"},
        {"LockData.txt", replaceOnce("\t4462\t3532\t4462\t3532\t", "\t4462\t3532\t8700.4\t3302.25\t"),
         "field 1 gate 17 column 9 is not 4462"},
        {"EventData.txt", replaceOnce("\n23\t83\t", "\n23\t8300\t"), "no row for event key 83"},
        // A minimap tag that names no layer and no field.
        {"EventData.txt", replaceOnce("\tKAITEI_05\t", "\tKAITEI_07\t"), "pin tag KAITEI_07"},
        // An achievement renamed, a second line break in the conditions, battle item 9 renamed.
        {"ZissekiData.txt", replaceOnce("お魚検定3級", "さかな博士"), "achievement 3 name"},
        {"ZissekiData.txt", replaceOnce("図鑑を20種類埋めた", "図鑑を20種類@埋めた"),
         "achievement 1 line break"},
        {"Item2Data.txt", replaceOnce("復活のお守り", "ふっかつ"), "battle item 9 is the revival charm"},
    };
    rt::LogCapture quiet;
    for (const auto& c : cases) {
        std::ostringstream report;
        EXPECT_FALSE(validateContent(report, editedContent(c.file, c.edit))) << c.file;
        EXPECT_NE(report.str().find(c.report), std::string::npos) << c.file << "\n" << report.str();
    }
}

// An author checks an edited copy of the content: the check reads the tables of the directory it
// is given (`velmora --check-content --content DIR`), and the installation's when given none.
TEST(Content, CheckOfAContentCopyReadsTheCopy) {
    namespace fs = std::filesystem;
    const auto copyOfContent = [](const storage_test::TempDir& dir) {
        fs::copy(fs::path(VELMORA_CONTENT_DIR) / "textfile", dir / "textfile", fs::copy_options::recursive);
        return (dir / "textfile").string();
    };
    {
        storage_test::TempDir good;
        copyOfContent(good);
        std::ostringstream report;
        EXPECT_EQ(runContentCheck(good.path().string(), report), 0) << report.str();
        EXPECT_NE(report.str().find("0 broken"), std::string::npos) << report.str();
    }
    struct Case {
        const char* what;
        std::function<void(const fs::path& textfile)> breakIt;
        const char* report;
    };
    const std::vector<Case> cases = {
        {"a price changed",
         [](const fs::path& textfile) {
             const fs::path lock = textfile / "LockData.txt";
             auto edited = replaceOnce("壊れた土管\t50\t", "壊れた土管\t60\t")(storage_test::readFile(lock));
             storage_test::writeFile(lock, *edited);
         },
         "NG LockData.txt: field 1 gate 1 column 2 is not 50"},
        {"a table removed", [](const fs::path& textfile) { fs::remove(textfile / "QuestData.txt"); },
         "NG QuestData.txt"},
        {"a table of bytes that are no text",
         [](const fs::path& textfile) {
             std::string text = storage_test::readFile(textfile / "Item1Data.txt");
             const auto third = text.find('\n', text.find('\n', text.find('\n') + 1) + 1);
             text.insert(third + 1, std::string("\x00\xff\x13", 3));
             storage_test::writeFile(textfile / "Item1Data.txt", text);
         },
         "NG Item1Data.txt: row 3 is not UTF-8 text"},
        {"a master copy that is no database",
         [](const fs::path& textfile) {
             storage_test::writeFile(textfile.parent_path() / "vemoDB_Master.db", std::string(4096, 'x'));
         },
         "NG vemoDB_Master.db: not a sound database"},
    };
    rt::LogCapture quiet;
    for (const auto& c : cases) {
        storage_test::TempDir broken;
        c.breakIt(copyOfContent(broken));
        std::ostringstream report;
        EXPECT_EQ(runContentCheck(broken.path().string(), report), 1) << c.what;
        EXPECT_NE(report.str().find(c.report), std::string::npos) << c.what << "\n" << report.str();
    }
    {
        std::ostringstream report;
        EXPECT_EQ(runContentCheck((fs::path(VELMORA_TEST_TMP) / "no-such-content").string(), report), 1);
        EXPECT_NE(report.str().find("39 data files missing"), std::string::npos) << report.str();
    }
    // The installation itself was never touched and is what an empty directory means.
    std::ostringstream report;
    EXPECT_EQ(runContentCheck("", report), 0) << report.str();
}

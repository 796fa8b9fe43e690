/*
 * Checks how the conversation tables read and search rows built in memory, including blank key
 * cells and the story table that switches with the chapter. Each test builds rows with line(),
 * lets table() add the header and row numbers, registers the text through StoreFixture::put and
 * then calls getters by row number. The searches return such a row number, or 0, the header's row,
 * when nothing matches.
 */
#include <gtest/gtest.h>

#include "Tables.h"
#include "TablesFixture.h"

using tables_test::joinRows;
using tables_test::row;
using tables_test::StoreFixture;
using Table = Tables::Table;

namespace {

// Must stay above 18, the highest column line() fills, because row() writes through at(), which
// throws past the end.
constexpr std::size_t KAIWA_COLS = 32;

// A conversation row: field, id, pattern, text, step number (empty texts leave the cell empty).
std::vector<std::string> line(const char* field, const char* id, const char* pattern, const char* text,
                              const char* storyNo = "", const char* event = "") {
    return row(KAIWA_COLS, {{1, field}, {2, id}, {3, pattern}, {8, text}, {17, storyNo}, {18, event}});
}

// Takes the rows by value because it changes them: the header goes in at index 0, so the caller's
// first row becomes row 1, and column 0 of each data row gets its own index. Row numbers expected
// in the tests are therefore positions in the caller's list, counted from 1.
std::string table(std::vector<std::vector<std::string>> rows) {
    rows.insert(rows.begin(), row(KAIWA_COLS, {{0, "No"}, {1, "FieldNo"}, {2, "ID"}, {8, "テキスト"}}));
    for (std::size_t k = 1; k < rows.size(); ++k) rows[k][0] = std::to_string(k);
    return joinRows(rows);
}

}  // namespace

TEST(TablesConversation, EmptyKeyCellsReadMinus99OtherEmptyNumbersZero) {
    StoreFixture f;
    f.put("KaiwaCheckData.txt",
          table({line("", "9991", "", "いらっしゃい！"), line("", "", "", "ゆっくり見ていってね", "2.5"),
                 line("1", "9992", "1", "x", "word"), line("", "9995", "", "5層の店")}));
    for (int r : {1, 4}) {
        EXPECT_EQ(f.tables.getKaiwaCheckDataFieldNo(r), -99);
        EXPECT_EQ(f.tables.getKaiwaCheckDataPatternNo(r), -99);
    }
    EXPECT_EQ(f.tables.getKaiwaCheckDataKaiwaId(1), 9991);
    EXPECT_EQ(f.tables.getKaiwaCheckDataKaiwaId(2), -99);
    EXPECT_EQ(f.tables.getKaiwaCheckDataIconNo(2), 0);
    // The cell "2.5" is cut to 2; in the next check "word", which is no number, gives 0 rather
    // than -99.
    EXPECT_EQ(f.tables.getKaiwaCheckDataStoryNo(2), 2);
    EXPECT_EQ(f.tables.getKaiwaCheckDataStoryNo(3), 0);
    EXPECT_EQ(f.tables.getKaiwaCheckDataHonbun(2), "ゆっくり見ていってね");
    EXPECT_EQ(f.tables.getKaiwaCheckDataNo(9991), 1);
    EXPECT_EQ(f.tables.getKaiwaCheckDataNo(9995), 4);
    EXPECT_EQ(f.tables.getKaiwaCheckDataNo(1234), 0);
    EXPECT_EQ(f.tables.getKaiwaCheckDataNo(-99), 2) << "a continuation row matches the blank id";
    // The row after the last reads as no conversation at all, which ends one that runs there.
    EXPECT_EQ(f.tables.getKaiwaCheckDataKaiwaId(5), 0);
    EXPECT_EQ(f.tables.getKaiwaCheckDataFieldNo(5), 0);
    EXPECT_EQ(f.tables.getKaiwaCheckDataHonbun(5), "");
    // Row 0, after a search that found nothing, is the header.
    EXPECT_EQ(f.tables.getKaiwaCheckDataHonbun(0), "テキスト");
    // The header's id cell holds the text "ID", which is not blank, so it gives 0 and not -99.
    EXPECT_EQ(f.tables.getKaiwaCheckDataKaiwaId(0), 0);
}

TEST(TablesConversation, PatternAndStepSearches) {
    StoreFixture f;
    f.put("KaiwaMobuData.txt",
          table({line("1", "3", "1", "やあ", "1"), line("", "", "", "元気？", "2"),
                 line("1", "3", "2", "また会ったね", "1"), line("1", "3", "2", "", "7"),
                 line("1", "22", "99", "", "", "3,2"), line("8", "3", "2", "2層の人", "7")}));
    // Arguments are id, field, pattern. Rows 3 and 4 both fit, and the first one wins.
    EXPECT_EQ(f.tables.getKaiwaMobuDataNoFromPattern(3, 1, 2), 3);
    EXPECT_EQ(f.tables.getKaiwaMobuDataNoFromPattern(3, 8, 2), 6);
    EXPECT_EQ(f.tables.getKaiwaMobuDataNoFromPattern(3, 1, 5), 0);
    EXPECT_EQ(f.tables.getKaiwaMobuDataNoFromPattern(22, 1, 99), 5);
    EXPECT_EQ(f.tables.getKaiwaMobuDataEvent(5), "3,2");
    EXPECT_EQ(f.tables.getKaiwaMobuDataNoFromStoryNo(3, 1, 1), 1) << "pattern -1: any pattern";
    EXPECT_EQ(f.tables.getKaiwaMobuDataNoFromStoryNo(3, 1, 1, 2), 3) << "other patterns passed over";
    // Arguments here are id, step, field, pattern. Row 4 has the same id, step and pattern but
    // field 1, so the search goes on to row 6.
    EXPECT_EQ(f.tables.getKaiwaMobuDataNoFromStoryNo(3, 7, 8, 2), 6);
    EXPECT_EQ(f.tables.getKaiwaMobuDataNoFromStoryNo(3, 7, 1, 1), 0);
    EXPECT_EQ(f.tables.getKaiwaMobuDataNo(22), 5);
}

TEST(TablesConversation, StoryTableFollowsTheChapterAtEveryRead) {
    StoreFixture f;
    f.put("KaiwaStory1Data.txt", table({line("1", "1001", "", "はじまり", "1"), line("", "", "", "", "999"),
                                        line("1", "9999", "", "")}));
    f.put("KaiwaStory2Data.txt", table({line("8", "2001", "", "第二章", "1")}));
    f.chapter = 1;
    EXPECT_EQ(f.tables.getKaiwaStoryDataNo(1001), 1);
    EXPECT_EQ(f.tables.getKaiwaStoryDataNoFromStoryNo(1001, 1), 1);
    EXPECT_EQ(f.tables.getKaiwaStoryDataNo(9999), 3);
    // Registering a file does not parse it; chapter 2 stays unloaded until a read happens with
    // that chapter selected.
    EXPECT_EQ(f.tables.loadFlg(Table::KAIWA_STORY2), 0);
    f.chapter = 2;
    EXPECT_EQ(f.tables.getKaiwaStoryDataNo(1001), 0);
    EXPECT_EQ(f.tables.getKaiwaStoryDataHonbun(1), "第二章");
    EXPECT_EQ(f.tables.loadFlg(Table::KAIWA_STORY1), 1) << "the first chapter stays parsed";
    f.chapter = 9;
    EXPECT_EQ(f.tables.getKaiwaStoryDataHonbun(1), "第二章") << "an unknown chapter keeps the table";
    f.chapter = 1;
    EXPECT_EQ(f.tables.getKaiwaStoryDataHonbun(1), "はじまり");
}

TEST(TablesConversation, NoStoryTableBeforeAValidChapterReadsEmpty) {
    StoreFixture f;
    f.put("KaiwaStory1Data.txt", table({line("1", "1001", "", "はじまり")}));
    // Set before the first read, since the fixture starts at chapter 1 and a table already in use
    // would be kept for an unknown chapter.
    f.chapter = 0;
    EXPECT_EQ(f.tables.getKaiwaStoryDataNo(1001), 0);
    EXPECT_EQ(f.tables.getKaiwaStoryDataHonbun(1), "");
    EXPECT_EQ(f.tables.loadFlg(Table::KAIWA_STORY1), 0);
}

TEST(TablesConversation, SearchesNeverReachRow10000) {
    StoreFixture f;
    std::vector<std::vector<std::string>> rows;
    // Id 77 sits in row 10000 alone, so a direct read by row number reaches it while a search,
    // which ends at row 9999, does not.
    for (int r = 1; r <= 10000; ++r) rows.push_back(line("1", r == 10000 ? "77" : "5", "1", ""));
    f.put("KaiwaQuestData.txt", table(rows));
    EXPECT_EQ(f.tables.getKaiwaQuestDataKaiwaId(10000), 77);
    EXPECT_EQ(f.tables.getKaiwaQuestDataNo(77), 0);
    EXPECT_EQ(f.tables.getKaiwaQuestDataNoFromStoryNo(77, 0), 0);
    EXPECT_EQ(f.tables.getKaiwaQuestDataNo(5), 1);
}

TEST(TablesConversation, CrowdAndQuestRowsWithAnEmptyFieldReadAsContinuations) {
    for (const char* file : {"KaiwaMobuData.txt", "KaiwaQuestData.txt", "KaiwaCheckData.txt"}) {
        StoreFixture f;
        f.put(file,
              table({line("1", "3", "1", "やあ"), line("", "7", "", "続き"), line("1", "", "1", "空のID")}));
        const bool byField = std::string(file) != "KaiwaCheckData.txt";
        const int id2 = file == std::string("KaiwaMobuData.txt")    ? f.tables.getKaiwaMobuDataKaiwaId(2)
                        : file == std::string("KaiwaQuestData.txt") ? f.tables.getKaiwaQuestDataKaiwaId(2)
                                                                    : f.tables.getKaiwaCheckDataKaiwaId(2);
        // Row 2 has id 7 but no field. The crowd and quest tables give -99 for its id; the check
        // table goes by the id cell alone and gives 7.
        EXPECT_EQ(id2, byField ? -99 : 7) << file;
    }
}

#include <gtest/gtest.h>

#include <cmath>

#include "Tables.h"
#include "TablesFixture.h"
#include "engine/core/Log.h"

using tables_test::joinRows;
using tables_test::row;
using tables_test::StoreFixture;
using tables_test::tsv;
using Table = Tables::Table;

TEST(TablesCast, IntegerReadsAWholeNumberOrZero) {
    struct Case {
        const char* cell;
        int expected;
    };
    const Case cases[] = {
        {"", 0},
        {"   ", 0},
        {"12", 12},
        {" 7 ", 7},
        {"\xE3\x80\x80"
         "7\xE3\x80\x80",
         7},
        {"65.2", 65},
        {"-2.95", -2},
        {"0.4", 0},
        {"+3", 3},
        {".5", 0},
        {"5.", 5},
        {"1e3", 1000},
        {"-1303.65", -1303},
        {"0x1A", 26},
        {"0X1a", 26},
        {"12abc", 0},
        {"1，2", 0},
        {"1,2", 0},
        {"名前", 0},
        {"---", 0},
        {"0x", 0},
        {"1e", 0},
        {"4294967297", 1},
        {"2147483648", -2147483647 - 1},
        {"-2147483649", 2147483647},
        {"1e400", 0},
        {"NaN", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Tables::cellToInt(c.cell), c.expected) << '"' << c.cell << '"';
}

TEST(TablesCast, RealReadsZeroForEmptyAndNaNForText) {
    EXPECT_EQ(Tables::cellToReal(""), 0.0);
    EXPECT_EQ(Tables::cellToReal("  "), 0.0);
    EXPECT_DOUBLE_EQ(Tables::cellToReal("0.4"), 0.4);
    EXPECT_DOUBLE_EQ(Tables::cellToReal("-631.6"), -631.6);
    EXPECT_DOUBLE_EQ(Tables::cellToReal("-87.55"), -87.55);
    EXPECT_DOUBLE_EQ(Tables::cellToReal("0x10"), 16.0);
    EXPECT_TRUE(std::isnan(Tables::cellToReal("---")));
    EXPECT_TRUE(std::isnan(Tables::cellToReal("abc")));
    EXPECT_TRUE(std::isnan(Tables::cellToReal("1.2.3")));
}

TEST(TablesStore, FirstReadBuildsTheTableOnceFromTheTextThenHeld) {
    StoreFixture f;
    f.put("ZissekiData.txt",
          tsv({{"No", "目標数", "名前", "実績条件"}, {"1", "20", "さかなの友", "20種類@登録"}}));
    EXPECT_EQ(f.tables.loadFlg(Table::ZISSEKI), 0);
    EXPECT_EQ(f.tables.getZissekiDataMokuhyou(1), 20);
    EXPECT_EQ(f.tables.loadFlg(Table::ZISSEKI), 1);
    // The file's text changing later does not reach a built table.
    f.put("ZissekiData.txt", tsv({{"No", "目標数", "名前", "実績条件"}, {"1", "99", "x", "y"}}));
    EXPECT_EQ(f.tables.getZissekiDataMokuhyou(1), 20);
    EXPECT_EQ(f.tables.getZissekiDataZyouken(1), "20種類@登録");
}

TEST(TablesStore, TableReadBeforeItsFileArrivedStaysEmpty) {
    StoreFixture f;
    EXPECT_EQ(f.tables.getEventDataKey(1), 0);
    f.put("EventData.txt", tsv({{"イベントNo", "イベントkey"}, {"1", "1"}}));
    EXPECT_EQ(f.tables.getEventDataKey(1), 0);
    EXPECT_EQ(f.tables.getEventDataMatchEventKeyIndex(1), 1);
    EXPECT_TRUE(f.tables.rows(Table::EVENT).empty());
}

TEST(TablesStore, PositionalReadsCastTheirCellAndReadMissingCellsAsEmpty) {
    StoreFixture f;
    f.put(
        "FieldAreaData.txt",
        joinRows(
            {row(19, {{0, "No"}, {1, "エリアNo"}, {2, "名前"}, {7, "FIELD_X"}, {17, "マップ付属番号"}}),
             row(19, {{0, "1"}, {1, "1"}, {2, "博士の潜水艦"}, {3, "1"}, {7, "-631.6"}, {13, "BGM_town01"}}),
             {"2", "2", "短い行"}}));
    EXPECT_EQ(f.tables.getFieldAreaDataName(1), "博士の潜水艦");
    EXPECT_DOUBLE_EQ(f.tables.getFieldAreaDataFieldX(1), -631.6);
    EXPECT_EQ(f.tables.getFieldAreaDataMapFuzokuNo(1), 0);
    EXPECT_EQ(f.tables.getFieldAreaDataBGM(1), "BGM_town01");
    // The header row reads its titles as text and 0 as numbers.
    EXPECT_EQ(f.tables.getFieldAreaDataName(0), "名前");
    EXPECT_EQ(f.tables.getFieldAreaDataAreaNo(0), 0);
    // Beyond a row's cells and beyond the loaded rows: an empty cell.
    EXPECT_EQ(f.tables.getFieldAreaDataBGM(2), "");
    EXPECT_EQ(f.tables.getFieldAreaDataFieldX(2), 0.0);
    EXPECT_EQ(f.tables.getFieldAreaDataAreaNo(3), 0);
    EXPECT_EQ(f.tables.getFieldAreaDataName(-1), "");
}

TEST(TablesStore, RowsBeyondTheCapacityAreDroppedAndReported) {
    StoreFixture f;
    std::vector<std::vector<std::string>> rows = {{"No", "内容"}};
    for (int k = 1; k <= Tables::TIPS_DATA_ROW + 2; ++k) rows.push_back({std::to_string(k), "tip"});
    f.put("TipsData.txt", joinRows(rows));
    rt::LogCapture log;
    EXPECT_EQ(f.tables.rows(Table::TIPS).size(), static_cast<std::size_t>(Tables::TIPS_DATA_ROW + 1));
    EXPECT_TRUE(log.contains("TipsData.txt"));
    EXPECT_EQ(f.tables.getTipsDataNaiyou(Tables::TIPS_DATA_ROW + 1), "");
}

namespace {

// FieldAreaData with the rows (area, field, warp) given, row 0 a header.
std::string areaTable(std::initializer_list<std::array<const char*, 3>> rows) {
    std::vector<std::vector<std::string>> out = {
        row(19, {{0, "No"}, {1, "エリアNo"}, {2, "名前"}, {3, "FIELDNo"}, {5, "warpNo"}})};
    int n = 0;
    for (const auto& r : rows)
        out.push_back(row(19, {{0, std::to_string(++n)}, {1, r[0]}, {3, r[1]}, {5, r[2]}}));
    return joinRows(out);
}

}  // namespace

TEST(TablesIndexSearch, AreaSearchesFindTheFirstRowOrTheirDefault) {
    StoreFixture f;
    f.put("FieldAreaData.txt",
          areaTable({{"1", "1", "1"}, {"2", "1", ""}, {"", "5", ""}, {"11", "8", "3"}, {"11", "8", ""}}));
    struct Case {
        const char* what;
        int got, expected;
    };
    const Case cases[] = {
        {"area 11", f.tables.getFieldAreaDataAreaNoMatchIndex(11), 4},
        {"area 0 is the header", f.tables.getFieldAreaDataAreaNoMatchIndex(0), 0},
        {"no area 30", f.tables.getFieldAreaDataAreaNoMatchIndex(30), 1},
        {"warp 3", f.tables.getFieldAreaDataWarpNoMatchIndex(3), 4},
        {"warp 0 is the header", f.tables.getFieldAreaDataWarpNoMatchIndex(0), 0},
        {"no warp 9", f.tables.getFieldAreaDataWarpNoMatchIndex(9), 1},
        {"field 8", f.tables.getFieldAreaDataFieldNoMatchIndex(8), 4},
        {"no field 40", f.tables.getFieldAreaDataFieldNoMatchIndex(40), -99},
        {"single place of field 5", f.tables.getFieldAreaDataFieldNoAndAreaNoMatchIndex(5, 0), 3},
        {"field 1 area 2", f.tables.getFieldAreaDataFieldNoAndAreaNoMatchIndex(1, 2), 2},
        {"field 1 area 11", f.tables.getFieldAreaDataFieldNoAndAreaNoMatchIndex(1, 11), -99},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(TablesIndexSearch, FieldAndEncounterSearchesStartAtTheHeader) {
    StoreFixture f;
    f.put("FieldData.txt", tsv({{"No", "Tag"}, {"1", "KAITEI"}, {"2", "UNIQUE_SONCHO"}}));
    f.put("EnemySyutugenData.txt", tsv({{"No", "エリアNo"}, {"1", "3"}, {"2", "4"}}));
    EXPECT_EQ(f.tables.getFieldDataFieldMatchKey(2), 2);
    EXPECT_EQ(f.tables.getFieldDataFieldMatchKey(0), 0);
    EXPECT_EQ(f.tables.getFieldDataFieldMatchKey(50), 1);
    EXPECT_EQ(f.tables.getEnemySyutugenDataAreaNoMatchIndex(4), 2);
    EXPECT_EQ(f.tables.getEnemySyutugenDataAreaNoMatchIndex(0), 0);
    EXPECT_EQ(f.tables.getEnemySyutugenDataAreaNoMatchIndex(9), -99);
}

TEST(TablesIndexSearch, EventKeySearchCoversEveryLoadedDataRowButNotTheHeader) {
    StoreFixture f;
    std::vector<std::vector<std::string>> rows = {{"イベントNo", "イベントkey"}};
    for (int r = 1; r <= 250; ++r)
        rows.push_back({std::to_string(r), std::to_string(r == 250 ? 777 : 1000 + r)});
    rows[14][1] = "60";
    rows[15][1] = "60";
    f.put("EventData.txt", joinRows(rows));
    EXPECT_EQ(f.tables.getEventDataMatchEventKeyIndex(1001), 1);
    EXPECT_EQ(f.tables.getEventDataMatchEventKeyIndex(60), 14);  // the upper of two
    EXPECT_EQ(f.tables.getEventDataMatchEventKeyIndex(777), 250);
    EXPECT_EQ(f.tables.getEventDataMatchEventKeyIndex(5), 1);  // a miss reads row 1
    EXPECT_EQ(f.tables.getEventDataMatchEventKeyIndex(0), 1);  // the header is not looked at
}

TEST(TablesIndexSearch, LastRowIsFoundWithOrWithoutAFinalLineBreak) {
    for (const char* end : {"", "\n", "\r\n", "\n\n"}) {
        StoreFixture f;
        f.put("EventData.txt", tsv({{"イベントNo", "イベントkey"}, {"1", "1"}, {"2", "105"}}) + end);
        f.put("FieldTatemonoData.txt", tsv({{"No", "fieldNo", "TatemonoNo", "建物名"},
                                            {"1", "1", "1", "---"},
                                            {"2", "1", "2", "アコヤの家"}}) +
                                           end);
        f.put("LockData.txt",
              joinRows({row(23, {{0, "No"}}), row(23, {{0, "1"}, {2, "50"}, {3, "1"}, {4, "1"}}),
                        row(23, {{0, "2"}, {2, "250"}, {3, "1"}, {4, "9"}})}) +
                  end);
        EXPECT_EQ(f.tables.getEventDataMatchEventKeyIndex(105), 2) << '"' << end << '"';
        EXPECT_EQ(f.tables.getFieldTatemonoDataName(2), "アコヤの家") << '"' << end << '"';
        EXPECT_EQ(f.tables.getLockDataMoney(9), 250) << '"' << end << '"';
    }
}

namespace {

// FishData with (no, key, name) rows and FishEyeData with eye cells for fish 1.
void putFish(StoreFixture& f) {
    f.put("FishData.txt",
          joinRows({row(29, {{0, "No"}, {1, "画像キー"}, {2, "名前"}, {16, "ステータス表示縮小率"}}),
                    row(29, {{0, "1"}, {1, "118"}, {2, "カサゴ"}, {16, "0.4"}}),
                    row(29, {{0, "2"}, {1, "1"}, {2, "マダイ"}}),
                    row(29, {{0, "3"}, {1, "169"}, {2, "アジ"}, {5, ""}})}));
    f.put(
        "FishEyeData.txt",
        joinRows(
            {row(21, {{0, "No"}, {1, "画像キー"}, {5, "X座標"}, {6, "Y座標"}}),
             row(21, {{0, "1"}, {1, "118"}, {3, "0"}, {4, "2"}, {5, "12"}, {6, "-4"}, {7, "13"}, {19, "49"}}),
             row(21, {{0, "2"}, {1, "1"}, {3, "1"}, {6, "5"}})}));
}

}  // namespace

TEST(TablesFish, KeyModeFindsTheFishByPictureKeyElseReadsTheRowOfThatNumber) {
    StoreFixture f;
    putFish(f);
    EXPECT_EQ(f.tables.getFishDataFishNo(1, Tables::FISHDATA_MODE_KEY), 2);
    EXPECT_EQ(f.tables.getFishDataName(169, 1), "アジ");
    EXPECT_EQ(f.tables.getFishDataFishNo(2), 2);
    EXPECT_EQ(f.tables.getFishDataName(3, 7), "アジ");  // any stat but 1 reads by row
    EXPECT_EQ(f.tables.getFishDataName(2, 1), "マダイ") << "no row has key 2: row 2 is read";
    EXPECT_EQ(f.tables.getFishDataFishNo(0, 1), 0);  // key 0 finds the header
    EXPECT_EQ(f.tables.getFishDataName(0, 1), "名前");
    EXPECT_EQ(f.tables.getFishDataFishKey(1, 1), 118) << "the picture-key getter always reads by row";
    EXPECT_DOUBLE_EQ(f.tables.getFishDataStatScale(1), 0.4);
    EXPECT_EQ(f.tables.getFishDataSellMax(3), 0);
    EXPECT_EQ(f.tables.getFishEyeDataBlankEye(118, 1), 0);
    EXPECT_EQ(f.tables.getFishEyeDataSyurui(1), 2);
}

TEST(TablesFish, EyePositionFallsBackToFrameOneAxisByAxis) {
    StoreFixture f;
    putFish(f);
    EXPECT_EQ(f.tables.getFishEyeDataEyeX(1, 1), 12.0);
    EXPECT_EQ(f.tables.getFishEyeDataEyeX(1, 2), 13.0);
    EXPECT_EQ(f.tables.getFishEyeDataEyeY(1, 2), -4.0) << "frame 2's Y is empty";
    EXPECT_EQ(f.tables.getFishEyeDataEyeX(1, 8), 49.0);
    EXPECT_EQ(f.tables.getFishEyeDataEyeX(1, 7), 12.0);
    EXPECT_EQ(f.tables.getFishEyeDataEyeX(1, 9), 12.0);
    EXPECT_EQ(f.tables.getFishEyeDataEyeX(1, 0), 12.0);
    EXPECT_EQ(f.tables.getFishEyeDataEyeX(2, 3), 0.0) << "an empty frame 1 has no further fallback";
    EXPECT_EQ(f.tables.getFishEyeDataEyeY(1, 1, 1), 5.0) << "key 1 is fish 2";
}

namespace {

constexpr std::size_t LOCK_COLS = 23;

std::vector<std::string> gate(int no, int field, int gateNo, const char* name, const char* price,
                              const char* fieldX = "", const char* moveGate = "") {
    return row(LOCK_COLS, {{0, std::to_string(no)},
                           {1, name},
                           {2, price},
                           {3, std::to_string(field)},
                           {4, std::to_string(gateNo)},
                           {5, fieldX},
                           {11, "111"},
                           {12, moveGate},
                           {17, "6406.5"},
                           {22, "-87.55"}});
}

}  // namespace

TEST(TablesLock, GateSearchByFieldAndGateWithItsFallbacks) {
    StoreFixture f;
    f.put("LockData.txt",
          joinRows({row(LOCK_COLS, {{0, "No"}, {1, "箇所"}}), gate(1, 1, 1, "壊れた土管", "50", "-1303.65"),
                    gate(2, 1, 2, "--", "0"), gate(3, 8, 14, "はしご", "0", "0", "999"),
                    gate(4, 1, 16, "魔法陣", "0", "-20", "888")}));
    f.selectedField = 1;
    EXPECT_EQ(f.tables.getLockDataMoney(1), 50);
    EXPECT_EQ(f.tables.getLockDataName(2), "--");
    EXPECT_EQ(f.tables.getLockDataFIELD_X(1), -1303);
    EXPECT_DOUBLE_EQ(f.tables.getLockDataCheckDispY(1), -87.55);
    EXPECT_EQ(f.tables.getLockDataKYOUKAI_X(1), 6406);
    EXPECT_EQ(f.tables.getLockDataMoveGateNo(16), 888);
    EXPECT_EQ(f.tables.getLockDataSyutugenKaishi(16), 111);
    EXPECT_EQ(f.tables.getLockDataMoveGateNo(14), 0) << "gate 14 is field 8's";
    EXPECT_EQ(f.tables.getLockDataFIELD_X(16, 0), -20);
    EXPECT_EQ(f.tables.getLockDataFIELD_X(16, -5), -20);
    f.selectedField = 8;
    EXPECT_EQ(f.tables.getLockDataMoveGateNo(14), 999);
    EXPECT_EQ(f.tables.getLockDataFIELD_X(1, 1), -1303) << "a field given overrides the selected one";
    // A table shorter than the walk: a miss reads the fallback.
    EXPECT_EQ(f.tables.getLockDataMoney(7), 0);
    EXPECT_EQ(f.tables.getLockDataName(7), "");
    EXPECT_EQ(f.tables.getLockDataCheckDispY(7), 0.0);
    EXPECT_EQ(f.tables.getLockDataFieldNo(3), 8);
    EXPECT_EQ(f.tables.getLockDataFieldGateNo(3), 14);
}

TEST(TablesLock, FullTableMissReadsRowOneAndTheLastSlotIsNeverSearched) {
    StoreFixture f;
    std::vector<std::vector<std::string>> rows = {row(LOCK_COLS, {{0, "No"}})};
    for (int r = 1; r <= Tables::LOCK_DATA_ROW; ++r)
        rows.push_back(gate(r, 2, r, "岩", std::to_string(r).c_str()));
    f.put("LockData.txt", joinRows(rows));
    f.selectedField = 2;
    EXPECT_EQ(f.tables.getLockDataMoney(199), 199);
    EXPECT_EQ(f.tables.getLockDataMoney(200), 1) << "row 200 is not searched: row 1 answers";
    EXPECT_EQ(f.tables.getLockDataMoney(500), 1);
    EXPECT_EQ(f.tables.getLockDataName(500), "岩");
}

TEST(TablesRank, ReadsByLevelWithTheHeaderAsLevelZero) {
    StoreFixture f;
    f.put("RankData.txt",
          tsv({{"レベル", "次LVUP経験値_累積", "ベースライフ"}, {"1", "16", "100"}, {"2", "-1", "105"}}));
    EXPECT_EQ(f.tables.getRankDataNextLevelUpExp(0), 0);
    EXPECT_EQ(f.tables.getRankDataNextLevelUpExp(1), 16);
    EXPECT_EQ(f.tables.getRankDataNextLevelUpExp(2), -1);
    EXPECT_EQ(f.tables.getRankDataBaseHP(2), 105);
}

namespace {

constexpr std::size_t CHARA_COLS = 34;

std::vector<std::string> person(int no, int field, int area, int chara,
                                std::initializer_list<std::pair<std::size_t, std::string>> more) {
    auto r = row(CHARA_COLS, more);
    r[0] = std::to_string(no);
    r[1] = std::to_string(field);
    r[2] = std::to_string(area);
    r[4] = std::to_string(chara);
    return r;
}

}  // namespace

TEST(TablesCharacter, KeyedReadsOfTheSelectedFieldWithPerColumnFallbacks) {
    StoreFixture f;
    f.put("FieldCharacterData.txt",
          joinRows({row(CHARA_COLS, {{0, "No"}}),
                    person(1, 1, 3, 1, {{6, "おさかな博士"}, {7, "-1"}, {8, "front"}, {33, "-200"}}),
                    person(2, 1, 3, 2, {{8, "front"}, {9, "sayu"}, {10, "120"}, {11, "2"}}),
                    person(3, 8, 12, 1,
                           {{8, "right"}, {14, "15"}, {15, "16"}, {13, "99"}, {33, "-150"}, {31, "12"}})}));
    f.selectedField = 1;
    EXPECT_EQ(f.tables.getFieldCharacterDataCharacterName(1), "おさかな博士");
    EXPECT_EQ(f.tables.getFieldCharacterDataCharacterName(2), "");
    EXPECT_EQ(f.tables.getFieldCharacterDataDefAnimPattern(2), "sayu");
    EXPECT_EQ(f.tables.getFieldCharacterDataDefAnimMaxRadius(2), 120);
    EXPECT_EQ(f.tables.getFieldCharacterDataCheckDispY(1), -200);
    EXPECT_EQ(f.tables.getFieldCharacterDataCheckDispY(1, 8), -150) << "a given field is searched";
    EXPECT_EQ(f.tables.getFieldCharacterDataCheckDispY(1, 0), 0) << "field 0 is a field, and has nobody";
    EXPECT_EQ(f.tables.getFieldCharacterDataQuestCharaGuraNo(1, 8), 12);
    EXPECT_EQ(f.tables.getFieldCharacterDataFieldCharMatchaAreaNo(8, 1), 12);
    EXPECT_EQ(f.tables.getFieldCharacterDataFieldCharMatchaIndex(8, 1), 3);
    EXPECT_EQ(f.tables.getFieldCharacterDataFieldNo(3), 8);
    EXPECT_EQ(f.tables.getFieldCharacterDataCharacterNo(3), 1);
    f.selectedField = 8;
    EXPECT_EQ(f.tables.getFieldCharacterDataDefHoukou(1), "right");
    EXPECT_EQ(f.tables.getFieldCharacterDataTukaimawashi(1), 99);
    EXPECT_EQ(f.tables.getFieldCharacterDataKaiwaPatternNo2Flg(1), 15);
    EXPECT_EQ(f.tables.getFieldCharacterDataKaiwaPatternNo3Flg(1), 16);
    // Nobody of number 9 in a short table: the fallbacks.
    EXPECT_EQ(f.tables.getFieldCharacterDataDefHoukou(9), "front");
    EXPECT_EQ(f.tables.getFieldCharacterDataDefAnimPattern(9), "none");
    EXPECT_EQ(f.tables.getFieldCharacterDataMori(9), -1);
    EXPECT_EQ(f.tables.getFieldCharacterDataCharacterName(9), "");
    EXPECT_EQ(f.tables.getFieldCharacterDataAnimationTaisyou(9), "");
    EXPECT_EQ(f.tables.getFieldCharacterDataSyutugenNoFlg(9), 0);
    EXPECT_EQ(f.tables.getFieldCharacterDataFieldCharMatchaIndex(8, 9), 0);
}

TEST(TablesCharacter, FullTableMissReadsRowOneAndTheLastSlotIsNeverSearched) {
    StoreFixture f;
    std::vector<std::vector<std::string>> rows = {row(CHARA_COLS, {{0, "No"}})};
    for (int r = 1; r <= Tables::FIELD_CHARACTER_DATA; ++r)
        rows.push_back(person(r, 3, 1, r, {{8, r == 1 ? "left" : "back"}, {9, "random"}, {7, "5"}}));
    f.put("FieldCharacterData.txt", joinRows(rows));
    f.selectedField = 3;
    EXPECT_EQ(f.tables.getFieldCharacterDataDefHoukou(363), "back");
    EXPECT_EQ(f.tables.getFieldCharacterDataDefHoukou(364), "left")
        << "row 364 is not searched: row 1 answers";
    EXPECT_EQ(f.tables.getFieldCharacterDataDefAnimPattern(999), "random");
    EXPECT_EQ(f.tables.getFieldCharacterDataMori(999), 5);
}

namespace {

std::vector<std::string> building(const char* no, int field, int number, const char* name,
                                  const char* fieldX = "1.5", const char* lock = "") {
    return {no,
            std::to_string(field),
            std::to_string(number),
            name,
            "入る",
            fieldX,
            "2",
            "3",
            "4",
            "5",
            "6",
            lock,
            "",
            "",
            "0",
            "-97.3"};
}

}  // namespace

TEST(TablesBuilding, KeyedByFieldAndNumberWithRowOneOnAMiss) {
    StoreFixture f;
    f.put("FieldTatemonoData.txt", joinRows({{"No", "fieldNo", "TatemonoNo", "建物名"},
                                             building("1", 1, 1, "---", "---", "---"),
                                             building("2", 1, 2, "アコヤの家", "-461.8", "0"),
                                             building("3", 8, 2, "家"),
                                             building("3", 8, 2, "二軒目"),
                                             building("4", 37, 1, "トビラ", "-1662.6", "90005")}));
    f.selectedField = 1;
    EXPECT_EQ(f.tables.getFieldTatemonoDataName(2), "アコヤの家");
    EXPECT_DOUBLE_EQ(f.tables.getFieldTatemonoDataFieldX(2), -461.8);
    EXPECT_EQ(f.tables.getFieldTatemonoDataName(5), "---") << "a miss reads row 1";
    EXPECT_TRUE(std::isnan(f.tables.getFieldTatemonoDataFieldX(5))) << "\"---\" is no real";
    EXPECT_EQ(f.tables.getFieldTatemonoDataLockChu(5), 0) << "\"---\" reads 0 as an integer";
    EXPECT_EQ(f.tables.getFieldTatemonoDataName(2, 8), "家") << "of two rows the upper";
    EXPECT_EQ(f.tables.getFieldTatemonoDataName(2, 0), "アコヤの家");
    EXPECT_EQ(f.tables.getFieldTatemonoDataName(2, -3), "アコヤの家");
    EXPECT_EQ(f.tables.getFieldTatemonoDataLockChu(1, 37), 90005);
    EXPECT_DOUBLE_EQ(f.tables.getFieldTatemonoDataCheckDispY(1, 37), -97.3);
    EXPECT_EQ(f.tables.getFieldTatemonoDataFieldNo(5), 37);
    EXPECT_EQ(f.tables.getFieldTatemonoDataTatemonoNo(5), 1);
}

TEST(TablesBuilding, KeysMatchByTheirIntegerReadingNotTheirText) {
    StoreFixture f;
    auto at = [](const char* field, const char* number, const char* name) {
        return std::vector<std::string>{"", field, number, name};
    };
    f.put("FieldTatemonoData.txt", joinRows({{"No", "fieldNo", "TatemonoNo", "建物名"},
                                             at("1", "1", "最初"),
                                             at(" 4", "2.9", "空白と端数"),
                                             at("4", "0x10", "十六進"),
                                             at("-2", "", "空の番号"),
                                             at("4", "2", "二番目の2"),
                                             at("4", "abc", "文字の番号")}));
    struct Case {
        int field, number;
        const char* name;
    };
    const Case cases[] = {
        {4, 2, "空白と端数"},  // " 4" and "2.9" read 4 and 2; the upper of two rows
        {4, 16, "十六進"},    {-2, 0, "空の番号"}, {4, 0, "文字の番号"}, {4, 3, "最初"},
    };
    // Asked in turn and again in reverse, so no answer depends on the one before.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[pass == 0 ? i : std::size(cases) - 1 - i];
            f.selectedField = c.field;
            EXPECT_EQ(f.tables.getFieldTatemonoDataName(c.number), c.name) << c.field << "/" << c.number;
        }
}

TEST(TablesBuilding, ObjectsAlwaysSearchTheSelectedField) {
    StoreFixture f;
    auto object = [](int no, int field, int number, const char* name, const char* pattern3) {
        return row(19, {{0, std::to_string(no)},
                        {1, std::to_string(field)},
                        {2, std::to_string(number)},
                        {4, name},
                        {8, pattern3},
                        {13, "99999"},
                        {15, "2,3"}});
    };
    f.put("FieldCheckObjectData.txt", joinRows({row(19, {{0, "No"}}), object(1, 1, 1, "看板", "12"),
                                                object(2, 8, 1, "ベッド", "40"), object(3, 8, 2, "", "")}));
    f.selectedField = 8;
    EXPECT_EQ(f.tables.getFieldCheckObjectDataObjectName(1), "ベッド");
    EXPECT_EQ(f.tables.getFieldCheckObjectDataKaiwaPatternNo3Flg(1), 40);
    EXPECT_EQ(f.tables.getFieldCheckObjectDataObjectName(2), "");
    EXPECT_EQ(f.tables.getFieldCheckObjectDataObjectName(9), "看板") << "a miss reads row 1";
    EXPECT_EQ(f.tables.getFieldCheckObjectDataSyutugenNoFlg(2), 99999);
    EXPECT_EQ(f.tables.getFieldCheckObjectDataAnimationTaisyou(2), "2,3");
    EXPECT_EQ(f.tables.getCheckObjectDataObjectNo(3), 2);
}

TEST(TablesPoints, SpawnAndEventPointsAreKeyedOnTheSelectedFieldWithRowOneOnAMiss) {
    StoreFixture f;
    f.put(
        "EnemyPointData.txt",
        joinRows(
            {row(13, {{0, "No"}}), row(13, {{0, "1"}, {1, "1"}, {2, "1"}, {3, "3"}, {5, "4"}, {8, "1"}}),
             row(13,
                 {{0, "2"}, {1, "8"}, {2, "1"}, {3, "12"}, {5, "2"}, {8, "2"}, {10, "1"}, {11, "63,64"}})}));
    f.put("EventPointData.txt", tsv({{"No", "fieldNo", "pointNo", "X差分", "Y差分"},
                                     {"1", "1", "1", "150", "100"},
                                     {"2", "5", "1", "80", "60"}}));
    f.selectedField = 8;
    EXPECT_EQ(f.tables.getEnemyPointDataSyutugensu(1), 2);
    EXPECT_EQ(f.tables.getEnemyPointDataEventNo(1), "63,64");
    EXPECT_EQ(f.tables.getEnemyPointDataSyutugensu(7), 4) << "a miss reads row 1";
    EXPECT_EQ(f.tables.getEnemyPointDataAreaNo(2), 12);
    EXPECT_EQ(f.tables.getEventPointDataDisX(1), 150) << "field 8 has no event point: row 1";
    f.selectedField = 5;
    EXPECT_EQ(f.tables.getEventPointDataDisX(1), 80);
    EXPECT_EQ(f.tables.getEventPointDataDisY(1), 60);
}

// Every getter of the encyclopedia sort, shop, dress-up, quest reward, terms and boss-battle
// tables against a row whose cells all differ, so that a getter on the wrong column, row or
// cast reads a value of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tables.h"
#include "TablesFixture.h"
#include "engine/core/Log.h"

using tables_test::joinRows;
using tables_test::row;
using tables_test::StoreFixture;
using Table = Tables::Table;

namespace {

using IntGetter = int (Tables::*)(int);
using TextGetter = std::string (Tables::*)(int);

// One expected read of a numeric column. It is kept apart from TextCase because the return type is
// part of a member pointer's type, so one struct could not hold both kinds of getter.
struct IntCase {
    // Printed when a check fails, since a member pointer has no readable form of its own.
    const char* name;
    IntGetter get;
    // Row position counted from 1 below the header, not the number written in the row's first
    // cell.
    int no;
    int want;
};
struct TextCase {
    const char* name;
    TextGetter get;
    int no;
    // Compared with the std::string the getter returns, so the characters are matched and not the
    // pointers.
    const char* want;
};

// The getter type in the braces picks the overload: a list of int getters can only form IntCase
// entries, so numeric and text getters cannot share one list. The store is passed as non-const
// because the getter pointers are to non-const methods.
void check(Tables& t, std::initializer_list<IntCase> cases) {
    // The parentheses around t.*c.get are required, as a call binds tighter than .* does.
    // EXPECT_EQ does not stop the loop, so one run reports every wrong getter in the list.
    for (const auto& c : cases) EXPECT_EQ((t.*c.get)(c.no), c.want) << c.name << "(" << c.no << ")";
}
void check(Tables& t, std::initializer_list<TextCase> cases) {
    for (const auto& c : cases) EXPECT_EQ((t.*c.get)(c.no), c.want) << c.name << "(" << c.no << ")";
}

}  // namespace

TEST(TablesGetters, EncyclopediaSortGivesTheFishAtEachPlace) {
    StoreFixture f;
    // Each fish number differs from the place in its own row, so a getter that returned the first
    // column would fail. The value 250.9 shows that a fraction is dropped: place 3 gives 250, not
    // 251. Place 4 lies past the last row and gives 0.
    f.put("FishZukanSortData.txt", joinRows({{"図鑑No", "魚No"}, {"1", "17"}, {"2", "3"}, {"3", "250.9"}}));
    check(f.tables, {
                        {"getFishZukanSortDataFishNo", &Tables::getFishZukanSortDataFishNo, 1, 17},
                        {"getFishZukanSortDataFishNo", &Tables::getFishZukanSortDataFishNo, 2, 3},
                        {"getFishZukanSortDataFishNo", &Tables::getFishZukanSortDataFishNo, 3, 250},
                        {"getFishZukanSortDataFishNo", &Tables::getFishZukanSortDataFishNo, 4, 0},
                    });
}

// The item columns hold lists such as "9,10,11", which a numeric read would cut short, so the
// getters return the cell as text. A cell of "0" comes back as "0" and stays distinct from the
// empty text given for a shop past the end.
TEST(TablesGetters, ShopColumnsOfTheShopAtItsPositionAsText) {
    StoreFixture f;
    // The last line is numbered 4 but is third in position. A lookup by the number column would
    // find nothing for shop 3 and "uroko" for shop 4; the checks expect the reverse.
    f.put("ShopData.txt", joinRows({{"ショップNo", "ショップ種別", "便利", "バトル", "回復", "たいせつなもの",
                                     "モリ", "着せかえセット"},
                                    {"1", "hunt", "1,4", "0", "0", "0", "2", "0"},
                                    {"2", "drug", "0", "1,2", "3", "0", "0", "0"},
                                    {"4", "uroko", "7", "8,9", "1,3", "9,10,11", "5,6", "3"}}));
    // Shop 3 is the third data line, numbered 4 in its own column.
    check(f.tables, {
                        {"getShopDataSyubetsu", &Tables::getShopDataSyubetsu, 3, "uroko"},
                        {"getShopDataBenri", &Tables::getShopDataBenri, 3, "7"},
                        {"getShopDataBattle", &Tables::getShopDataBattle, 3, "8,9"},
                        {"getShopDataKaihuku", &Tables::getShopDataKaihuku, 3, "1,3"},
                        {"getShopDataTaisetsu", &Tables::getShopDataTaisetsu, 3, "9,10,11"},
                        {"getShopDataMori", &Tables::getShopDataMori, 3, "5,6"},
                        {"getShopDataKisekaeSet", &Tables::getShopDataKisekaeSet, 3, "3"},
                        {"getShopDataSyubetsu", &Tables::getShopDataSyubetsu, 1, "hunt"},
                        {"getShopDataBenri", &Tables::getShopDataBenri, 1, "1,4"},
                        {"getShopDataBattle", &Tables::getShopDataBattle, 1, "0"},
                        {"getShopDataSyubetsu", &Tables::getShopDataSyubetsu, 4, ""},
                    });
}

// The three tables share one column layout, so only the file tells them apart. Names and capsule
// values are therefore chosen to show which table and row a getter really read.
TEST(TablesGetters, DressUpNamesAndCapsuleStagesOfEachKind) {
    StoreFixture f;
    const std::vector<std::string> header = {"moriNo",  "moriName", "売地",   "説明",
                                             "ウロコ1", "ウロコ2",  "真珠数", "ガチャ"};
    // The numbers between name and last column rise by ten from row to row and go on through the
    // next two tables: 5 to 8, then 15 to 18, up to 55 to 58. A capsule getter one column off
    // would give, for row 2 here, 18 instead of 3.
    f.put("KisekaeAtamaData.txt", joinRows({header,
                                            {"1", "ノーマルマスク", "100", "5", "6", "7", "8", "-1"},
                                            {"2", "金のマスク", "200", "15", "16", "17", "18", "3"}}));
    f.put("KisekaeKaradaData.txt", joinRows({header,
                                             {"1", "ウェットスーツ", "300", "25", "26", "27", "28", "2"},
                                             {"2", "水着", "400", "35", "36", "37", "38", "-1"}}));
    f.put("KisekaeFriendData.txt", joinRows({header,
                                             {"1", "ふつうの甲羅", "500", "45", "46", "47", "48", "-1"},
                                             {"2", "星の甲羅", "600", "55", "56", "57", "58", "6"}}));
    check(f.tables, {
                        {"getKisekaeAtamaDataName", &Tables::getKisekaeAtamaDataName, 1, "ノーマルマスク"},
                        {"getKisekaeAtamaDataName", &Tables::getKisekaeAtamaDataName, 2, "金のマスク"},
                        {"getKisekaeKaradaDataName", &Tables::getKisekaeKaradaDataName, 1, "ウェットスーツ"},
                        {"getKisekaeKaradaDataName", &Tables::getKisekaeKaradaDataName, 2, "水着"},
                        {"getKisekaeFriendDataName", &Tables::getKisekaeFriendDataName, 1, "ふつうの甲羅"},
                        {"getKisekaeFriendDataName", &Tables::getKisekaeFriendDataName, 2, "星の甲羅"},
                        {"getKisekaeFriendDataName", &Tables::getKisekaeFriendDataName, 3, ""},
                    });
    // A cell of -1 must come through as -1, while a row that does not exist gives 0, so callers
    // can tell the two apart. The -1 is in row 1 of the first and third tables but row 2 of the
    // second, so a getter on the wrong row shows up.
    check(f.tables,
          {
              {"getKisekaeAtamaDataGachaSyubetu", &Tables::getKisekaeAtamaDataGachaSyubetu, 1, -1},
              {"getKisekaeAtamaDataGachaSyubetu", &Tables::getKisekaeAtamaDataGachaSyubetu, 2, 3},
              {"getKisekaeKaradaDataGachaSyubetu", &Tables::getKisekaeKaradaDataGachaSyubetu, 1, 2},
              {"getKisekaeKaradaDataGachaSyubetu", &Tables::getKisekaeKaradaDataGachaSyubetu, 2, -1},
              {"getKisekaeFriendDataGachaSyubetu", &Tables::getKisekaeFriendDataGachaSyubetu, 1, -1},
              {"getKisekaeFriendDataGachaSyubetu", &Tables::getKisekaeFriendDataGachaSyubetu, 2, 6},
              {"getKisekaeFriendDataGachaSyubetu", &Tables::getKisekaeFriendDataGachaSyubetu, 3, 0},
          });
}

TEST(TablesGetters, QuestRewardNameAndDescriptionByRouletteKind) {
    StoreFixture f;
    // The third line is numbered 6, yet the checks ask for it as 3: the row is picked by position,
    // as in the shop table. The trailing "@" belongs to the cell and is expected back unchanged.
    f.put("QuestHosyuData.txt", joinRows({{"No", "報酬", "内容"},
                                          {"1", "真珠", "真珠がもらえる@"},
                                          {"2", "魚ビタン", "バトルで使える@"},
                                          {"6", "防御アップ", "5分間防御が上がる@"}}));
    check(f.tables,
          {
              {"getQuestHosyuDataTitle", &Tables::getQuestHosyuDataTitle, 1, "真珠"},
              {"getQuestHosyuDataNaiyou", &Tables::getQuestHosyuDataNaiyou, 1, "真珠がもらえる@"},
              {"getQuestHosyuDataTitle", &Tables::getQuestHosyuDataTitle, 3, "防御アップ"},
              {"getQuestHosyuDataNaiyou", &Tables::getQuestHosyuDataNaiyou, 3, "5分間防御が上がる@"},
              {"getQuestHosyuDataTitle", &Tables::getQuestHosyuDataTitle, 4, ""},
          });
}

// Both files are registered before either loader runs, so a loader that opened the other one would
// find it and be caught by its contents.
TEST(TablesGetters, EachTermsLoaderBuildsItsOwnFileUpToItsCapacity) {
    // Ties each file to its table id, loader and row limit, so that both loaders go through
    // exactly the same steps.
    struct Case {
        const char* file;
        Table table;
        void (Tables::*load)();
        int capacity;
    } cases[] = {
        {"KiyakuData.txt", Table::KIYAKU, &Tables::loadKiyakuData, Tables::KIYAKU_DATA_ROW},
        {"Kiyaku2Data.txt", Table::KIYAKU2, &Tables::loadKiyaku2Data, Tables::KIYAKU_DATA2_ROW},
    };
    StoreFixture f;
    for (const auto& c : cases) {
        std::vector<std::vector<std::string>> rows = {{"No", "種別", "内容"}};
        // Writes one data row more than the table may hold, to force the overflow. With a capacity
        // of 3, rows 1 to 4 would be written and row 4 should be dropped.
        for (int k = 1; k <= c.capacity + 1; ++k)
            rows.push_back({std::to_string(k), "1", std::string(c.file) + "@"});
        // Every text cell carries the name of its file, which later shows which file a table was
        // built from.
        f.put(c.file, joinRows(rows));
    }
    for (const auto& c : cases) {
        // On the second pass this also proves that loading the first terms table did not load the
        // second.
        EXPECT_EQ(f.tables.loadFlg(c.table), 0) << c.file << ": nothing reads the terms on its own";
        // Must exist before the load call, so that the message logged during the load falls within
        // its lifetime. Each pass makes a new one.
        rt::LogCapture log;
        (f.tables.*c.load)();
        EXPECT_TRUE(log.contains(c.file)) << "the row past the capacity is reported";
        EXPECT_NE(f.tables.loadFlg(c.table), 0) << c.file;
        const auto& rows = f.tables.rows(c.table);
        // The extra one here is the header, which is stored as row 0, and not the surplus data
        // row. With a capacity of 3 the table holds the header and rows 1 to 3, four in all.
        // ASSERT leaves the test on a mismatch, before the lines below index into rows that may
        // not be there.
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.capacity + 1)) << c.file;
        EXPECT_EQ(rows[1].at(2), std::string(c.file) + "@");
        // The last row kept bears the capacity as its number, so the surplus was dropped from the
        // end and no earlier row was lost.
        EXPECT_EQ(rows.back().at(0), std::to_string(c.capacity));
    }
}

TEST(TablesGetters, BossBattleColumnsWithCoordinatesCutTowardZero) {
    StoreFixture f;
    // Filler text in the header is no expected value of any check, so a text getter that landed on
    // row 0 would be noticed.
    std::vector<std::string> header(34, "h");
    header[0] = "バトルイベントNo";
    // The position in this list is the column number. Cells 3 to 7 run from 5001 to 5005, and the
    // HPNashi getter expects 5005, so it must read cell 7 and not cell 6, which follows the one
    // for Make. The music name is cell 18 and the six coordinates are cells 19 to 24, followed by
    // the two offsets in 25 and 26.
    const std::vector<std::string> boss = {"1",          "102",     "1層：アクアのホコラ",
                                           "5001",       "5002",    "5003",
                                           "5004",       "5005",    "118",
                                           "9",          "23",      "12",
                                           "1",          "2",       "14",
                                           "15",         "16",      "17",
                                           "BGM_nusi01", "-1127.6", "845.9",
                                           "320.5",      "-12.2",   "64.99",
                                           "-0.5",       "15.7",    "-40.1",
                                           "3,12,7",     "31",      "32",
                                           "33",         "34",      "35",
                                           "36"};
    // A cell left out or added in the list would shift all later columns and make many getters
    // look wrong, so the width is checked first and the test stops here if it is off.
    ASSERT_EQ(boss.size(), 34u);
    // The second row fills only three cells. It shows that getters follow the row number, and that
    // a blank numeric cell gives 0.
    f.put("BattleEventData.txt",
          joinRows({header, boss, row(34, {{0, "2"}, {1, "7"}, {18, "BGM_batoru02"}})}));
    // The fractions are chosen to separate cutting from other roundings: -1127.6 gives -1127 where
    // rounding down or to nearest gives -1128, 845.9 gives 845 and not 846, and -0.5 gives 0 and
    // not -1.
    check(f.tables, {
                        {"getBattleEventDataHasseiEventNo", &Tables::getBattleEventDataHasseiEventNo, 1, 102},
                        {"getBattleEventDataSaisyo", &Tables::getBattleEventDataSaisyo, 1, 5001},
                        {"getBattleEventDataMouitido", &Tables::getBattleEventDataMouitido, 1, 5002},
                        {"getBattleEventDataMake", &Tables::getBattleEventDataMake, 1, 5003},
                        {"getBattleEventDataHPNashi", &Tables::getBattleEventDataHPNashi, 1, 5005},
                        {"getBattleEventDataBattleFish", &Tables::getBattleEventDataBattleFish, 1, 118},
                        {"getBattleEventDataCharaNo1", &Tables::getBattleEventDataCharaNo1, 1, 9},
                        {"getBattleEventDataCharaNo2", &Tables::getBattleEventDataCharaNo2, 1, 23},
                        {"getBattleEventDataCharaNo3", &Tables::getBattleEventDataCharaNo3, 1, 12},
                        {"getBattleEventDataIkesu", &Tables::getBattleEventDataIkesu, 1, 1},
                        {"getBattleEventDataDamageKeizoku", &Tables::getBattleEventDataDamageKeizoku, 1, 2},
                        {"getBattleEventDataWinFieldX", &Tables::getBattleEventDataWinFieldX, 1, -1127},
                        {"getBattleEventDataWinFieldY", &Tables::getBattleEventDataWinFieldY, 1, 845},
                        {"getBattleEventDataWinPlayerX", &Tables::getBattleEventDataWinPlayerX, 1, 320},
                        {"getBattleEventDataWinPlayerY", &Tables::getBattleEventDataWinPlayerY, 1, -12},
                        {"getBattleEventDataWinKameX", &Tables::getBattleEventDataWinKameX, 1, 64},
                        {"getBattleEventDataWinKameY", &Tables::getBattleEventDataWinKameY, 1, 0},
                        {"getBattleEventDataWinZurashiX", &Tables::getBattleEventDataWinZurashiX, 1, 15},
                        {"getBattleEventDataWinZurashiY", &Tables::getBattleEventDataWinZurashiY, 1, -40},
                        {"getBattleEventDataWinHoukou", &Tables::getBattleEventDataWinHoukou, 1, 31},
                        {"getBattleEventDataWinMoveNpc1", &Tables::getBattleEventDataWinMoveNpc1, 1, 32},
                        {"getBattleEventDataWinMoveNpc2", &Tables::getBattleEventDataWinMoveNpc2, 1, 33},
                        {"getBattleEventDataWinMoveNpc3", &Tables::getBattleEventDataWinMoveNpc3, 1, 34},
                        {"getBattleEventDataWinMoveNpc4", &Tables::getBattleEventDataWinMoveNpc4, 1, 35},
                        {"getBattleEventDataWinMoveNpc5", &Tables::getBattleEventDataWinMoveNpc5, 1, 36},
                        {"getBattleEventDataHasseiEventNo", &Tables::getBattleEventDataHasseiEventNo, 2, 7},
                        {"getBattleEventDataWinMoveNpc2", &Tables::getBattleEventDataWinMoveNpc2, 2, 0},
                    });
    // The animation cell "3,12,7" is a list and has to stay text, since a number could not carry
    // all three entries.
    check(f.tables,
          {
              {"getBattleEventDataBGM", &Tables::getBattleEventDataBGM, 1, "BGM_nusi01"},
              {"getBattleEventDataWinSetAnime", &Tables::getBattleEventDataWinSetAnime, 1, "3,12,7"},
              {"getBattleEventDataBGM", &Tables::getBattleEventDataBGM, 2, "BGM_batoru02"},
          });
}

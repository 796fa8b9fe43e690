// The encyclopedia can be filled: the story's last chapter waits until every fish but the hidden
// one has been hunted, so each must be met somewhere -- drawn at a spawn point of its kind from a
// list of its area, fought as a boss or a fixed fish, or as an experiment of the laboratory.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "Tables.h"
#include "TextManager.h"
#include "field/FishSpawn.h"
#include "lib/StatusManager.h"

namespace {

constexpr int GROUND_FISH = 3;  // "アニメーション方向" of a fish that lies on the ground
constexpr int SWIM_POINT = 1, GROUND_POINT = 2;
constexpr int HIDDEN_FISH = 201;

struct Sources {
    std::set<int> drawn;                             // met at a spawn point
    std::map<int, std::string> listedButNeverDrawn;  // fish -> where it is listed in vain
};

Sources spawnSources(Tables& tables, int& field) {
    // The kinds of point (list flag, kind) that stand in each area.
    std::map<int, std::set<std::pair<int, int>>> pointsOfArea;
    const auto pointRows = tables.rows(Tables::Table::ENEMY_POINT).size();
    for (int row = 1; row < static_cast<int>(pointRows); ++row) {
        const int area = tables.getEnemyPointDataAreaNo(row);
        if (area <= 0) continue;
        field = tables.getEnemyPointDataFieldNo(row);
        const int p = tables.getEnemyPointDataPointNo(row);
        pointsOfArea[area].insert(
            {tables.getEnemyPointDataSecondSyutugenFlg(p), tables.getEnemyPointDataSyutugenSyubetu(p)});
    }
    auto rank = [&tables](int no) { return tables.getFishDataRank(no); };
    auto ground = [&tables](int no) { return tables.getFishDataAnimMoveHoukou(no) == GROUND_FISH; };
    Sources out;
    const auto areaRows = tables.rows(Tables::Table::ENEMY_SYUTUGEN).size();
    for (int row = 1; row < static_cast<int>(areaRows); ++row) {
        const int area = tables.getEnemySyutugenDataAreaNo(row);
        const fishspawn::Lists lists[2] = {
            fishspawn::build(tables.getEnemySyutugenDataSyutugenFish(row),
                             tables.getEnemySyutugenDataSyutugenRitsu(row), {}, rank, ground),
            fishspawn::build(tables.getEnemySyutugenDataSyutugenFish2(row),
                             tables.getEnemySyutugenDataSyutugenRitsu2(row), {}, rank, ground)};
        for (int flag = 0; flag < 2; ++flag)
            for (const auto& [kind, list] :
                 {std::pair{SWIM_POINT, &lists[flag].swim}, std::pair{GROUND_POINT, &lists[flag].ground}})
                for (const auto& e : *list) {
                    if (e.weight <= 0) continue;
                    if (pointsOfArea[area].count({flag, kind}))
                        out.drawn.insert(e.fishNo);
                    else
                        out.listedButNeverDrawn[e.fishNo] +=
                            " area " + std::to_string(area) + (flag ? " (second list)" : "");
                }
    }
    return out;
}

class EncyclopediaContent : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* f :
             {"FishData.txt", "EnemyPointData.txt", "EnemySyutugenData.txt", "BattleEventData.txt"})
            tm.addFile(f);
    }
    TextManager tm;
    int field = 0;
    Tables tables{tm, [this] { return field; }, [] { return 1; }};
};

TEST_F(EncyclopediaContent, EveryFishButTheHiddenOneIsMetSomewhere) {
    const Sources spawns = spawnSources(tables, field);
    std::set<int> met = spawns.drawn;
    const auto battles = tables.rows(Tables::Table::BATTLE_EVENT).size();
    for (int b = 1; b < static_cast<int>(battles); ++b) met.insert(tables.getBattleEventDataBattleFish(b));
    for (int m = StatusManager::MIDBOSS_1; m <= StatusManager::MIDBOSS_5; ++m) met.insert(m);

    ASSERT_GT(spawns.drawn.size(), 200u) << "the spawn tables were not read";
    for (int fish = 1; fish <= Tables::FISH_DATA_ROW; ++fish) {
        if (fish == HIDDEN_FISH) continue;
        const auto vain = spawns.listedButNeverDrawn.find(fish);
        EXPECT_TRUE(met.count(fish)) << "fish " << fish << " is never met"
                                     << (vain == spawns.listedButNeverDrawn.end()
                                             ? std::string()
                                             : "; it is listed where no point of its kind stands:" +
                                                   vain->second);
    }
    EXPECT_TRUE(met.count(HIDDEN_FISH)) << "the hidden fish is the last battle's";
}

// A fish listed where no point of its kind stands takes a share of the list for nothing: the lists
// are written for the points their areas have.
TEST_F(EncyclopediaContent, NoAreaListsAFishThatNoPointOfItsAreaCanDraw) {
    const Sources spawns = spawnSources(tables, field);
    for (const auto& [fish, where] : spawns.listedButNeverDrawn)
        ADD_FAILURE() << "fish " << fish << " is listed where no point of its kind stands:" << where;
}

}  // namespace

// A first start makes a new game whose every saved key holds its new-game value.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameStateFixture.h"

namespace gamestate_test {
namespace {

struct ScalarCase {
    const char* key;
    SaveValue value;
};

// The new-game values, key by key. The start date is the test clock's local time:
// 2026-01-01 09:00 in Tokyo, January stored as month 0.
const std::vector<ScalarCase>& newGameScalars() {
    static const std::vector<ScalarCase> cases = {
        {"loadOK", 1},  // every save writes 1
        {"playTime", 0},
        {"review", 0},
        {"soundBgmFlg", 1},
        {"bgmNo", 1},
        {"soundSeFlg", 1},
        {"rank", 1},
        {"money", 0},
        {"pearl", 0},
        {"guideDisp", 1},
        {"guideEnd", 0},
        {"playerName", ""},
        {"playerSyougou", "ヒヨッコダイバー"},
        {"playerSoubiHead", 1},
        {"playerSoubiBody", 1},
        {"playerSoubiMori", -1},
        {"playerSoubiFriend", 1},
        {"haveFriend", 0},
        {"taihoMaeSoubiHead", 1},
        {"taihoMaeSoubiBody", 1},
        {"taihoMaeSoubiMori", 1},
        {"taihoMaeSoubiFriend", 1},
        {"playerFieldNo", 1},
        {"playerAreaNo", 1},
        {"playerLifeMax", 100},
        {"playerLife", 100},
        {"playerLevel", 1},
        {"playerKeikenRui", 0},
        {"ikesuSize", 200},
        {"usingEsaNo", 0},
        {"usingLoupeNo", 0},
        {"esaInterval", -1},
        {"loupeInterval", -1},
        {"powerUpMamoriInterval", -1},
        {"powerUpSellInterval", -1},
        {"powerUpTuriunInterval", -1},
        {"powerUpTakarabakoInterval", -1},
        {"rouletteCountAll", 0},
        {"rouletteHazureCnt", 0},
        {"rouletteStumpStock", 0},
        {"roulettePowUpPending", 0},
        {"gachaInterval", -1},
        {"gachaNormalFirstFlg", 0},
        {"gachaKaihouStat", 1},
        {"gachaTicket", 0},
        {"startDayDateYear", 2026},
        {"startDayDateMonth", 0},
        {"startDayDateDate", 1},
        {"startDayDateHour", 9},
        {"startDayDateMin", 0},
        {"kameRidatsuFlg", 0},
        {"questTutorialFlg", 0},
        {"supportMoriGachaFlg", 0},
        {"eventManbouTuttaFlg", 0},
        {"eventWinFishKakusaretaFlg", 0},
        {"subRusubanEndFlg", 0},
        {"logHuntNum", 0},
        {"logGetAllMoney", 0},
        {"logUseAllMoney", 0},
        {"logGetAllSinzyu", 0},
        {"logUseAllSinzyu", 0},
        {"logGetAllUroko", 0},
        {"logUseAllUroko", 0},
        {"logGetAllUrokoR", 0},
        {"logUseAllUrokoR", 0},
        {"logGachaNormal", 0},
        {"logGachaKisekae", 0},
        {"logCntRetry", 0},
        {"logCntReward", 0},
        {"logCntInsute", 0},
        {"midBoss1Flg", 0},
        {"midBoss2Flg", 0},
        {"midBoss3Flg", 0},
        {"midBoss4Flg", 0},
        {"midBoss5Flg", 0},
        {"kisekaeRewardInterval", -1},
        {"kisekaeRewardKaisu", 3},
        {"adSkipTicketOtameshi", 0},
        {"adSkipTicketStock", 0},
        {"adSkipTicketMax", 0},
        {"kiyakuDouiFlg", 0},
    };
    return cases;
}

struct VectorCase {
    const char* key;
    int length;
    int fill;
    std::map<int, int> except;  // element → value where it differs from the fill
};

std::map<int, int> range(int from, int to, int value, std::map<int, int> more = {}) {
    for (int i = from; i <= to; ++i) more[i] = value;
    return more;
}

const std::vector<VectorCase>& newGameVectors() {
    static const std::vector<VectorCase> cases = {
        {"areaKaihouVec", 200, 0, {}},
        {"watchFishVec", 332, 0, {}},
        {"watchFishDateYearVec", 332, 0, {}},
        {"watchFishDateMonthVec", 332, 0, {}},
        {"watchFishDateDateVec", 332, 0, {}},
        {"ikesuVec", 200, 0, {}},
        {"ikesuLockVec", 200, 0, {}},
        {"eventStatusVec", 1000, 0, {{1, 1}}},
        {"bossStatVec", 201, 0, {}},
        {"bossLifeVec", 201, 0, {}},
        {"tobiraKagiVec", 6, 0, {}},
        {"zissekiStatusVec", 57, 0, {}},
        {"zissekiCntVec", 57, 0, range(26, 35, 6, range(36, 40, 1, {{52, 1}}))},
        {"getItem1Vec", 10, 0, {}},
        {"getItem2Vec", 10, 0, {}},
        {"getItem3Vec", 7, 0, {}},
        {"getItem4Vec", 29, 0, {}},
        {"item4BuyFlgVec", 29, 0, {}},
        {"getMoriVec", 108, 0, {}},
        {"getKisekaeHeadVec", 112, 0, range(0, 6, 1)},
        {"getKisekaeBodyVec", 112, 0, range(0, 6, 1)},
        {"getKisekaeFriendVec", 18, 0, range(0, 1, 1)},
        {"collectPopechiFlgVec", 4, 0, {}},
        {"teikiBonusPearlTimeVec", 6, -1, {}},
        {"teikiBonusMoneyTimeVec", 6, -1, {}},
        {"takarabakoNormalTimeVec", 21, -1, {}},
        {"takarabakoGoldTimeVec", 21, -1, {}},
        {"areaToutatsuVec", 68, 0, {{1, 1}}},
        {"fishEnabledVec", 332, 0, {}},
        {"warpKaihouVec", 68, 0, {}},
        {"charaZahyouFlgVec", 6, 0, {}},
        {"kisekaeNyukaMachiFlgVec", 4, 0, {}},
        {"eventGetWakameVec", 6, 0, {}},
        {"eventWinFishVec", 3, 0, {}},
        {"eventGetGomiVec", 11, 0, {}},
        {"zissekiGuestTalkFlgVec", 6, 0, {}},
        {"zissekiAreaTotatsuTanpatsuVec", 7, 0, {}},
        {"getKaihukuItemVec", 5, 0, {}},
    };
    return cases;
}

SaveValue::VI expectedVector(const VectorCase& c) {
    SaveValue::VI v(static_cast<std::size_t>(c.length), c.fill);
    for (const auto& [i, value] : c.except) v[static_cast<std::size_t>(i)] = value;
    return v;
}

class NewGameTest : public GameStateTest {};

TEST_F(NewGameTest, FirstFrameWritesEveryKeyWithItsNewGameValue) {
    auto pro = makePro();
    EXPECT_EQ(store->writes, 0) << "a new game writes nothing before the first frame";
    pro->statusManager.play_loop();
    ASSERT_EQ(store->writes, 1);
    const SaveData& disk = store->disk;

    for (const auto& c : newGameScalars()) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(disk.has(c.key));
        EXPECT_EQ(disk.get(c.key), c.value);
    }
    for (const auto& c : newGameVectors()) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(disk.has(c.key));
        EXPECT_EQ(disk.get(c.key), SaveValue(expectedVector(c)));
    }
    EXPECT_EQ(disk.get("playerPosVec"), SaveValue(SaveValue::VN{-631.6, -150, 951.9, 668.5, 951.9, 680}));
    EXPECT_EQ(disk.get("charaZahyouXVec"), SaveValue(SaveValue::VN(365, 0.0)));
    EXPECT_EQ(disk.get("charaZahyouYVec"), SaveValue(SaveValue::VN(365, 0.0)));

    const SaveValue::List zeros(11, SaveValue(0));
    EXPECT_EQ(disk.get("orderQuestVec"), SaveValue(SaveValue::List{SaveValue::List{}, zeros, zeros, zeros}));
}

TEST_F(NewGameTest, StoreHoldsNoKeyOutsideTheModel) {
    auto pro = makePro();
    pro->statusManager.play_loop();
    std::set<std::string> expected = {"playerPosVec", "charaZahyouXVec", "charaZahyouYVec", "orderQuestVec"};
    for (const auto& c : newGameScalars()) expected.insert(c.key);
    for (const auto& c : newGameVectors()) expected.insert(c.key);
    std::set<std::string> written;
    for (const auto& [key, value] : store->disk) written.insert(key);
    EXPECT_EQ(written, expected);
    EXPECT_FALSE(store->disk.has("chudanTime")) << "the suspend time has rules of its own";
}

TEST_F(NewGameTest, FieldsHoldTheNewGameValuesBeforeAnySave) {
    auto pro = makePro();
    const StatusManager& sm = pro->statusManager;
    EXPECT_TRUE(sm.initCompleted);
    EXPECT_EQ(sm.loadOK, 0);
    EXPECT_EQ(sm.soFlushFlg, 1) << "a new game is marked dirty";
    EXPECT_EQ(sm.playerSyougou, "ヒヨッコダイバー");
    EXPECT_EQ(sm.playerSoubiMori, -1);
    EXPECT_DOUBLE_EQ(sm.money, 0);
    EXPECT_EQ(sm.eventStatusVec.at(1), StatusManager::EVENT_STAT_HASSEI);
    EXPECT_EQ(sm.areaToutatsuVec.at(1), 1);
    ASSERT_EQ(sm.orderQuestVec.size(), 4u);
    EXPECT_TRUE(sm.orderQuestVec[0].empty()) << "slot 0 is never made";
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(sm.orderQuestVec[static_cast<std::size_t>(s)], std::vector<int>(11, 0));
}

TEST_F(NewGameTest, NewGameSeedsOnlyTheQuestListIntoTheStore) {
    auto pro = makePro();
    std::vector<std::string> keys;
    for (const auto& [key, value] : store->data) keys.push_back(key);
    EXPECT_EQ(keys, std::vector<std::string>{"orderQuestVec"});
}

TEST_F(NewGameTest, StartDateComesFromOneReadingOfTheLocalClock) {
    // 2026-03-31 23:59:30 in Tokyo: a month counted from 0, the hour and minute of that instant.
    headless.clock().setUnixMs(rt::Calendar("Asia/Tokyo").fromParts(2026, 2, 31, 23, 59, 30));
    auto pro = makePro();
    const StatusManager& sm = pro->statusManager;
    EXPECT_EQ(sm.startDayDateYear, 2026);
    EXPECT_EQ(sm.startDayDateMonth, 2);
    EXPECT_EQ(sm.startDayDateDate, 31);
    EXPECT_EQ(sm.startDayDateHour, 23);
    EXPECT_EQ(sm.startDayDateMin, 59);
}

}  // namespace
}  // namespace gamestate_test

// The bosses won as a player wins them, on the real root with the drawn places and the shipped
// tables: the story at the boss's event, the diver walked up to the boss, the action button (and
// the challenge accepted for a boss that talks first), the battle thrown through by taps on the
// tap button. As the victory result opens, the boss's aftermath is already on the field in play:
// the beaten fish and what it guarded gone, the fish god moved back to its altar, the objective
// pin taken down.
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Pop/IkesuIppaiPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/TeikiBonusPop.h"
#include "Tables.h"
#include "check/CheckMCBase.h"
#include "field/FieldFigures.h"
#include "field/FieldPlace.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "scene/MainScene.h"
#include "support/BattleWin.h"
#include "support/DeepSeabedWorld.h"

namespace {

using SM = StatusManager;

// A boss as the player goes to it.
struct Boss {
    const char* what;
    int boss;
    int key;    // the boss's waiting event
    int stage;  // the story's chapter by then
    int fieldNo;
    int area;
    int person;           // the character the diver goes up to
    double fromX, fromY;  // where the diver starts, near the person
    bool talks;           // the boss challenges first; the challenge is accepted
};

class BossAftermathWorld : public testsupport::DeepSeabedWorld {
  protected:
    rt::DisplayObject& character(int n) { return *field->characterVec.at(static_cast<std::size_t>(n)); }
    rt::DisplayObject& checkObject(int n) { return *field->checkObjectVec.at(static_cast<std::size_t>(n)); }
    // Hidden by the story (kept hidden as the field culls what is far off).
    static bool hidden(rt::DisplayObject& thing) {
        auto* h = dynamic_cast<StoryHidden*>(&thing);
        return h ? h->storyHidden() : !thing.visible();
    }

    // The story at the boss, a diver strong enough to win quickly, the diver walked up to the
    // boss and the battle played until its result opens. Returns what held it, or "".
    std::string winUpToTheResult(const Boss& b) {
        storyAt(b.key);
        w.sm().setGgachaKaihouStat(b.stage);
        w.sm().review = 1;  // the one-time review request a story that far has shown
        if (b.talks) w.sm().setBossStat(b.boss, SM::BOSS_STAT_STANDBY);
        w.sm().playerLevel = SM::LEVEL_MAX;
        w.sm().playerLifeMax = 9999;
        w.sm().playerLife = 9999;
        playAt(b.fieldNo, b.fromX, b.fromY, b.area);
        if (!field) return "no field";
        // A bonus spot beside the start offers its bonus: declined.
        for (TeikiBonusPop* bonus : {static_cast<TeikiBonusPop*>(scene->teikiBonusPearlPop.get()),
                                     static_cast<TeikiBonusPop*>(scene->teikiBonusMoneyPop.get())}) {
            if (!bonus) continue;
            w.h.step(10);
            tap(*bonus->bonusBoxMC->getChildByName("noWatchBtn"));
            for (int i = 0; i < 60 && (scene->teikiBonusPearlPop || scene->teikiBonusMoneyPop); ++i)
                w.h.step();
        }
        const rt::DisplayObject& person = character(b.person);
        const bool inReach = walkTo(person.x(), person.y(), [&] {
            return field->standByKoteiFishIdx == b.person || field->standByKaiwaIdx == b.person;
        });
        if (!inReach)
            return "the diver never came in reach of character " + std::to_string(b.person) +
                   "; he stands at " + std::to_string(field->playerX()) + "," +
                   std::to_string(field->playerY()) +
                   (scene->kaiwaBoxPop ? "; conversation " + std::to_string(scene->kaiwaBoxPop->kaiwaId)
                                       : "");
        // A battle starts only once the encounters' cool-down after the arrival has passed.
        for (int i = 0; i < 600 && scene->encountCoolTimeCnt != 0; ++i) w.h.step();
        pinBefore = scene->mokutekiPinMC && scene->mokutekiPinMC->visible();
        pressAction();
        if (b.talks) {
            talkThrough(1);
            if (!scene->battleStartFlg && !scene->battlePop) return "the challenge did not start the battle";
        }
        return testsupport::winOpenBattleToResult(
            w.h, *scene, [this](int n) { w.h.step(n); },
            [this](const rt::DisplayObject& node) { tap(node); });
    }

    bool pinBefore = false;
};

// What a won boss leaves on the field in play.
struct Aftermath {
    Boss boss;
    std::vector<int> hiddenCharacters;
    std::vector<int> hiddenObjects;
    bool pinTakenDown;
    bool godMoved;
    bool toPreserve;  // the beaten fish is kept in the preserve
};
// A case is named by its boss in the test's messages.
void PrintTo(const Aftermath& a, std::ostream* os) {
    *os << a.boss.what;
}

class BossAftermathE2E : public BossAftermathWorld, public ::testing::WithParamInterface<Aftermath> {};

TEST_P(BossAftermathE2E, IsOnTheFieldAsTheResultOpens) {
    const Aftermath& c = GetParam();
    ASSERT_EQ(winUpToTheResult(c.boss), "");
    ASSERT_NE(scene->battleResultPop, nullptr);
    EXPECT_EQ(scene->battleResultPop->bossFlg, c.boss.boss);
    const int fish = w.pro().dataTables.getBattleEventDataBattleFish(c.boss.boss);
    EXPECT_EQ(w.sm().cntIkesuFishNum(fish), c.toPreserve ? 1 : 0) << "fish " << fish << " in the preserve";
    for (int n : c.hiddenCharacters) EXPECT_TRUE(hidden(character(n))) << "character " << n;
    for (int n : c.hiddenObjects) EXPECT_TRUE(hidden(checkObject(n))) << "examinable object " << n;
    if (c.pinTakenDown) {
        EXPECT_TRUE(pinBefore) << "the boss's event shows its objective pin";
        EXPECT_FALSE(scene->mokutekiPinMC && scene->mokutekiPinMC->visible()) << "the pin is taken down";
    }
    if (c.godMoved) {
        EXPECT_DOUBLE_EQ(character(4).x(), 892.5);
        EXPECT_DOUBLE_EQ(character(4).y(), 2048);
    }
    if (c.boss.boss == SM::BOSS_KOTEI_FISH_4) {
        auto& fixedFish = dynamic_cast<FieldCharacter&>(character(45));
        EXPECT_TRUE(fixedFish.hideTargetFlg()) << "its aim is gone";
        EXPECT_TRUE(w.sm().checkWinFishKakusareta());
    }
}

const Aftermath AFTERMATHS[] = {
    {{"SecondLayersPirates", SM::BOSS_KAIZOKU_2, 25, 2, SM::FIELD_KAITEI_02, 19, 52, 9546.9, 2420, true},
     {},
     {},
     false,
     false,
     true},
    {{"FirstEmeraldFish", SM::BOSS_KOTEI_FISH_1, 45, 3, SM::FIELD_KAITEI_03, 27, 32, 3280, 2150, false},
     {32},
     {40},
     false,
     false,
     true},
    {{"ValleysHiddenLord", SM::BOSS_KOTEI_FISH_4, 64, 4, SM::FIELD_KAITEI, 9, 45, 9260, 2200, false},
     {45},
     {},
     true,
     false,
     false},
    {{"LordOfTheAbyss", SM::BOSS_KOTEI_FISH_5, 86, 5, SM::FIELD_KAITEI_05, 41, 1, 5123, 760, false},
     {1},
     {15},
     true,
     false,
     true},
    {{"LordOfTheTrench", SM::BOSS_KOTEI_FISH_6, 88, 5, SM::FIELD_KAITEI_05, 43, 2, 9150, 2104, false},
     {2},
     {16},
     true,
     false,
     true},
    {{"FishGod", SM::BOSS_UOGAMI, 91, 5, SM::FIELD_KAITEI_05, 45, 4, 900, 2131, true},
     {},
     {},
     true,
     true,
     false},
    {{"FishGodAgain", SM::BOSS_UOGAMI_2, 92, 5, SM::FIELD_KAITEI_05, 45, 4, 900, 2131, true},
     {},
     {},
     true,
     true,
     false},
    {{"LastBattle", SM::BOSS_LAST_KAME, 103, 6, SM::FIELD_KAITEI, 1, 57, 1337.9, 1330, true},
     {},
     {},
     true,
     false,
     false},
    {{"GreatTuna", SM::BOSS_KOTEI_FISH_MAGURO, 113, 6, SM::FIELD_KAITEI_04, 32, 32, 4032, 2100, false},
     {32},
     {},
     true,
     false,
     false},
};
INSTANTIATE_TEST_SUITE_P(Bosses, BossAftermathE2E, ::testing::ValuesIn(AFTERMATHS),
                         [](const ::testing::TestParamInfo<Aftermath>& info) {
                             return std::string(info.param.boss.what);
                         });

class BossAftermathFullPreserveE2E : public BossAftermathWorld {};

// A boss that goes to the preserve, won with the preserve full: the result says nothing of it and
// the fish flies to the preserve button all the same, which wobbles on its arrival.
TEST_F(BossAftermathFullPreserveE2E, TellsNothingAndTheFishStillFliesToItsButton) {
    const Boss b{
        "LordOfTheAbyss", SM::BOSS_KOTEI_FISH_5, 86, 5, SM::FIELD_KAITEI_05, 41, 1, 5123, 760, false};
    for (auto& slot : w.sm().ikesuVec) slot = 3;
    ASSERT_EQ(winUpToTheResult(b), "");
    BattleResultPop* result = scene->battleResultPop.get();
    ASSERT_NE(result, nullptr);
    bool told = false;  // the preserve-full notice opened
    for (int i = 0; i < 400 && !result->closeBtn->visible(); ++i) {
        if (scene->levelUpPop && scene->levelUpPop->closeBtn->visible()) tap(*scene->levelUpPop->closeBtn);
        w.h.step();
        told = told || scene->ikesuIppaiPop;
    }
    ASSERT_TRUE(result->closeBtn->visible());
    tap(*result->closeBtn);
    bool wobbled = false;
    for (int i = 0; i < 400 && scene->battleResultPop && !wobbled; ++i) {
        w.h.step();
        wobbled = scene->ieksuAnimFlg == 1;
        told = told || scene->ikesuIppaiPop;
    }
    EXPECT_FALSE(told) << "the result tells nothing of the full preserve";
    EXPECT_TRUE(wobbled) << "the fish reached the preserve button";
    EXPECT_EQ(w.sm().cntIkesuFishNum(w.pro().dataTables.getBattleEventDataBattleFish(b.boss)), 0)
        << "the full preserve kept nothing";
}

}  // namespace

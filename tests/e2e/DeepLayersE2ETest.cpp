// The deeper seabed as a player meets it, on the real root with the drawn places and the shipped
// tables, from saves prepared at story points: the people of the ladder below layer 3 within
// reach while their events wait, layer 3's collection quests, and the cafe's return after the
// lord of shrine 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/BattleLosePop.h"
#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/LevelUpPop.h"
#include "Tables.h"
#include "check/CheckMCBase.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "field/FieldClasses.h"
#include "lib/CurveAnimHelper.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/BattleButtonMC.h"
#include "mc/BattleFieldMC.h"
#include "mc/HpGageMC.h"
#include "mc/KetteiBtnMC.h"
#include "scene/MainScene.h"
#include "support/AimedThrows.h"
#include "support/DeepSeabedWorld.h"
#include "support/GameWorld.h"
#include "support/PadWalk.h"
#include "support/PlaceWorld.h"
#include "support/TableText.h"
#include "support/TalkThrough.h"
#include "support/Taps.h"
#include "support/WeakFish.h"
#include "system/SceneController.h"

namespace {

using SM = StatusManager;
using testsupport::tapOn;

class DeepLayersE2E : public testsupport::DeepSeabedWorld {
  protected:
    // As the shared story point, with the lord of shrine 3 closed once the story has passed it
    // and the fixed fish of layer 3 ready while their quest waits.
    void storyAt(int key) {
        DeepSeabedWorld::storyAt(key);
        if (row(key) > row(57)) w.sm().setBossStat(SM::BOSS_HOKORA_3, SM::BOSS_STAT_END);
        if (row(key) > row(44))
            for (int b = SM::BOSS_KOTEI_FISH_1; b <= SM::BOSS_KOTEI_FISH_1 + 2; ++b)
                w.sm().setBossStat(b, row(key) > row(45) ? SM::BOSS_STAT_END : SM::BOSS_STAT_STANDBY);
    }
    // Presses the action button; what it opens is there a few frames later.
    void pressAction() {
        tapOn(w.h, *scene->ketteiBtn->getChildByName("tapArea"));
        for (int i = 0; i < 10 && !scene->kaiwaBoxPop; ++i) w.h.step();
    }
    template <class Done>
    bool walkTowards(double tx, double ty, Done done, int frames = 1200) {
        return testsupport::walkAround(w.h, *field, tx, ty, done, frames);
    }
    // Walks up to person n until the action button offers to talk to him.
    bool walkUpToPerson(int n) {
        const auto& who = *field->characterVec.at(static_cast<std::size_t>(n));
        return walkTowards(who.x(), who.y() + 60, [&] { return field->standByKaiwaIdx == n; });
    }
    // Starts play beside person n, trying the sides in turn, until the action button offers to
    // talk to him and no fish in hunting reach would take the press first.
    bool standBesidePerson(int n, int area) {
        const double px = field->characterVec.at(static_cast<std::size_t>(n))->x();
        const double py = field->characterVec.at(static_cast<std::size_t>(n))->y();
        for (auto [dx, dy] : {std::pair{0.0, 60.0}, {-60.0, 0.0}, {60.0, 0.0}, {0.0, -60.0}}) {
            playAt(field->fieldNo, px + dx, py + dy, area);
            w.h.step(5);
            if (field->standByKaiwaIdx == n && field->standByKoteiFishIdx == 0) return true;
        }
        return false;
    }
    // As standBesidePerson, for examinable object n.
    bool standBesideObject(int n, int area) {
        const double ox = field->checkObjectVec.at(static_cast<std::size_t>(n))->x();
        const double oy = field->checkObjectVec.at(static_cast<std::size_t>(n))->y();
        for (auto [dx, dy] : {std::pair{0.0, 50.0}, {-60.0, 0.0}, {60.0, 0.0}, {0.0, -50.0}}) {
            playAt(field->fieldNo, ox + dx, oy + dy, area);
            w.h.step(5);
            if (field->standByCheckObjectIdx == n && field->standByKoteiFishIdx == 0 &&
                field->standByKaiwaIdx == 0)
                return true;
        }
        return false;
    }
    bool walkUpToObject(int n) {
        const auto& what = *field->checkObjectVec.at(static_cast<std::size_t>(n));
        return walkTowards(what.x(), what.y() + 50, [&] { return field->standByCheckObjectIdx == n; });
    }
    CheckMCBase& object(int n) {
        return dynamic_cast<CheckMCBase&>(*field->checkObjectVec.at(static_cast<std::size_t>(n)));
    }
    int treasure(int item) { return w.sm().getItem4Vec.at(static_cast<std::size_t>(item)); }
    // Frames until the story event of `key` leaves the waiting state, at most `limit`.
    void stepUntilStarted(int key, int limit = 20) {
        for (int i = 0; i < limit && stat(key) == SM::EVENT_STAT_HASSEI; ++i) w.h.step();
    }

    // The diver as a player has him while the fish quest waits, the pirates' shark (level 40) beaten
    // on the way: the level of the fish of the southern dunes, the harpoons of the hunt shops on the
    // way down with the village's worn, full life.
    void diverOfTheFishQuest(int level) {
        SM& s = w.sm();
        s.levelUp(level - s.playerLevel);
        s.setLevelUpMaxStoper();
        for (int harpoon : {2, 40, 38, 58}) s.setGetSoubiMori(harpoon);
        s.setSoubi(SM::BLANK_NO, SM::BLANK_NO, 58);
        s.playerLife = s.playerLifeMax;
    }
    // Starts play a few steps from fixed fish n, trying the sides in turn, and swims up to it until
    // the action button offers its hunt.
    bool swimUpToFixedFish(int n, int area) {
        const double fx = field->characterVec.at(static_cast<std::size_t>(n))->x();
        const double fy = field->characterVec.at(static_cast<std::size_t>(n))->y();
        for (auto [dx, dy] : {std::pair{0.0, 200.0}, {-200.0, 0.0}, {200.0, 0.0}, {0.0, -200.0}}) {
            playAt(field->fieldNo, fx + dx, fy + dy, area);
            if (walkTowards(
                    fx, fy, [&] { return field->standByKoteiFishIdx == n; }, 300))
                return true;
        }
        return false;
    }
};

// The pirate gangs of layers 2 to 4: once their battle's event waits they stand on the layer,
// and talking to one of them opens the battle's first conversation; before it and once the event
// after it waits they are gone.
TEST_F(DeepLayersE2E, EachPirateBattleIsOpenedByTalkingToAPirateOnceItsEventWaits) {
    struct Case {
        int field, area, key, bossRow;
        std::vector<int> gang;
    };
    const Case cases[] = {{SM::FIELD_KAITEI_02, 19, 25, 2, {52, 53, 54}},
                          {SM::FIELD_KAITEI_03, 20, 38, 4, {1, 2}},
                          {SM::FIELD_KAITEI_04, 30, 68, 10, {1, 2}}};
    Tables& t = w.pro().dataTables;
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key));
        auto figure = [&](int n) -> FieldCharacter& {
            return dynamic_cast<FieldCharacter&>(*field->characterVec.at(static_cast<std::size_t>(n)));
        };
        for (int at : {c.key, t.getEventDataKey(row(c.key) + 1)}) {
            storyAt(at);
            playAt(c.field, 4500, 800, c.area);
            for (int n : c.gang)
                EXPECT_EQ(figure(n).storyHidden(), at != c.key) << "pirate " << n << " at key " << at;
        }
        storyAt(c.key);
        w.sm().setBossStat(c.bossRow, SM::BOSS_STAT_STANDBY);
        playAt(c.field, 4500, 800, c.area);
        ASSERT_FALSE(figure(c.gang.front()).storyHidden());
        ASSERT_TRUE(standBesidePerson(c.gang.front(), c.area));
        pressAction();
        ASSERT_NE(scene->kaiwaBoxPop, nullptr);
        EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, t.getBattleEventDataSaisyo(c.bossRow));
    }
}

// The pirates' fish of layers 2 to 4 made weak and easy to aim at, so that the win comes soon.
class PirateWinE2E : public DeepLayersE2E {
  protected:
    void SetUp() override {
        w.tables["FishData.txt"] = testsupport::weakFishData({50, 121, 295});
        DeepLayersE2E::SetUp();
    }
};

// Each pirate gang's battle accepted, fought and won as a player does. Accepting keeps the header
// and footer hidden from the box's close through the encounter mark into the battle; closing the
// won result starts the victory's fade with the result's buttons untouchable, the life gauge
// showing the diver's life, and the gang's fish shadow gone from the layer (on layers 2 and 3 put
// out of the way of the victory scene).
TEST_F(PirateWinE2E, APirateGangWonLeavesWithItsFishShadow) {
    struct Case {
        int field, area, key, bossRow, shadow;
        bool moves;
        double x, y;
    };
    const Case cases[] = {{SM::FIELD_KAITEI_02, 19, 25, 2, 57, true, 9872.5, 2189.1},
                          {SM::FIELD_KAITEI_03, 20, 38, 4, 35, true, 390, 840.8},
                          {SM::FIELD_KAITEI_04, 30, 68, 10, 3, false, 0, 0}};
    Tables& t = w.pro().dataTables;
    for (const Case& c : cases) {
        SCOPED_TRACE("boss " + std::to_string(c.bossRow));
        storyAt(c.key);
        w.sm().setGgachaKaihouStat(t.getFieldDataName(c.field)[0] - '0');
        w.sm().setBossStat(c.bossRow, SM::BOSS_STAT_STANDBY);
        playAt(c.field, 4500, 800, c.area);
        const int pirate = t.getBattleEventDataCharaNo1(c.bossRow);
        ASSERT_TRUE(standBesidePerson(pirate, c.area));
        auto& shadow = *field->characterVec.at(static_cast<std::size_t>(c.shadow));
        ASSERT_FALSE(dynamic_cast<FieldCharacter&>(shadow).storyHidden());
        pressAction();
        ASSERT_NE(scene->kaiwaBoxPop, nullptr);
        EXPECT_EQ(testsupport::talkThrough(w.h, *scene).front(), t.getBattleEventDataSaisyo(c.bossRow));
        // From the box's close through the encounter mark the bars stay hidden.
        int shownAt = -1;
        for (int f = 0; f < 120 && !scene->battlePop; ++f) {
            if (shownAt < 0 && (scene->headerMC->visible() || scene->footerMC->visible())) shownAt = f;
            w.h.step();
        }
        ASSERT_NE(scene->battlePop, nullptr) << "the accepted challenge starts the battle";
        EXPECT_EQ(shownAt, -1) << "the header or footer came back in frame " << shownAt;
        EXPECT_EQ(w.sm().bossStatVec.at(static_cast<std::size_t>(c.bossRow)), SM::BOSS_STAT_BATTLE);
        const testsupport::AimedBattle fight = testsupport::fightAiming(w.h, *scene);
        ASSERT_TRUE(fight.won) << fight.throws << " throws";
        // Closing the result: the victory's fade begins and the shadow leaves at once.
        for (int f = 0; f < 600 && !(scene->battleResultPop && scene->battleResultPop->closeBtn->visible() &&
                                     scene->battleResultPop->closeBtn->mouseEnabled() && !scene->levelUpPop);
             ++f) {
            if (scene->levelUpPop && scene->levelUpPop->closeBtn->visible() && scene->levelUpPop->stat == 1)
                tapOn(w.h, *scene->levelUpPop->closeBtn);
            w.h.step();
        }
        ASSERT_NE(scene->battleResultPop, nullptr);
        BattleResultPop& result = *scene->battleResultPop;
        tapOn(w.h, *result.closeBtn);
        w.h.step(2);
        ASSERT_NE(scene->fadeMC, nullptr) << "the victory's fade";
        if (scene->battleResultPop) {
            EXPECT_FALSE(scene->battleResultPop->closeBtn->mouseEnabled());
            EXPECT_FALSE(scene->battleResultPop->shareBtn->mouseEnabled());
        }
        EXPECT_EQ(scene->hpGageMC->hpText->text(),
                  std::to_string(w.sm().playerLife) + "/" + std::to_string(w.sm().playerLifeMax));
        EXPECT_TRUE(dynamic_cast<FieldCharacter&>(shadow).storyHidden()) << "the fish shadow is gone";
        EXPECT_FALSE(shadow.visible());
        if (c.moves) {
            EXPECT_DOUBLE_EQ(shadow.x(), c.x);
            EXPECT_DOUBLE_EQ(shadow.y(), c.y);
        }
        w.h.step(12);
        shot("pirates-won-" + std::to_string(c.bossRow) + "-fade.png");
        // The victory's event follows the fade.
        for (int f = 0;
             f < 200 && stat(t.getBattleEventDataHasseiEventNo(c.bossRow)) != SM::EVENT_STAT_KAISHI; ++f)
            w.h.step();
        EXPECT_EQ(stat(t.getBattleEventDataHasseiEventNo(c.bossRow)), SM::EVENT_STAT_KAISHI);
        EXPECT_TRUE(dynamic_cast<FieldCharacter&>(shadow).storyHidden());
        w.h.step(24);
        shot("pirates-won-" + std::to_string(c.bossRow) + "-victory.png");
    }
}

// Layer 2's pirates' fish made too strong to beat: every throw missed costs the diver his life.
class PirateLossE2E : public DeepLayersE2E {
  protected:
    void SetUp() override {
        auto rows = testsupport::shippedRows("FishData.txt");
        for (auto& row : rows) {
            if (row.empty() || row[0] != "50") continue;
            row[7] = "10";   // power
            row[6] = "999";  // life
        }
        w.tables["FishData.txt"] = testsupport::joinRows(rows);
        DeepLayersE2E::SetUp();
    }
};

// The pirates' challenge accepted and lost, the defeat given up: the boss waits for its rematch
// and its defeat's words play. They end the conversation and nothing else: a story event left
// running in the save (its conversation cut short) is neither ended nor followed by the next.
TEST_F(PirateLossE2E, ALostBossBattlesWordsEndNothingElse) {
    Tables& t = w.pro().dataTables;
    storyAt(25);
    w.sm().setGgachaKaihouStat(2);
    w.sm().setBossStat(SM::BOSS_KAIZOKU_2, SM::BOSS_STAT_STANDBY);
    const int running = row(25) - 1;
    w.sm().eventStatusVec.at(static_cast<std::size_t>(running)) = SM::EVENT_STAT_KAISHI;
    playAt(SM::FIELD_KAITEI_02, 4500, 800, 19);
    ASSERT_TRUE(standBesidePerson(t.getBattleEventDataCharaNo1(SM::BOSS_KAIZOKU_2), 19));
    pressAction();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    testsupport::talkThrough(w.h, *scene);
    for (int f = 0; f < 120 && !scene->battlePop; ++f) w.h.step();
    ASSERT_NE(scene->battlePop, nullptr);
    testsupport::missUntilTheDefeat(w.h, *scene);
    ASSERT_NE(scene->battleLosePop, nullptr) << "the diver never fell";
    const std::vector<int> story = w.sm().eventStatusVec;
    w.h.step(10);
    tapOn(w.h, *scene->battleLosePop->akirameruBtn);
    for (int f = 0; f < 120 && !scene->kaiwaBoxPop; ++f) w.h.step();
    EXPECT_EQ(boss(SM::BOSS_KAIZOKU_2), SM::BOSS_STAT_REVENGE_STANBY);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, t.getBattleEventDataMake(SM::BOSS_KAIZOKU_2));
    testsupport::talkThrough(w.h, *scene);
    w.h.step(5);
    EXPECT_EQ(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(w.sm().eventStatusVec, story) << "the defeat's words moved the story";
    EXPECT_EQ(stat(25), SM::EVENT_STAT_HASSEI) << "the challenge waits for its rematch";
}

// A save at each talk of layer 3's story: the person the waiting event names can be stood beside
// with nothing else taking the action button, and the press starts the event.
TEST_F(DeepLayersE2E, EachTalkOfLayerThreesStoryCanBeStartedFromItsSave) {
    Tables& t = w.pro().dataTables;
    for (int key : {39, 43, 46, 50, 51, 52, 53, 55}) {
        SCOPED_TRACE("key " + std::to_string(key));
        ASSERT_EQ(t.getEventDataNextEventKidouStatus(row(key)), "talk");
        ASSERT_EQ(t.getEventDataNextEventKidouStatusFieldNo(row(key)), SM::FIELD_KAITEI_03);
        storyAt(key);
        playAt(SM::FIELD_KAITEI_03, 4500, 800, 21);
        const int person = t.getEventDataNextEventKidouNo(row(key));
        ASSERT_TRUE(standBesidePerson(person, 21));
        pressAction();
        EXPECT_NE(stat(key), SM::EVENT_STAT_HASSEI);
        ASSERT_NE(scene->kaiwaBoxPop, nullptr);
        EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, t.getEventDataEventId(row(key)));
    }
}

// Layer 3's seaweed quest: the sixth seaweed is taken in its conversation, and event 44 starts
// only once that conversation has closed; its end takes the seaweeds and readies the fish.
TEST_F(DeepLayersE2E, TheSixthSeaweedStartsItsEventOnlyAfterItsConversationCloses) {
    storyAt(44);
    for (std::size_t i = 0; i < 5; ++i) w.sm().eventGetWakameVec.at(i) = 1;
    w.sm().addItem4(SM::ITEM_TAKARAMONO_EMERARUWAKAME, 5);
    playAt(SM::FIELD_KAITEI_03, 4500, 800, 21);
    for (int n = 18; n <= 22; ++n) EXPECT_TRUE(object(n).storyHidden()) << "seaweed " << n << " was taken";
    const double sx = field->checkObjectVec.at(23)->x(), sy = field->checkObjectVec.at(23)->y();
    playAt(SM::FIELD_KAITEI_03, sx, sy + 60, 20);
    ASSERT_FALSE(object(23).storyHidden());
    shot("layer3-seaweed.png");
    ASSERT_TRUE(walkUpToObject(23));
    pressAction();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, 23);
    bool takenWhileOpen = false;
    testsupport::talkThrough(w.h, *scene, [&](KaiwaBoxPop& box) {
        if (box.kaiwaId == 23 && w.sm().eventGetWakameVec.at(5) == 1) {
            takenWhileOpen = true;
            EXPECT_EQ(stat(44), SM::EVENT_STAT_HASSEI) << "the event waits while the box is open";
        }
    });
    EXPECT_TRUE(takenWhileOpen) << "the seaweed is taken in its conversation";
    EXPECT_TRUE(object(23).storyHidden());
    EXPECT_EQ(treasure(SM::ITEM_TAKARAMONO_EMERARUWAKAME), 6);
    // The box has closed: the next frame without it starts the event.
    stepUntilStarted(44);
    ASSERT_NE(stat(44), SM::EVENT_STAT_HASSEI);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, w.pro().dataTables.getEventDataEventId(row(44)));
    testsupport::talkThrough(w.h, *scene);
    w.h.step(4);
    EXPECT_EQ(stat(44), SM::EVENT_STAT_END);
    EXPECT_EQ(treasure(SM::ITEM_TAKARAMONO_EMERARUWAKAME), 0);
    for (int b = SM::BOSS_KOTEI_FISH_1; b <= SM::BOSS_KOTEI_FISH_1 + 2; ++b)
        EXPECT_EQ(boss(b), SM::BOSS_STAT_STANDBY) << "fixed fish " << b;
}

// Layer 3's fish quest played by a diver of the story's level who aims his throws: each of the
// three fixed fish is walked up to, hunted and won; the first win plays conversation 3013, the
// second 3014, and the third starts the quest's event (key 45) in the first frame with neither
// the battle nor a conversation open. Each win closes its boss, flags its fish, hides the fish
// with the seaweed it guards and gives two emerald seaweeds; once its talk has ended, the
// objective pin over each fish won is gone and those over the others stand.
TEST_F(DeepLayersE2E, TheThreeFixedFishWonGiveTheirTalksAndThenTheQuestsEvent) {
    storyAt(45);
    w.sm().setGgachaKaihouStat(3);  // the third layer's chapter, whose conversations play
    diverOfTheFishQuest(38);
    playAt(SM::FIELD_KAITEI_03, 4500, 800, 21);
    const int talks[] = {3013, 3014, 0};
    for (int i = 0; i < 3; ++i) {
        const int n = 32 + i, bossNo = SM::BOSS_KOTEI_FISH_1 + i;
        SCOPED_TRACE("fixed fish " + std::to_string(n));
        ASSERT_TRUE(swimUpToFixedFish(n, 27));
        const int seaweeds = treasure(SM::ITEM_TAKARAMONO_EMERARUWAKAME);
        pressAction();
        for (int f = 0; f < 30 && !scene->battlePop; ++f) w.h.step();
        ASSERT_NE(scene->battlePop, nullptr);
        EXPECT_EQ(scene->battlePop->bossFlg, bossNo);
        if (i == 0) {
            for (int f = 0; f < 40; ++f) w.h.step();
            shot("layer3-fixed-fish-battle.png");
        }
        const testsupport::AimedBattle fight = testsupport::fightAiming(w.h, *scene);
        ASSERT_TRUE(fight.won) << fight.throws << " throws, " << fight.criticals
                               << " critical; the diver has " << w.sm().playerLife << " of "
                               << w.sm().playerLifeMax << " life";
        EXPECT_EQ(boss(bossNo), SM::BOSS_STAT_END);
        EXPECT_EQ(w.sm().eventWinFishVec.at(static_cast<std::size_t>(i)), 1);
        ASSERT_TRUE(testsupport::closeTheResult(w.h, *scene));
        if (talks[i] != 0) {
            for (int f = 0; f < 10 && !scene->kaiwaBoxPop; ++f) w.h.step();
            ASSERT_NE(scene->kaiwaBoxPop, nullptr);
            EXPECT_EQ(testsupport::talkThrough(w.h, *scene), (std::vector<int>{talks[i]}));
            w.h.step(10);
            EXPECT_EQ(stat(45), SM::EVENT_STAT_HASSEI) << "the quest waits for the other fish";
            const rt::MovieClip* pins[] = {scene->mokutekiPinMC.get(), scene->mokutekiPin2MC.get(),
                                           scene->mokutekiPin3MC.get()};
            for (int k = 0; k < 3; ++k) {
                ASSERT_NE(pins[k], nullptr) << "pin " << k + 1;
                EXPECT_EQ(pins[k]->visible(), k > i) << "the pin over fixed fish " << 32 + k;
            }
        } else {
            // The quest's event starts in the first frame with the battle gone and no
            // conversation open, not before.
            int goneAt = -1, startedAt = -1;
            for (int f = 0; f < 60 && startedAt < 0; ++f) {
                w.h.step();
                if (goneAt < 0 && !scene->battlePop) goneAt = f;
                if (stat(45) != SM::EVENT_STAT_HASSEI) startedAt = f;
            }
            ASSERT_GE(startedAt, 0) << "the quest's event never started";
            EXPECT_GE(goneAt, 0);
            EXPECT_GE(startedAt, goneAt) << "not while the battle is open";
            EXPECT_LE(startedAt, goneAt + 1) << "in the first frame without it";
            ASSERT_NE(scene->kaiwaBoxPop, nullptr);
            EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, w.pro().dataTables.getEventDataEventId(row(45)));
        }
        EXPECT_TRUE(dynamic_cast<FieldCharacter&>(*field->characterVec.at(static_cast<std::size_t>(n)))
                        .storyHidden());
        EXPECT_TRUE(object(40 + i).storyHidden()) << "the seaweed the fish guarded";
        EXPECT_EQ(treasure(SM::ITEM_TAKARAMONO_EMERARUWAKAME), seaweeds + 2);
    }
}

// The rubbish of layer 3 can be examined only while its pick-up (key 54) waits.
TEST_F(DeepLayersE2E, TheRubbishIsExaminableOnlyWhileItsPickUpWaits) {
    for (int key : {51, 53, 54, 55}) {
        SCOPED_TRACE("key " + std::to_string(key));
        storyAt(key);
        playAt(SM::FIELD_KAITEI_03, 4500, 800, 21);
        for (int n = 24; n <= 34; ++n) EXPECT_EQ(object(n).nonCheck(), key == 54 ? 0 : 1) << "rubbish " << n;
    }
}

// The pick-up itself: its opening talk (key 53) makes the rubbish examinable at once, a piece
// examined is taken, and the eleventh taken starts the report event once its conversation closed.
TEST_F(DeepLayersE2E, TheRubbishPickUpOpensByItsTalkAndEndsWithTheEleventhPiece) {
    storyAt(53);
    playAt(SM::FIELD_KAITEI_03, 4500, 800, 21);
    const int person = w.pro().dataTables.getEventDataNextEventKidouNo(row(53));
    ASSERT_TRUE(standBesidePerson(person, 27));
    pressAction();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    testsupport::talkThrough(w.h, *scene);
    w.h.step(4);
    ASSERT_EQ(stat(53), SM::EVENT_STAT_END);
    ASSERT_EQ(stat(54), SM::EVENT_STAT_HASSEI);
    for (int n = 24; n <= 34; ++n) EXPECT_EQ(object(n).nonCheck(), 0) << "rubbish " << n;

    // Ten pieces already in the bag; the last one is picked up by the action button.
    w.sm().addItem4(SM::ITEM_TAKARAMONO_GOMI, 10);
    for (std::size_t i = 0; i < 10; ++i) w.sm().eventGetGomiVec.at(i) = 1;
    ASSERT_TRUE(standBesideObject(34, 27));
    shot("layer3-rubbish.png");
    for (int n = 24; n <= 34; ++n) EXPECT_EQ(object(n).storyHidden(), n != 34) << "rubbish " << n;
    pressAction();
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, 34);
    testsupport::talkThrough(w.h, *scene, [&](KaiwaBoxPop& box) {
        if (box.kaiwaId == 34) {
            EXPECT_EQ(stat(54), SM::EVENT_STAT_HASSEI) << "the event waits while the box is open";
        }
    });
    EXPECT_EQ(w.sm().eventGetGomiVec.at(10), 1);
    EXPECT_EQ(treasure(SM::ITEM_TAKARAMONO_GOMI), 11);
    EXPECT_TRUE(object(34).storyHidden());
    stepUntilStarted(54);
    ASSERT_NE(stat(54), SM::EVENT_STAT_HASSEI);
    testsupport::talkThrough(w.h, *scene);
    w.h.step(4);
    EXPECT_EQ(stat(54), SM::EVENT_STAT_END);
}

// The cafe's return after shrine 3: conversation 3034 with the town's music, then the lord closed
// for good, gacha stage 4 and the achievement of the third layer's lord counted once.
TEST_F(DeepLayersE2E, TheCafeReturnClosesTheThirdLordOnceAndRaisesTheGachaStage) {
    storyAt(58);
    w.sm().setBossStat(SM::BOSS_HOKORA_3, SM::BOSS_STAT_VICTORY);
    w.sm().setGgachaKaihouStat(3);
    const int counted = w.sm().zissekiCntVec.at(8);
    // Whatever field the scene is asked for, the victory leads to the cafe.
    askFor(SM::FIELD_KAITEI_03, 4500, 800, 21);
    arrived(SM::FIELD_UNIQUE_CAFE);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, 3034);
    w.h.step(30);
    shot("cafe-return.png");
    EXPECT_EQ(field->playerX(), 480.35);
    EXPECT_EQ(field->playerY(), 836.9);
    EXPECT_EQ(music(), "BGM_town01");
    EXPECT_EQ(w.pro().getCurrentAreaNo(), 21);
    const int itemSounds = w.soundsPlayed("SE_itemget");
    EXPECT_EQ(testsupport::talkThrough(w.h, *scene), (std::vector<int>{3034}));
    w.h.step(2);
    EXPECT_EQ(boss(SM::BOSS_HOKORA_3), SM::BOSS_STAT_END);
    EXPECT_EQ(w.sm().gachaKaihouStat, 4);
    EXPECT_EQ(w.sm().zissekiCntVec.at(8), counted + 1);
    EXPECT_EQ(w.soundsPlayed("SE_itemget"), itemSounds + 1);
    EXPECT_EQ(scene->tapEnabledFlg, 0) << "the field takes taps again";

    // Back in the cafe later it is an ordinary room.
    playAt(SM::FIELD_UNIQUE_CAFE, 416.25, 951.5, 21);
    w.h.step(10);
    EXPECT_EQ(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(w.sm().zissekiCntVec.at(8), counted + 1) << "counted once";
    EXPECT_EQ(field->playerX(), 416.25);
}

}  // namespace

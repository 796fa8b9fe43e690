// The first seabed layer played from the title as a player plays it, headless: a new game through
// the opening tutorial (the first swim, the push-back before the harpoon, the harpoon, the turtle's
// rescue battle and the companion, the way to the pipe and the pipe battle) with the surface's
// music; a saved game collecting the three offerings for the shrine's master; and the treasure
// hunter's house, where he takes the statues' four treasures and not three.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Pop/HelpPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/LevelUpPop.h"
#include "Tables.h"
#include "building/BuildingMCBase.h"
#include "field/FieldKaitei.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/BattleButtonMC.h"
#include "mc/BattleFieldMC.h"
#include "mc/FishElementMC.h"
#include "mc/KetteiBtnMC.h"
#include "mc/Op3MC.h"
#include "scene/MainScene.h"
#include "support/BattleWin.h"
#include "support/StoryPlayWorld.h"
#include "support/Taps.h"

namespace {

using SM = StatusManager;

class LayerOneE2E : public testsupport::StoryPlayWorld {
  protected:
    FieldKaitei& layer() { return dynamic_cast<FieldKaitei&>(*scene->fieldMC); }
    int treasure(int item) { return sm().getItem4Vec.at(static_cast<std::size_t>(item)); }

    void winTheBattle() {
        EXPECT_EQ(testsupport::winOpenBattle(
                      w->h, *scene, [this](int n) { steps(n); },
                      [this](const rt::DisplayObject& node) { tap(node); }),
                  "");
    }
    void talkToTheTreasureHunter(int owned);
    // What holds the diver, for a walk that did not arrive.
    std::string held() {
        std::string out = "the diver stands at " + std::to_string(field().playerX()) + "," +
                          std::to_string(field().playerY()) + "; tapEnabledFlg " +
                          std::to_string(scene->tapEnabledFlg);
        if (scene->kaiwaBoxPop)
            out += "; conversation " + std::to_string(scene->kaiwaBoxPop->kaiwaId) + " open";
        if (scene->helpPop) out += "; help open";
        if (scene->battlePop) out += "; battle open";
        if (scene->fadeMC) out += "; a fade runs";
        if (scene->reviewPop) out += "; the review request open";
        return out;
    }
    // Puts the diver at a point of the field at once, as the map's warp would, to walk from.
    void standAt(double x, double y) {
        field().moveFieldMoment(FIELD_BASE::PLAYER_GLOBAL_X - x, FIELD_BASE::PLAYER_GLOBAL_Y - y, x, y, x, y);
        steps(2);
    }
    // Walks the diver into the reach of a tutorial fish and presses the hunt button.
    void huntTheTutorialFish(const rt::DisplayObject& holder, const rt::DisplayObject& fish) {
        const double fx = holder.x() + fish.x(), fy = holder.y() + fish.y();
        ASSERT_TRUE(walkTo(fx + 40, fy, [&] { return layer().standByOpFishIdx == 1; }))
            << "the fish's ring never showed; the diver stands at " << field().playerX() << ","
            << field().playerY();
        steps(2);
        EXPECT_EQ(scene->ketteiBtnStat, KetteiBtnMC::STAT_HUNT_TUT);
        pressAction();
        winTheBattle();
    }
};

TEST_F(LayerOneE2E, ANewGamePlaysTheOpeningTutorialThroughThePipeBattle) {
    newGameToTheField();
    if (HasFatalFailure()) return;
    endedAndNextArmed(1, 2);
    FieldKaitei& f = layer();
    EXPECT_EQ(f.tutorialFlg, 0);
    for (const auto& fish : f.enemyVec) EXPECT_EQ(fish, nullptr) << "no fish before the companion";

    // Key 2: the first swim to the trigger point, below the surface's line.
    const int point = tables().getEventDataNextEventKidouNo(row(2));
    const auto& at = *f.eventPointVec.at(static_cast<std::size_t>(point));
    ASSERT_TRUE(walkTo(at.x(), at.y(), [&] { return scene->kaiwaBoxPop != nullptr; }));
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(2))}));
    endedAndNextArmed(2, 3);

    // Without the harpoon the turtle's fish pushes the diver back.
    auto& fish = *f.op3MC->sakanaMCVec[0];
    ASSERT_TRUE(walkTo(f.op3MC->x() + fish.x(), f.op3MC->y() + fish.y(),
                       [&] { return scene->kaiwaBoxPop != nullptr; }));
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, FieldKaitei::KAIWA_MORINASHI);
    const rt::Point pushedFrom{f.playerX(), f.playerY()};
    EXPECT_EQ(f.normalMoveFlg, 1) << "the swimming diver is eased back";
    talkThrough();
    EXPECT_GT(std::hypot(f.playerX() - pushedFrom.x, f.playerY() - pushedFrom.y), 10) << "pushed back";
    EXPECT_EQ(stat(4), SM::EVENT_STAT_HASSEIMAE);

    // Below the surface's line the area's music plays.
    // Up and to the right, away from the turtle's fish.
    ASSERT_TRUE(walkTo(1350, 1250, [&] { return f.playerX() > 1300; })) << held();
    steps(2);
    EXPECT_EQ(f.kaizyouFlg, 0);
    EXPECT_EQ(music(), root->pro->currentBGMName) << "the area's music below the surface's line";

    // Key 3: the harpoon, picked up and held.
    const rt::Point harpoon{f.op3MoriMC->x(), f.op3MoriMC->y()};
    ASSERT_TRUE(walkTo(harpoon.x + 100, harpoon.y, [&] { return f.standByCheckExIdx > 0; }));
    steps(2);
    pressAction();
    steps(1);
    EXPECT_EQ(sm().getMoriVec.at(1), 1);
    EXPECT_EQ(sm().playerSoubiMori, 1);
    EXPECT_EQ(talkThrough(), (std::vector<int>{1006}));
    endedAndNextArmed(3, 4);

    // Key 4: the turtle's fish hunted in the rescue battle; the turtle thanks and joins.
    huntTheTutorialFish(*f.op3MC, fish);
    if (HasFatalFailure()) return;
    for (int i = 0; i < 900 && !scene->kaiwaBoxPop; ++i) steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "the turtle did not speak after the battle";
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(4))}));
    // The companion joins behind a black fade.
    for (int i = 0; i < 600 && (stat(5) != SM::EVENT_STAT_HASSEI || scene->fadeMC); ++i) steps(1);
    endedAndNextArmed(4, 5);
    FieldKaitei& g = layer();
    EXPECT_EQ(sm().haveFriend, 1);
    EXPECT_FALSE(g.op3MC->visible());
    EXPECT_TRUE(g.op4MC->visible());
    int swimming = 0;
    for (const auto& e : g.enemyVec) swimming += e ? 1 : 0;
    EXPECT_GT(swimming, 0) << "the fish swim once the companion has joined";

    // Key 5: the way to the pipe.
    const auto& at2 =
        *g.eventPointVec.at(static_cast<std::size_t>(tables().getEventDataNextEventKidouNo(row(5))));
    // The long way east is swum elsewhere; the diver starts short of the trigger point.
    standAt(at2.x() - 260, at2.y());
    ASSERT_TRUE(walkTo(at2.x(), at2.y(), [&] { return scene->kaiwaBoxPop != nullptr; })) << held();
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(5))}));
    endedAndNextArmed(5, 6);

    // Key 6: the fish before the pipe, hunted; the treasure of the first scale.
    auto* pipeFish = g.op4MC->getChildByName("fish1");
    ASSERT_NE(pipeFish, nullptr);
    const int scales = treasure(SM::ITEM_TAKARAMONO_UROKO_1);
    // It stands on the way down from the submarine, a short swim from key 5's trigger point.
    huntTheTutorialFish(*g.op4MC, *pipeFish);
    if (HasFatalFailure()) return;
    for (int i = 0; i < 900 && !scene->kaiwaBoxPop; ++i) steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr) << "the pipe battle's conversation did not open";
    EXPECT_EQ(stat(6), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(6))}));
    endedAndNextArmed(6, 7);
    EXPECT_EQ(treasure(SM::ITEM_TAKARAMONO_UROKO_1), scales + 1);
    EXPECT_FALSE(layer().op4MC->visible());

    // Up to the surface: the music fades above its line and the surface's own plays on top.
    FieldKaitei& h = layer();
    ASSERT_TRUE(walkTo(
        h.playerX(), 600, [&] { return h.kaizyouFlg == 2; }, 3000))
        << "the diver did not surface; he stands at " << h.playerX() << "," << h.playerY();
    steps(2);
    EXPECT_LE(h.playerY(), FieldKaitei::KAIZYOU_Y);
    EXPECT_EQ(music(), "BGM_kaijou_kamome");
    EXPECT_EQ(h.kaizyouBGMFlg, 1);
}

TEST_F(LayerOneE2E, TheThreeOfferingsAreGatheredAndTheirEventStarts) {
    savedGameAt(19, 3, 0, [](StatusManager& s) {
        s.review = 1;  // the review request was answered long ago
        for (int n = 1; n <= 3; ++n) s.collectPopechiFlgVec[static_cast<std::size_t>(n)] = 0;
    });
    if (HasFatalFailure()) return;
    ASSERT_NE(scene->mokutekiPinMC, nullptr);
    ASSERT_NE(scene->mokutekiPin2MC, nullptr);
    ASSERT_NE(scene->mokutekiPin3MC, nullptr);

    // Offering 2: the townsperson gives hers when asked and the answer accepts.
    const auto& giver = *field().characterVec.at(32);
    standAt(giver.x(), giver.y() + 160);
    ASSERT_TRUE(walkUpToPerson(32)) << held();
    pressAction();
    steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, 1024);
    talkThrough();
    EXPECT_EQ(sm().collectPopechiFlgVec[2], 1);
    EXPECT_EQ(scene->mokutekiPin3MC, nullptr) << "its pin is gone";

    // Offering 1 on the bait and offering 3 on the sand, examined where they lie.
    for (int object : {28, 20}) {
        SCOPED_TRACE(testing::Message() << "object " << object);
        auto& o = *layer().checkObjectAt(object);
        standAt(o.x(), o.y() + 160);
        ASSERT_TRUE(walkTo(o.x(), o.y() + 40, [&] { return layer().standByCheckObjectIdx == object; }))
            << "the diver stands at " << field().playerX() << "," << field().playerY();
        pressAction();
        steps(1);
        ASSERT_NE(scene->kaiwaBoxPop, nullptr);
        talkThrough();
    }
    EXPECT_EQ(sm().collectPopechiFlgVec[1], 1);
    EXPECT_EQ(sm().collectPopechiFlgVec[3], 1);
    for (int n = 6; n <= 8; ++n) EXPECT_EQ(treasure(n), 1) << "treasure " << n;
    // With all three and no conversation open, event 19 starts at once.
    for (int i = 0; i < 5 && stat(19) == SM::EVENT_STAT_HASSEI; ++i) steps(1);
    EXPECT_EQ(stat(19), SM::EVENT_STAT_KAISHI);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(19))}));
    endedAndNextArmed(19, 83);  // the offerings to be handed over
}

// Into the treasure hunter's house with some of the statues' treasures, up to the hunter, and
// the action button pressed: what it opens.
void LayerOneE2E::talkToTheTreasureHunter(int owned) {
    savedGameAt(110, 3, 0, [owned](StatusManager& s) {
        s.setGgachaKaihouStat(5);  // the story's fifth part
        s.review = 1;
        for (int i = 0; i < 4; ++i)
            s.getItem4Vec[static_cast<std::size_t>(SM::ITEM_TAKARAMONO_IMOUTO_1 + i)] = i < owned ? 1 : 0;
    });
    if (HasFatalFailure()) return;
    BuildingMCBase& house = *field().tatemonoVec.at(8);
    standAt(house.x(), house.y() + 200);
    ASSERT_TRUE(walkTo(house.x(), house.y() + 40, [&] { return field().standByTatemonoId == 8; })) << held();
    steps(1);
    pressAction();
    MainScene* inside = nextScene(scene);
    ASSERT_NE(inside, nullptr) << "the house was not entered";
    scene = inside;
    ASSERT_EQ(scene->currentFieldNo, SM::FIELD_UNIQUE_TAKARA);
    steps(20);
    const int hunter = tables().getEventDataNextEventKidouNo(row(110));
    ASSERT_TRUE(walkUpToPerson(hunter))
        << "the diver stands at " << field().playerX() << "," << field().playerY();
    pressAction();
    steps(1);
    ASSERT_NE(scene->kaiwaBoxPop, nullptr);
}

TEST_F(LayerOneE2E, TheTreasureHunterWaitsForTheFourthStatueTreasure) {
    talkToTheTreasureHunter(3);
    if (HasFatalFailure()) return;
    EXPECT_EQ(stat(110), SM::EVENT_STAT_HASSEI) << "three treasures are not enough";
    EXPECT_EQ(scene->kaiwaBoxPop->kaiwaId, tables().getEventDataNextEventKidouNo(row(110)))
        << "his ordinary conversation opens";
    talkThrough();
    EXPECT_EQ(stat(110), SM::EVENT_STAT_HASSEI);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(treasure(SM::ITEM_TAKARAMONO_IMOUTO_1 + i), 1) << i;
}

TEST_F(LayerOneE2E, TheTreasureHunterTakesTheFourStatueTreasures) {
    talkToTheTreasureHunter(4);
    if (HasFatalFailure()) return;
    EXPECT_EQ(stat(110), SM::EVENT_STAT_KAISHI);
    EXPECT_EQ(talkThrough(), (std::vector<int>{tables().getEventDataEventId(row(110))}));
    steps(2);
    EXPECT_EQ(stat(110), SM::EVENT_STAT_END);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(treasure(SM::ITEM_TAKARAMONO_IMOUTO_1 + i), 0) << i;
}

}  // namespace

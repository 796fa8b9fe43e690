// The scene of play on the drawn third layer when a battle against one of the three fish of its
// fish quest is won: as the result opens, that fish and the seaweed it guards leave the field at
// once, the other two stay.
#include <gtest/gtest.h>

#include <string>

#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "check/CheckMCBase.h"
#include "field/FieldClasses.h"
#include "lib/StatusManager.h"
#include "mc/BattleFieldMC.h"
#include "scene/MainScene.h"
#include "support/PlaceWorld.h"

namespace {

using SM = StatusManager;

class MainSceneFixedFish : public testsupport::PlaceWorld {
  protected:
    void SetUp() override { startGame(); }
    bool personHidden(int n) {
        return dynamic_cast<FieldCharacter&>(*field->characterVec.at(static_cast<std::size_t>(n)))
            .storyHidden();
    }
    bool objectHidden(int n) {
        return dynamic_cast<CheckMCBase&>(*field->checkObjectVec.at(static_cast<std::size_t>(n)))
            .storyHidden();
    }
};

TEST_F(MainSceneFixedFish, AWonFishLeavesTheFieldWithItsSeaweedAsTheResultOpens) {
    for (int slot = 0; slot < 3; ++slot) {
        const int bossNo = SM::BOSS_KOTEI_FISH_1 + slot;
        SCOPED_TRACE("boss " + std::to_string(bossNo));
        storyAt(45, 3);
        sm().eventWinFishVec = {0, 0, 0};
        for (int b = SM::BOSS_KOTEI_FISH_1; b <= SM::BOSS_KOTEI_FISH_3; ++b)
            sm().setBossStat(b, SM::BOSS_STAT_STANDBY);
        playAt(SM::FIELD_KAITEI_03, 4500, 800, 21);
        sm().setBossStat(bossNo, SM::BOSS_STAT_BATTLE);
        scene->battleStartBoss(bossNo);
        for (int i = 0; i < 120 && !scene->battlePop; ++i) w.h.step();
        ASSERT_NE(scene->battlePop, nullptr);
        for (int n = 32; n <= 34; ++n) ASSERT_FALSE(personHidden(n)) << n;
        // The last throw's show has ended: the scene opens the result of the win.
        scene->battlePop->victoryFlg = 1;
        scene->battlePop->battleFieldMC->victoryEnsyutuStat = 4;
        for (int i = 0; i < 3 && !scene->battleResultPop; ++i) w.h.step();
        ASSERT_NE(scene->battleResultPop, nullptr);
        EXPECT_EQ(sm().bossStatVec.at(static_cast<std::size_t>(bossNo)), SM::BOSS_STAT_END);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(personHidden(32 + i), i == slot) << "fish " << 32 + i;
            EXPECT_EQ(objectHidden(40 + i), i == slot) << "seaweed " << 40 + i;
        }
    }
}

}  // namespace

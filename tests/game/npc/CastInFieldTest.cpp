// The cast in a field: the field collects the real character and object classes, they take
// their rows once placed, the crowd paces, and a pacer stops while the diver is beside it and
// walks on after.
#include <gtest/gtest.h>

#include "check/CheckObjects.h"
#include "npc/NpcCast.h"
#include "npc/NpcFriendFish.h"
#include "npc/NpcFriendKame_001.h"
#include "support/FieldWorld.h"

namespace fieldtest {
namespace {

class CastInFieldTest : public FieldWorld {
  protected:
    std::shared_ptr<TestField> layer1() {
        select(1);
        auto t = figures();
        // Character 2 of the first layer paces 120 px each way at 2 px a frame.
        t.push_back({"character_1", "NpcSensuikan_001", 900, 900});
        t.push_back({"character_2", "mobu_003", 1500, 1200});
        t.push_back({"character_3", "mobu_001", 700, 1300});
        t.push_back({"checkObject_1", "map_kanban_01", 400, 900});
        t.push_back({"checkObject_2", "map_kanban_01", 500, 900});
        return build("test_cast_layer", 16, 3, t);
    }
};

TEST_F(CastInFieldTest, TheFieldCollectsTheCastWithTheirRows) {
    auto f = layer1();
    ASSERT_EQ(f->characterVec.size(), 4u);
    auto* sub = dynamic_cast<NpcMCBase*>(f->characterVec[1].get());
    auto* pacer = dynamic_cast<NpcMCBase*>(f->characterVec[2].get());
    auto* still = dynamic_cast<NpcMCBase*>(f->characterVec[3].get());
    ASSERT_TRUE(sub && pacer && still);
    EXPECT_EQ(pacer->charaNo, 2);
    EXPECT_EQ(pacer->xIndex, 3);
    EXPECT_EQ(pacer->yIndex, 1);
    EXPECT_EQ(still->defHoukou, "right");
    EXPECT_TRUE(dynamic_cast<FieldCharacter*>(sub)->passesThrough());
    ASSERT_EQ(f->checkObjectVec.size(), 3u);
    EXPECT_NE(dynamic_cast<FieldCheckObject*>(f->checkObjectVec[1].get()), nullptr);
    // Built hidden; the set-up's story reload shows it, as its row has no appear event.
    EXPECT_TRUE(f->checkObjectVec[1]->visible());
    EXPECT_FALSE(dynamic_cast<FieldCheckObject*>(f->checkObjectVec[1].get())->storyHidden());
}

TEST_F(CastInFieldTest, APacerStopsBesideTheDiverAndWalksOnAfter) {
    auto f = layer1();
    auto* pacer = dynamic_cast<NpcMCBase*>(f->characterVec[2].get());
    f->playerMC->setX(1500);  // in the pacer's tile, 100 below it
    f->playerMC->setY(1300);
    f->dispControl(true);
    const double x0 = pacer->x();
    for (int i = 0; i < 30; ++i) f->play_loop();
    EXPECT_NEAR(pacer->x(), x0 - 58, 1e-9);  // one choosing frame, then 2 px a frame to the left
    EXPECT_EQ(pacer->moveFlg, NpcMCBase::STEP_YOKO);
    // The diver comes within 80 on both axes: the pacer stops and stays.
    f->playerMC->setX(pacer->x() - 70);
    f->playerMC->setY(pacer->y() + 60);
    f->play_loop();
    EXPECT_EQ(pacer->stopFlg(), 1);
    const double held = pacer->x();
    for (int i = 0; i < 20; ++i) f->play_loop();
    EXPECT_EQ(pacer->x(), held);
    // 81 away it walks on.
    f->playerMC->setX(pacer->x() - 81);
    f->play_loop();
    EXPECT_EQ(pacer->stopFlg(), 0);
    for (int i = 0; i < 5; ++i) f->play_loop();
    EXPECT_LT(pacer->x(), held);
}

}  // namespace
}  // namespace fieldtest

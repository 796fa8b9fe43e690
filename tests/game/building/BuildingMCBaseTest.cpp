// The building base: gate numbers from class names, tiles, lock state and price, key locks and
// the story's hide flag.
#include <gtest/gtest.h>

#include "support/FieldWorld.h"

namespace fieldtest {
namespace {

// Checks the rules of the building base on small test buildings, apart from the kinds built on it.
// A building reads its number from its class name, fixes its tile once from where it was placed,
// and then changes through the lock, key and hide calls. The tests mostly look at the order and
// separation of these steps: which state is set first, and which call touches the mark.
class BuildingMCBaseTest : public FieldWorld {};

TEST(BuildingGateNo, TwoDigitsAfterTheFifthCharacterReadAsDecimal) {
    struct Case {
        const char* name;
        int gateNo;
    };
    // The digits are read at index 5 and 6. "shop_02" gives "02" and so 2, while
    // "gate_iwa_05_lock" gives "iw" and so 0. The 08 and 09 rows would fail if a leading zero
    // meant octal, and the last two are too short to hold any digits.
    for (const Case& c :
         {Case{"gate_17_door", 17}, Case{"gate_08_dokan_lock", 8}, Case{"gate_09_hashigo_lock", 9},
          Case{"shop_02", 2}, Case{"tatemono_01", 0}, Case{"hokora_04", 0}, Case{"uroko_door_05", 0},
          Case{"nextFieldhasigo", 0}, Case{"gate_iwa_05_lock", 0}, Case{"gate_", 0}, Case{"", 0}}) {
        EXPECT_EQ(BuildingMCBase::gateNoOfClassName(c.name), c.gateNo) << c.name;
    }
}

TEST_F(BuildingMCBaseTest, TheTileIsTheCeilingOfThePlacedPosition) {
    struct Case {
        double x, y;
        int col, row;
    };
    // Tiles are 640 wide and 1420 high, rounded up: 640 / 640 is 1, 641 already falls in column 2,
    // and 1279.95 / 640 is just under 2 and becomes 2. Only 0 gives index 0.
    for (const Case& c :
         {Case{640, 1420, 1, 1}, Case{641, 1421, 2, 2}, Case{0, 0, 0, 0}, Case{1279.95, 100, 2, 1}}) {
        TestBuilding b;
        b.setX(c.x);
        b.setY(c.y);
        b.fixTile();
        EXPECT_EQ(b.xIndex, c.col) << c.x;
        EXPECT_EQ(b.yIndex, c.row) << c.y;
        b.setX(5000);  // moving later keeps the tile
        EXPECT_EQ(b.xIndex, c.col);
    }
}

// A gate whose price sign reads the state when the price arrives.
class SignGate : public TestGate {
  public:
    void setKaihouMoney(int price) override {
        BuildingMCBase::setKaihouMoney(price);
        // Records the state at the moment the price comes in. If `setLock` passed the price on
        // before changing the state, this would stay false.
        signShown = stat == STAT_LOCK;
    }
    bool signShown = false;
};

TEST_F(BuildingMCBaseTest, SetLockChangesTheStateBeforeThePriceArrives) {
    SignGate g;
    EXPECT_EQ(g.stat, BuildingMCBase::STAT_TAIKI);
    g.setLock(16000);
    EXPECT_EQ(g.stat, BuildingMCBase::STAT_LOCK);
    EXPECT_EQ(g.kaihouMoney, 16000);
    EXPECT_TRUE(g.signShown);
    g.setUnLock();
    EXPECT_EQ(g.stat, BuildingMCBase::STAT_UNLOCK);
    g.setKaihouMoney(500);
    EXPECT_FALSE(g.signShown);
}

TEST_F(BuildingMCBaseTest, KeyLockMarkFollowsShimeAndAkeOnly) {
    TestBuilding b;
    ASSERT_NE(b._kagi, nullptr);
    // Switched on by hand so that a change made by `setBuildingKagi` would be noticed.
    b._kagi->setVisible(true);
    b.setBuildingKagi(90003, 12);
    EXPECT_TRUE(b.kagiFlg);
    EXPECT_EQ(b.kagiTextId, 90003);
    EXPECT_EQ(b.kagiEventNo, 12);
    EXPECT_TRUE(b._kagi->visible());  // untouched until the next reload
    b.buildingKagiAke();
    EXPECT_FALSE(b._kagi->visible());
    EXPECT_FALSE(b.kagiKakaruFlg);
    b.buildingKagiShime();
    EXPECT_TRUE(b._kagi->visible());
    EXPECT_TRUE(b.kagiKakaruFlg);
}

TEST_F(BuildingMCBaseTest, AKeyLockWithoutMarkIsLoggedNotACrash) {
    TestGate g;
    g.buildingKagiShime();
    // The missing mark costs only the picture; the lock itself still takes hold.
    EXPECT_TRUE(g.kagiKakaruFlg);
    bool logged = false;
    for (const auto& l : w.logs.lines()) logged |= l.find("no lock mark") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(BuildingMCBaseTest, NonDispHidesAndShowsAgain) {
    TestGate g;
    g.nonDisp(true);
    EXPECT_FALSE(g.visible());
    EXPECT_TRUE(g.nonDispFlg);
    g.nonDisp(false);
    EXPECT_TRUE(g.visible());
    EXPECT_FALSE(g.nonDispFlg);
}

TEST_F(BuildingMCBaseTest, AFacadeOrABuildingWithoutReachAreaIsNeverInReach) {
    TestBuilding b;
    // The building lives on the stack, so the pointer gets a deleter that does nothing; a normal
    // one would delete `b` a second time.
    w.root->addChild(std::shared_ptr<rt::DisplayObject>(&b, [](rt::DisplayObject*) {}));
    rt::Sprite diver;
    EXPECT_TRUE(FIELD_BASE::checkCollisionTatemono(diver, b));
    b.hariboteFlg = true;
    EXPECT_FALSE(FIELD_BASE::checkCollisionTatemono(diver, b));
    b.hariboteFlg = false;
    b.removeChild(b.getChildByName("_hitArea"));
    EXPECT_FALSE(FIELD_BASE::checkCollisionTatemono(diver, b));
    // Has to happen before `b` goes out of scope, or the root would keep a pointer to a dead
    // object.
    w.root->removeChild(&b);
}

}  // namespace
}  // namespace fieldtest

// The sixty built kinds: their numbers and flags, the price sign, obstacle gates that vanish, the
// shrines, the shops and the scale-hub doors.
#include <gtest/gtest.h>

#include <cstdio>

#include "building/GateLockBase.h"
#include "building/TatemonoKinds.h"
#include "engine/display/TextField.h"
#include "support/FieldWorld.h"

namespace fieldtest {
namespace {

// Builds buildings by symbol name from the real library and checks how each kind answers the
// shared calls for locking, pricing and opening. Most tests work on a lone building and judge it
// by its flags and by which named child is visible. One test places gates in a field to see
// whether they hold up the diver, and the last checks that the library has the art that replaces
// an opened gate. Saved state comes from the fixture, so a key set in a test stays set until that
// test ends.
class BuildingKindsTest : public FieldWorld {
  protected:
    // Tests that need members of a subclass name it as T; the rest work through the base class.
    template <class T = BuildingMCBase>
    std::shared_ptr<T> make(const std::string& name) {
        return rt::Library::of(w.h.runtime()).createAs<T>(name);
    }
    // False for a missing child as well as a hidden one. A false result therefore doesn't prove
    // that the child exists; a true one does.
    static bool shown(const BuildingMCBase& b, const char* child) {
        const auto* c = b.getChildByName(child);
        return c && c->visible();
    }
    // Follows the sign down to its text field without checking for null, so call it only on kinds
    // that carry a `moneyDisp`.
    static std::string price(const BuildingMCBase& b) {
        auto* sign = b.getChildByName("moneyDisp")->asContainer();
        return dynamic_cast<rt::TextField*>(sign->getChildByName("moneyText"))->text();
    }
};

TEST_F(BuildingKindsTest, EveryKindHasItsNumberAndFlags) {
    struct Case {
        const char* name;
        int gateNo;
        bool iwa, wall, facade, shop;
    };
    // The number doesn't always follow the name. By the base rule "gate_06_wakame_lock" would read
    // 6, "gate_08_dokan_lock" 8 and "gate_iwa_05_lock" 0, yet all three kinds carry 5. In this
    // table the flag `iwa` comes only with a wall, but a wall also comes without it.
    const Case cases[] = {
        {"gate_01_lock", 1, false, true, false, false},
        {"gate_02_lock", 2, false, true, false, false},
        {"gate_03_lock", 3, false, true, false, false},
        {"gate_04_lock", 4, false, true, false, false},
        {"gate_13_lockgray", 13, false, true, false, false},
        {"gate_14_lockgray_b", 14, false, true, false, false},
        {"gate_15_lockgray_c", 15, false, true, false, false},
        {"gate_16_lockgray_d", 16, false, true, false, false},
        {"gate_17_door", 17, false, true, false, false},
        {"gate_18_tenpura", 18, false, true, false, false},
        {"gate_19_tenpura_b", 19, false, true, false, false},
        {"gate_20_door_b", 20, false, true, false, false},
        {"gate_09_hashigo_lock", 9, false, false, false, false},
        {"gate_12_warp", 12, false, false, false, false},
        {"gate_12_warp_b", 12, false, false, false, false},
        {"gate_06_gomi_lock", 6, true, true, false, false},
        {"gate_06_wakame_lock", 5, true, true, false, false},
        {"gate_08_dokan_lock", 5, true, true, false, false},
        {"gate_10_ice_lock", 10, true, true, false, false},
        {"gate_11_tsurara_lock", 11, true, true, false, false},
        {"gate_iwa_05_lock", 5, true, true, false, false},
        {"gate_01", 1, false, false, false, false},
        {"gate_02", 2, false, false, false, false},
        {"hokora_01", 0, false, false, false, false},
        {"hokora_04", 0, false, false, false, false},
        {"nextFieldhasigo", 0, false, false, false, false},
        {"shop_01", 1, false, false, false, true},
        {"shop_02", 2, false, false, false, true},
        {"shop_03", 3, false, false, false, true},
        {"tatemono_23", 0, false, false, false, true},
        {"tatemono_02", 0, false, false, false, false},
        {"tatemono_01", 0, false, false, false, false},
        {"tatemono_10", 0, false, false, false, false},
        {"tatemono_03", 0, false, false, true, false},
        {"tatemono_29", 0, false, false, true, false},
        {"tatemono_08", 0, false, false, true, false},
        {"uroko_door_05", 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        auto b = make(c.name);
        EXPECT_EQ(b->gateNo, c.gateNo) << c.name;
        EXPECT_EQ(b->gateIwaFlg, c.iwa) << c.name;
        // The wall column stands for the presence of the wall area: a null pointer means the kind
        // has none.
        EXPECT_EQ(b->hitAreaKabe != nullptr, c.wall) << c.name;
        EXPECT_EQ(b->hariboteFlg, c.facade) << c.name;
        EXPECT_EQ(b->shopFlg, c.shop) << c.name;
    }
}

TEST_F(BuildingKindsTest, APriceGateShowsItsLockAndThePriceInThousandsGroups) {
    auto g = make("gate_03_lock");
    g->setLock(16000);
    EXPECT_TRUE(shown(*g, "lock"));
    EXPECT_FALSE(shown(*g, "unlock"));
    EXPECT_TRUE(shown(*g, "moneyDisp"));
    EXPECT_EQ(price(*g), "16,000");
    // A new price on a gate that is still locked redraws the sign at once, with no second
    // `setLock`.
    g->setKaihouMoney(1000);
    EXPECT_EQ(price(*g), "1,000");
    g->setUnLock();
    EXPECT_TRUE(shown(*g, "unlock"));
    EXPECT_FALSE(shown(*g, "lock"));
    EXPECT_FALSE(shown(*g, "moneyDisp"));
    EXPECT_TRUE(g->visible());  // an opened passage stays
    // A price that arrives after the opening must not bring the sign back, so showing it depends
    // on the lock state and not on the price.
    g->setKaihouMoney(500);
    EXPECT_FALSE(shown(*g, "moneyDisp"));
}

TEST_F(BuildingKindsTest, AnObstacleGateVanishesWhenOpened) {
    auto g = make("gate_08_dokan_lock");
    g->setLock(3000);
    EXPECT_TRUE(shown(*g, "lock"));
    EXPECT_EQ(price(*g), "3,000");
    g->setUnLock();
    // Unlike a passage, which swaps its lock for the open picture and stays, an obstacle
    // disappears as a whole. The sign is checked by itself because its own flag is separate from
    // the parent's.
    EXPECT_FALSE(g->visible());
    EXPECT_FALSE(shown(*g, "moneyDisp"));
    EXPECT_EQ(g->stat, BuildingMCBase::STAT_UNLOCK);
}

TEST_F(BuildingKindsTest, TheMarkerIsHiddenWheneverTheGateShowsItsFirstFrame) {
    auto g = make<GateLockBase>("gate_01_lock");
    EXPECT_FALSE(shown(*g, "mejirusi"));
    // The marker is switched on by hand away from frame 1, so finding it hidden after the return
    // shows that entering frame 1 hides it each time, not just when the gate is made.
    g->gotoAndStop(2);
    g->getChildByName("mejirusi")->setVisible(true);
    g->gotoAndStop(1);
    EXPECT_FALSE(shown(*g, "mejirusi"));
}

TEST_F(BuildingKindsTest, PlainGatesAreOpenFromTheStart) {
    auto g = make("gate_02");
    // Nothing has called `setUnLock`: the open state comes from construction alone.
    EXPECT_EQ(g->stat, BuildingMCBase::STAT_UNLOCK);
    EXPECT_TRUE(shown(*g, "unlock"));
}

TEST_F(BuildingKindsTest, TheFirstShrineOpensAndClosesItsReach) {
    auto h = make<hokora_01>("hokora_01");
    h->setLockHokora();
    // `noCheckFlg` takes a locked shrine out of reach and is cleared by the opening. The child
    // here is spelled "unLock", unlike the "unlock" of the gates; with the wrong spelling `shown`
    // would quietly answer false.
    EXPECT_TRUE(h->noCheckFlg);
    EXPECT_TRUE(shown(*h, "lock"));
    EXPECT_FALSE(shown(*h, "unLock"));
    h->setUnLockHokora();
    EXPECT_FALSE(h->noCheckFlg);
    EXPECT_TRUE(shown(*h, "unLock"));
    auto h2 = make("hokora_02");
    // This shrine has a lock mark, and it starts out hidden.
    EXPECT_NE(h2->_kagi, nullptr);
    EXPECT_FALSE(h2->_kagi->visible());
}

TEST_F(BuildingKindsTest, ShopsOpenTheirLockAndSwapInTheGhostClerk) {
    auto s = make<ShopBase>("shop_01");
    EXPECT_FALSE(shown(*s, "character2"));
    EXPECT_FALSE(shown(*s, "kagi"));
    // The lock is described first and closed second. The clerk is then swapped while it is shut,
    // so the check that follows can tell whether the swap disturbs the lock.
    s->setBuildingKagi(90001, 5);
    s->buildingKagiShime();
    s->changeGhost();
    EXPECT_TRUE(shown(*s, "character2"));
    EXPECT_FALSE(shown(*s, "character"));
    EXPECT_TRUE(s->kagiKakaruFlg);  // the ghost leaves the lock as it was
    s->openShop();
    EXPECT_FALSE(shown(*s, "kagi"));
    EXPECT_FALSE(s->kagiKakaruFlg);
}

TEST_F(BuildingKindsTest, AScaleHubDoorFollowsItsKey) {
    // The keys pile up during the loop: when door 3 is first checked, keys 1 and 2 are already
    // set, and it must still be locked. This shows that each door looks at its own key.
    for (int n = 1; n <= 5; ++n) {
        auto d = make<UrokoDoorBase>("uroko_door_0" + std::to_string(n));
        EXPECT_EQ(d->doorNo, n);
        d->checkTokusyuKagibeya();
        EXPECT_TRUE(shown(*d, "kagi"));
        EXPECT_FALSE(shown(*d, "kagiAke"));
        EXPECT_TRUE(d->kagiKakaruFlg);
        sm().setTobiraKagiKaizyo(n);
        // The door is asked again after the key is set; this call brings both pictures and the
        // flag in line with the saved state.
        d->checkTokusyuKagibeya();
        EXPECT_FALSE(shown(*d, "kagi"));
        EXPECT_TRUE(shown(*d, "kagiAke"));
        EXPECT_FALSE(d->kagiKakaruFlg);
    }
}

TEST_F(BuildingKindsTest, LadderAndWarpGatesNeverBlockAnOpenedObstacleGateNeither) {
    select(3);
    auto t = figures();
    // All three gates stand on the same spot, so a single one that blocks is enough to hold the
    // diver there. `gateVec` is read with the number from the instance name, so "gate_3" is entry
    // 3.
    t.insert(t.end(), {{"gate_1", "gate_09_hashigo_lock", 380, 690},
                       {"gate_2", "gate_12_warp", 380, 690},
                       {"gate_3", "gate_iwa_05_lock", 380, 690}});
    field = build("test_kinds", 2, 1, t);
    field->gateVec[1]->setLock(100);
    field->gateVec[2]->setLock(100);
    field->gateVec[3]->setUnLock();
    // The display pass runs over gates that are already set. It has to leave the opened rock
    // hidden and the locked ladder visible.
    field->dispControl(true);
    EXPECT_TRUE(field->gateVec[1]->visible());
    EXPECT_FALSE(field->gateVec[3]->visible());
    field->moveField(84, 0);
    EXPECT_DOUBLE_EQ(field->playerMC->x(), 330.5);
    field->gateVec[3]->setLock(100);  // a locked rock blocks
    field->dispControl(true);
    field->moveField(84, 0);
    // Between the two moves only the rock's lock has changed, and x must still be 330.5 after the
    // second.
    EXPECT_DOUBLE_EQ(field->playerMC->x(), 330.5);
}

TEST_F(BuildingKindsTest, EveryPriceGateThatOpensHasItsOpenArtAndNoObstacleNeedsOne) {
    // The unlock show swaps such a gate for "gate_" + its two-digit number + "_b", centred on
    // its holder: the art is drawn from its top-left corner, as wide and high as the gate.
    const char* kinds[] = {"gate_01_lock",       "gate_02_lock",         "gate_03_lock",
                           "gate_04_lock",       "gate_13_lockgray",     "gate_14_lockgray_b",
                           "gate_15_lockgray_c", "gate_16_lockgray_d",   "gate_17_door",
                           "gate_18_tenpura",    "gate_19_tenpura_b",    "gate_20_door_b",
                           "gate_12_warp",       "gate_12_warp_b",       "gate_09_hashigo_lock",
                           "gate_06_gomi_lock",  "gate_06_wakame_lock",  "gate_08_dokan_lock",
                           "gate_10_ice_lock",   "gate_11_tsurara_lock", "gate_iwa_05_lock"};
    auto& library = rt::Library::of(w.h.runtime());
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        auto gate = make(kind);
        ASSERT_NE(gate, nullptr);
        // Obstacles vanish on opening, so no picture replaces them and none is looked up.
        if (gate->gateIwaFlg) continue;
        char art[16];
        // Two digits with a leading zero: number 3 gives "gate_03_b". Both warp kinds carry 12 and
        // so share "gate_12_b". The longest name here has nine characters, which fits the buffer
        // with its terminator.
        std::snprintf(art, sizeof art, "gate_%02d_b", gate->gateNo);
        ASSERT_TRUE(library.hasSymbol(art)) << art;
        auto open = library.create(art);
        // Measured in the art's own coordinates. Art drawn around its middle would have a negative
        // x and y here, and centring it by width and height would then place it half its size off.
        const rt::Rectangle b = open->getBounds(open.get());
        EXPECT_DOUBLE_EQ(b.x, 0);
        EXPECT_DOUBLE_EQ(b.y, 0);
        EXPECT_GT(b.width, 0);
        EXPECT_GT(b.height, 0);
    }
}

}  // namespace
}  // namespace fieldtest

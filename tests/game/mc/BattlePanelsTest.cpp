/*
 * Checks the hit point gauge, the pop-up damage number and the two status panels of a battle. In
 * the gauge, damage shortens the main bar at once and play_loop lets a coloured trail catch up
 * with it. The enemy panel keeps the life itself and passes it to its gauge, whereas the player
 * panel also writes damage into the shared StatusManager. State that a panel reads while being
 * built or filled must therefore be set beforehand.
 */
#include <memory>

#include "Main.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/BattleFieldMC.h"
#include "mc/DamageMC.h"
#include "mc/HpGageMC.h"
#include "mc/StatusEnemyMC.h"
#include "mc/StatusPlayerMC.h"
#include "support/BattleWorld.h"

namespace {

class BattlePanelsTest : public battletest::BattleWorld {
  protected:
    // The game is started ahead of each test because sm() and the tables and bitmaps used below
    // are reached through the root.
    void SetUp() override { start(); }
    StatusManager& sm() { return w.root->pro->statusManager; }
    static bool shows(HpGageMC& g, const char* bar, const char* colour) {
        // The word main picks the main bar and anything else the trail. Wrapping it in a string
        // makes this a comparison of text; two char pointers would compare addresses.
        auto* holder = std::string(bar) == "main" ? g.hpBar.get() : g.hpBarHeruMC.get();
        return holder->getChildByName(colour)->visible();
    }
};

TEST_F(BattlePanelsTest, PinchModeTurnsTheBarRedAtTenPercentOrLess) {
    // The limit is a tenth of the maximum and is not rounded: for 105 it is 10.5, so 10 is red and
    // 11 is still blue.
    struct Case {
        int max, hp;
        bool red;
    } cases[] = {{100, 10, true}, {100, 11, false}, {105, 10, true}, {105, 11, false}, {100, 0, true}};
    for (const auto& c : cases) {
        HpGageMC g;
        g.setPinchiMode();
        g.setHp(c.max, c.hp);
        EXPECT_EQ(shows(g, "main", "red"), c.red) << c.hp << "/" << c.max;
        EXPECT_EQ(shows(g, "main", "blue"), !c.red) << c.hp << "/" << c.max;
    }
    // Without setPinchiMode the bar stays blue even at 5 of 100.
    HpGageMC normal;
    normal.setHp(100, 5);
    EXPECT_FALSE(shows(normal, "main", "red"));
    EXPECT_TRUE(shows(normal, "main", "blue"));
}

TEST_F(BattlePanelsTest, TrailClosesTheLostPartByASixthEachFrame) {
    HpGageMC g;
    g.setHp(100, 100);
    EXPECT_EQ(g.hpText->text(), "100/100");
    g.addDamage(30, "yellow");
    EXPECT_EQ(g.hp, 70);
    EXPECT_EQ(g.hpText->text(), "70/100");
    EXPECT_NEAR(g.hpBar->scaleX(), 0.7, 1e-4);
    EXPECT_NEAR(g.trailScale(), 1.0, 1e-4);
    EXPECT_TRUE(shows(g, "trail", "yellow"));
    EXPECT_FALSE(shows(g, "trail", "green"));
    double trail = 1.0;
    // The step is a sixth of the gap still left, so it shrinks: from 1.0 towards 0.7 the trail
    // goes to 0.95, then to about 0.908. Five frames do not close it.
    for (int i = 1; i <= 5; ++i) {
        g.play_loop();
        trail -= (trail - 0.7) / 6;
        EXPECT_NEAR(g.trailScale(), trail, 2e-4) << "frame " << i;
    }
    // An unknown colour leaves the trail colours as they were.
    g.addDamage(5, "blue");
    EXPECT_TRUE(shows(g, "trail", "yellow"));
    // More hit points snap both bars and hide the trail.
    g.setHp(100, 90);
    EXPECT_NEAR(g.trailScale(), 0.9, 1e-4);
    for (const char* c : {"green", "yellow", "red"}) EXPECT_FALSE(shows(g, "trail", c)) << c;
    // Damage beyond what is left stops at 0, so neither the figure nor the bar's scale turns
    // negative.
    g.addDamage(500, "red");
    EXPECT_EQ(g.hp, 0);
    EXPECT_DOUBLE_EQ(g.hpBar->scaleX(), 0);
}

TEST_F(BattlePanelsTest, TrailTakesALongerMainBarAtOnce) {
    HpGageMC g;
    g.setHp(100, 40);
    g.addDamage(10, "green");
    g.hp = 80;  // a heal shown by scale alone
    // The main bar is now longer than the trail, which still stands near 0.4. A sixth of that gap
    // would bring it to about 0.47, but it has to jump to 0.8 and lose its colour.
    g.hpBar->setScaleX(0.8);
    g.play_loop();
    EXPECT_NEAR(g.trailScale(), 0.8, 1e-4);
    EXPECT_FALSE(shows(g, "trail", "green"));
}

TEST_F(BattlePanelsTest, DamageDigitsStandAtTheirPlaces) {
    // Digits are 28 apart. One, three and four digits put the units at 14 * (count - 1) - 14,
    // which gives 28 for 1234. The pair is the exception: the rule gives 0 and -28, but they stand
    // at 2 and -26.
    struct Case {
        int damage;
        std::vector<double> xs;  // units first
    } cases[] = {{0, {-14}}, {7, {-14}}, {45, {2, -26}}, {609, {14, -14, -42}}, {1234, {28, 0, -28, -56}}};
    for (const auto& c : cases) {
        DamageMC d;
        d.setDamage(c.damage);
        // The four places are checked whatever the number, so unused ones must be hidden. Zero
        // still shows one digit.
        for (std::size_t k = 0; k < 4; ++k) {
            const bool shown = k < c.xs.size();
            EXPECT_EQ(d.keta[k]->visible(), shown) << c.damage << " place " << k + 1;
            if (shown) {
                EXPECT_DOUBLE_EQ(d.keta[k]->x(), c.xs[k]) << c.damage << " place " << k + 1;
            }
        }
    }
}

TEST_F(BattlePanelsTest, DamageDigitsComeFromTheChosenSet) {
    auto& bitmaps = *w.root->bitmapDataMaster;
    DamageMC d;
    d.setDamage(609, BattleFieldMC::HANTEI_CRITICAL);
    // Place 0 holds the units, so 609 reads 9, 0, 6 from here on.
    EXPECT_EQ(d.ketaBmp[0]->bitmapData(), bitmaps.getBattleNoCritical(9));
    EXPECT_EQ(d.ketaBmp[1]->bitmapData(), bitmaps.getBattleNoCritical(0));
    EXPECT_EQ(d.ketaBmp[2]->bitmapData(), bitmaps.getBattleNoCritical(6));
    d.setDamage(31, BattleFieldMC::HANTEI_GOOD);
    EXPECT_EQ(d.ketaBmp[0]->bitmapData(), bitmaps.getBattleNo(1));
    EXPECT_EQ(d.ketaBmp[1]->bitmapData(), bitmaps.getBattleNo(3));
    // If the two sets shared a picture, the comparisons above could not tell which set was used.
    EXPECT_NE(bitmaps.getBattleNo(1), bitmaps.getBattleNoCritical(1));
}

TEST_F(BattlePanelsTest, DamageNumberPopsSettlesFadesAndHides) {
    DamageMC d;
    EXPECT_FALSE(d.visible());
    d.setDamage(12);
    EXPECT_TRUE(d.visible());
    EXPECT_DOUBLE_EQ(d.scaleX(), 0);
    // Four frames add 0.3 each up to 1.2, then two take 0.1 off to settle at 1.0.
    const double scales[] = {0.3, 0.6, 0.9, 1.2, 1.1, 1.0};
    for (int f = 1; f <= 36; ++f) {
        d.play_loop();
        if (f <= 6) {
            EXPECT_NEAR(d.scaleX(), scales[f - 1], 1e-6) << "frame " << f;
        }
        if (f <= 20) {
            EXPECT_DOUBLE_EQ(d.alpha(), 1) << "frame " << f;
        }
        // A quarter of the alpha goes each frame from the 21st: 0.75, 0.5, 0.25, and nothing left
        // on the 24th.
        if (f >= 21 && f <= 23) {
            EXPECT_NEAR(d.alpha(), 1 - 0.25 * (f - 20), 1e-6) << "frame " << f;
        }
        // The number stays flagged visible with no alpha left until the 37th frame, which hides it
        // and restores the alpha for the next use.
        if (f >= 24) {
            EXPECT_LE(d.alpha(), 0) << "frame " << f;
        }
        EXPECT_TRUE(d.visible()) << "frame " << f;
    }
    d.play_loop();
    EXPECT_FALSE(d.visible());
    EXPECT_EQ(d.animFlg, 0);
    EXPECT_DOUBLE_EQ(d.alpha(), 1);
    // A new number restarts the animation.
    d.setDamage(3);
    // Ten frames in, the first number is still showing, so the new one must reset both the counter
    // and the scale rather than continue.
    for (int f = 0; f < 10; ++f) d.play_loop();
    d.setDamage(4);
    EXPECT_EQ(d.animFrameCnt, 0);
    EXPECT_DOUBLE_EQ(d.scaleX(), 0);
}

TEST_F(BattlePanelsTest, EnemyPanelShowsLevelGaugeAndASilhouetteWhileNeverCaught) {
    // The silhouette needs a catch count of 0 and a boss value outside the seven named ones; the
    // last row shows that boss 2 is not exempt.
    struct Case {
        int fish, boss, caught;
        bool shadow;
    } cases[] = {
        {6, 0, 0, true},
        {6, 0, 1, false},
        {6, StatusManager::BOSS_HOKORA_1, 0, false},
        {6, StatusManager::BOSS_HOKORA_2, 0, false},
        {6, StatusManager::BOSS_HOKORA_3, 0, false},
        {6, StatusManager::BOSS_HOKORA_4, 0, false},
        {6, StatusManager::BOSS_UOGAMI, 0, false},
        {6, StatusManager::BOSS_UOGAMI_2, 0, false},
        {6, StatusManager::BOSS_LAST_KAME, 0, false},
        {6, 2, 0, true},
    };
    Tables& t = w.root->pro->dataTables;
    for (const auto& c : cases) {
        // Written before setElement, which decides on the silhouette. The list is shared game
        // state, so each row sets its own count again.
        sm().watchFishVec.at(static_cast<std::size_t>(c.fish)) = c.caught;
        StatusEnemyMC e;
        e.setElement(c.fish, c.boss);
        EXPECT_EQ(e.shadowed, c.shadow) << "boss " << c.boss << " caught " << c.caught;
        EXPECT_EQ(e.enemyHp, t.getFishDataLife(c.fish));
        EXPECT_EQ(e.level->text(), std::to_string(t.getFishDataLevel(c.fish)));
        EXPECT_FALSE(e.gageMC->hpText->visible());
        EXPECT_EQ(e.enemyMC->numChildren(), 1);
    }
}

TEST_F(BattlePanelsTest, EnemyPanelFinalFormAndCarriedLifeAndTheReplacedIconKey) {
    StatusEnemyMC god;
    god.setElement(201, StatusManager::BOSS_UOGAMI_2, 1);
    EXPECT_EQ(god.enemyLevel, 120);
    EXPECT_EQ(god.enemyHp, 2000);
    EXPECT_EQ(god.gageMC->hpMax(), 2000);
    // Carried life changes the present figure and leaves the maximum alone, so the gauge shows 37
    // of 2000. The 50 that follow then stop at 0.
    god.setTotyuLife(37);
    EXPECT_EQ(god.enemyHp, 37);
    EXPECT_EQ(god.gageMC->hpMax(), 2000);
    god.addDamage(50, "red");
    EXPECT_EQ(god.enemyHp, 0);

    StatusEnemyMC mecha;
    mecha.setElement(199, 0);
    EXPECT_EQ(mecha.enemyKey, StatusEnemyMC::ICON_KEY_SHOWN);
}

TEST_F(BattlePanelsTest, PlayerPanelTakesTheDamageOffTheGameState) {
    sm().playerLifeMax = 120;
    sm().playerLife = 50;
    sm().playerLevel = 7;
    StatusPlayerMC p;
    EXPECT_EQ(p.level->text(), "7");
    EXPECT_EQ(p.gageMC->hp, 50);
    EXPECT_EQ(p.gageMC->hpMax(), 120);
    EXPECT_EQ(p.playerMC->getChildByName("head")->asContainer()->numChildren(), 1);
    // The loss must appear in both places: 50 - 20 leaves 30 in the game state and 30 in the
    // gauge. Taking 99 off that stops at 0.
    p.addDamage(20);
    EXPECT_EQ(sm().playerLife, 30);
    EXPECT_EQ(p.gageMC->hp, 30);
    p.addDamage(99);
    EXPECT_EQ(sm().playerLife, 0);
    sm().playerLife = 120;
    // The gauge holds a figure of its own, so a change made directly in the game state has to be
    // brought over by this call.
    p.reLoadStatus();
    EXPECT_EQ(p.gageMC->hp, 120);
}

}  // namespace

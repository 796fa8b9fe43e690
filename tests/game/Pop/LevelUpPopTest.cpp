#include <filesystem>
#include <memory>

#include "Main.h"
#include "Pop/LevelUpPop.h"
#include "Tables.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/LevelUpPlayerMC.h"
#include "support/BattleWorld.h"
#include "system/Ad/AdManager.h"

namespace {

// Keeps the advert's state in memory. A test presets shown directly, which leaves shows at 0, so
// shows counts only the calls made through showRectan().
class RectanAds : public AdManager {
  public:
    bool isShownRectan() const override { return shown; }
    void showRectan(const rt::DisplayObject* /*target*/) override {
        shown = true;
        ++shows;
    }
    void closeRectan() override { shown = false; }
    bool shown = false;
    int shows = 0;
};

class LevelUpPopTest : public battletest::BattleWorld {
  protected:
    // The renderer is built on the runtime before open() starts the root, and is dropped in
    // TearDown while the world that holds that runtime still stands.
    void SetUp() override { renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120); }
    void TearDown() override { renderer.reset(); }
    LevelUpPop& open(int level, int levels, int stage = 1, bool rectan = false) {
        Main& root = start();
        auto ads = std::make_unique<RectanAds>();
        ads->shown = rectan;
        // The root takes ownership on the next line; this raw pointer only lets the test look at
        // the advert afterwards and holds as long as the root keeps that manager.
        this->ads = ads.get();
        root.adManager = std::move(ads);
        root.pro->statusManager.playerLevel = level;
        root.pro->statusManager.gachaKaihouStat = stage;
        pop = std::make_shared<LevelUpPop>();
        root.addChild(pop);
        pop->startPop(levels);
        // This loop is frame one of the dialog, without a world step before it.
        pop->play_loop();  // opened and stepped in the same frame
        return *pop;
    }
    void frame() {
        w.h.step();
        pop->play_loop();
    }
    RectanAds* ads = nullptr;
    std::unique_ptr<rt::SdlRenderer> renderer;
    std::shared_ptr<LevelUpPop> pop;
};

// Level 5 reached by gaining 2 levels means the old level was 5 - 2 = 3, so the life before comes
// from rank row 3 and the life after from row 5.
TEST_F(LevelUpPopTest, ShowsTheLevelAndTheBaseLifeBeforeAndAfter) {
    auto& p = open(5, 2);
    Tables& t = w.root->pro->dataTables;
    EXPECT_EQ(p.levelText->text(), "5");
    EXPECT_EQ(p.beforeHP->text(), std::to_string(t.getRankDataBaseHP(3)));
    EXPECT_EQ(p.afterHP->text(), std::to_string(t.getRankDataBaseHP(5)));
    EXPECT_FALSE(p.closeBtn->visible());
    EXPECT_EQ(p.firstLevelUpFlg, 0);
}

TEST_F(LevelUpPopTest, AnimationStartsOnTheThirteenthFrameAndSoundsOnItsTwentieth) {
    auto& p = open(2, 1);
    // open() has already run one loop, so twelve calls of frame() bring the count to 13. The
    // limits of 40 and 100 end the loops if the state never changes.
    int n = 1;
    while (p.animStat == 1 && n < 40) {
        frame();
        ++n;
    }
    EXPECT_EQ(n, 13);
    EXPECT_EQ(p._mc->currentFrame(), 2);
    int innerAtSound = 0;
    while (p.animStat == 2 && n < 100) {
        // The sound count is compared around each frame to catch the inner frame on which the
        // sound starts.
        const int before = w.soundsPlayed("SE_levelup");
        frame();
        ++n;
        if (w.soundsPlayed("SE_levelup") > before) innerAtSound = p._mc->currentFrame();
    }
    EXPECT_EQ(innerAtSound, LevelUpPop::LEVEL_SE_FRAME);
    EXPECT_EQ(w.soundsPlayed("SE_levelup"), 1);
    EXPECT_TRUE(p.closeBtn->visible());
    EXPECT_FALSE(p.closeBtnAnim->visible());
    EXPECT_EQ(p.kaiwaRequest, LevelUpPop::FIRST_LEVEL_UP_KAIWA);
    EXPECT_EQ(p.levelUpPlayerMC->animFrame, LevelUpPlayerMC::ANIM_LAST);
    // The light turns 0.6 degrees in each loop, the opening one included: after 13 loops it stands
    // at 7.8.
    EXPECT_NEAR(p.lightMC->rotation(), n * 0.6, 0.01);
    const auto dir = std::filesystem::path(VELMORA_TEST_TMP);
    std::filesystem::create_directories(dir);
    renderer->renderFrame();
    EXPECT_TRUE(renderer->savePng((dir / "battle-levelup.png").string()));
}

TEST_F(LevelUpPopTest, ConversationOnlyForTheFirstLevelUpInTheFirstStage) {
    struct Case {
        int level, levels, stage;
        int kaiwa;
    } cases[] = {{3, 2, 1, 0}, {2, 1, 2, 0}};
    // One root per test: the first case here, the second in its own test below.
    const auto& c = cases[0];
    // Level 3 by two levels passes over level 2 in one go, and no conversation is requested even
    // in stage 1.
    auto& p = open(c.level, c.levels, c.stage);
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(p.animStat, 3);
    EXPECT_EQ(p.kaiwaRequest, c.kaiwa);
}

TEST_F(LevelUpPopTest, LevelTwoInALaterStageAsksForNoConversation) {
    auto& p = open(2, 1, 2);
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(p.firstLevelUpFlg, 1);
    EXPECT_EQ(p.kaiwaRequest, 0);
}

TEST_F(LevelUpPopTest, RectangleAdvertIsHiddenWhileOpenAndShownAgainOnClosing) {
    auto& p = open(4, 1, 1, true);
    EXPECT_EQ(p.rectanMode, 1);
    EXPECT_FALSE(ads->shown);
    p.closePop();
    EXPECT_TRUE(ads->shown);
    EXPECT_EQ(ads->shows, 1);
}

TEST_F(LevelUpPopTest, WithoutARectangleClosingShowsNone) {
    auto& p = open(4, 1);
    p.closePop();
    EXPECT_EQ(ads->shows, 0);
    int n = 0;
    // Closing takes several frames; stat falls to 0 when it is over.
    while (p.stat != 0 && n < 30) {
        frame();
        ++n;
    }
    EXPECT_EQ(p.stat, 0);
}

TEST_F(LevelUpPopTest, SpinPosesAndATapOnlyRestartsAFinishedSpin) {
    auto& p = open(4, 1);
    auto& fig = *p.levelUpPlayerMC;
    fig.startAnim();
    p.animPlay();  // spinning: nothing
    struct Case {
        int step;
        double scaleX;
        bool moriAbove;
    } cases[] = {{1, 1.5, true}, {3, 1.5, false},  {5, 1.5, false},  {7, -1.5, true},
                 {9, 1.5, true}, {11, 1.5, false}, {15, -1.5, true}, {19, 1.5, true}};
    // next moves on only when its row's step comes up, so the table must stay in ascending step
    // order; a row out of place would keep the later ones from being checked.
    std::size_t next = 0;
    for (int step = 1; step <= 19; ++step) {
        fig.animSyori();
        EXPECT_EQ(fig.animFrame, step);
        if (next < std::size(cases) && cases[next].step == step) {
            EXPECT_DOUBLE_EQ(fig.scaleX(), cases[next].scaleX) << step;
            // Above: drawn over the body and head; below: under them.
            const bool above = fig.getChildIndex(fig.mori.get()) > fig.getChildIndex(fig.body.get());
            EXPECT_EQ(above, cases[next].moriAbove) << step;
            ++next;
        }
    }
    EXPECT_DOUBLE_EQ(fig.mori->y(), -130.65);
    EXPECT_EQ(fig.bodyBmp->bitmapData(), fig.bmpBodyVec[4]);
    // Step 19 is the last: a further call holds the frame there, and only then does animPlay() set
    // it back to 0.
    fig.animSyori();
    EXPECT_EQ(fig.animFrame, 19);
    p.animPlay();
    EXPECT_EQ(fig.animFrame, 0);
}

}  // namespace

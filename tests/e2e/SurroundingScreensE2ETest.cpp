// The screens around play, shown over the real scene of play and opened as a player opens them,
// each written as a PNG under build/test-tmp/screens/ (surroundings-*.png) and checked for what a
// player must see there: the world map right after the opening with the unknown areas as "???",
// a warp's confirmation with its facilities and the warp itself to a new scene in that area, a
// new game's name error and descent, the outfit choice, the help's first page, the menu with the
// music off and the share picture of every occasion.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "Main.h"
#include "Pop/FirstSetupKakuninPop.h"
#include "Pop/FirstSetupPop.h"
#include "Pop/FirstSoubiPop.h"
#include "Pop/HelpIchiranPop.h"
#include "Pop/HelpPop.h"
#include "Pop/MenuPop.h"
#include "Pop/SharePop.h"
#include "Pop/WorldMapKakuninPop.h"
#include "Pop/WorldMapPop.h"
#include "Tables.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "field/MainSceneField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/MapDispMC.h"
#include "mc/OpMC.h"
#include "mc/PlayerMC.h"
#include "mc/SoundBgmSlider.h"
#include "mc/WorldMapIcons.h"
#include "scene/MainScene.h"
#include "support/GameWorld.h"
#include "support/Taps.h"
#include "system/Loading.h"
#include "system/SceneController.h"

namespace {

using SM = StatusManager;
using testsupport::stageBounds;
using testsupport::tapNamed;
using testsupport::tapOn;

class SurroundingScreens : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::path(VELMORA_TEST_TMP) / "screens";
        std::filesystem::create_directories(dir);
        // Declared pictures are drawn as they are first made: the renderer comes before the root.
        renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
        MainSettings s;
        s.mainSceneClass = Main::gameMainScene();
        w.start(s);
        w.sm().checkKiyakuDoui();
        w.pro().titleToMainSceneFlg = false;
    }
    void TearDown() override { renderer.reset(); }

    void setEvent(int key, int stat) {
        w.sm().eventStatusVec[static_cast<std::size_t>(w.sm().getEventNoIndex(key))] = stat;
    }
    // The events up to `key` ended, the next waiting.
    void storyDoneTo(int key) {
        for (int k = 1; k <= key; ++k) setEvent(k, SM::EVENT_STAT_END);
        setEvent(key + 1, SM::EVENT_STAT_HASSEI);
    }
    MainScene* scene() {
        w.root->sceneController->toScene(w.root->mainSceneClass);
        MainScene* s = w.startedScene<MainScene>();
        if (s) w.h.step(30);
        return s;
    }
    void tap(const rt::DisplayObject& node) {
        tapOn(w.h, node);
        w.h.step();
    }
    void shot(const std::string& name) {
        renderer->renderFrame();
        EXPECT_TRUE(renderer->savePng((dir / ("surroundings-" + name + ".png")).string()));
    }
    // Colours (to 4 bits a channel) the screen shows inside a node's box.
    std::size_t coloursIn(const rt::DisplayObject& node) {
        renderer->renderFrame();
        const rt::Rectangle b = stageBounds(node);
        std::set<uint32_t> colours;
        for (int y = std::max(0, static_cast<int>(b.y)); y < std::min(1120, static_cast<int>(b.y + b.height));
             y += 3)
            for (int x = std::max(0, static_cast<int>(b.x));
                 x < std::min(640, static_cast<int>(b.x + b.width)); x += 3)
                colours.insert(renderer->pixel(x, y) & 0xFFF0F0F0);
        return colours.size();
    }
    // Shown on the stage: every ancestor visible and the middle of its box on the screen.
    static bool onScreen(const rt::DisplayObject& node) {
        for (const rt::DisplayObject* n = &node; n; n = n->parent())
            if (!n->visible()) return false;
        const rt::Point c = testsupport::centreOf(node);
        return c.x >= 0 && c.y >= 0 && c.x < 640 && c.y < 1120;
    }
    // A tap in the middle of the minimap's window.
    void openMapByTheMinimap(MainScene& s) {
        testsupport::tapNamed(w.h, *s.mapDispMC, "window");
        w.h.step(9);
    }

    testsupport::GameWorld w;
    std::unique_ptr<rt::SdlRenderer> renderer;
    std::filesystem::path dir;
};

TEST_F(SurroundingScreens, TheMapRightAfterTheOpeningNamesOnlyTheSubmarine) {
    storyDoneTo(1);
    w.sm().haveFriend = 1;
    MainScene* s = scene();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->currentFieldNo, SM::FIELD_KAITEI);
    openMapByTheMinimap(*s);
    ASSERT_NE(s->worldMapPop, nullptr);
    WorldMapPop& map = *s->worldMapPop;
    Tables& t = w.pro().dataTables;
    // Only the submarine is known; every other label of the open layer reads "???", on screen.
    const auto& first = map.worldMapAreaNameMCVec[1];
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), "1.博士の潜水艦");
    EXPECT_TRUE(onScreen(*first));
    int unknownOnScreen = 0;
    for (int area = 2; area < 68; ++area) {
        const auto& label = map.worldMapAreaNameMCVec[static_cast<std::size_t>(area)];
        if (!label || !label->visible()) continue;
        const int row = t.getFieldAreaDataAreaNoMatchIndex(area);
        EXPECT_EQ(label->text(), std::to_string(t.getFieldAreaDataMapFuzokuNo(row)) + ".???") << area;
        if (onScreen(*label)) ++unknownOnScreen;
    }
    EXPECT_GT(unknownOnScreen, 3);
    EXPECT_TRUE(map.worldMapKakushiMC->visible()) << "the lower layers lie under the cover";
    EXPECT_TRUE(onScreen(*map.worldMapIconPlayerMC));
    EXPECT_GT(coloursIn(*map.worldMapInMC), 20u);
    shot("01-map-at-opening");
}

TEST_F(SurroundingScreens, WarpThreeShowsTheTownsFacilitiesAndMovesToANewSceneThere) {
    // Past key 18: key 17's talk would start on arriving on the first layer and hold the map.
    storyDoneTo(18);
    w.sm().review = 1;  // the review request answered at its time
    w.sm().haveFriend = 1;
    // Warp 3, the town, unlocked.
    w.sm().setWarpKaihouVec(3);
    MainScene* s = scene();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->currentFieldNo, SM::FIELD_KAITEI);
    Tables& t = w.pro().dataTables;
    openMapByTheMinimap(*s);
    ASSERT_NE(s->worldMapPop, nullptr);
    const auto icon = s->worldMapPop->worldMapIconJumpMCVec[3];
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(onScreen(*icon));
    // Its icon opens the confirmation with the drug store, the hunt shop and the shrine.
    tap(*icon);
    ASSERT_NE(s->worldMapKakuninPop, nullptr);
    WorldMapKakuninPop& confirm = *s->worldMapKakuninPop;
    w.h.step(8);
    EXPECT_EQ(confirm.warpPointNo, 3);
    EXPECT_EQ(confirm.areaNameText->text(), "アクアタウン");
    const int facilities[] = {1, 2, 4};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(confirm.spotIcon[i]->visible()) << i;
        EXPECT_EQ(confirm.spotIcon[i]->currentFrame(), facilities[i]) << i;
    }
    shot("02-warp-confirmation");

    // Move: the warp plays; on its 39th frame the diver is handed to a new scene in area 3, and
    // that change of scene is allowed an interstitial, which shows (and is counted) as the last
    // one lies more than two minutes back.
    w.h.stepWithMs(1, (StatusManager::DOUGA_INTER_INTERVAL + 1) * 1000);
    const int interstitials = w.sm().logCntInsute;
    tapNamed(w.h, *confirm._mc, "idouBtn");
    w.h.step();
    ASSERT_TRUE(confirm.warpAnimMC->visible());
    while (confirm.warpAnimMC->currentFrame() < 20) w.h.step();
    shot("03-warp");
    while (confirm.warpAnimMC->currentFrame() < WorldMapKakuninPop::HANDOVER_FRAME - 1) {
        EXPECT_FALSE(w.pro().interFlg);
        w.h.step();
    }
    w.h.step();
    EXPECT_EQ(w.pro().currentAreaNo, 3);
    EXPECT_TRUE(w.root->sceneController->loading().isShown());
    EXPECT_FALSE(w.pro().interFlg) << "the permission was spent by the change of scene";
    EXPECT_EQ(w.sm().logCntInsute, interstitials + 1) << "the change of scene was allowed an interstitial";
    MainScene* arrived = nullptr;
    for (int i = 0; i < 600 && !arrived; ++i) {
        auto* now = dynamic_cast<MainScene*>(w.root->sceneController->getStartScene());
        if (now && now != s && !w.root->sceneController->loading().isShown()) arrived = now;
        w.h.step();
    }
    ASSERT_NE(arrived, nullptr);
    EXPECT_EQ(arrived->currentFieldNo, SM::FIELD_KAITEI);
    const int row = t.getFieldAreaDataWarpNoMatchIndex(3);
    EXPECT_NEAR(arrived->fieldMC->playerX(), t.getFieldAreaDataPlayerX(row), 1);
    EXPECT_NEAR(arrived->fieldMC->playerY(), t.getFieldAreaDataPlayerY(row), 1);
}

TEST_F(SurroundingScreens, ANewGamesNameErrorThenThePlaceholderIntoTheDescent) {
    setEvent(1, SM::EVENT_STAT_HASSEI);
    MainScene* s = scene();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->firstSetupPop, nullptr);
    FirstSetupPop& entry = *s->firstSetupPop;
    // Seven characters decided with the keyboard up: too long, and the text is gone.
    tap(*entry.nameBox);
    ASSERT_TRUE(entry.keyboardActive());
    w.h.runtime().queueInput(rt::TextInput{"うみのなかまた"});
    w.h.step();
    tapNamed(w.h, *entry._mc, "ketteiBtn");
    w.h.step(6);
    EXPECT_EQ(s->firstSetupKakuninPop, nullptr);
    EXPECT_EQ(entry.errorMessage(), FirstSetupPop::MSG_TOO_LONG);
    EXPECT_TRUE(onScreen(*entry.errorText));
    EXPECT_TRUE(entry.placeholderShown());
    shot("04-name-error");

    // The proposed name confirmed: the black fade, then the descent with its titles.
    tapNamed(w.h, *entry._mc, "ketteiBtn");
    w.h.step(8);
    ASSERT_NE(s->firstSetupKakuninPop, nullptr);
    tapNamed(w.h, *s->firstSetupKakuninPop->_mc, "ketteiBtn");
    w.h.step();
    auto descent = std::dynamic_pointer_cast<OpMC>(s->opMC);
    ASSERT_NE(descent, nullptr);
    bool titled = false;
    for (int i = 0; i < 1500 && !titled && !s->kaiwaBoxPop; ++i) {
        w.h.step();
        titled = descent->opAnimStat == OpMC::STEP_MOZI_2 && descent->stepTemp == 1;
    }
    ASSERT_TRUE(titled);
    EXPECT_EQ(w.sm().playerName, "ソコ助");
    EXPECT_EQ(s->fadeMC, nullptr);
    EXPECT_LT(descent->y(), -1000) << "well into the descent";
    EXPECT_GT(coloursIn(*descent), 12u);
    shot("05-descent");
}

TEST_F(SurroundingScreens, OutfitsHelpMenuAndSharePictures) {
    storyDoneTo(16);
    w.sm().haveFriend = 1;
    MainScene* s = scene();
    ASSERT_NE(s, nullptr);

    s->openFirstSoubiPop();
    w.h.step(8);
    ASSERT_NE(s->firstSoubiPop, nullptr);
    for (const auto& cell : s->firstSoubiPop->playerContainerVec)
        if (cell.player) {
            EXPECT_TRUE(onScreen(*cell.player));
        }
    EXPECT_GT(coloursIn(*s->firstSoubiPop->_mc), 20u);
    shot("06-outfits");
    s->firstSoubiPop->closePop();
    for (int i = 0; i < 30 && s->firstSoubiPop; ++i) w.h.step();

    s->helpStart(HelpIchiranPop::categoryOf(HelpIchiranPop::BTN_HUNT));
    w.h.step(8);
    ASSERT_NE(s->helpPop, nullptr);
    EXPECT_EQ(s->helpPop->pageNoText->text(), "1/7");
    EXPECT_TRUE(onScreen(*s->helpPop->pageNoText));
    shot("07-help-1of7");
    tap(*s->helpPop->closeBtn);
    for (int i = 0; i < 30 && s->helpPop; ++i) w.h.step();
    ASSERT_EQ(s->helpPop, nullptr);

    w.sm().soundBgmFlg = SM::SOUND_OFF;
    ASSERT_TRUE(s->openMenuPop());
    w.h.step(8);
    ASSERT_NE(s->menuPop, nullptr);
    // The music's switch shows off and its slider the disabled bar.
    EXPECT_TRUE(s->menuPop->bgmSwitchBtn->childByName("_off")->visible());
    EXPECT_FALSE(s->menuPop->bgmSwitchBtn->childByName("_on")->visible());
    EXPECT_TRUE(onScreen(*s->menuPop->soundBgmSlider->childByName("disabledBar")));
    shot("08-menu-music-off");
    tapNamed(w.h, *s->menuPop->_mc, "closeBtn");
    for (int i = 0; i < 30 && s->menuPop; ++i) w.h.step();
    ASSERT_EQ(s->menuPop, nullptr);

    struct Share {
        int tag, no;
        const char* name;
        const char* background;
    };
    const Share shares[] = {{SharePop::SHARE_TAG_HUNT, 1, "hunt", "share_001_a"},
                            {SharePop::SHARE_TAG_ZUKAN, 1, "encyclopedia", "share_001_a"},
                            {SharePop::SHARE_TAG_TITLE, 0, "title", "share_002"},
                            {SharePop::SHARE_TAG_MENU, 0, "menu", "share_002"},
                            {SharePop::SHARE_TAG_ZISSEKI, 1, "achievement", "share_003"},
                            {SharePop::SHARE_TAG_ENDING, 0, "ending", "share_004"}};
    for (const auto& c : shares) {
        SCOPED_TRACE(c.name);
        s->openSharePop(c.tag, false, c.no);
        w.h.step(8);
        ASSERT_NE(s->sharePop, nullptr);
        SharePop& share = *s->sharePop;
        EXPECT_EQ(share.shareMode, c.tag);
        EXPECT_EQ(share.backgroundName, c.background);
        EXPECT_TRUE(onScreen(*share.pictureMC));
        EXPECT_GT(coloursIn(*share.pictureMC), 20u) << "a picture is drawn";
        // Four lines: the title, the link, the occasion, the hashtag.
        int lines = 1;
        for (char ch : share.shareMessage) lines += ch == '\n';
        EXPECT_EQ(lines, 4) << share.shareMessage;
        shot("09-share-" + std::string(c.name));
        tapNamed(w.h, *share._mc, "closeBtn");
        for (int i = 0; i < 30 && s->sharePop; ++i) w.h.step();
        ASSERT_EQ(s->sharePop, nullptr);
    }
}

}  // namespace

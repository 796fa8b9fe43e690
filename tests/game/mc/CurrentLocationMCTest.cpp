#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Library.h"
#include "engine/display/BitmapData.h"
#include "engine/display/PngCodec.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "field/FIELD_BASE.h"
#include "lib/SoundMaster.h"
#include "mc/CurrentLocationMC.h"
#include "support/FishWorld.h"

namespace {

// A field that only records which areas it was asked to fill with fish.
class RecordingField : public FIELD_BASE {
  public:
    // A field of no drawn layout of its own: the banner only asks it for fish.
    RecordingField() : FIELD_BASE("BackGroundMC_layer") {}
    void createEnemy(int areaNoTemp) override { created.push_back(areaNoTemp); }
    std::vector<int> created;
};

class CurrentLocationMCTest : public fishtest::FishWorld {
  protected:
    void SetUp() override {
        FishWorld::SetUp();
        banner = rt::Library::current().createAs<CurrentLocationMC>("CurrentLocationMC");
        field = std::make_shared<RecordingField>();
        banner->setField(field);
        root->pro->currentBGMName = "BGM_MAIN";
        root->soundMaster->playBGM("BGM_MAIN");
    }
    // How many frames the place banner spends in each state until it is idle again.
    std::map<int, int> placeStates() {
        std::map<int, int> frames;
        for (int f = 0; f < 400 && banner->stat != -1; ++f) {
            ++frames[banner->stat];
            banner->play_loop();
        }
        return frames;
    }
    std::string music() { return root->soundMaster->sm.currentBGM(); }
    int reached(int row) { return status().areaToutatsuVec[static_cast<std::size_t>(row)]; }
    int warp(int no) { return status().warpKaihouVec[static_cast<std::size_t>(no)]; }
    int visits() { return status().zissekiCntVec[CurrentLocationMC::ZISSEKI_AREA]; }
    void occur(int key) {
        const int row = tables().getEventDataMatchEventKeyIndex(key);
        for (auto& s : status().eventStatusVec)
            if (s == StatusManager::EVENT_STAT_HASSEI) s = StatusManager::EVENT_STAT_END;
        status().eventStatusVec[static_cast<std::size_t>(row)] = StatusManager::EVENT_STAT_HASSEI;
    }

    std::shared_ptr<CurrentLocationMC> banner;
    std::shared_ptr<RecordingField> field;
};

TEST_F(CurrentLocationMCTest, IdleAndHiddenUntilStarted) {
    EXPECT_EQ(banner->stat, -1);
    EXPECT_EQ(banner->kaiwaChuStat, -1);
    EXPECT_FALSE(banner->visible());
    EXPECT_FALSE(banner->mouseEnabled());
    banner->play_loop();
    EXPECT_FALSE(banner->visible());
}

TEST_F(CurrentLocationMCTest, PlaceBannerWaitsASecondFadesInHoldsTwoSecondsAndFadesOut) {
    banner->setDispStart(1, 1, 3);
    EXPECT_TRUE(banner->visible());
    EXPECT_EQ(banner->alpha(), 0);
    EXPECT_EQ(placeStates(), (std::map<int, int>{{0, 24}, {1, 10}, {2, 48}, {3, 10}}));
    EXPECT_FALSE(banner->visible());
    EXPECT_EQ(banner->alpha(), 0);
    // suguFlg skips the first second.
    banner->setDispStart(1, 1, 3, 0, 1);
    EXPECT_EQ(placeStates(), (std::map<int, int>{{1, 10}, {2, 48}, {3, 10}}));
}

TEST_F(CurrentLocationMCTest, FirstArrivalInAnAreaRecordsItAndSecondOnlyShowsAndRestocks) {
    ASSERT_EQ(reached(3), 0);
    const int visitsBefore = visits();
    // The first fish listed for the area becomes known.
    const std::string list =
        tables().getEnemySyutugenDataSyutugenFish(tables().getEnemySyutugenDataAreaNoMatchIndex(3));
    const int firstFish = std::stoi(list.substr(0, list.find(',')));
    ASSERT_EQ(status().fishEnabledVec[static_cast<std::size_t>(firstFish)], 0);
    status().playerFieldNo = 8;
    banner->setDispStart(1, 1, 3);
    EXPECT_EQ(banner->kaisouText()->text(), "- 海底1層 -");
    EXPECT_EQ(banner->locationText()->text(), "アクアタウン");
    EXPECT_EQ(root->pro->currentAreaNo, 3);
    EXPECT_EQ(reached(3), 1);
    EXPECT_EQ(status().fishEnabledVec[static_cast<std::size_t>(firstFish)], 1);
    EXPECT_EQ(visits(), visitsBefore + 1);
    EXPECT_EQ(warp(3), 1);
    EXPECT_EQ(status().playerFieldNo, 1);
    EXPECT_EQ(status().playerAreaNo, 3);
    EXPECT_EQ(field->created, std::vector<int>{3});
    EXPECT_EQ(root->pro->currentBGMName, "BGM_town01");
    EXPECT_EQ(music(), "BGM_town01");

    // Second time: the banner, the fish and the start place, but no new record.
    status().playerAreaNo = 1;
    banner->setDispStart(1, 1, 3);
    EXPECT_EQ(visits(), visitsBefore + 1);
    EXPECT_EQ(status().playerAreaNo, 3);
    EXPECT_EQ(field->created, (std::vector<int>{3, 3}));
    EXPECT_EQ(banner->stat, 0);
}

TEST_F(CurrentLocationMCTest, AreaFourUnlocksItsWarpButIsNoStartPlaceAndAreaFiveHasNoWarp) {
    struct Case {
        int area, row, warpNo;
        bool start;
    };
    for (const Case& c : {Case{4, 4, 4, false}, Case{5, 5, 0, false}, Case{8, 8, 5, true}}) {
        ASSERT_EQ(tables().getFieldAreaDataWarpNo(c.row), c.warpNo) << c.area;
        status().playerFieldNo = 99;
        status().playerAreaNo = 99;
        const auto warpsBefore = status().warpKaihouVec;
        banner->setDispStart(1, 1, c.area);
        EXPECT_EQ(reached(c.row), 1) << c.area;
        EXPECT_EQ(status().playerAreaNo, c.start ? c.area : 99) << c.area;
        auto expected = warpsBefore;
        if (c.warpNo > 0) expected[static_cast<std::size_t>(c.warpNo)] = 1;
        EXPECT_EQ(status().warpKaihouVec, expected) << c.area;
    }
}

TEST_F(CurrentLocationMCTest, TheFishGodsAltarPlaysTheTitleMusicWhileItsDarkFormAwaits) {
    const int row = tables().getFieldAreaDataAreaNoMatchIndex(45);
    ASSERT_EQ(tables().getFieldAreaDataBGM(row), "BGM_uogami");
    occur(CurrentLocationMC::EVENT_KEY_UOGAMI_YAMI);
    banner->setDispStart(5, 35, 45);
    EXPECT_EQ(root->pro->currentBGMName, "BGM_title");
    EXPECT_EQ(music(), "BGM_title");
    occur(1);
    banner->setDispStart(5, 35, 45);
    EXPECT_EQ(root->pro->currentBGMName, "BGM_uogami");
}

TEST_F(CurrentLocationMCTest, ALadderShowsNoBannerAndPlaysItsMusicWithoutRememberingIt) {
    banner->setDispStart(1, 1, 3);
    const int area = root->pro->currentAreaNo;
    banner->setDispStart(1, 14, 0, 1, 1);
    EXPECT_EQ(banner->stat, -1);
    EXPECT_FALSE(banner->visible());
    EXPECT_EQ(music(), "BGM_bukubuku");
    EXPECT_EQ(root->pro->currentBGMName, "BGM_town01");
    EXPECT_EQ(root->pro->currentAreaNo, area);
    EXPECT_EQ(field->created, std::vector<int>{3});
    // A shrine is shown with its own name and music.
    banner->setDispStart(1, 5, 0, 1, 1);
    EXPECT_EQ(banner->stat, 1);
    EXPECT_EQ(banner->locationText()->text(), "アクアのホコラ");
    EXPECT_EQ(music(), "BGM_hokora");
    EXPECT_EQ(root->pro->currentBGMName, "BGM_town01");
}

TEST_F(CurrentLocationMCTest, TheLaboratorysLayerReadsAsAQuestionMark) {
    banner->setDispStart(CurrentLocationMC::KAISOU_LABO, 37, 0, 1, 1);
    EXPECT_EQ(banner->kaisouText()->text(), "- 海底?層 -");
    EXPECT_EQ(banner->locationText()->text(), "ウロコ研究所");
    EXPECT_EQ(CurrentLocationMC::kaisouLine(3, true), "- 海底3層 -");
    banner->setDispStartKaiwaChu(-1, 37, 0);
    EXPECT_EQ(banner->kaisouText()->text(), "- 海底-1層 -");
}

TEST_F(CurrentLocationMCTest, AFieldRowWithoutAnAreaChangesNeitherTheNameTheAreaNorTheMusic) {
    banner->setDispStart(1, 1, 3);
    banner->setDispStart(2, 8, 0, 0, 1);
    EXPECT_EQ(banner->kaisouText()->text(), "- 海底2層 -");
    EXPECT_EQ(banner->locationText()->text(), "アクアタウン");
    EXPECT_EQ(root->pro->currentAreaNo, 3);
    EXPECT_EQ(root->pro->currentBGMName, "BGM_town01");
    EXPECT_EQ(music(), "BGM_town01");
    EXPECT_EQ(field->created, std::vector<int>{3});
}

TEST_F(CurrentLocationMCTest, LeavingTheFishAsTheyAreAndAnAreaWithoutARow) {
    banner->setDispStart(1, 1, 3, 0, 0, 0);
    EXPECT_TRUE(field->created.empty());
    // Area 99 has no row: the first area's row stands in.
    banner->setDispStart(1, 1, 99, 0, 0, 0);
    EXPECT_EQ(banner->locationText()->text(), tables().getFieldAreaDataName(1));
    EXPECT_EQ(root->pro->currentAreaNo, 1);
}

TEST_F(CurrentLocationMCTest, ConversationBannerLetsTheTalkGoOnAtHalfAndFadesOnToNothing) {
    banner->setDispStartKaiwaChu(1, 1, 3);
    EXPECT_EQ(banner->locationText()->text(), "アクアタウン");
    EXPECT_EQ(banner->stat, -1);  // no game state changes
    int frame = 0, halfAt = 0;
    while (banner->kaiwaChuStat != -1 && frame < 400) {
        banner->play_loop();
        ++frame;
        if (!halfAt && banner->nextKaiwaFlg == 1) {
            halfAt = frame;
            EXPECT_LE(banner->alpha(), 0.5);
            EXPECT_GT(banner->alpha(), 0.4);
        }
    }
    EXPECT_EQ(halfAt, 10 + 48 + 5);
    EXPECT_EQ(frame, 10 + 48 + 10);
    EXPECT_FALSE(banner->visible());
    // The first row of the field when no area is given.
    banner->setDispStartKaiwaChu(1, 5, 0);
    EXPECT_EQ(banner->locationText()->text(), "アクアのホコラ");
}

TEST_F(CurrentLocationMCTest, ResetCancelsThePlaceBannerOnly) {
    banner->setDispStartKaiwaChu(1, 1, 3);
    banner->play_loop();
    banner->resetDisp();
    EXPECT_EQ(banner->stat, -1);
    EXPECT_EQ(banner->kaiwaChuStat, 1);
    // The conversation banner goes on where it was, on screen.
    EXPECT_TRUE(banner->visible());
    EXPECT_DOUBLE_EQ(banner->alpha(), CurrentLocationMC::ALPHA_STEP);
    banner->setDispStart(1, 1, 5);
    banner->resetDisp();
    EXPECT_TRUE(banner->visible());
    EXPECT_EQ(banner->locationText()->text(), "アクアタウン");
    EXPECT_EQ(root->pro->currentAreaNo, 5);  // the area change stands
    // With no conversation banner the reset hides the place banner at once.
    for (int i = 0; i < 400 && banner->kaiwaChuStat != -1; ++i) banner->play_loop();
    banner->setDispStart(1, 1, 3, 0, 1);
    banner->play_loop();
    banner->resetDisp();
    EXPECT_FALSE(banner->visible());
    EXPECT_EQ(banner->alpha(), 0);
}

// How the conversation banner plays from its start on: the frames spent in each state, the
// frame the talk may go on, and whether it showed at full strength, with its own words, all
// through its hold.
struct ConversationRun {
    std::map<int, int> states;
    int goOnAt = 0;
    bool heldInFull = true;
    bool ownWords = true;
};

// Plays the conversation banner from its start on; `during` runs before each frame's step with
// the frame's number from 1.
template <class During>
ConversationRun playConversation(CurrentLocationMC& banner, During during) {
    ConversationRun run;
    const std::string words = banner.locationText()->text();
    for (int frame = 1; frame < 400 && banner.kaiwaChuStat != -1; ++frame) {
        during(frame);
        banner.play_loop();
        ++run.states[banner.kaiwaChuStat];
        if (!run.goOnAt && banner.nextKaiwaFlg == 1) run.goOnAt = frame;
        if (banner.kaiwaChuStat == 2 && (!banner.visible() || banner.alpha() != 1)) run.heldInFull = false;
        if (banner.locationText()->text() != words) run.ownWords = false;
    }
    return run;
}

// The state after each frame: ten frames of fade-in (the tenth enters the hold), two seconds
// held, five frames to half, five more to nothing.
const std::map<int, int> CONVERSATION_STATES = {{1, 9}, {2, 48}, {3, 5}, {4, 5}, {-1, 1}};
constexpr int CONVERSATION_GOES_ON_AT = 10 + 48 + 5;

// A conversation banner started over a place banner, in any of its states, plays whole: the place
// banner's steps would otherwise move its fade, count its hold or hide it.
TEST_F(CurrentLocationMCTest, AConversationBannerStartedOverThePlaceBannerPlaysWhole) {
    struct Case {
        const char* placeState;
        int placeFrames;
    } cases[] = {
        {"waiting", 5}, {"fading in", 24 + 3}, {"holding", 24 + 10 + 20}, {"fading out", 24 + 10 + 48 + 3}};
    {
        banner->setDispStartKaiwaChu(1, 1, 3);
        const ConversationRun alone = playConversation(*banner, [](int) {});
        ASSERT_EQ(alone.states, CONVERSATION_STATES);
        ASSERT_EQ(alone.goOnAt, CONVERSATION_GOES_ON_AT);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placeState);
        banner->setDispStart(1, 1, 1, 0, 0, 0);
        for (int i = 0; i < c.placeFrames; ++i) banner->play_loop();
        ASSERT_NE(banner->stat, -1);
        banner->setDispStartKaiwaChu(1, 1, 3);
        EXPECT_EQ(banner->stat, -1) << "the conversation banner takes the clip";
        const ConversationRun run = playConversation(*banner, [](int) {});
        EXPECT_EQ(run.states, CONVERSATION_STATES);
        EXPECT_EQ(run.goOnAt, CONVERSATION_GOES_ON_AT);
        EXPECT_TRUE(run.heldInFull);
        EXPECT_TRUE(run.ownWords);
        EXPECT_FALSE(banner->visible());
    }
}

// A place banner started while the conversation banner runs (a change of area inside a
// conversation) changes the place and leaves that banner as it is, whatever its state; no place
// banner follows it.
TEST_F(CurrentLocationMCTest, APlaceBannerStartedDuringTheConversationBannerLeavesItWhole) {
    struct Case {
        const char* conversationState;
        int atFrame;
    } cases[] = {{"fading in", 4}, {"holding", 30}, {"fading to half", 61}, {"fading to nothing", 65}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conversationState);
        root->pro->currentAreaNo = 3;
        banner->setDispStartKaiwaChu(1, 1, 3);
        const ConversationRun run = playConversation(*banner, [&](int frame) {
            if (frame == c.atFrame) banner->setDispStart(1, 1, 5);
        });
        EXPECT_EQ(run.states, CONVERSATION_STATES);
        EXPECT_EQ(run.goOnAt, CONVERSATION_GOES_ON_AT);
        EXPECT_TRUE(run.heldInFull);
        EXPECT_TRUE(run.ownWords);
        EXPECT_EQ(root->pro->currentAreaNo, 5);
        EXPECT_EQ(banner->stat, -1);
        for (int i = 0; i < 120; ++i) banner->play_loop();
        EXPECT_FALSE(banner->visible());
    }
}

// Writes banner_frames.png (the test folder): the banner over a backdrop on the 5th frame of its
// fade-in, held, and half faded out, one band of 240 pixels each.
TEST_F(CurrentLocationMCTest, BannerFramesDrawOverTheBackdrop) {
    rt::SdlRenderer renderer(w.h.runtime(), 640, 720);
    rt::BitmapData png(640, 720, false, 0xFF000000);
    banner->setDispStart(1, 1, 3);
    const std::vector<int> at = {24 + 5, 24 + 10 + 20, 24 + 10 + 48 + 5};
    int frame = 0;
    for (std::size_t i = 0; i < at.size(); ++i) {
        while (frame < at[i]) {
            banner->play_loop();
            ++frame;
        }
        auto band = std::make_shared<rt::Sprite>();
        auto backdrop = rt::Library::current().create("haikei_003");
        backdrop->setY(-300);
        band->addChild(backdrop);
        banner->setY(420);
        band->addChild(banner);
        rt::Matrix m;
        m.ty = 240.0 * static_cast<double>(i) - 300;
        rt::Rectangle clip{0, 240.0 * static_cast<double>(i), 640, 240};
        renderer.drawInto(png, *band, m, nullptr, &clip, true);
        band->removeChild(banner.get());
    }
    const std::filesystem::path dir = VELMORA_TEST_TMP;
    std::filesystem::create_directories(dir);
    const auto bytes = rt::encodePng(png);
    std::ofstream(dir / "banner_frames.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The held banner darkens its band; the fading ones less so.
    auto brightness = [&](int y) {
        const uint32_t p = png.getPixel(10, y);
        return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
    };
    EXPECT_LT(brightness(240 + 120 + 40), brightness(120 + 40));
    EXPECT_LT(brightness(240 + 120 + 40), brightness(480 + 120 + 40));
}

}  // namespace

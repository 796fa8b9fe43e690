#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "SoundDG.h"
#include "engine/media/SoundChannel.h"
#include "lib/SoundMaster.h"
#include "support/SoundWorld.h"

namespace {

std::vector<std::pair<std::string, double>> catalogueAssets() {
    std::set<std::string> names;
    for (const auto& e : SoundMaster::effects()) names.insert(e.asset);
    for (const auto& e : SoundMaster::music()) names.insert(e.asset);
    std::vector<std::pair<std::string, double>> out;
    for (const auto& n : names) out.emplace_back(n, 500);
    return out;
}

class Catalogue : public ::testing::Test, public soundtest::SoundWorld {
  protected:
    Catalogue() : SoundWorld(catalogueAssets()) {}
    SoundMaster& catalogue() {
        if (!master) master.emplace(host());
        return *master;
    }
    double level(MySound* s) { return s && s->soundChannel() ? s->soundChannel()->volume() : -1; }

    std::optional<SoundMaster> master;
};

TEST_F(Catalogue, RegistersEveryEffectAndTrackWithItsPassesAndOwnVolume) {
    auto& c = catalogue();
    EXPECT_EQ(SoundMaster::effects().size(), 75u);
    EXPECT_EQ(SoundMaster::music().size(), 29u);
    EXPECT_EQ(c.sm.cacheSEMax(), 10);
    struct Case {
        const char* name;
        bool music;
        int loops;
        double own;
    };
    const Case cases[] = {
        {"SE_BUTTON", false, 1, 1},
        {"SE_pera", false, 1, 2},
        {"SE_ayahuya", false, 1, 0.5},
        {"SE_turi", false, 10, 1.1},
        {"SE_kaijou_kamome", false, 30000, 1},
        {"SE_bukubuku", false, 30000, 1.2},
        {"SE_cooking", false, 1, 1},
        {"SE_levelup_piron", false, 1, 1.5},
        {"SE_mokumoku", false, 1, 1.8},
        {"SE_kugiri", false, 1, 0.9},
        {"BGM_title", true, 30000, 0.8},
        {"BGM_MAIN", true, 30000, 0.3},
        {"BGM_ed", true, 30000, 0.7},
        {"BGM_bukubuku", true, 30000, 1.2},
        {"BGM_tenage", true, 30000, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        MySound* s = k.music ? c.sm.bgm(k.name) : c.sm.se(k.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->loops, k.loops);
        EXPECT_DOUBLE_EQ(k.music ? c.getBgmDefaultVolPer(k.name) : c.getSeDefaultVolPer(k.name), k.own);
    }
}

TEST_F(Catalogue, FirstLaunchGivesEverySoundItsOwnVolumeAndTheSavedVolumeScalesIt) {
    auto& c = catalogue();
    c.muteSet();
    c.initMasterVolume();
    EXPECT_DOUBLE_EQ(c.getBgmCurrentVolPer("BGM_MAIN"), 0.3);
    EXPECT_DOUBLE_EQ(c.getSeCurrentVolPer("SE_pera"), 2);
    c.setBgmVol(0.5);
    EXPECT_DOUBLE_EQ(c.getBgmCurrentVolPer("BGM_title"), 0.4);
    EXPECT_DOUBLE_EQ(c.getBgmCurrentVolPer("BGM_MAIN"), 0.15);
    c.playBGM("BGM_title");
    EXPECT_DOUBLE_EQ(level(c.sm.bgm("BGM_title")), 0.4);

    master.reset();
    save->data["bgmVol"] = 0.5;
    auto& again = catalogue();
    again.initMasterVolume();
    EXPECT_DOUBLE_EQ(again.getBgmCurrentVolPer("BGM_title"), 0.4) << "the saved volume applies at start-up";
}

TEST_F(Catalogue, SavedSwitchSoundNgSwitchesBothGroupsOff) {
    save->data["soundNg"] = 1;
    auto& c = catalogue();
    c.muteSet();
    c.initMasterVolume();
    c.playBGM("BGM_title");
    c.playSE("SE_BUTTON");
    EXPECT_DOUBLE_EQ(level(c.sm.bgm("BGM_title")), 0);
    EXPECT_DOUBLE_EQ(level(c.sm.se("SE_BUTTON")), 0);
    save->data["soundNg"] = 0;
    c.muteSet();
    EXPECT_DOUBLE_EQ(level(c.sm.bgm("BGM_title")), 0.8);
}

TEST_F(Catalogue, NameNotInTheCataloguePlaysNothingAndNothingPlaysWhileSuspended) {
    auto& c = catalogue();
    c.initMasterVolume();
    for (const char* name : {"SE_button", "SE_item_get", "", "BGM_main"}) {
        c.playSE(name);
        c.playBGM(name);
    }
    EXPECT_EQ(mixer->backend().channelsInUse(), 0);
    EXPECT_EQ(c.sm.currentBGM(), "");

    chudanFlg = 1;
    c.playSE("SE_BUTTON");
    c.playBGM("BGM_title");
    EXPECT_EQ(mixer->backend().channelsInUse(), 0);
    chudanFlg = 0;
    c.playSE("SE_BUTTON");
    EXPECT_EQ(mixer->backend().channelsInUse(), 1);
}

TEST_F(Catalogue, BukubukuTrackAndEffectAreIndependentSoundsOfOneAsset) {
    auto& c = catalogue();
    c.initMasterVolume();
    c.playBGM("BGM_bukubuku");
    c.playSE("SE_bukubuku");
    EXPECT_EQ(c.sm.bgm("BGM_bukubuku")->soundChannel()->soundName(), "SE_bukubuku");
    c.stopSE("SE_bukubuku");
    EXPECT_TRUE(c.sm.bgm("BGM_bukubuku")->isPlay());
    EXPECT_FALSE(c.sm.se("SE_bukubuku")->isPlay());
    h.stepWithMs(30, 100);  // ambient loops go on past many passes
    EXPECT_TRUE(c.sm.bgm("BGM_bukubuku")->isPlay());
}

TEST_F(Catalogue, StaticShortcutsReachTheRegisteredCatalogueOnly) {
    SoundDG::playSE("SE_BUTTON");
    EXPECT_EQ(mixer->backend().channelsInUse(), 0) << "nothing registered yet";
    auto& c = catalogue();
    SoundDG::regist(&c);
    SoundDG::playBGM("BGM_title");
    EXPECT_EQ(c.sm.currentBGM(), "BGM_title");
    SoundDG::stopFadeBGM();
    h.stepWithMs(20, 100);  // ten slot changes; a new pass starts on slot 0 and skips one
    EXPECT_EQ(c.sm.currentBGM(), "");
    master.reset();
    SoundDG::playSE("SE_BUTTON");  // the catalogue is gone: nothing happens
    EXPECT_EQ(mixer->backend().channelsInUse(), 0);
}

}  // namespace

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/Library.h"
#include "engine/core/Log.h"
#include "engine/display/BitmapData.h"
#include "engine/platform/headless/Headless.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/BitmapDataMaster.h"

namespace {

using Bmp = BitmapDataMaster::Bmp;

// A library of its own, so each case decides what is declared.
class BitmapDataMasterTest : public ::testing::Test {
  protected:
    rt::Library lib;
    BitmapDataMaster store{lib};

    void declare(std::initializer_list<std::string> names) {
        std::string json = R"({"bitmaps": [)";
        bool first = true;
        for (const auto& n : names) {
            if (!first) json += ",";
            first = false;
            json += R"({"name": ")" + n + R"(", "width": 4, "height": 4, "fill": "#FF102030"})";
        }
        json += "]}";
        lib.loadJson(json, "test.json");
    }
};

TEST_F(BitmapDataMasterTest, GettersFormNamesAndFallBackAsTheirFamilySays) {
    struct Case {
        std::function<Bmp(BitmapDataMaster&)> get;
        std::string name;
        std::string fallback;  // empty: the family answers nothing
    };
    const Case cases[] = {
        {[](auto& s) { return s.getSoubiHeadSh(7, 2); }, "parts_sh_atama_007_2", "parts_sh_atama_001_2"},
        {[](auto& s) { return s.getSoubiBodySh(12, 16); }, "parts_sh_karada_012_16",
         "parts_sh_karada_001_16"},
        {[](auto& s) { return s.getSoubiBody2Sh(12, 3); }, "parts_sh_karada_012_2_3",
         "parts_sh_karada_001_2_3"},
        {[](auto& s) { return s.getSoubiHeadSh(-99, 1); }, "parts_sh_atama_-099_1", "parts_sh_atama_001_1"},
        {[](auto& s) { return s.getSoubiFriendSh(3, 13); }, "friend_sh_003_13", "friend_sh_001_13"},
        {[](auto& s) { return s.getSoubiFriendShKatugi(5); }, "friend_takara_999_5", "friend_takara_999_1"},
        {[](auto& s) { return s.getSoubiMori(1000); }, "parts_mori_000", "parts_mori_001"},
        {[](auto& s) { return s.getBattleGyoei(3); }, "target_fish_3", "target_fish_2"},
        {[](auto& s) { return s.getZissekiPicture(4, 1); }, "zisseki_004_b", "zisseki_001_b"},
        {[](auto& s) { return s.getZissekiPicture(4); }, "zisseki_004_a", "zisseki_001_a"},
        {[](auto& s) { return s.getItemKaihukuBmp(3); }, "item_kaihuku_03", "item_batoru_01"},
        {[](auto& s) { return s.getItemBenriBmp(3); }, "item_benri_03", "item_batoru_01"},
        {[](auto& s) { return s.getItemTakaramonoBmp(12); }, "item_takaramono_12", "item_batoru_01"},
        {[](auto& s) { return s.getItemBattleBmp(5); }, "item_batoru_05", "item_batoru_01"},
        {[](auto& s) { return s.getFishBitMap(5, 1); }, "fish_005_1", ""},
        {[](auto& s) { return s.getFishBitMap(9995, 1); }, "fish_9995_1", ""},
        {[](auto& s) { return s.getFishBitMap(99911, 2); }, "fish_99911_2", ""},
        {[](auto& s) { return s.getFishIcon(999); }, "icon_batoru_999", ""},
        {[](auto& s) { return s.getFishIcon(1000); }, "icon_batoru_1000", ""},
        {[](auto& s) { return s.getHelpBmp(3, 12); }, "help_bmp_03_12", ""},
        {[](auto& s) { return s.getSoubiBodyMob(2, 4); }, "parts_karada_002_4", ""},
        {[](auto& s) { return s.getSoubiBody2Mob(2, 4); }, "parts_karada2_002_4", ""},
        {[](auto& s) { return s.getSoubiHeadNamed(2, 1); }, "parts_named_atama_002_1", ""},
        {[](auto& s) { return s.getSoubiBodyNamed(2, 1); }, "parts_named_karada_002_1", ""},
        {[](auto& s) { return s.getSoubiBody2Named(2, 1); }, "parts_named_karada2_002_1", ""},
        {[](auto& s) { return s.getSoubiFriend(4, 13); }, "friend_004_13", ""},
        {[](auto& s) { return s.getEncountEffect(11); }, "encount_effect_11", ""},
        {[](auto& s) { return s.getBattleNo(0); }, "batoru_number_0", ""},
        {[](auto& s) { return s.getBattleNoCritical(9); }, "batoru_curitical_number_9", ""},
        {[](auto& s) { return s.getStillPicture(1234); }, "episode_picture_234", ""},
        {[](auto& s) { return s.getPowerUpBmp(4); }, "quest_power_4", ""},
        {[](auto& s) { return s.getKaiwaIconBmp(8); }, "kaiwa_icon_008", ""},
    };
    for (const auto& c : cases) {
        rt::Library l;
        BitmapDataMaster s(l);
        std::string json = R"({"bitmaps": [{"name": ")" + c.name + R"(", "width": 2, "height": 2})";
        if (!c.fallback.empty()) json += R"(, {"name": ")" + c.fallback + R"(", "width": 3, "height": 3})";
        json += "]}";
        l.loadJson(json, "case.json");
        auto own = c.get(s);
        ASSERT_TRUE(own) << c.name;
        EXPECT_EQ(own, s.GAME_BMP_DIC.at(c.name)) << c.name;

        rt::Library onlyDefault;
        BitmapDataMaster d(onlyDefault);
        if (!c.fallback.empty())
            onlyDefault.loadJson(
                R"({"bitmaps": [{"name": ")" + c.fallback + R"(", "width": 3, "height": 3}]})", "d");
        auto missing = c.get(d);
        if (c.fallback.empty()) {
            EXPECT_FALSE(missing) << c.name;
        } else {
            ASSERT_TRUE(missing) << c.name;
            EXPECT_EQ(missing->width(), 3) << c.name;
            EXPECT_EQ(missing, d.GAME_BMP_DIC.at(c.fallback)) << c.name;
        }
    }
}

TEST_F(BitmapDataMasterTest, BitmapIsMadeOnceAndShared) {
    declare({"parts_sh_atama_007_2"});
    auto a = store.getSoubiHeadSh(7, 2);
    auto b = store.getSoubiHeadSh(7, 2);
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(store.GAME_BMP_DIC.size(), 1u);
}

TEST_F(BitmapDataMasterTest, MissingNumbersShareTheOneDefaultImage) {
    declare({"parts_mori_001"});
    auto a = store.getSoubiMori(5);
    auto b = store.getSoubiMori(6);
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, store.getSoubiMori(1));
}

TEST_F(BitmapDataMasterTest, FishFramesAnswerUntilTheLastAndNothingAfterAtEveryRequest) {
    declare({"fish_004_1", "fish_004_2", "fish_004_3", "fish_004_4"});
    int frames = 0;
    while (store.getFishBitMap(4, frames + 1)) ++frames;
    EXPECT_EQ(frames, 4);
    EXPECT_FALSE(store.getFishBitMap(4, 5));
    EXPECT_FALSE(store.getFishBitMap(4, 5));
}

TEST_F(BitmapDataMasterTest, MissingDefaultGivesNothingAndAWarning) {
    rt::LogCapture log;
    EXPECT_FALSE(store.getSoubiHeadSh(7, 2));
    EXPECT_TRUE(log.contains("parts_sh_atama_001_2"));
}

TEST(BitmapDataMasterFilters, GrayScaleAndSilhouetteKeepAlphaAndLeaveSourceAlone) {
    rt::BitmapData src(2, 1, true, 0);
    src.setPixel32(0, 0, 0xFF0A141F);  // (10, 20, 31)
    src.setPixel32(1, 0, 0x00123456);
    auto grey = BitmapDataMaster::grayScaleFilter(src);
    EXPECT_EQ(grey->getPixel32(0, 0), 0xFF141414u);
    EXPECT_EQ(grey->getPixel32(1, 0), 0x00123456u);
    auto sil = BitmapDataMaster::silhouetteFilter(src);
    EXPECT_EQ(sil->getPixel32(0, 0), 0xFFB4B4B4u);
    EXPECT_EQ(sil->getPixel32(1, 0), 0x00123456u);
    EXPECT_EQ(src.getPixel32(0, 0), 0xFF0A141Fu);
}

TEST(BitmapDataMasterFilters, ResizeRoundsSizeUpAndKeepsUniformColour) {
    rt::BitmapData src(3, 3, true, 0xFF336699);
    auto out = BitmapDataMaster::resizeBitmap(src, 1.5, 0.5);
    EXPECT_EQ(out->width(), 5);
    EXPECT_EQ(out->height(), 2);
    EXPECT_EQ(out->getPixel32(2, 1), 0xFF336699u);
}

// The shipped library holds every image the store falls back on.
TEST(BitmapDataMasterContent, ShippedLibraryHoldsEveryDefaultImage) {
    rt::Headless h;
    auto& lib = rt::Library::of(h.runtime());
    std::vector<std::string> defaults;
    for (int k = 1; k <= 3; ++k) defaults.push_back("parts_sh_atama_001_" + std::to_string(k));
    for (int k = 1; k <= 16; ++k) defaults.push_back("parts_sh_karada_001_" + std::to_string(k));
    for (int k = 1; k <= 3; ++k) defaults.push_back("parts_sh_karada_001_2_" + std::to_string(k));
    for (int k = 1; k <= 13; ++k) defaults.push_back("friend_sh_001_" + std::to_string(k));
    for (const char* n : {"friend_takara_999_1", "parts_mori_001", "target_fish_2", "zisseki_001_a",
                          "zisseki_001_b", "item_batoru_01"})
        defaults.emplace_back(n);
    ASSERT_EQ(defaults.size(), 41u);
    for (const auto& n : defaults) EXPECT_TRUE(lib.hasBitmap(n)) << n;

    BitmapDataMaster store(lib);
    EXPECT_EQ(store.getSoubiBodySh(777, 9), store.getSoubiBodySh(1, 9));
    EXPECT_NE(store.getSoubiBodySh(2, 9), store.getSoubiBodySh(1, 9));
    int frames = 0;
    while (store.getFishBitMap(9995, frames + 1)) ++frames;
    EXPECT_GE(frames, 2);
    for (int d = 0; d <= 9; ++d) EXPECT_TRUE(store.getBattleNoCritical(d)) << d;
}

// A fish not caught yet meets the diver as its shadow in the battle's status box: its icon lies
// on clear ground, so the shadow has the fish's shape (corners clear, the body drawn), not a square.
TEST(BitmapDataMasterContent, BattleIconsOfFishLieOnClearGround) {
    rt::Headless h;
    rt::SdlRenderer renderer(h.runtime(), 640, 1120);  // library pictures are drawn by the renderer
    BitmapDataMaster store(rt::Library::of(h.runtime()));
    for (int key : {1, 2, 16, 126, 191, 9996}) {
        const auto icon = store.getFishIcon(key);
        ASSERT_TRUE(icon) << key;
        const int w = icon->width(), hgt = icon->height();
        int drawn = 0;
        for (int y = 0; y < hgt; ++y)
            for (int x = 0; x < w; ++x) drawn += (icon->getPixel32(x, y) >> 24) > 0 ? 1 : 0;
        for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, hgt - 1}, {w - 1, hgt - 1}})
            EXPECT_EQ(icon->getPixel32(x, y) >> 24, 0u) << "icon " << key << " corner " << x << "," << y;
        EXPECT_GT(drawn, w * hgt / 10) << "icon " << key << " draws no fish";
        EXPECT_LT(drawn, w * hgt * 9 / 10) << "icon " << key << " covers its whole box";
    }
}

}  // namespace

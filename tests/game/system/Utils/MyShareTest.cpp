// The share sheet over the real root: the game's own suspension while the sheet is open, the
// runtime's resume ignored meanwhile, the close resuming play; the desktop has no sheet.
#include <gtest/gtest.h>

#include "Main.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/ShareSheet.h"
#include "support/GameWorld.h"
#include "system/GameDevice.h"
#include "system/MainShori.h"
#include "system/Utils/MyShare.h"
#include "system/Utils/SysUtil.h"

namespace {

using Outcome = rt::ShareSheet::Outcome;

class MyShareTest : public ::testing::Test {
  protected:
    testsupport::GameWorld world;
    std::shared_ptr<rt::ScriptedShareSheet> sheet = std::make_shared<rt::ScriptedShareSheet>();
    Main* root = nullptr;

    void start(bool withSheet) {
        rt::DeviceSettings device = GameDevice::desktopSettings(world.h.runtime());
        device.urlLauncher = world.pages;
        if (withSheet) device.shareSheet = sheet;
        rt::DeviceServices::install(world.h.runtime(), std::move(device));
        root = &world.start();
        world.h.step(2);
        MainShori::chudanSystemFlg = false;
    }
};

TEST_F(MyShareTest, TheDesktopSaysItIsUnsupportedAndPlayGoesOn) {
    start(false);
    EXPECT_FALSE(MainShori::instance->share->isSupported());
    world.logs.clear();
    SysUtil::openShare("大物が釣れた", nullptr, "https://example.test/");
    EXPECT_TRUE(world.logs.contains("この端末はサポートされていません。"));
    EXPECT_EQ(root->chudanFlg, 0);
}

TEST_F(MyShareTest, TheSheetHoldsTheGameUntilItClosesWhateverTheRuntimeSays) {
    start(true);
    ASSERT_TRUE(MainShori::instance->share->isSupported());
    SysUtil::openShare("大物が釣れた", nullptr, "https://example.test/");
    ASSERT_EQ(sheet->shared.size(), 1u);
    EXPECT_EQ(sheet->shared[0].text, "大物が釣れた");
    EXPECT_EQ(sheet->shared[0].url, "https://example.test/");
    EXPECT_EQ(root->chudanFlg, 1);
    // The runtime's own resume does not end the game's suspension.
    world.h.lifecycle(rt::EventType::ACTIVATE);
    world.h.step();
    EXPECT_EQ(root->chudanFlg, 1);
    sheet->finish(Outcome::Cancelled, "com.example.mail");
    EXPECT_EQ(root->chudanFlg, 0);
    EXPECT_FALSE(MainShori::chudanSystemFlg);
}

TEST_F(MyShareTest, ASheetThatCannotOpenResumesAtOnce) {
    start(true);
    sheet->failOpen = "no activity";
    SysUtil::openShare("大物が釣れた");
    EXPECT_TRUE(world.logs.contains("toShare でERROR発生no activity"));
    EXPECT_EQ(root->chudanFlg, 0);
    EXPECT_FALSE(MainShori::chudanSystemFlg);
}

}  // namespace

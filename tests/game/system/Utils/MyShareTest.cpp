// The share sheet over the real root: the game's own suspension while the sheet is open, the
// runtime's resume ignored meanwhile, the close resuming play; a picture alone; a picture handed
// to Instagram on iOS as a JPEG file; the desktop has no sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Main.h"
#include "corvane/utility/Device.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/ShareSheet.h"
#include "engine/display/BitmapData.h"
#include "engine/storage/Storage.h"
#include "support/GameWorld.h"
#include "support/TempDir.h"
#include "system/GameDevice.h"
#include "system/MainShori.h"
#include "system/Utils/MyShare.h"
#include "system/Utils/SysUtil.h"

namespace {

using Outcome = rt::ShareSheet::Outcome;

// Runs the game's real root with a scripted sheet in place of the system's. Each test calls
// start() first, shares through SysUtil or MyShare, then reads what the sheet received and whether
// root->chudanFlg holds the game; sheet->finish plays the closing.
class MyShareTest : public ::testing::Test {
  public:
    // Public because the plain TEST for Instagram further down uses it without deriving from this
    // fixture.
    static std::shared_ptr<rt::BitmapData> picture() {
        return std::make_shared<rt::BitmapData>(8, 6, false, 0x3366aa);
    }

  protected:
    testsupport::GameWorld world;
    // A reference to the world's own pointer, not a second owner. It is bound while the fixture is
    // constructed, so world has to stay declared before it.
    std::shared_ptr<rt::ScriptedShareSheet>& sheet = world.shareSheet;
    Main* root = nullptr;

    // Installs the device before the game starts, so the root is created with or without a sheet.
    // Without os the desktop facts stay. With os, maker must be given too, since a std::string
    // cannot be built from a null pointer, and both texts must live until TearDown.
    void start(bool withSheet, const char* os = nullptr, const char* maker = nullptr) {
        rt::DeviceSettings device = GameDevice::desktopSettings(world.h.runtime());
        device.urlLauncher = world.pages;
        if (withSheet) device.shareSheet = sheet;
        if (os) {
            device.facts.os = os;
            device.facts.manufacturer = maker;
            corvane::Device::setSource([os] { return std::string(os); },
                                       [maker] { return std::string(maker); });
        }
        rt::DeviceServices::install(world.h.runtime(), std::move(device));
        root = &world.start();
        world.h.step(2);
        // This flag is static and may still carry a suspension from an earlier test; the checks
        // below need to start from false.
        MainShori::chudanSystemFlg = false;
    }
    void TearDown() override {
        corvane::Device::setSource([] { return std::string("Windows 10"); },
                                   [] { return std::string("Adobe Windows"); });
    }
};

TEST_F(MyShareTest, TheDesktopSaysItIsUnsupportedAndPlayGoesOn) {
    start(false);
    EXPECT_FALSE(MainShori::instance->share->isSupported());
    // Other helpers log the same words on a desktop, for example MyPushNotifications in its init,
    // so the log is emptied to tie the line to openShare.
    world.logs.clear();
    SysUtil::openShare("大物が釣れた", nullptr, "https://example.test/");
    EXPECT_TRUE(world.logs.contains("この端末はサポートされていません。"));
    EXPECT_EQ(root->chudanFlg, 0);
}

// chudanFlg goes to 1 when the sheet opens, stays there through the runtime's ACTIVATE and returns
// to 0 only when the sheet reports its end.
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
    // A cancelled share resumes play too: what ends the suspension is the closing, whatever the
    // outcome.
    sheet->finish(Outcome::Cancelled, "com.example.mail");
    EXPECT_EQ(root->chudanFlg, 0);
    EXPECT_FALSE(MainShori::chudanSystemFlg);
}

// A sheet that failed to open will never report a close, so the suspension has to be lifted within
// the same openShare call; otherwise the game would stay held.
TEST_F(MyShareTest, ASheetThatCannotOpenResumesAtOnce) {
    start(true);
    sheet->failOpen = "no activity";
    SysUtil::openShare("大物が釣れた");
    // The sheet's own error text follows the message directly, which shows that the reason reaches
    // the log.
    EXPECT_TRUE(world.logs.contains("toShare でERROR発生no activity"));
    EXPECT_EQ(root->chudanFlg, 0);
    EXPECT_FALSE(MainShori::chudanSystemFlg);
}

TEST_F(MyShareTest, APictureAloneGoesToTheSheetWithoutATextOrASuspension) {
    start(true);
    auto img = picture();
    MainShori::instance->share->shareImage(img);
    ASSERT_EQ(sheet->shared.size(), 1u);
    EXPECT_EQ(sheet->shared[0].text, "");
    EXPECT_EQ(sheet->shared[0].url, "");
    // Compares the pointers, so the sheet must have received this very picture and not a copy with
    // equal pixels.
    EXPECT_EQ(sheet->shared[0].image, img);
    EXPECT_EQ(root->chudanFlg, 0);
    // No suspension was begun, so the closing must leave the counter at 0.
    sheet->finish(Outcome::Completed);
    EXPECT_EQ(root->chudanFlg, 0);
}

TEST_F(MyShareTest, TheDesktopHasNoInstagramAndSharesNoPictureAlone) {
    start(false);
    MyShare& share = *MainShori::instance->share;
    EXPECT_FALSE(share.isInstagram());
    share.shareImage(picture());
    share.shareInstagram(picture());
    // Neither call may suspend the game here: with no sheet on the device there would be no
    // closing to resume it.
    EXPECT_EQ(root->chudanFlg, 0);
    EXPECT_TRUE(sheet->shared.empty());
    EXPECT_TRUE(sheet->sharedFiles.empty());
}

TEST(MyShareInstagram, IsOnlyOnIosAndOnlyWhenInstalled) {
    struct Case {
        const char* os;
        const char* maker;
        bool installed;
        bool want;
    };
    const Case cases[] = {
        {"iPhone OS 17.1", "Adobe iOS", true, true},
        {"iPhone OS 17.1", "Adobe iOS", false, false},
        {"Android 14", "Android", true, false},
    };
    // Each round builds a world of its own, because the device has to be in place before the game
    // starts.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.maker) + (c.installed ? " installed" : " not installed"));
        testsupport::GameWorld other;
        storage_test::TempDir dir;
        // The storage is pointed at a temporary directory. The last argument runs each job on the
        // spot instead of later, so the picture file is already there when its existence is
        // checked without a single frame.
        other.h.runtime().provide(std::make_shared<rt::Storage>(
            rt::StorageSettings{rt::Storage::defaultApplicationDirectory(), dir.path()},
            [](std::function<void()> f) { f(); }));
        auto sheetHere = std::make_shared<rt::ScriptedShareSheet>();
        sheetHere->installed = c.installed;
        rt::DeviceSettings device = GameDevice::desktopSettings(other.h.runtime());
        device.shareSheet = sheetHere;
        device.facts.os = c.os;
        device.facts.manufacturer = c.maker;
        // Captures c by reference. The array outlives the loop, and the source is replaced after
        // the loop, before the array goes away.
        corvane::Device::setSource([&c] { return std::string(c.os); }, [&c] { return std::string(c.maker); });
        rt::DeviceServices::install(other.h.runtime(), std::move(device));
        other.start();
        MyShare& share = *MainShori::instance->share;
        EXPECT_EQ(share.isInstagram(), c.want);
        share.shareInstagram(MyShareTest::picture());
        EXPECT_EQ(sheetHere->sharedFiles.size(), c.want ? 1u : 0u);
        // The file is written only when it is going to be handed over, so a refused share leaves
        // nothing in the storage directory.
        EXPECT_EQ(std::filesystem::exists(dir.path() / MyShare::INSTAGRAM_FILE), c.want);
        if (std::string(c.maker) == "Adobe iOS") {
            // On iOS the first question about installed apps pairs the Android package name with
            // the URL scheme.
            EXPECT_EQ(sheetHere->askedApps.at(0),
                      (std::pair<std::string, std::string>{"com.instagram.android", "instagram://"}));
        }
        // The sheet is never finished in this test, so the static flag would carry the suspension
        // into the next round's world.
        MainShori::chudanSystemFlg = false;
    }
    corvane::Device::setSource([] { return std::string("Windows 10"); },
                               [] { return std::string("Adobe Windows"); });
}

TEST_F(MyShareTest, OnIosThePictureGoesToInstagramAsAJpegFileUnderASuspension) {
    storage_test::TempDir dir;
    // Provided before start(), so that the game writes its picture into the temporary directory
    // from the beginning.
    world.h.runtime().provide(std::make_shared<rt::Storage>(
        rt::StorageSettings{rt::Storage::defaultApplicationDirectory(), dir.path()},
        [](std::function<void()> f) { f(); }));
    sheet->installed = true;
    start(true, "iPhone OS 17.1", "Adobe iOS");
    MainShori::instance->share->shareInstagram(picture());
    ASSERT_EQ(sheet->sharedFiles.size(), 1u);
    const auto& handed = sheet->sharedFiles[0];
    EXPECT_EQ(handed.file, dir.path() / "image.igo");
    // The package, type identifier and file name belong together in the handover; title and text
    // are left empty because only the picture is passed on.
    EXPECT_EQ(handed.options.packageName, "com.instagram.ios");
    EXPECT_EQ(handed.options.typeIdentifier, "com.instagram.exclusivegram");
    EXPECT_EQ(handed.options.title, "");
    EXPECT_EQ(handed.options.text, "");
    std::ifstream in(handed.file, std::ios::binary);
    // Zeroed first, so a file that is missing or too short fails the comparison. FF D8 opens every
    // JPEG and the next marker begins with FF; the .igo ending says nothing about the format.
    unsigned char head[3] = {};
    in.read(reinterpret_cast<char*>(head), 3);
    EXPECT_EQ(head[0], 0xFF);
    EXPECT_EQ(head[1], 0xD8);
    EXPECT_EQ(head[2], 0xFF) << "the file is a JPEG";
    EXPECT_EQ(root->chudanFlg, 1);
    sheet->finish(Outcome::Completed, "com.instagram.ios");
    EXPECT_EQ(root->chudanFlg, 0);
}

}  // namespace

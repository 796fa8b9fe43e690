// The service facade over the real root: the pages it opens, the debug data it hands to the
// server access, the notification settings it forwards (unsupported on the desktop, reaching the
// extensions on a phone), the advert counts, and the play data reset written to the save on disk.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Main.h"
#include "corvane/utility/Device.h"
#include "engine/device/DeviceServices.h"
#include "engine/native/ScriptedExtension.h"
#include "jp/quillmaren/ExtensionIds.h"
#include "support/GameWorld.h"
#include "support/SaveStoreFixture.h"
#include "support/ShellWorld.h"
#include "system/Ad/AdManager.h"
#include "system/BaseSharedObject.h"
#include "system/GameDevice.h"
#include "system/ServerAccess/JsonValue.h"
#include "system/ServerAccess/ServerAccessManager.h"
#include "system/Utils/SysUtil.h"

namespace {

using Answer = rt::ScriptedTransport::Answer;
const std::string PN = std::string(quillmaren::ExtensionIds::PUSH) + ".";
const std::string LN = std::string(quillmaren::ExtensionIds::LOCAL_NOTIFICATIONS) + ".";
constexpr const char* DEBUG_PATH = "/api_v1/send_debug_data.php";

void onDesktop() {
    corvane::Device::setSource([] { return std::string("Windows 10"); },
                               [] { return std::string("Adobe Windows"); });
}

TEST(SysUtilPages, TheOfficialAccountPageIsTheSettingsAddress) {
    testsupport::GameWorld world;
    MainSettings settings;
    settings.official_twitter_url = "https://twitter.com/quillmaren_test";
    world.start(settings);
    SysUtil::openOfficialTwitter();
    EXPECT_EQ(world.pages->opened, std::vector<std::string>{"https://twitter.com/quillmaren_test"});
}

TEST(SysUtilPages, TheContactPageNamesTheUserTheServerAssigned) {
    testsupport::GameWorld world;
    world.server->answer("/api_v1/app_launch.php",
                         Answer::ok("result=OK1&time=1767225600&qm_user_id=AbCdEfGh12345678&send_debug=0"));
    Main& root = world.start();
    SysUtil::openContact();
    ASSERT_EQ(world.pages->opened.size(), 1u);
    EXPECT_NE(world.pages->opened[0].find("&qm_user_id="), std::string::npos);
    EXPECT_EQ(world.pages->opened[0].substr(world.pages->opened[0].size() - 12), "&qm_user_id=")
        << "before the server has assigned one, the page is told none";
    root.serverAccess->appLaunchApiRequest({}, {}, false, false);
    world.h.step(3);
    SysUtil::openContact();
    ASSERT_EQ(world.pages->opened.size(), 2u);
    const std::string& page = world.pages->opened[1];
    EXPECT_EQ(page.rfind("https://" + root.domain + "/api_v1/toiawase.php?app_name=Velmora&app_ver=", 0), 0u);
    EXPECT_EQ(page.substr(page.find("&qm_user_id=")), "&qm_user_id=AbCdEfGh12345678");
}

TEST(SysUtilDebugData, TheNamedEventGoesToTheServerOnlyOnceTheServerAskedForIt) {
    testsupport::GameWorld world;
    Main& root = world.start();
    const JsonValue data = JsonValue::Object{{"hp", 0}, {"fish", "suzuki"}};
    SysUtil::sendDebugData("BattlePop", "lose", data);
    world.h.step(3);
    EXPECT_TRUE(world.server->requestsTo(DEBUG_PATH).empty());

    world.server->answer("/api_v1/app_launch.php",
                         Answer::ok("result=OK1&time=1767225600&qm_user_id=AbCdEfGh12345678&send_debug=1"));
    world.server->answer(DEBUG_PATH, Answer::ok("result=OK1"));
    root.serverAccess->appLaunchApiRequest({}, {}, false, false);
    world.h.step(3);
    SysUtil::sendDebugData("BattlePop", "lose", data);
    world.h.step(3);
    const auto sent = world.server->requestsTo(DEBUG_PATH);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].queryVariables().get("event"), "BattlePop-lose");
    EXPECT_EQ(sent[0].body, R"({"hp":0,"fish":"suzuki"})");
}

TEST(SysUtilDebugData, WithoutTheServerAccessBothOfItsUsersRefuse) {
    testsupport::GameWorld world;
    Main& root = world.start();
    root.serverAccess.reset();
    try {
        SysUtil::sendDebugData("BattlePop", "lose", JsonValue::Object{});
        ADD_FAILURE() << "no refusal";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "デバッグデータ送信を使うには ServerAccessManager が必要。");
    }
    try {
        SysUtil::openContact();
        ADD_FAILURE() << "no refusal";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "問い合わせを使うには ServerAccessManager が必要。");
    }
    EXPECT_TRUE(world.pages->opened.empty());
}

TEST(SysUtilNotifications, TheDesktopAnswersNotSupportedAndReservesNothing) {
    testsupport::GameWorld world;
    world.start();
    EXPECT_FALSE(SysUtil::isSupportedPushNotification());
    EXPECT_FALSE(SysUtil::hasPushNotificationAuth());
    EXPECT_FALSE(SysUtil::canOpenPushNotificationDeviceSettings());
    EXPECT_FALSE(SysUtil::isSupportedLocalNotification());
    EXPECT_FALSE(SysUtil::hasLocalNotificationAuth());
    EXPECT_FALSE(SysUtil::canOpenLocalNotificationDeviceSettings());
    SysUtil::openPushNotificationDeviceSettings();
    SysUtil::openLocalNotificationDeviceSettings();
    SysUtil::initLocalNotification(true);
    SysUtil::reserveLocalNotification("お知らせ", "魚が待っている", 3600);
    SysUtil::cancelReservedLocalNotifications();
    EXPECT_FALSE(SysUtil::hasLocalNotificationAuth())
        << "initialising an unsupported service switches nothing on";
}

class SysUtilOnAPhone : public ::testing::Test {
  protected:
    testsupport::GameWorld world;
    std::shared_ptr<rt::ScriptedExtension> push;
    std::shared_ptr<rt::ScriptedExtension> local;

    void SetUp() override {
        rt::DeviceSettings d = GameDevice::desktopSettings(world.h.runtime());
        d.facts.os = "Android 14";
        d.facts.manufacturer = "Android";
        rt::DeviceServices::install(world.h.runtime(), std::move(d));
        corvane::Device::setSource([] { return std::string("Android 14"); },
                                   [] { return std::string("Android"); });
        push = rt::ScriptedExtension::install(world.h.runtime(), std::string(quillmaren::ExtensionIds::PUSH));
        push->answer(PN + "IsSupported", true);
        push->answer(PN + "GetAuthorisationStatus", rt::ExtensionValue("authorised"));
        push->answer(PN + "CanOpenDeviceSettings", true);
        local = rt::ScriptedExtension::install(world.h.runtime(),
                                               std::string(quillmaren::ExtensionIds::LOCAL_NOTIFICATIONS));
        local->answer(LN + "IsSupported", true);
        local->answer(LN + "HasAuthorisation", true);
        local->answer(LN + "CanOpenDeviceSettings", true);
        world.start();
        push->clearCalls();
        local->clearCalls();
    }
    void TearDown() override {
        onDesktop();
        rt::DeviceServices::install(world.h.runtime(), GameDevice::desktopSettings(world.h.runtime()));
    }
};

TEST_F(SysUtilOnAPhone, ThePushSettingsReachThePushExtension) {
    EXPECT_TRUE(SysUtil::isSupportedPushNotification());
    EXPECT_TRUE(SysUtil::hasPushNotificationAuth());
    EXPECT_EQ(push->callCount(PN + "GetAuthorisationStatus"), 1);
    EXPECT_TRUE(SysUtil::canOpenPushNotificationDeviceSettings());
    EXPECT_EQ(push->callCount(PN + "OpenDeviceSettings"), 0);
    SysUtil::openPushNotificationDeviceSettings();
    EXPECT_EQ(push->callCount(PN + "OpenDeviceSettings"), 1);
    EXPECT_EQ(local->calls().size(), 0u) << "nothing of it reaches the local notifications";
}

TEST_F(SysUtilOnAPhone, TheLocalNotificationSettingsReachTheirExtensionOnceSwitchedOn) {
    EXPECT_TRUE(SysUtil::isSupportedLocalNotification());
    EXPECT_FALSE(SysUtil::hasLocalNotificationAuth()) << "off until switched on";
    SysUtil::reserveLocalNotification("お知らせ", "魚が待っている", 3600);
    EXPECT_EQ(local->callCount(LN + "Schedule"), 0);

    SysUtil::initLocalNotification(true);
    ASSERT_EQ(local->callCount(LN + "Initialize"), 1);
    EXPECT_EQ(local->calls().back().args.at(0).boolOr(false), true);
    EXPECT_TRUE(SysUtil::hasLocalNotificationAuth());
    EXPECT_TRUE(SysUtil::canOpenLocalNotificationDeviceSettings());
    SysUtil::openLocalNotificationDeviceSettings();
    EXPECT_EQ(local->callCount(LN + "OpenDeviceSettings"), 1);
    SysUtil::reserveLocalNotification("お知らせ", "魚が待っている", 3600, "news_channel");
    ASSERT_EQ(local->callCount(LN + "Schedule"), 1);
    const auto& scheduled = local->calls().back().args;
    EXPECT_EQ(scheduled.at(1).stringOr(""), "news_channel");
    EXPECT_EQ(scheduled.at(3).stringOr(""), "お知らせ");
    EXPECT_EQ(scheduled.at(5).stringOr(""), "魚が待っている");
    EXPECT_EQ(scheduled.at(6).numberOr(0), 3600);
    SysUtil::cancelReservedLocalNotifications();
    EXPECT_EQ(local->callCount(LN + "CancelAll"), 1);
    EXPECT_EQ(push->callCount(PN + "OpenDeviceSettings"), 0) << "nothing of it reaches the push service";
}

TEST(SysUtilCounts, TheAdvertCountsAreTheManagersOwn) {
    testsupport::GameWorld world;
    Main& root = world.start();
    EXPECT_EQ(SysUtil::getISViewsCount(), 0);
    EXPECT_EQ(SysUtil::getRVViewsCount(), 0);
    root.so->data.set(AdManager::IS_COUNT_KEY, 4);
    root.so->data.set(AdManager::RV_COUNT_KEY, 7);
    EXPECT_EQ(SysUtil::getISViewsCount(), root.adManager->getInterstitialViewsCount());
    EXPECT_EQ(SysUtil::getISViewsCount(), 4);
    EXPECT_EQ(SysUtil::getRVViewsCount(), 7);
}

// The save on disk, read with a plain connection as another program would.
class SysUtilPlayData : public save_test::SaveStoreTest {};

TEST_F(SysUtilPlayData, AResetWritesZeroPlayTimeAndCountsToTheSaveAtOnce) {
    testsupport::ShellWorld w(storageDir());
    auto root = w.start();
    w.h.step(2);
    root->so->data.set("System.PlayTimeSec", 5400);
    root->so->data.set(AdManager::IS_COUNT_KEY, 4);
    root->so->data.set(AdManager::RV_COUNT_KEY, 7);
    ASSERT_TRUE(root->so->flush());
    auto before = rowsOf(savePath());
    ASSERT_EQ(before["System.PlayTimeSec"].second, "5400");
    ASSERT_EQ(before[AdManager::RV_COUNT_KEY].second, "7");

    SysUtil::resetPlayData();
    auto after = rowsOf(savePath());
    EXPECT_EQ(after["System.PlayTimeSec"].second, "0");
    EXPECT_EQ(after[AdManager::IS_COUNT_KEY].second, "0");
    EXPECT_EQ(after[AdManager::RV_COUNT_KEY].second, "0");
    EXPECT_EQ(SysUtil::getPlayTimeSec(), 0);
    EXPECT_EQ(SysUtil::getRVViewsCount(), 0);
}

}  // namespace

// Local notifications: off in this game, and switched on over a scripted extension.
#include <gtest/gtest.h>

#include "Main.h"
#include "corvane/utility/Device.h"
#include "engine/core/Log.h"
#include "engine/native/ScriptedExtension.h"
#include "jp/quillmaren/ExtensionIds.h"
#include "support/GameWorld.h"
#include "system/MainShori.h"
#include "system/Utils/MyAnalytics.h"
#include "system/Utils/MyNotifications.h"

namespace {

// Calls to this extension are named with its id and a dot in front, so each scripted answer and
// each count needs this prefix.
const std::string LN = std::string(quillmaren::ExtensionIds::LOCAL_NOTIFICATIONS) + ".";

class MyNotificationsTest : public ::testing::Test {
  protected:
    testsupport::GameWorld world;
    std::shared_ptr<rt::ScriptedExtension> ext;

    void SetUp() override { world.start(); }
    void TearDown() override {
        corvane::Device::setSource([] { return std::string("Windows 10"); },
                                   [] { return std::string("Adobe Windows"); });
    }
    // The order matters: device source, extension and its answers must all be in place before
    // initialize() runs. The object is separate from the shipped one, and permitted decides what
    // the permission query returns.
    std::unique_ptr<MyNotifications> onAndroid(bool permitted = true) {
        corvane::Device::setSource([] { return std::string("Android 14"); },
                                   [] { return std::string("Android"); });
        ext = rt::ScriptedExtension::install(world.h.runtime(),
                                             std::string(quillmaren::ExtensionIds::LOCAL_NOTIFICATIONS));
        ext->answer(LN + "IsSupported", true);
        ext->answer(LN + "HasAuthorisation", permitted);
        auto n = std::make_unique<MyNotifications>();
        n->initialize();
        return n;
    }
};

TEST_F(MyNotificationsTest, InThisGameTheServiceStaysOff) {
    MyNotifications& shipped = *MainShori::instance->notification;
    EXPECT_FALSE(shipped.isSupported());
    // Initialising an unsupported service only logs, and useNotification() stays false, which then
    // blocks the reservation below before anything is scheduled.
    shipped.initialize();
    EXPECT_TRUE(world.logs.contains("init() @ この端末はサポートされていません。"));
    EXPECT_FALSE(shipped.useNotification());
    shipped.reserveNotification("t", "m", 60);
    EXPECT_TRUE(world.logs.contains("reserveNotification() @ 通知機能が有効化されていません。"));
    EXPECT_FALSE(shipped.hasAuthorisation());
    world.h.lifecycle(rt::EventType::DEACTIVATE);
    world.h.lifecycle(rt::EventType::ACTIVATE);  // a resume cancels nothing
    world.h.step();
}

TEST_F(MyNotificationsTest, ReservationsAreCheckedThenScheduledOnTheChannel) {
    auto n = onAndroid();
    EXPECT_EQ(ext->callCount(LN + "Initialize"), 1);
    struct Case {
        const char* title;
        const char* message;
        double delay;
        bool scheduled;
    };
    // Each refused row breaks a single rule: no title, no message, or a delay that is not above
    // zero. Only the last row meets them all.
    const Case cases[] = {{"", "m", 60, false},
                          {"t", "", 60, false},
                          {"t", "m", 0, false},
                          {"t", "m", -1, false},
                          {"お知らせ", "魚が待っている", 3600, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + std::string("/") + c.message);
        // Calls and logs are cleared for every row, so the checks see that row alone.
        ext->clearCalls();
        world.logs.clear();
        n->reserveNotification(c.title, c.message, c.delay);
        // The reservation is logged before its values are checked, so refused rows show this line
        // too.
        EXPECT_TRUE(world.logs.contains("reserveNotification() @ 通知を予約。title: "));
        EXPECT_EQ(world.logs.contains("パラメータに不備があります。"), !c.scheduled);
        EXPECT_EQ(ext->callCount(LN + "Schedule"), c.scheduled ? 1 : 0);
    }
    // Clearing happens at the start of a row, so the calls of the last, accepted one are still
    // here after the loop.
    const auto& call = ext->calls().back();
    ASSERT_EQ(call.args.size(), 7u);
    // The arguments are a nonzero id, the channel, the icon, the title twice, the message and the
    // delay, which is handed over unconverted as 3600.
    EXPECT_NE(call.args[0].numberOr(0), 0);
    EXPECT_EQ(call.args[1].stringOr(""), "app_channel");
    EXPECT_EQ(call.args[2].stringOr(""), "ic_stat_qm_default");
    EXPECT_EQ(call.args[3].stringOr(""), "お知らせ");
    EXPECT_EQ(call.args[4].stringOr(""), "お知らせ");
    EXPECT_EQ(call.args[5].stringOr(""), "魚が待っている");
    EXPECT_EQ(call.args[6].numberOr(0), 3600);
    // Cancelling on Android also clears the badge.
    n->cancelReservedNotifications();
    EXPECT_EQ(ext->callCount(LN + "CancelAll"), 1);
    EXPECT_EQ(ext->callCount(LN + "SetBadgeNumber"), 1);
}

TEST_F(MyNotificationsTest, WithoutPermissionNothingIsScheduled) {
    auto n = onAndroid(false);
    // Title, message and delay are all valid, so only the refused permission can stop this one.
    n->reserveNotification("t", "m", 60);
    EXPECT_TRUE(world.logs.contains("reserveNotification() @ 通知が許可されていません。"));
    EXPECT_EQ(ext->callCount(LN + "Schedule"), 0);
}

TEST_F(MyNotificationsTest, AStartFromANotificationQueuesOneEvent) {
    auto n = onAndroid();
    MyAnalytics& analytics = *MainShori::instance->analytics;
    analytics.onDeactivate();  // hold the queue to read it
    // The payload is comma-separated key:value text. The first notification started the app
    // (startup:1); the second arrives while it is active (startup:0) and must queue nothing, hence
    // the count of 1.
    ext->emit("notification", "state:inactive,startup:1,id:42");
    ext->emit("notification", "state:active,startup:0,id:43");
    world.h.step(2);
    EXPECT_TRUE(world.logs.contains("notificationHandler() @ 通知からアプリを起動した。"));
    EXPECT_EQ(analytics.DEBUG_getWaitingQueueCount(), 1u);
    EXPECT_EQ(world.root->so->data.get(MyAnalytics::KEY_WAITING).toText(), "SYS-StartupFromNotification");
}

}  // namespace

// Push notifications over scripted extensions and the scripted web: permission, registration,
// the token upload with its 7-day resend, and the iOS registration with the maker's server.
#include <gtest/gtest.h>

#include "Main.h"
#include "corvane/utility/Device.h"
#include "engine/device/ApplicationDescriptor.h"
#include "engine/device/DeviceServices.h"
#include "engine/native/ScriptedExtension.h"
#include "engine/net/ScriptedTransport.h"
#include "support/GameWorld.h"
#include "system/BaseSharedObject.h"
#include "system/GameDevice.h"
#include "system/Utils/MyPushNotifications.h"
#include "system/Utils/QpPushIOS.h"

namespace {

using Answer = rt::ScriptedTransport::Answer;
// Prefix of the push extension's function names. Answers are scripted and calls counted under the
// full name, such as PN + "RequestAuthorisation".
const std::string PN = "jp.quillmaren.PushNotifications.";
const std::string RN = "jp.quillmaren.RemoteNotifier.";
// One day in milliseconds, 86,400,000, in 64 bits like the unixMs times it is subtracted from.
constexpr int64_t DAY = 24LL * 60 * 60 * 1000;

// Plays the phone around MyPushNotifications: world holds the game, its save data and the server,
// while push and notifier stand in for the native side. A phone test calls phone() first, then
// creates and initializes the object, emits the extension's events by hand and steps the world so
// that uploads can run. Results are read from the save data and from the requests the server
// recorded.
class PushTest : public ::testing::Test {
  protected:
    testsupport::GameWorld world;
    std::shared_ptr<rt::ScriptedExtension> push;
    std::shared_ptr<rt::ScriptedExtension> notifier;
    // What the extension reports as the player's permission. The handler set in phone() reads it
    // at each query, so a test assigns it before emitting the event that tells the code to look
    // again.
    std::string status = MyPushNotifications::NOT_DETERMINED;

    void SetUp() override { world.start(); }
    // Both places that describe the device are put back. The corvane source is static and outlives
    // this world, so without the reset a phone's strings would reach the next test in the process.
    void TearDown() override {
        rt::DeviceServices::install(world.h.runtime(), GameDevice::desktopSettings(world.h.runtime()));
        corvane::Device::setSource([] { return std::string("Windows 10"); },
                                   [] { return std::string("Adobe Windows"); });
    }
    // Turns the desktop world into a phone; call it before initialize(). The two source lambdas
    // keep the pointers, not the text, so os and maker must live until TearDown, as string
    // literals do. An empty descriptor leaves the one from the desktop settings in place.
    void phone(const char* os, const char* maker, std::string descriptor = {}) {
        rt::DeviceSettings d = GameDevice::desktopSettings(world.h.runtime());
        d.facts.os = os;
        d.facts.manufacturer = maker;
        if (!descriptor.empty()) d.descriptor = rt::ApplicationDescriptor::fromText(descriptor);
        rt::DeviceServices::install(world.h.runtime(), std::move(d));
        corvane::Device::setSource([os] { return std::string(os); }, [maker] { return std::string(maker); });
        push = rt::ScriptedExtension::install(world.h.runtime(), "jp.quillmaren.PushNotifications");
        push->answer(PN + "IsSupported", true);
        // A handler instead of a fixed value: the same query gives "not determined" before a test
        // changes status and the new value afterwards.
        push->answer(PN + "GetAuthorisationStatus",
                     rt::ScriptedExtension::Handler(
                         [this](const rt::ExtensionArgs&) { return rt::ExtensionValue(status); }));
    }
    // A key that was never saved reads as empty text, so an absent value and a saved empty one
    // look the same here.
    std::string saved(const char* key) {
        const SaveValue& v = world.root->so->data.get(key);
        return v.isNullish() ? std::string() : v.toText();
    }
    std::vector<rt::ScriptedTransport::Recorded> uploads() {
        return world.server->requestsTo(MyPushNotifications::PATH);
    }
    // Lets n frames of 100 ms pass, so steps(3) is 300 ms of game time.
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.h.stepWithMs(1, 100);
    }
};

TEST(PushDateText, RoundTripsWithItsZone) {
    const int64_t t = 1767225600000;  // 2026-01-01 00:00 UTC
    // 540 minutes is nine hours ahead of UTC, so midnight becomes 09:00 on the same day. Parsing
    // has to take the +0900 off again to arrive back at t.
    EXPECT_EQ(MyPushNotifications::dateText(t, 540), "Thu Jan 1 09:00:00 GMT+0900 2026");
    EXPECT_EQ(MyPushNotifications::parseDateText("Thu Jan 1 09:00:00 GMT+0900 2026"), t);
    // At -300 minutes the local time is 19:00 on 31 December 2025, so this round trip also crosses
    // a day, a month and a year.
    EXPECT_EQ(MyPushNotifications::parseDateText(MyPushNotifications::dateText(t, -300)), t);
    EXPECT_FALSE(MyPushNotifications::parseDateText("yesterday").has_value());
}

// phone() is not called, so the world stays a desktop. Both callbacks must still run, inside the
// calls, or a caller that waits for them before its next step would never go on.
TEST_F(PushTest, TheDesktopIsUnsupportedAndCallsBackAtOnce) {
    MyPushNotifications p;
    p.initialize();
    EXPECT_EQ(p.authorisationStatus(), "unsupported");
    EXPECT_FALSE(p.hasAuthorisation());
    EXPECT_FALSE(p.isAuthorisationRequired());
    int calls = 0;
    p.requestAuthorisation([&] { ++calls; });
    p.registerPush([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(world.logs.contains("init() @ この端末はサポートされていません。"));
}

TEST_F(PushTest, AFirstRegistrationStoresAndUploadsTheTokenWithoutAnOldOne) {
    // Nothing has been saved yet, so the token reported below has no predecessor and no upload
    // time.
    phone("Android 14", "Android");
    world.server->answer(MyPushNotifications::PATH, Answer::ok("ok"));
    MyPushNotifications p;
    p.initialize();
    int asked = 0;
    p.requestAuthorisation([&] { ++asked; });
    // The status changes before the event goes out, so that code which queries it in answer to the
    // event already sees the grant.
    status = MyPushNotifications::AUTHORISED;
    push->emit("authorisationChanged", "authorised");
    steps(2);
    EXPECT_EQ(asked, 1);
    // Separate counters show which caller is answered when: the second inside its own call, the
    // first only after the token has come in.
    int first = 0, second = 0;
    p.registerPush([&] { ++first; });
    p.registerPush([&] { ++second; });  // while the first is under way: at once
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    push->emit("registerSuccess", "token-AAAA-111111");
    steps(3);
    EXPECT_EQ(first, 1);
    ASSERT_EQ(uploads().size(), 1u);
    auto q = uploads()[0].queryVariables();
    EXPECT_EQ(uploads()[0].method, "POST");
    EXPECT_EQ(q.get("token"), "token-AAAA-111111");
    EXPECT_EQ(q.get("os"), "android");
    // The fallback "none" comes back only when the parameter is not in the request, which proves
    // that old_token is left out and not sent empty.
    EXPECT_EQ(q.get("old_token", "none"), "none");
    EXPECT_EQ(saved(MyPushNotifications::KEY_TOKEN), "token-AAAA-111111");
    // The exact time depends on the clock, so it is enough that the saved text can be parsed; the
    // seven-day check relies on reading it back.
    EXPECT_TRUE(MyPushNotifications::parseDateText(saved(MyPushNotifications::KEY_SENT_AT)).has_value());
    EXPECT_FALSE(world.logs.contains("token-AAAA-111111")) << "tokens are logged by their last 6 characters";
}

// The token is already saved and unchanged, so only the age of the last upload decides: six days
// send nothing, seven days send one request.
TEST_F(PushTest, TheSameTokenGoesAgainOnlyAfterSevenDays) {
    struct Case {
        int64_t ago;
        size_t uploads;
    };
    for (Case c : {Case{6 * DAY, 0}, Case{7 * DAY, 1}}) {
        SCOPED_TRACE(c.ago / DAY);
        phone("Android 14", "Android");
        // The server belongs to the whole test, so its record is emptied to make the count below
        // belong to this round alone.
        world.server->clearRequests();
        world.server->answer(MyPushNotifications::PATH, Answer::ok("ok"));
        const int64_t now = world.h.runtime().clock().unixMs();
        world.root->so->data.set(MyPushNotifications::KEY_TOKEN, "tok-1");
        // The text holds whole seconds, so the parsed time can lie up to a second before now -
        // c.ago. That only adds to the age: the seven-day case cannot fall short of the limit, and
        // the six-day case stays far below it.
        world.root->so->data.set(MyPushNotifications::KEY_SENT_AT,
                                 MyPushNotifications::dateText(now - c.ago, 0));
        MyPushNotifications p;
        p.initialize();
        status = MyPushNotifications::AUTHORISED;
        p.registerPush(nullptr);
        push->emit("registerSuccess", "tok-1");
        steps(3);
        ASSERT_EQ(uploads().size(), c.uploads);
        if (c.uploads) {
            // The saved token equals the reported one, so there is no older token for the server
            // to replace.
            EXPECT_EQ(uploads()[0].queryVariables().get("old_token", "none"), "none");
        }
    }
}

TEST_F(PushTest, ANewTokenIsStoredAtOnceAndAFailedUploadGoesAgainSevenDaysAfterTheLastSuccess) {
    phone("Android 14", "Android");
    world.server->answer(MyPushNotifications::PATH, Answer::withStatus(503));
    const int64_t now = world.h.runtime().clock().unixMs();
    world.root->so->data.set(MyPushNotifications::KEY_TOKEN, "tok-old");
    // One day is well inside the seven, so the upload below is caused by the changed token and not
    // by its age.
    const std::string lastSuccess = MyPushNotifications::dateText(now - DAY, 0);
    world.root->so->data.set(MyPushNotifications::KEY_SENT_AT, lastSuccess);
    {
        // The scope ends this object's life before the later ones are created, as closing and
        // starting the game would.
        MyPushNotifications p;
        p.initialize();
        status = MyPushNotifications::AUTHORISED;
        p.registerPush(nullptr);
        push->emit("registerSuccess", "tok-new");
        // 600 frames of 100 ms make a minute, which leaves room for the retries and would also
        // show a fourth attempt within that time.
        for (int i = 0; i < 600; ++i) steps(1);
        ASSERT_EQ(uploads().size(), 3u) << "an answer other than 2xx is tried three times";
        EXPECT_EQ(uploads()[0].queryVariables().get("old_token"), "tok-old");
    }
    // The new token is kept although no upload succeeded. From here on "tok-new" counts as the
    // known token, and a later start can resend it only by the age of the last success.
    EXPECT_EQ(saved(MyPushNotifications::KEY_TOKEN), "tok-new");
    EXPECT_EQ(saved(MyPushNotifications::KEY_SENT_AT), lastSuccess) << "only a success moves the upload time";
    struct Case {
        int64_t lastSuccessAgo;
        size_t uploads;
    };
    // The next start reports the same token: it goes again once the last success is 7 days old.
    for (Case c : {Case{DAY, 0}, Case{7 * DAY, 1}}) {
        SCOPED_TRACE(c.lastSuccessAgo / DAY);
        world.server->clearRequests();
        world.server->answer(MyPushNotifications::PATH, Answer::ok("ok"));
        world.root->so->data.set(MyPushNotifications::KEY_SENT_AT,
                                 MyPushNotifications::dateText(now - c.lastSuccessAgo, 0));
        phone("Android 14", "Android");
        MyPushNotifications p;
        p.initialize();
        // status is still "authorised" from the first block, so no permission event is needed in
        // these rounds.
        p.registerPush(nullptr);
        push->emit("registerSuccess", "tok-new");
        steps(3);
        ASSERT_EQ(uploads().size(), c.uploads);
        if (c.uploads) {
            // "tok-old" was overwritten when the new token came in, so the resend can no longer
            // name it.
            EXPECT_EQ(uploads()[0].queryVariables().get("old_token", "none"), "none");
        }
    }
}

// Eight days have passed since the last upload, so even an unchanged token would be due. The first
// report stores "tok-new" at once; if the second were handled as a fresh one, it would find its
// own token saved and upload without old_token.
TEST_F(PushTest, TheSameTokenReportedTwiceInOneRegistrationIsUploadedOnceWithItsOldToken) {
    phone("Android 14", "Android");
    world.server->answer(MyPushNotifications::PATH, Answer::ok("ok", 500));
    const int64_t now = world.h.runtime().clock().unixMs();
    world.root->so->data.set(MyPushNotifications::KEY_TOKEN, "tok-old");
    world.root->so->data.set(MyPushNotifications::KEY_SENT_AT,
                             MyPushNotifications::dateText(now - 8 * DAY, 0));
    MyPushNotifications p;
    p.initialize();
    status = MyPushNotifications::AUTHORISED;
    p.registerPush(nullptr);
    // Both events are emitted with no frame between them, so the second arrives before the world
    // has moved on.
    push->emit("registrationChanged", "tok-new");
    push->emit("registerSuccess", "tok-new");
    steps(12);
    ASSERT_EQ(uploads().size(), 1u);
    EXPECT_EQ(uploads()[0].queryVariables().get("old_token"), "tok-old");
    // Only a successful upload rewrites this time, so a changed text shows that the single request
    // was accepted.
    EXPECT_NE(saved(MyPushNotifications::KEY_SENT_AT), MyPushNotifications::dateText(now - 8 * DAY, 0))
        << "the upload that names the old token went through";
}

// The first callback runs inside the second request, and the extension is asked twice. The one
// answer that follows reaches only the second caller, so each callback runs exactly once.
TEST_F(PushTest, ASecondPermissionRequestTakesThePlaceOfTheOpenOne) {
    phone("Android 14", "Android");
    MyPushNotifications p;
    p.initialize();
    std::vector<std::string> ends;
    p.requestAuthorisation([&] { ends.push_back("first"); });
    p.requestAuthorisation([&] { ends.push_back("second"); });
    EXPECT_EQ(ends, std::vector<std::string>{"first"});
    EXPECT_EQ(push->callCount(PN + "RequestAuthorisation"), 2);
    status = MyPushNotifications::AUTHORISED;
    push->emit("authorisationChanged", "authorised");
    steps(2);
    EXPECT_EQ(ends, (std::vector<std::string>{"first", "second"}));
}

TEST(QpPushIOSEnvironment, TheLiveMarkerWinsOverTheCommentedOne) {
    struct Case {
        const char* text;
        std::optional<std::string> env;
    };
    // The cases cover a live value beside a commented one, two live values where production wins
    // although it comes second, blanks around the value that are trimmed, and text with no live
    // value, which gives nullopt instead of a default.
    const Case cases[] = {
        {"<key>aps-environment</key>\n <string>production</string>\n<!--<string>development</string>-->",
         "production"},
        {"<string>development</string><string>production</string>", "production"},
        {"<string>\tdevelopment </string>", "development"},
        {"<!--<string>production</string>-->", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(QpPushIOS::environmentOf(c.text), c.env) << c.text;
}

TEST_F(PushTest, IosRegistersWithTheMakersServerAndItsMarkStandsForThePermission) {
    // The descriptor's production value is what later appears in the request as apn_div.
    phone("iPhone OS 17.1", "Adobe iOS", "<application><string>production</string></application>");
    notifier = rt::ScriptedExtension::install(world.h.runtime(), "jp.quillmaren.RemoteNotifier");
    notifier->answer(RN + "SupportedNotificationStyles", rt::ExtensionValue(3));
    world.server->answer(QpPushIOS::PATH, Answer::ok("OK"));
    MyPushNotifications p;
    p.initialize();
    status = "denied";  // whatever the player answered, the registration's mark decides
    EXPECT_TRUE(p.isAuthorisationRequired());
    EXPECT_FALSE(p.hasAuthorisation());
    int ended = 0;
    p.registerPush([&] { ++ended; });
    // Subscribing happens inside registerPush, before any frame has passed.
    EXPECT_EQ(notifier->callCount(RN + "Subscribe"), 1);
    EXPECT_FALSE(world.root->so->data.get(MyPushNotifications::KEY_QP_PUSH).toBool())
        << "not before the server has the token";
    notifier->emit("token", "apns-device-token-ABCDEF");
    steps(1);
    // The end of the registration and the saved mark are separate: the callback runs after
    // sending, while the mark needs the server's OK.
    EXPECT_EQ(ended, 1) << "the registration ends once the token has been sent";
    steps(3);
    EXPECT_TRUE(p.isRegistered());
    auto sent = world.server->requestsTo(QpPushIOS::PATH);
    ASSERT_EQ(sent.size(), 1u);
    auto q = sent[0].queryVariables();
    EXPECT_EQ(q.get("registration_id"), "apns-device-token-ABCDEF");
    EXPECT_EQ(q.get("app_id"), world.root->push_app_id);
    EXPECT_EQ(q.get("client_id"), "1");
    EXPECT_EQ(q.get("apn_div"), "production");
    EXPECT_TRUE(uploads().empty()) << "iOS never uploads to the push-token server";
    EXPECT_TRUE(world.root->so->data.get(MyPushNotifications::KEY_QP_PUSH).toBool());
    // status is still "denied", yet this is now true, because the saved mark has taken over the
    // decision.
    EXPECT_TRUE(p.hasAuthorisation());
    EXPECT_FALSE(p.isAuthorisationRequired());
    // Later registrations end at once, without the server.
    MyPushNotifications again;
    again.initialize();
    int endedAgain = 0;
    again.registerPush([&] { ++endedAgain; });
    // No token event was emitted for this object and no frame has passed; the mark alone ends the
    // registration.
    EXPECT_EQ(endedAgain, 1);
    EXPECT_EQ(notifier->callCount(RN + "Subscribe"), 1);
}

TEST_F(PushTest, IosRegistersAgainAtTheNextStartWhenTheServerDidNotTakeTheToken) {
    phone("iPhone OS 17.1", "Adobe iOS", "<string>production</string>");
    notifier = rt::ScriptedExtension::install(world.h.runtime(), "jp.quillmaren.RemoteNotifier");
    notifier->answer(RN + "SupportedNotificationStyles", rt::ExtensionValue(3));
    world.server->answer(QpPushIOS::PATH, Answer::withStatus(500));
    {
        MyPushNotifications p;
        p.initialize();
        p.registerPush(nullptr);
        notifier->emit("token", "apns-1");
        steps(4);
        // One request after four frames: the refused token was not sent again in that time.
        ASSERT_EQ(world.server->requestsTo(QpPushIOS::PATH).size(), 1u);
    }
    // Without the mark the next object treats the permission as still required and subscribes
    // anew.
    EXPECT_FALSE(world.root->so->data.get(MyPushNotifications::KEY_QP_PUSH).toBool());
    world.server->answer(QpPushIOS::PATH, Answer::ok("OK"));
    MyPushNotifications next;
    next.initialize();
    EXPECT_TRUE(next.isAuthorisationRequired());
    next.registerPush(nullptr);
    notifier->emit("token", "apns-1");
    steps(4);
    // The record was not cleared, so this is the failed request plus the new one.
    EXPECT_EQ(world.server->requestsTo(QpPushIOS::PATH).size(), 2u);
    EXPECT_TRUE(world.root->so->data.get(MyPushNotifications::KEY_QP_PUSH).toBool());
}

TEST_F(PushTest, IosWithoutANotificationStyleSubscribesNothingAndTheRegistrationWaits) {
    phone("iPhone OS 17.1", "Adobe iOS", "<string>development</string>");
    notifier = rt::ScriptedExtension::install(world.h.runtime(), "jp.quillmaren.RemoteNotifier");
    notifier->answer(RN + "SupportedNotificationStyles", rt::ExtensionValue(0));
    MyPushNotifications p;
    p.initialize();
    int ended = 0;
    p.registerPush([&] { ++ended; });
    // Two seconds without an event, to show that no short timeout ends the registration.
    steps(20);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(p.isRegistered());
    EXPECT_TRUE(p.isRegistering());
    EXPECT_EQ(notifier->callCount(RN + "Subscribe"), 0);
    int second = 0;
    p.registerPush([&] { ++second; });
    EXPECT_EQ(second, 1) << "a registration under way answers a second caller at once";
}

}  // namespace

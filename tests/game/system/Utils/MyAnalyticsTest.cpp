// The analytics queue over the real root with its save: names, stored forms, one event a frame,
// the sent lists, suspension, restart, and the request a phone sends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Main.h"
#include "corvane/utility/Device.h"
#include "engine/net/ScriptedTransport.h"
#include "support/GameWorld.h"
#include "system/BaseSharedObject.h"
#include "system/MainShori.h"
#include "system/Utils/MyAnalytics.h"
#include "system/Utils/SysUtil.h"

namespace {

using Answer = rt::ScriptedTransport::Answer;

// The first character of the stored form carries the flags: # marks a stage event, * a unique one,
// none a plain one. Stage names are also shortened, so Stage-First-007-Begin becomes F007B: F or T
// for First or Total, the number, then B or C for Begin or Clear.
TEST(MyAnalyticsEvent, StoredFormsReadBackToTheSameEvent) {
    struct Case {
        MyAnalyticsEvent event;
        std::string stored;
        std::string shortName;
        std::string log;
    };
    const Case cases[] = {
        {MyAnalyticsEvent("Stage-First-007-Begin", false, true), "#F007B", "F007B",
         "Stage-First-007-Begin(Stage)"},
        {MyAnalyticsEvent("Stage-First-003-Clear", false, true), "#F003C", "F003C",
         "Stage-First-003-Clear(Stage)"},
        {MyAnalyticsEvent("Stage-Total-012-Clear", false, true), "#T012C", "T012C",
         "Stage-Total-012-Clear(Stage)"},
        {MyAnalyticsEvent("Unlock-001-004", true), "*Unlock-001-004", "Unlock-001-004",
         "Unlock-001-004(Unique)"},
        {MyAnalyticsEvent("IS-SceneChange", false), "IS-SceneChange", "IS-SceneChange", "IS-SceneChange"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(c.event.toString(), c.stored);
        EXPECT_EQ(c.event.shortName, c.shortName);
        EXPECT_EQ(c.event.toLogString(), c.log);
        // Both names and both flags must survive the round trip, because the queue is kept in the
        // save as this text.
        MyAnalyticsEvent back = MyAnalyticsEvent::createFrom(c.stored);
        EXPECT_EQ(back.eventName, c.event.eventName);
        EXPECT_EQ(back.shortName, c.event.shortName);
        EXPECT_EQ(back.isUnique, c.event.isUnique);
        EXPECT_EQ(back.isStageEvent, c.event.isStageEvent);
    }
    // A stored stage name already in full stays as it is.
    EXPECT_EQ(MyAnalyticsEvent::createFrom("#Stage-First-1234-Begin").eventName, "Stage-First-1234-Begin");
}

class MyAnalyticsTest : public ::testing::Test {
  protected:
    testsupport::GameWorld world;
    Main* root = nullptr;

    void SetUp() override { root = &world.start(); }
    // The device source is static and outlives the test, so a test that called onPhone() would
    // otherwise leave its phone to the next one.
    void TearDown() override {
        corvane::Device::setSource([] { return std::string("Windows 10"); },
                                   [] { return std::string("Adobe Windows"); });
    }

    MyAnalytics& shipped() { return *MainShori::instance->analytics; }
    // A missing key and an empty list both come back as empty text, so the tests need not tell
    // them apart.
    std::string saved(const char* key) {
        const SaveValue& v = root->so->data.get(key);
        return v.isNullish() ? std::string() : v.toText();
    }
    // What the store holds after a flush, not only what the memory holds.
    std::string stored(const char* key) {
        root->so->flush();
        return saved(key);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.h.step();
    }
    static void onPhone() {
        corvane::Device::setSource([] { return std::string("iPhone OS 17.1 iPhone15,2"); },
                                   [] { return std::string("Adobe iOS"); });
    }
};

TEST_F(MyAnalyticsTest, NamesAreNormalisedOrDroppedWithAWarning) {
    MyAnalytics& a = shipped();
    steps(2);
    // Underscores turn into hyphens. Of the six names sent here only these two are queued; the
    // others are dropped rather than repaired. No frame is stepped before the checks, so nothing
    // has left the queue yet.
    a.sendEvent("IS-area_kaihou");
    a.sendEvent("StageClear_001");
    for (const char* bad : {"event 01", "event&01", "event@01", ""}) a.sendEvent(bad);
    EXPECT_EQ(a.DEBUG_getWaitingQueueCount(), 2u);
    EXPECT_EQ(saved(MyAnalytics::KEY_WAITING), "IS-area-kaihou,StageClear-001");
    EXPECT_TRUE(
        world.logs.contains("使用不可の文字が含まれているためイベントのため送信しません。 Event: event&01"));
    a.sendEventUnique("Unlock_001_004");
    // The name is normalised as for a plain event, and the * is put in front of it in the stored
    // text.
    EXPECT_EQ(saved(MyAnalytics::KEY_WAITING), "IS-area-kaihou,StageClear-001,*Unlock-001-004");
}

TEST_F(MyAnalyticsTest, OnTheDesktopOneEventAFrameCountsAsSentAndUniquesGoOnce) {
    MyAnalytics& a = shipped();
    steps(2);
    a.sendEventUnique("Unlock-001-004");
    // The repeat is accepted into the queue; it is only weighed against the sent list when it
    // reaches the head. The count therefore runs 4, then 3 after the first send, 2 after the
    // dropped repeat, and 0 two frames later.
    a.sendEventUnique("Unlock-001-004");
    a.sendStageEvent(7, false, false);
    a.sendEvent("RV-battleLosePop");
    steps(1);
    EXPECT_EQ(a.DEBUG_getWaitingQueueCount(), 3u);
    steps(1);  // the second unique is dropped at the head, and nothing else that frame
    EXPECT_EQ(a.DEBUG_getWaitingQueueCount(), 2u);
    steps(2);
    EXPECT_EQ(a.DEBUG_getWaitingQueueCount(), 0u);
    // The sent lists hold bare names without the * or # of the queue, and stage events in their
    // short form. The plain RV event is in neither list.
    EXPECT_EQ(stored(MyAnalytics::KEY_SENT_UNIQUE), "Unlock-001-004");
    EXPECT_EQ(stored(MyAnalytics::KEY_SENT_STAGE), "F007B");
    EXPECT_EQ(stored(MyAnalytics::KEY_WAITING), "");
    // On the desktop, being sent is bookkeeping only: the lists and the log change, but no request
    // goes out.
    EXPECT_TRUE(world.server->requestsTo(MyAnalytics::PATH).empty());
    // A first-time stage event already sent is dropped; a total event goes every time.
    a.sendStageEvent(7, false, true);
    a.sendStageEvent(7, false, true);
    steps(5);
    // Total events are not recorded as sent, so the list still holds only F007B.
    EXPECT_EQ(stored(MyAnalytics::KEY_SENT_STAGE), "F007B");
    EXPECT_TRUE(world.logs.contains("イベント送信完了 @ Event: Stage-Total-007-Begin(Stage)"));
}

TEST_F(MyAnalyticsTest, FacadeSuffixesAndStageEvents) {
    MyAnalytics& a = shipped();
    steps(2);
    a.onDeactivate();  // hold the queue to read it
    // The number is appended after a hyphen, padded to three digits unless a width is given: 7
    // gives -007, and 5 with width 2 gives -05. A number wider than the padding stays whole, as
    // 1234 does, and -1 adds no suffix at all.
    SysUtil::sendEvent("IS-quest_clear", 7);
    SysUtil::sendEvent("x", 5, 2);
    SysUtil::sendEventUnique("y", 1234);
    SysUtil::sendEvent("z", -1);
    SysUtil::sendStageStartEvent(4, true);
    // With false a clear queues two events, F004C and T004C, whereas the start above with true
    // queues only F004B.
    SysUtil::sendStageClearEvent(4, false);
    // A hint is queued as a unique event with both numbers padded, so each pair counts once: 3 and
    // 12 give *hint-003-012.
    SysUtil::sendStageHintEvent(3, 12);
    SysUtil::sendAfterEvent(9);
    EXPECT_EQ(saved(MyAnalytics::KEY_WAITING),
              "IS-quest-clear-007,x-05,*y-1234,z,#F004B,#F004C,#T004C,*hint-003-012,AfterPart-009");
    EXPECT_EQ(SysUtil::zeroPadding(1234, 3), "1234");
    EXPECT_EQ(SysUtil::zeroPadding(7), "007");
}

TEST_F(MyAnalyticsTest, TheUserIdIsMadeOnceAndRemadeWhenGone) {
    const std::string id = SysUtil::getUserId();
    ASSERT_EQ(id.size(), 16u);
    for (char c : id) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) << id;
    EXPECT_EQ(SysUtil::getUserId(), id);
    EXPECT_EQ(stored("qm_user_id"), id);
    // Removing the key is enough to get a new id, so the id is read from the save and not from a
    // copy kept in memory.
    root->so->data.erase("qm_user_id");
    const std::string again = SysUtil::getUserId();
    EXPECT_EQ(again.size(), 16u);
    EXPECT_NE(again, id);
}

TEST_F(MyAnalyticsTest, APhoneSendsOneRequestAtATimeAndRetriesUntilA2xx) {
    // Must come before the queue below is constructed; the shipped one was built during SetUp,
    // when the device was still a desktop.
    onPhone();
    root->appID = 201;
    // These two save entries and the one below, like appID above, are what the request parameters
    // checked further down are made from.
    root->so->data.set("install", 1);
    root->so->data.set("install_date_label", "2026-12-01");
    root->so->data.set("System.EventUserKubun", 1);
    // The single 503 is used up by the first request; every later one gets the lasting OK.
    world.server->answerOnce(MyAnalytics::PATH, Answer::withStatus(503));
    world.server->answer(MyAnalytics::PATH, Answer::ok("OK"));
    // A queue of its own on the phone; the shipped one stays a desktop one.
    shipped().onDeactivate();
    // Both queues keep their events under the same save keys, so the shipped one has to stay
    // suspended or it would work on the same entries.
    MyAnalytics phone;
    phone.sendEventUnique("Unlock-001-004");
    phone.sendEvent("IS-SceneChange");
    steps(3);
    auto sent = world.server->requestsTo(MyAnalytics::PATH);
    // Three frames and two queued events still give one request, since the second event may not
    // overtake the first.
    ASSERT_EQ(sent.size(), 1u);
    auto q = sent[0].queryVariables();
    EXPECT_EQ(q.get("app_id"), "201");
    EXPECT_EQ(q.get("os"), "1");
    EXPECT_EQ(q.get("event_user_kubun"), "1");
    EXPECT_EQ(q.get("install_date"), "2026-12-01");
    EXPECT_EQ(q.get("prefix"), "Unlock-001-004");
    // Compares the raw text because queryVariables() would not show the order of the parameters.
    EXPECT_TRUE(sent[0].query().find("app_id=201&os=1&v_no=") == 0) << sent[0].query();
    // The 503 is no success: the same event again 30 s later, the next one waiting behind it.
    EXPECT_EQ(phone.DEBUG_getSendingEventName(), "Unlock-001-004");
    // A unique event enters the sent list only on success; recorded any earlier, the retry would
    // be dropped as a repeat.
    EXPECT_EQ(saved(MyAnalytics::KEY_SENT_UNIQUE), "");
    // At most 1860 frames, or 31 s at 60 frames a second, which leaves room for the 30 s wait and
    // the two requests after it. The loop ends as soon as the third request is seen.
    for (int i = 0; i < 31 * 60 && world.server->requestsTo(MyAnalytics::PATH).size() < 3; ++i) steps(1);
    sent = world.server->requestsTo(MyAnalytics::PATH);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].queryVariables().get("prefix"), "Unlock-001-004");
    EXPECT_GE(sent[1].sentAtMs - sent[0].sentAtMs, 30000);
    EXPECT_EQ(sent[2].queryVariables().get("prefix"), "IS-SceneChange");
    EXPECT_EQ(stored(MyAnalytics::KEY_SENT_UNIQUE), "Unlock-001-004");
}

TEST_F(MyAnalyticsTest, ASuspensionMidRequestKeepsTheEventFirstAndARestartLosesNothing) {
    onPhone();
    // The 5000 ms delay keeps the first event in flight through the few frames stepped in the
    // block below.
    world.server->answer(MyAnalytics::PATH, Answer::ok("OK", 5000));
    shipped().onDeactivate();
    {
        MyAnalytics phone;
        phone.sendEvent("first");
        phone.sendEvent("second");
        steps(2);
        EXPECT_EQ(phone.DEBUG_getSendingEventName(), "first");
        // A kill now: the store already holds the event in flight at its head.
        EXPECT_EQ(stored(MyAnalytics::KEY_WAITING), "first,second");
        phone.onDeactivate();
        // Suspension gives up the running request and its event returns to the head of the queue,
        // ahead of second. Were it put at the end, the order would change with every suspension.
        EXPECT_EQ(phone.DEBUG_getSendingEventName(), "");
        EXPECT_EQ(stored(MyAnalytics::KEY_WAITING), "first,second");
        phone.onActivate();
        steps(2);
        // Resuming sends the same event again from the start.
        EXPECT_EQ(phone.DEBUG_getSendingEventName(), "first");
    }
    // The next start reads the stored queue and sends it in order.
    world.server->clearRequests();
    // Replaces the delayed answer, so ten frames are enough for both events.
    world.server->answer(MyAnalytics::PATH, Answer::ok("OK"));
    MyAnalytics again;
    // The block above ended with first in flight, yet both events are loaded, because an event
    // stays in the stored queue while it is being sent.
    EXPECT_EQ(again.DEBUG_getWaitingQueueCount(), 2u);
    steps(10);
    auto sent = world.server->requestsTo(MyAnalytics::PATH);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].queryVariables().get("prefix"), "first");
    EXPECT_EQ(sent[1].queryVariables().get("prefix"), "second");
    EXPECT_EQ(stored(MyAnalytics::KEY_WAITING), "");
}

// A stored queue of a megabyte (a long time offline, or a save from elsewhere) is read down to
// its newest MAX_WAITING_EVENTS, then drains one event a frame without writing itself whole
// for every event sent; it never grows past the bound again.
TEST(MyAnalyticsQueue, AMegabyteQueueLoadsCappedAndDrainsWithoutARewritePerEvent) {
    // Built here and not through the fixture, since the save must be filled before the game
    // starts.
    testsupport::GameWorld world;
    std::string stored;
    int events = 0;
    // Counting from 100000 gives every name six digits and thus 21 characters. With its comma each
    // takes 22 bytes, so a megabyte needs 47663 events.
    auto nameOf = [](int k) { return "IS-SceneChange-" + std::to_string(100000 + k); };
    while (stored.size() < (std::size_t{1} << 20)) {
        if (!stored.empty()) stored += ',';
        stored += nameOf(events++);
    }
    // What this game never queues is left out as well.
    stored += ",bad name," + std::string(5000, 'x');
    // Has to be written before start(), which builds the analytics and loads the queue.
    world.save->data.set(MyAnalytics::KEY_WAITING, stored);
    world.start();
    MyAnalytics& a = *MainShori::instance->analytics;
    // Reads the disk side of the save, so a change held only in memory does not count.
    auto disk = [&] {
        const SaveValue& v = world.save->disk.get(MyAnalytics::KEY_WAITING);
        return v.isNullish() ? std::string() : v.toText();
    };
    // Splits at commas. Empty text gives no items; for the last item comma equals the text size,
    // so start moves past the end and the loop stops.
    auto items = [](const std::string& text) {
        std::vector<std::string> out;
        std::size_t start = 0;
        while (!text.empty() && start <= text.size()) {
            const std::size_t comma = std::min(text.find(',', start), text.size());
            out.push_back(text.substr(start, comma - start));
            start = comma + 1;
        }
        return out;
    };

    const std::size_t bound = MyAnalytics::MAX_WAITING_EVENTS;
    EXPECT_EQ(a.DEBUG_getWaitingQueueCount(), bound);
    auto kept = items(disk());
    ASSERT_EQ(kept.size(), bound) << "the save holds the capped queue at once";
    // Indices run from 0 to events - 1, so the newest bound of them begin at events - bound. The
    // two bad entries at the tail take no place among them, or fewer valid names would remain.
    EXPECT_EQ(kept.front(), nameOf(events - static_cast<int>(bound)));
    EXPECT_EQ(kept.back(), nameOf(events - 1));

    // A new event past the bound pushes the oldest out.
    a.onDeactivate();
    // The queue is suspended and full, so the new event is the only thing that can change it: the
    // front moves on by exactly one.
    a.sendEvent("IS-late");
    kept = items(disk());
    ASSERT_EQ(kept.size(), bound);
    EXPECT_EQ(kept.front(), nameOf(events - static_cast<int>(bound) + 1));
    EXPECT_EQ(kept.back(), "IS-late");
    a.onActivate();

    int rewrites = 0;
    std::size_t bytes = 0;
    std::string last = disk();
    // One event leaves per frame, so 900 frames suffice only while MAX_WAITING_EVENTS is no
    // larger; raise this count along with the bound.
    for (int frame = 0; frame < 900; ++frame) {
        world.h.step();
        // A rewrite is noticed by its changed text, and several within one frame count as one.
        if (disk() != last) {
            last = disk();
            ++rewrites;
            bytes += last.size();
        }
    }
    EXPECT_EQ(a.DEBUG_getWaitingQueueCount(), 0u);
    EXPECT_EQ(last, "");
    // One write for each STORE_EVERY_SENT events, with two to spare for the rounding and the final
    // empty queue. With a bound of 100 and a write every 10, for example, the limit would be 12.
    EXPECT_LE(rewrites, static_cast<int>(bound) / MyAnalytics::STORE_EVERY_SENT + 2);
    EXPECT_LT(bytes, std::size_t{1} << 20) << "all the draining writes less than the queue it began with";
}

}  // namespace

/*
 * Tests the advert manager and the Max driver beneath it on a headless runtime, with the native
 * extension and the maker's server both scripted. Calls going down are recorded by the extension
 * and compared by name or count; events come back up through report(), which also runs the frame
 * that delivers them. A typical video test calls started(), marks a video as loaded, plays it,
 * reports didHide and lets about a second of scripted time pass before it compares the answers.
 * Time moves only when a test steps it, so delays and limits can be checked to within 100 ms.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Appjisha.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/display/Stage.h"
#include "engine/native/ScriptedExtension.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/headless/Headless.h"
#include "jp/quillmaren/max/Max.h"
#include "system/Ad/AdManager.h"
#include "system/MainShori.h"

namespace {

using Answer = rt::ScriptedTransport::Answer;
const std::string MAX = "jp.quillmaren.Max.";
const char* ANDROID = "Android Linux";
const char* IOS = "Adobe iOS";
// The key endings tell the platforms apart: a phone on iOS finds none of its units in this body.
const std::string UNITS_AND = "max_re_and=rv1&max_in_and=is1&max_ban_and=bn1&max_rec_and=mr1";

// A headless runtime on a phone, the extension scripted under its id (the videos load when
// asked, on the next frame), the maker's server scripted, and a manager built on them.
struct AdWorld {
    // All the scripting is done before the manager is built at the end, so its first requests
    // already find their answers. The default review version equals the version in the settings,
    // which matters on iOS only.
    explicit AdWorld(const char* manufacturer = ANDROID, std::string unitBody = UNITS_AND,
                     std::string sinsaBody = "sinsei_v_no=1.0.0") {
        rt::DeviceSettings phone;
        // One side is made a std::string so that the text is compared; comparing two char pointers
        // would compare addresses.
        phone.facts.os = manufacturer == std::string(IOS) ? "iPhone OS 17.1" : "Android 14";
        phone.facts.manufacturer = manufacturer;
        rt::DeviceServices::install(h.runtime(), std::move(phone));
        ext = rt::ScriptedExtension::install(h.runtime(), "jp.quillmaren.Max");
        web = rt::ScriptedTransport::install(h.runtime());
        web->answer("/api_v1/get_max.php", Answer::ok(std::move(unitBody)));
        web->answer("/api_v1/get_shinsei.php", Answer::ok(std::move(sinsaBody)));
        ext->emitOnCall(MAX + "InitializeSdk", "didInitializeSdk");
        // The handler reads the flag when it is called, so a test changes readiness by changing
        // the flag. It also holds this, so a world must stay where it was built.
        ext->answer(MAX + "IsReadyRewardedAd",
                    rt::ScriptedExtension::Handler(
                        [this](const rt::ExtensionArgs&) { return rt::ExtensionValue(rvLoaded); }));
        ext->answer(MAX + "IsReadyInterstitialAd",
                    rt::ScriptedExtension::Handler(
                        [this](const rt::ExtensionArgs&) { return rt::ExtensionValue(isLoaded); }));
        // Showing uses up the loaded video: readiness falls back to false, and another play needs
        // another loadRewarded().
        ext->answer(MAX + "ShowRewardedAd", rt::ScriptedExtension::Handler([this](const rt::ExtensionArgs&) {
                        rvLoaded = false;
                        return rt::ExtensionValue(true);
                    }));
        ext->answer(MAX + "ShowInterstitialAd",
                    rt::ScriptedExtension::Handler([this](const rt::ExtensionArgs&) {
                        isLoaded = false;
                        return rt::ExtensionValue(true);
                    }));
        // A 640 x 1120 screen shown at scale 1, as on the desktop.
        MainShori::screenScale = 1;
        // These are static members shared by every test in the process, so each world sets them
        // again and does not rely on what an earlier test left.
        MainShori::screenResolutionX = MainShori::STAGE_WIDTH = 640;
        MainShori::screenResolutionY = MainShori::STAGE_HEIGHT = 1120;
        ad = std::make_unique<AdManager>(
            h.runtime(), AdManager::Settings{"api.test", 201, "web.test", "1.0.0", "adnet.test"});
    }
    ~AdWorld() {
        // The manager goes first, while the runtime it was built on still exists; the Max service
        // is then looked up and disposed if there is one.
        ad.reset();
        if (auto* m = h.runtime().findService<quillmaren::max::Max>()) m->dispose();
    }
    // Steps until the unit ids have come and, after setup, the SDK has started.
    void started() {
        ad->setup(std::string("idfa-1"), true);
        // The limit of 10 frames ends the loop even when the SDK does not start, so a broken start
        // shows as a failed expectation and not as a hang.
        for (int i = 0; i < 10 && !ad->maxAd().isInitializedSDK(); ++i) h.step();
    }
    // Reports an event of the unit on the next frame.
    void report(const std::string& code, const std::string& unit) {
        ext->emit(code, "AdUnitID:" + unit + ",AdNetworkName:Net");
        h.step();
    }
    void loadRewarded() {
        // Raised before the event, so that a readiness question asked while the event is handled
        // already gets a yes.
        rvLoaded = true;
        report("didLoad", "rv1");
    }
    std::vector<std::string> answers;
    // The tag tells several callers apart in the one list, whose order is the order of the
    // answers. The callback holds this and must not outlive the world.
    AdManager::VideoCallback recorder(const std::string& tag = "") {
        return [this, tag](const std::string& r) { answers.push_back(tag + r); };
    }

    // Declared first and therefore destroyed last, because the other members are built on this
    // runtime.
    rt::Headless h;
    std::shared_ptr<rt::ScriptedExtension> ext;
    std::shared_ptr<rt::ScriptedTransport> web;
    bool rvLoaded = false;
    bool isLoaded = false;
    std::unique_ptr<AdManager> ad;
};

TEST(AppLovinMaxUnits, AnswerBodiesGiveTheUnitsOfThePlatform) {
    using O = AppLovinMax::UnitIds::Outcome;
    struct Case {
        const char* name;
        std::string body;
        bool ios;
        O outcome;
        const char *rv, *is, *bn, *mr;  // null: none
    };
    // Only the keys of the asked platform count. Values are URL-decoded, so r%2F1 becomes r/1, and
    // an empty value gives no unit. %zz is not a valid escape, and it makes the outcome
    // UNDECODABLE, which is kept apart from NO_UNITS because it leads to another request.
    const Case cases[] = {
        {"all four on Android", UNITS_AND, false, O::UNITS, "rv1", "is1", "bn1", "mr1"},
        {"Android keys on iOS", UNITS_AND, true, O::NO_UNITS, nullptr, nullptr, nullptr, nullptr},
        {"iOS rewarded with an empty interstitial", "max_re_ios=r%2F1&max_in_ios=", true, O::UNITS, "r/1",
         nullptr, nullptr, nullptr},
        {"the same on Android", "max_re_ios=r1&max_in_ios=", false, O::NO_UNITS, nullptr, nullptr, nullptr,
         nullptr},
        {"empty body", "", false, O::NO_UNITS, nullptr, nullptr, nullptr, nullptr},
        {"no units marker", "&chd=0", false, O::NO_UNITS, nullptr, nullptr, nullptr, nullptr},
        {"all four empty", "max_re_and=&max_in_and=&max_ban_and=&max_rec_and=", false, O::NO_UNITS, nullptr,
         nullptr, nullptr, nullptr},
        {"undecodable", "max_re_and=%zz", false, O::UNDECODABLE, nullptr, nullptr, nullptr, nullptr},
    };
    // A null want demands an absent value, so an empty string would not pass for "no unit".
    auto same = [](const std::optional<std::string>& got, const char* want) {
        return want ? got == std::string(want) : !got.has_value();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ids = AppLovinMax::parseUnitIds(c.body, c.ios);
        EXPECT_EQ(ids.outcome, c.outcome);
        EXPECT_TRUE(same(ids.rv, c.rv));
        EXPECT_TRUE(same(ids.is, c.is));
        EXPECT_TRUE(same(ids.bn, c.bn));
        EXPECT_TRUE(same(ids.mr, c.mr));
    }
}

TEST(AppLovinMaxUnits, AnUndecodableAnswerIsAskedAgainAfterFiveSeconds) {
    AdWorld w(ANDROID, "max_re_and=%zz");
    rt::LogCapture quiet;
    w.h.step(2);
    ASSERT_EQ(w.web->requestsTo("/api_v1/get_max.php").size(), 1u);
    // The good answer replaces the bad one only after the first request has been served, so it
    // reaches the repeated request.
    w.web->answer("/api_v1/get_max.php", Answer::ok(UNITS_AND));
    // 4900 ms is still inside the five seconds; the two frames of 100 ms that follow bring the
    // wait to 5100 ms and the second request out.
    w.h.stepWithMs(1, 4900);
    EXPECT_EQ(w.web->requestsTo("/api_v1/get_max.php").size(), 1u);
    w.h.stepWithMs(2, 100);
    EXPECT_EQ(w.web->requestsTo("/api_v1/get_max.php").size(), 2u);
    w.h.step(2);
    EXPECT_TRUE(w.ad->maxAd().isCompletedApi());
}

TEST(AppLovinMaxStart, TheSdkStartsOnlyWhenIdentifierConsentAndUnitsAreAllThere) {
    AdWorld w;
    w.ad->setup(std::nullopt, true);  // no identifier
    w.h.step(3);
    EXPECT_TRUE(w.ad->maxAd().isCompletedApi());
    EXPECT_EQ(w.ext->callCount(MAX + "InitializeSdk"), 0);
    w.ad->setup(std::string("idfa-1"), false);  // no consent
    EXPECT_EQ(w.ext->callCount(MAX + "InitializeSdk"), 0);
    w.ad->setup(std::string(""), true);  // an empty identifier is still one
    // No frame runs between setup() and this count: with the units already there, the SDK starts
    // inside the call that completes the conditions.
    EXPECT_EQ(w.ext->callCount(MAX + "InitializeSdk"), 1);
    w.ad->setup(std::string("idfa-2"), true);
    EXPECT_EQ(w.ext->callCount(MAX + "InitializeSdk"), 1) << "the SDK starts once";
    w.h.step();
    EXPECT_TRUE(w.ad->maxAd().isInitializedSDK());
    const auto names = w.ext->callNames();
    // The exact order is checked. Consent and debugger settings must precede InitializeSdk, and
    // the rest follows its didInitializeSdk event. Each video kind is asked whether it is ready
    // before a load is requested, and the banner and rectangle are hidden as soon as they are
    // created, since no screen wants them yet.
    const std::vector<std::string> want = {MAX + "SetConsentFlowSettings",
                                           MAX + "SetCreativeDebuggerEnabled",
                                           MAX + "InitializeSdk",
                                           MAX + "InitInterstitialAd",
                                           MAX + "IsReadyInterstitialAd",
                                           MAX + "LoadInterstitialAd",
                                           MAX + "InitRewardedAd",
                                           MAX + "IsReadyRewardedAd",
                                           MAX + "LoadRewardedAd",
                                           MAX + "CreateBanner",
                                           MAX + "HideBanner",
                                           MAX + "CreateMRec",
                                           MAX + "HideMRec"};
    EXPECT_EQ(names, want);
    // The first recorded call is SetConsentFlowSettings; the privacy page is built from the web
    // host given in the settings.
    EXPECT_EQ(w.ext->calls()[0].args, (rt::ExtensionArgs{false, "https://web.test/app_p/privacy.html", ""}));
}

TEST(AppLovinMaxStart, TheStartLogNeverCarriesTheAdvertisingIdentifier) {
    // Created before the world, so that lines logged while the manager is being built are searched
    // too.
    rt::LogCapture log;
    AdWorld w;
    w.ad->setup(std::string("SECRET-IDFA-1234"), true);
    w.h.step(3);
    // Without a start under way, the missing identifier below would prove nothing.
    ASSERT_TRUE(w.ad->maxAd().isInitializingSDK() || w.ad->maxAd().isInitializedSDK());
    EXPECT_TRUE(log.contains("initSDK() @ SDK 初期化開始。"));
    // Looking for just the beginning of the identifier also catches a shortened one.
    EXPECT_FALSE(log.contains("SECRET-IDFA"));
}

TEST(AppLovinMaxLoads, FailedLoadsRetryAfterTwoFourEightThenSixteenSeconds) {
    AdWorld w;
    rt::LogCapture quiet;
    w.started();
    // From here each load fails by itself, so one failure reported by hand sets off the whole
    // chain of retries.
    w.ext->emitOnCall(MAX + "LoadRewardedAd", "didFailToLoad", "AdUnitID:rv1,ErrorCode:204");
    w.ext->clearCalls();
    w.report("didFailToLoad", "rv1");
    std::vector<int64_t> gaps;
    int64_t last = w.h.runtime().clock().monotonicMs();
    for (int i = 0; i < 5; ++i) {
        const int before = w.ext->callCount(MAX + "LoadRewardedAd");
        while (w.ext->callCount(MAX + "LoadRewardedAd") == before) w.h.stepWithMs(1, 100);
        const int64_t now = w.h.runtime().clock().monotonicMs();
        // Brings the gap to whole seconds, with 50 ms of tolerance for a slightly early retry:
        // 2000 ms gives 2050 / 1000 = 2, and 1950 ms still gives 2.
        gaps.push_back((now - last + 50) / 1000);
        w.h.step();  // its failure comes
        // The next delay is measured from the failure and not from the load that led to it.
        last = w.h.runtime().clock().monotonicMs();
    }
    EXPECT_EQ(gaps, (std::vector<int64_t>{2, 4, 8, 16, 16}));
    // One failure reported by hand and five from the retries make six. The counter goes on rising
    // although the delay stays at 16 s.
    EXPECT_EQ(w.ad->maxAd().rewardLoadRetryAttempt(), 6);
}

// Plays a rewarded video; the listed events come at their times (ms after the start).
struct Step {
    // Has to rise from step to step, because rewardedRun() moves the clock by the difference to
    // the step before.
    int64_t atMs;
    const char* code;
};

// Each run has a world of its own, so no reward or retry state passes between cases. The default
// wait of 1500 ms outlasts the one-second delay between close and answer.
std::vector<std::string> rewardedRun(const std::vector<Step>& steps, int64_t waitAfterMs = 1500) {
    AdWorld w;
    rt::LogCapture quiet;
    w.started();
    w.loadRewarded();
    w.ad->playRewardedAd("hpKaihukuPop", w.recorder());
    EXPECT_TRUE(w.ad->isPlayingVideoAd());
    int64_t t = 0;
    for (const Step& s : steps) {
        // For events at 3000 and 3500 ms the clock moves by 3000 and then by 500. The frame that
        // delivers the event lasts 0 ms, so it adds nothing to the event's time.
        w.h.advanceTime(s.atMs - t);
        t = s.atMs;
        w.ext->emit(s.code, "AdUnitID:rv1");
        w.h.stepWithMs(1, 0);
    }
    for (int64_t waited = 0; waited < waitAfterMs; waited += 100) w.h.stepWithMs(1, 100);
    return w.answers;
}

TEST(AppLovinMaxReward, TheRewardRulesDecideTheAnswer) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::string want;
    };
    // The reward is earned by the notice, by a tap or by 15 s of playing. The notice may still
    // come during the second after the close, which is why the answer is held back that long. With
    // none of these, a close gives "canceled" and a display failure gives "failed"; at 15 s even a
    // display failure pays.
    const std::vector<Case> cases = {
        {"closed at 14 s without a notice", {{14000, "didHide"}}, "canceled"},
        {"closed at 15 s", {{15000, "didHide"}}, "finished"},
        {"a tap, closed at once", {{100, "didClick"}, {200, "didHide"}}, "finished"},
        {"the notice half a second after the close",
         {{3000, "didHide"}, {3500, "didRewardUser"}},
         "finished"},
        {"the notice before the close", {{2000, "didRewardUser"}, {3000, "didHide"}}, "finished"},
        {"display failure at 15 s", {{15000, "didFailToDisplay"}}, "finished"},
        {"display failure at once", {{100, "didFailToDisplay"}}, "failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rewardedRun(c.steps), std::vector<std::string>{c.want});
    }
}

TEST(AppLovinMaxReward, TheAnswerComesOneSecondAfterTheClose) {
    AdWorld w;
    rt::LogCapture quiet;
    w.started();
    w.loadRewarded();
    w.ad->playRewardedAd("x", w.recorder());
    w.report("didHide", "rv1");
    // 900 ms after the close nothing may have been answered; the two frames further down bring the
    // time to 1100 ms and the answer with it.
    w.h.stepWithMs(9, 100);
    EXPECT_TRUE(w.answers.empty());
    EXPECT_TRUE(w.ad->isPlayingVideoAd()) << "still playing in the second after the close";
    w.h.stepWithMs(2, 100);
    EXPECT_EQ(w.answers, std::vector<std::string>{"canceled"});
    EXPECT_FALSE(w.ad->isPlayingVideoAd());
}

TEST(AppLovinMaxReward, AVideoThatNeverEndsKeepsTheDriverPlaying) {
    AdWorld w;
    rt::LogCapture quiet;
    w.started();
    w.loadRewarded();
    w.ad->playRewardedAd("x", w.recorder());
    // 100 s pass without a didHide. Neither the 30 s limit on waiting for a video nor the 15 s
    // that earn a reward ends one that is already playing.
    w.h.stepWithMs(50, 2000);
    EXPECT_TRUE(w.ad->isPlayingVideoAd());
    EXPECT_TRUE(w.answers.empty());
}

TEST(AdManagerVideo, ARequestWhileOneIsPendingFailsAtOnceAndTheFirstKeepsItsAnswer) {
    AdWorld w;
    rt::LogCapture quiet;
    w.started();
    w.loadRewarded();
    w.ad->playRewardedAd("first", w.recorder("1:"));
    w.ad->playRewardedAd("second", w.recorder("2:"));
    w.ad->playInterstitial("third", w.recorder("3:"));
    // The refusals come inside the play calls, before any frame runs. A pending rewarded video
    // blocks an interstitial as well as another rewarded one.
    EXPECT_EQ(w.answers, (std::vector<std::string>{"2:failed", "3:failed"}));
    w.report("didRewardUser", "rv1");
    w.report("didHide", "rv1");
    w.h.stepWithMs(12, 100);
    EXPECT_EQ(w.answers, (std::vector<std::string>{"2:failed", "3:failed", "1:finished"}));
}

TEST(AdManagerVideo, ANewRequestTakesThePlaceOfOneStillWaitingForItsVideo) {
    AdWorld w;
    rt::LogCapture quiet;
    w.started();
    // Nothing has been loaded, so this request waits, and a waiting request can be replaced,
    // unlike one whose video is playing.
    w.ad->playRewardedAd("first", w.recorder("1:"));
    ASSERT_TRUE(w.ad->isWaitingRewardedAd());
    w.h.stepWithMs(1, 20000);
    w.ad->playRewardedAd("second", w.recorder("2:"));
    EXPECT_EQ(w.answers, std::vector<std::string>{"1:failed"}) << "the waiting caller is answered once";
    EXPECT_TRUE(w.ad->isWaitingRewardedAd());
    // The wait of 30 s starts again with the new request.
    for (int t = 0; t < 29000; t += 1000) w.h.stepWithMs(1, 1000);
    // The first request waited 20 s and the second has now waited 29 s. A single limit running
    // over both would have ended 10 s after the change.
    EXPECT_EQ(w.answers, std::vector<std::string>{"1:failed"});
    w.loadRewarded();
    w.h.step();
    EXPECT_EQ(w.ext->callCount(MAX + "ShowRewardedAd"), 1);
    w.report("didRewardUser", "rv1");
    w.report("didHide", "rv1");
    w.h.stepWithMs(12, 100);
    EXPECT_EQ(w.answers, (std::vector<std::string>{"1:failed", "2:finished"}));
}

TEST(AdManagerVideo, AnInterstitialEndsARewardedWaitSoNoVideoPlaysForNobody) {
    AdWorld w;
    rt::LogCapture quiet;
    w.started();
    w.ad->playRewardedAd("rewarded", w.recorder("rv:"));
    ASSERT_TRUE(w.ad->isWaitingRewardedAd());
    w.isLoaded = true;
    w.ad->playInterstitial("SceneChange", w.recorder("is:"), InterAdType::SCENE_CHANGE);
    EXPECT_EQ(w.answers, std::vector<std::string>{"rv:failed"});
    EXPECT_FALSE(w.ad->isWaitingRewardedAd());
    EXPECT_EQ(w.ext->callCount(MAX + "ShowInterstitialAd"), 1);
    w.report("didHide", "is1");
    // The interstitial answers in the frame that delivers its didHide; the one-second delay
    // belongs to rewarded videos.
    EXPECT_EQ(w.answers, (std::vector<std::string>{"rv:failed", "is:finished"}));
    // The rewarded video that loads later is not played: nobody waits for it.
    w.loadRewarded();
    w.h.stepWithMs(5, 100);
    EXPECT_EQ(w.ext->callCount(MAX + "ShowRewardedAd"), 0);
}

TEST(AdManagerVideo, TheRewardedWaitEndsInReadyCancelOrTimeout) {
    struct Case {
        const char* name;
        std::function<void(AdWorld&)> during;
        // Time that passes after during() has run, in frames of 100 ms. 30100 is one frame beyond
        // the 30 s limit.
        int64_t waitMs;
        // Empty when no answer may have come, as for a video that has started and is still
        // playing.
        std::string want;
        bool played;
    };
    const std::vector<Case> cases = {
        {"loaded at 2 s", [](AdWorld& w) { w.h.stepWithMs(1, 2000), w.loadRewarded(); }, 500, "", true},
        {"canceled on the first frame", [](AdWorld& w) { w.ad->cancelVideoLoading(); }, 100, "canceled",
         false},
        {"nothing within 30 s", [](AdWorld&) {}, 30100, "timeout", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdWorld w;
        rt::LogCapture quiet;
        w.started();
        w.ad->playRewardedAd("x", w.recorder());
        EXPECT_TRUE(w.ad->isWaitingRewardedAd());
        c.during(w);
        for (int64_t t = 0; t < c.waitMs; t += 100) w.h.stepWithMs(1, 100);
        EXPECT_EQ(w.answers, c.want.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.want});
        EXPECT_EQ(w.ext->callCount(MAX + "ShowRewardedAd"), c.played ? 1 : 0);
        EXPECT_FALSE(w.ad->isWaitingRewardedAd());
    }
}

TEST(AdManagerVideo, AnInterstitialWithNothingLoadedFailsAtOnce) {
    AdWorld w;
    rt::LogCapture quiet;
    w.started();
    w.ad->playInterstitial("SceneChange", w.recorder());
    // Unlike a rewarded request, an interstitial one does not wait for a load: the answer is there
    // before any frame runs.
    EXPECT_EQ(w.answers, std::vector<std::string>{"failed"});
    w.isLoaded = true;
    w.ad->playInterstitial("SceneChange", w.recorder());
    ASSERT_TRUE(w.ad->isPlayingInterstitial());
    w.report("didHide", "is1");
    EXPECT_EQ(w.answers, (std::vector<std::string>{"failed", "finished"}));
}

TEST(AppLovinMaxLoads, EachLoadAttemptIsReportedToTheCallbackOfItsKind) {
    AdWorld w;
    rt::LogCapture quiet;
    std::vector<std::string> loads;
    // Both callbacks are set before started(), because the first loads go out there.
    w.ad->setInterstitialLoadCallback([&](bool ok) { loads.push_back(ok ? "is:ok" : "is:ng"); });
    w.ad->setRewardedAdLoadCallback([&](bool ok) { loads.push_back(ok ? "rv:ok" : "rv:ng"); });
    w.started();
    w.report("didFailToLoad", "rv1");
    w.report("didLoad", "is1");
    w.report("didLoad", "bn1");  // the banner's load is no video load
    EXPECT_EQ(loads, (std::vector<std::string>{"rv:ng", "is:ok"}));
    // The retry after the failure is another attempt.
    while (w.ext->callCount(MAX + "LoadRewardedAd") < 2) w.h.stepWithMs(1, 100);
    // The load from the start and the retry make the two calls waited for above, so this success
    // belongs to the second attempt.
    w.loadRewarded();
    EXPECT_EQ(loads, (std::vector<std::string>{"rv:ng", "is:ok", "rv:ok"}));
}

TEST(AppLovinMaxLoads, ALoadCallbackThatThrowsLeavesTheDriverGoingOn) {
    AdWorld w;
    rt::LogCapture quiet;
    int calls = 0;
    w.ad->setRewardedAdLoadCallback([&](bool) {
        // Counted before the throw, so calls shows that the callback was reached.
        ++calls;
        throw std::runtime_error("a screen that is gone");
    });
    w.started();
    w.ext->clearCalls();
    w.report("didFailToLoad", "rv1");
    EXPECT_EQ(calls, 1);
    // The failure is still counted although the callback threw while it was being handled.
    EXPECT_EQ(w.ad->maxAd().rewardLoadRetryAttempt(), 1);
    w.h.stepWithMs(21, 100);
    EXPECT_EQ(w.ext->callCount(MAX + "LoadRewardedAd"), 1) << "the retry came after 2 s";
    w.loadRewarded();
    EXPECT_EQ(calls, 2);
    w.ad->playRewardedAd("x", w.recorder());
    EXPECT_TRUE(w.ad->isPlayingRewardedAd());
}

TEST(AdManagerOlderInterface, EachOperationDoesTheNewerOneItStandsFor) {
    AdWorld w;
    rt::LogCapture quiet;
    w.started();
    // Both adverts have to be loaded and wanted first; otherwise hiding and showing them would
    // have nothing to act on.
    w.report("didLoad", "bn1");
    w.report("didLoad", "mr1");
    w.ad->showFooter();
    w.ad->showRectan();
    struct Case {
        const char* name;
        std::function<void(AdManager&)> call;
        // The complete list of calls in order, so an additional call fails the case just as a
        // missing one does.
        std::vector<std::string> reached;
        // Checked for the rectangle as well as for the banner.
        bool bannerStillWanted;
    };
    // The cases share one world and depend on their order: the second shows what the first has
    // hidden, and _adStopAll comes last because it drops the wishes the others need.
    const std::vector<Case> cases = {
        {"_adChudanAll hides both, the wishes stay",
         [](AdManager& a) { a._adChudanAll(); },
         {MAX + "HideBanner", MAX + "HideMRec"},
         true},
        {"_adActiveAll shows what is wanted",
         [](AdManager& a) { a._adActiveAll(); },
         {MAX + "ShowBanner", MAX + "UpdateMRecPosition", MAX + "ShowMRec"},
         true},
        {"_adReloadAll does nothing more", [](AdManager& a) { a._adReloadAll(); }, {}, true},
        {"setHouchiDispSec does nothing", [](AdManager& a) { a.setHouchiDispSec(5); }, {}, true},
        {"_adStopAll closes everything",
         [](AdManager& a) { a._adStopAll(); },
         {MAX + "HideBanner", MAX + "HideMRec"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.ext->clearCalls();
        c.call(*w.ad);
        EXPECT_EQ(w.ext->callNames(), c.reached);
        // isShownFooter() tells whether the banner is wanted and not whether it is visible: it
        // stays true after _adChudanAll has hidden the banner.
        EXPECT_EQ(w.ad->isShownFooter(), c.bannerStillWanted);
        EXPECT_EQ(w.ad->isShownRectan(), c.bannerStillWanted);
    }
}

TEST(AdManagerModes, ReviewModeFollowsTheAnswerOnIosOnly) {
    struct Case {
        const char* manufacturer;
        std::string body;
        bool want;
        size_t requests;
    };
    // On iOS the version has to match exactly, so 1.0.1 or a trailing line break turns review mode
    // off. An answer without a version, even an empty one, turns it on. Android does not send the
    // request at all.
    const Case cases[] = {
        {IOS, "sinsei_v_no=1.0.0", true, 1},
        {IOS, "sinsei_v_no=1.0.1", false, 1},
        {IOS, "sinsei_v_no=1.0.0\n", false, 1},
        {IOS, "result=NG0", true, 1},
        {IOS, "", true, 1},
        {ANDROID, "sinsei_v_no=1.0.0", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manufacturer + std::string(" ") + c.body);
        rt::LogCapture quiet;
        AdWorld w(c.manufacturer, UNITS_AND, c.body);
        w.h.step(3);
        EXPECT_EQ(w.ad->isSinsaMode(), c.want);
        EXPECT_EQ(w.web->requestsTo("/api_v1/get_shinsei.php").size(), c.requests);
    }
}

TEST(AdManagerModes, InReviewModeNoBannerRectangleOrInterstitialLoadsButRewardedVideosDo) {
    AdWorld w(IOS, "max_re_ios=rv1&max_in_ios=is1&max_ban_ios=bn1&max_rec_ios=mr1", "sinsei_v_no=1.0.0");
    rt::LogCapture quiet;
    w.started();
    ASSERT_TRUE(w.ad->isSinsaMode());
    // Four units were delivered, but only the rewarded one is put to use.
    EXPECT_EQ(w.ext->callCount(MAX + "LoadRewardedAd"), 1);
    EXPECT_EQ(w.ext->callCount(MAX + "LoadInterstitialAd"), 0);
    EXPECT_EQ(w.ext->callCount(MAX + "CreateBanner"), 0);
    EXPECT_EQ(w.ext->callCount(MAX + "CreateMRec"), 0);
    w.ad->showFooter();
    w.ad->showRectan();
    // The wish itself is refused and not kept for later, so these report false even though both
    // were just asked for.
    EXPECT_FALSE(w.ad->isShownFooter());
    EXPECT_FALSE(w.ad->isShownRectan());
    EXPECT_FALSE(w.ad->showInterAdMC());
}

TEST(AdManagerRectangle, TheStillFrameTakesPrecedenceOverAScreen) {
    AdWorld w;
    rt::LogCapture quiet;
    w.started();
    w.report("didLoad", "mr1");
    auto dialogSpot = std::make_shared<rt::Sprite>();
    // The drawn shape gives the sprite its size, and the expected centre follows from it: 100 +
    // 300 / 2 = 250 and 200 + 250 / 2 = 325.
    dialogSpot->graphics().beginFill(0);
    dialogSpot->graphics().drawRect(0, 0, 300, 250);
    dialogSpot->setX(100);
    dialogSpot->setY(200);
    auto frameSpot = std::make_shared<rt::Sprite>();
    frameSpot->graphics().beginFill(0);
    frameSpot->graphics().drawRect(0, 0, 640, 500);
    frameSpot->setY(300);
    // Collects where the rectangle was sent, call by call. Arguments 0 and 1 are the unit and the
    // width share, 2 and 3 the centre.
    auto centres = [&] {
        std::vector<std::pair<double, double>> out;
        for (const auto& c : w.ext->calls())
            if (c.name == MAX + "UpdateMRecPosition")
                out.push_back({c.args[2].numberOr(0), c.args[3].numberOr(0)});
        return out;
    };
    w.ext->clearCalls();
    w.ad->showRectan(dialogSpot.get());        // dialog at (250, 325)
    w.ad->showInterAdRectan(frameSpot.get());  // frame at (320, 550)
    w.ad->closeRectan();                       // moves to the frame's place
    // Without a target, the place from the earlier showRectan() is used again, although the frame
    // still wants the rectangle.
    w.ad->showRectan();                        // the dialog's place again
    w.ad->unHideAllAds();                      // only the frame's
    w.ad->closeInterAdRectan();                // back to the dialog's
    EXPECT_EQ(centres(), (std::vector<std::pair<double, double>>{
                             {250, 325}, {320, 550}, {320, 550}, {250, 325}, {320, 550}, {250, 325}}));
    w.ad->closeRectan();
    // The frame gave up its wish earlier, so this close leaves nobody wanting the rectangle and it
    // is hidden instead of moved.
    EXPECT_EQ(w.ext->calls().back().name, MAX + "HideMRec");
}

TEST(AdManagerRectangle, UnHideWhileTheFrameWantsTheRectangleLeavesTheBannerHidden) {
    AdWorld w;
    rt::LogCapture quiet;
    w.started();
    w.ad->showFooter();
    w.ad->showInterAdRectan();
    w.ad->hideAllAds();
    w.ext->clearCalls();
    // Banner and rectangle are both wanted here, yet the frame's wish decides: the rectangle
    // returns and the banner is passed over.
    w.ad->unHideAllAds();
    EXPECT_EQ(w.ext->callCount(MAX + "ShowBanner"), 0);
    EXPECT_EQ(w.ext->callCount(MAX + "ShowMRec"), 1);
    // Without a target before any placement, width 0 at (0, 0).
    EXPECT_EQ(w.ext->calls()[0].args, (rt::ExtensionArgs{"mr1", 0.0, 0, 0}));
}

TEST(AppLovinMaxPixels, TheRectangleCentreBecomesDevicePixelsPerPlatform) {
    struct Case {
        const char* name;
        bool ios;
        AppLovinMax::Screen screen;
        int x, y;
        double pct;
    };
    AppLovinMax::Screen desktop;
    AppLovinMax::Screen android;
    android.screenScale = 1.6875;  // 1080 x 2400
    android.screenResolutionX = 1080;
    android.screenResolutionY = 2400;
    android.STAGE_WIDTH = 1080;
    android.STAGE_HEIGHT = 2400;
    AppLovinMax::Screen iphone;
    iphone.screenScale = 3;
    iphone.originalDisplayWidth = 640;
    iphone.originalDisplayHeight = 1386;
    iphone.stageWidthNow = 640;
    iphone.stageHeightNow = 1120;
    // The 640 x 1120 stage sits in the middle of a taller screen. On Android 550 * 1.6875 =
    // 928.125, plus half the spare height, (2400 - 1120 * 1.6875) / 2 = 255, gives 1183.125 and so
    // 1183. On the iPhone half the spare height is (1386 - 1120) / 2 = 133, and (550 + 133) * 3 =
    // 2049.
    const Case cases[] = {
        {"desktop", false, desktop, 320, 550, 0.5},
        {"android", false, android, 540, 1183, 0.5},
        {"iphone", true, iphone, 960, 2049, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Width 320 and centre (320, 550) in stage units; 320 of 640 is the expected share of 0.5,
        // whatever the scale.
        const auto p = AppLovinMax::mrecPlacement(c.ios, c.screen, 320, 320, 550);
        EXPECT_EQ(p.centerX, c.x);
        EXPECT_EQ(p.centerY, c.y);
        EXPECT_DOUBLE_EQ(p.pctWidth, c.pct);
    }
}

TEST(AppLovinMaxEvents, EventsAreRoutedByUnitIdAndOnlyTheRewardNoticeCountsWhateverItsUnit) {
    AdWorld w;
    rt::LogCapture quiet;
    w.started();
    // A failure report of another unit leaves the rewarded load running: no retry starts.
    w.report("didFailToLoad", "someone-else");
    // 3 s is longer than the first retry delay of 2 s, so a retry set off by the foreign unit's
    // report would have shown by now.
    w.h.stepWithMs(30, 100);
    EXPECT_EQ(w.ad->maxAd().rewardLoadRetryAttempt(), 0);
    EXPECT_EQ(w.ext->callCount(MAX + "LoadRewardedAd"), 1);
    // A banner load report of its own unit shows it only while the banner is wanted.
    w.ext->clearCalls();
    w.report("didLoad", "bn1");
    EXPECT_EQ(w.ext->callCount(MAX + "ShowBanner"), 0);
    // The load is remembered even though nothing was shown, which lets showFooter() show the
    // banner at once.
    EXPECT_TRUE(w.ad->isReadyFooter());
    w.ad->showFooter();
    w.report("didLoad", "bn1");
    EXPECT_EQ(w.ext->callCount(MAX + "ShowBanner"), 2);  // the show, then the new report
    // The reward notice of any unit pays the rewarded video in progress.
    w.loadRewarded();
    w.ad->playRewardedAd("x", w.recorder());
    w.report("didRewardUser", "unit-of-no-one");
    w.report("didHide", "rv1");
    w.h.stepWithMs(11, 100);
    // The video was closed early and without a tap, so only the notice can have earned this
    // "finished".
    EXPECT_EQ(w.answers, std::vector<std::string>{"finished"});
}

TEST(AppLovinMaxRevenue, ARevenueThatIsNotANumberIsDroppedBeforeItIsReported) {
    AdWorld w;
    rt::LogCapture log;
    w.started();
    // Emitted directly, because report() sends no format or revenue field.
    w.ext->emit("didPayRevenue", "AdUnitID:rv1,AdFormat:REWARDED,AdNetworkName:Net,Revenue:n/a");
    w.h.step();
    EXPECT_TRUE(log.contains("didPayRevenue() @ 収益額が数値ではないため報告しない: n/a"));
    // Has to be checked before the valid event below, which writes the very line that must be
    // absent here.
    EXPECT_FALSE(log.contains("logAdImpression()"));
    w.ext->emit("didPayRevenue", "AdUnitID:rv1,AdFormat:REWARDED,AdNetworkName:Net,Revenue:0.0125");
    w.h.step();
    EXPECT_TRUE(log.contains("logAdImpression() @ rv1 REWARDED Net 0.012500 USD"));
}

}  // namespace

namespace {

TEST(AdManagerOwnAdverts, OnAPhoneWithoutAPageTheFullScreenAdvertLeavesTheBannerHiddenAndTheWallRestoresIt) {
    AdWorld w;
    rt::LogCapture quiet;
    w.started();
    // The banner is loaded and wanted before the own adverts come in, so that hiding and restoring
    // it reach the extension as calls that can be counted.
    w.report("didLoad", "bn1");
    w.ad->showFooter();
    w.ad->useJishaZengamen();
    w.ad->useJishaWall(nullptr, nullptr, nullptr);
    w.ext->clearCalls();
    // This phone has no web views: the page fails at once.
    w.ad->showJishaZengamen();
    EXPECT_EQ(w.ext->callCount(MAX + "HideBanner"), 1);
    EXPECT_FALSE(w.ad->isShownJishaZengamen());
    w.h.stepWithMs(1, 3500);
    EXPECT_EQ(w.ext->callCount(MAX + "ShowBanner"), 0) << "a failed load does not bring the adverts back";
    // The wall's stop does.
    w.ad->showJishaWall();
    ASSERT_NE(w.ad->jishaWall(), nullptr);
    // Called directly in place of the page's own stop. The banner has to return inside this call,
    // as no frame runs before the count.
    w.ad->jishaWall()->call_stop(0);
    EXPECT_EQ(w.ext->callCount(MAX + "ShowBanner"), 1);
    // The wish outlasted the hiding, and that is what tells the wall's stop to bring the banner
    // back.
    EXPECT_TRUE(w.ad->isShownFooter());
}

}  // namespace

// The consent service, tracking authorisation and the opt-in chain over scripted extensions.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "corvane/utility/Device.h"
#include "engine/core/Log.h"
#include "engine/native/ScriptedExtension.h"
#include "engine/platform/headless/Headless.h"
#include "jp/quillmaren/ump/UMP.h"
#include "system/Utils/MyIDFA.h"
#include "system/Utils/MyOptIn.h"
#include "system/Utils/MyPushNotifications.h"
#include "system/Utils/MyUMP.h"

namespace {

const std::string UMPF = "jp.quillmaren.UMP.";
const std::string TRK = "jp.quillmaren.Tracking.";

// Sets the process-wide device strings. Only the pointers are kept, so pass literals.
void platform(const char* os, const char* maker) {
    corvane::Device::setSource([os] { return std::string(os); }, [maker] { return std::string(maker); });
}

// Gives the consent and tracking objects a headless runtime with scripted extensions. onIos() or
// onAndroid() must run before MyUMP or MyIDFA is created; without either the tests use the desktop
// stubs. The status fields are read at each query, so changing one changes the next answer, and a
// test emits the matching event afterwards.
class OptInWorld : public ::testing::Test {
  protected:
    rt::Headless h;
    rt::LogCapture log;
    std::shared_ptr<rt::ScriptedExtension> umpExt;
    std::shared_ptr<rt::ScriptedExtension> trk;
    std::string trackingStatus = MyIDFA::NOT_DETERMINED;
    int consentStatus = 2;  // iOS numbering: 1 required, 2 not required
    bool formAvailable = true;

    void TearDown() override { platform("Windows 10", "Adobe Windows"); }

    void onIos() {
        platform("iPhone OS 17.1", "Adobe iOS");
        umpExt = rt::ScriptedExtension::install(h.runtime(), "jp.quillmaren.UMP");
        umpExt->answer(UMPF + "GetConsentStatus",
                       rt::ScriptedExtension::Handler(
                           [this](const rt::ExtensionArgs&) { return rt::ExtensionValue(consentStatus); }));
        umpExt->answer(UMPF + "GetFormStatus",
                       rt::ScriptedExtension::Handler([this](const rt::ExtensionArgs&) {
                           // Form status 1 means that a form can be shown, 2 that there is none.
                           return rt::ExtensionValue(formAvailable ? 1 : 2);
                       }));
        trk = rt::ScriptedExtension::install(h.runtime(), "jp.quillmaren.Tracking");
        trk->answer(TRK + "GetAuthorisationStatus",
                    rt::ScriptedExtension::Handler(
                        [this](const rt::ExtensionArgs&) { return rt::ExtensionValue(trackingStatus); }));
    }
    void onAndroid() {
        platform("Android 14", "Android");
        // No tracking extension and no scripted consent status here: trk stays null, and a test
        // that needs a status sets its own answer.
        umpExt = rt::ScriptedExtension::install(h.runtime(), "jp.quillmaren.UMP");
    }
};

// ---- consent service

TEST(MyUMPDelays, GrowToThirtyTwoSeconds) {
    // Attempt n waits 1000 ms doubled n - 1 times: the sixth gives 32000, and the seventh would
    // give 64000 but is held at 32000. Counting starts at 1, hence the n - 1 below.
    const int64_t expected[] = {1000, 2000, 4000, 8000, 16000, 32000, 32000, 32000};
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(MyUMP::retryDelayMs(n), expected[n - 1]) << n;
}

TEST_F(OptInWorld, NetworkFailuresAreRetriedUntilTheUpdateSucceeds) {
    onAndroid();
    MyUMP ump;
    std::vector<std::pair<bool, int64_t>> ends;
    std::vector<int64_t> sent;
    umpExt->answer(
        UMPF + "RequestConsentInfoUpdate", rt::ScriptedExtension::Handler([&](const rt::ExtensionArgs&) {
            // The time is recorded before the answer is chosen, so sizes 1 to 3 fail with the
            // network code and the fourth request succeeds. The event is emitted inside the
            // request, so the code must cope with an answer that comes before the call returns.
            sent.push_back(h.runtime().clock().monotonicMs());
            umpExt->emit(sent.size() <= 3 ? "consent_info_update_failure" : "consent_info_update_success",
                         sent.size() <= 3 ? R"({"error_code":2,"message":"offline"})" : "");
            return rt::ExtensionValue();
        }));
    ump.requestConsentInfoUpdate([&](bool ok) { ends.push_back({ok, h.runtime().clock().monotonicMs()}); });
    // 600 frames of 20 ms are 12 s, enough for the waits of 1, 2 and 4 s; the loop stops as soon
    // as the caller is answered.
    for (int i = 0; i < 600 && ends.empty(); ++i) h.stepWithMs(1, 20);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0].first);
    ASSERT_EQ(sent.size(), 4u);
    // The retry can fire only on a frame, so the measured gap may be off by some 20 ms frames; 60
    // ms allows three.
    EXPECT_NEAR(sent[1] - sent[0], 1000, 60);
    EXPECT_NEAR(sent[2] - sent[1], 2000, 60);
    EXPECT_NEAR(sent[3] - sent[2], 4000, 60);
    EXPECT_EQ(ump.retryCount(), 3);
}

TEST_F(OptInWorld, ASecondUpdateTakesThePlaceOfTheFirstWhoseCallerIsAnsweredAtOnce) {
    onAndroid();
    MyUMP ump;
    int sent = 0;
    umpExt->answer(UMPF + "RequestConsentInfoUpdate",
                   rt::ScriptedExtension::Handler([&](const rt::ExtensionArgs&) {
                       // Only counts, so each test step decides when and how the extension
                       // answers.
                       ++sent;
                       return rt::ExtensionValue();
                   }));
    std::vector<std::string> ends;
    ump.requestConsentInfoUpdate(
        [&](bool ok) { ends.push_back(std::string("first:") + (ok ? "ok" : "ng")); });
    // Puts the first update into its retry wait, the state in which the second call has to replace
    // it.
    umpExt->emit("consent_info_update_failure", R"({"error_code":2,"message":"offline"})");
    h.stepWithMs(2, 100);  // the network failure waits 1 s for its retry
    ASSERT_EQ(sent, 1);
    ump.requestConsentInfoUpdate(
        [&](bool ok) { ends.push_back(std::string("second:") + (ok ? "ok" : "ng")); });
    EXPECT_EQ(ends, std::vector<std::string>{"first:ng"});
    EXPECT_EQ(sent, 2) << "the new update is sent at once";
    // Two seconds run past the moment when the first update's retry was due, so a timer still
    // alive would raise sent to 3.
    h.stepWithMs(20, 100);
    EXPECT_EQ(sent, 2) << "the first's retry gave way to it";
    umpExt->emit("consent_info_update_success");
    h.step(2);
    EXPECT_EQ(ends, (std::vector<std::string>{"first:ng", "second:ok"}));
}

// Both calls ask for a form to be loaded, but only one load event follows. A single Show proves
// that the first call's listeners are gone; otherwise that event would open the form twice.
TEST_F(OptInWorld, ASecondFormTakesThePlaceOfTheFirstWhoseCallerIsAnsweredAtOnce) {
    onIos();
    MyUMP ump;
    std::vector<std::string> ends;
    ump.showConsentForm([&] { ends.push_back("first"); });
    ump.showConsentForm([&] { ends.push_back("second"); });
    EXPECT_EQ(ends, std::vector<std::string>{"first"});
    EXPECT_EQ(umpExt->callCount(UMPF + "LoadConsentForm"), 2);
    umpExt->emit("consent_form_load_success");
    h.step(2);
    EXPECT_EQ(umpExt->callCount(UMPF + "Show"), 1);
    umpExt->emit("consent_form_dismissed");
    h.step(2);
    EXPECT_EQ(ends, (std::vector<std::string>{"first", "second"}));
}

TEST_F(OptInWorld, OtherFailuresEndTheUpdateAtOnce) {
    struct Case {
        bool ios;
        int code;
    };
    for (Case c : {Case{true, 4}, Case{false, 4}}) {  // iOS misconfiguration, Android timeout
        SCOPED_TRACE(c.ios);
        c.ios ? onIos() : onAndroid();
        // The service in the runtime was made in the previous round, over the extension of that
        // round. Disposing it lets the new MyUMP work with the extension just installed.
        if (auto* old = h.runtime().findService<quillmaren::ump::UMP>()) old->dispose();
        MyUMP ump;
        // An optional tells a caller who was never answered from one who was answered with false.
        std::optional<bool> end;
        ump.requestConsentInfoUpdate([&](bool ok) { end = ok; });
        // Builds {"error_code":4}. The number is the platform's own: 4 stands for different
        // failures on iOS and Android, and neither is the network failure that gets retried.
        umpExt->emit("consent_info_update_failure", R"({"error_code":)" + std::to_string(c.code) + "}");
        h.step(2);
        ASSERT_TRUE(end.has_value());
        EXPECT_FALSE(*end);
        EXPECT_EQ(ump.retryCount(), 0);
    }
}

// Both questions answer false for an unknown status, so neither may be read as the opposite of the
// other.
TEST_F(OptInWorld, AnUnknownStatusIsNeitherObtainedNorRequired) {
    onAndroid();
    umpExt->answer(UMPF + "GetConsentStatus", rt::ExtensionValue(0));
    MyUMP ump;
    EXPECT_FALSE(ump.isConsentObtained());
    EXPECT_FALSE(ump.isConsentRequired());
    EXPECT_TRUE(log.contains("isConsentObtained() @ 同意ステータスが Unknown でした。"));
    EXPECT_TRUE(log.contains("isConsentRequired() @ 同意ステータスが Unknown でした。"));
}

TEST_F(OptInWorld, AFormThatIsNotAvailableEndsOnceAndLeavesNoListener) {
    onIos();
    formAvailable = false;
    MyUMP ump;
    int ends = 0;
    ump.showConsentForm([&] { ++ends; });
    // The load itself succeeds; it is the form status, asked afterwards, that says there is
    // nothing to show.
    umpExt->emit("consent_form_load_success");
    h.step(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(umpExt->callCount(UMPF + "Show"), 0);
    auto& service = quillmaren::ump::UMP::service(h.runtime());
    // A listener left behind would react to the next load and answer this finished caller a second
    // time.
    EXPECT_EQ(service.listenerCount(quillmaren::ump::CONSENT_FORM_LOAD_SUCCESS), 0u);
    EXPECT_TRUE(log.contains("consentFormLoadSuccessHandler() @ 同意フォーム利用不可"));
}

// No platform is set and no frame is run: the stub answers before each call returns, so whatever
// the handlers need must be in place before the request is made.
TEST_F(OptInWorld, TheDesktopStubUpdatesAndClosesTheFormInsideTheCalls) {
    MyUMP ump;
    std::optional<bool> end;
    int closed = 0;
    ump.requestConsentInfoUpdate([&](bool ok) { end = ok; });
    ump.showConsentForm([&] { ++closed; });
    EXPECT_EQ(end, true);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(ump.canRequestAds());
    EXPECT_TRUE(ump.isConsentObtained());
}

// ---- tracking

TEST_F(OptInWorld, TheDesktopGetsADummyIdentifierOneSecondLater) {
    MyIDFA idfa;
    EXPECT_FALSE(idfa.isAuthorisationRequired());
    int asked = 0;
    idfa.requestAuthorisation([&] { ++asked; });
    EXPECT_EQ(asked, 1) << "a decided status answers at once";
    int fetched = 0;
    idfa.getIDFA([&] { ++fetched; });
    // 900 ms is just short of the one-second delay; the three frames after it bring the total to
    // 1200 ms.
    h.stepWithMs(1, 900);
    EXPECT_EQ(fetched, 0);
    h.stepWithMs(3, 100);
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(idfa.idfa(), std::optional<std::string>("dummy-idfa"));
}

TEST_F(OptInWorld, OnAPhoneTheQuestionAndTheFetchEndOnceWhateverTheAnswer) {
    onIos();
    MyIDFA idfa;
    int asked = 0;
    idfa.requestAuthorisation([&] { ++asked; });
    // A second while the first is open takes its place: the first is answered at once.
    idfa.requestAuthorisation([&] { asked += 10; });
    // The first caller adds 1 and the second 10, so 1 means that only the first was answered and
    // 11 that each was answered once.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(trk->callCount(TRK + "RequestAuthorisation"), 2);
    trackingStatus = "denied";
    trk->emit("authorisationRequestComplete", "denied");
    h.step(2);
    EXPECT_EQ(asked, 11);
    int fetched = 0;
    idfa.getIDFA([&] { ++fetched; });
    idfa.getIDFA([&] { fetched += 10; });
    EXPECT_EQ(fetched, 1);
    // An error ends the fetch like a result does: the caller is answered, but no identifier is
    // kept.
    trk->emit("idfaError", "none");
    h.step(2);
    EXPECT_EQ(fetched, 11);
    EXPECT_FALSE(idfa.hasIDFA());
    idfa.getIDFA([&] { ++fetched; });
    // Still 11, because a fetch after a failed one asks the extension again and waits for its
    // event.
    EXPECT_EQ(fetched, 11);
    trk->emit("idfaComplete", "00000000-0000-0000-0000-000000000000");
    h.step(2);
    EXPECT_TRUE(idfa.hasIDFA());
    EXPECT_FALSE(idfa.hasValidIDFA());
    EXPECT_FALSE(log.contains("00000000-0000")) << "the identifier stays out of the log";
}

// ---- the chain

class ScriptedPush : public MyPushNotifications {
  public:
    // These overrides replace the real push service with plain fields, so the chain's decisions
    // depend only on what a test sets.
    bool isAuthorisationRequired() const override { return required; }
    bool hasAuthorisation() const override { return granted; }
    void requestAuthorisation(std::function<void()> cb) override {
        ++asked;
        // Keeps the callback instead of running it, which leaves the question open until the test
        // calls answer().
        pending = std::move(cb);
    }
    void registerPush(std::function<void()> cb) override {
        ++registered;
        if (cb) cb();
    }
    void answer(bool yes) {
        // The fields change before the callback runs, because the chain goes on to its next step
        // inside that callback and may read them there.
        required = false;
        granted = yes;
        // Takes the callback out before calling it, so a second answer does nothing and a new
        // request made from inside the callback is not lost.
        if (auto cb = std::exchange(pending, nullptr)) cb();
    }
    bool required = false;
    bool granted = false;
    int asked = 0;
    int registered = 0;
    std::function<void()> pending;
};

TEST_F(OptInWorld, OnTheDesktopTheChainCompletesAtCreationAndAgainWithTheIdentifier) {
    ScriptedPush push;
    MyIDFA idfa;
    MyUMP ump;
    // Each completion records the identifier known at that moment, which shows both how often the
    // chain completed and with what.
    std::vector<std::optional<std::string>> runs;
    MyOptIn chain(push, idfa, ump, [&] { runs.push_back(idfa.idfa()); });
    ASSERT_EQ(runs.size(), 1u);
    // The stubs leave nothing to ask, so the constructor already completes; the dummy identifier
    // arrives a second later and causes the second run.
    EXPECT_FALSE(runs[0].has_value());
    EXPECT_TRUE(chain.optInCompleted());
    h.stepWithMs(12, 100);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1], std::optional<std::string>("dummy-idfa"));
    chain.call();
    h.stepWithMs(12, 100);
    EXPECT_EQ(runs.size(), 2u) << "call after completion does nothing";
}

// Follows one whole run with three open questions. Each step starts only when the one before it
// has ended, and the completion waits for the consent form to be dismissed.
TEST_F(OptInWorld, AFirstStartAsksPushThenTrackingThenConsentAndCompletesOnce) {
    onIos();
    consentStatus = 1;  // required
    ScriptedPush push;
    push.required = true;
    MyIDFA idfa;
    MyUMP ump;
    std::vector<std::optional<std::string>> runs;
    MyOptIn chain(push, idfa, ump, [&] { runs.push_back(idfa.idfa()); });
    // The end of the consent update is what builds the chain; only then is it known that a form is
    // required.
    umpExt->emit("consent_info_update_success");
    h.step(2);
    using S = MyOptIn::Step;
    EXPECT_EQ(chain.chain(), (std::deque<S>{S::Push, S::IDFA, S::UMP}));
    EXPECT_EQ(push.asked, 0) << "nothing is asked before call";
    chain.call();
    EXPECT_EQ(push.asked, 1);
    EXPECT_EQ(trk->callCount(TRK + "RequestAuthorisation"), 0);
    // Inside this one call the chain registers for push and goes on to the tracking question,
    // without a frame between.
    push.answer(true);
    EXPECT_EQ(push.registered, 1);
    EXPECT_EQ(trk->callCount(TRK + "RequestAuthorisation"), 1);
    trackingStatus = MyIDFA::AUTHORISED;
    trk->emit("authorisationRequestComplete", "authorised");
    h.step(2);
    // The consent form is loaded only after the identifier has come in, so the fetch belongs to
    // the tracking step.
    trk->emit("idfaComplete", "ABCD-1234");
    h.step(2);
    EXPECT_EQ(umpExt->callCount(UMPF + "LoadConsentForm"), 1);
    EXPECT_TRUE(runs.empty());
    umpExt->emit("consent_form_load_success");
    h.step(2);
    EXPECT_EQ(umpExt->callCount(UMPF + "Show"), 1);
    umpExt->emit("consent_form_dismissed");
    h.step(2);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], std::optional<std::string>("ABCD-1234"));
    EXPECT_FALSE(log.contains("ABCD-1234"));
}

// The form is required by status, but a refused tracking permission makes the chain skip it and
// complete without showing one.
TEST_F(OptInWorld, TrackingRefusedSkipsTheConsentForm) {
    onIos();
    consentStatus = 1;
    ScriptedPush push;
    MyIDFA idfa;
    MyUMP ump;
    int runs = 0;
    MyOptIn chain(push, idfa, ump, [&] { ++runs; });
    umpExt->emit("consent_info_update_success");
    h.step(2);
    chain.call();
    trackingStatus = "denied";
    trk->emit("authorisationRequestComplete", "denied");
    h.step(2);
    // The failed fetch still ends the tracking step; without an end the chain would stop here.
    trk->emit("idfaError", "");
    h.step(2);
    EXPECT_EQ(umpExt->callCount(UMPF + "LoadConsentForm"), 0);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.contains("optInUMP() @ スキップ: 同意確認が不要 (IDFA Auth: false, UMP Required: true)"));
}

TEST_F(OptInWorld, AStepTakenWhileSuspendedWaitsForTheResume) {
    onIos();
    ScriptedPush push;
    push.required = true;
    MyIDFA idfa;
    MyUMP ump;
    int runs = 0;
    MyOptIn chain(push, idfa, ump, [&] { ++runs; });
    umpExt->emit("consent_info_update_success");
    h.step(2);
    chain.call();
    chain.onDeactivate();  // the push question's system dialog
    // The answer comes while the game is suspended, so the finished step must not open the next
    // dialog yet.
    push.answer(false);
    EXPECT_EQ(trk->callCount(TRK + "RequestAuthorisation"), 0) << "the next question waits";
    chain.onActivate();
    // The held step runs inside onActivate itself, with no further event needed.
    EXPECT_EQ(trk->callCount(TRK + "RequestAuthorisation"), 1);
    EXPECT_EQ(runs, 0);
}

TEST_F(OptInWorld, CallBeforeTheUpdateEndsTakesTheOpenQuestionsAndTheUpdatesEndCompletesAgain) {
    onIos();
    consentStatus = 1;  // required, but not known when call() builds the chain
    trackingStatus = MyIDFA::AUTHORISED;
    ScriptedPush push;
    push.required = true;
    MyIDFA idfa;
    MyUMP ump;
    std::vector<std::string> runs;
    MyOptIn chain(push, idfa, ump, [&] { runs.push_back(idfa.idfa().value_or("none")); });
    // The consent extension has not answered yet: the status it gives is unknown.
    umpExt->answer(UMPF + "GetConsentStatus", rt::ExtensionValue(0));
    chain.call();  // the chain holds only the push step, taken at once
    EXPECT_EQ(push.asked, 1);
    // With tracking already decided and the consent status unknown, neither adds a step.
    EXPECT_TRUE(chain.chain().empty());
    trk->emit("idfaComplete", "ID-1");  // the fetch started while building ends
    h.step(2);
    EXPECT_EQ(runs, std::vector<std::string>{"ID-1"});
    // The update ends while the push question is still open: the completion runs with the consent
    // result now known; no consent form is shown in this run.
    umpExt->answer(UMPF + "GetConsentStatus", rt::ExtensionValue(consentStatus));
    umpExt->emit("consent_info_update_success");
    h.step(2);
    // The second run comes from the end of the update, although the push question is still open.
    EXPECT_EQ(runs, (std::vector<std::string>{"ID-1", "ID-1"}));
    push.answer(true);
    // The push answer ends the last step and completes once more, so the completion must tolerate
    // several runs: here one each for the identifier, the update and the push answer.
    EXPECT_EQ(runs.size(), 3u);
    EXPECT_EQ(push.registered, 1);
    EXPECT_EQ(umpExt->callCount(UMPF + "LoadConsentForm"), 0);
    chain.call();
    EXPECT_EQ(push.asked, 1) << "call once the flow has begun does nothing";
}

TEST_F(OptInWorld, CallBeforeTheUpdateEndsWithNothingToAskBuildsTheChainAgainAtTheUpdatesEnd) {
    onIos();
    trackingStatus = MyIDFA::AUTHORISED;
    ScriptedPush push;
    // Push is granted and tracking decided, so no step has a question to put to the player.
    push.granted = true;
    MyIDFA idfa;
    MyUMP ump;
    std::vector<std::string> runs;
    MyOptIn chain(push, idfa, ump, [&] { runs.push_back(idfa.idfa().value_or("none")); });
    chain.call();
    EXPECT_TRUE(chain.optInCompleted()) << "an empty chain completes inside call";
    // Completion runs before the identifier event, so this first run has none to give.
    EXPECT_EQ(runs, std::vector<std::string>{"none"});
    EXPECT_EQ(push.registered, 1);
    trk->emit("idfaComplete", "ID-1");
    h.step(2);
    EXPECT_EQ(runs, (std::vector<std::string>{"none", "ID-1"}));
    // The update's end builds the chain a second time: push is registered again (the service
    // itself skips a second registration) and the identifier fetched again.
    umpExt->emit("consent_info_update_success");
    h.step(2);
    // The update's end completes at once with the identifier from the first fetch; the second
    // fetch is still open.
    EXPECT_EQ(runs, (std::vector<std::string>{"none", "ID-1", "ID-1"}));
    EXPECT_EQ(push.registered, 2);
    EXPECT_EQ(trk->callCount(TRK + "GetIDFA"), 2);
    trk->emit("idfaComplete", "ID-2");
    h.step(2);
    // Four completions in all: from call(), the first fetch, the end of the update and the second
    // fetch, each with the identifier known by then.
    EXPECT_EQ(runs, (std::vector<std::string>{"none", "ID-1", "ID-1", "ID-2"}));
}

}  // namespace

/*
 * Checks the ad interface on its two paths: with phone facts it connects to a native extension,
 * here a scripted one that records calls, gives answers and emits reports; on the desktop it runs
 * the stub. setup() has to come first, and until then operations reach nothing and queries give
 * false. Native reports arrive as MaxEvents on a later frame, while the stub reports inside the
 * call. The instance is a service of the runtime and lasts until dispose().
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/device/DeviceServices.h"
#include "engine/display/Stage.h"
#include "engine/native/ScriptedExtension.h"
#include "engine/platform/headless/Headless.h"
#include "jp/quillmaren/max/Max.h"
#include "jp/quillmaren/max/MaxEvent.h"
#include "jp/quillmaren/max/MaxStub.h"

namespace {

using quillmaren::max::Max;
using quillmaren::max::MaxAdViewPosition;
using quillmaren::max::MaxEvent;
using rt::ExtensionValue;

const std::string PREFIX = "jp.quillmaren.Max.";

// The device texts that make the interface take a runtime for a phone of this platform.
struct Platform {
    const char* name;
    const char* os;
    const char* manufacturer;
};
const Platform PHONES[] = {
    {"iOS", "iPhone OS 17.1 iPhone15,2", "Adobe iOS"},
    {"Android", "Android 14", "Android Linux"},
};

// A headless runtime with phone facts and the extension scripted under its id.
struct NativeWorld {
    // Installs the device facts and the extension before the first max() call, so the interface
    // finds both when it is created and set up.
    explicit NativeWorld(const Platform& p) {
        rt::DeviceSettings phone;
        phone.facts.os = p.os;
        phone.facts.manufacturer = p.manufacturer;
        rt::DeviceServices::install(h.runtime(), std::move(phone));
        ext = rt::ScriptedExtension::install(h.runtime(), std::string(Max::EXTENSION_ID));
    }
    // Fetches the service anew on each call, so after a dispose it gives the new instance and not
    // a stale reference.
    Max& max() { return Max::service(h.runtime()); }
    rt::Stage& stage() { return rt::Stage::of(h.runtime()); }
    // Logs the event's code and unit id as "code/unit". It hears one event name per call, so other
    // names pass unnoticed unless they are asked for too.
    void hear(std::string_view name) {
        max().addEventListener(name, [this](rt::Event& e) {
            auto& m = static_cast<MaxEvent&>(e);
            heard.push_back(m.type() + "/" + m.adUnitID());
        });
    }

    rt::Headless h;
    std::shared_ptr<rt::ScriptedExtension> ext;
    std::vector<std::string> heard;
};

TEST(Max, EachOperationCallsItsFunctionWithItsArgumentsInOrder) {
    struct Case {
        std::function<void(Max&)> op;
        const char* function;
        rt::ExtensionArgs args;
    };
    // Each row runs one operation and names the function and arguments the extension must get.
    // Arguments left out by the caller are still sent: setConsentFlowSettings is given two here
    // and passes three. A banner position travels as its text, so BOTTOM_CENTER becomes
    // bottom_center.
    const std::vector<Case> cases = {
        {[](Max& m) { m.initializeSdk(true); }, "InitializeSdk", {true}},
        {[](Max& m) { m.isInitializedSdk(); }, "IsInitializedSdk", {}},
        {[](Max& m) { m.setHasUserConsent(true); }, "SetHasUserConsent", {true}},
        {[](Max& m) { m.setIsAgeRestrictedUser(false); }, "SetIsAgeRestrictedUser", {false}},
        {[](Max& m) { m.setDoNotSell(true); }, "SetDoNotSell", {true}},
        {[](Max& m) { m.setConsentFlowSettings(false, "https://h/app_p/privacy.html"); },
         "SetConsentFlowSettings",
         {false, "https://h/app_p/privacy.html", ""}},
        {[](Max& m) { m.setDebugUserGeographyGDPR(); }, "SetDebugUserGeographyGDPR", {}},
        {[](Max& m) { m.isMuted(); }, "IsMuted", {}},
        {[](Max& m) { m.setMute(true); }, "SetMute", {true}},
        {[](Max& m) { m.showMediationDebugger(); }, "ShowMediationDebugger", {}},
        {[](Max& m) { m.setCreativeDebuggerEnabled(false); }, "SetCreativeDebuggerEnabled", {false}},
        {[](Max& m) { m.initInterstitialAd("in1"); }, "InitInterstitialAd", {"in1"}},
        {[](Max& m) { m.isReadyInterstitialAd(); }, "IsReadyInterstitialAd", {}},
        {[](Max& m) { m.loadInterstitialAd(); }, "LoadInterstitialAd", {}},
        {[](Max& m) { m.showInterstitialAd(); }, "ShowInterstitialAd", {}},
        {[](Max& m) { m.initRewardedAd("rv1"); }, "InitRewardedAd", {"rv1"}},
        {[](Max& m) { m.isReadyRewardedAd(); }, "IsReadyRewardedAd", {}},
        {[](Max& m) { m.loadRewardedAd(); }, "LoadRewardedAd", {}},
        {[](Max& m) { m.showRewardedAd(); }, "ShowRewardedAd", {}},
        {[](Max& m) { m.createBanner("ban1", MaxAdViewPosition::BOTTOM_CENTER); },
         "CreateBanner",
         {"ban1", "bottom_center"}},
        {[](Max& m) { m.showBanner("ban1"); }, "ShowBanner", {"ban1"}},
        {[](Max& m) { m.hideBanner("ban1"); }, "HideBanner", {"ban1"}},
        {[](Max& m) { m.destroyBanner("ban1"); }, "DestroyBanner", {"ban1"}},
        {[](Max& m) { m.createMRec("rec1"); }, "CreateMRec", {"rec1"}},
        {[](Max& m) { m.updateMRecPosition("rec1", 0.75, 320, -12); },
         "UpdateMRecPosition",
         {"rec1", 0.75, 320, -12}},
        {[](Max& m) { m.showMRec("rec1"); }, "ShowMRec", {"rec1"}},
        {[](Max& m) { m.hideMRec("rec1"); }, "HideMRec", {"rec1"}},
        {[](Max& m) { m.destroyMRec("rec1"); }, "DestroyMRec", {"rec1"}},
    };
    // A fixed count makes a dropped or added row fail here until the number is changed with it.
    ASSERT_EQ(cases.size(), 28u);
    for (const Platform& p : PHONES) {
        SCOPED_TRACE(p.name);
        NativeWorld w(p);
        w.max().setup(w.stage());
        EXPECT_FALSE(w.max().isUseStub());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.function);
            // Forgets the calls of setup and of earlier rows, so the single call expected below
            // can only come from this operation.
            w.ext->clearCalls();
            c.op(w.max());
            // Has to be an ASSERT, since the next lines index the first call.
            ASSERT_EQ(w.ext->calls().size(), 1u);
            EXPECT_EQ(w.ext->calls()[0].name, PREFIX + c.function);
            EXPECT_EQ(w.ext->calls()[0].args, c.args);
        }
    }
}

TEST(Max, QueriesGiveTheExtensionsAnswerAsAFlag) {
    NativeWorld w(PHONES[0]);
    w.max().setup(w.stage());
    EXPECT_FALSE(w.max().isReadyRewardedAd());  // no answer counts as false
    w.ext->answer(PREFIX + "IsReadyRewardedAd", true);
    w.ext->answer(PREFIX + "ShowInterstitialAd", true);
    w.ext->answer(PREFIX + "IsMuted", "yes");  // not a flag
    EXPECT_TRUE(w.max().isReadyRewardedAd());
    EXPECT_TRUE(w.max().showInterstitialAd());
    // The text "yes" is not converted; like a missing answer, it gives false.
    EXPECT_FALSE(w.max().isMuted());
}

TEST(Max, ReportsArriveAFrameLaterAsEventsOfTheirCode) {
    for (const Platform& p : PHONES) {
        SCOPED_TRACE(p.name);
        NativeWorld w(p);
        w.max().setup(w.stage());
        w.hear(MaxEvent::DID_LOAD);
        w.hear("somethingNew");
        // Makes the extension report while LoadRewardedAd is still running, which shows that even
        // such a report waits for the frame and never reaches a listener from inside the caller's
        // own call.
        w.ext->emitOnCall(PREFIX + "LoadRewardedAd", "didLoad", "AdUnitID:rv1, AdNetworkName:Net");
        w.max().loadRewardedAd();
        EXPECT_TRUE(w.heard.empty()) << "reported inside the call";
        w.ext->emit("", "AdUnitID:dropped");
        w.ext->emit("somethingNew", "AdUnitID:x");
        w.h.step();
        // Both reports come through in one step and in the order they were emitted. A code the
        // interface has no constant for still becomes an event of that name.
        EXPECT_EQ(w.heard, (std::vector<std::string>{"didLoad/rv1", "somethingNew/x"}));
    }
}

TEST(Max, BeforeSetupNothingIsCalledAndQueriesAreFalse) {
    NativeWorld w(PHONES[1]);
    Max& m = w.max();
    EXPECT_FALSE(m.isReadyRewardedAd());
    EXPECT_FALSE(m.isReadyInterstitialAd());
    EXPECT_FALSE(m.isInitializedSdk());
    EXPECT_FALSE(m.isMuted());
    EXPECT_FALSE(m.showInterstitialAd());
    EXPECT_FALSE(m.showRewardedAd());
    // Operations without a result are dropped in silence before setup; they neither throw nor
    // reach the extension.
    m.initializeSdk();
    m.createMRec("rec");
    EXPECT_TRUE(w.ext->calls().empty());
}

TEST(Max, AFailedConnectionLeavesItUnconnected) {
    NativeWorld w(PHONES[0]);
    w.ext->failCreation("no extension");
    // The error reaches the caller of setup, and afterwards the interface behaves as if setup had
    // not been called.
    EXPECT_THROW(w.max().setup(w.stage()), std::runtime_error);
    EXPECT_FALSE(w.max().isConnected());
    w.max().initializeSdk();
    EXPECT_TRUE(w.ext->calls().empty());
}

TEST(Max, ASecondSetupChangesNothingAndDisposeForgetsTheInstance) {
    NativeWorld w(PHONES[0]);
    w.max().setup(w.stage());
    // Other values for the trailing arguments make no difference either: the first connection
    // stays and no second context is created.
    w.max().setup(w.stage(), 1, 1);
    EXPECT_EQ(w.ext->contextsCreated(), 1);
    Max* first = &w.max();
    first->dispose();
    EXPECT_EQ(w.ext->liveContexts(), 0);
    Max& fresh = w.max();
    // Tested by its state and not its address, because a new instance may be given the memory of
    // the old one. It needs its own setup.
    EXPECT_FALSE(fresh.isConnected());
    (void)first;
}

TEST(Max, TheDesktopRunsTheStub) {
    rt::Headless h;
    // Installed although the desktop doesn't use it, so that the empty call list below proves the
    // stub took every operation.
    auto ext = rt::ScriptedExtension::install(h.runtime(), std::string(Max::EXTENSION_ID));
    Max& m = Max::service(h.runtime());
    EXPECT_TRUE(Max::isSupported());
    EXPECT_EQ(Max::extensionVersion(), "ERROR");
    m.setup(rt::Stage::of(h.runtime()));
    ASSERT_TRUE(m.isUseStub());
    ASSERT_NE(m.stub(), nullptr);
    // With setup's trailing arguments left out, the rewarded load takes 120 frames and the ads are
    // drawn at scale 2.
    EXPECT_EQ(m.stub()->rewardedDelayFrames(), 120);
    EXPECT_DOUBLE_EQ(m.stub()->adScale(), 2);
    EXPECT_FALSE(m.isMuted());
    m.setMute(true);
    m.setConsentFlowSettings(false, "https://h/p");
    m.setCreativeDebuggerEnabled(true);
    EXPECT_TRUE(m.showRewardedAd()) << "the stub's show counts as shown even without a view";
    EXPECT_TRUE(ext->calls().empty());

    std::vector<std::string> heard;
    // Added before initializeSdk, because the stub's report goes out during that call and a later
    // listener would miss it.
    m.addEventListener(MaxEvent::DID_INITIALIZE_SDK, [&](rt::Event& e) { heard.push_back(e.type()); });
    m.initializeSdk();
    EXPECT_EQ(heard, std::vector<std::string>{"didInitializeSdk"}) << "the stub reports inside the call";
    EXPECT_TRUE(m.isInitializedSdk());
}

}  // namespace

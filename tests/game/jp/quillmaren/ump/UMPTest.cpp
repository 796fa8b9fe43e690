// The consent extension's face: converters per platform, the request's JSON, the desktop stub and
// the native reports turned into events.
#include <gtest/gtest.h>

#include <vector>

#include "corvane/utility/Device.h"
#include "engine/core/Log.h"
#include "engine/native/ScriptedExtension.h"
#include "engine/platform/headless/Headless.h"
#include "jp/quillmaren/ump/ConsentInformation/ConsentInformation.h"
#include "jp/quillmaren/ump/Log.h"
#include "jp/quillmaren/ump/UMP.h"

namespace {

namespace u = quillmaren::ump;
using P = u::FormErrorCode::Platform;

// The platform is read from two device texts, supplied here as functions. They are set without a
// runtime, so a test must choose them before it fetches the interface and put the desktop back
// when it is done.
void onIos() {
    corvane::Device::setSource([] { return std::string("iPhone OS 17.1"); },
                               [] { return std::string("Adobe iOS"); });
}
void onDesktop() {
    corvane::Device::setSource([] { return std::string("Windows 10"); },
                               [] { return std::string("Adobe Windows"); });
}

TEST(UMPConverters, NamesPerPlatform) {
    rt::LogCapture log;
    // The flag swaps the meanings of 1 and 2 and leaves 3 alone. The iOS test below reads 1 as
    // required, so iOS goes by the false column.
    EXPECT_EQ(u::ConsentStatus::convert(1, false), "required");
    EXPECT_EQ(u::ConsentStatus::convert(1, true), "not_required");
    EXPECT_EQ(u::ConsentStatus::convert(2, false), "not_required");
    EXPECT_EQ(u::ConsentStatus::convert(2, true), "required");
    EXPECT_EQ(u::ConsentStatus::convert(3, true), "obtained");
    EXPECT_EQ(u::ConsentStatus::convert(9, true), "unknown");
    // The same number means different things per platform: 2 has a name on Android but none on
    // iOS. A number without a name comes back as its digits, so the caller still gets the code.
    EXPECT_EQ(u::FormErrorCode::convert(2, P::Android), "internet_error");
    EXPECT_EQ(u::FormErrorCode::convert(8, P::Ios), "timeout");
    EXPECT_EQ(u::FormErrorCode::convert(2, P::Ios), "2");
    EXPECT_EQ(u::FormErrorCode::convert(6, P::Android), "6");
    EXPECT_TRUE(log.contains("FormErrorCode.convert() @ Unsupported value => 6"));
    EXPECT_EQ(u::FormErrorCode::convert(1, P::Other), "1");
    // Takes the platform's text as well as a number. Here an unsupported value becomes unknown and
    // is logged, where the error codes would return the digits.
    EXPECT_EQ(u::PrivacyOptionsRequirementStatus::convert("REQUIRED"), "required");
    EXPECT_EQ(u::PrivacyOptionsRequirementStatus::convert(5), "unknown");
    EXPECT_TRUE(log.contains("PrivacyOptionsRequirementStatus.convert() @ Unsupported value => 5"));
    EXPECT_EQ(u::RequestErrorCode::convert(3), "network");
    EXPECT_EQ(u::FormStatus::convert(7), "7");
    EXPECT_EQ(u::DebugGeography::convert(2), "not_eea");
}

TEST(UMPRequest, ParametersSerialiseOnlyWhatIsSet) {
    // The age tag is written even when it was not set, and the optional parts are left out.
    EXPECT_EQ(u::ConsentRequestParameters{}.toJson(), R"({"tagForUnderAgeOfConsent":false})");
    auto empty =
        u::ConsentRequestParametersBuilder()
            .setConsentDebugSettings(u::ConsentDebugSettingsBuilder().setDebugGeography("moon").build())
            .build();
    // "moon" is no known geography, so it is dropped, but the debug settings were given and stay
    // as an empty object.
    EXPECT_EQ(empty.toJson(), R"({"consentDebugSettings":{},"tagForUnderAgeOfConsent":false})");
    auto full =
        u::ConsentRequestParametersBuilder()
            .setTagForUnderAgeOfConsent(true)
            .setAdMobAppId("app")
            .setConsentDebugSettings(
                u::ConsentDebugSettingsBuilder().addTestDeviceHashedId("h1").setDebugGeography("eea").build())
            .build();
    // The two raw strings are joined into one by the compiler. The keys come in alphabetical
    // order, whatever the order of the setters, and "eea" is sent as the number 1.
    EXPECT_EQ(
        full.toJson(),
        R"({"adMobAppId":"app","consentDebugSettings":{"debugGeography":1,"testDeviceHashedIds":["h1"]},)"
        R"("tagForUnderAgeOfConsent":true})");
}

// Every event the interface raises, with its class's own parts.
struct Seen {
    std::vector<std::string> types;
    // One entry per event, empty when the event has no error, so an index here matches the same
    // index in types. The forms list grows on load reports alone and has its own count.
    std::vector<std::optional<u::FormError>> errors;
    std::vector<std::shared_ptr<u::ConsentForm>> forms;  // of the load reports
    // The listeners capture this, so a Seen has to stay in place for as long as events may come.
    void listen(u::UMP& ump) {
        for (auto t : {u::CONSENT_INFO_UPDATE_SUCCESS, u::CONSENT_INFO_UPDATE_FAILURE})
            ump.addEventListener(t, [this](rt::Event& e) {
                // The cast of a reference below throws if the event is of another class, so
                // listening also checks that each name comes with its class. It needs the full
                // event type, which the listener receives only as the base.
                types.push_back(e.type());
                errors.push_back(dynamic_cast<u::ConsentInformationEvent&>(e).error);
            });
        for (auto t : {u::CONSENT_FORM_LOAD_SUCCESS, u::CONSENT_FORM_LOAD_FAILURE})
            ump.addEventListener(t, [this](rt::Event& e) {
                types.push_back(e.type());
                auto& load = dynamic_cast<u::ConsentFormLoadEvent&>(e);
                errors.push_back(load.error);
                forms.push_back(load.consentForm);
            });
        ump.addEventListener(u::CONSENT_FORM_DISMISSED, [this](rt::Event& e) {
            types.push_back(e.type());
            errors.push_back(dynamic_cast<u::ConsentFormEvent&>(e).error);
        });
    }
};

TEST(UMPStubTest, TheDesktopStubAnswersInsideTheCall) {
    // Has to come before the service is fetched, as the device texts decide between the stub and
    // the extension.
    onDesktop();
    rt::Headless h;
    u::UMP& ump = u::UMP::service(h.runtime());
    EXPECT_TRUE(ump.isUseStub());
    EXPECT_EQ(u::Log::className(), "UMP");
    EXPECT_EQ(u::UMP::VERSION(), "ERROR") << "no extension package is installed on the desktop";
    Seen seen;
    seen.listen(ump);
    u::ConsentInformation& info = ump.getConsentInformation();
    // Both ways in lead to the same object, held by the runtime.
    EXPECT_EQ(&info, &u::ConsentInformation::getInstance(h.runtime()));
    info.requestConsentInfoUpdate({});
    // No frame is stepped in this test: the stub raises its events before the call returns.
    ASSERT_EQ(seen.types, std::vector<std::string>{"consent_info_update_success"});
    EXPECT_EQ(info.getConsentStatus(), "not_required");
    EXPECT_EQ(info.getPrivacyOptionsRequirementStatus(), "not_required");
    EXPECT_TRUE(info.canRequestAds());
    EXPECT_TRUE(info.isConsentFormAvailable());
    EXPECT_EQ(ump.getDebugGeography(), "disabled");
    EXPECT_FALSE(ump.isTestDevice());
    ump.loadConsentForm();
    ASSERT_EQ(seen.types.back(), "consent_form_load_success");
    ASSERT_NE(seen.forms.back(), nullptr) << "a loaded form comes with the report";
    // Showing is asked of the loaded form and not of the interface, yet the dismissal is heard on
    // the interface. No error means that the form was closed normally.
    seen.forms.back()->show();
    EXPECT_EQ(seen.types.back(), "consent_form_dismissed");
    EXPECT_FALSE(seen.errors.back().has_value());
}

TEST(UMPNative, CallsByNameAndTurnsReportsIntoEvents) {
    onIos();
    rt::Headless h;
    rt::LogCapture log;
    auto ext = rt::ScriptedExtension::install(h.runtime(), "jp.quillmaren.UMP");
    ext->answer("jp.quillmaren.UMP.GetConsentStatus", rt::ExtensionValue(1));
    u::UMP& ump = u::UMP::service(h.runtime());
    EXPECT_FALSE(ump.isUseStub());
    u::ConsentInformation& info = u::ConsentInformation::getInstance(h.runtime());
    EXPECT_EQ(info.getConsentStatus(), "required");
    Seen seen;
    seen.listen(ump);
    info.requestConsentInfoUpdate({});
    ASSERT_EQ(ext->callCount("jp.quillmaren.UMP.RequestConsentInfoUpdate"), 1);
    // The request travels as one JSON text in the first argument; default parameters still give
    // the age tag.
    EXPECT_EQ(ext->calls().back().args.at(0).stringOr(""), R"({"tagForUnderAgeOfConsent":false})");
    // Of the seven reports that follow, three become events: this failure and the first two
    // dismissals.
    ext->emit("consent_info_update_failure", R"({"error_code":3,"message":"offline"})");
    ext->emit("consent_info_update_failure", "not json");
    ext->emit("consent_form_dismissed", "");
    ext->emit("consent_form_dismissed", R"({"error_code":8,"message":"slow"})");
    ext->emit("consent_form_dismissed", "<html>");
    ext->emit("consent_info_update_later", "");
    ext->emit("something_else", "");
    // Native reports wait for the runtime's frames, so nothing has been heard before this.
    h.step(2);
    // A failure whose level is no JSON, and a known prefix with a name outside the list, raise nothing.
    ASSERT_EQ(seen.types, (std::vector<std::string>{"consent_info_update_failure", "consent_form_dismissed",
                                                    "consent_form_dismissed"}));
    // The code is named by the kind of report: 3 in an update failure is a request error, network,
    // while 8 in a dismissal is a form error, timeout on iOS. The original number is kept beside
    // the name.
    EXPECT_EQ(seen.errors[0]->getErrorCode(), "network");
    EXPECT_EQ(seen.errors[0]->getMessage(), "offline");
    EXPECT_EQ(seen.errors[0]->getOriginalErrorCode(), 3);
    EXPECT_FALSE(seen.errors[1].has_value());
    EXPECT_EQ(seen.errors[2]->getErrorCode(), "timeout");
    EXPECT_TRUE(log.contains("Received unsupported status event. EventCode: something_else"));
    // Puts the desktop texts back, as they would otherwise carry over into the tests that run
    // next.
    onDesktop();
}

TEST(UMPNative, TheConsentInformationAndALoadedFormReachTheExtension) {
    onIos();
    rt::Headless h;
    auto ext = rt::ScriptedExtension::install(h.runtime(), "jp.quillmaren.UMP");
    const std::string F = "jp.quillmaren.UMP.";
    ext->answer(F + "CanRequestAds", rt::ExtensionValue(true));
    ext->answer(F + "GetPrivacyOptionsRequirementStatus", rt::ExtensionValue("REQUIRED"));
    // Status 1 counts as available. On iOS the availability is worked out from this answer, so the
    // extension's own query of that name must stay uncalled.
    ext->answer(F + "GetFormStatus", rt::ExtensionValue(1));
    u::UMP& ump = u::UMP::service(h.runtime());
    u::ConsentInformation& info = ump.getConsentInformation();
    EXPECT_TRUE(info.canRequestAds());
    EXPECT_EQ(info.getPrivacyOptionsRequirementStatus(), "required");
    EXPECT_TRUE(info.isConsentFormAvailable()) << "iOS asks the form status";
    EXPECT_EQ(ext->callCount(F + "IsConsentFormAvailable"), 0);
    info.reset();
    EXPECT_EQ(ext->callCount(F + "Reset"), 1);
    info.requestConsentInfoUpdate(
        u::ConsentRequestParametersBuilder().setTagForUnderAgeOfConsent(true).build());
    EXPECT_EQ(ext->calls().back().args.at(0).stringOr(""), R"({"tagForUnderAgeOfConsent":true})");

    Seen seen;
    seen.listen(ump);
    ump.loadConsentForm();
    EXPECT_EQ(ext->callCount(F + "LoadConsentForm"), 1);
    ext->emit("consent_form_load_failure", R"({"error_code":2,"message":"gone"})");
    ext->emit("consent_form_load_success", "");
    h.step(2);
    // An ASSERT, because the lines below index both entries. The two load reports arrive in the
    // order they were emitted, failure first.
    ASSERT_EQ(seen.forms.size(), 2u);
    EXPECT_EQ(seen.forms[0], nullptr) << "a failed load has no form";
    // The number 2 is read as a form status and gives unavailable; as an iOS form error it would
    // have no name and come back as "2".
    EXPECT_EQ(seen.errors[0]->getErrorCode(), "unavailable") << "iOS names a load failure by the form status";
    ASSERT_NE(seen.forms[1], nullptr);
    // A loaded form is not shown by itself: the extension's Show runs when the caller asks the
    // form for it.
    EXPECT_EQ(ext->callCount(F + "Show"), 0);
    seen.forms[1]->show();
    EXPECT_EQ(ext->callCount(F + "Show"), 1);

    // After the interface is disposed, the consent information is a new one that reaches the
    // new interface.
    ump.dispose();
    // Looks the service up without making one, so null proves that dispose took the consent
    // information with it. The references info and ump must not be used from here on.
    EXPECT_EQ(h.runtime().findService<u::ConsentInformation>(), nullptr);
    // canRequestAds was already called once above, so the counts are cleared to make the 1 below
    // belong to the new object.
    ext->clearCalls();
    // getInstance alone is enough to reach the extension again; the test doesn't fetch the
    // interface itself first.
    EXPECT_TRUE(u::ConsentInformation::getInstance(h.runtime()).canRequestAds());
    EXPECT_EQ(ext->callCount(F + "CanRequestAds"), 1);
    onDesktop();
}

TEST(UMPNative, WithoutTheExtensionTheFormOperationsFailAndTheQueriesAnswerTheirDefaults) {
    onIos();
    rt::Headless h;
    rt::LogCapture quiet;
    u::UMP& ump = u::UMP::service(h.runtime());  // nothing installed under the id
    Seen seen;
    seen.listen(ump);
    u::ConsentInformation& info = ump.getConsentInformation();
    // With nothing to ask, the queries give defaults that hold ads back: the status is unknown and
    // requests are not allowed.
    EXPECT_EQ(info.getConsentStatus(), "unknown");
    EXPECT_FALSE(info.canRequestAds());
    info.requestConsentInfoUpdate({});
    EXPECT_TRUE(seen.types.empty()) << "the update raises nothing without the extension";
    ump.loadConsentForm();
    ump.showPrivacyOptionsForm();
    // Both failures are raised inside their calls, with no frame stepped. A caller waiting for a
    // form is thus always answered, while one waiting for the update hears nothing.
    ASSERT_EQ(seen.types, (std::vector<std::string>{"consent_form_load_failure", "consent_form_dismissed"}));
    for (const auto& e : seen.errors) {
        ASSERT_TRUE(e.has_value());
        // The number -1 is made on this side, as there is no extension to send one, and the
        // message tells the cause.
        EXPECT_EQ(e->getOriginalErrorCode(), -1);
        EXPECT_EQ(e->getErrorCode(), "");
        EXPECT_EQ(e->getMessage(), "Context is null.");
    }
    onDesktop();
}

}  // namespace

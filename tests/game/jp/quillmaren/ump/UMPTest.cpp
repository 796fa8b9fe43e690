// The consent extension's face: converters per platform, the request's JSON, the desktop stub and
// the native reports turned into events.
#include <gtest/gtest.h>

#include <vector>

#include "corvane/utility/Device.h"
#include "engine/core/Log.h"
#include "engine/native/ScriptedExtension.h"
#include "engine/platform/headless/Headless.h"
#include "jp/quillmaren/ump/UMP.h"

namespace {

namespace u = quillmaren::ump;
using P = u::FormErrorCode::Platform;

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
    EXPECT_EQ(u::ConsentStatus::convert(1, false), "required");
    EXPECT_EQ(u::ConsentStatus::convert(1, true), "not_required");
    EXPECT_EQ(u::ConsentStatus::convert(2, false), "not_required");
    EXPECT_EQ(u::ConsentStatus::convert(2, true), "required");
    EXPECT_EQ(u::ConsentStatus::convert(3, true), "obtained");
    EXPECT_EQ(u::ConsentStatus::convert(9, true), "unknown");
    EXPECT_EQ(u::FormErrorCode::convert(2, P::Android), "internet_error");
    EXPECT_EQ(u::FormErrorCode::convert(8, P::Ios), "timeout");
    EXPECT_EQ(u::FormErrorCode::convert(2, P::Ios), "2");
    EXPECT_EQ(u::FormErrorCode::convert(6, P::Android), "6");
    EXPECT_TRUE(log.contains("FormErrorCode.convert() @ Unsupported value => 6"));
    EXPECT_EQ(u::FormErrorCode::convert(1, P::Other), "1");
    EXPECT_EQ(u::PrivacyOptionsRequirementStatus::convert("REQUIRED"), "required");
    EXPECT_EQ(u::PrivacyOptionsRequirementStatus::convert(5), "unknown");
    EXPECT_TRUE(log.contains("PrivacyOptionsRequirementStatus.convert() @ Unsupported value => 5"));
    EXPECT_EQ(u::RequestErrorCode::convert(3), "network");
    EXPECT_EQ(u::FormStatus::convert(7), "7");
    EXPECT_EQ(u::DebugGeography::convert(2), "not_eea");
}

TEST(UMPRequest, ParametersSerialiseOnlyWhatIsSet) {
    EXPECT_EQ(u::ConsentRequestParameters{}.toJson(), R"({"tagForUnderAgeOfConsent":false})");
    auto empty =
        u::ConsentRequestParametersBuilder()
            .setConsentDebugSettings(u::ConsentDebugSettingsBuilder().setDebugGeography("moon").build())
            .build();
    EXPECT_EQ(empty.toJson(), R"({"consentDebugSettings":{},"tagForUnderAgeOfConsent":false})");
    auto full =
        u::ConsentRequestParametersBuilder()
            .setTagForUnderAgeOfConsent(true)
            .setAdMobAppId("app")
            .setConsentDebugSettings(
                u::ConsentDebugSettingsBuilder().addTestDeviceHashedId("h1").setDebugGeography("eea").build())
            .build();
    EXPECT_EQ(
        full.toJson(),
        R"({"adMobAppId":"app","consentDebugSettings":{"debugGeography":1,"testDeviceHashedIds":["h1"]},)"
        R"("tagForUnderAgeOfConsent":true})");
}

struct Seen {
    std::vector<std::string> types;
    std::vector<std::optional<u::FormError>> errors;
    void listen(u::UMP& ump) {
        for (auto t : {u::CONSENT_INFO_UPDATE_SUCCESS, u::CONSENT_INFO_UPDATE_FAILURE,
                       u::CONSENT_FORM_LOAD_SUCCESS, u::CONSENT_FORM_LOAD_FAILURE, u::CONSENT_FORM_DISMISSED})
            ump.addEventListener(t, [this](rt::Event& e) {
                types.push_back(e.type());
                errors.push_back(static_cast<u::UMPEvent&>(e).error);
            });
    }
};

TEST(UMPStubTest, TheDesktopStubAnswersInsideTheCall) {
    onDesktop();
    rt::Headless h;
    u::UMP& ump = u::UMP::service(h.runtime());
    EXPECT_TRUE(ump.isUseStub());
    Seen seen;
    seen.listen(ump);
    ump.requestConsentInfoUpdate({});
    ASSERT_EQ(seen.types, std::vector<std::string>{"consent_info_update_success"});
    EXPECT_EQ(ump.getConsentStatus(), "not_required");
    EXPECT_TRUE(ump.canRequestAds());
    ump.loadConsentForm();
    ump.show();
    EXPECT_EQ(seen.types.back(), "consent_form_dismissed");
}

TEST(UMPNative, CallsByNameAndTurnsReportsIntoEvents) {
    onIos();
    rt::Headless h;
    rt::LogCapture log;
    auto ext = rt::ScriptedExtension::install(h.runtime(), "jp.quillmaren.UMP");
    ext->answer("jp.quillmaren.UMP.GetConsentStatus", rt::ExtensionValue(1));
    u::UMP& ump = u::UMP::service(h.runtime());
    EXPECT_FALSE(ump.isUseStub());
    EXPECT_EQ(ump.getConsentStatus(), "required");
    Seen seen;
    seen.listen(ump);
    ump.requestConsentInfoUpdate({});
    ASSERT_EQ(ext->callCount("jp.quillmaren.UMP.RequestConsentInfoUpdate"), 1);
    EXPECT_EQ(ext->calls().back().args.at(0).stringOr(""), R"({"tagForUnderAgeOfConsent":false})");
    ext->emit("consent_info_update_failure", R"({"error_code":3,"message":"offline"})");
    ext->emit("consent_info_update_failure", "not json");
    ext->emit("consent_form_dismissed", "");
    ext->emit("consent_form_dismissed", R"({"error_code":8,"message":"slow"})");
    ext->emit("something_else", "");
    h.step(2);
    ASSERT_EQ(seen.types.size(), 4u);
    EXPECT_EQ(seen.errors[0]->getErrorCode(), "network");
    EXPECT_EQ(seen.errors[0]->getMessage(), "offline");
    EXPECT_EQ(seen.errors[1]->getOriginalErrorCode(), -1) << "a level that is no JSON still fails";
    EXPECT_FALSE(seen.errors[2].has_value());
    EXPECT_EQ(seen.errors[3]->getErrorCode(), "timeout");
    EXPECT_TRUE(log.contains("Received unsupported status event. EventCode: something_else"));
    onDesktop();
}

}  // namespace

#include "jp/quillmaren/ump/UMPTypes.h"

#include <nlohmann/json.hpp>

#include "jp/quillmaren/ump/Log.h"

namespace quillmaren::ump {

namespace {

std::string unsupported(const char* converter, const std::string& value, std::string result) {
    Log::w(std::string(converter) + ".convert() @ Unsupported value => " + value);
    return result;
}

}  // namespace

std::string ConsentStatus::convert(int value, bool android) {
    switch (value) {
        case 0:
            return UNKNOWN;
        case 1:
            return android ? NOT_REQUIRED : REQUIRED;
        case 2:
            return android ? REQUIRED : NOT_REQUIRED;
        case 3:
            return OBTAINED;
        default:
            return unsupported("ConsentStatus", std::to_string(value), UNKNOWN);
    }
}

std::string FormStatus::convert(int value) {
    switch (value) {
        case 0:
            return UNKNOWN;
        case 1:
            return AVAILABLE;
        case 2:
            return UNAVAILABLE;
        default:
            return unsupported("FormStatus", std::to_string(value), std::to_string(value));
    }
}

std::string PrivacyOptionsRequirementStatus::convert(int value) {
    switch (value) {
        case 0:
            return UNKNOWN;
        case 1:
            return NOT_REQUIRED;
        case 2:
            return REQUIRED;
        default:
            return unsupported("PrivacyOptionsRequirementStatus", std::to_string(value), UNKNOWN);
    }
}

std::string PrivacyOptionsRequirementStatus::convert(std::string_view value) {
    if (value == "UNKNOWN") return UNKNOWN;
    if (value == "NOT_REQUIRED") return NOT_REQUIRED;
    if (value == "REQUIRED") return REQUIRED;
    return unsupported("PrivacyOptionsRequirementStatus", std::string(value), UNKNOWN);
}

std::string RequestErrorCode::convert(int value) {
    switch (value) {
        case 1:
            return "internal";
        case 2:
            return "invalid_app_id";
        case 3:
            return "network";
        case 4:
            return "misconfiguration";
        default:
            return unsupported("RequestErrorCode", std::to_string(value), std::to_string(value));
    }
}

std::string FormErrorCode::convert(int value, Platform platform) {
    static const char* const ANDROID_CODES[] = {"internal_error", "internet_error", "invalid_operation",
                                                "timeout"};
    static const char* const IOS_CODES[] = {"internal_error", "already_used", "unavailable", "timeout",
                                            "invalid_view_controller"};
    if (platform == Platform::Android && value >= 1 && value <= 4) return ANDROID_CODES[value - 1];
    if (platform == Platform::Ios && value >= 5 && value <= 9) return IOS_CODES[value - 5];
    return unsupported("FormErrorCode", std::to_string(value), std::to_string(value));
}

std::string DebugGeography::convert(int value) {
    switch (value) {
        case 0:
            return DISABLED;
        case 1:
            return EEA;
        case 2:
            return NOT_EEA;
        default:
            return unsupported("DebugGeography", std::to_string(value), std::to_string(value));
    }
}

ConsentDebugSettingsBuilder& ConsentDebugSettingsBuilder::setDebugGeography(std::string_view geography) {
    if (geography == DebugGeography::DISABLED) s_.debugGeography = 0;
    if (geography == DebugGeography::EEA) s_.debugGeography = 1;
    if (geography == DebugGeography::NOT_EEA) s_.debugGeography = 2;
    return *this;
}

std::string ConsentRequestParameters::toJson() const {
    nlohmann::json j = nlohmann::json::object();
    j["tagForUnderAgeOfConsent"] = tagForUnderAgeOfConsent;
    if (adMobAppId) j["adMobAppId"] = *adMobAppId;
    if (consentDebugSettings) {
        nlohmann::json d = nlohmann::json::object();
        if (!consentDebugSettings->testDeviceHashedIds.empty())
            d["testDeviceHashedIds"] = consentDebugSettings->testDeviceHashedIds;
        if (consentDebugSettings->debugGeography != -1)
            d["debugGeography"] = consentDebugSettings->debugGeography;
        j["consentDebugSettings"] = d;
    }
    return j.dump();
}

}  // namespace quillmaren::ump

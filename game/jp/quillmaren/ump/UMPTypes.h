#pragma once
// The consent extension's values as the game names them: status texts and the converters from the
// native SDKs' integer codes (per platform: the two number some states the other way round), the
// request parameters with their JSON form, and the error of a failed operation.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmaren::ump {

struct ConsentStatus {
    static constexpr const char* UNKNOWN = "unknown";
    static constexpr const char* NOT_REQUIRED = "not_required";
    static constexpr const char* REQUIRED = "required";
    static constexpr const char* OBTAINED = "obtained";
    static std::string convert(int value, bool android);
};

struct FormStatus {
    static constexpr const char* UNKNOWN = "unknown";
    static constexpr const char* AVAILABLE = "available";
    static constexpr const char* UNAVAILABLE = "unavailable";
    static std::string convert(int value);
};

struct PrivacyOptionsRequirementStatus {
    static constexpr const char* UNKNOWN = "unknown";
    static constexpr const char* NOT_REQUIRED = "not_required";
    static constexpr const char* REQUIRED = "required";
    static std::string convert(int value);
    static std::string convert(std::string_view value);
};

struct RequestErrorCode {
    static std::string convert(int value);
};

struct FormErrorCode {
    enum class Platform { Android, Ios, Other };
    static std::string convert(int value, Platform platform);
};

struct DebugGeography {
    static constexpr const char* DISABLED = "disabled";
    static constexpr const char* EEA = "eea";
    static constexpr const char* NOT_EEA = "not_eea";
    static std::string convert(int value);
};

class FormError {
  public:
    FormError(int originalErrorCode, std::string errorCode, std::string message)
        : original_(originalErrorCode), code_(std::move(errorCode)), message_(std::move(message)) {}
    int getOriginalErrorCode() const { return original_; }
    const std::string& getErrorCode() const { return code_; }
    const std::string& getMessage() const { return message_; }

  private:
    int original_;
    std::string code_;
    std::string message_;
};

struct ConsentDebugSettings {
    int debugGeography = -1;  // -1: not set
    std::vector<std::string> testDeviceHashedIds;
};

class ConsentDebugSettingsBuilder {
  public:
    ConsentDebugSettingsBuilder& addTestDeviceHashedId(std::string id) {
        s_.testDeviceHashedIds.push_back(std::move(id));
        return *this;
    }
    // "disabled", "eea" or "not_eea"; any other text leaves the value as it was.
    ConsentDebugSettingsBuilder& setDebugGeography(std::string_view geography);
    ConsentDebugSettings build() const { return s_; }

  private:
    ConsentDebugSettings s_;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<std::string> adMobAppId;
    std::optional<ConsentDebugSettings> consentDebugSettings;
    // The JSON text the extension's update takes.
    std::string toJson() const;
};

class ConsentRequestParametersBuilder {
  public:
    ConsentRequestParametersBuilder& setAdMobAppId(std::string id) {
        p_.adMobAppId = std::move(id);
        return *this;
    }
    ConsentRequestParametersBuilder& setConsentDebugSettings(ConsentDebugSettings s) {
        p_.consentDebugSettings = std::move(s);
        return *this;
    }
    ConsentRequestParametersBuilder& setTagForUnderAgeOfConsent(bool tag) {
        p_.tagForUnderAgeOfConsent = tag;
        return *this;
    }
    ConsentRequestParameters build() const { return p_; }

  private:
    ConsentRequestParameters p_;
};

}  // namespace quillmaren::ump

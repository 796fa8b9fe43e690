#pragma once
// One report of the mediation extension: its name (the status code) and the nine payload
// texts read from the status level, each empty when the payload lacks its key.
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace quillmaren::max {

class MaxEvent : public rt::Event {
  public:
    static constexpr std::string_view DID_INITIALIZE_SDK = "didInitializeSdk";
    static constexpr std::string_view DID_LOAD = "didLoad";
    static constexpr std::string_view DID_FAIL_TO_LOAD = "didFailToLoad";
    static constexpr std::string_view DID_DISPLAY = "didDisplay";
    static constexpr std::string_view DID_CLICK = "didClick";
    static constexpr std::string_view DID_HIDE = "didHide";
    static constexpr std::string_view DID_FAIL_TO_DISPLAY = "didFailToDisplay";
    static constexpr std::string_view DID_REWARD_USER = "didRewardUser";
    static constexpr std::string_view DID_AD_EXPANDED = "didAdExpanded";
    static constexpr std::string_view DID_AD_COLLAPSED = "didAdCollapsed";
    static constexpr std::string_view DID_PAY_REVENUE = "didPayRevenue";

    explicit MaxEvent(std::string_view name) : rt::Event(name) {}

    // The event a status message stands for: the code names it, the level is the
    // comma-separated "Key:value" payload.
    static MaxEvent convertEvent(std::string_view code, std::string_view level);

    const std::string& adUnitID() const { return adUnitID_; }
    const std::string& adNetworkName() const { return adNetworkName_; }
    const std::string& placement() const { return placement_; }
    const std::string& creativeId() const { return creativeId_; }
    const std::string& dspName() const { return dspName_; }
    const std::string& adFormat() const { return adFormat_; }
    const std::string& errorCode() const { return errorCode_; }
    const std::string& errorMessage() const { return errorMessage_; }
    // The revenue text as it came, and as a number: 0 for the empty text, not-a-number for
    // a text that is not one.
    const std::string& revenueText() const { return revenue_; }
    double revenue() const;

  private:
    std::string adUnitID_, adNetworkName_, placement_, creativeId_, dspName_, adFormat_, revenue_, errorCode_,
        errorMessage_;
};

}  // namespace quillmaren::max

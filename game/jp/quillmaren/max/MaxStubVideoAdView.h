#pragma once
// The desktop stub's dummy video advert: a full-stage panel whose buttons decide how the
// video ends (watched to the end, stopped, failed). Each control acts on the press.
#include <functional>
#include <memory>
#include <string>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/TextField.h"

namespace quillmaren::max {

class MaxStubVideoAdView : public rt::Sprite {
  public:
    using CloseCallback = std::function<void(bool rewarded, bool failed)>;

    MaxStubVideoAdView(double width, double height);

    void setTitle(const std::string& name);
    void setAdUnitId(const std::string& adUnitId);
    void setUseCloseButton();
    void setUseRewardAndCancelButton();
    // The one receiver of the next press; a press hands it the flags and forgets it.
    void setCloseEventCallback(CloseCallback callback) { callback_ = std::move(callback); }

    rt::TextField& titleText() const { return *title_; }
    rt::TextField& unitText() const { return *unit_; }
    rt::Sprite& closeMark() const { return *closeMark_; }
    rt::Sprite& closeButton() const { return *closeButton_; }
    rt::Sprite& rewardButton() const { return *rewardButton_; }
    rt::Sprite& cancelButton() const { return *cancelButton_; }
    rt::Sprite& failedButton() const { return *failedButton_; }

  private:
    rt::Sprite* makeButton(const std::string& label, double x, double y, bool rewarded, bool failed);
    void press(bool rewarded, bool failed);
    void placeTitle();

    rt::TextField* title_ = nullptr;
    rt::TextField* unit_ = nullptr;
    rt::Sprite* closeMark_ = nullptr;
    rt::Sprite* closeButton_ = nullptr;
    rt::Sprite* rewardButton_ = nullptr;
    rt::Sprite* cancelButton_ = nullptr;
    rt::Sprite* failedButton_ = nullptr;
    double width_, height_;
    CloseCallback callback_;
};

}  // namespace quillmaren::max

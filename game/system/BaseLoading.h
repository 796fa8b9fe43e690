#pragma once
// The protocol of a loading curtain: an 18-frame clip that closes on frames 2 to 10,
// holds closed on 11 and opens on 12 to 18, with a callback once it has opened.
#include <functional>
#include <string_view>

#include "engine/display/MovieClip.h"

class BaseLoading : public rt::MovieClip {
  public:
    explicit BaseLoading(std::string_view symbol);
    ~BaseLoading() override;

    void setup(rt::MovieClip* innerMc) { inner_ = innerMc; }
    bool isShown() const { return parent() != nullptr; }

    void startFadeOut();
    bool isFadingOut() const { return currentFrame() < 10; }
    bool isFinishedFadeOut() const { return currentFrame() == 10; }
    void keepFadeOut() { gotoAndStop(11); }
    void startFadeIn(std::function<void()> callback = nullptr);
    bool isFadingIn() const { return currentFrame() > 12 && currentFrame() < 17; }
    bool isFinishedFadeIn() const { return currentFrame() == 18; }

    void changeToLoading();
    void changeToPreInter();
    void changeToShowInterNow();

  protected:
    virtual void _startFadeOut();
    virtual void _startFadeIn(std::function<void()> callback);

  private:
    void watch(rt::Event&);

    rt::MovieClip* inner_ = nullptr;
    std::function<void()> fadeInCallback_;
    bool watching_ = false;
};

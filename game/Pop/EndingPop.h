#pragma once
// The ending: over the scene of play a white cover clears, the title logo fades in and out, the
// credits scroll for 90 seconds beside a slide show of seven pictures, then the closing words
// with the days since the first launch fade in, and last the close (bit 1) and share (bit 2)
// buttons, which take taps only once everything has been shown (state 99).
//
// Times are frames of the root's frame rate. The white cover clears by 0.05 a frame; the logo's
// fades take two seconds of frames and those of the closing words and the buttons 48 frames, each
// whole on its last frame.
#include <cstdint>
#include <memory>
#include <string>

#include "Pop/BasePop.h"
#include "lib/EasingAnimHelper.h"

class SlideShowMC;
namespace rt {
class TextField;
}

class EndingPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1, BTN_SHARE = 2;

    static constexpr int ANIM_STAT_START = 0;
    static constexpr int ANIM_STAT_TITLE_DISP = 1;
    static constexpr int ANIM_STAT_TITLE_HIDE = 2;
    static constexpr int ANIM_STAT_END_START = 101;
    static constexpr int ANIM_STAT_TITLE_HONBUN = 4;
    static constexpr int ANIM_STAT_TITLE_BTN_DISP = 7;
    static constexpr int ANIM_STAT_TAIKI = 99;

    static constexpr double ENDROLL_END_Y = -3341.25;
    static constexpr int ENDROLL_TIME_FRAME = 90;  // seconds
    static constexpr int ALPHA_FLAME_NUM = 48;

    // The days line's number: whole days of 24 hours from start to now, "?????" when now lies
    // before the start.
    static std::string elapsedDaysText(int64_t startMs, int64_t nowMs);

    EndingPop();
    // Also closes the footer banner and switches the idle interstitial off.
    void startPop() override;
    void play_loop() override;
    // The buttons stop taking taps and the music fades out.
    void onCloseSyori();
    // The middle of the scene's white fade: the dialog closes behind the white.
    void fadeOutEnd();
    // The credits have reached their end.
    void endEndRollFunction();
    void _delete() override;

    int animStat = ANIM_STAT_START;
    int delayCnt = 0;
    int fadeStep = 0;
    int endRollCnt = 0;
    std::string honbunStr = "Thank you for playing!";
    std::string honbun2Str = "最後まで遊んでくれてありがとう！";
    std::string dateStr;
    EasingAnimHelper endRollAnimHelper;

    std::shared_ptr<rt::DisplayObjectContainer> closeBtn, shareBtn;
    std::shared_ptr<rt::TextField> endHonbunText, endHonbun2Text, dateText;
    std::shared_ptr<rt::DisplayObject> titleLogoMC, whiteFadeMC;
    std::shared_ptr<rt::MovieClip> endRollMC;
    std::shared_ptr<SlideShowMC> slideShowMC;

  private:
    void buttonsTakeTaps(bool on);
    int fps() const;
};

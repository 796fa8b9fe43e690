#pragma once
// The full-screen fade of the scene of play: a black or a white cover that rises, calls back in
// the middle when the screen is fully covered, holds, falls and calls back at the end; or only
// one of the halves; or a six-frame white flash. The owner steps it once per frame and releases
// it, as a rule in its end callback: it never removes itself, and a callback may release it (the
// step that ran the callback touches nothing after it). Placed children: white, dark.
#include <functional>

#include "engine/display/MovieClip.h"

class FadeMC : public rt::MovieClip {
  public:
    using Callback = std::function<void()>;

    static constexpr int FADE_BLACK = 1;
    static constexpr int FADE_WHITE = 2;

    static constexpr int STEP_TAIKI = 1;
    static constexpr int STEP_FADE_DARK = 2;
    static constexpr int STEP_FADE_DARK_2 = 3;
    static constexpr int STEP_FADE_WHITE = 4;
    static constexpr int STEP_FADE_WHITE_2 = 5;
    static constexpr int STEP_FADE_WHITE_SHUTTER = 6;
    static constexpr int STEP_FADE_OUT_WHITE = 7;
    static constexpr int STEP_FADE_IN_WHITE = 8;
    static constexpr int STEP_FADE_OUT_BLACK = 9;
    static constexpr int STEP_FADE_IN_BLACK = 10;

    FadeMC();

    static bool knownKind(int fadeType) { return fadeType == FADE_BLACK || fadeType == FADE_WHITE; }

    void setFade(int fadeType, int chukanTimeTemp, Callback chukanCallBackTemp = {},
                 Callback endCallBackTemp = {});
    void setFadeOut(int fadeType, Callback chukanCallBackTemp = {});
    void setFadeOutFirst(int fadeType);
    void setFadeIn(int fadeType, Callback endCallBackTemp = {});
    void setFadeShutter(Callback endCallBack);
    void play_loop();
    void _delete();

    int fadeStat = 0;
    double chukanTime = 1;
    int delayCnt = 0;
    Callback chukanCallBack;
    Callback endCallBack;

    rt::DisplayObject* white() const { return white_.get(); }
    rt::DisplayObject* dark() const { return dark_.get(); }

  private:
    // Runs a stored callback, taken first so that it may release this fade or start another.
    static void run(Callback& cb);
    bool rise(rt::DisplayObject& layer, double step);
    bool fall(rt::DisplayObject& layer, double step);
    void cover(rt::DisplayObject& layer, double alpha);

    std::shared_ptr<rt::DisplayObject> white_;
    std::shared_ptr<rt::DisplayObject> dark_;
};

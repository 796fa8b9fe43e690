#pragma once
// The dialog protocol: a drawn clip whose inner clip `_mc` holds the buttons and texts, on the
// shared dialog timeline (frame 1 goes to 2 and stops, "open" plays to a stop at 6, "close" to a
// stop at the last frame, 13). A dialog only latches taps into buttonFlg; its owner polls it
// every frame, acts on the bits, clears them, and tears it down once stat has fallen to 0
// (PopHost does that part for every owner). Buttons are bound through the root's button
// manager and touch registry.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Weak.h"
#include "engine/display/MovieClip.h"
#include "engine/input/MouseEvent.h"
#include "lib/Tutility.h"

class BasePop : public rt::MovieClip {
  public:
    explicit BasePop(std::string_view symbol);
    ~BasePop() override;

    // Places the dialog at (0, 0), shows it, plays "open", sets stat to 1 and turns taps on `_mc` on.
    virtual void startPop();
    // Plays "close" and turns taps on `_mc` off, so no button reacts while it closes.
    virtual void closePop();
    // Once the last frame is reached: hidden, stat 0.
    virtual void play_loop();
    // Stops every clip, removes the touch registrations under the dialog and empties it.
    virtual void _delete();

    int stat = 0;
    int buttonFlg = 0;
    // Frames in which its owner stepped it (PopHost counts them).
    int polls = 0;
    std::shared_ptr<rt::MovieClip> _mc;

  protected:
    // A child of `_mc` as a button of the button manager that latches bit: it shrinks to `scale`
    // while pressed and plays "SE_BUTTON" on release.
    void registButton(std::string_view name, double scale, int bit);
    // A child of `_mc` as a plain click of the touch registry, with no sound of its own.
    void registClick(std::string_view name, int bit);
    template <class T>
    std::shared_ptr<T> mcChild(std::string_view name) const {
        return _mc ? std::dynamic_pointer_cast<T>(_mc->childByName(name)) : nullptr;
    }
    std::function<void(rt::MouseEvent&)> latch(int bit);

    std::vector<std::shared_ptr<rt::DisplayObjectContainer>> buttons_;

  private:
    // Handlers outlive nothing: a tap queued after the dialog is gone latches nothing.
    rt::Liveness alive_;
};

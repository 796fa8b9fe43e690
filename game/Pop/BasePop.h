#pragma once
// The dialog protocol: a drawn clip whose inner clip `_mc` holds the buttons and texts, on the
// shared dialog timeline (frame 1 goes to 2 and stops, "open" plays to a stop at 6, "close" to a
// stop at the last frame, 13). A dialog only latches taps into buttonFlg; its owner polls it
// every frame, acts on the bits, clears them, and tears it down once stat has fallen to 0.
#include <functional>
#include <memory>
#include <string_view>

#include "Pop/PopScroll.h"
#include "engine/core/Weak.h"
#include "engine/display/MovieClip.h"
#include "lib/Tutility.h"

// How dialogs reach the touch registry, the button manager and the drag scroll. Every hook may
// be empty; an empty one registers nothing.
struct PopInput {
    using Handler = std::function<void()>;
    // A press-and-release button of the button manager: shrinks to `scale` while pressed, plays
    // "SE_BUTTON" on release, then calls onRelease.
    std::function<void(rt::DisplayObjectContainer& button, double scale, Handler onRelease)> addButton;
    // A click of the touch registry, with no sound of its own.
    std::function<void(rt::DisplayObject& obj, Handler onClick)> addClick;
    // Removes every touch registration under the node, buttons included.
    std::function<void(const rt::DisplayObject& node)> removeAll;
    // A drag scroll over the container, measured against the container's mask; not yet started.
    std::function<std::unique_ptr<PopScroll>(const std::shared_ptr<rt::Sprite>& container)> createScroll;
};

class BasePop : public rt::MovieClip {
  public:
    BasePop(std::string_view symbol, PopInput input);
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
    std::shared_ptr<rt::MovieClip> _mc;

  protected:
    // A child of `_mc` as a press button that latches bit.
    void registButton(std::string_view name, double scale, int bit);
    // A child of `_mc` as a plain click that latches bit.
    void registClick(std::string_view name, int bit);
    template <class T>
    std::shared_ptr<T> mcChild(std::string_view name) const {
        return _mc ? std::dynamic_pointer_cast<T>(_mc->childByName(name)) : nullptr;
    }
    PopInput::Handler latch(int bit);

    PopInput input_;
    std::vector<std::shared_ptr<rt::DisplayObjectContainer>> buttons_;

  private:
    // Handlers outlive nothing: a tap queued after the dialog is gone latches nothing.
    rt::Liveness alive_;
};

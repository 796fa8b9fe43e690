/*
 * Binds buttons so that a tap only sets a bit in buttonFlg, and moves the dialog from open to
 * closed. startPop sets stat to 1, closePop starts the closing clip, and play_loop, stepped by the
 * owner, drops stat to 0 at the last frame. Only then may _delete run, since it empties the clips
 * the timeline still draws.
 */
#include "Pop/BasePop.h"

#include <stdexcept>
#include <string>

#include "ButtonManager.h"
#include "Main.h"
#include "system/MyClickManager.h"

BasePop::BasePop(std::string_view symbol) : rt::MovieClip(symbol) {
    _mc = std::dynamic_pointer_cast<rt::MovieClip>(childByName("_mc"));
    if (!_mc) throw std::logic_error("BasePop: \"" + std::string(symbol) + "\" has no clip _mc");
}

BasePop::~BasePop() = default;

std::function<void(rt::MouseEvent&)> BasePop::latch(int bit) {
    // The wrap ties the handler to alive_, since it holds a bare this. Bits are or-ed, so taps on
    // two buttons in one frame both survive.
    return alive_.wrap([this, bit](rt::MouseEvent&) { buttonFlg |= bit; });
}

void BasePop::registButton(std::string_view name, double scale, int bit) {
    auto button = mcChild<rt::DisplayObjectContainer>(name);
    if (!button) throw std::logic_error("BasePop: no button " + std::string(name));
    buttons_.push_back(button);
    Main::root().buttonManager->addEventListenerDownUp(button.get(), latch(bit), scale);
}

void BasePop::registClick(std::string_view name, int bit) {
    auto button = mcChild<rt::DisplayObjectContainer>(name);
    if (!button) throw std::logic_error("BasePop: no button " + std::string(name));
    buttons_.push_back(button);
    Main::root().myClickManager->addEventListener(button.get(), latch(bit));
}

void BasePop::startPop() {
    setX(0);
    setY(0);
    setVisible(true);
    gotoAndPlay("open");
    stat = 1;
    if (_mc) Tutility::toEnabled(*_mc, true);
}

void BasePop::closePop() {
    gotoAndPlay("close");
    if (_mc) Tutility::toEnabled(*_mc, false);
}

void BasePop::play_loop() {
    // The opening stops short of the last frame, so only a finished close gets here.
    if (currentFrame() >= totalFrames()) {
        setVisible(false);
        stat = 0;
    }
}

void BasePop::_delete() {
    Tutility::_stopAllMovieClips(*this);
    // The manager's sweep goes through the touch registry too.
    Main::root().buttonManager->removeEventListenerAll(this);
    for (auto& b : buttons_) b->removeChildren();
    buttons_.clear();
    if (_mc) _mc->removeChildren();
    _mc.reset();
    removeChildren();
}

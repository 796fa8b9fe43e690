#include "Pop/BasePop.h"

#include <stdexcept>
#include <string>

BasePop::BasePop(std::string_view symbol, PopInput input) : rt::MovieClip(symbol), input_(std::move(input)) {
    _mc = std::dynamic_pointer_cast<rt::MovieClip>(childByName("_mc"));
    if (!_mc) throw std::logic_error("BasePop: \"" + std::string(symbol) + "\" has no clip _mc");
}

BasePop::~BasePop() = default;

PopInput::Handler BasePop::latch(int bit) {
    return alive_.wrap([this, bit] { buttonFlg |= bit; });
}

void BasePop::registButton(std::string_view name, double scale, int bit) {
    auto button = mcChild<rt::DisplayObjectContainer>(name);
    if (!button) throw std::logic_error("BasePop: no button " + std::string(name));
    buttons_.push_back(button);
    if (input_.addButton) input_.addButton(*button, scale, latch(bit));
}

void BasePop::registClick(std::string_view name, int bit) {
    auto button = mcChild<rt::DisplayObjectContainer>(name);
    if (!button) throw std::logic_error("BasePop: no button " + std::string(name));
    buttons_.push_back(button);
    if (input_.addClick) input_.addClick(*button, latch(bit));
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
    if (currentFrame() >= totalFrames()) {
        setVisible(false);
        stat = 0;
    }
}

void BasePop::_delete() {
    Tutility::_stopAllMovieClips(*this);
    if (input_.removeAll) input_.removeAll(*this);
    for (auto& b : buttons_) b->removeChildren();
    buttons_.clear();
    if (_mc) _mc->removeChildren();
    _mc.reset();
    removeChildren();
}

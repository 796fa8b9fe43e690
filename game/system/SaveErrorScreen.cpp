#include "system/SaveErrorScreen.h"

#include <string_view>

SaveErrorScreen::~SaveErrorScreen() {
    if (view_) view_->forget(*this);
}

void SaveErrorScreen::show(std::string message, std::string buttonLabel, std::function<void()> handler) {
    // The button only ever carries the handler of the screen now shown.
    handler_ = nullptr;
    shown_ = true;
    notice_ = false;
    message_ = std::move(message);
    buttonLabel_ = std::move(buttonLabel);
    if (!buttonLabel_.empty()) handler_ = std::move(handler);
    if (view_) view_->present(*this);
}

void SaveErrorScreen::showNotice(std::string message) {
    if (shown_ && !notice_) return;
    handler_ = nullptr;
    shown_ = true;
    notice_ = true;
    message_ = std::move(message);
    buttonLabel_.clear();
    if (view_) view_->present(*this);
}

void SaveErrorScreen::withdrawNotice() {
    if (!showsNotice()) return;
    shown_ = false;
    notice_ = false;
    message_.clear();
    if (view_) view_->present(*this);
}

void SaveErrorScreen::pressButton() {
    if (!shown_ || buttonLabel_.empty() || !handler_) return;
    // The handler may show the next screen, which replaces handler_ while it runs.
    auto handler = handler_;
    handler();
}

std::vector<std::string> SaveErrorScreen::lines() const {
    constexpr std::string_view BREAK = "<br>";
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = message_.find(BREAK, start);
        if (at == std::string::npos) {
            out.push_back(message_.substr(start));
            return out;
        }
        out.push_back(message_.substr(start, at - start));
        start = at + BREAK.size();
    }
}

void SaveErrorScreen::setView(std::shared_ptr<View> view) {
    if (view_ && view_ != view) view_->forget(*this);
    view_ = std::move(view);
    if (view_ && shown_) view_->present(*this);
}

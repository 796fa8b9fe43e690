/*
 * Builds a plain panel either with its drawn close button or with a given list of buttons laid out
 * by code. Both constructors use kind as the display name. The buttons only set their bits; acting
 * on them is left to the owner.
 */
#include "Pop/MainScenePop.h"

#include "engine/assets/Library.h"
#include "engine/display/TextField.h"

MainScenePop::MainScenePop(std::string k) : BasePop("MainScenePop"), kind(std::move(k)) {
    setName(kind);
    if (auto title = mcChild<rt::TextField>("title")) title->setText(kind);
    registButton("closeBtn", 0.9, BTN_CLOSE);
}

MainScenePop::MainScenePop(std::string k, std::string titleText, const std::vector<Button>& buttons,
                           bool withBackground)
    : BasePop("MainScenePop"), kind(std::move(k)) {
    setName(kind);
    if (auto title = mcChild<rt::TextField>("title")) title->setText(titleText);
    if (!withBackground) {
        // Only the panel takes presses; the dimmed screen and the frame around it are not there.
        if (auto bg = childByName("bg")) {
            bg->setVisible(false);
            bg->setMouseEnabled(false);
        }
    }
    if (auto close = _mc->childByName("closeBtn")) _mc->removeChild(close.get());
    // Two columns of buttons under the title, in the order given.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto b = rt::Library::current().createAs<rt::DisplayObjectContainer>("MainScenePop_close");
        b->setName(buttons[i].name);
        const bool single = buttons.size() == 1;
        // A single button sits centred at (0, 130). Otherwise the index gives column and row: i =
        // 3 is the right column, x = 125, and row 3 / 2 = 1, so y = -90 + 75 = -15.
        b->setX(single ? 0 : (i % 2 == 0 ? -125 : 125));
        b->setY(single ? 130 : -90 + static_cast<double>(i / 2) * 75);
        if (auto label = std::dynamic_pointer_cast<rt::TextField>(b->childByName("label")))
            label->setText(buttons[i].label.empty() ? buttons[i].name : buttons[i].label);
        // registButton gets only the name, so the button has to be in the panel first.
        _mc->addChild(b);
        registButton(buttons[i].name, 0.9, buttons[i].bit);
    }
}

rt::DisplayObjectContainer* MainScenePop::button(std::string_view name) const {
    // Also null when the panel clip is gone or the child is not a container.
    return _mc ? dynamic_cast<rt::DisplayObjectContainer*>(_mc->getChildByName(name)) : nullptr;
}

void MainScenePop::startPop(std::vector<int> args) {
    startArgs = std::move(args);
    BasePop::startPop();
}

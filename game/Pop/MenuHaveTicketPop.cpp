/*
 * Shows two ticket counts copied from the player's status when the dialog opens. The two static
 * functions only build the text, so they need neither a dialog nor a running game.
 */
#include "Pop/MenuHaveTicketPop.h"

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"

RT_BIND_CLASS(MenuHaveTicketPop, "MenuHaveTicketPop");

std::string MenuHaveTicketPop::otameshiText(int otameshi) {
    return std::to_string(otameshi) + "枚";
}

std::string MenuHaveTicketPop::stockText(int stock, int max) {
    // The stock is not held to the maximum here: 3 and 5 give "3/5枚", and 6 and 5 would give
    // "6/5枚".
    return std::to_string(stock) + "/" + std::to_string(max) + "枚";
}

MenuHaveTicketPop::MenuHaveTicketPop() : BasePop("MenuHaveTicketPop") {
    otameshiNumText = mcChild<rt::TextField>("otameshiNumText");
    skipTicketNumText = mcChild<rt::TextField>("skipTicketNumText");
    registButton("closeBtn", 0.9, BTN_CLOSE);
}

void MenuHaveTicketPop::startPop() {
    BasePop::startPop();
    const StatusManager& sm = Main::root().pro->statusManager;
    // Either text may be absent from the layout; the other is still filled.
    if (otameshiNumText) otameshiNumText->setText(otameshiText(sm.adSkipTicketOtameshi));
    if (skipTicketNumText) skipTicketNumText->setText(stockText(sm.adSkipTicketStock, sm.adSkipTicketMax));
}

void MenuHaveTicketPop::_delete() {
    otameshiNumText.reset();
    skipTicketNumText.reset();
    BasePop::_delete();
}

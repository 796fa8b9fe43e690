/*
 * Only latches its five buttons, each on a bit of its own, so presses made in one frame can be
 * told apart.
 */
#include "Pop/MenuSonotaPop.h"

#include "engine/assets/Library.h"

RT_BIND_CLASS(MenuSonotaPop, "MenuSonotaPop");

MenuSonotaPop::MenuSonotaPop() : BasePop("MenuSonotaPop") {
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("asobikataBtn", 0.9, BTN_ASOBIKATA);
    registButton("kiyakuBtn", 0.9, BTN_KIYAKU);
    registButton("haveTicketBtn", 0.9, BTN_HAVE_TICKET);
    registButton("otoiawaseBtn", 0.9, BTN_OTOIAWASE);
}

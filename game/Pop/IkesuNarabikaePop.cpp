/*
 * A popup built on BasePop that only offers choices: each button sets its own bit, and no sorting
 * is done here.
 */
#include "Pop/IkesuNarabikaePop.h"

#include "engine/assets/Library.h"

RT_BIND_CLASS(IkesuNarabikaePop, "IkesuNarabikaePop");

IkesuNarabikaePop::IkesuNarabikaePop() : BasePop("IkesuNarabikaePop") {
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("priceZyunBtn", 0.9, BTN_PRICE);
    registButton("hiraganaZyunBtn", 0.9, BTN_HIRAGANA);
    registButton("rareZyunBtn", 0.9, BTN_RARE);
    registButton("nyusyuZyunBtn", 0.9, BTN_NYUSYU);
}

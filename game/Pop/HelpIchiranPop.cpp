/*
 * Wires the help index's buttons to bits and translates a card's bit into a HelpPop category.
 */
#include "Pop/HelpIchiranPop.h"

#include "Pop/HelpPop.h"
#include "engine/assets/Library.h"

RT_BIND_CLASS(HelpIchiranPop, "HelpIchiranPop");

HelpIchiranPop::HelpIchiranPop() : BasePop("HelpIchiranPop") {
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registClick("kihonSousaBtn", BTN_KIHONSOUSA);
    registClick("huntBtn", BTN_HUNT);
    registClick("ikimonoBtn", BTN_IKIMONO);
    registClick("questBtn", BTN_QUEST);
}

// Takes exactly one bit: a combined value such as 6 matches no case and gives 0, for which
// HelpPop::pagesOf has no pages.
int HelpIchiranPop::categoryOf(int bit) {
    switch (bit) {
        case BTN_KIHONSOUSA:
            return HelpPop::HELP_CATEGORY_KIHONSOUSA;
        case BTN_HUNT:
            return HelpPop::HELP_CATEGORY_HUNT;
        case BTN_IKIMONO:
            return HelpPop::HELP_CATEGORY_IKESU;
        case BTN_QUEST:
            return HelpPop::HELP_CATEGORY_QUE;
        default:
            return 0;
    }
}

#pragma once
// The help index: a close button and four category cards (basic controls, hunting, the fish
// preserve, quests). The cards are plain tap targets; the owner sounds the button and opens the
// category's help viewer, which stands over the index.
#include "Pop/BasePop.h"

class HelpIchiranPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1, BTN_KIHONSOUSA = 2, BTN_HUNT = 4, BTN_IKIMONO = 8, BTN_QUEST = 16;

    HelpIchiranPop();
    // The help category a card's bit opens, 0 for any other bit.
    static int categoryOf(int bit);
};

#pragma once
// The quest detail of one board slot: title, level, where the client lives, the request, what to
// hand over with its picture and where to look for it, and the reward. It changes nothing itself;
// bits 1 close, 2 accept (shown for an offered quest only), 4 world map, answered by its owner.
#include <memory>
#include <string>

#include "Pop/BasePop.h"

class NpcMCBase;
namespace rt {
class TextField;
}

class QuestShosaiPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_ZYUTAKU = 2;
    static constexpr int BTN_MAP = 4;
    static constexpr int QUEST_POWUP_1 = 6;
    static constexpr double CLOSE_ALONE_X = 340;

    // The reward's name for a code and amount.
    static std::string hoshuNameOf(int code, int amount);
    // A request text with its first "@" turned into a line break.
    static std::string honbunOf(std::string text);

    QuestShosaiPop();
    void startPop(int orderQuestNoTemp);
    void setElement(int orderQuestNoTemp);

    int orderQuestNo = 0;
    int questStats = 0;
    int questNo = 0;
    std::shared_ptr<rt::TextField> titleText, suisyouText, iraininSyozaiText, osusumeAreaText, hoshuNameText,
        setumeiText, honbunText;
    std::shared_ptr<rt::DisplayObjectContainer> closeBtn, zyutakuBtn, mapBtn, elementDummy, hoshuIconMC;
    // The client, a crowd figure.
    std::shared_ptr<NpcMCBase> charaMC;
};

#pragma once
// The quest board's request cards. QuestContainerMC shows one order-quest slot: its level,
// title, client, what to hand over with its picture, and by the slot's state the accept button
// (offered), the progress bar (accepted) or the explanation and claim button (handed over,
// stamped). Its buttons latch its own buttonFlg (1 accept, 2 claim, 4 detail), which the board
// reads and clears. QuestContainersMC holds the three cards and the tutorial arrow.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Weak.h"
#include "engine/display/MovieClip.h"

class NpcMCBase;
namespace rt {
class TextField;
}

class QuestContainerMC : public rt::MovieClip {
  public:
    static constexpr int BTN_UKERU = 1;
    static constexpr int BTN_CLEAR = 2;
    static constexpr int BTN_SYOUSAI = 4;

    // The icon symbol of a reward code (1 to 15); "" for any other.
    static std::string hosyuIconOf(int code);
    // The progress text and the bar's fill for held of quantity.
    static std::string sinkouTextOf(int held, int quantity);
    static double sinkouScaleOf(int held, int quantity);
    // Dresses the crowd figure as the client: its quest figure number as head and body.
    static void showClient(NpcMCBase& figure, int fieldNo, int characterNo);

    QuestContainerMC();
    void setQuest(int orderQuestNoTemp);
    void questStart();
    void sinkouCheck();
    void _delete();

    int orderQuestNo = 0;
    int buttonFlg = 0;
    int questStats = 0;
    int questNo = 0;
    int mokuhyouNum = 0;
    int currentNum = 0;
    std::shared_ptr<rt::TextField> titleText, suisyouText, setumeiText, setumeiNumText, sinkouText;
    std::shared_ptr<rt::DisplayObjectContainer> ukeruBtn, clearBtn, syousaiBtn, mokuhyouElementDummy,
        hosyuIconMC, questSinkouBar, questExplanationMC;
    std::shared_ptr<NpcMCBase> charaMC;
    std::shared_ptr<rt::DisplayObject> blueBar;

  private:
    void showParts();
    void setPicture();
    rt::Liveness alive_;
};

class QuestContainersMC : public rt::MovieClip {
  public:
    QuestContainersMC();
    // Sets slot orderQuestNo to accepted and shows it in progress.
    void questStart(int orderQuestNo);
    void startTutrial();
    void endTutrial();
    void _delete();

    // Entries 1 to 3 are container1 to container3; entry 0 stays empty.
    std::array<std::shared_ptr<QuestContainerMC>, 4> questConteinerVec{};
    std::shared_ptr<rt::MovieClip> tutYajirushiMC;
};

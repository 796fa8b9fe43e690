#pragma once
// Offered over the battle when the player has fallen in an ordinary battle: give up, revive with
// full life by a rewarded video or a skip ticket in its place, or with half life by the revival
// charm once per battle. The battle stays open beneath with the fish still. The scene acts on
// the bits; the revivals it runs are given here so that every owner runs them the same way.
#include <functional>
#include <memory>
#include <string>

#include "Pop/BasePop.h"
#include "engine/core/Weak.h"

class BattlePop;
class SkipTicketCounterMC;
namespace rt {
class TextField;
}

class BattleLosePop : public BasePop {
  public:
    static constexpr int BTN_AKIRAMERU = 1;
    static constexpr int BTN_WATCH = 2;
    static constexpr int BTN_FUKKATU = 4;
    static constexpr int BTN_TICKET = 8;

    static constexpr int ADWATCH_STAT_NORMAL = 0;
    static constexpr int ADWATCH_STAT_TICKET_STOCK = 1;
    static constexpr int ADWATCH_STAT_TICKET_OTAMESHI = 2;

    static constexpr const char* VIDEO_PLACEMENT = "battleLosePop";
    static constexpr int LOSE_SE_FRAME = 8;

    BattleLosePop();

    // battle is the battle dialog beneath, read for the charm already used.
    void startPop(const BattlePop& battle);
    void play_loop() override;
    void _delete() override;

    // The revival by video or ticket: full life, the player panel refreshed, the battle resumes
    // at the end of its pause.
    static void fukkatsu(BattlePop& battle);
    // Bit 2: asks for the video; on its answer the dialog takes taps again, "finished" revives
    // (and closes this dialog), "failed" and "timeout" call noAdNotice.
    void watchVideo(BattlePop& battle, std::function<void()> noAdNotice);
    // Bit 8: spends the ticket on offer, then revives and closes this dialog; with none of its
    // kind left nothing is spent or revived and the buttons are drawn again from the counts.
    void useTicket(BattlePop& battle);

    int adBtnStatus = ADWATCH_STAT_NORMAL;
    std::shared_ptr<rt::TextField> nameText;
    std::shared_ptr<rt::MovieClip> losePlayerMC;
    std::shared_ptr<rt::DisplayObjectContainer> akirameruBtn, watchBtn, fukkatuBtn, fukkatuDekinaiBtn,
        ticketBtn;
    std::shared_ptr<SkipTicketCounterMC> skipTicketCounterMC;
    std::shared_ptr<rt::TextField> ticketNumText;
    // Head and body of the fallen figure.
    std::shared_ptr<rt::DisplayObject> statusPlayerBmp1, statusPlayerBmp2;

  private:
    void revive(BattlePop& battle);
    void setButtons();
    rt::Liveness videoAlive_;
};

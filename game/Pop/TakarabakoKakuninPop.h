#pragma once
// The gold chest confirmation: the chest's look and name and an offer to open it for a rewarded
// video or a skip ticket. A box over the field without a cover; walking off closes it. Bits: 1
// decline, 2 watch a video, 4 ticket (only while adBtnStatus is not 0).
//
// The dialog keeps its chest number and plays the video itself (requestAd). A paid opening
// ("finished" or a ticket) raises paidFlg with the chest number in paidNo; the scene closes the
// dialog, asks the field to open that gold chest and, when the field finds it not marked or not
// enabled, calls giveTicketBack(). Pay bits that arrive once closing has begun are ignored, and a
// ticket is spent only when the count read again at the tap still holds one.
#include <memory>
#include <string>

#include "Pop/BasePop.h"

class SkipTicketCounterMC;
namespace rt {
class TextField;
}

class TakarabakoKakuninPop : public BasePop {
  public:
    static constexpr int BTN_NO_WATCH = 1;
    static constexpr int BTN_WATCH = 2;
    static constexpr int BTN_TICKET = 4;
    static constexpr const char* PLACEMENT = "TakarabakoGold";

    // The field that holds chest N (1 to 6); 0 for any other number.
    static int fieldOfChest(int takarabakoNo);

    TakarabakoKakuninPop();
    void startPop(int takarabakoNo);
    void closePop() override;
    void play_loop() override;
    void requestAd();
    bool useTicket();
    // The field could not open the paid chest: the ticket spent for it comes back.
    void giveTicketBack();

    int bonusNo = 0;
    int adBtnStatus = 0;
    bool adPlaying = false;
    bool closing = false;
    bool noAdRequest = false;
    bool paidFlg = false;
    int paidNo = 0;
    // The kind of ticket spent by the last paid opening (0 none, 1 stocked, 2 trial).
    int spentTicket = 0;
    std::shared_ptr<rt::MovieClip> bonusBoxMC, takarabakoGoldMC;
    std::shared_ptr<SkipTicketCounterMC> skipTicketCounterMC;
    std::shared_ptr<rt::DisplayObjectContainer> watchAdBtn, noWatchBtn, ticketBtn;
    std::shared_ptr<rt::DisplayObject> otamesi, _haikei;
    std::shared_ptr<rt::TextField> nameText, honbunText, ticketNumText;

  private:
    void setButtons();
    void paid(int ticket);
};

#pragma once
// The hit-point recovery offer: the life gauge (red at 10 % or less) and three ways to refill:
// a rewarded advert or a skip ticket for a full refill, 10 pearls for half, or a recovery item
// from the bag. Buttons: close (1), advert (2), pearls (4), item bag (8), ticket (16). The
// advert-or-ticket state is chosen at opening.
//
// The dialog plays the advert itself (requestAd) and takes its answer only while it lives: a
// late answer reaches nothing. Only "finished" refills; "canceled" does nothing more; "failed",
// "timeout" and any other answer raise noAdRequest, which the scene answers with the no-advert
// notice. A ticket is spent only when the count read again at the tap still holds one.
#include <memory>
#include <string>

#include "Pop/BasePop.h"

class SkipTicketCounterMC;
namespace rt {
class TextField;
}

class HpKaihukuPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_WATCH = 2;
    static constexpr int BTN_DAIYA = 4;
    static constexpr int BTN_ITEM = 8;
    static constexpr int BTN_TICKET = 16;
    static constexpr int DAIYA_PRICE = 10;
    static constexpr const char* PLACEMENT = "hpKaihukuPop";
    // Whether life shows red: at or below a tenth of the maximum.
    static bool isRed(int life, int lifeMax) { return life <= lifeMax * 0.1; }
    // Half a refill: life + max / 2 rounded half up, capped at the maximum.
    static int halfRefillOf(int life, int lifeMax);

    HpKaihukuPop();
    void startPop() override;
    void play_loop() override;
    void _delete() override;

    // Bit 2: plays the rewarded advert, taps off until its answer comes.
    void requestAd();
    // Bit 4: half a refill for 10 pearls; false (nothing changes) with fewer than 10.
    bool useDaiya();
    // Bit 16: spends the ticket of the chosen state and refills; with none left nothing is spent
    // or refilled and the buttons are drawn again from the counts.
    bool useTicket();
    // Life to the maximum and the refill sound; the offer closes.
    void fullRefill();

    int adBtnStatus = 0;
    // The scene opens the no-advert notice and clears it.
    bool noAdRequest = false;
    bool adPlaying = false;
    std::shared_ptr<rt::DisplayObjectContainer> watchBtn, daiyaUseBtn, nonDaiyaUseBtn, ticketBtn, itemBtn;
    std::shared_ptr<rt::MovieClip> hpBarMC, bar;
    std::shared_ptr<SkipTicketCounterMC> skipTicketCounterMC;
    std::shared_ptr<rt::DisplayObject> otamesi, hpKaihukuTextAdMC, hpKaihukuTextTicketMC;
    std::shared_ptr<rt::TextField> hpText, ticketNumText;

  private:
    void setButtons();
    void setHp();
    rt::Liveness alive_;
};

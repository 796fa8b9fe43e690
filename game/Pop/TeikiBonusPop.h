#pragma once
// A bonus spot's dialog, written once for the twins TeikiBonusMoneyPop (level x 100 coins) and
// TeikiBonusPearlPop (30 pearls). Faces: offer (bonusStat 1), received (2), countdown (3). The
// countdown turns into the offer when the spot's time reaches 0. Bits: 1 decline, 2 watch a
// video, 4 close the countdown, 8 close the received face, 16 ticket (only while adBtnStatus
// is not 0).
//
// The dialog plays the video itself (requestAd) and grants on "finished" only; the grant goes to
// the spot that asked, also when the dialog has gone meanwhile. A ticket is spent only when the
// count read again at the tap still holds one. After a grant grantedFlg is raised and onGrant
// (the owner's refresh of the header's figure and the field's spot) runs with the spot, also
// for a video that ends after the dialog has gone; while ownerAlive says the owner is gone, a
// late video grants nothing.
#include <functional>
#include <memory>
#include <string>

#include "Pop/BasePop.h"

class SkipTicketCounterMC;
namespace rt {
class TextField;
}

class TeikiBonusPop : public BasePop {
  public:
    static constexpr int BTN_NO_WATCH = 1;
    static constexpr int BTN_WATCH = 2;
    static constexpr int BTN_WAIT_CLOSE = 4;
    static constexpr int BTN_GET_CLOSE = 8;
    static constexpr int BTN_TICKET = 16;
    static constexpr int STAT_BONUS = 1;
    static constexpr int STAT_GET = 2;
    static constexpr int STAT_WAIT = 3;
    static constexpr int TEIKI_BONUS_MAX = 5;

    enum class Kind { MONEY, PEARL };

    // Coins for a money spot at the level, 30 pearls for a pearl spot.
    static int amountOf(Kind kind, int playerLevel);
    // The spot's seconds left (0 or less is ready).
    static int timeLeftOf(Kind kind, int bonusNo);
    // The grant to spot bonusNo: sound, amount, the spot's timer to the next refill moment.
    static void grant(Kind kind, int bonusNo);

    TeikiBonusPop(std::string_view symbol, Kind kind);
    void startPop(int bonusNoTemp);
    void play_loop() override;
    void changeGetPop();
    void requestAd();
    bool useTicket();
    void _delete() override;

    const Kind kind;
    int bonusNo = 1;
    int moneyNum = 0;
    int adBtnStatus = 0;
    int bonusStat = STAT_BONUS;
    bool adPlaying = false;
    bool noAdRequest = false;
    bool grantedFlg = false;
    std::function<void(int bonusNo)> onGrant;
    std::function<bool()> ownerAlive;
    std::shared_ptr<rt::MovieClip> bonusBoxMC, waitBoxMC, getBoxMC;
    std::shared_ptr<SkipTicketCounterMC> skipTicketCounterMC;
    std::shared_ptr<rt::DisplayObjectContainer> watchAdBtn, ticketBtn;
    std::shared_ptr<rt::DisplayObject> otamesi, _haikei;
    std::shared_ptr<rt::TextField> moneyText, honbunText, ticketNumText, timeText, getMoneyText;

  private:
    void showBonus();
    void showOnly(const std::shared_ptr<rt::MovieClip>& box);
    void onGranted();
    std::string placement() const;
};

class TeikiBonusMoneyPop : public TeikiBonusPop {
  public:
    TeikiBonusMoneyPop();
};

class TeikiBonusPearlPop : public TeikiBonusPop {
  public:
    TeikiBonusPearlPop();
};

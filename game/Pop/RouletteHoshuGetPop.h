#pragma once
// The prize receipt: one prize with its icon, name and description. For the roulette (codes 1
// to 9) the pearls and items are already granted and a power-up (6 to 9, 5 minutes) starts when
// taken; for a quest power-up reward (codes 12 to 15, 2 minutes) the player may also decline and
// keep the reward on the board. Bits: 1 take, 2 decline. On bit 1 the scene calls powerUpSyori
// first, then closes the roulette (and, after a power-up, the board) and this dialog.
#include <memory>
#include <string>

#include "Pop/BasePop.h"

class RewardScene;
namespace rt {
class TextField;
}

class RouletteHoshuGetPop : public BasePop {
  public:
    static constexpr int BTN_GET = 1;
    static constexpr int BTN_YAMETOKU = 2;
    static constexpr double GET_BTN_QUEST_X = 427.2;

    // The reward-table row of a code (roulette codes as they stand, quest codes 12 to 15 as 6 to 9).
    static int hosyuRowOf(int code);
    // The icon symbol of a code in the receipt.
    static std::string iconOf(int code, int quePowUpFlg);
    // The 2-minute form of a power-up text: its first "5" turned into "2".
    static std::string twoMinuteForm(std::string text);

    RouletteHoshuGetPop();
    // questSlot: the board's slot whose reward this is (quest mode), kept for the power-up's end.
    void startPop(RewardScene* scene, int kakuteiNo, int quePowUpFlg = 0, int questSlot = 0);
    void setElement();
    // A power-up code starts through the scene and gives 1; any other code does nothing, 0.
    int powerUpSyori();
    void _delete() override;

    int kakuteiNo = 0;
    int quePowUpFlg = 0;
    int questSlot = 0;
    std::shared_ptr<rt::DisplayObjectContainer> getBtn, yametokuBtn, hosyuIconMC;
    std::shared_ptr<rt::MovieClip> elementAMC, elementBMC, elementCMC;

  private:
    std::shared_ptr<rt::TextField> text(const std::shared_ptr<rt::MovieClip>& element,
                                        const char* name) const;
    RewardScene* scene_ = nullptr;
};

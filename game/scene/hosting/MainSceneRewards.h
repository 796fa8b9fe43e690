#pragma once
// The scene of play as the reward dialogs see it: the prize receipt, the power-up's drop-in show
// with its timer set at the end, the roulette prize left untaken when play stopped, and the field's
// gold chest opened once it is paid for; and what the quest board asks of it. Owned by the scene; the
// dialogs' slots and openers that use it are in MainScenePrizes.cpp and MainSceneQuests.cpp.
#include <functional>

#include "Pop/QuestScene.h"
#include "Pop/RewardScene.h"

class MainScene;

class MainSceneRewards : public RewardScene, public QuestScene {
  public:
    explicit MainSceneRewards(MainScene& scene) : scene_(scene) {}

    void questHousyuGetStart(int kakuteiNo, int quePowUpFlg) override;
    void powerUpStart(int code, int questSlot) override;

    // The quest board's side.
    void questSyousaiStart(int orderQuestNo) override;
    void questPowerUpReceiptStart(int code) override;
    void questRouletteStart() override;
    void questKaiwaStartStory(int kaiwaId, std::function<void()> end) override;
    void questMokutekitiSyori() override;
    void questHudCurrency() override;
    bool videoAdPlaying() const override;
    // A quest conversation ended with its hand-over: the slot is cleared and its screen opens.
    void questHandedOver(int orderQuestNo);

    // A roulette power-up won before play last stopped and not taken: its receipt opens again.
    void reopenPendingPrize();
    // Opens the field's gold chest `takarabakoNo` when it is the one in reach and still ready;
    // false when the field cannot open it (the payment then goes back).
    bool openGoldChest(int takarabakoNo);
    // Redraws the field's bonus spot after its grant (pearl true: a pearl spot).
    void refreshBonusSpot(bool pearl, int bonusNo);

  private:
    MainScene& scene_;
};

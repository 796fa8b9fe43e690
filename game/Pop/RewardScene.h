#pragma once
// What the reward dialogs (roulette, prize receipt, chests, bonuses) ask of the scene that
// hosts them, beyond the button bits the scene polls. The scene of play implements it; tests
// give a small stand-in.

class RewardScene {
  public:
    virtual ~RewardScene() = default;
    // Opens the prize receipt for a roulette code (quePowUpFlg 0) or a quest power-up code
    // (1); does nothing while a receipt is open.
    virtual void questHousyuGetStart(int kakuteiNo, int quePowUpFlg) = 0;
    // Plays the power-up's drop-in presentation with field input blocked; at its end the scene
    // calls StatusManager::powerUpEndSyori(code, questSlot), which sets the timer. questSlot
    // is the quest slot whose reward this is (0 for a roulette prize).
    virtual void powerUpStart(int code, int questSlot) = 0;
};

#pragma once
// What the quest board asks of the scene that hosts it, beyond the button bits the scene polls.
// The scene of play implements it; tests give a small stand-in.
#include <functional>

class QuestScene {
  public:
    virtual ~QuestScene() = default;
    // Opens the detail of board slot orderQuestNo unless one is open.
    virtual void questSyousaiStart(int orderQuestNo) = 0;
    // Opens the prize receipt for a quest's power-up reward code (12 to 15).
    virtual void questPowerUpReceiptStart(int code) = 0;
    // Opens the reward roulette.
    virtual void questRouletteStart() = 0;
    // Starts a story talk with an end action (none opens while another conversation runs).
    virtual void questKaiwaStartStory(int kaiwaId, std::function<void()> end) = 0;
    // The field places its quest markers again.
    virtual void questMokutekitiSyori() = 0;
    // A claimed reward changed the money or the pearls: the header shows them again.
    virtual void questHudCurrency() = 0;
    // Whether a video advert is playing (the stamp waits for it).
    virtual bool videoAdPlaying() const = 0;
};

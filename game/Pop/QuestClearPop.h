#pragma once
// The quest clear screen, opened the moment a quest has been handed over: the quest's experience
// (the recommended level × 5) is granted at once with at most two level-ups (a third threshold
// keeps the level and drops the excess), then shown filling the bar; the reward's icon is shown
// (the reward itself is claimed on the board). The close button (bit 1) shows only once the bar
// has finished; with a level-up the level-up notice opens half a second after it. The diver in
// his outfit, the turtle and the client hop all the while; the diver and the turtle raise their
// arms as the bar starts.
#include <functional>
#include <memory>

#include "Pop/BasePop.h"

class ExpBarMC;
class NpcFriendKame_001;
class NpcMCBase;
class PlayerMC;
namespace rt {
class TextField;
}

class QuestClearPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int EXP_PER_LEVEL = 5;

    QuestClearPop();
    ~QuestClearPop() override;
    // openLevelUp: the owner's level-up notice, given the levels gained.
    void startPop(int orderQuestNoTemp, int tutorialFlgTemp, std::function<void(int)> openLevelUp);
    void closePop() override;
    void play_loop() override;
    void _delete() override;

    int orderQuestNo = 0;
    int questNo = 0;
    int tasseiLv = 0;
    int tutorialFlg = 0;
    int firstDispLevel = 0;
    int currentExp = 0;
    int nextLevelUpExp = 0;
    int beforeLevelUpExp = 0;
    int getExp = 0;
    int levelUps = 0;
    int resultStat = 0;
    int delayCnt = 0;
    std::shared_ptr<ExpBarMC> expBarMC;
    std::shared_ptr<rt::TextField> lvText;
    std::shared_ptr<rt::DisplayObjectContainer> closeBtn, hoshuMC, atamaMC;
    std::shared_ptr<rt::DisplayObject> adDummy;
    std::shared_ptr<PlayerMC> playerMC;
    std::shared_ptr<NpcFriendKame_001> friendMC;
    std::shared_ptr<NpcMCBase> mobuMC;

  private:
    void setElement();
    std::function<void(int)> openLevelUp_;
};

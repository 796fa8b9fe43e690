#pragma once
// The victory result of a battle. startPop does the whole bookkeeping of the win at once (hunt
// log, the preserve, first-catch records, boss states, experience with at most two level-ups,
// the scale lottery); the dialog then plays its reveal: the raised harpoon and the win sound,
// the experience bar, the level-up notice, the buttons. Closed, the fish flies along a curve
// into the footer's preserve button and the dialog ends.
//
// What the dialog asks of its owner it leaves in requests the owner reads and clears each frame,
// as it reads buttonFlg: the scale toast (which credits the scales) and the level-up notice.
#include <functional>
#include <memory>
#include <string>

#include "Pop/BasePop.h"
#include "engine/geom/Geom.h"

class BattlePop;
class ExpBarMC;
class FIELD_BASE;
class FishElementMC;
class RareDispMC;
class ResultElementMC;
namespace rt {
class Random;
class TextField;
}  // namespace rt

class BattleResultPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_SHARE = 2;
    static constexpr int INNER_RAISE_FRAME = 16;
    static constexpr double MOVE_ACCELERATION = 0.8;
    static constexpr double BACKGROUND_Y = -150;
    static constexpr int FISH_NO_KAME_ALWAYS = 201;
    static constexpr int FISH_NO_UOGAMI = 200;
    // The flight shrinks the fish within this distance of the target and ends within the next.
    static constexpr double FLIGHT_SHRINK_DX = 50;
    static constexpr double FLIGHT_END_D = 3;

    // The experience multiplier of a level gap d = E - P.
    static double expBairitu(int d);
    // The experience for an enemy of level E beaten at level P: E (1.1 E + 8) m, rounded half up.
    static int expKeisanOf(int enemyLevel, int playerLevel);
    struct Uroko {
        bool won = false;
        int kind = 0;
        int num = 0;
    };
    // The lottery for draws t and r (1 to 100) with the loupe in use and the fish's table level.
    static Uroko urokoChusenOf(int loupe, int t, int r, int fishLevel);

    // What a boss's aftermath changes in the scene of play as the result opens: the field's
    // characters and examinable objects, and the scene's objective pin. Either may be absent.
    struct Place {
        FIELD_BASE* field = nullptr;
        rt::DisplayObject* mokutekiPin = nullptr;
    };

    BattleResultPop();

    // battle is the battle dialog beneath (boss number, loupe, enemy level); currentFieldNo the
    // field the battle was fought on; place what the boss's aftermath changes there.
    void startPop(int enemyNoTemp, const BattlePop& battle, const std::string& className, int currentFieldNo,
                  const Place& place);
    // The same with nothing of the scene to change.
    void startPop(int enemyNoTemp, const BattlePop& battle, const std::string& className, int currentFieldNo);
    void play_loop() override;
    // Closes and flies the fish to `target`, the footer's preserve button in the dialog's
    // coordinates; it flies there also when the full preserve could not keep it.
    void closePop(rt::Point target);
    void closePop() override { closePop({0, 0}); }
    void _delete() override;

    int expKeisan() const;
    void maxLevelUpStoper();
    void urokoChusen();

    // The owner's part of a first catch, with the enemy number: it redraws that fish on the field
    // (dropping the mark over a kind never caught) and adds it to the area's count. Set before
    // startPop; empty for none.
    std::function<void(int)> firstCatchFunc;

    // Requests to the owner: the scale toast (kind, number; the toast credits them) and the
    // level-up notice for levelUpRequest levels. 0 when there is none.
    int urokoTutiRequestKind = 0;
    int urokoTutiRequestNum = 0;
    int levelUpRequest = 0;
    // The fish has reached the preserve button: the owner starts the button's wobble.
    bool ikesuArrived = false;
    // Draws of the lottery; the runtime's random source when null.
    rt::Random* random = nullptr;

    int enemyNo = 0;
    int bossFlg = 0;
    int loupeEnabledFlg = 0;
    int resultStat = 0;
    int delayCnt = 0;
    int fishAnimFlg = 0;
    int firstDispLevel = 0, currentExp = 0, nextLevelUpExp = 0, beforeLevelUpExp = 0;
    int getExp = 0;
    int levelUpCount = 0;
    int urokoGetFlg = 0;
    int urokoSyubetsu = 0;
    int urokoNum = 0;
    double moveDis = 0, moveDisMax = 0;
    rt::Point _startValue, relayValue, _endValue, _currentValue;

    std::shared_ptr<rt::MovieClip> backGroundMC;
    std::shared_ptr<rt::DisplayObjectContainer> closeBtn, shareBtn;
    std::shared_ptr<ResultElementMC> resultElementMC;
    std::shared_ptr<rt::MovieClip> newMC, infoMC;
    std::shared_ptr<rt::TextField> kameSerifuText, enemyNoText, enemyNameText, levelText, statusNameText;
    std::shared_ptr<rt::DisplayObjectContainer> kameMC;
    std::shared_ptr<rt::DisplayObject> kamePicMC;
    std::shared_ptr<ExpBarMC> expBarMC;
    std::shared_ptr<RareDispMC> rareMC;
    std::shared_ptr<rt::DisplayObjectContainer> fish;
    std::shared_ptr<FishElementMC> fishInMC;

  private:
    void setBackGround(const std::string& className);
    void applyBoss(const Place& place);
    rt::Point nextPoint();
    int threshold(int level) const;
    void winSound();
};

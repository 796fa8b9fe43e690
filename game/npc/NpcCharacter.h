#pragma once
// What every character of a field answers, whatever its shape: the human figure (NpcMCBase), the
// fish (NpcFriendFishBase) and the turtle (NpcFriendBase). The field, the conversation box and
// the battle result drive a character only through this; an operation a shape does not have does
// nothing on it. It also holds the state the three shapes share: identity, the copied row of the
// field character table, the story switches, the stop rule and the scripted move.
#include <memory>
#include <string>
#include <string_view>

#include "field/FieldFigures.h"
#include "lib/MobuAnimHelper.h"

namespace rt {
class DisplayObject;
}

class NpcCharacter : public FieldCharacter, public FieldPlaced, public FigureSteps {
  public:
    // Kinds of figure (`npcStatus`).
    static constexpr int NPC_MOBU = 1;
    static constexpr int NPC_NAMED = 2;
    static constexpr int NPC_FRIEND = 3;
    static constexpr int NPC_PLAYER = 4;
    static constexpr int NPC_FRIEND_FISH = 5;

    static constexpr std::string_view TAG_HOUKOU_FRONT = "front";
    static constexpr std::string_view TAG_HOUKOU_LEFT = "left";
    static constexpr std::string_view TAG_HOUKOU_BACK = "back";
    static constexpr std::string_view TAG_HOUKOU_RIGHT = "right";

    // Directions and motions of a scripted move.
    static constexpr int HOUKOU_UE = 1;
    static constexpr int HOUKOU_MIGI = 2;
    static constexpr int HOUKOU_TEMAE = 3;
    static constexpr int HOUKOU_HIDARI = 4;
    static constexpr int MOTION_TACHI = 1;
    static constexpr int MOTION_OYOGI = 2;
    static constexpr int MOTION_KOURA = 3;

    // The number after "character_" in an instance name; 0 when the rest is not a number.
    static int charaNoOfName(std::string_view instanceName);
    // The last three characters of a class name as a number; 0 when they are not digits.
    static int spriteNoOfClassName(std::string_view className);

    // The display object the character is.
    virtual rt::DisplayObject& figure() = 0;

    // ---- FieldCharacter ----
    bool storyHidden() const override { return nonDispFlg; }
    int tileX() const override { return xIndex; }
    int tileY() const override { return yIndex; }
    bool passesThrough() const override { return notHitCheckFlg == 1; }
    bool keepsFacing() const override { return nonHurimukiFlg; }
    int stopFlg() const override { return stopFlg_; }
    bool nonStopFlg() const override { return nonStopFlg_; }
    int characterSyubetu() const override { return characterSyubetu_; }
    bool hideTargetFlg() const override { return hideTargetFlg_; }
    void setTarget() override {}
    void endTarget() override {}
    // Outside a conversation (0) setStop halts the wander and keeps the step, setMove lifts the
    // halt and takes the kept step back.
    void setStop(int kaiwaChuFlg = 0) override;
    void setMove(int kaiwaChuFlg = 0) override;
    // One frame: the motion helper's step by the hold rule, the end of a scripted move, the pose.
    void play_loop() override;

    // ---- What the three shapes share by name ----
    // Copies the row of the field character table.
    virtual void setPropertyInfo(int index);
    virtual void animSyori() = 0;
    virtual void changeDefHoukou();
    virtual void setDefHoukou(std::string_view defHoukouTemp);
    virtual void setMoveItiziSyori();
    virtual void moveStartFirst() {}
    virtual void moveStartYoko() = 0;
    virtual void moveStartUe() = 0;
    virtual void moveStartShita() = 0;
    virtual void moveStop() = 0;
    // A scripted straight move of movePixcel toward moveHoukou over `time` frames, in the pose
    // kaoHoukou and charaStat ask for; it lifts a hold for the move.
    virtual void setAutoMove(int moveHoukou, int kaoHoukou, int charaStat, double movePixcel, int time);
    virtual void nonDisp(bool temp);
    virtual void nonHurimuki(bool temp) { nonHurimukiFlg = temp; }
    virtual void nonStop(bool temp);
    virtual void nonButukari(bool temp) { notHitCheckFlg = temp ? 1 : 0; }
    virtual void nameReload() {}
    // The motion helper, made on first use with the game's random source and frame rate.
    MobuAnimHelper& motion();

    // ---- Poses one shape or two have; nothing on the others ----
    virtual void changeVectorUdeAge() {}
    virtual void changeVectorKouraTaiki() {}
    virtual void changeVectorKouraUe() {}
    virtual void changeVectorKouraRight() {}
    virtual void changeVectorKouraLeft() {}
    virtual void changeKaiten() {}
    virtual void changeKaitenPose() {}
    virtual void changeKaitenDrum() {}
    virtual void changeKaitenClear() {}
    virtual void changeKaiten1() {}
    virtual void changeKaiten2() {}
    virtual void changeKaiten3() {}
    virtual void changeKaitenMugen() {}
    virtual void changeKyoroMugen() {}
    virtual void taoreStartRight() {}
    virtual void taoreStartLeft() {}
    virtual void taoreEnd() {}
    // The fish's own.
    virtual void resetFish(int /*fishNoTemp*/) {}
    virtual void changeShadow() {}
    virtual void endShadow() {}
    virtual void hideTarget() {}

    // ---- Identity ----
    int charaNo = 0;
    int npcStatus = NPC_NAMED;
    std::string nameStr = "---";
    int changeNameFlg = 0;
    std::string defHoukou;
    int xIndex = 0;
    int yIndex = 0;
    std::unique_ptr<MobuAnimHelper> mobuAnimHelper;

    // ---- Motion ----
    int moveFlg = 0;
    int frameCnt = 0;
    // Keeps rising after a turn's last pose: conversations wait for it to pass 42, 60 or 72.
    int kaitenCnt = 0;
    // 1 halted by the field, 0 free, -1 a character without motion (counts as free).
    int stopFlg_ = 0;
    int stopAnimTemp = -1;
    int kaiwaChuMoveFlg = 0;
    int autoMoveFlg = 0;
    rt::Point autoMoveStartPoint;
    rt::Point autoMoveMokuhyouPoint;

    // ---- Switches and the copied table row ----
    bool nonDispFlg = false;
    bool nonHurimukiFlg = false;
    bool nonStopFlg_ = false;
    int notHitCheckFlg = 0;
    bool hideTargetFlg_ = false;
    int currentKaiwaPatternNo = 1;
    int kaiwaTukaimawashiFlg = 0;
    int kaiwaPatternFlg[12] = {};  // [2] to [11]: keys of conversation patterns 2 to 11
    int syutugenEventFlg = 0;
    int kieruEventFlg = 0;
    std::string animationShitei;
    int ataranaiFlg = 0;
    int hurimukanaiFlg = 0;
    int characterSyubetu_ = 0;
    int charactetTaoreteiru = 0;

  protected:
    // The character number from the instance name and the tile from the placed position.
    void placeOnTile();
    // One step of the motion helper while the character is free, in a scripted move during a
    // conversation, or in a hop; true when it stepped.
    virtual bool stepMotion();
    // The pose of a scripted move: standing faces by kaoHoukou, swimming swims by it.
    virtual void autoMovePose(int kaoHoukou, int charaStat);
    // The columns every shape copies, with kind 2 made passable.
    void copyRow(int index);
    // The start and target of a scripted move toward moveHoukou; scale set for left and right.
    void beginAutoMove(int moveHoukou, double movePixcel);
    // The point move of the helper; frames below 1 arrive on the next step.
    void runAutoMove(int time);
    // Reports the arrival of a scripted move; true when it arrived in this step.
    bool checkArrival();
};

#pragma once
// What the field reads and drives of the things placed in it whose classes live elsewhere: the
// diver and the companion, the characters (three bases without a common one), things the story
// hides, the chests and the quest markers. Each figure class implements the interface of its
// kind beside its display class; the field reaches them through its untyped lists by cast.
#include <string_view>

// The pose steps (`moveFlg`) every figure has, walker or character: standing three ways, the
// start, and swimming three ways; and the 24-count cycle their poses run on.
struct FigureSteps {
    static constexpr int STEP_TAIKI = 0;
    static constexpr int STEP_YOKO_TAIKI = 1;
    static constexpr int STEP_UE_TAIKI = 2;
    static constexpr int STEP_START = 3;
    static constexpr int STEP_YOKO = 4;
    static constexpr int STEP_UE = 5;
    static constexpr int STEP_SHITA = 6;

    static constexpr int ONE_ANIM_FRAME = 24;
    static constexpr int ANIM_STEP_1 = 1;
    static constexpr int ANIM_STEP_3 = 7;
    static constexpr int ANIM_STEP_2 = 13;
    static constexpr int ANIM_STEP_4 = 19;
};

// The diver (`PlayerMC`) and the companion (`FriendMC`) as the field steps and turns them.
class FieldWalker : public FigureSteps {
  public:
    static constexpr int STEP_WARP_MODE = 9991;

    virtual ~FieldWalker() = default;
    // The figure's `moveFlg`.
    virtual int currentStep() const = 0;
    virtual void moveStartFirst() = 0;
    virtual void moveStartYoko() = 0;
    virtual void moveStartUe() = 0;
    virtual void moveStartShita() = 0;
    virtual void moveStop() = 0;
    virtual void changeVectorTaiki() = 0;
    virtual void changeVectorUe() = 0;
    virtual void changeVectorRight() = 0;
    virtual void changeVectorLeft() = 0;
    virtual void play_loop() = 0;
};

// Turns a figure (a walker or a character) by a facing code of the tables: 1 up, 2 right,
// 3 front, 4 left; any other code keeps its facing.
template <class Figure>
void faceByCode(Figure* figure, int code) {
    if (!figure) return;
    switch (code) {
        case 1:
            figure->changeVectorUe();
            break;
        case 2:
            figure->changeVectorRight();
            break;
        case 3:
            figure->changeVectorTaiki();
            break;
        case 4:
            figure->changeVectorLeft();
            break;
        default:
            break;
    }
}

// The facing code of a facing tag of the tables: "back" 1, "right" 2, "front" 3, "left" 4;
// 0, which keeps the facing, for any other.
constexpr int facingCodeOfTag(std::string_view tag) {
    if (tag == "back") return 1;
    if (tag == "right") return 2;
    if (tag == "front") return 3;
    if (tag == "left") return 4;
    return 0;
}

// Sets a figure swimming by the same codes: up, sideways (right and left alike: the facing is
// set apart) or toward the front; any other code keeps its step.
template <class Figure>
void swimByCode(Figure* figure, int code) {
    if (!figure) return;
    switch (code) {
        case 1:
            figure->moveStartUe();
            break;
        case 2:
        case 4:
            figure->moveStartYoko();
            break;
        case 3:
            figure->moveStartShita();
            break;
        default:
            break;
    }
}

// A thing the story can hide (`nonDispFlg`, changed only through `nonDisp`).
class StoryHidden {
  public:
    virtual ~StoryHidden() = default;
    virtual bool storyHidden() const = 0;
    // `nonDisp`: true hides the thing and records it in `nonDispFlg`, false shows it again.
    virtual void nonDisp(bool hide) = 0;
};

// A placed thing that finishes its set-up once it stands in its layout: its instance name and
// placed position are known only then. The field calls it when it collects the thing, before it
// reads anything of it.
class FieldPlaced {
  public:
    virtual ~FieldPlaced() = default;
    virtual void placedInField() = 0;
};

// A character of the field, human-, fish- or companion-shaped.
class FieldCharacter : public StoryHidden {
  public:
    // The tile of the placed position, fixed when the character was made.
    virtual int tileX() const = 0;
    virtual int tileY() const = 0;
    // `notHitCheckFlg`: walks through the diver.
    virtual bool passesThrough() const = 0;
    // `nonHurimukiFlg`: does not turn to the diver when talked to.
    virtual bool keepsFacing() const = 0;
    virtual void changeVectorTaiki() = 0;
    virtual void changeVectorUe() = 0;
    virtual void changeVectorRight() = 0;
    virtual void changeVectorLeft() = 0;
    // Back to the facing of the person's FieldCharacterData row.
    virtual void changeDefHoukou() = 0;
    virtual void play_loop() = 0;
    // The wander halt: `stopFlg` 1 while halted; `nonStopFlg` never halts.
    virtual int stopFlg() const = 0;
    virtual bool nonStopFlg() const = 0;
    // With 1 (during a conversation) setStop does nothing and setMove lifts the halt without
    // restoring the motion.
    virtual void setStop(int duringTalk = 0) = 0;
    virtual void setMove(int duringTalk = 0) = 0;
    // `characterSyubetu`: 2 for a fixed fish, which is hunted where it stands, never talked to.
    virtual int characterSyubetu() const = 0;
    // A fixed fish's aim: `hideTargetFlg` hides it; setTarget / endTarget show and end it.
    virtual bool hideTargetFlg() const = 0;
    virtual void setTarget() = 0;
    virtual void endTarget() = 0;
};

// An examinable object as the reach search reads it.
class FieldCheckObject : public StoryHidden {
  public:
    static constexpr int HANTEI_MODE_NORMAL = 1;
    static constexpr int HANTEI_MODE_HURE = 2;
    virtual int hanteiMode() const = 0;
    virtual int nonCheck() const = 0;
};

// The check mark (`CheckDispMC`): 1 shows its normal sign, 2 its big one; it bobs per frame.
class FieldCheckMark {
  public:
    virtual ~FieldCheckMark() = default;
    virtual void setDisp(int kind) = 0;
    virtual void play_loop() = 0;
};

// A treasure chest of the field.
class FieldChest {
  public:
    virtual ~FieldChest() = default;
    // In its `STAT_DISABLED` state (culling keeps it hidden).
    virtual bool disabled() const = 0;
    // In its `STAT_ENABLED` state: closed and ready to open (not waiting, not already opening).
    virtual bool ready() const = 0;
    virtual void play_loop() = 0;
    // `popOpenFlg`: raised by the opening animation on its "pop" frame, lowered by the field.
    virtual int& popOpenFlg() = 0;
    virtual int takarabakoNo() const = 0;
    virtual void updateDisp() = 0;
    // Starts the opening animation of a ready chest (the action button's press).
    virtual void openStart() = 0;
    // `setTakarabakoNo`: the chest's number, keying its refill timer; shows it ready or spent.
    virtual void setTakarabakoNo(int no) = 0;
};

// A pearl or money bonus spot of the field.
class FieldBonusSpot {
  public:
    virtual ~FieldBonusSpot() = default;
    virtual bool disabled() const = 0;
    virtual void play_loop() = 0;
    virtual int bonusNo() const = 0;
    virtual void updateDisp() = 0;
    // `setBonusNo`: the spot's number, keying its timer; shows it ready or spent.
    virtual void setBonusNo(int no) = 0;
};

// A quest marker (`MokutekitiQuestMC`).
class QuestMarker {
  public:
    virtual ~QuestMarker() = default;
    virtual void setElement(int slot) = 0;
    virtual void setPos(double x, double y) = 0;
    // Hides a marker in use while a conversation is open.
    virtual void play_loop(bool kaiwaOpen) = 0;
};

// The guide arrow toward the current objective (`GuideYajirushiMC`).
class FieldGuideArrow {
  public:
    virtual ~FieldGuideArrow() = default;
    virtual bool guideFlg() const = 0;
    virtual void toEnabledGuide(bool on) = 0;
    virtual void updateGuidePos(double pinX, double pinY, double diverX, double diverY) = 0;
    // The event row and the pin (1 or 2) the arrow points at.
    virtual int mokutekiIndex() const = 0;
    virtual int mokutekiNo() const = 0;
    virtual void setMokuteki(int index, int no) = 0;
};

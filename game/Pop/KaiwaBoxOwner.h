#pragma once
// What the conversation box needs of the scene that owns it: the field it was opened in, the
// conversation patterns of the field's characters and objects, and the player and companion
// figures. The scene of play implements it; tests give a recording stand-in.
#include <functional>
#include <memory>
#include <string>

namespace rt {
class DisplayObject;
}

// What the tags ask of a figure; the figure classes share these operations by name.
enum class KaiwaFigureOp {
    changeVectorTaiki,
    changeVectorUe,
    changeVectorRight,
    changeVectorLeft,
    changeVectorUdeAge,
    changeVectorKouraTaiki,
    changeVectorKouraUe,
    changeVectorKouraRight,
    changeVectorKouraLeft,
    changeKaiten1,
    changeKaiten2,
    changeKaiten3,
    changeKaitenMugen,
    changeKyoroMugen,
    changeKaitenDrum,
    changeKaitenClear,
    changeKaitenPose,
    nonDispTrue,
    nonDispFalse,
    changeKaitenChange,  // the spin of a change of outfit; the new outfit shows on its way round
    changeKaiten,        // a plain spin
    taoreStartRight,     // lies down on its right side (harpoon hidden), and stands up again
    taoreStartLeft,
    taoreEnd,
};

// The opening's scripted steps that a clip of the scene or the field plays.
enum class KaiwaOpeningStep { sameTojo, sensuiTutuku, umiMieru, umiModoru, opEnd };

// The scene's dialogs that conversations hand over to and wait on.
enum class KaiwaDialog { ikesuTutorial, stamp, ending, urokoShop };

// What the staged story scenes ask of the field: open its shrine, stop the companion following,
// make the player's position the field's default one, stand the fallen player up, show the diver
// inside the submarine (field character 1) and turn that diver right, show gate 1, let a figure
// move on while the conversation holds the others (nonStop).
enum class KaiwaStaging {
    openHokora,
    friendStop,
    playerDefPos,
    playerTaoreEnd,
    sensuikanEnding,
    sensuikanDiverRight,
    gateSyutugen,
    nonStop,
};

// The scene's display-only samples of its heads-up buttons, shown by the tutorials.
enum class KaiwaMihon { zukan, passport, quest, gacha, map };

// The opening's and the tutorials' steps that the scene or its field plays for a conversation.
enum class KaiwaTutorial {
    kameHeadOut,    // the opening turtle puts out its head
    kameHeadIn,     // and pulls it in
    guideStart,     // the opening's guide arrow shows and plays
    guideEnd,       // and hides, rewound
    targetDisp,     // the target ring on the opening's first fish
    targetHide,     // and off again
    huntMihonDisp,  // the hunt-button sample, filled with the diver's life and level, with its arrow
    huntMihonHide,  // and hidden, its clips stopped
    help,           // the help on category arg, every page to be read, its close reported to the box
    kisekaeGacha,   // the gacha dialog on its dress-up page
    kaihukuPop,     // the hit-point recovery offer
    questPopClose,  // the open quest dialog closes
    shutterFlash,   // the white flash of a photograph
};

class KaiwaBoxOwner {
  public:
    virtual ~KaiwaBoxOwner() = default;

    virtual int kaiwaCurrentFieldNo() const = 0;
    // The current pattern of the field's character idx (characterVec) or object idx
    // (checkObjectVec), and a character's reuse flag (99: it speaks another's conversation).
    virtual int kaiwaCharacterPatternNo(int idx) const = 0;
    virtual int kaiwaCharacterTukaimawashiFlg(int idx) const = 0;
    virtual int kaiwaCheckObjectPatternNo(int idx) const = 0;
    virtual std::shared_ptr<rt::DisplayObject> kaiwaPlayerMC() const = 0;
    virtual std::shared_ptr<rt::DisplayObject> kaiwaFriendMC() const = 0;

    // The scene's one fade layer: whether one exists, and a black (1) or white (2) fade that
    // runs chukan at full cover, holds for holdSec and runs end once clear.
    virtual bool kaiwaFadeBusy() const = 0;
    virtual void kaiwaFadeStart(int type, double holdSec, std::function<void()> chukan,
                                std::function<void()> end) = 0;
    // The story-event controller's steps of a conversation fade.
    virtual std::function<void()> kaiwaFadeChukanStep() = 0;
    virtual std::function<void()> kaiwaFadeEndStep() = 0;
    // The layer in two halves: a black (1) or white (2) cover that runs chukan once full and then
    // stays, and the clearing of the layer on screen, which runs end once clear. A cover asked for
    // while a layer exists, or a clearing while none does, does nothing.
    virtual void kaiwaFadeOutStart(int /*type*/, std::function<void()> /*chukan*/) {}
    virtual void kaiwaFadeInStart(int /*type*/, std::function<void()> /*end*/) {}
    // The field clip, whose position is the camera: a field point (x, y) stands at the screen
    // point (320, 530) when the clip stands at (320 - x, 530 - y).
    virtual std::shared_ptr<rt::DisplayObject> kaiwaFieldMC() const { return nullptr; }
    // A scripted straight move of a figure (direction, facing, motion, pixels, frames); its
    // autoMoveFlg is 1 while it runs and 2 once it has arrived, until set back to 0.
    virtual void kaiwaSetAutoMove(const std::shared_ptr<rt::DisplayObject>& figure, int direction, int facing,
                                  int motion, double pixels, int frames) = 0;
    virtual int kaiwaAutoMoveFlg(const std::shared_ptr<rt::DisplayObject>& figure) const = 0;
    virtual void kaiwaClearAutoMoveFlg(const std::shared_ptr<rt::DisplayObject>& figure) = 0;
    // Frames since the figure's last spin began.
    virtual int kaiwaKaitenCnt(const std::shared_ptr<rt::DisplayObject>& figure) const = 0;
    // Field character n (characterVec), or null.
    virtual std::shared_ptr<rt::DisplayObject> kaiwaFieldCharacter(int n) const = 0;
    // Runs an operation on a figure of the field (the player, the companion or a character).
    virtual void kaiwaFigureOp(const std::shared_ptr<rt::DisplayObject>& figure, KaiwaFigureOp op) = 0;

    // The companion follows the player again ("kame_kaihou").
    virtual void kaiwaFriendFollow() {}

    // Hops of a figure (its hop animator, half a second each, 20 pixels high): a count of 1 to
    // 3, or -1 for hops without end; the end stops endless hops when the hop in progress lands.
    virtual void kaiwaJump(const std::shared_ptr<rt::DisplayObject>& figure, int hops) {}
    virtual void kaiwaEndJump(const std::shared_ptr<rt::DisplayObject>& figure) {}

    // The scene's location banner shown during a conversation: seabed layer, field and area
    // (the area names the place when above 0). It fades in, stays and fades out; once it has
    // faded to half it raises its next-conversation flag, which the box takes (and clears).
    // An owner without a banner has nothing to wait for.
    // The first-outfit choice of "event_soubiPop"; the owner calls soubiPopEnd of the box once
    // the choice is confirmed. An owner without the choice leaves the box waiting.
    virtual void kaiwaOpenFirstSoubiPop() {}

    virtual void kaiwaLocationDispStart(int layer, int field, int area) {}
    virtual bool kaiwaLocationTakeNext() { return true; }

    // An opening step handed to its clip, which calls the box's matching end entry point; false
    // when no clip plays it (the box then goes on by itself).
    virtual bool kaiwaOpeningStart(KaiwaOpeningStep /*step*/) { return false; }
    // The black fade that ends the opening (3 s hold), with the scene's opening-end steps.
    virtual void kaiwaOpeningEndFade() {}

    // Opens a dialog for the conversation (arg: the stamp number, the shop number), and whether
    // it is still there; a dialog the owner cannot open is never there.
    virtual void kaiwaDialogOpen(KaiwaDialog /*dialog*/, int /*arg*/) {}
    virtual bool kaiwaDialogShown(KaiwaDialog /*dialog*/) const { return false; }
    // The licence card's stamp award has reached its last step; the card is then closed.
    virtual bool kaiwaStampAwardDone() { return true; }
    virtual void kaiwaMihonDisp(KaiwaMihon /*sample*/, bool /*shown*/) {}
    // The header shown or hidden and the money text refreshed.
    virtual void kaiwaHeaderVisible(bool /*shown*/) {}
    virtual void kaiwaMoneyChanged() {}
    // The scale warp of the first layer, and whether it has played out.
    virtual void kaiwaUrokoWarpStart() {}
    virtual bool kaiwaUrokoWarpDone() const { return true; }
    // Examinable object n shows its empty form (a statue that gave its treasure), or is hidden.
    virtual void kaiwaCheckObjectDispNashi(int /*n*/) {}
    virtual void kaiwaCheckObjectHide(int /*n*/) {}
    // And shown again.
    virtual void kaiwaCheckObjectShow(int /*n*/) {}
    // A piece of a collection quest was taken: nothing stands ready for the action button any
    // more and the objective of event `eventKey` counts it.
    virtual void kaiwaQuestPieceTaken(int /*eventKey*/) {}
    // Whether the field's normal (or gold) treasure chest n is visible.
    virtual bool kaiwaTakarabakoVisible(bool /*gold*/, int /*n*/) const { return false; }
    // Building n of the field redraws its key-door marks.
    virtual void kaiwaBuildingKagiReload(int /*n*/) {}
    // The diver's pictures follow the equipped outfit.
    virtual void kaiwaReloadPlayerKisekae() {}
    // The field's police officer comes in (the chief's house; no other field has one).
    virtual void kaiwaPoliceTojo() {}

    // The first layer's rod scenes: a hook of the field with the conversation's id
    // ("moveTurareStart", "turareEnd", "turareEnd2"), and the field's vertical position, which
    // the box eases to lift the view to the surface and back.
    virtual void kaiwaFieldHook(const std::string& /*hook*/, int /*kaiwaId*/) {}
    virtual double kaiwaFieldY() const { return 0; }
    virtual void kaiwaSetFieldY(double /*y*/) {}
    // The first layer's story flags: all three offerings taken before they were asked for, and
    // the quest tutorial's go-ahead.
    virtual int kaiwaPopechiFastFlg() const { return 0; }
    virtual void kaiwaQuestTutSinkou() {}
    // A tutorial step (arg: the help category); false when the scene had nothing to play it on
    // (no opening turtle, no quest dialog open...).
    virtual bool kaiwaTutorial(KaiwaTutorial /*step*/, int /*arg*/) { return false; }

    // The staged story scenes: a step of the field, the lock mark of building n made transparent
    // (0) or opaque (1), the field's horizontal position, the companion's pictures following the
    // equipped companion outfit, and the player's spin into a head and body piece (equipped and
    // shown on its way round).
    virtual void kaiwaStaging(KaiwaStaging /*step*/,
                              const std::shared_ptr<rt::DisplayObject>& /*figure*/ = nullptr) {}
    virtual void kaiwaBuildingKagiAlpha(int /*n*/, double /*alpha*/) {}
    virtual double kaiwaFieldX() const { return 0; }
    virtual void kaiwaSetFieldX(double /*x*/) {}
    virtual void kaiwaReloadFriendKisekae(const std::shared_ptr<rt::DisplayObject>& /*figure*/) {}
    virtual void kaiwaKaitenChange(const std::shared_ptr<rt::DisplayObject>& figure, int /*head*/,
                                   int /*body*/) {
        kaiwaFigureOp(figure, KaiwaFigureOp::changeKaitenChange);
    }
};

#pragma once
// What the story-event controller needs of the scene of play and its field: the story opener,
// the hand-over of the event's characters to the open box, the objective pins and guide arrow,
// the companion's following, field input and the current field. The scene of play implements
// it; tests give a recording stand-in.
#include <array>
#include <functional>
#include <string>

class KaiwaBoxPop;

class EventControllerScene {
  public:
    virtual ~EventControllerScene() = default;

    // Whether a conversation box exists, also one that is closing.
    virtual bool isKaiwaBoxOpen() const = 0;
    // Opens the box on a story conversation (does nothing while a box exists).
    virtual void kaiwaStartStory(int id, std::function<void()> endCallBack) = 0;
    // The field hands the open box the companion and the field characters of the comma list.
    virtual void kaiwaSetNpc(const std::string& characterList) = 0;
    // Hides the objective pins and switches the field's guide arrow off.
    virtual void hideStoryGuides() = 0;
    virtual void friendStop(bool stop) = 0;
    virtual void setTapEnabledFlg(int flg) = 0;
    virtual int currentFieldNo() const = 0;
    // The character talked to turns back and the field forgets the talk.
    virtual void kaiwaEndFunction() = 0;

    // Staged fades.
    // The open conversation box, or null.
    virtual KaiwaBoxPop* openKaiwaBox() = 0;
    // Field x, field y, player x, player y, default x, default y, companion x, companion y.
    virtual void setWarpPosSitei(const std::array<double, 8>& pos) = 0;
    // An in-field warp glide under way jumps to its last stage.
    virtual void endWarpGlide() = 0;
    // Takes down the scene's fade layer, when there is one.
    virtual void releaseFadeLayer() = 0;
    // Field characters and examinable objects by number.
    virtual void setCharacterHidden(int n, bool hidden) = 0;
    virtual void setCheckObjectHidden(int n, bool hidden) = 0;
    // A coordinate of BLANK_NO keeps the character's own.
    virtual void moveCharacter(int n, double x, double y) = 0;
    // Facing codes: 1 up, 2 right, 3 front, 4 left.
    virtual void faceCharacter(int n, int code) = 0;
    // A story hook of the current field by name (the first layer's clerk and goods).
    virtual void callFieldHook(const std::string& /*hook*/) {}
    // The area banner of a layer's area (the scene cancels it behind the open box; the area
    // becomes the current one all the same, with its fish and its music).
    virtual void areaBannerStart(int /*layer*/, int /*fieldNo*/, int /*areaNo*/) {}
    // A field character looks about without end.
    virtual void characterKyoroMugen(int /*n*/) {}
};

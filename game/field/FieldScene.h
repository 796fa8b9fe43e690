#pragma once
// What a field uses of the scene of play that owns it: which dialogs are open, the bubble and
// particle clips that scroll against the diver's steps, and the openers the field's triggers
// call. The scene of play builds one over itself and hands it to its field (`setMainScene`); the
// field never sees the scene itself, and the scene outlives it.
#include <functional>
#include <vector>

namespace rt {
class DisplayObject;
}
class OpScene;

class FieldScene {
  public:
    virtual ~FieldScene() = default;
    virtual bool battlePopOpen() const = 0;
    virtual bool worldMapPopOpen() const = 0;
    virtual bool kaiwaBoxOpen() const = 0;
    virtual bool itemShopPopOpen() const { return false; }
    // The six bubble clips and, while `particleFlg` is 1, the six particle clips.
    virtual std::vector<rt::DisplayObject*> bubbleClips() = 0;
    virtual std::vector<rt::DisplayObject*> particleClips() = 0;
    // The light filter over the field, which fades with the bubbles above the seabed; null for none.
    virtual rt::DisplayObject* effectFilterClip() { return nullptr; }
    // The scene as the opening's clips on the field (the sea surface, the turtle) see it; null for none.
    virtual OpScene* opScene() { return nullptr; }
    virtual bool hpKaihukuPopOpen() const = 0;
    virtual void kaihouKakuninStart(int gateIndex, int lockNo) = 0;
    // The header and footer bars (the action button sits in the footer).
    virtual void setHeaderFooterVisible(bool shown) = 0;
    virtual bool headerFooterVisible() const = 0;
    // `tapEnabledFlg`: 0 while taps on the field work, 1 while blocked.
    virtual int& tapEnabledFlg() = 0;
    // `moveFlg`: 1 while the pad is held.
    virtual int& padMoveFlg() = 0;
    virtual void takarabakoPopStart(int goldFlg, int takarabakoNo) = 0;

    // What the reach search and the story triggers ask of the scene.
    // `kaihouKakuninCancelFlg` of the action button: 1 after the player declined an unlock.
    virtual int& kaihouKakuninCancelFlg() = 0;
    virtual void openTeikiBonusPearlPop(int bonusNo) = 0;
    virtual void closeTeikiBonusPearlPop(int bonusNo) = 0;
    virtual void openTeikiBonusMoneyPop(int bonusNo) = 0;
    virtual void closeTeikiBonusMoneyPop(int bonusNo) = 0;
    virtual void openTakarabako(int takarabakoNo) = 0;
    virtual void closetakarabako(int takarabakoNo) = 0;
    virtual void openTakarabakoPop(int takarabakoNo) = 0;
    virtual void closeTakarabakoPop(int takarabakoNo) = 0;
    // Opens the story conversation with the story controller's end callback (when no box is present).
    virtual void kaiwaStartStory(int kaiwaId) = 0;
    // Latches "the touch was released" in the input word: the scene ends the walk and drops the pad.
    virtual void latchTouchReleased() = 0;
    virtual void hideMokutekiPins() = 0;
    // Takes destination pin n (1 to 3) off the field for good and redraws the minimap's event
    // icons; false when that pin is not there.
    virtual bool dropMokutekiPin(int /*n*/) { return false; }
    // Redraws the destination pins' counters of a gathering event (`checkMokutekiPinFish`).
    virtual void checkMokutekiPinFish(int /*eventKey*/) {}
    // The story controller's start of an event row.
    virtual void startStorySyori(int row) = 0;
    // A won boss battle's result closed: the victory fade, which stages the boss's scene and
    // starts its victory row; or, for the level-3 fixed fish, the battle closed at once.
    virtual void bossWinFadeStart(int /*bossNo*/) {}
    virtual void closeWonBattle() {}
    // The story controller's starts of the two tutorial battles: the turtle rescue (special
    // battle 1) and the fish before the pipe (special battle 2, past any battle start or cool-down).
    virtual void helpKameCallBack() {}
    virtual void dokanSakanaCallBack() {}

    // What the action button's dispatch, the exits and the scale warp ask of the scene.
    using Callback = std::function<void()>;
    virtual void battleStart(int enemyIndex) = 0;
    virtual void battleStartBoss(int bossNo) = 0;
    // Conversations on the people, examine, story and quest tables (none opens while one is open).
    virtual void kaiwaStart(int id, Callback end, int patternNashiFlg) = 0;
    virtual void kaiwaStartCheck(int id, Callback end, int patternNashiFlg) = 0;
    virtual void kaiwaStartStoryEnd(int id, Callback end) = 0;
    virtual void kaiwaStartQuest(int orderNo, Callback end) = 0;
    // `setNpc` of the open conversation box: the figures its action tags move.
    virtual void kaiwaBoxSetNpc(const std::vector<rt::DisplayObject*>& figures) = 0;
    // `kaiwaId` of the open conversation box, 0 without one.
    virtual int kaiwaBoxKaiwaId() const = 0;
    // The conversation id of the row the open box shows (9999 on a challenge's accept row), 0 without one.
    virtual int kaiwaBoxCurrentRowId() const = 0;
    // `headerFooterDispFlg` of the open box: false keeps the header and footer hidden when it closes.
    virtual void setKaiwaBoxHeaderFooterDispFlg(bool shown) = 0;
    // The story controller's end of a story conversation that moves the story on by nothing: the
    // music again, the companion following, taps back and the field's own end of a talk.
    virtual void endEventStoryNotChangeCallBack() = 0;
    virtual void shopStart(int shopNo) = 0;
    // The scale warp: `urokoWarpStart` asks for it; the field drives `urokoWarpFlg` from there.
    virtual void urokoWarpStart() = 0;
    virtual int& urokoWarpFlg() = 0;
    // `setDispStart` of the area banner.
    virtual void setDispStart(int layer, int fieldNo, int areaNo, int noArea, int atOnce) = 0;
    virtual void hideMapDisp() = 0;
    // `toScene(MainScene)`: a new scene of play for the field and position the game state holds.
    virtual void toMainScene() = 0;
};

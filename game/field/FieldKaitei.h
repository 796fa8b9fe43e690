#pragma once
// Seabed layer 1: where a new game starts. Its share of the opening (the sea-surface scene, the
// turtle pestered by its fish, the harpoon lying on the sand and the fish that blocks the pipe),
// the sea surface, the town's first chapter set up from the story on every arrival (the fallen
// clerk, the market's goods, the shrine, the statue, the offerings), the arrival scenes, the rod
// scenes and the hooks the conversations and the story call while it is the current field.
//
// Index of the sources:
//   FieldKaitei.cpp        construction, the frame step, the opening, the sea surface
//   FieldKaiteiArrival.cpp the arrival scenes, the statue, the one-time position record
//   FieldKaiteiHooks.cpp   the rod scenes, the clerk, the goods, the offerings, the quest tutorial
#include <memory>
#include <string>

#include "field/FieldLayer.h"

class FishElementMC;
class OpScene;
class Op2MC;
class Op3MC;

class FieldKaitei : public FieldLayer {
  public:
    // Where the diver without a harpoon is pushed back from the turtle's fish, by his motion.
    static constexpr Position WARP_POS_MORINASHI_RIGHT{-887.85, -855.85, 1203.7, 1385.65, 1203.7, 1385.65};
    static constexpr Position WARP_POS_MORINASHI_LEFT{-645.95, -861.25, 966.25, 1391.1, 966.25, 1391.1};
    static constexpr Position WARP_POS_MORINASHI_UP{-741.15, -980.95, 1061.15, 1510.95, 1061.15, 1510.95};
    static constexpr Position WARP_POS_MORINASHI_DOWN{-744.45, -758.5, 1062.8, 1290.35, 1062.8, 1290.35};
    // The check mark over the harpoon lying on the sand.
    static constexpr double MORI_CHECK_X = 1389.25, MORI_CHECK_Y = 1434.5;
    static constexpr double MORI_REACH = 150;
    static constexpr int KAIWA_MORINASHI = 1005;
    static constexpr int AREA_TOWN = 3;  // アクアタウン
    // The sea surface: the music fades out above the first line, the diver surfaces above the
    // second; the zone rules hold only in the top row of tiles.
    static constexpr double KAIZYOU_BGM_Y = 1045, KAIZYOU_Y = 695.3, PLAYER_TOP_Y = 670;
    static constexpr double BUBBLE_STEP = 0.1;

    explicit FieldKaitei(int classFieldNo);
    ~FieldKaitei() override;

    // The frame's arrival, then the arrival scene, the statue, the fixed fish's shadow and the
    // position record; the opening's clips get the scene's opening face.
    void setMainScene(FieldScene* scene) override;
    void play_loop() override;
    // Called by the scene when the opening ends, in the middle of its last black fade.
    void endOpSetup() override;

    // ---- Arrival (FieldKaiteiArrival.cpp) ----
    // The first arrival scene that applies, by the waiting event and the bosses' states.
    void arrivalScene();

    // ---- Rod scenes (FieldKaiteiHooks.cpp) ----
    // The conversation of a fishing bait hauls the diver up by its rod and back; `kaiwaId` is
    // the bait's object number.
    void moveTurareStart(int kaiwaId);
    void turareEnd(int kaiwaId);
    void turareEnd2(int kaiwaId);
    // The rod clip of the running rod scene, or null, and the rod and bait it was started with.
    std::shared_ptr<rt::MovieClip> turareMC;
    int turareRodNo = 0;
    int turareObjectNo = 0;

    // ---- Story hooks (FieldKaiteiHooks.cpp) ----
    // The fallen clerk gets up, then is back in the drugstore; the errand fish is handed over.
    void changeOtasukeTarget1Disp();
    void changeOtasukeTarget1DispEnd();
    void removeFishOtasukeTarget1();
    // The market's goods are back.
    void changeOtasukeTarget2DispEnd();
    // The pipe battle is won: its event's conversation opens.
    void winDokanFish();
    // The quest-clear dialog of the quest tutorial has closed: the tutorial goes on.
    void endQuestClear();
    // Fish spawning allowed again once the companion has joined.
    void restartEnemyCreate();
    // The ends of the three offerings' conversations.
    void getPopechi1CallBack();
    void getPopechi2CallBack();
    void getPopechi3CallBack();

    std::shared_ptr<Op2MC> op2MC;
    std::shared_ptr<Op3MC> op3MC;
    std::shared_ptr<rt::DisplayObject> op3MoriMC;
    std::shared_ptr<rt::DisplayObjectContainer> op4MC;
    // 1 while the opening runs: the surface then changes no music and plays no sound.
    int tutorialFlg = 0;
    // The goods of the market stall (building 12).
    rt::DisplayObject* syouhinMC = nullptr;

  private:
    // The opening tutorial's per-frame rules: the target rings on the two tutorial fish, the
    // push-back from the turtle's fish before the harpoon, and the harpoon within reach.
    void stepTutorial();
    // Shows the fish's ring when the diver's attack range reaches it, hides it when it does not.
    void ringRule(const rt::DisplayObject& reach, FishElementMC& fish);
    void pushBack();
    // The zone rules of the sea surface, then the bubbles' fade or the bob, one a frame.
    void stepSurface();
    // The rod clip's sound cues, once on entering a labelled frame.
    void stepRodCues();
    // The story's state of the town, set on every build.
    void setUpTown();
    // Whether the story event of that key is in that state.
    bool eventIs(int eventKey, int stat) const;
    // The price signs of the locked gates, held hidden through the sea-surface scene.
    void showPriceSigns(bool shown);
    // Takes an offering's pin off the scene when event 19 waits for the offerings.
    void dropOfferingPin(int pin);
    int rodCueFrame_ = 0;
    OpScene* opScene_ = nullptr;
    // The scene's water filter, which fades with the bubbles.
    rt::DisplayObject* effectFilter_ = nullptr;
};

#pragma once
// Seabed layer 1's own share of the opening: the sea-surface scene, the turtle pestered by its
// fish, the harpoon lying on the sand and the fish that blocks the pipe, shown by the story's
// state each time the field is built, handed the scene and stepped while they show.
#include <memory>

#include "field/FieldLayer.h"

class FishElementMC;
class MainSceneOpScene;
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
    // The sea surface: the music fades out above the first line, the diver surfaces above the
    // second; the zone rules hold only in the top row of tiles.
    static constexpr double KAIZYOU_BGM_Y = 1045, KAIZYOU_Y = 695.3, PLAYER_TOP_Y = 670;
    static constexpr double BUBBLE_STEP = 0.1;

    explicit FieldKaitei(int classFieldNo);
    ~FieldKaitei() override;

    using FieldLayer::setMainScene;
    void setMainScene(MainScene& scene) override;
    void play_loop() override;
    // Called by the scene when the opening ends, in the middle of its last black fade.
    void endOpSetup() override;

    std::shared_ptr<Op2MC> op2MC;
    std::shared_ptr<Op3MC> op3MC;
    std::shared_ptr<rt::DisplayObject> op3MoriMC;
    std::shared_ptr<rt::DisplayObjectContainer> op4MC;
    // 1 while the opening runs: the surface then changes no music and plays no sound.
    int tutorialFlg = 0;

  private:
    // The opening tutorial's per-frame rules: the target rings on the two tutorial fish, the
    // push-back from the turtle's fish before the harpoon, and the harpoon within reach.
    void stepTutorial();
    // Shows the fish's ring when the diver's attack range reaches it, hides it when it does not.
    void ringRule(const rt::DisplayObject& reach, FishElementMC& fish);
    void pushBack();
    // The zone rules of the sea surface, then the bubbles' fade or the bob, one a frame.
    void stepSurface();
    // Whether the story event of that key is in that state.
    bool eventIs(int eventKey, int stat) const;
    std::unique_ptr<MainSceneOpScene> opScene_;
    // The scene's water filter, which fades with the bubbles.
    rt::DisplayObject* effectFilter_ = nullptr;
};

#pragma once
// The scene of play as the opening's clips see it: story conversations through the scene, the
// open conversation box, the fades and the scene's field. The scene gives one to its descent
// (setOp); the field that holds the sea-surface and turtle clips makes one over its scene and
// hands it to them (setOp2, setOp3); the scene outlives both.
#include "mc/OpScene.h"

class MainScene;

class MainSceneOpScene : public OpScene {
  public:
    explicit MainSceneOpScene(MainScene& scene) : scene_(scene) {}

    void opKaiwaStartStory(int kaiwaId, bool storyEnd) override;
    bool opKaiwaBoxOpen() const override;
    void opKaiwaBoxSetNpc(rt::DisplayObject* first, rt::DisplayObject* second) override;
    void opKaiwaBoxHeaderFooterVisible(bool shown) override;
    // The box waits on its row while the view moves; it shows its next row when the move ends.
    void opUmiMieruEnd() override;
    void opUmiModoruEnd() override;
    rt::DisplayObject* opFieldMC() override;
    rt::DisplayObject* opFieldPlayer() override;
    void opKaiwaStartStoryWith(int kaiwaId, std::function<void()> end) override;
    void opSameTojoEnd() override;
    void opSensuiTutukuEnd() override;
    void opEscapeFadeStart() override;

  private:
    void nextRow();
    MainScene& scene_;
};

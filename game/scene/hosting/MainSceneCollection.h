#pragma once
// The scene of play as the collection dialogs (preserve, bag, item use, shops) see it: a small
// object the scene owns that forwards what the dialogs ask to the scene's own operations.
#include "Pop/CollectionScene.h"

class MainScene;

class MainSceneCollection final : public CollectionScene {
  public:
    explicit MainSceneCollection(MainScene& scene) : scene_(scene) {}

    void helpStart(int category, bool readAll) override;
    void urokoHeaderDisp(bool show) override;
    bool hasItemShopMoriKakuninPop() const override;
    std::shared_ptr<rt::MovieClip> itemTojoEnsyutuMC() override;
    void tapEnabled(bool enabled) override;
    void showBattleButtons() override;

  private:
    MainScene& scene_;
};

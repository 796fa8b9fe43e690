#pragma once
// The scene of play as the world map sees it: where the diver stands.
#include "Pop/WorldMapScene.h"

class MainScene;

class MainSceneMap : public WorldMapScene {
  public:
    explicit MainSceneMap(MainScene& scene) : scene_(scene) {}
    rt::Point playerPosition() const override;

  private:
    MainScene& scene_;
};

#pragma once
// What the world map asks of the scene that hosts it: where the diver stands in the current
// field (the scene's player figure), in that field's coordinates.
#include "engine/geom/Geom.h"

class WorldMapScene {
  public:
    virtual ~WorldMapScene() = default;
    virtual rt::Point playerPosition() const = 0;
};

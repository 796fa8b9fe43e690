/*
 * Reads the diver's position from the scene's current field whenever the world map asks.
 */
#include "scene/hosting/MainSceneMap.h"

#include "field/MainSceneField.h"
#include "scene/MainScene.h"

rt::Point MainSceneMap::playerPosition() const {
    return {scene_.fieldMC->playerX(), scene_.fieldMC->playerY()};
}

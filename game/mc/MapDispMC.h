#pragma once
// The minimap of the header: the five seabed layers drawn at 1/20 one below the other, scrolled
// so the diver's place lies under a fixed pin that turns toward the diver's movement, with an
// icon for every place of the current objective on a seabed layer and, once the quest letters
// are introduced, for the requester of each errand in progress. Placed children: miniMap (the
// drawn map; icons ride on it), pinMC (drawn pointing right), areaNameText.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"

namespace rt {
class TextField;
}

class MapDispMC : public rt::MovieClip {
  public:
    static constexpr double WORLD_MAP_SCALE = 20;
    static constexpr double ICON_HOSEIVAL_X = -30;
    static constexpr double ICON_HOSEIVAL_Y = -14;
    static constexpr int STEP_TAIKI = 0, STEP_YOKO_TAIKI = 1, STEP_UE_TAIKI = 2, STEP_START = 3,
                         STEP_YOKO = 4, STEP_UE = 5, STEP_SHITA = 6;
    static constexpr int EVENT_KEY_QUEST_LETTERS = 115;

    MapDispMC();

    void init(int fieldNo, double fieldMCXTemp, double fieldMCYTemp, int playerStat);
    void play_loop(double fieldMCXTemp, double fieldMCYTemp, int playerStat);
    void setEventIcon();
    void reloadQuestDisp();

    // The icon offset of a seabed layer, in minimap pixels, by its map tag or its field number;
    // none for anything else.
    static std::optional<double> layerOffsetOfTag(const std::string& tag);
    static std::optional<double> layerOffsetOfField(int fieldNo);
    // Where an icon goes on the map for a field point of a layer.
    static double iconX(double x) { return x / WORLD_MAP_SCALE + 640 / WORLD_MAP_SCALE + ICON_HOSEIVAL_X; }
    static double iconY(double y, double offset) {
        return y / WORLD_MAP_SCALE + 1420 / 2 / WORLD_MAP_SCALE + offset + ICON_HOSEIVAL_Y;
    }

    double pinX = 0, pinY = 0, pinFirstX = 0, pinFirstY = 0;
    double kaisouHoseiNum = 0;
    double minimapXOld = 0, minimapYOld = 0;
    // The objective icons of the last pass, in the order placed (any number of them).
    std::vector<std::shared_ptr<rt::DisplayObject>> worldMapIconEventMCVec;
    // The quest icons by order slot 1 to 3; slot 0 stays empty.
    std::array<std::shared_ptr<rt::DisplayObject>, 4> worldMapIconQuestMCVec{};

    rt::DisplayObjectContainer& miniMap() const { return *miniMap_; }
    rt::DisplayObject& pinMC() const { return *pinMC_; }
    rt::TextField& areaNameText() const { return *areaNameText_; }

  private:
    void removeEventIcons();
    void removeQuestIcons();

    rt::DisplayObjectContainer* miniMap_ = nullptr;
    rt::DisplayObject* pinMC_ = nullptr;
    rt::TextField* areaNameText_ = nullptr;
};

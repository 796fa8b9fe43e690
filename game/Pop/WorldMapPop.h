#pragma once
// The world map: the five seabed layers in one drawing at 0.05625 of field size, panned and
// pinch-zoomed by a dragger or zoomed with the bar, with the diver, the story pins, the bonus
// icons, the area labels, the warp points and the cover over the layers not yet opened.
// Bits: 1 close, 2 a warp icon (warpPosNo its number), 4 current position, 8 event. The owner
// acts on the first set bit in that order: 1 closePop, 2 the warp confirmation with
// worldMapIconJumpMCVec[warpPosNo], 4 setCurrentPosCenter, 8 setEventCenter.
//
// Bit 8 with no story pin (no waiting event, or tags naming no seabed layer) hides the event
// button at opening, so it cannot be set.
#include <array>
#include <memory>
#include <string>

#include "Pop/BasePop.h"
#include "engine/geom/Geom.h"

class MapScaleBar;
class MyMultiDraggable;
class PlayerMC;
class WorldMapAreaNameMC;
class WorldMapIconJumpMC;
class WorldMapIconMoneyMC;
class WorldMapIconPlayerMC;
class WorldMapIconQuestMC;
class WorldMapScene;
namespace rt {
class TextField;
}

class WorldMapPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_WARP = 2;
    static constexpr int BTN_CURRENT_POS = 4;
    static constexpr int BTN_EVENT = 8;

    static constexpr double WORLD_MAP_SCALE = 0.05625;
    static constexpr double ICON_HOSEIVAL_X = 10;
    static constexpr double ICON_HOSEIVAL_Y = 10;
    static constexpr double FIELD_MARGIN = 14.35;
    static constexpr double MAP_RESCALE_WIDTH = 664.6;
    static constexpr double MAP_RESCALE_HEIGHT = 1046.2;
    static constexpr double FIRST_MAP_SCALE = 1.66;
    // The names keep their old sense: MIN holds the upper bound, MAX the lower.
    static constexpr double FIRST_MAP_X_MIN = 551.6;
    static constexpr double FIRST_MAP_X_MAX = 88.3;
    static constexpr double FIRST_MAP_Y_MIN = 985.8;
    static constexpr double FIRST_MAP_Y_MAX = 16.3;
    static constexpr double ICON_SCALE_MIN = 0.35;
    static constexpr double ICON_SCALE_MAX = 1.2;
    static constexpr double MIN_SCALE = 0.7;
    static constexpr double MAX_SCALE = 3.2;
    static constexpr double PIVOT_X = 320;
    static constexpr double PIVOT_Y = 480;

    // The layer (1 to 5) of a seabed field number, 0 for any other field.
    static int layerOfField(int fieldNo);
    // offset(k) of layer k (1 to 5).
    static double layerOffset(int layer);
    // A point of layer k's field on the map content; `hosei` false drops the y correction.
    static rt::Point mapPoint(int layer, double px, double py, bool hosei = true);
    // The layer a map tag names ("KAITEI" 1, "KAITEI_02" … "KAITEI_05"), 0 for none.
    static int layerOfTag(const std::string& tag);
    // The icon scale for a zoom.
    static double iconScaleFor(double zoom);
    // The zoom the bar's handle at y stands for.
    static double zoomForHandle(double handleY, double trackHeight);

    WorldMapPop();
    ~WorldMapPop() override;
    void startPop(WorldMapScene* scene);
    void startPop() override { startPop(nullptr); }
    void play_loop() override;
    void setCurrentPosCenter();
    void setEventCenter();
    void _delete() override;

    // The content's zoom now.
    double zoom() const;

    int warpPosNo = 0;
    std::array<std::shared_ptr<rt::MovieClip>, 10> worldMapIconEventMCVec{};
    std::array<std::shared_ptr<WorldMapIconMoneyMC>, 6> worldMapIconMoneyMCVec{}, worldMapIconParlMCVec{};
    std::array<std::shared_ptr<WorldMapIconJumpMC>, 24> worldMapIconJumpMCVec{};
    std::array<std::shared_ptr<WorldMapAreaNameMC>, 68> worldMapAreaNameMCVec{};
    double minScaleNum = MIN_SCALE;
    double maxScaleNum = MAX_SCALE;
    int bunkatuScaleNum = 0;
    double firstMapInX = 0;
    double firstMapInY = 0;
    double oldScale = -1;
    double iconScale = -1;

    std::shared_ptr<rt::DisplayObject> maskMC;
    std::shared_ptr<rt::DisplayObjectContainer> closeBtn, worldMapMC, worldMapInMC, mokutekiTextMC,
        currentPosBtn, eventBtn, worldMapKakushiMC;
    std::shared_ptr<rt::TextField> mokutekiText;
    std::shared_ptr<MapScaleBar> mapScaleBar;
    std::shared_ptr<WorldMapIconPlayerMC> worldMapIconPlayerMC;
    // Order quests in progress by slot 1 to 3; a requester off the seabed layers is hidden.
    std::array<std::shared_ptr<WorldMapIconQuestMC>, 4> worldMapIconQuestVec{};
    std::shared_ptr<PlayerMC> playerIn;
    std::unique_ptr<MyMultiDraggable> dragger;

  private:
    void setUpMultiDraggable();
    void setUpMap();
    void centreOn(const rt::Point& p);
    void covers();
    WorldMapScene* scene_ = nullptr;
    bool barTouches_ = false;
    rt::Liveness alive_;
};

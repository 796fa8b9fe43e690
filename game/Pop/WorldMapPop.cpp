/*
 * Shows the pannable, zoomable sea map with its icons, and centres it on the diver or the first
 * story pin. The constructor finds the parts and starts the dragger; startPop hooks up the scale
 * bar and calls setUpMap, which places icons through mapPoint, stacks them, lets covers hide the
 * layers not yet reached and then centres. Each frame play_loop keeps map zoom, scale bar and icon
 * size in step. Icons are children of worldMapInMC and therefore move and scale with it. Warp
 * presses leave a bit in buttonFlg and the point in warpPosNo for the owner.
 */
#include "Pop/WorldMapPop.h"

#include <algorithm>
#include <cmath>

#include "ButtonManager.h"
#include "Main.h"
#include "Pop/WorldMapScene.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/MyMultiDraggable.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/MapScaleBar.h"
#include "mc/PlayerMC.h"
#include "mc/WorldMapIcons.h"
#include "system/MyClickManager.h"

RT_BIND_CLASS(WorldMapPop, "WorldMapPop");

namespace {

// The position in this list plus 1 is the layer, so field 16 is layer 3.
constexpr std::array<int, 5> LAYER_FIELDS{1, 8, 16, 26, 35};
constexpr int EVENT_COLLECT = 19;
constexpr double PINCH_MIN = 0.6;
constexpr double PINCH_MAX = 5;
constexpr double PINCH_SPEED = 0.3;

template <class T>
std::shared_ptr<T> child(const rt::DisplayObjectContainer& in, const std::string& name) {
    return std::dynamic_pointer_cast<T>(in.childByName(name));
}

}  // namespace

// Returns 0 for a field that is not in the list; setUpMap hides the diver or requester in that
// case.
int WorldMapPop::layerOfField(int fieldNo) {
    for (std::size_t i = 0; i < LAYER_FIELDS.size(); ++i)
        if (LAYER_FIELDS[i] == fieldNo) return static_cast<int>(i + 1);
    return 0;
}

// Distance from the top layer down the stack. The first layer takes 3h and each later one 2h, with
// one margin between neighbours: layer 2 starts at 3h + margin, layer 3 at 5h + 2 margins.
double WorldMapPop::layerOffset(int k) {
    if (k <= 1) return 0;
    const double h = StatusManager::HAIKEI_HEIGHT * WORLD_MAP_SCALE;
    return 3 * h + (k - 2) * 2 * h + FIELD_MARGIN * (k - 1);
}

// Turns a position within a field into one on the map. The point is scaled, shifted to its layer,
// and reduced by half the map's size, as the map's origin is at its centre. hosei adds the
// vertical icon correction only; the horizontal one is applied in either case.
rt::Point WorldMapPop::mapPoint(int layer, double px, double py, bool hosei) {
    const double x = px * WORLD_MAP_SCALE + StatusManager::HAIKEI_WIDTH * WORLD_MAP_SCALE + ICON_HOSEIVAL_X -
                     MAP_RESCALE_WIDTH / 2;
    const double y = py * WORLD_MAP_SCALE + (StatusManager::HAIKEI_HEIGHT / 2.0) * WORLD_MAP_SCALE +
                     layerOffset(layer) + (hosei ? ICON_HOSEIVAL_Y : 0) - MAP_RESCALE_HEIGHT / 2;
    return {x, y};
}

// "KAITEI" is layer 1 and "KAITEI_03" is layer 3. The match is exact, so "KAITEI_01" or any other
// text gives 0.
int WorldMapPop::layerOfTag(const std::string& tag) {
    if (tag == "KAITEI") return 1;
    for (int k = 2; k <= 5; ++k)
        if (tag == "KAITEI_0" + std::to_string(k)) return k;
    return 0;
}

// The icons sit inside the zoomed map, so their own scale falls as the zoom rises. Before the
// clamp, zoom 1 gives about 1.02 and zoom 2 about 0.51: the product stays the same, and so does
// the size on screen. The clamp ends that at both extremes.
double WorldMapPop::iconScaleFor(double z) {
    if (z <= 0) return ICON_SCALE_MAX;
    return std::clamp(2.5 / z / 3.57 * 1.463, ICON_SCALE_MIN, ICON_SCALE_MAX);
}

double WorldMapPop::zoomForHandle(double handleY, double trackHeight) {
    if (trackHeight <= 0) return MIN_SCALE;
    // The small addition keeps a quotient that lands just under a whole number from losing a step
    // in the cast. setUpMultiDraggable counts its steps with the same expression, and the two must
    // agree.
    const int steps = static_cast<int>((MAX_SCALE - MIN_SCALE) / 0.05 + 1e-9);
    // A handle at 0 gives MIN_SCALE.
    return std::min(MAX_SCALE, handleY / trackHeight * steps * (-WORLD_MAP_SCALE) + MIN_SCALE);
}

WorldMapPop::WorldMapPop() : BasePop("WorldMapPop") {
    closeBtn = mcChild<rt::DisplayObjectContainer>("closeBtn");
    worldMapMC = mcChild<rt::DisplayObjectContainer>("worldMapMC");
    maskMC = _mc->childByName("maskMC");
    mokutekiTextMC = mcChild<rt::DisplayObjectContainer>("mokutekiTextMC");
    currentPosBtn = mcChild<rt::DisplayObjectContainer>("currentPosBtn");
    eventBtn = mcChild<rt::DisplayObjectContainer>("eventBtn");
    mapScaleBar = mcChild<MapScaleBar>("mapScaleBar");
    // These parts are used unchecked from here on, so a missing one stops construction. Parts not
    // tested here or just below may be null and are checked at use.
    if (!worldMapMC || !mapScaleBar || !currentPosBtn || !eventBtn || !mokutekiTextMC)
        throw std::logic_error("WorldMapPop: a part is not drawn");
    worldMapInMC = child<rt::DisplayObjectContainer>(*worldMapMC, "worldMapInMC");
    if (!worldMapInMC) throw std::logic_error("WorldMapPop: no worldMapInMC");
    worldMapIconPlayerMC = child<WorldMapIconPlayerMC>(*worldMapInMC, "worldMapIconPlayerMC");
    worldMapKakushiMC = child<rt::DisplayObjectContainer>(*worldMapInMC, "worldMapKakushiMC");
    mokutekiText = child<rt::TextField>(*mokutekiTextMC, "mokutekiText");
    playerIn = child<PlayerMC>(*currentPosBtn, "playerIn");
    // The mask covers the map, so it must not take the touches meant for dragging.
    if (maskMC) {
        maskMC->setMouseEnabled(false);
        worldMapMC->setMask(maskMC);
    }

    // Needs worldMapInMC, worldMapMC and maskMC, so it cannot move above their lookup.
    setUpMultiDraggable();

    if (mokutekiText) mokutekiText->setMouseEnabled(false);
    mokutekiTextMC->setMouseChildren(false);
    if (playerIn) {
        Tutility::_stopAllMovieClips(*playerIn);
        playerIn->changeVectorTaiki();
        if (auto* m = playerIn->mori()) m->setVisible(false);
    }

    Main& root = Main::root();
    Tables& t = root.pro->dataTables;
    const StatusManager& sm = root.pro->statusManager;
    // Rows start at 1. The loop does not stop at the first waiting event, so with several the last
    // one's text stays, while any one of them without a map tag hides the event button.
    for (std::size_t row = 1; row < sm.eventStatusVec.size(); ++row) {
        if (sm.eventStatusVec[row] != StatusManager::EVENT_STAT_HASSEI) continue;
        const int r = static_cast<int>(row);
        if (mokutekiText) mokutekiText->setText(t.getEventDataMapHonbun(r));
        const std::string tag = t.getEventDataMapTag(r);
        if (tag.empty() || tag == "BLANK") eventBtn->setVisible(false);
    }

    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("currentPosBtn", 0.9, BTN_CURRENT_POS);
    registButton("eventBtn", 0.9, BTN_EVENT);

    MyClickManager& clicks = *root.myClickManager;
    // The listeners hold the bar by shared pointer, and wrapping them in alive_ ties them to the
    // dialog's life, which _delete ends first.
    auto bar = mapScaleBar;
    for (auto part : {mapScaleBar->_dummy, mapScaleBar->handler})
        if (part)
            clicks.addEventListenerDown(
                part.get(), alive_.wrap([bar](rt::MouseEvent& e) { bar->onDown(e.stagePoint()); }));
}

// Defined here, where MyMultiDraggable is a complete type, as destroying the unique_ptr requires.
WorldMapPop::~WorldMapPop() = default;

// Builds the dragger anew and returns the map to FIRST_MAP_SCALE. The old one is detached first,
// so two never drive the same map.
void WorldMapPop::setUpMultiDraggable() {
    if (dragger) dragger->_remove();
    dragger = std::make_unique<MyMultiDraggable>(worldMapInMC, worldMapMC);
    // Without a mask the view area falls back to 640 by 1120.
    rt::Rectangle b = maskMC ? maskMC->getBounds(this) : rt::Rectangle{0, 0, 640, 1120};
    dragger->setViewArea(b.y, b.y + b.height, b.x, b.x + b.width);
    dragger->setScaleLimit(MIN_SCALE, MAX_SCALE);
    dragger->setScaleLimitOver(PINCH_MIN, PINCH_MAX);
    dragger->SCALE_SPEED = PINCH_SPEED;
    dragger->_start();
    bunkatuScaleNum = static_cast<int>((MAX_SCALE - MIN_SCALE) / 0.05 + 1e-9);
    dragger->setScale(FIRST_MAP_SCALE, FIRST_MAP_SCALE);
}

double WorldMapPop::zoom() const {
    return worldMapInMC ? worldMapInMC->scaleX() : 1;
}

void WorldMapPop::startPop(WorldMapScene* scene) {
    scene_ = scene;
    BasePop::startPop();
    // Lifts, moves and leavings anywhere on the dialog go to the bar, so a drag may leave it.
    if (!barTouches_) {
        // Raised on the first opening, so opening again does not add the three listeners a second
        // time.
        barTouches_ = true;
        MyClickManager& clicks = *Main::root().myClickManager;
        auto bar = mapScaleBar;
        clicks.addEventListenerUP(this, alive_.wrap([bar](rt::MouseEvent& e) { bar->onUp(e.stageY()); }));
        clicks.addEventListenerMove(this, alive_.wrap([bar](rt::MouseEvent& e) { bar->onMove(e.stageY()); }));
        clicks.addEventListenerOut(this, alive_.wrap([bar](rt::MouseEvent& e) { bar->onOut(e.stageY()); }));
    }
    // Read before setUpMap shifts the map, because centreOn measures from this position.
    firstMapInX = worldMapInMC->x();
    firstMapInY = worldMapInMC->y();
    setUpMap();
}

void WorldMapPop::setUpMap() {
    Main& root = Main::root();
    Tables& t = root.pro->dataTables;
    StatusManager& sm = root.pro->statusManager;
    // Without a scene the diver is placed as if at 0, 0 of the field.
    const rt::Point player = scene_ ? scene_->playerPosition() : rt::Point{0, 0};

    // The diver.
    if (worldMapIconPlayerMC) {
        if (const int layer = layerOfField(sm.playerFieldNo)) {
            const rt::Point p = mapPoint(layer, player.x, player.y);
            worldMapIconPlayerMC->setX(p.x);
            worldMapIconPlayerMC->setY(p.y);
        } else {
            worldMapIconPlayerMC->setVisible(false);
        }
    }

    // Story pins of the waiting events.
    std::size_t pins = 0;
    for (int r = 1; static_cast<std::size_t>(r) < sm.eventStatusVec.size(); ++r) {
        if (sm.eventStatusVec[static_cast<std::size_t>(r)] != StatusManager::EVENT_STAT_HASSEI) continue;
        // Remembers the slot where this event's pins begin; the check for EVENT_COLLECT below
        // needs it.
        const std::size_t first = pins;
        const std::array<std::string, 3> tags{t.getEventDataMapTag(r), t.getEventDataMapTag2(r),
                                              t.getEventDataMapTag3(r)};
        const std::array<rt::Point, 3> at{
            rt::Point{static_cast<double>(t.getEventDataPinX(r)), static_cast<double>(t.getEventDataPinY(r))},
            rt::Point{static_cast<double>(t.getEventDataPin2X(r)),
                      static_cast<double>(t.getEventDataPin2Y(r))},
            rt::Point{static_cast<double>(t.getEventDataPin3X(r)),
                      static_cast<double>(t.getEventDataPin3Y(r))}};
        // Slots are filled without gaps: a tag that names no layer takes none, so a pin's slot may
        // differ from its tag number. The bound on pins stops writing when the array is full.
        for (std::size_t i = 0; i < 3 && pins < worldMapIconEventMCVec.size(); ++i) {
            if (tags[i].find("KAITEI") == std::string::npos) continue;
            const int layer = layerOfTag(tags[i]);
            if (!layer) continue;
            auto pin = rt::Library::current().createAs<rt::MovieClip>("WorldMapIconEventMC");
            pin->setMouseEnabled(false);
            pin->setMouseChildren(false);
            worldMapInMC->addChild(pin);
            // Only the second and third pins get the vertical correction.
            const rt::Point p = mapPoint(layer, at[i].x, at[i].y, i != 0);
            pin->setX(p.x);
            pin->setY(p.y);
            worldMapIconEventMCVec[pins++] = pin;
        }
        // The slot numbers below are absolute, so they fit only when this event's pins begin at
        // slot 0.
        if (t.getEventDataKey(r) == EVENT_COLLECT && first == 0) {
            auto hide = [&](std::size_t slot, std::size_t flag) {
                if (worldMapIconEventMCVec[slot] && flag < sm.collectPopechiFlgVec.size() &&
                    sm.collectPopechiFlgVec[flag] == 1)
                    worldMapIconEventMCVec[slot]->setVisible(false);
            };
            // Slots and flags do not run in parallel: slot 1 belongs to flag 3 and slot 2 to flag
            // 2.
            hide(0, 1);
            hide(2, 2);
            hide(1, 3);
        }
    }
    // With no pin the event button has nothing to centre on.
    if (!worldMapIconEventMCVec[0]) eventBtn->setVisible(false);

    // Bonus icons.
    for (int n = 1; n <= 5; ++n) {
        auto& money = worldMapIconMoneyMCVec[static_cast<std::size_t>(n)];
        auto& pearl = worldMapIconParlMCVec[static_cast<std::size_t>(n)];
        // Both kinds use the same icon class and differ by name only. Index 0 stays unused so that
        // n is the spot number.
        money = child<WorldMapIconMoneyMC>(*worldMapInMC, "worldMapIconMoneyMC" + std::to_string(n));
        pearl = child<WorldMapIconMoneyMC>(*worldMapInMC, "worldMapIconPearlMC" + std::to_string(n));
        if (money) money->setInfo(n);
        if (pearl) pearl->setInfo(n);
    }

    // The requesters of the order quests in progress, on their layers.
    for (std::size_t slot = 1; slot <= 3 && slot < sm.orderQuestVec.size(); ++slot) {
        const auto& q = sm.orderQuestVec[slot];
        if (q.empty() || q[0] != StatusManager::QUEST_STAT_SINKOU) continue;
        auto icon = std::make_shared<WorldMapIconQuestMC>();
        worldMapInMC->addChild(icon);
        // Comes before fieldNo and the coordinates are read, since the icon is new and knows its
        // requester only from this call.
        icon->setChara(static_cast<int>(slot));
        if (const int layer = layerOfField(icon->fieldNo)) {
            const rt::Point p = mapPoint(layer, icon->zahyouX, icon->zahyouY);
            icon->setX(p.x);
            icon->setY(p.y);
        } else {
            icon->setVisible(false);
        }
        worldMapIconQuestVec[slot] = std::move(icon);
    }

    // Warp icons.
    MyClickManager& clicks = *root.myClickManager;
    for (int n = 1; n <= 23; ++n) {
        auto icon = child<WorldMapIconJumpMC>(*worldMapInMC, "worldMapIconJumpMC" + std::to_string(n));
        worldMapIconJumpMCVec[static_cast<std::size_t>(n)] = icon;
        if (!icon) continue;
        icon->setInfo(n);
        // Captures this as a raw pointer, so the alive_ wrapper is essential here. The bit says
        // that a warp was pressed and warpPosNo says which.
        clicks.addEventListener(icon.get(), alive_.wrap([this, n](rt::MouseEvent&) {
            buttonFlg |= BTN_WARP;
            warpPosNo = n;
        }));
        buttons_.push_back(icon);
    }

    // Stacking: warps, requesters, the diver, then the pins on top.
    for (int n = 1; n <= 23; ++n)
        if (auto& icon = worldMapIconJumpMCVec[static_cast<std::size_t>(n)])
            worldMapInMC->setChildIndex(icon.get(), worldMapInMC->numChildren() - 1);
    // Each call lifts one icon to the highest index, so whatever is moved later ends up above;
    // changing the order of these loops changes the stacking.
    for (auto& icon : worldMapIconQuestVec)
        if (icon) worldMapInMC->setChildIndex(icon.get(), worldMapInMC->numChildren() - 1);
    if (worldMapIconPlayerMC)
        worldMapInMC->setChildIndex(worldMapIconPlayerMC.get(), worldMapInMC->numChildren() - 1);
    for (auto& pin : worldMapIconEventMCVec)
        if (pin) worldMapInMC->setChildIndex(pin.get(), worldMapInMC->numChildren() - 1);

    // Area labels.
    for (int r = 1; r <= Tables::FIELD_AREA_DATA_ROW; ++r) {
        const int area = t.getFieldAreaDataAreaNo(r);
        // Area numbers index the label array, so the range is checked before use. Rows that share
        // an area simply find and set the same label again.
        if (area == 0 || area == 28 || area == 33 || area < 0 || area >= 68) continue;
        auto label = child<WorldMapAreaNameMC>(*worldMapInMC, "areaNameMC" + std::to_string(area));
        if (!label) continue;
        label->setMouseEnabled(false);
        label->setMouseChildren(false);
        label->setAreaName(area);
        worldMapAreaNameMCVec[static_cast<std::size_t>(area)] = label;
    }

    // Must follow the bonus icons and labels, as it hides entries of those arrays.
    covers();
    centreOn(worldMapIconPlayerMC ? rt::Point{worldMapIconPlayerMC->x(), worldMapIconPlayerMC->y()}
                                  : rt::Point{});
}

// Hides the layers the story has not opened, judging by which events have ended.
void WorldMapPop::covers() {
    Main& root = Main::root();
    const StatusManager& sm = root.pro->statusManager;
    auto ended = [&](int key) { return sm.getEventStat(key) == StatusManager::EVENT_STAT_END; };
    if (!worldMapKakushiMC) return;
    worldMapKakushiMC->setMouseEnabled(false);
    worldMapKakushiMC->setMouseChildren(false);
    int open;  // the deepest layer left uncovered
    // Tested from the latest stage backwards, so the first hit wins. With 37 ended but not 66 or
    // 84, open is 3: cover part _3 shows, bonus icons 4 and 5 are hidden and labels down to layer
    // 3 stay. Once 84 has ended nothing is covered.
    if (ended(84)) {
        worldMapKakushiMC->setVisible(false);
        return;
    } else if (ended(66)) {
        open = 4;
    } else if (ended(37)) {
        open = 3;
    } else if (ended(23)) {
        open = 2;
    } else {
        open = 1;
    }
    worldMapKakushiMC->setVisible(true);
    for (int part = 1; part <= 4; ++part)
        if (auto c = worldMapKakushiMC->childByName("_" + std::to_string(part))) c->setVisible(part == open);
    for (int n = open + 1; n <= 5; ++n) {
        if (auto& m = worldMapIconMoneyMCVec[static_cast<std::size_t>(n)]) m->setVisible(false);
        if (auto& p = worldMapIconParlMCVec[static_cast<std::size_t>(n)]) p->setVisible(false);
    }
    // A label whose field is in no layer counts as 0 and therefore stays visible.
    for (auto& label : worldMapAreaNameMCVec)
        if (label) label->setVisible(layerOfField(label->fieldNo) <= open);
}

// Moves the map against the point, scaled by FIRST_MAP_SCALE, so the zoom must be at that value
// when this runs. In both clamps the constant ending in MAX is the lower bound and the one ending
// in MIN the upper; std::clamp needs them in that order.
void WorldMapPop::centreOn(const rt::Point& p) {
    worldMapInMC->setX(std::clamp(firstMapInX - FIRST_MAP_SCALE * p.x, FIRST_MAP_X_MAX, FIRST_MAP_X_MIN));
    worldMapInMC->setY(std::clamp(firstMapInY - FIRST_MAP_SCALE * p.y, FIRST_MAP_Y_MAX, FIRST_MAP_Y_MIN));
}

void WorldMapPop::setCurrentPosCenter() {
    // Resets the zoom first, as centreOn counts on it.
    setUpMultiDraggable();
    if (worldMapIconPlayerMC) centreOn({worldMapIconPlayerMC->x(), worldMapIconPlayerMC->y()});
}

void WorldMapPop::setEventCenter() {
    // Without a story pin the event button is hidden; nothing to centre on.
    if (!worldMapIconEventMCVec[0]) return;
    setUpMultiDraggable();
    centreOn({worldMapIconEventMCVec[0]->x(), worldMapIconEventMCVec[0]->y()});
}

void WorldMapPop::play_loop() {
    BasePop::play_loop();
    if (!dragger || !mapScaleBar) return;
    // Runs before anything reads zoom(), so the bar and the icons follow this frame's pinch.
    dragger->play_loop();
    // While the bar is held its handle sets the map's zoom; otherwise the map's zoom sets the
    // handle. Doing both in one frame would make them fight.
    if (mapScaleBar->touchDownFlg == 1) {
        const double z = zoomForHandle(mapScaleBar->handleY(), mapScaleBar->trackHeight());
        // Applies the zoom only when the handle's value has changed since the last time it was
        // applied.
        if (z != oldScale) {
            dragger->setScale(z, z);
            oldScale = z;
        }
    } else {
        mapScaleBar->setScale(zoom(), bunkatuScaleNum);
    }
    mapScaleBar->play_loop();
    // Taken after the zoom is settled. Warp icons, requesters and the diver are resized; pins,
    // bonus icons and labels scale with the map.
    const double s = iconScaleFor(zoom());
    for (auto& icon : worldMapIconJumpMCVec)
        if (icon) {
            icon->setScaleVal(s);
            icon->play_loop();
        }
    for (auto& icon : worldMapIconQuestVec)
        if (icon) {
            icon->setScaleVal(s);
            icon->play_loop();
        }
    if (worldMapIconPlayerMC) {
        worldMapIconPlayerMC->setScaleVal(s);
        worldMapIconPlayerMC->play_loop();
    }
    iconScale = s;
    dragger->flgReset();
}

void WorldMapPop::_delete() {
    // First, so that no wrapped listener reaches the dialog while its parts are being released.
    alive_.end();
    if (dragger) {
        // The dragger works on worldMapInMC and worldMapMC, so it is detached before those are let
        // go.
        dragger->_remove();
        dragger.reset();
    }
    if (mapScaleBar) mapScaleBar->_delete();
    if (worldMapIconPlayerMC) worldMapIconPlayerMC->_delete();
    for (auto& icon : worldMapIconQuestVec)
        if (icon) {
            icon->_delete();
            icon.reset();
        }
    for (auto& p : worldMapIconEventMCVec) p.reset();
    for (auto& p : worldMapIconMoneyMCVec) p.reset();
    for (auto& p : worldMapIconParlMCVec) p.reset();
    for (auto& p : worldMapIconJumpMCVec) p.reset();
    for (auto& p : worldMapAreaNameMCVec) p.reset();
    mapScaleBar.reset();
    worldMapIconPlayerMC.reset();
    playerIn.reset();
    mokutekiText.reset();
    closeBtn.reset();
    worldMapMC.reset();
    worldMapInMC.reset();
    maskMC.reset();
    mokutekiTextMC.reset();
    currentPosBtn.reset();
    eventBtn.reset();
    worldMapKakushiMC.reset();
    // The scene is only borrowed, so the pointer is cleared and nothing is deleted.
    scene_ = nullptr;
    BasePop::_delete();
}

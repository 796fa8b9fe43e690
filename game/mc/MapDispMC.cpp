/*
 * Scrolls the small map under the pin and puts the objective and errand icons on it. init must
 * come first: it records the pin's place and the layer's shift, which play_loop uses at every step
 * to place the map. Icons are children of the map, so they scroll with it and are positioned only
 * when built. setEventIcon rebuilds both kinds, while reloadQuestDisp rebuilds the errand icons
 * alone.
 */
#include "mc/MapDispMC.h"

#include <stdexcept>

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"

RT_BIND_CLASS(MapDispMC, "MapDispMC");

namespace {
using SM = StatusManager;
constexpr double CELL_H = SM::HAIKEI_HEIGHT / MapDispMC::WORLD_MAP_SCALE;  // 71
// Added to the map's scroll only. The layer offsets leave it out, so icon positions on the map do
// not depend on it.
constexpr double KAISOU_HOSEI = 15;
constexpr int EVENT_KEY_COLLECT = 19;
constexpr int EVENT_KEY_TARGET_FISH = 45;
}  // namespace

MapDispMC::MapDispMC() : rt::MovieClip("MapDispMC") {
    miniMap_ = dynamic_cast<rt::DisplayObjectContainer*>(getChildByName("miniMap"));
    pinMC_ = getChildByName("pinMC");
    areaNameText_ = dynamic_cast<rt::TextField*>(getChildByName("areaNameText"));
    if (!miniMap_ || !pinMC_ || !areaNameText_)
        throw std::logic_error("MapDispMC: the drawing has no miniMap, pinMC or areaNameText");
    // The drawn window, when present, clips the map.
    if (auto window = childByName("window")) miniMap_->setMask(window);
}

// Matches the whole tag. Offsets count background cells from the top of the map, so KAITEI_03 lies
// 5 * 71 = 355 down.
std::optional<double> MapDispMC::layerOffsetOfTag(const std::string& tag) {
    static const std::array<std::pair<const char*, int>, 6> tags{{{"KAITEI", 0},
                                                                  {"KAITEI_02", 3},
                                                                  {"KAITEI_03", 5},
                                                                  {"KAITEI_04", 7},
                                                                  {"KAITEI_05", 9},
                                                                  {"KAITEI_06", 11}}};
    for (const auto& [name, cells] : tags)
        if (tag == name) return cells * CELL_H;
    return std::nullopt;
}

// Must agree with the tag table for the layers both know, or errand and objective icons of one
// layer would drift apart. On none, init hides the minimap and reloadQuestDisp skips the errand.
std::optional<double> MapDispMC::layerOffsetOfField(int fieldNo) {
    switch (fieldNo) {
        case SM::FIELD_KAITEI:
            return 0.0;
        case SM::FIELD_KAITEI_02:
            return 3 * CELL_H;
        case SM::FIELD_KAITEI_03:
            return 5 * CELL_H;
        case SM::FIELD_KAITEI_04:
            return 7 * CELL_H;
        case SM::FIELD_KAITEI_05:
            return 9 * CELL_H;
        default:
            return std::nullopt;
    }
}

void MapDispMC::init(int fieldNo, double fieldMCXTemp, double fieldMCYTemp, int playerStat) {
    pinX = pinFirstX = pinMC_->x();
    pinY = pinFirstY = pinMC_->y();
    minimapXOld = miniMap_->x();
    minimapYOld = miniMap_->y();
    const auto offset = layerOffsetOfField(fieldNo);
    // Must be set before play_loop, which subtracts it. The second layer gives 3 * 71 + 15 = 228.
    kaisouHoseiNum = offset ? *offset + KAISOU_HOSEI : 0;
    if (!offset) setVisible(false);
    play_loop(fieldMCXTemp, fieldMCYTemp, playerStat);
    setEventIcon();
    Pro& pro = *Main::root().pro;
    int row = pro.dataTables.getFieldAreaDataAreaNoMatchIndex(pro.getCurrentAreaNo());
    // A row of 0 or less falls back to the name in row 1.
    if (row <= 0) row = 1;
    areaNameText_->setText(pro.dataTables.getFieldAreaDataName(row));
}

void MapDispMC::play_loop(double fieldMCXTemp, double fieldMCYTemp, int playerStat) {
    minimapXOld = miniMap_->x();
    minimapYOld = miniMap_->y();
    // Half the 640 by 1420 field extent at map scale is 16 by 35.5. With fieldMCXTemp at -200 the
    // map stands 16 + 10 = 26 left of the pin.
    miniMap_->setX(pinFirstX - 640.0 / 2 / WORLD_MAP_SCALE + fieldMCXTemp / WORLD_MAP_SCALE);
    miniMap_->setY(pinFirstY - 1420.0 / 2 / WORLD_MAP_SCALE + fieldMCYTemp / WORLD_MAP_SCALE -
                   kaisouHoseiNum);
    switch (playerStat) {
        case STEP_YOKO:
            // The map slides against the diver: when it moves right the diver is heading left, so
            // the pin is mirrored. No movement keeps the last heading.
            if (miniMap_->x() > minimapXOld) {
                pinMC_->setScaleX(-1);
                pinMC_->setRotation(0);
            } else if (miniMap_->x() < minimapXOld) {
                pinMC_->setScaleX(1);
                pinMC_->setRotation(0);
            }
            break;
        case STEP_UE:
            // Undoes a leftover mirroring, which would make the quarter turn point the wrong way.
            pinMC_->setScaleX(1);
            pinMC_->setRotation(-90);
            break;
        case STEP_SHITA:
            pinMC_->setScaleX(1);
            pinMC_->setRotation(90);
            break;
        default:
            break;
    }
}

void MapDispMC::removeEventIcons() {
    for (auto& icon : worldMapIconEventMCVec) {
        if (auto* c = icon->asContainer()) c->removeChildren();
        if (icon->parent()) icon->parent()->removeChild(icon.get());
    }
    worldMapIconEventMCVec.clear();
}

void MapDispMC::removeQuestIcons() {
    for (auto& icon : worldMapIconQuestMCVec) {
        if (!icon) continue;
        if (auto* c = icon->asContainer()) c->removeChildren();
        if (icon->parent()) icon->parent()->removeChild(icon.get());
        icon.reset();
    }
}

// Makes up to three icons for each event under way. Their order in the list matters, because icons
// are hidden by index afterwards.
void MapDispMC::setEventIcon() {
    Pro& pro = *Main::root().pro;
    const StatusManager& sm = pro.statusManager;
    Tables& tables = pro.dataTables;
    rt::Library& lib = rt::Library::current();
    removeEventIcons();
    // Carried from pin to pin: a tag that contains KAITEI but is not in the layer table keeps the
    // offset of the pin before it, or 0 at first.
    double offset = 0;
    auto found = [&](std::size_t i) {
        return i < sm.collectPopechiFlgVec.size() && sm.collectPopechiFlgVec[i] == 1;
    };
    auto hide = [this](std::size_t i) {
        if (i < worldMapIconEventMCVec.size()) worldMapIconEventMCVec[i]->setVisible(false);
    };
    for (std::size_t r = 0; r < sm.eventStatusVec.size(); ++r) {
        if (sm.eventStatusVec[r] != SM::EVENT_STAT_HASSEI) continue;
        const int row = static_cast<int>(r);
        const std::array<std::tuple<std::string, int, int>, 3> pins{
            {{tables.getEventDataMapTag(row), tables.getEventDataPinX(row), tables.getEventDataPinY(row)},
             {tables.getEventDataMapTag2(row), tables.getEventDataPin2X(row), tables.getEventDataPin2Y(row)},
             {tables.getEventDataMapTag3(row), tables.getEventDataPin3X(row),
              tables.getEventDataPin3Y(row)}}};
        for (const auto& [tag, x, y] : pins) {
            if (tag.find("KAITEI") == std::string::npos) continue;
            if (auto o = layerOffsetOfTag(tag)) offset = *o;
            auto icon = lib.create("MiniMapIconEventMC");
            icon->setX(iconX(x));
            icon->setY(iconY(y, offset));
            miniMap_->addChild(icon);
            worldMapIconEventMCVec.push_back(std::move(icon));
        }
        const int key = tables.getEventDataKey(row);
        // Indices count every icon placed in this pass, not just this row's. Finds 1, 2 and 3 hide
        // icons 0, 2 and 1, so the numbers do not run in pin order.
        if (key == EVENT_KEY_COLLECT) {
            if (found(1)) hide(0);
            if (found(2)) hide(2);
            if (found(3)) hide(1);
        } else if (key == EVENT_KEY_TARGET_FISH) {
            hide(0);
            hide(2);
        }
    }
    // Comes last so that the errand icons are added above the objective icons.
    reloadQuestDisp();
}

void MapDispMC::reloadQuestDisp() {
    Pro& pro = *Main::root().pro;
    const StatusManager& sm = pro.statusManager;
    Tables& tables = pro.dataTables;
    // Cleared before the early return, so no old icon stays when the errands are not to be shown.
    removeQuestIcons();
    if (sm.getEventStat(EVENT_KEY_QUEST_LETTERS) != SM::EVENT_STAT_END) return;
    for (std::size_t slot = 1; slot <= 3 && slot < sm.orderQuestVec.size(); ++slot) {
        const auto& q = sm.orderQuestVec[slot];
        // Entries 5 and 6, the requester's field and character, are read below, so a shorter
        // record is skipped.
        if (q.size() < 7 || q[0] != SM::QUEST_STAT_SINKOU) continue;
        // A requester off the seabed layers has no place on the map.
        const auto offset = layerOffsetOfField(q[5]);
        if (!offset) continue;
        // A negative index turns into a huge unsigned value and fails the bounds checks below,
        // which then use field point 0, 0. On the top layer that puts the icon at 2, 21.5.
        const auto idx =
            static_cast<std::size_t>(tables.getFieldCharacterDataFieldCharMatchaIndex(q[5], q[6]));
        const double px = idx < sm.charaZahyouXVec.size() ? sm.charaZahyouXVec[idx] : 0;
        const double py = idx < sm.charaZahyouYVec.size() ? sm.charaZahyouYVec[idx] : 0;
        auto icon = rt::Library::current().create("MiniMapIconQuestMC");
        icon->setX(iconX(px));
        icon->setY(iconY(py, *offset));
        miniMap_->addChild(icon);
        worldMapIconQuestMCVec[slot] = std::move(icon);
    }
}

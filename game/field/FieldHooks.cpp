/*
 * Runs field hooks that callers name by string, and returns whether one ran. One entry point
 * decides by hook name and field number, the other looks the name up in tables of member pointers
 * and requires a FieldKaitei. A hook the field does not have is logged and refused, not treated as
 * fatal.
 */
#include "field/FieldHooks.h"

#include <string>

#include "engine/core/Log.h"
#include "field/FieldKaitei.h"
#include "field/FieldLayer.h"
#include "lib/StatusManager.h"

namespace fieldhooks {

bool call(MainSceneField* field, std::string_view hook) {
    auto* layer = dynamic_cast<FieldLayer*>(field);
    // A null field gets number 0 and fails the casts below, so it ends at the warning.
    const int no = field ? field->fieldNo : 0;
    // Shrine 3's return is made in the cafe of layer 3.
    if (hook == "nextFieldFunction" && no == StatusManager::FIELD_UNIQUE_CAFE) {
        if (auto* cafe = dynamic_cast<FieldPlace*>(field)) {
            // FieldCafe::nextFieldFunction passes the same arguments; change both together.
            shrineReturnEnd(*cafe, StatusManager::BOSS_HOKORA_3, 4, 8);
            return true;
        }
    }
    if (hook == "policeTojo" && no == StatusManager::FIELD_UNIQUE_SONCHO) {
        if (auto* house = dynamic_cast<FieldPlace*>(field)) {
            house->policeTojo();
            return true;
        }
    }
    // The number decides, not just the type: openHokora on FIELD_KAITEI_02 is refused even if that
    // field is a FieldLayer.
    const bool has = layer && ((hook == "openHokora" && (no == StatusManager::FIELD_KAITEI ||
                                                         no == StatusManager::FIELD_KAITEI_03)) ||
                               (hook == "nextFieldFunction" &&
                                (no == StatusManager::FIELD_KAITEI || no == StatusManager::FIELD_KAITEI_02 ||
                                 no == StatusManager::FIELD_KAITEI_04)) ||
                               (hook == "eventUrokoWarp" && no == StatusManager::FIELD_KAITEI));
    if (!has) {
        rt::Log::warning("field hook " + std::string(hook) + " is called on field " + std::to_string(no) +
                         ", which has none; nothing happens");
        return false;
    }
    // The last branch takes whatever name is left, which the check above limits to eventUrokoWarp.
    // A new name admitted there needs its own branch here, or it would raise the warp flag.
    if (hook == "openHokora")
        layer->openHokora();
    else if (hook == "nextFieldFunction")
        layer->nextFieldFunction();
    else
        layer->eventUrokoWarpFlg = 1;
    return true;
}

bool callLayerOne(MainSceneField* field, std::string_view hook, int kaiwaId) {
    auto* one = dynamic_cast<FieldKaitei*>(field);
    using Hook = void (FieldKaitei::*)();
    using RodHook = void (FieldKaitei::*)(int);
    // Two tables are needed because the signatures differ: hooks in the second one receive
    // kaiwaId, those in the first ignore it.
    struct Plain {
        std::string_view name;
        Hook hook;
    };
    struct Rod {
        std::string_view name;
        RodHook hook;
    };
    static constexpr Plain plain[] = {
        {"changeOtasukeTarget1Disp", &FieldKaitei::changeOtasukeTarget1Disp},
        {"changeOtasukeTarget1DispEnd", &FieldKaitei::changeOtasukeTarget1DispEnd},
        {"changeOtasukeTarget2DispEnd", &FieldKaitei::changeOtasukeTarget2DispEnd},
        {"removeFishOtasukeTarget1", &FieldKaitei::removeFishOtasukeTarget1},
        {"winDokanFish", &FieldKaitei::winDokanFish},
        {"endQuestClear", &FieldKaitei::endQuestClear},
        {"restartEnemyCreate", &FieldKaitei::restartEnemyCreate},
    };
    static constexpr Rod rods[] = {{"moveTurareStart", &FieldKaitei::moveTurareStart},
                                   {"turareEnd", &FieldKaitei::turareEnd},
                                   {"turareEnd2", &FieldKaitei::turareEnd2}};
    for (const Plain& p : plain)
        if (p.name == hook) {
            // Leaves the loop for the warning below, as the second table does not hold this name.
            if (!one) break;
            (one->*p.hook)();
            return true;
        }
    for (const Rod& r : rods)
        if (r.name == hook) {
            if (!one) break;
            (one->*r.hook)(kaiwaId);
            return true;
        }
    rt::Log::warning("field hook " + std::string(hook) + " is called on field " +
                     std::to_string(field ? field->fieldNo : 0) + ", which has none; nothing happens");
    return false;
}

// Reads back the flag that the eventUrokoWarp hook raises; a null field or one with another number
// gives 0.
int eventUrokoWarpFlg(const MainSceneField* field) {
    const auto* layer = dynamic_cast<const FieldLayer*>(field);
    return layer && layer->fieldNo == StatusManager::FIELD_KAITEI ? layer->eventUrokoWarpFlg : 0;
}

}  // namespace fieldhooks

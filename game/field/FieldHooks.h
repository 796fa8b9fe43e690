#pragma once
// The hooks that the conversation box's action tags and the story controller call on whatever
// field is current, checked: a field without the hook logs a warning and does nothing.
#include <string_view>

class MainSceneField;

namespace fieldhooks {

// "openHokora" (layers 1 and 3), "nextFieldFunction" (layers 1, 2 and 4, and the cafe for shrine
// 3), "eventUrokoWarp"
// (layer 1: the story form of the scale warp), "policeTojo" (the chief's house). Answers whether
// the field ran it.
bool call(MainSceneField* field, std::string_view hook);
// Layer 1's story hooks: "changeOtasukeTarget1Disp", "changeOtasukeTarget1DispEnd",
// "changeOtasukeTarget2DispEnd", "removeFishOtasukeTarget1", "winDokanFish", "endQuestClear",
// "restartEnemyCreate", and the rod scenes' "moveTurareStart", "turareEnd", "turareEnd2" with the
// conversation's id. Answers whether the field ran it.
bool callLayerOne(MainSceneField* field, std::string_view hook, int kaiwaId = 0);
// `eventUrokoWarpFlg` of the current field (layer 1), 0 for any other field.
int eventUrokoWarpFlg(const MainSceneField* field);

}  // namespace fieldhooks

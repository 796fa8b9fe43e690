/*
 * Keeps two chest markers in step with their chests and starts the laboratory's arrival scene when
 * its story event is waiting. The markers are matched on construction, after the scene is set and
 * on each stepOwn, so a chest that changes in between is caught at the next step.
 */
#include "field/FieldLaboratory.h"

#include "Main.h"
#include "Tables.h"
#include "field/FieldFigures.h"
#include "field/FieldScene.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/FriendMC.h"
#include "mc/PlayerMC.h"

namespace {
using SM = StatusManager;
constexpr int EVENT_KEY_ARRIVAL = 112;
}  // namespace

FieldLaboratory::FieldLaboratory(int classFieldNo) : FieldPlace(classFieldNo) {
    syncChestMarkers();
}

FieldLaboratory::FieldLaboratory(int classFieldNo, std::string_view layoutSymbol)
    : FieldPlace(classFieldNo, layoutSymbol) {
    syncChestMarkers();
}

void FieldLaboratory::setMainScene(FieldScene* scene) {
    FieldPlace::setMainScene(scene);
    // The scene's reload of the objects may have shown the markers: each follows its chest again.
    syncChestMarkers();
    if (!mainScene) return;
    const int row = statusManager.getCurrentEventHassei();
    if (row == SM::BLANK_NO) return;
    Tables& tables = pro.dataTables;
    // Kind, field number and key must all match; any other waiting event is left alone. The pair
    // is placed and turned before the story starts, so the conversation opens with them in
    // position.
    if (tables.getEventDataNextEventKidouStatus(row) != "field" ||
        tables.getEventDataNextEventKidouStatusFieldNo(row) != fieldNo ||
        tables.getEventDataKey(row) != EVENT_KEY_ARRIVAL)
        return;
    friendStop(true);
    setWarpPosSitei(-218.8, -331.85, 578.8, 901.85, 578.8, 901.85, 503.9, 872.75);
    if (player) player->changeVectorUe();
    if (auto* f = dynamic_cast<FriendMC*>(friendMC)) f->changeVectorUe();
    mainScene->startStorySyori(row);
}

void FieldLaboratory::syncChestMarkers() {
    auto sync = [this](const std::vector<Node>& chests, int markerNo) {
        auto* marker = dynamic_cast<StoryHidden*>(checkObjectAt(markerNo));
        if (!marker || chests.size() < 2 || !chests[1]) return;
        const auto* chest = dynamic_cast<const FieldChest*>(chests[1].get());
        // A FieldChest says itself whether it is away; for any other node, being invisible counts
        // as away.
        const bool away = chest ? chest->disabled() : !chests[1]->visible();
        // Equal values mean a mismatch: a chest that is away (true) with its marker hidden (true)
        // gives nonDisp(false), which shows the marker. When they already agree nothing is called.
        if (marker->storyHidden() == away) marker->nonDisp(!away);
    };
    sync(takarabakoVec, 1);
    sync(takarabakoGoldVec, 2);
}

void FieldLaboratory::stepOwn() {
    syncChestMarkers();
}

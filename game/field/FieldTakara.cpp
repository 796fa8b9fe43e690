#include "field/FieldTakara.h"

#include "Tables.h"
#include "field/FieldScene.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"

namespace {
using SM = StatusManager;
}  // namespace

FieldTakara::FieldTakara(int classFieldNo) : FieldPlace(classFieldNo) {}

void FieldTakara::setMainScene(FieldScene* scene) {
    FieldPlace::setMainScene(scene);
    if (!mainScene) return;
    const int row = statusManager.getCurrentEventHassei();
    if (row == SM::BLANK_NO) return;
    Tables& tables = pro.dataTables;
    if (tables.getEventDataNextEventKidouStatus(row) != "field" ||
        tables.getEventDataNextEventKidouStatusFieldNo(row) != fieldNo ||
        row != statusManager.getEventNoIndex(EVENT_KEY_ARRIVAL) ||
        tables.getEventDataKey(row) != EVENT_KEY_ARRIVAL)
        return;
    friendStop(true);
    setWarpPosSitei(-437.9, -328.5, 737.9, 908.5, 737.9, 908.5, 821.45, 869.7);
    if (player) player->changeVectorUe();
    if (companion) companion->changeVectorUe();
    mainScene->startStorySyori(row);
}

/*
 * Starts play at a chosen field, area and spot, past the opening. placeOn checks its arguments
 * against the data tables, marks the opening events as ended in a save that has not begun, then
 * moves the field and sets the area. Both argument checks throw before the progress is touched, so
 * a wrong number changes nothing.
 */
#include "FieldStart.h"

#include <stdexcept>
#include <string>

#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"

namespace fieldstart {

namespace {

void passTheOpening(StatusManager& sm) {
    using SM = StatusManager;
    const int first = sm.getEventNoIndex(1);
    // Rows below 1 count as not found.
    if (first <= 0 || static_cast<std::size_t>(first) >= sm.eventStatusVec.size()) return;
    // Only a save whose story has not begun: anything further along is left as it is.
    if (sm.eventStatusVec[static_cast<std::size_t>(first)] != SM::EVENT_STAT_HASSEI) return;
    sm.checkKiyakuDoui();
    for (int key = 1; key <= LAST_OPENING_KEY; ++key) {
        const int row = sm.getEventNoIndex(key);
        if (row > 0 && static_cast<std::size_t>(row) < sm.eventStatusVec.size())
            sm.eventStatusVec[static_cast<std::size_t>(row)] = SM::EVENT_STAT_END;
    }
}

}  // namespace

void placeOn(Main& root, int fieldNo, int areaNo, const std::optional<rt::Point>& at) {
    Tables& t = root.pro->dataTables;
    if (t.getFieldDataTag(fieldNo).empty())
        throw std::invalid_argument("--field: no field " + std::to_string(fieldNo));
    const int row = areaNo ? t.getFieldAreaDataFieldNoAndAreaNoMatchIndex(fieldNo, areaNo)
                           : t.getFieldAreaDataFieldNoMatchIndex(fieldNo);
    if (areaNo && row <= 0)
        throw std::invalid_argument("--area: field " + std::to_string(fieldNo) + " has no area " +
                                    std::to_string(areaNo));
    passTheOpening(root.pro->statusManager);
    root.pro->titleToMainSceneFlg = false;
    // Used when the field has no area row; changeArea is then skipped.
    Pro::Position pos{0, 0, 320, 600, 320, 600};
    if (row > 0)
        pos = {t.getFieldAreaDataFieldX(row),  t.getFieldAreaDataFieldY(row), t.getFieldAreaDataPlayerX(row),
               t.getFieldAreaDataPlayerY(row), t.getFieldAreaDataDefX(row),   t.getFieldAreaDataDefY(row)};
    // Field offset plus player spot comes to 320, 530: at 400, 700 the field goes to -80, -170.
    // The area still comes from the row.
    if (at) pos = {320 - at->x, 530 - at->y, at->x, at->y, at->x, at->y};
    root.pro->moveSelectField(fieldNo, pos);
    if (row > 0) root.pro->changeArea(t.getFieldAreaDataAreaNo(row), 1);
}

}  // namespace fieldstart

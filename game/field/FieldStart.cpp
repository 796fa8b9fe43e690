#include "field/FieldStart.h"

#include <stdexcept>
#include <string>

#include "Main.h"
#include "Tables.h"
#include "field/FieldMoves.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"

namespace fieldstart {

namespace {

void passTheOpening(StatusManager& sm) {
    using SM = StatusManager;
    // Only a save whose story has not begun: anything further along is left as it is.
    if (sm.getEventStat(1) != SM::EVENT_STAT_HASSEI) return;
    sm.checkKiyakuDoui();
    for (int key = 1; key <= LAST_OPENING_KEY; ++key) {
        const int row = sm.getEventNoIndex(key);
        if (row > 0 && static_cast<std::size_t>(row) < sm.eventStatusVec.size())
            sm.eventStatusVec[static_cast<std::size_t>(row)] = SM::EVENT_STAT_END;
    }
}

// Where a visit starts: the area row's starting spot; for a place whose row gives none (or that
// has no row) the spot a player arrives on, its entrance or, in the laboratory, its magic circle;
// else the middle of the first tile.
Pro::Position arrival(Tables& t, int fieldNo, int row) {
    if (row > 0) {
        const Pro::Position pos{t.getFieldAreaDataFieldX(row),  t.getFieldAreaDataFieldY(row),
                                t.getFieldAreaDataPlayerX(row), t.getFieldAreaDataPlayerY(row),
                                t.getFieldAreaDataDefX(row),    t.getFieldAreaDataDefY(row)};
        if (pos[2] != 0 || pos[3] != 0) return pos;
    }
    if (const auto* entrance = fieldmoves::warpPos(fieldNo, "WARP_POS_IRIGUCHI")) return *entrance;
    if (fieldNo == fieldmoves::LABORATORY)
        return fieldmoves::resolve({fieldmoves::Source::Gate, fieldNo, fieldmoves::LABORATORY_GATE, {}}, t);
    return {0, 0, 320, 600, 320, 600};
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
    Pro::Position pos = arrival(t, fieldNo, row);
    if (at) pos = {320 - at->x, 530 - at->y, at->x, at->y, at->x, at->y};
    root.pro->moveSelectField(fieldNo, pos);
    if (row > 0) root.pro->changeArea(t.getFieldAreaDataAreaNo(row), 1);
}

}  // namespace fieldstart

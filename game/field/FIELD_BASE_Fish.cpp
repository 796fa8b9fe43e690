// The fish of FIELD_BASE: the area's fish drawn by weight, bait and luck at the spawn points of
// the spawn-point table, with the story's restrictions and overrides; the mid-boss of a mid-boss
// room; the redraw of a hunted fish's slot; and each frame, the nearest fish in hunting reach.
#include <cmath>

#include "Main.h"
#include "Tables.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "field/FIELD_BASE.h"
#include "field/FieldScene.h"
#include "field/FishSpawn.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/EnemyMC.h"
#include "mc/FishElementMC.h"

namespace {
using SM = StatusManager;
constexpr int FISH_LIST_KEY = 106;  // until it ends, fish 135 gives way to the fish before it
constexpr int GROUND_FISH = 3;  // FishData "アニメーション方向" of a fish that lies on the ground

// The key of the first event row in a state, 0 when none is.
int firstKeyIn(const StatusManager& sm, Tables& tables, int state) {
    const auto& st = sm.eventStatusVec;
    // The scan starts at row 1, leaving row 0 out, and stops at the first match, so of several
    // events in the same state the one in the lowest row decides.
    for (std::size_t r = 1; r < st.size(); ++r)
        if (st[r] == state) return tables.getEventDataKey(static_cast<int>(r));
    // The 0 doubles as "no event": keyListHas refuses it, so a field with no event in that state
    // restricts no spawn point.
    return 0;
}

// Compares whole cells of a comma-separated list, so key 13 does not match a cell "113". For
// "13,60" and key 60 the first cell is "13", the search moves past the comma to position 3, and
// the last cell "60" runs to the end and matches. Empty cells are skipped before conversion.
bool keyListHas(const std::string& list, int key) {
    if (key == 0) return false;
    std::size_t at = 0;
    for (;;) {
        const auto comma = list.find(',', at);
        const std::string cell = list.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        if (!cell.empty() && Tables::cellToInt(cell) == key) return true;
        if (comma == std::string::npos) return false;
        at = comma + 1;
    }
}
}  // namespace

// The field's own generator wins when one is set; otherwise the draws come from the runtime's
// shared one.
rt::Random& FIELD_BASE::fishRandom() const {
    return random ? *random : rt::Runtime::current().random();
}

bool FIELD_BASE::midBossRoom() const {
    return fieldNo >= SM::FIELD_UNIQUE_MIDBOSS_01 && fieldNo < SM::FIELD_UNIQUE_MIDBOSS_01 + 5;
}

// Returns 0 both outside the five rooms and once the room's boss is beaten, so a caller that must
// tell these apart asks midBossRoom first. Fish numbers must run in room order: the third room
// reads midBoss3Flg and yields MIDBOSS_1 + 2.
int FIELD_BASE::midBossNo() const {
    const int room = fieldNo - SM::FIELD_UNIQUE_MIDBOSS_01;
    if (room < 0 || room > 4) return 0;
    const int beaten[5] = {statusManager.midBoss1Flg, statusManager.midBoss2Flg, statusManager.midBoss3Flg,
                           statusManager.midBoss4Flg, statusManager.midBoss5Flg};
    return beaten[room] == 1 ? 0 : SM::MIDBOSS_1 + room;
}

// Takes the slot by reference and leaves it empty. The reset comes last because removeChild still
// needs the pointer the slot holds; resetting alone would leave the fish attached to its parent.
// An empty slot is ignored.
void FIELD_BASE::releaseFish(Node& slot) {
    if (!slot) return;
    if (auto* fish = dynamic_cast<EnemyMC*>(slot.get())) fish->_remove();
    if (auto* p = slot->parent()) p->removeChild(slot.get());
    slot.reset();
}

// Scatters the fish inside one quarter of the box around point p: quadrant 1 is upper left, 2
// upper right, 3 lower left, 4 lower right. The result is null when the point is missing, and
// callers store it or test it accordingly.
FIELD_BASE::Node FIELD_BASE::placeFish(int fishNo, int p, int quadrant) {
    if (p < 1 || static_cast<std::size_t>(p) >= enemyPointVec.size() ||
        !enemyPointVec[static_cast<std::size_t>(p)]) {
        rt::Log::warning("FIELD_BASE: field " + std::to_string(fieldNo) + " has no enemyPoint_" +
                         std::to_string(p) + "; its fish is left out");
        return nullptr;
    }
    const auto& point = *enemyPointVec[static_cast<std::size_t>(p)];
    Tables& tables = pro.dataTables;
    const double px = point.x(), py = point.y();
    const double dx = tables.getEnemyPointDataXsabun(p), dy = tables.getEnemyPointDataYsabun(p);
    const bool left = quadrant == 1 || quadrant == 3, upper = quadrant == 1 || quadrant == 2;
    const auto cut = [](double v) { return static_cast<int>(std::trunc(v)); };
    rt::Random& r = fishRandom();
    // With the point at x 500 and a spread of 80, a left quadrant draws between 420 and 500, a
    // right one between 500 and 580. The bounds are cut to whole numbers first. x is drawn before
    // y, so swapping the two changes the outcome of a seeded run.
    const int x =
        left ? Tutility::getRandom(r, cut(px - dx), cut(px)) : Tutility::getRandom(r, cut(px), cut(px + dx));
    const int y =
        upper ? Tutility::getRandom(r, cut(py - dy), cut(py)) : Tutility::getRandom(r, cut(py), cut(py + dy));
    auto fish = std::make_shared<EnemyMC>();
    fish->random = random;
    fish->setElement(fishNo, p);
    fish->setX(x);
    fish->setY(y);
    // The fish goes in at the depth of point 1, just below that point and whatever lies above it.
    // When point 1 is absent or not a child of the field, the fish goes on top.
    const auto& first = enemyPointVec.size() > 1 ? enemyPointVec[1] : nullptr;
    const int depth = first ? getChildIndex(first.get()) : -1;
    if (depth >= 0)
        addChildAt(fish, depth);
    else
        addChild(fish);
    return fish;
}

FIELD_BASE::Node FIELD_BASE::placeMidBoss() {
    const int boss = midBossNo();
    if (boss == 0 || enemyPointVec.size() < 2 || !enemyPointVec[1]) {
        // A beaten boss is a normal state and passes silently; a warning is logged only when a
        // boss is due and its point is missing.
        if (boss != 0)
            rt::Log::warning("FIELD_BASE: the mid-boss room " + std::to_string(fieldNo) +
                             " has no enemyPoint_1");
        return nullptr;
    }
    const auto& point = *enemyPointVec[1];
    auto fish = std::make_shared<EnemyMC>();
    fish->random = random;
    fish->setElement(boss, 1);
    fish->setX(static_cast<int>(std::trunc(point.x())));
    fish->setY(static_cast<int>(std::trunc(point.y())));
    addChildAt(fish, getChildIndex(&point));
    return fish;
}

namespace {
// Each of the two lists is split into a swimming and a ground part, from which pointList picks
// one.
struct AreaLists {
    fishspawn::Lists first, second;
};

AreaLists areaLists(Tables& tables, const StatusManager& sm, int row, bool second) {
    // Bait and luck are read at the moment of the call, so a fish redrawn later follows the boosts
    // then in force, not those at the time the field was filled.
    const fishspawn::Boost boost{sm.esaInterval, sm.usingEsaNo, sm.powerUpTuriunInterval};
    auto rank = [&tables](int no) { return tables.getFishDataRank(no); };
    auto ground = [&tables](int no) { return tables.getFishDataAnimMoveHoukou(no) == GROUND_FISH; };
    AreaLists a;
    a.first = fishspawn::build(tables.getEnemySyutugenDataSyutugenFish(row),
                               tables.getEnemySyutugenDataSyutugenRitsu(row), boost, rank, ground);
    if (second)
        a.second = fishspawn::build(tables.getEnemySyutugenDataSyutugenFish2(row),
                                    tables.getEnemySyutugenDataSyutugenRitsu2(row), boost, rank, ground);
    return a;
}

// The list a point draws from by its list flag and kind; null for any other value.
const fishspawn::List* pointList(const AreaLists& a, int listFlag, int kind) {
    // The pointer leads into the AreaLists passed in, so the caller has to keep that object alive
    // while drawing.
    const fishspawn::Lists* lists = listFlag == 0 ? &a.first : listFlag == 1 ? &a.second : nullptr;
    if (!lists) return nullptr;
    return kind == 1 ? &lists->swim : kind == 2 ? &lists->ground : nullptr;
}
}  // namespace

// Empties the field, then fills slots from 1 upward in table order. It also leaves behind
// createEnemyAreaNo and syutugen2AriFlg, which reCreateEnemy needs to rebuild the same lists.
void FIELD_BASE::createEnemy(int areaNoTemp) {
    // The old fish are detached before the vector is overwritten; assign would only drop the
    // references and leave them in the display list.
    for (auto& slot : enemyVec) releaseFish(slot);
    // Slot 0 stays empty, so that index 0 can mean "no fish" in checkAttackHantei.
    enemyVec.assign(SM::ENEMY_CREATE_MAX + 1, nullptr);
    enemyIndex = 1;
    createEnemyAreaNo = areaNoTemp;
    // Tested after the clearing, so a field with creation stopped ends up without fish rather than
    // with the old ones.
    if (stopEnemyCreateFlg == 1) return;
    if (midBossRoom()) {
        enemyVec[1] = placeMidBoss();
        return;
    }
    createEnemyAreaNo = areaNoTemp;
    Tables& tables = pro.dataTables;
    const int areaRow = tables.getEnemySyutugenDataAreaNoMatchIndex(areaNoTemp);
    if (areaRow == SM::BLANK_NO) return;
    syutugen2AriFlg = tables.getEnemySyutugenDataSyutugenFish2(areaRow).empty() ? 0 : 1;
    const AreaLists lists = areaLists(tables, statusManager, areaRow, syutugen2AriFlg == 1);
    const int waitingKey = firstKeyIn(statusManager, tables, SM::EVENT_STAT_HASSEI);
    const int runningKey = firstKeyIn(statusManager, tables, SM::EVENT_STAT_KAISHI);
    auto waits = [&](int key) { return waitingKey == key; };
    const bool listKeyEnded = eventEnded(FISH_LIST_KEY);

    const auto rowCount = tables.rows(Tables::Table::ENEMY_POINT).size();
    for (std::size_t r = 1; r < rowCount; ++r) {
        const int row = static_cast<int>(r);
        if (tables.getEnemyPointDataAreaNo(row) != areaNoTemp) continue;
        const int p = tables.getEnemyPointDataPointNo(row);
        // From here on the point's settings are looked up by point number p, while area, point
        // number and No are looked up by table row; the two indexes are not interchangeable.
        const int listFlag = tables.getEnemyPointDataSecondSyutugenFlg(p);
        const int kind = tables.getEnemyPointDataSyutugenSyubetu(p);
        const fishspawn::List* list = pointList(lists, listFlag, kind);
        if (!list) continue;
        // A restricted point is skipped while the first waiting or first running event is in its
        // list: with "13,60" and waiting key 60 it yields no fish.
        if (tables.getEnemyPointDataSyutugenSeigen(p) == 1) {
            const std::string keys = tables.getEnemyPointDataEventNo(p);
            if (keyListHas(keys, waitingKey) || keyListHas(keys, runningKey)) continue;
        }
        const int no = tables.getEnemyPointDataNo(row);
        int quadrant = 1;
        for (int k = 0; k < tables.getEnemyPointDataSyutugensu(p); ++k) {
            if (enemyIndex > SM::ENEMY_CREATE_MAX) {
                rt::Log::warning("FIELD_BASE: area " + std::to_string(areaNoTemp) + " asks more than " +
                                 std::to_string(SM::ENEMY_CREATE_MAX) + " fish; the rest are left out");
                return;
            }
            const int at = fishspawn::drawIndex(*list, fishRandom());
            int fishNo = at < 0 ? 0 : (*list)[static_cast<std::size_t>(at)].fishNo;
            if (fishNo == SM::OTUKAI_MAGURO_NO_2 && !listKeyEnded)
                fishNo = at > 0 ? (*list)[static_cast<std::size_t>(at - 1)].fishNo : 0;
            // Story fish replace the drawn one after the substitution above, so they also fill in
            // for an empty draw. The conditions look at enemyIndex, the slot about to be filled,
            // so they depend on how many fish were placed before and thus on the table order.
            if (listFlag == 0) {
                if (no == 4 && kind == 1 && (waits(13) || waits(60)) && enemyIndex == 1)
                    fishNo = SM::OTUKAI_AJI_NO;
                else if (no == 8 && kind == 1 && (waits(15) || waits(114)) &&
                         (enemyIndex == 4 || enemyIndex == 5))
                    fishNo = SM::OTUKAI_SUZUKI_NO;
                else if (no == 28 && kind == 1 && waits(34) && enemyIndex == 1)
                    fishNo = SM::OTUKAI_MANBOU_NO;
                else if (no == 78 && kind == 2 && waits(78) && enemyIndex == 3)
                    fishNo = SM::OTUKAI_OOKI_HITODE_NO;
            }
            const int q = quadrant;
            // Runs 1, 2, 3, 4, 1 and so on, spreading a point's fish around it. It advances before
            // the empty-draw exit, so a failed draw still uses up its quadrant.
            quadrant = quadrant % 4 + 1;
            if (fishNo == 0) {
                rt::Log::warning("FIELD_BASE: spawn point " + std::to_string(p) + " of area " +
                                 std::to_string(areaNoTemp) +
                                 " has nothing to draw from; its slot stays empty");
                continue;
            }
            // The index moves on only when a fish was really placed, which keeps the filled slots
            // consecutive.
            if (auto fish = placeFish(fishNo, p, q)) enemyVec[static_cast<std::size_t>(enemyIndex++)] = fish;
        }
    }
}

// Replaces the fish of one slot with a new draw from the same spawn point. Unlike createEnemy it
// applies neither the event restriction nor the story fish.
void FIELD_BASE::reCreateEnemy(int index) {
    if (index < 1 || static_cast<std::size_t>(index) >= enemyVec.size()) return;
    auto& slot = enemyVec[static_cast<std::size_t>(index)];
    if (midBossRoom()) {
        // A beaten boss is left in its slot here; removeBeatenMidBoss is what clears it.
        if (midBossNo() == 0) return;
        releaseFish(slot);
        slot = placeMidBoss();
        return;
    }
    const auto* old = dynamic_cast<const EnemyMC*>(slot.get());
    if (!old) return;
    // Copied out before releaseFish, which may destroy the fish that old points to.
    const int p = old->syozokuEnemyPointNo;
    Tables& tables = pro.dataTables;
    const int areaRow = tables.getEnemySyutugenDataAreaNoMatchIndex(createEnemyAreaNo);
    // From here each early return leaves the slot empty, and since a later call finds no fish to
    // take the point from, it stays so until createEnemy runs again.
    releaseFish(slot);
    if (areaRow == SM::BLANK_NO) return;
    const AreaLists lists = areaLists(tables, statusManager, areaRow, syutugen2AriFlg == 1);
    const fishspawn::List* list = pointList(lists, tables.getEnemyPointDataSecondSyutugenFlg(p),
                                            tables.getEnemyPointDataSyutugenSyubetu(p));
    if (!list) return;
    const int at = fishspawn::drawIndex(*list, fishRandom());
    int fishNo = at < 0 ? 0 : (*list)[static_cast<std::size_t>(at)].fishNo;
    if (fishNo == SM::OTUKAI_MAGURO_NO_2 && !eventEnded(FISH_LIST_KEY))
        fishNo = at > 0 ? (*list)[static_cast<std::size_t>(at - 1)].fishNo : 0;
    if (fishNo == 0) {
        rt::Log::warning("FIELD_BASE: spawn point " + std::to_string(p) + " has nothing to draw from");
        return;
    }
    // A single fish has no sequence to follow, so its quadrant is drawn at random.
    const int quadrant = Tutility::getRandom(fishRandom(), 1, 4);
    slot = placeFish(fishNo, p, quadrant);
}

void FIELD_BASE::removeBeatenMidBoss() {
    // Inside a mid-boss room a boss number of 0 can only mean beaten.
    if (midBossRoom() && midBossNo() == 0 && enemyVec.size() > 1) releaseFish(enemyVec[1]);
}

// Returns the slot of the nearest fish in reach, or 0 for none, and moves the target mark to it.
// The mark is taken off each fish first, so at most one shows.
int FIELD_BASE::checkAttackHantei() {
    const auto* reach = playerMC && playerMC->asContainer()
                            ? playerMC->asContainer()->getChildByName("enemyHantei")
                            : nullptr;
    int best = 0, bestDistance = -1;
    for (std::size_t i = 0; i < enemyVec.size(); ++i) {
        auto* fish = dynamic_cast<EnemyMC*>(enemyVec[i].get());
        if (!fish) continue;
        if (fish->fishElementMC) fish->fishElementMC->hiddenTarget();
        if (!reach) continue;
        const int d = checkKyoriAttack2(*reach, *fish);
        // A negative distance means out of reach. Distances 70, -1 and 40 in slots 2, 3 and 5 give
        // slot 5; on a tie the lower slot stays.
        if (d >= 0 && (bestDistance == -1 || d < bestDistance)) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    // A conversation, or a person or object ready to be addressed, suppresses only the mark; the
    // slot number is still returned.
    if (best != 0 && !kaiwaOpen() && standByKaiwaIdx == 0 && standByCheckObjectIdx == 0)
        if (auto* fish = dynamic_cast<EnemyMC*>(enemyVec[static_cast<std::size_t>(best)].get());
            fish && fish->fishElementMC)
            fish->fishElementMC->dispTarget();
    return best;
}

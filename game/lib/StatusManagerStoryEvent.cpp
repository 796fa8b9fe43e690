// StatusManager: story events, bosses, key doors and the start place.
#include "Tables.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/StatusManagerShared.h"

namespace {

using namespace statusShared;

// The repairs of the title's rollback, by the event key of the running row.
constexpr int ROLLBACK_KEY_MORI_FIRST = 3;
constexpr int ROLLBACK_KEY_TAIHO = 10;
constexpr int ROLLBACK_KEY_SYAKUHOU = 16;
constexpr int ROLLBACK_KEY_RYOURININ = 72;
constexpr int ROLLBACK_KEY_NOROI = 93;
constexpr int ROLLBACK_KEY_END_RYOURININ = 106;
constexpr int ROLLBACK_KEY_DENSETSU = 101;
constexpr int ROLLBACK_KEY_104 = 104;
constexpr int ROLLBACK_KEY_105 = 105;

}  // namespace

// Without pro_ the answer is row 1, the same row the table search gives for a key it lacks, so a
// caller cannot tell a missing key from the key of row 1.
int StatusManager::getEventNoIndex(int eventKey) const {
    if (!pro_) return 1;
    return pro_->dataTables.getEventDataMatchEventKeyIndex(eventKey);
}

// The key is turned into a row first and the state is read from that row. A row outside the vector
// reads as EVENT_STAT_HASSEIMAE, without a log line.
int StatusManager::getEventStat(int eventKey) const {
    const int row = getEventNoIndex(eventKey);
    return row >= 0 && static_cast<std::size_t>(row) < eventStatusVec.size()
               ? eventStatusVec[static_cast<std::size_t>(row)]
               : EVENT_STAT_HASSEIMAE;
}

// Boss numbers count from 0. A number outside the vector is logged and leaves both the states and
// the flush alone; the state itself is stored as given.
void StatusManager::setBossStat(int bossNo, int stat) {
    if (bossNo < 0 || bossNo >= static_cast<int>(bossStatVec.size())) {
        logWarning("setBossStat() @ no boss " + std::to_string(bossNo));
        return;
    }
    bossStatVec[static_cast<std::size_t>(bossNo)] = stat;
    onFlush("setBossStat");
}

// The scan runs from row 0 upwards, so when several events are in EVENT_STAT_HASSEI the lowest row
// wins. BLANK_NO means that none is.
int StatusManager::getCurrentEventHassei() const {
    for (std::size_t i = 0; i < eventStatusVec.size(); ++i)
        if (eventStatusVec[i] == EVENT_STAT_HASSEI) return static_cast<int>(i);
    return BLANK_NO;
}

// Same scan as getCurrentEventHassei(), for events in EVENT_STAT_KAISHI: the lowest row, or
// BLANK_NO.
int StatusManager::getCurrentEventKaishi() const {
    for (std::size_t i = 0; i < eventStatusVec.size(); ++i)
        if (eventStatusVec[i] == EVENT_STAT_KAISHI) return static_cast<int>(i);
    return BLANK_NO;
}

// Moves one event to a new state. With force 1 any state is written; otherwise the change must be
// one of the allowed steps below. A step that is not allowed is dropped without a log line, yet
// the flush still runs, so a caller that must know the outcome has to read the state again.
void StatusManager::setStoryEvent(int row, int stat, int force) {
    // The table numbers its rows in order, so the row's own number is its index; a row the
    // table lacks reads 0 there and is refused with the negative rows.
    const int index = (row >= 1 && pro_) ? pro_->dataTables.getEventDataNo(row) : 0;
    if (index < 1 || static_cast<std::size_t>(index) >= eventStatusVec.size()) {
        logWarning("setStoryEvent() @ no event row " + std::to_string(row) + " (state " +
                   std::to_string(stat) + " asked); ignored");
        return;
    }
    int& current = eventStatusVec[static_cast<std::size_t>(index)];
    if (force == 1) {
        current = stat;
    } else {
        // The normal path is HASSEIMAE, HASSEI, KAISHI, END, and the one step back is KAISHI to
        // HASSEI. HASSEI straight to END is refused, for example, and nothing leaves END without
        // force.
        const bool allowed = (current == EVENT_STAT_HASSEIMAE && stat == EVENT_STAT_HASSEI) ||
                             (current == EVENT_STAT_HASSEI && stat == EVENT_STAT_KAISHI) ||
                             (current == EVENT_STAT_KAISHI && stat == EVENT_STAT_HASSEI) ||
                             (current == EVENT_STAT_KAISHI && stat == EVENT_STAT_END);
        if (allowed) current = stat;
    }
    onFlush("setStoryEvent");
}

// Puts each event that was started but not ended back to EVENT_STAT_HASSEI, and for certain event
// keys also undoes the outfit, friend or other equipment that goes with the event. The pair 104
// and 105 is treated as one unit: whenever 105 would be left waiting, the story returns to 104.
void StatusManager::rollbackEvent() {
    // A staging that dressed the diver in an outfit and a friend of its own: the outfit worn
    // before it comes back and the staging's outfit and friend are taken away again.
    const auto undoStagedOutfit = [this](int outfit, int friendNo) {
        // The taihoMae fields must still hold what was worn before the staging. They are read here
        // and not cleared, so a later rollback reads the same values.
        setSoubi(taihoMaeSoubiHead, taihoMaeSoubiBody, BLANK_NO, taihoMaeSoubiFriend);
        setGetSoubiHead(outfit, 1);
        setGetSoubiBody(outfit, 1);
        setGetSoubiFriend(friendNo, 1);
    };
    for (std::size_t i = 0; i < eventStatusVec.size(); ++i) {
        // Only started events are rolled back; waiting and ended ones keep their state.
        if (eventStatusVec[i] != EVENT_STAT_KAISHI) continue;
        const int row = static_cast<int>(i);
        // No force is needed, because KAISHI to HASSEI is an allowed step.
        setStoryEvent(row, EVENT_STAT_HASSEI);
        // The row's own key, so that a key missing from the table (whose search gives row 1)
        // never repairs the outfit of another event.
        const int key = pro_ ? pro_->dataTables.getEventDataKey(row) : 0;
        switch (key) {
            case ROLLBACK_KEY_MORI_FIRST:
                setSoubi(BLANK_NO, BLANK_NO, -1, BLANK_NO);
                break;
            case ROLLBACK_KEY_TAIHO:
                undoStagedOutfit(7, 2);
                break;
            case ROLLBACK_KEY_SYAKUHOU:
                setSoubi(7, 7, BLANK_NO, 2);
                break;
            case ROLLBACK_KEY_RYOURININ:
                undoStagedOutfit(8, 3);
                break;
            case ROLLBACK_KEY_NOROI:
                setSoubi(BLANK_NO, BLANK_NO, 1, BLANK_NO);
                setGetSoubiMori(MORINO_NOROI, 1);
                break;
            case ROLLBACK_KEY_END_RYOURININ:
                setSoubi(8, 8, BLANK_NO, 3);
                break;
            case ROLLBACK_KEY_DENSETSU:
                setSoubi(BLANK_NO, BLANK_NO, 1, BLANK_NO);
                setGetSoubiMori(MORINO_DENSETSU, 1);
                break;
            case ROLLBACK_KEY_105:
                // The event has just become HASSEI, and going from there to HASSEIMAE is not an
                // allowed step, hence the force. The row before it takes over as the waiting
                // event; the loop has already passed that row, so it is not visited again.
                setStoryEvent(row, EVENT_STAT_HASSEIMAE, 1);
                setStoryEvent(row - 1, EVENT_STAT_HASSEI, 1);
                break;
            default:
                break;
        }
    }
    // Covers a 105 that was waiting without having been started, which the loop skips. If the loop
    // has already rolled 105 back, its state is HASSEIMAE and this block does nothing.
    const int row105 = getEventNoIndex(ROLLBACK_KEY_105);
    if (getEventStat(ROLLBACK_KEY_105) == EVENT_STAT_HASSEI) {
        // Forced, because an event 104 that has reached END has no allowed step back to HASSEI.
        setStoryEvent(getEventNoIndex(ROLLBACK_KEY_104), EVENT_STAT_HASSEI, 1);
        setStoryEvent(row105, EVENT_STAT_HASSEIMAE, 1);
    }
}

// The life is stored as given, with no clamping to a range. An unknown boss is logged by
// elementAt() and nothing is flushed.
void StatusManager::setBossLife(int bossNo, int life) {
    int* slot = elementAt(bossLifeVec, bossNo, "setBossLife");
    if (!slot) return;
    *slot = life;
    onFlush("setBossLife");
}

// Doors count from 1 up to and including TOBIRA_KAGI_MAX, and the door number is the index itself,
// so element 0 stands for no door. Setting the same door twice leaves the same 1.
void StatusManager::setTobiraKagiKaizyo(int doorNo) {
    if (doorNo < 1 || doorNo > TOBIRA_KAGI_MAX) {
        logWarning("setTobiraKagiKaizyo() @ no door " + std::to_string(doorNo) + "; ignored");
        return;
    }
    tobiraKagiVec[static_cast<std::size_t>(doorNo)] = 1;
    onFlush("setTobiraKagiKaizyo");
}

// Lock numbers start at 1. An unknown lock reads as AREA_KAIHOU_MAE, so a wrong number keeps an
// area closed rather than opening it.
int StatusManager::getAreaKaihou(int lockNo) const {
    if (lockNo < 1 || static_cast<std::size_t>(lockNo) >= areaKaihouVec.size()) {
        logWarning("getAreaKaihou() @ no lock " + std::to_string(lockNo) + "; read as not opened");
        return AREA_KAIHOU_MAE;
    }
    return areaKaihouVec[static_cast<std::size_t>(lockNo)];
}

// Counterpart of setTobiraKagiKaizyo(): 1 once that was called for the door. A number outside the
// range reads as 0.
int StatusManager::getTobiraKagi(int doorNo) const {
    if (doorNo < 1 || doorNo > TOBIRA_KAGI_MAX || static_cast<std::size_t>(doorNo) >= tobiraKagiVec.size()) {
        logWarning("getTobiraKagi() @ no door " + std::to_string(doorNo) + "; read as unused");
        return 0;
    }
    return tobiraKagiVec[static_cast<std::size_t>(doorNo)];
}

// Field and area belong together, so both are written before the one flush.
void StatusManager::nextStartPos(int fieldNo, int areaNo) {
    playerFieldNo = fieldNo;
    playerAreaNo = areaNo;
    onFlush("nextStartPos");
}

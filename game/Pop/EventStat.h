#pragma once
// The state of the story event with a key, as the collection dialogs test it.
#include <cstddef>

#include "lib/StatusManager.h"

inline int eventStatOf(const StatusManager& sm, int eventKey) {
    const int row = sm.getEventNoIndex(eventKey);
    if (row < 0 || static_cast<std::size_t>(row) >= sm.eventStatusVec.size())
        return StatusManager::EVENT_STAT_HASSEIMAE;
    return sm.eventStatusVec[static_cast<std::size_t>(row)];
}

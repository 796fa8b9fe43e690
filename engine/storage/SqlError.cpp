#include "engine/storage/SqlError.h"

#include <sqlite3.h>

namespace rt {

std::string SqlError::text() const {
    std::string t = context.empty() ? message : context + ": " + message;
    return t + " (code " + std::to_string(extendedCode) + ")";
}

bool SqlError::isWriteFailure() const {
    return code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_READONLY || code == SQLITE_CANTOPEN;
}

bool SqlError::isNotADatabase() const {
    return code == SQLITE_NOTADB;
}

bool SqlError::isConstraint() const {
    return code == SQLITE_CONSTRAINT;
}

bool SqlError::isBusy() const {
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

bool SqlError::isDiskFull() const {
    return code == SQLITE_FULL;
}

bool SqlError::isReadOnly() const {
    return code == SQLITE_READONLY;
}

}  // namespace rt

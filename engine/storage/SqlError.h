#pragma once
// An error of the database layer: SQLite's result codes and message, with what was being
// done, so the caller can show or log it. The game cannot see SQLite's constants, hence the
// predicates.
#include <string>

#include "engine/storage/StorageResult.h"

namespace rt {

struct SqlError {
    int code = 0;          // the primary result code (extendedCode & 0xff)
    int extendedCode = 0;  // SQLite's extended result code
    std::string message;   // SQLite's message
    std::string context;   // what failed: "open save.db", or the statement's SQL

    // "context: message (code extendedCode)"
    std::string text() const;

    // The disk is full, an I/O error, or the database or its directory cannot be written.
    bool isWriteFailure() const;
    bool isNotADatabase() const;
    bool isConstraint() const;
    bool isBusy() const;
    bool isDiskFull() const;
    bool isReadOnly() const;
};

template <class T>
using SqlResult = StorageResult<T, SqlError>;
using SqlStatus = SqlResult<void>;

}  // namespace rt

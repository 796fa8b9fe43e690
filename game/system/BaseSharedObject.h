#pragma once
// The save store as the game sees it (`so` of Main): the key/value object `data` and
// flush(). Values written into data change only memory until the next flush. The store in
// use is a MySqlLite; this base by itself writes nothing.
#include <optional>
#include <string_view>

#include "engine/storage/SqlConnection.h"
#include "system/SaveData.h"
#include "system/SqlExpression.h"

class BaseSharedObject {
  public:
    virtual ~BaseSharedObject() = default;

    // True once a save received from another device has been accepted: from then on the
    // store writes nothing until the application is started again.
    bool torikomiSaikidou = false;
    SaveData data;

    // Writes every key of data that is new, changed or null since the last flush, in one
    // transaction. Gives false when nothing could be written; the changes are then kept
    // and the next flush writes them.
    virtual bool flush() { return false; }
    // Refreshes the backup when something was written since the last one (every scene change).
    virtual bool backupEXE() { return false; }

    virtual bool selectActionMaster(std::string_view sql, const rt::SqlPositionalParams& params = {}) {
        return false;
    }
    virtual bool selectAction(std::string_view sql, const rt::SqlPositionalParams& params = {}) {
        return false;
    }
    virtual bool execute(std::string_view sql, const rt::SqlPositionalParams& params = {}) { return false; }
    virtual int getResultLength() { return -1; }
    virtual std::optional<rt::SqlRow> fetchRow() { return std::nullopt; }

    virtual std::optional<SqlExpression> getNow() { return std::nullopt; }
    virtual std::optional<SqlExpression> getTime() { return std::nullopt; }
    virtual bool deleteAction(std::string_view table, std::string_view where,
                              const rt::SqlPositionalParams& whereValues) {
        return false;
    }
    virtual bool updateAction(std::string_view table, const SqlColumnValues& values, std::string_view where,
                              const rt::SqlPositionalParams& whereValues) {
        return false;
    }
    virtual bool insertAction(std::string_view table, const SqlColumnValues& values) { return false; }
};

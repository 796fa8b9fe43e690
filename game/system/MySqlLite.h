#pragma once
// The save store on SQLite: every save key is one row (key, value, type) of the table
// "etc_data_" + prefix. Opening loads every row into data; flush() writes only the keys
// that changed since they were last written or read.
#include <memory>
#include <set>
#include <string>

#include "engine/core/Timers.h"
#include "engine/core/Weak.h"
#include "system/BaseSharedObject.h"
#include "system/OneSQL.h"

class MySqlLite final : public BaseSharedObject {
  public:
    // The store of the prefix, opened on the first call. The first call for a prefix takes
    // its storage and calendar from env; later calls give the same store while it lives.
    static std::shared_ptr<MySqlLite> getLocal(const std::string& appPrefix, OneSQL::Environment env);
    // The same, with the storage the current runtime provides (a service) when the store
    // has to be opened.
    static std::shared_ptr<MySqlLite> getLocal(const std::string& appPrefix);
    // The first store opened that still lives, or none.
    static std::shared_ptr<MySqlLite> getInstance();

    // Opens the database and loads every row. Unreadable rows (a type code this game never
    // writes, a malformed value) are logged and left out, so their keys read as absent.
    MySqlLite(std::string appPrefix, OneSQL::Environment env);
    ~MySqlLite() override;

    bool flush() override;
    bool backupEXE() override;
    bool selectActionMaster(std::string_view sql, const rt::SqlPositionalParams& params = {}) override;
    bool selectAction(std::string_view sql, const rt::SqlPositionalParams& params = {}) override;
    bool execute(std::string_view sql, const rt::SqlPositionalParams& params = {}) override;
    int getResultLength() override;
    std::optional<rt::SqlRow> fetchRow() override;
    std::optional<SqlExpression> getNow() override { return OneSQL::getNow(); }
    std::optional<SqlExpression> getTime() override { return OneSQL::getTime(); }
    bool deleteAction(std::string_view table, std::string_view where,
                      const rt::SqlPositionalParams& whereValues) override;
    bool updateAction(std::string_view table, const SqlColumnValues& values, std::string_view where,
                      const rt::SqlPositionalParams& whereValues) override;
    bool insertAction(std::string_view table, const SqlColumnValues& values) override;

    void _open() { oneSQL_->_open(); }
    void _close() { oneSQL_->_close(); }
    std::uint64_t getDBSize() const { return oneSQL_->getDBSize(); }
    double getSpaceSIze() const { return oneSQL_->getSpaceSIze(); }
    std::string getUserDB_PATH() const { return oneSQL_->getUserDB_PATH(); }
    std::string getbackupDB_PATH() const { return oneSQL_->getbackupDB_PATH(); }
    std::string getMsterDB_PATH() const { return oneSQL_->getMsterDB_PATH(); }

    const std::string& appPrefix() const { return appPrefix_; }
    OneSQL& oneSQL() { return *oneSQL_; }
    const OneSQL& oneSQL() const { return *oneSQL_; }
    // What the last flush wrote (nothing when it wrote nothing or failed).
    const OneSQL::FlushStats& lastFlushStats() const { return lastFlushStats_; }

  private:
    void load();
    // Arms or stops the store's own retry of a failed write.
    void keepRetrying(bool failing);

    std::string appPrefix_;
    std::unique_ptr<OneSQL> oneSQL_;
    OneSQL::LastValues dataLast;
    // Keys whose rows exist but could not be read; the first write updates them.
    std::set<std::string, std::less<>> unreadRows_;
    OneSQL::FlushStatements flushStatements_;
    OneSQL::FlushStats lastFlushStats_;
    rt::TimerId retryTimer_ = 0;
    rt::Liveness liveness_;
};

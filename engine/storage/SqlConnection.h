#pragma once
// One connection to an SQLite database file. Values are always bound, never written into
// the SQL; statements are prepared once per SQL text and kept while the connection is open,
// so a statement may simply be run again after a close and reopen. Every connection is
// opened defensively, since the save file itself may have arrived from outside.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/storage/SqlError.h"
#include "engine/storage/SqlRows.h"
#include "engine/storage/SqlValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rt {

// Values by parameter name: ":key", "@key" or "$key" as written in the SQL; a bare "key"
// finds whichever of those the SQL uses.
using SqlNamedParams = std::vector<std::pair<std::string, SqlValue>>;
// Values for the SQL's parameters in order, the first for "?1".
using SqlPositionalParams = std::vector<SqlValue>;

class SqlConnection {
  public:
    enum class Mode {
        ReadWriteCreate,  // the file is created when missing
        ReadOnly,         // writes are refused, the file must exist
    };

    SqlConnection();
    ~SqlConnection();
    SqlConnection(SqlConnection&& other) noexcept;
    SqlConnection& operator=(SqlConnection&& other) noexcept;
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    // Opens file (closing what was open). SQLite opens lazily, so the database header is
    // read here at once: a file that is not a database fails now, not at the first query.
    // ReadWriteCreate fails (read-only error) on a file that may only be read.
    SqlStatus open(const std::filesystem::path& file, Mode mode);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    bool isReadOnly() const { return mode_ == Mode::ReadOnly; }
    const std::filesystem::path& file() const { return file_; }

    // Runs one statement to its end. A value for a parameter the SQL does not have, and a
    // parameter left without a value, are errors.
    SqlResult<SqlRows> execute(std::string_view sql);
    SqlResult<SqlRows> execute(std::string_view sql, const SqlNamedParams& params);
    SqlResult<SqlRows> execute(std::string_view sql, const SqlPositionalParams& params);

    // Of the last successful INSERT, and of the last INSERT, UPDATE or DELETE.
    std::int64_t lastInsertRowId() const;
    std::int64_t changes() const;

    SqlStatus begin();
    SqlStatus commit();
    SqlStatus rollback();
    bool inTransaction() const;

    // How long a statement waits for another connection's lock before failing busy.
    SqlStatus setBusyTimeout(int milliseconds);

    // PRAGMA integrity_check (or the faster quick_check): the problems found, none when
    // the database is sound.
    SqlResult<std::vector<std::string>> integrityCheck(bool quick = false);

    // Copies this database page by page into destination (created when missing) through
    // SQLite's online backup. The destination is written under its own lock and journal, so
    // connections open on it stay valid and a failed copy leaves it as it was.
    SqlStatus backupTo(const std::filesystem::path& destination);

    // Counts each open, so a transaction guard never ends a later session's transaction.
    std::uint64_t session() const { return session_; }
    std::size_t cachedStatements() const { return statements_.size(); }

  private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* s) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    SqlResult<sqlite3_stmt*> prepare(std::string_view sql);
    SqlResult<SqlRows> run(sqlite3_stmt* stmt, std::string_view sql);
    SqlError lastError(int rc, std::string context) const;
    SqlError misuse(std::string message, std::string context) const;

    sqlite3* db_ = nullptr;
    Mode mode_ = Mode::ReadWriteCreate;
    std::filesystem::path file_;
    std::uint64_t session_ = 0;
    int busyTimeoutMs_ = 0;
    std::unordered_map<std::string, Statement> statements_;
};

}  // namespace rt

#include "engine/storage/SqlConnection.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <set>

namespace rt {

namespace {

// Generated SQL (a builder over changing column sets) must not grow the cache without end.
constexpr std::size_t MAX_CACHED_STATEMENTS = 128;

bool onlyBlanksAndComments(const char* tail) {
    // What prepare leaves after the first statement may be blanks, semicolons or comments.
    while (*tail) {
        if (std::strchr(" \t\r\n\f\v;", *tail)) {
            ++tail;
        } else if (tail[0] == '-' && tail[1] == '-') {
            while (*tail && *tail != '\n') ++tail;
        } else if (tail[0] == '/' && tail[1] == '*') {
            const char* end = std::strstr(tail + 2, "*/");
            if (!end) return true;
            tail = end + 2;
        } else {
            return false;
        }
    }
    return true;
}

int bindValue(sqlite3_stmt* stmt, int index, const SqlValue& value) {
    // The values outlive the statement's run (bindings are cleared before execute returns),
    // so SQLite may read them in place: no copy of a large text or blob.
    struct Binder {
        sqlite3_stmt* s;
        int i;
        int operator()(const SqlNull&) const { return sqlite3_bind_null(s, i); }
        int operator()(std::int64_t v) const { return sqlite3_bind_int64(s, i, v); }
        int operator()(double v) const { return sqlite3_bind_double(s, i, v); }
        int operator()(const std::string& v) const {
            return sqlite3_bind_text64(s, i, v.data(), v.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        int operator()(const SqlBlob& v) const {
            // A null pointer would bind NULL instead of an empty blob.
            static const std::uint8_t empty = 0;
            const void* data = v.bytes.empty() ? &empty : v.bytes.data();
            return sqlite3_bind_blob64(s, i, data, v.bytes.size(), SQLITE_STATIC);
        }
    };
    return std::visit(Binder{stmt, index}, value);
}

SqlValue columnValue(sqlite3_stmt* stmt, int i) {
    switch (sqlite3_column_type(stmt, i)) {
        case SQLITE_INTEGER:
            return std::int64_t{sqlite3_column_int64(stmt, i)};
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt, i);
        case SQLITE_TEXT: {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            int n = sqlite3_column_bytes(stmt, i);
            return std::string(p ? p : "", p ? static_cast<std::size_t>(n) : 0);
        }
        case SQLITE_BLOB: {
            const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt, i));
            int n = sqlite3_column_bytes(stmt, i);
            return SqlBlob{p ? std::vector<std::uint8_t>(p, p + n) : std::vector<std::uint8_t>{}};
        }
        default:
            return SqlNull{};
    }
}

std::string parameterName(sqlite3_stmt* stmt, int index) {
    const char* name = sqlite3_bind_parameter_name(stmt, index);
    return name ? name : "?" + std::to_string(index);
}

// SQLite makes the log and shared-memory files of a database with the database file's
// permissions, also when only a reading connection needs them. Once the database file may be
// written again, those would keep every writer reading only; they are given its permissions.
void matchSidecarPermissions(const std::filesystem::path& file) {
    struct stat db {};
    if (::stat(file.c_str(), &db) != 0 || ::access(file.c_str(), W_OK) != 0) return;
    for (const char* tail : {"-wal", "-shm"}) {
        const std::string sidecar = file.string() + tail;
        struct stat st {};
        if (::stat(sidecar.c_str(), &st) != 0 || ::access(sidecar.c_str(), W_OK) == 0) continue;
        if (st.st_uid == ::geteuid()) (void)::chmod(sidecar.c_str(), db.st_mode & 07777);
    }
}

}  // namespace

void SqlConnection::StatementDeleter::operator()(sqlite3_stmt* s) const {
    sqlite3_finalize(s);
}

SqlConnection::SqlConnection() = default;

SqlConnection::~SqlConnection() {
    close();
}

SqlConnection::SqlConnection(SqlConnection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      mode_(other.mode_),
      file_(std::move(other.file_)),
      session_(other.session_),
      busyTimeoutMs_(other.busyTimeoutMs_),
      statements_(std::move(other.statements_)) {
    other.statements_.clear();
}

SqlConnection& SqlConnection::operator=(SqlConnection&& other) noexcept {
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
        mode_ = other.mode_;
        file_ = std::move(other.file_);
        session_ = std::max(session_, other.session_) + 1;
        busyTimeoutMs_ = other.busyTimeoutMs_;
        statements_ = std::move(other.statements_);
        other.statements_.clear();
    }
    return *this;
}

SqlError SqlConnection::lastError(int rc, std::string context) const {
    SqlError e;
    e.extendedCode = rc;
    e.code = rc & 0xff;
    e.message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    e.context = std::move(context);
    return e;
}

SqlError SqlConnection::misuse(std::string message, std::string context) const {
    return SqlError{SQLITE_MISUSE, SQLITE_MISUSE, std::move(message), std::move(context)};
}

SqlStatus SqlConnection::open(const std::filesystem::path& file, Mode mode) {
    close();
    ++session_;
    if (mode == Mode::ReadWriteCreate) matchSidecarPermissions(file);
    const std::string context = "open " + file.filename().string();
    const int flags =
        (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
        SQLITE_OPEN_EXRESCODE;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    auto abandon = [&](int code) {
        SqlError e{code & 0xff, code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code), context};
        sqlite3_close_v2(db);
        return fail(std::move(e));
    };
    if (rc != SQLITE_OK) return abandon(rc);
    sqlite3_extended_result_codes(db, 1);
    // A database from outside may carry a schema crafted to run functions or write shadow
    // tables; these switches make SQLite refuse that. Extension loading stays off.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    if (mode == Mode::ReadOnly) {
        rc = sqlite3_exec(db, "PRAGMA query_only = ON", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return abandon(rc);
    }
    sqlite3_busy_timeout(db, busyTimeoutMs_);
    // Reads the header now: "file is not a database" surfaces here.
    rc = sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return abandon(rc);
    // SQLite quietly opens a file it may not write for reading only.
    if (mode == Mode::ReadWriteCreate && sqlite3_db_readonly(db, "main") == 1) {
        SqlError e{SQLITE_READONLY, SQLITE_READONLY, "the file can only be read", context};
        sqlite3_close_v2(db);
        return fail(std::move(e));
    }

    db_ = db;
    mode_ = mode;
    file_ = file;
    return {};
}

void SqlConnection::close() {
    statements_.clear();
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

SqlResult<sqlite3_stmt*> SqlConnection::prepare(std::string_view sql) {
    std::string key(sql);
    if (auto it = statements_.find(key); it != statements_.end()) return it->second.get();
    if (statements_.size() >= MAX_CACHED_STATEMENTS) statements_.clear();

    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v3(db_, key.c_str(), static_cast<int>(key.size() + 1), SQLITE_PREPARE_PERSISTENT,
                                &raw, &tail);
    Statement stmt(raw);
    if (rc != SQLITE_OK) return fail(lastError(rc, key));
    if (!stmt) return fail(misuse("no statement in the SQL text", key));
    if (tail && !onlyBlanksAndComments(tail))
        return fail(misuse("more than one statement in the SQL text", key));
    auto* s = stmt.get();
    statements_.emplace(std::move(key), std::move(stmt));
    return s;
}

SqlResult<SqlRows> SqlConnection::run(sqlite3_stmt* stmt, std::string_view sql) {
    const int columns = sqlite3_column_count(stmt);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(columns));
    for (int i = 0; i < columns; ++i) {
        const char* n = sqlite3_column_name(stmt, i);
        names.emplace_back(n ? n : "");
    }
    SqlRows rows(std::make_shared<const std::vector<std::string>>(std::move(names)));
    for (;;) {
        int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            std::vector<SqlValue> values;
            values.reserve(static_cast<std::size_t>(columns));
            for (int i = 0; i < columns; ++i) values.push_back(columnValue(stmt, i));
            rows.add(std::move(values));
            continue;
        }
        SqlError error;
        if (rc != SQLITE_DONE) error = lastError(rc, std::string(sql));
        // Leaves no lock behind and lets go of the bound values before they are destroyed.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc != SQLITE_DONE) return fail(std::move(error));
        return rows;
    }
}

SqlResult<SqlRows> SqlConnection::execute(std::string_view sql) {
    return execute(sql, SqlPositionalParams{});
}

SqlResult<SqlRows> SqlConnection::execute(std::string_view sql, const SqlPositionalParams& params) {
    if (!db_) return fail(misuse("the database is not open", std::string(sql)));
    auto prepared = prepare(sql);
    if (!prepared) return fail(prepared.error());
    sqlite3_stmt* stmt = *prepared;

    const int count = sqlite3_bind_parameter_count(stmt);
    if (static_cast<std::size_t>(count) != params.size())
        return fail(misuse("the statement takes " + std::to_string(count) + " values, " +
                               std::to_string(params.size()) + " given",
                           std::string(sql)));
    for (int i = 0; i < count; ++i) {
        if (int rc = bindValue(stmt, i + 1, params[static_cast<std::size_t>(i)]); rc != SQLITE_OK) {
            SqlError e = lastError(rc, std::string(sql));
            sqlite3_clear_bindings(stmt);
            return fail(std::move(e));
        }
    }
    return run(stmt, sql);
}

SqlResult<SqlRows> SqlConnection::execute(std::string_view sql, const SqlNamedParams& params) {
    if (!db_) return fail(misuse("the database is not open", std::string(sql)));
    auto prepared = prepare(sql);
    if (!prepared) return fail(prepared.error());
    sqlite3_stmt* stmt = *prepared;

    auto refuse = [&](std::string message) {
        sqlite3_clear_bindings(stmt);
        return fail(misuse(std::move(message), std::string(sql)));
    };
    std::set<int> bound;
    for (const auto& [name, value] : params) {
        int index = sqlite3_bind_parameter_index(stmt, name.c_str());
        if (index == 0 && !name.empty() && !std::strchr(":@$", name[0])) {
            for (const char* prefix : {":", "@", "$"}) {
                index = sqlite3_bind_parameter_index(stmt, (prefix + name).c_str());
                if (index != 0) break;
            }
        }
        if (index == 0) return refuse("the statement has no parameter " + name);
        if (int rc = bindValue(stmt, index, value); rc != SQLITE_OK) {
            SqlError e = lastError(rc, std::string(sql));
            sqlite3_clear_bindings(stmt);
            return fail(std::move(e));
        }
        bound.insert(index);
    }
    const int count = sqlite3_bind_parameter_count(stmt);
    for (int i = 1; i <= count; ++i)
        if (!bound.count(i)) return refuse("no value for parameter " + parameterName(stmt, i));
    return run(stmt, sql);
}

std::int64_t SqlConnection::lastInsertRowId() const {
    return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}

std::int64_t SqlConnection::changes() const {
    return db_ ? sqlite3_changes64(db_) : 0;
}

SqlStatus SqlConnection::begin() {
    auto r = execute("BEGIN");
    if (!r) return fail(r.error());
    return {};
}

SqlStatus SqlConnection::commit() {
    auto r = execute("COMMIT");
    if (!r) return fail(r.error());
    return {};
}

SqlStatus SqlConnection::rollback() {
    // SQLite may already have rolled back on its own (a full disk, an I/O error).
    if (!inTransaction()) return {};
    auto r = execute("ROLLBACK");
    if (!r) return fail(r.error());
    return {};
}

bool SqlConnection::inTransaction() const {
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

SqlStatus SqlConnection::setBusyTimeout(int milliseconds) {
    busyTimeoutMs_ = milliseconds < 0 ? 0 : milliseconds;
    if (db_) {
        if (int rc = sqlite3_busy_timeout(db_, busyTimeoutMs_); rc != SQLITE_OK)
            return fail(lastError(rc, "busy timeout"));
    }
    return {};
}

SqlResult<std::vector<std::string>> SqlConnection::integrityCheck(bool quick) {
    auto r = execute(quick ? "PRAGMA quick_check" : "PRAGMA integrity_check");
    if (!r) return fail(r.error());
    std::vector<std::string> problems;
    for (const auto& row : *r) {
        std::string line = row.size() > 0 ? row.text(std::size_t{0}) : std::string();
        if (line != "ok") problems.push_back(std::move(line));
    }
    return problems;
}

SqlStatus SqlConnection::backupTo(const std::filesystem::path& destination) {
    const std::string context = "back up to " + destination.filename().string();
    if (!db_) return fail(misuse("the database is not open", context));
    sqlite3* dest = nullptr;
    int rc = sqlite3_open_v2(destination.c_str(), &dest,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE, nullptr);
    auto failWith = [&](int code) {
        SqlError e{code & 0xff, code, dest ? sqlite3_errmsg(dest) : sqlite3_errstr(code), context};
        sqlite3_close_v2(dest);
        return fail(std::move(e));
    };
    if (rc != SQLITE_OK) return failWith(rc);
    sqlite3_extended_result_codes(dest, 1);
    sqlite3_db_config(dest, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(dest, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_busy_timeout(dest, busyTimeoutMs_);

    sqlite3_backup* backup = sqlite3_backup_init(dest, "main", db_, "main");
    if (!backup) return failWith(sqlite3_extended_errcode(dest));
    rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        // The step's code names the failure; the message may sit on either connection.
        SqlError e{rc & 0xff, rc, sqlite3_errstr(rc), context};
        if (sqlite3_errcode(dest) != SQLITE_OK) e.message = sqlite3_errmsg(dest);
        sqlite3_close_v2(dest);
        return fail(std::move(e));
    }
    rc = sqlite3_close_v2(dest);
    if (rc != SQLITE_OK) return fail(SqlError{rc & 0xff, rc, sqlite3_errstr(rc), context});
    return {};
}

}  // namespace rt

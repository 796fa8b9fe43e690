#include "server/ServerStore.h"

#include <array>
#include <utility>

namespace velmora::server {
namespace {

constexpr std::array<std::pair<TransferState, const char*>, 8> kStateNames{{
    {TransferState::Issued, "issued"},
    {TransferState::Uploaded, "uploaded"},
    {TransferState::Downloaded, "downloaded"},
    {TransferState::Checked, "checked"},
    {TransferState::Completed, "completed"},
    {TransferState::Withdrawn, "withdrawn"},
    {TransferState::Locked, "locked"},
    {TransferState::Expired, "expired"},
}};

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS users (
  id TEXT PRIMARY KEY,
  created_at INTEGER NOT NULL,
  last_launch_at INTEGER NOT NULL,
  app_ver TEXT NOT NULL,
  os INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS transfers (
  code_hash TEXT PRIMARY KEY,
  pin_salt BLOB NOT NULL,
  pin_hash BLOB NOT NULL,
  owner TEXT NOT NULL,
  state TEXT NOT NULL,
  created_at INTEGER NOT NULL,
  expires_at INTEGER NOT NULL,
  pin_failures INTEGER NOT NULL DEFAULT 0,
  payload BLOB,
  uploaded_by TEXT,
  uploaded_at INTEGER
);
CREATE INDEX IF NOT EXISTS transfers_owner ON transfers (owner);
CREATE TABLE IF NOT EXISTS install_pings (
  id INTEGER PRIMARY KEY,
  received_at INTEGER NOT NULL,
  app_id INTEGER NOT NULL,
  os INTEGER NOT NULL,
  mode TEXT NOT NULL,
  install_date TEXT
);
CREATE TABLE IF NOT EXISTS events (
  id INTEGER PRIMARY KEY,
  received_at INTEGER NOT NULL,
  app_id INTEGER NOT NULL,
  os INTEGER NOT NULL,
  v_no TEXT NOT NULL,
  event_user_kubun INTEGER NOT NULL,
  install_date TEXT,
  name TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS debug_data (
  id INTEGER PRIMARY KEY,
  received_at INTEGER NOT NULL,
  app_id INTEGER NOT NULL,
  app_ver TEXT NOT NULL,
  os INTEGER NOT NULL,
  event TEXT NOT NULL,
  user_id TEXT,
  body TEXT NOT NULL
);
)sql";

// The indexes of columns that older files lack until they are brought up to date.
constexpr const char* kLaterIndexes = R"sql(
CREATE INDEX IF NOT EXISTS transfers_uploaded_by ON transfers (uploaded_by, uploaded_at);
)sql";

// 1: uploads are sealed, and their senders' addresses are kept for the quota.
constexpr int64_t kSchemaVersion = 1;

// The states in which a transfer can still be used.
constexpr const char* kLiveStates = "('issued','uploaded','downloaded')";
// The states in which a transfer holds a save.
constexpr const char* kStatesWithSave = "('uploaded','downloaded')";

void bindOptionalText(Statement& stmt, int index, const std::optional<std::string>& text) {
    if (text) {
        stmt.bind(index, *text);
    } else {
        stmt.bindNull(index);
    }
}

std::optional<std::string> optionalText(const Statement& stmt, int column) {
    if (stmt.columnIsNull(column)) return std::nullopt;
    return stmt.columnText(column);
}

}  // namespace

const char* transferStateName(TransferState state) {
    for (const auto& [s, name] : kStateNames) {
        if (s == state) return name;
    }
    return "unknown";
}

std::optional<TransferState> transferStateFromName(std::string_view name) {
    for (const auto& [s, n] : kStateNames) {
        if (name == n) return s;
    }
    return std::nullopt;
}

ServerStore::ServerStore(const std::string& path) : db_(path) {
    // Deleted saves are overwritten, not left in free pages.
    db_.exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA secure_delete=ON;");
    int64_t version = 0;
    bool existed = false;
    {
        auto stmt = db_.prepare("PRAGMA user_version");
        if (stmt.step()) version = stmt.columnInt(0);
    }
    {
        auto stmt = db_.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'transfers'");
        existed = stmt.step();
    }
    db_.exec(kSchema);
    if (existed && version < 1) {
        // Saves stored in clear carry their transfer codes in them: they are deleted, and
        // their transfers end as if expired, so that their senders send again.
        db_.exec(
            "BEGIN;"
            "ALTER TABLE transfers ADD COLUMN uploaded_by TEXT;"
            "ALTER TABLE transfers ADD COLUMN uploaded_at INTEGER;"
            "UPDATE transfers SET state = 'expired' WHERE payload IS NOT NULL AND state IN "
            "('uploaded','downloaded');"
            "UPDATE transfers SET payload = NULL WHERE payload IS NOT NULL;"
            "COMMIT;");
        db_.exec("VACUUM; PRAGMA wal_checkpoint(TRUNCATE);");
    }
    db_.exec(kLaterIndexes);
    if (version < kSchemaVersion) db_.exec("PRAGMA user_version = 1");
}

bool ServerStore::userExists(const std::string& id) {
    auto stmt = db_.prepare("SELECT 1 FROM users WHERE id = ?1");
    stmt.bind(1, id);
    return stmt.step();
}

void ServerStore::recordLaunch(const std::string& id, int64_t now, const std::string& appVersion,
                               int64_t os) {
    auto stmt = db_.prepare(
        "INSERT INTO users (id, created_at, last_launch_at, app_ver, os) VALUES (?1, ?2, ?2, ?3, ?4) "
        "ON CONFLICT(id) DO UPDATE SET last_launch_at = ?2, app_ver = ?3, os = ?4");
    stmt.bind(1, id).bind(2, now).bind(3, appVersion).bind(4, os);
    stmt.step();
}

bool ServerStore::insertTransfer(const TransferRecord& record) {
    auto stmt = db_.prepare(
        "INSERT OR IGNORE INTO transfers (code_hash, pin_salt, pin_hash, owner, state, created_at, "
        "expires_at, "
        "pin_failures, payload) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    stmt.bind(1, record.codeHash)
        .bindBlob(2, record.pinSalt)
        .bindBlob(3, record.pinHash)
        .bind(4, record.owner)
        .bind(5, transferStateName(record.state))
        .bind(6, record.createdAt)
        .bind(7, record.expiresAt)
        .bind(8, int64_t{record.pinFailures});
    if (record.payload) {
        stmt.bindBlob(9, *record.payload);
    } else {
        stmt.bindNull(9);
    }
    stmt.step();
    return db_.changes() == 1;
}

std::optional<TransferRecord> ServerStore::findTransfer(const std::string& codeHash, bool withPayload) {
    auto stmt = db_.prepare(
        withPayload
            ? "SELECT code_hash, pin_salt, pin_hash, owner, state, created_at, expires_at, pin_failures, "
              "payload FROM transfers WHERE code_hash = ?1"
            : "SELECT code_hash, pin_salt, pin_hash, owner, state, created_at, expires_at, pin_failures, "
              "NULL FROM transfers WHERE code_hash = ?1");
    stmt.bind(1, codeHash);
    if (!stmt.step()) return std::nullopt;
    TransferRecord r;
    r.codeHash = stmt.columnText(0);
    r.pinSalt = stmt.columnBlob(1);
    r.pinHash = stmt.columnBlob(2);
    r.owner = stmt.columnText(3);
    auto state = transferStateFromName(stmt.columnText(4));
    if (!state) throw DatabaseError("a transfer has an unknown state");
    r.state = *state;
    r.createdAt = stmt.columnInt(5);
    r.expiresAt = stmt.columnInt(6);
    r.pinFailures = static_cast<int>(stmt.columnInt(7));
    if (!stmt.columnIsNull(8)) r.payload = stmt.columnBlob(8);
    return r;
}

void ServerStore::updateTransfer(const TransferRecord& record) {
    static const std::string sql =
        std::string("UPDATE transfers SET state = ?2, pin_failures = ?3, expires_at = ?4, ") +
        "payload = CASE WHEN ?2 IN " + kStatesWithSave + " THEN payload ELSE NULL END WHERE code_hash = ?1";
    auto stmt = db_.prepare(sql.c_str());
    stmt.bind(1, record.codeHash)
        .bind(2, transferStateName(record.state))
        .bind(3, int64_t{record.pinFailures})
        .bind(4, record.expiresAt);
    stmt.step();
}

void ServerStore::storeUpload(const std::string& codeHash, std::span<const uint8_t> sealed,
                              const std::string& sender, int64_t at) {
    auto stmt = db_.prepare(
        "UPDATE transfers SET state = 'uploaded', payload = ?2, uploaded_by = ?3, uploaded_at = ?4 "
        "WHERE code_hash = ?1");
    stmt.bind(1, codeHash).bindBlob(2, sealed).bind(3, sender).bind(4, at);
    stmt.step();
}

int64_t ServerStore::countUploadsFromSince(const std::string& sender, int64_t since) {
    auto stmt = db_.prepare("SELECT COUNT(*) FROM transfers WHERE uploaded_by = ?1 AND uploaded_at > ?2");
    stmt.bind(1, sender).bind(2, since);
    stmt.step();
    return stmt.columnInt(0);
}

void ServerStore::expireTransfers(int64_t now) {
    static const std::string sql = std::string("UPDATE transfers SET state = 'expired', payload = NULL ") +
                                   "WHERE expires_at <= ?1 AND state IN " + kLiveStates;
    auto stmt = db_.prepare(sql.c_str());
    stmt.bind(1, now);
    stmt.step();
}

void ServerStore::withdrawTransfersOf(const std::string& owner) {
    static const std::string sql = std::string("UPDATE transfers SET state = 'withdrawn', payload = NULL ") +
                                   "WHERE owner = ?1 AND state IN " + kLiveStates;
    auto stmt = db_.prepare(sql.c_str());
    stmt.bind(1, owner);
    stmt.step();
}

int64_t ServerStore::countTransfersOf(const std::string& owner) {
    auto stmt = db_.prepare("SELECT COUNT(*) FROM transfers WHERE owner = ?1");
    stmt.bind(1, owner);
    stmt.step();
    return stmt.columnInt(0);
}

int64_t ServerStore::countTransfersOfSince(const std::string& owner, int64_t since) {
    auto stmt = db_.prepare("SELECT COUNT(*) FROM transfers WHERE owner = ?1 AND created_at > ?2");
    stmt.bind(1, owner).bind(2, since);
    stmt.step();
    return stmt.columnInt(0);
}

void ServerStore::addInstallPing(const InstallPing& ping) {
    auto stmt = db_.prepare(
        "INSERT INTO install_pings (received_at, app_id, os, mode, install_date) VALUES (?1, ?2, ?3, ?4, "
        "?5)");
    stmt.bind(1, ping.receivedAt).bind(2, ping.appId).bind(3, ping.os).bind(4, ping.mode);
    bindOptionalText(stmt, 5, ping.installDate);
    stmt.step();
}

std::vector<InstallPing> ServerStore::installPings() {
    auto stmt =
        db_.prepare("SELECT received_at, app_id, os, mode, install_date FROM install_pings ORDER BY id");
    std::vector<InstallPing> out;
    while (stmt.step()) {
        out.push_back({stmt.columnInt(0), stmt.columnInt(1), stmt.columnInt(2), stmt.columnText(3),
                       optionalText(stmt, 4)});
    }
    return out;
}

void ServerStore::addEvent(const AnalyticsEvent& event) {
    auto stmt = db_.prepare(
        "INSERT INTO events (received_at, app_id, os, v_no, event_user_kubun, install_date, name) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    stmt.bind(1, event.receivedAt).bind(2, event.appId).bind(3, event.os).bind(4, event.version);
    stmt.bind(5, event.eventUserKubun);
    bindOptionalText(stmt, 6, event.installDate);
    stmt.bind(7, event.name);
    stmt.step();
}

std::vector<AnalyticsEvent> ServerStore::events() {
    auto stmt = db_.prepare(
        "SELECT received_at, app_id, os, v_no, event_user_kubun, install_date, name FROM events ORDER BY id");
    std::vector<AnalyticsEvent> out;
    while (stmt.step()) {
        out.push_back({stmt.columnInt(0), stmt.columnInt(1), stmt.columnInt(2), stmt.columnText(3),
                       stmt.columnInt(4), optionalText(stmt, 5), stmt.columnText(6)});
    }
    return out;
}

void ServerStore::addDebugRecord(const DebugRecord& record) {
    auto stmt = db_.prepare(
        "INSERT INTO debug_data (received_at, app_id, app_ver, os, event, user_id, body) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    stmt.bind(1, record.receivedAt).bind(2, record.appId).bind(3, record.appVersion).bind(4, record.os);
    stmt.bind(5, record.event);
    bindOptionalText(stmt, 6, record.userId);
    stmt.bind(7, record.body);
    stmt.step();
}

std::vector<DebugRecord> ServerStore::debugRecords() {
    auto stmt = db_.prepare(
        "SELECT received_at, app_id, app_ver, os, event, user_id, body FROM debug_data ORDER BY id");
    std::vector<DebugRecord> out;
    while (stmt.step()) {
        out.push_back({stmt.columnInt(0), stmt.columnInt(1), stmt.columnText(2), stmt.columnInt(3),
                       stmt.columnText(4), optionalText(stmt, 5), stmt.columnText(6)});
    }
    return out;
}

}  // namespace velmora::server

/*
 * Keeps the game's save values in memory and mirrors them to one SQLite table through a OneSQL
 * object, which owns the connections and does the SQL. getLocal() hands out one shared store per
 * prefix from a process-wide registry; building a store opens the database, creates the table and
 * loads the rows into data, with a second record of what the table holds in dataLast. flush()
 * gives both to OneSQL, which compares them and writes the differences, and a timer repeats the
 * flush while writes fail. The query calls pass straight to OneSQL and share its one result set.
 */
#include "system/MySqlLite.h"

#include <map>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "system/SaveLog.h"

namespace {

constexpr std::string_view CLASS_NAME = "MySqlLite";

// Stores by prefix. Held weakly: the application root owns its store.
struct Registry {
    std::map<std::string, std::weak_ptr<MySqlLite>, std::less<>> byPrefix;
    std::weak_ptr<MySqlLite> first;
};

Registry& registry() {
    static Registry r;
    return r;
}

std::string printable(const std::string& text) {
    // Keys and codes of a foreign row may hold anything; the log gets a short, plain form.
    std::string out;
    // The cut is at 40 bytes, not characters. Control bytes become question marks so that a key
    // cannot break the log line: a key of a, tab, b is shown as a?b.
    for (char c : text.substr(0, 40)) out += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    return out;
}

std::size_t valueBytes(const rt::SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return text->size();
    if (const auto* blob = std::get_if<rt::SqlBlob>(&value)) return blob->bytes.size();
    return 0;
}

}  // namespace

std::shared_ptr<MySqlLite> MySqlLite::getLocal(const std::string& appPrefix, OneSQL::Environment env) {
    auto& r = registry();
    if (auto it = r.byPrefix.find(appPrefix); it != r.byPrefix.end())
        if (auto store = it->second.lock()) return store;
    auto store = std::make_shared<MySqlLite>(appPrefix, std::move(env));
    // Entered once the constructor has returned, so a store that throws while opening leaves no
    // entry. An expired entry for the same prefix is overwritten here.
    r.byPrefix[appPrefix] = store;
    // The slot behind getInstance() is refilled only if its store is gone at the moment a new one
    // opens.
    if (r.first.expired()) r.first = store;
    return store;
}

std::shared_ptr<MySqlLite> MySqlLite::getLocal(const std::string& appPrefix) {
    auto& r = registry();
    if (auto it = r.byPrefix.find(appPrefix); it != r.byPrefix.end())
        if (auto store = it->second.lock()) return store;
    rt::Runtime& runtime = rt::Runtime::current();
    OneSQL::Environment env;
    env.storage = &runtime.service<rt::Storage>();
    env.calendar = runtime.calendar();
    env.clock = &runtime.clock();
    env.timers = &runtime.timers();
    return getLocal(appPrefix, std::move(env));
}

std::shared_ptr<MySqlLite> MySqlLite::getInstance() {
    return registry().first.lock();
}

MySqlLite::MySqlLite(std::string appPrefix, OneSQL::Environment env)
    : appPrefix_(std::move(appPrefix)), oneSQL_(std::make_unique<OneSQL>(appPrefix_, std::move(env))) {
    const std::string& table = oneSQL_->tableName();
    // The table name can be joined into the text because OneSQL accepts only a plain identifier as
    // prefix; keys and values are bound by name at each flush.
    flushStatements_.insert = "INSERT INTO " + table + " (key,value,type) VALUES (:key,:value,:type)";
    flushStatements_.update = "UPDATE " + table + " SET value = :value, type = :type WHERE key = :key";
    flushStatements_.remove = "DELETE FROM " + table + " WHERE key = :key";
    // Runs before load() so that a new database has a table to select from. When OneSQL is blocked
    // this does nothing and load() returns with data empty.
    oneSQL_->execute("CREATE TABLE IF NOT EXISTS " + table +
                     " (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))");
    load();
}

MySqlLite::~MySqlLite() = default;

void MySqlLite::load() {
    if (!oneSQL_->selectAction("select * from " + oneSQL_->tableName())) return;
    int skipped = 0;
    while (auto row = oneSQL_->fetchRow()) {
        const rt::SqlValue* key = row->find("key");
        const rt::SqlValue* value = row->find("value");
        const rt::SqlValue* type = row->find("type");
        if (!key || !value || !type) {
            saveLog(rt::LogLevel::Error, CLASS_NAME,
                    "getLocal() @ the save table lacks key, value or type; nothing loaded");
            return;
        }
        const auto* keyText = std::get_if<std::string>(key);
        if (!keyText) {
            ++skipped;
            continue;
        }
        const auto* code = std::get_if<std::string>(type);
        std::optional<SaveValue> decoded = code ? OneSQL::decode(*value, *code) : std::nullopt;
        if (!decoded) {
            saveLog(rt::LogLevel::Warning, CLASS_NAME,
                    "getLocal() @ unreadable row left out, its key reads as absent: key=" +
                        printable(*keyText) + " type=" + (code ? printable(*code) : std::string("(none)")) +
                        " bytes=" + std::to_string(valueBytes(*value)));
            // A row with this key still exists, so flush() must later choose UPDATE; an INSERT
            // would hit the primary key.
            unreadRows_.insert(*keyText);
            continue;
        }
        // The record is taken first because the next line moves the value out of decoded.
        dataLast.insert_or_assign(*keyText, OneSQL::LastValue::of(*decoded));
        data.set(*keyText, std::move(*decoded));
    }
    oneSQL_->releaseRows();
    if (skipped)
        saveLog(rt::LogLevel::Warning, CLASS_NAME,
                "getLocal() @ rows without a text key left out: " + std::to_string(skipped));
}

bool MySqlLite::flush() {
    lastFlushStats_ = {};
    if (torikomiSaikidou) {
        // Nothing is written until the restart that loads the imported save.
        keepRetrying(false);
        return false;
    }
    const bool written = oneSQL_->flush(data, dataLast, unreadRows_, flushStatements_, lastFlushStats_);
    keepRetrying(oneSQL_->writeFailing());
    return written;
}

// Called on every flush, so it acts only on a change: an id of 0 means no timer is running, which
// keeps repeated failures from arming a second one.
void MySqlLite::keepRetrying(bool failing) {
    rt::TimerQueue* timers = oneSQL_->environment().timers;
    if (!timers) return;
    if (failing && !retryTimer_) {
        // The timer goes with the store, which may outlive the queue's runtime or not.
        retryTimer_ =
            timers->setInterval(OneSQL::WRITE_RETRY_MS, std::shared_ptr<const void>(liveness_.watch()),
                                liveness_.wrap([this] { flush(); }));
    } else if (!failing && retryTimer_) {
        timers->cancel(retryTimer_);
        retryTimer_ = 0;
    }
}

bool MySqlLite::backupEXE() {
    return oneSQL_->backupEXE();
}

// The statement calls differ in their connection: master copy, save for reading, save for writing.
// They fill the same result, so running one drops the unfetched rows of another.
bool MySqlLite::selectActionMaster(std::string_view sql, const rt::SqlPositionalParams& params) {
    return oneSQL_->selectActionMaster(sql, params);
}

bool MySqlLite::selectAction(std::string_view sql, const rt::SqlPositionalParams& params) {
    return oneSQL_->selectAction(sql, params);
}

bool MySqlLite::execute(std::string_view sql, const rt::SqlPositionalParams& params) {
    return oneSQL_->execute(sql, params);
}

int MySqlLite::getResultLength() {
    return oneSQL_->getResultLength();
}

std::optional<rt::SqlRow> MySqlLite::fetchRow() {
    return oneSQL_->fetchRow();
}

bool MySqlLite::deleteAction(std::string_view table, std::string_view where,
                             const rt::SqlPositionalParams& whereValues) {
    return oneSQL_->deleteAction(table, where, whereValues);
}

bool MySqlLite::updateAction(std::string_view table, const SqlColumnValues& values, std::string_view where,
                             const rt::SqlPositionalParams& whereValues) {
    return oneSQL_->updateAction(table, values, where, whereValues);
}

bool MySqlLite::insertAction(std::string_view table, const SqlColumnValues& values) {
    return oneSQL_->insertAction(table, values);
}

/*
 * Owns the SQLite files behind the save: it opens them, recovers a lost or damaged save from its
 * backup, runs statements and turns save values into table text and back. _open() brings up a
 * write, a read and a master connection; openErrFlg_ guards the statements, and once an error
 * screen sets it the database stays shut for the run. flush() compares the data with what was last
 * written and puts the differences in one transaction; after a failed write a later flush tries
 * again. Successful writes mark the backup as due, which backupEXE() then makes.
 */
#include "system/OneSQL.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/storage/SqlTransaction.h"
#include "engine/text/NumberText.h"
#include "system/SaveLog.h"

namespace {

constexpr std::string_view CLASS_NAME = "OneSQL";
constexpr char LF = '\n';
constexpr char TAB = '\t';
constexpr std::string_view IDEOGRAPHIC_SPACE = "\u3000";

// The error screen's texts.
constexpr std::string_view TEXT_FREE_SPACE =
    "空き容量が不足しています。<br>50MB 以上の空き容量が必要です<br>残容量：";
constexpr std::string_view TEXT_NO_MASTER = "マスターデータが存在しません";
constexpr std::string_view TEXT_ERROR_CODE = "<br> エラーコード：";
constexpr std::string_view TEXT_MASTER_FAILED =
    "マスターデータの読み込みに失敗しました。<br>下記の手順を実施して下さい。<br>";
constexpr std::string_view TEXT_SAVE_FAILED =
    "セーブデータの読み込みに失敗しました。<br>下記の手順を実施して下さい。<br>";
constexpr std::string_view TEXT_STEP_ONE = "<br> 【手順その１】<br>アプリを再起動してください。<br>";
constexpr std::string_view TEXT_STEP_TWO =
    "<br> "
    "【手順その２】<br>アプリを再起動してもこのエラーが発生する場合は、<br>"
    "端末の電源を再起動し、アプリを起動してください。<br>";
constexpr std::string_view TEXT_STEP_THREE =
    "<br> "
    "【手順その3】<br>端末を再起動してもこのエラーが発生する場合は、<br>バックアップデータを使用します。<br>";
constexpr std::string_view TEXT_USE_BACKUP_BUTTON =
    "バックアップデータを使用するボタンを押してください。<br>バックアップは  【";
constexpr std::string_view TEXT_BACKUP_UNTIL = "】 までのデータになります。以降のデータは消失します。<br>";
constexpr std::string_view TEXT_WAIT_AFTER_BUTTON =
    "<br>※ボタンを押した後は、<br>画面が切り替わるまでしばらくお待ちください。";
constexpr std::string_view LABEL_USE_BACKUP = "バックアップデータを使う";
constexpr std::string_view TEXT_RESTORED =
    "バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。";
constexpr std::string_view TEXT_RESTORE_FAILED = "バックアップデータから復旧できませんでした。";
constexpr std::string_view TEXT_WRITE_FAILED =
    "データの書き込みに失敗しました。<br>ストレージの空き容量が不足している可能性があります。<br>残容量：";
constexpr std::string_view TEXT_SQL_ERROR = "SQLエラー<br>-------------------<br><br>";

void logInfo(std::string_view text) {
    saveLog(rt::LogLevel::Info, CLASS_NAME, text);
}
void logWarning(std::string_view text) {
    saveLog(rt::LogLevel::Warning, CLASS_NAME, text);
}
void logError(std::string_view text) {
    saveLog(rt::LogLevel::Error, CLASS_NAME, text);
}

// A decimal number with a comma before every group of three digits from the right.
std::string groupedDigits(std::uint64_t n) {
    std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when the digits still to come form whole groups. For 1234567 that is at
        // i = 1 (6 left) and i = 4 (3 left), giving 1,234,567. The test on i keeps 123456 from
        // starting with a comma.
        if (i && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Table and column names cannot be bound as parameters, so they are joined into the SQL text; this
// test limits them to letters, digits and underscores with no leading digit. The casts are needed
// because the cctype functions are undefined for negative char values.
bool isIdentifier(std::string_view s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

void requireIdentifier(std::string_view name, std::string_view what) {
    if (!isIdentifier(name))
        throw std::invalid_argument(std::string(what) + " is not a plain identifier: \"" + std::string(name) +
                                    "\"");
}

// The where text of a builder: `column op ?` clauses joined by AND or OR, nothing else.
// Gives the number of placeholders.
std::size_t requireWhereClause(std::string_view where) {
    auto fail = [&] {
        throw std::invalid_argument("the where text must be `column op ?` joined by AND or OR: \"" +
                                    std::string(where) + "\"");
    };
    std::size_t pos = 0;
    auto skipBlanks = [&] {
        while (pos < where.size() && std::isspace(static_cast<unsigned char>(where[pos]))) ++pos;
    };
    // May return the empty text when no word starts at pos. isIdentifier() refuses that, which is
    // how an empty where text or one ending in AND is caught.
    auto word = [&] {
        std::size_t start = pos;
        while (pos < where.size() &&
               (std::isalnum(static_cast<unsigned char>(where[pos])) || where[pos] == '_'))
            ++pos;
        return where.substr(start, pos - start);
    };
    auto upper = [](std::string_view w) {
        std::string u(w);
        for (auto& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return u;
    };
    // Each turn reads one clause and then either the end or a joiner. For "id = ? and kind != ?"
    // the first turn counts 1 and reads "and", the second counts 2 and finds the end, so 2 is
    // returned. The callers compare this with the number of values they were given.
    std::size_t clauses = 0;
    for (;;) {
        skipBlanks();
        if (!isIdentifier(word())) fail();
        skipBlanks();
        std::size_t opStart = pos;
        while (pos < where.size() && std::string_view("=<>!").find(where[pos]) != std::string_view::npos)
            ++pos;
        // The whole run of operator characters is taken and compared as one piece, so "=>" is
        // refused rather than read as "=" with something left over.
        std::string_view op = where.substr(opStart, pos - opStart);
        if (op != "=" && op != "==" && op != "!=" && op != "<>" && op != "<" && op != "<=" && op != ">" &&
            op != ">=")
            fail();
        skipBlanks();
        if (pos >= where.size() || where[pos] != '?') fail();
        ++pos;
        ++clauses;
        skipBlanks();
        if (pos == where.size()) return clauses;
        std::string joiner = upper(word());
        if (joiner != "AND" && joiner != "OR") fail();
    }
}

// The writers end each piece with the separator, so "a,b," split at the comma gives a and b, while
// the empty text gives no piece and a lone separator gives one empty piece. The pieces are views
// into text and are valid only as long as it is.
std::vector<std::string_view> splitDropLast(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) break;
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // What follows the last separator (the empty text after the final one) is dropped.
    return pieces;
}

// --- writing ---------------------------------------------------------------------------

// An element of an untyped list (or of a row), replaced in place where the layout cannot
// carry it: undefined, NaN and the text "undefined" become the empty text.
bool replaceUnwritable(SaveValue& e) {
    // The kind is tested before as<>() in each case, so the value is read only as the kind it
    // holds.
    if (e.isUndefined() || (e.isNumber() && std::isnan(e.as<double>())) ||
        (e.isText() && e.as<std::string>() == "undefined")) {
        e = std::string();
        return true;
    }
    return false;
}

// Takes the element by reference because replaceUnwritable() may change it: after encoding, the
// list in memory holds the same empty text that the row does.
std::string listElementText(SaveValue& e) {
    if (replaceUnwritable(e)) return {};
    if (e.isText()) return e.as<std::string>();
    // null, Booleans, numbers; a list inside a row is its elements joined by commas.
    return e.toText();
}

std::string cellText(std::int32_t x) {
    return std::to_string(x);
}
std::string cellText(std::uint32_t x) {
    return std::to_string(x);
}
// A NaN is set to 0 in the caller's vector, not just in the text, so memory and row agree.
std::string cellText(double& x) {
    if (std::isnan(x)) x = 0;
    return rt::numberToString(x);
}
// An absent text is written as the word null, which CellReader turns back into an absent one;
// "undefined" is emptied in place first.
std::string cellText(std::optional<std::string>& s) {
    if (!s) return "null";
    if (*s == "undefined") s = std::string();
    return *s;
}
std::string cellText(SaveValue& e) {
    return listElementText(e);
}

// The separator follows every cell, the last one too, as splitDropLast() expects: {1, 2} with a
// line feed becomes "1\n2\n". An empty vector adds nothing.
template <class V>
void appendCells(V& cells, char separator, std::string& out) {
    for (auto& c : cells) {
        out += cellText(c);
        out += separator;
    }
}

// Booleans are written as words because that is what CellReader tells apart: it takes "false" as
// false, but would take the text "0" as true.
void appendCells(SaveValue::VB& cells, char separator, std::string& out) {
    for (bool b : cells) {
        out += b ? "true" : "false";
        out += separator;
    }
}

// Each row is its tab-ended cells and then a line feed: {{1, 2}, {3}} becomes "1\t2\t\n3\t\n". An
// empty row is a bare line feed, so it still counts as a row when readNested() reads the text
// back.
template <class VV>
void appendRows(VV& rows, std::string& out) {
    for (auto& row : rows) {
        appendCells(row, TAB, out);
        out += LF;
    }
}

// A nested vector used as one row of an untyped list: each inner vector as one cell.
template <class VV>
void appendJoinedCells(const VV& rows, std::string& out) {
    // The inner vector {1, 2} becomes the single cell "1,2". The text has no third level of
    // separators, so csvToArray() later reads that cell back as text and not as a list.
    for (const auto& inner : rows) {
        out += SaveValue(inner).toText();
        out += TAB;
    }
}

// --- reading ---------------------------------------------------------------------------

SaveValue boolOrText(std::string_view cell) {
    // An untyped list does not record the kind of its elements. The two Boolean words are
    // recognised and everything else stays text, so a number 12 written from such a list comes
    // back as "12".
    if (cell == "true") return true;
    if (cell == "false") return false;
    return std::string(cell);
}

// One overload per element type of the typed vectors. The second argument is a null pointer that
// is never read; its type alone selects the overload, since overloads cannot differ by return type
// only.
struct CellReader {
    std::int32_t operator()(std::string_view c, std::int32_t*) const { return rt::toInt(c); }
    std::uint32_t operator()(std::string_view c, std::uint32_t*) const {
        return rt::toUint32(rt::toNumber(c));
    }
    // The empty text reads 0, a text that is no number NaN.
    double operator()(std::string_view c, double*) const { return rt::toNumber(c); }
    std::optional<std::string> operator()(std::string_view c, std::optional<std::string>*) const {
        if (c == "null" || c == "undefined") return std::nullopt;
        return std::string(c);
    }
    bool operator()(std::string_view c, bool*) const {
        return !(c.empty() || c == "false" || c == "null" || c == "undefined");
    }
};

// The element type comes from the vector itself, so the same body serves the flat vectors and the
// rows of the nested ones.
template <class V>
V readCells(const std::vector<std::string_view>& cells) {
    using E = typename V::value_type;
    V out;
    out.reserve(cells.size());
    for (auto c : cells) out.push_back(CellReader{}(c, static_cast<E*>(nullptr)));
    return out;
}

template <class V>
SaveValue readFlat(std::string_view text) {
    return readCells<V>(splitDropLast(text, LF));
}

template <class VV>
SaveValue readNested(std::string_view text) {
    VV out;
    for (auto line : splitDropLast(text, LF))
        out.push_back(readCells<typename VV::value_type>(splitDropLast(line, TAB)));
    return out;
}

}  // namespace

// --- the database ----------------------------------------------------------------------

OneSQL::OneSQL(std::string appPrefix, Environment env)
    : appPrefix_(std::move(appPrefix)), env_(std::move(env)) {
    // Checked before anything else because the prefix becomes part of the table name, which is
    // joined into SQL text, and of every file name below.
    requireIdentifier(appPrefix_, "the application prefix");
    if (!env_.storage) throw std::logic_error("OneSQL needs the storage directories");
    tableName_ = "etc_data_" + appPrefix_;
    // The view is attached before the checks that follow, since they may already have to show an
    // error screen.
    errorScreen_.setView(env_.errorView);

    save_ = storageFile(appPrefix_ + "DB.db");
    tmp_ = storageFile(appPrefix_ + "DB.db" + "tmp");
    backup_ = storageFile(appPrefix_ + "DB_BACKUP.db");
    master_ = env_.storage->file(rt::FileRoot::Application, appPrefix_ + "DB_Master.db").value();
    // Noted before _open(), which creates the save and then uses this flag to make the first
    // backup.
    if (!backup_->exists()) firstFLg_ = 1;

    // Before any file is touched: a full device would fail the first write anyway.
    if (auto free = env_.storage->freeSpace(); !free) {
        logWarning("OneSQL() @ free space unknown: " + free.error().text());
    } else if (*free < MIN_FREE_BYTES) {
        // disp_err_pop() sets openErrFlg_, so returning here leaves an object whose connections
        // are closed and whose statements all return false; the constructor itself does not throw
        // for a full device.
        disp_err_pop(std::string(TEXT_FREE_SPACE) + groupedDigits(*free) + " byte");
        return;
    }
    if (!master_->exists()) {
        if (env_.masterRequired) {
            disp_err_pop(std::string(TEXT_NO_MASTER));
            return;
        }
        logInfo("OneSQL() @ no master copy; going on without it");
    }
    _open();
}

OneSQL::~OneSQL() = default;

// Returns the empty text when the copy is sound and the reason otherwise. It checks through a
// connection of its own, which closes on return, so connMaster_ is not involved.
std::string OneSQL::masterProblem(const std::filesystem::path& file) {
    rt::SqlConnection c;
    if (auto s = c.open(file, rt::SqlConnection::Mode::ReadOnly); !s) return s.error().text();
    auto problems = c.integrityCheck(true);
    if (!problems) return problems.error().text();
    if (!problems->empty()) return "damaged: " + problems->front();
    return {};
}

rt::FileRef OneSQL::storageFile(const std::string& name) const {
    return env_.storage->file(rt::FileRoot::Storage, name).value();
}

namespace {

// A failure that says nothing of the save's content: it cannot be written now.
bool cannotWriteNow(const rt::SqlError& error) {
    return error.isBusy() || error.isReadOnly() || error.isDiskFull();
}

// What the save table of a database holds: no row at all, rows without a game, or a game.
enum class TableHolds { NoRows, NoGame, Game };
rt::SqlResult<TableHolds> tableHolds(rt::SqlConnection& c, const std::string& table) {
    // One row is enough to tell an empty table from a filled one, so the table is not counted.
    auto any = c.execute("SELECT 1 FROM " + table + " LIMIT 1");
    if (!any) return rt::fail(any.error());
    if (any->size() == 0) return TableHolds::NoRows;
    // A game is present when the GAME_KEY row decodes to the number 1. A row with value "1" and
    // code "P" gives Game; value "0", a type that is not text, or no such row gives NoGame. An SQL
    // failure is passed on as an error, so that callers do not mistake it for an empty table.
    auto game = c.execute("SELECT value, type FROM " + table + " WHERE key = ?",
                          rt::SqlPositionalParams{std::string(OneSQL::GAME_KEY)});
    if (!game) return rt::fail(game.error());
    if (game->size() != 1 || !std::holds_alternative<std::string>(game->begin()->value("type")))
        return TableHolds::NoGame;
    // Read as the game state reads it.
    auto v = OneSQL::decode(game->begin()->value("value"), game->begin()->text("type"));
    return v && v->toInt() == 1 ? TableHolds::Game : TableHolds::NoGame;
}

}  // namespace

// Opens and examines the write connection, for _open() as well as for a flush that retries. On any
// result but Opened the connection is left closed. It does not touch openErrFlg_: CannotWriteNow
// stores its error in writeBlocked_, and what a failure means for the run is up to the caller.
OneSQL::WriteOpening OneSQL::openWrite() {
    // SQLite creates a missing database file but not the directory around it.
    if (auto dir = env_.storage->ensureStorageDirectory(); !dir) {
        logError("_open() @ " + dir.error().text());
        return WriteOpening::Failed;
    }
    // A save that is gone or empty while a backup exists was lost, not never made: it takes
    // the recovery road instead of starting a new game that the next backup would copy over
    // the player's backup.
    saveHoldsNothing_ = false;
    // Has to come before the open below, which would create the missing file and so hide that the
    // save was gone.
    if ((!save_->exists() || save_->size().valueOr(0) == 0) && backupHolds() != Holds::Nothing) {
        saveHoldsNothing_ = true;
        logError("_open() @ save file: missing or empty while a backup exists");
        return WriteOpening::Failed;
    }
    // A save that can be read but not written (a read-only file, a lock held by another
    // program, a full disk) is no damaged save: it is read as it is, and the flush keeps
    // trying to open it for writing.
    auto failWith = [&](const rt::SqlError& error) {
        // Shared by the SQL failures below: a busy, read-only or full-disk error leads to a retry,
        // any other one to the recovery road.
        connIns_.close();
        if (cannotWriteNow(error)) {
            writeBlocked_ = error;
            return WriteOpening::CannotWriteNow;
        }
        logError("_open() @ save file: " + error.text());
        return WriteOpening::Failed;
    };
    auto fail = [&](const std::string& why) {
        logError("_open() @ save file: " + why);
        connIns_.close();
        return WriteOpening::Failed;
    };
    if (auto s = connIns_.open(save_->path(), rt::SqlConnection::Mode::ReadWriteCreate); !s)
        return failWith(s.error());
    // SQLite reads lazily: a file cut short opens and only fails where its pages are
    // missing. The check reads every page now, so such a save takes the recovery road.
    auto problems = connIns_.integrityCheck(true);
    if (!problems) return failWith(problems.error());
    if (!problems->empty()) return fail("damaged: " + problems->front());
    // Without its table the save holds none of the game, the same loss as above.
    auto tables = connIns_.execute("SELECT name FROM sqlite_master WHERE type = 'table'");
    if (!tables) return failWith(tables.error());
    const bool hasTable = std::any_of(tables->begin(), tables->end(),
                                      [&](const rt::SqlRow& row) { return row.text("name") == tableName_; });
    if (!hasTable && backupHolds() != Holds::Nothing) {
        // Other tables may still hold something worth keeping. Only a file with no table at all
        // counts as holding nothing; otherwise _open() must first find the save no newer than the
        // backup before it replaces it.
        saveHoldsNothing_ = tables->empty();
        return fail("no save table while a backup exists");
    }
    // A save that held a game and now reads as none would start a new game, and the next
    // backup would copy it over the player's: while the backup holds a game, such a save is
    // damaged. Without rows it holds nothing that taking the backup would lose.
    if (hasTable) {
        auto holds = tableHolds(connIns_, tableName_);
        if (!holds) return failWith(holds.error());
        // The save is tested first, so the backup is opened and checked only when the save shows
        // no game. With no game on either side the save is accepted, which is the state of a
        // player who has not started yet.
        if (*holds != TableHolds::Game && backupHoldsGame()) {
            saveHoldsNothing_ = *holds == TableHolds::NoRows;
            return fail(saveHoldsNothing_ ? "no rows while the backup holds a game"
                                          : "no game (" + std::string(GAME_KEY) +
                                                " missing or not 1) while the backup holds one");
        }
    }
    // Changing the journal mode writes to the file, so it waits until the checks have accepted the
    // save. SQLite may decline the change without an error and answers with the mode in force;
    // that is why the returned text is compared. Staying in another mode is logged and accepted.
    auto mode = connIns_.execute("PRAGMA journal_mode = WAL");
    if (!mode) return failWith(mode.error());
    if (mode->empty() || mode->begin()->text(std::size_t{0}) != "wal")
        logWarning("_open() @ the save stays in its own journal mode");
    // With a write-ahead log, FULL syncs the log at each commit, so a committed flush survives a
    // power loss.
    if (auto sync = connIns_.execute("PRAGMA synchronous = FULL"); !sync) return failWith(sync.error());
    writeBlocked_.reset();
    return WriteOpening::Opened;
}

// Opens whichever of the three connections is closed, so it can be called again after _close().
// Each later failure overwrites openErrFlg_: if both the save and the master copy fail, the master
// error is the one handled below and no recovery of the save is tried.
void OneSQL::_open() {
    if (openErrFlg_ != OPEN_OK) return;

    // The write connection comes first because it creates a missing save file, which the read-only
    // connection cannot do.
    if (!connIns_.isOpen()) {
        const WriteOpening opened = openWrite();
        if (opened == WriteOpening::Failed) {
            openErrFlg_ = OPEN_ERR_WRITE;
        } else if (opened == WriteOpening::CannotWriteNow) {
            // Starts the failure clock but leaves openErrFlg_ at OPEN_OK, so the save is still
            // opened for reading below and the game goes on with it.
            writeFailed(*writeBlocked_);
        } else if (!writeOpenedOnce_) {
            // Keeps the first-run backup from being repeated when the store is closed and opened
            // again.
            writeOpenedOnce_ = true;
            // A first run: the new save becomes the backup at once, so one always exists.
            if (firstFLg_ == 1 && !copyToBackup())
                logWarning("_open() @ first backup failed; the next write retries");
            // Marks a backup as due although no flush has written yet, so that the next
            // backupEXE() does not return early and leave the player without one.
            if (firstFLg_ == 1 && !backup_->exists()) backUpupdFlg_ = 1;
        }
    }
    if (!conn_.isOpen()) {
        if (auto s = conn_.open(save_->path(), rt::SqlConnection::Mode::ReadOnly); !s) {
            logError("_open() @ save file, reading: " + s.error().text());
            openErrFlg_ = OPEN_ERR_READ;
        }
    }
    // A master copy that is neither present nor required is passed over in silence; a required one
    // that is missing fails in open() and ends as OPEN_ERR_MASTER.
    if (!connMaster_.isOpen() && (master_->exists() || env_.masterRequired)) {
        if (auto s = connMaster_.open(master_->path(), rt::SqlConnection::Mode::ReadOnly); !s) {
            logError("_open() @ master copy: " + s.error().text());
            openErrFlg_ = OPEN_ERR_MASTER;
        } else if (const std::string why = masterProblem(master_->path()); !why.empty()) {
            // SQLite opens any file and fails only where it reads: a damaged copy is found now.
            logError("_open() @ master copy " + master_->name() + ": " + why);
            connMaster_.close();
            openErrFlg_ = OPEN_ERR_MASTER;
        }
    }

    if ((openErrFlg_ == OPEN_ERR_READ || openErrFlg_ == OPEN_ERR_WRITE) && autoRekabari_ == 0) {
        // One automatic recovery per object. This also ends the recursion below: if the copied
        // backup fails to open too, the second pass goes on to the error screen.
        autoRekabari_ = 1;
        auto saveTime = saveLastWriteMs();
        auto backupTime = backup_->modificationTimeMs();
        // With the save last written at 1000 and the backup at 2000, the backup misses nothing and
        // may be taken unasked. With the save at 3000 the later progress would be lost, so the
        // player decides on the error screen.
        const bool notNewer = save_->exists() && backupTime && saveTime <= *backupTime;
        if ((saveHoldsNothing_ || notNewer) && backupHolds() == Holds::Save) {
            // Nothing was written after the backup, or nothing is left of the save, so
            // nothing is lost by taking it.
            logWarning(saveHoldsNothing_
                           ? "_open() @ the save holds nothing; taking the backup"
                           : "_open() @ the save does not open; taking the backup, which is not older");
            if (replaceSaveWith(*backup_)) {
                // Has to be reset before the call, since _open() returns at once on any other
                // value. replaceSaveWith() has closed all three connections, so the second pass
                // opens them afresh.
                openErrFlg_ = OPEN_OK;
                _open();
                return;
            }
            logError("_open() @ the backup could not be copied over the save");
        }
    }

    if (openErrFlg_ == OPEN_ERR_MASTER) {
        disp_err_pop(std::string(TEXT_ERROR_CODE) + "3" + std::string(IDEOGRAPHIC_SPACE) +
                     std::string(TEXT_MASTER_FAILED) + std::string(TEXT_STEP_ONE) +
                     std::string(TEXT_STEP_TWO));
    } else if (openErrFlg_ == OPEN_ERR_READ || openErrFlg_ == OPEN_ERR_WRITE) {
        std::string text =
            std::string(TEXT_ERROR_CODE) + std::to_string(openErrFlg_) + std::string(IDEOGRAPHIC_SPACE) +
            "\t" + std::string(TEXT_SAVE_FAILED) + std::string(TEXT_STEP_ONE) + std::string(TEXT_STEP_TWO) +
            std::string(TEXT_STEP_THREE) + std::string(TEXT_USE_BACKUP_BUTTON) + fileDateToString(*backup_) +
            std::string(TEXT_BACKUP_UNTIL) + std::string(TEXT_WAIT_AFTER_BUTTON);
        // Only a save error offers the button. The handler runs when the player presses it, with
        // this object captured, so the object has to outlive the screen.
        disp_err_pop(std::move(text), std::string(LABEL_USE_BACKUP), [this] { restoreFromBackup(); });
    }
}

void OneSQL::_close() {
    if (openErrFlg_ != OPEN_OK) return;
    closeAll();
    // Closed on purpose: the flush does not open it again behind the closer's back.
    writeBlocked_.reset();
}

// Takes no notice of openErrFlg_, unlike _close(), because the recovery has to release the files
// while an error is set.
void OneSQL::closeAll() {
    connIns_.close();
    conn_.close();
    connMaster_.close();
}

std::int64_t OneSQL::saveLastWriteMs() const {
    // Committed writes land in the write-ahead log first; the save file itself changes only
    // when the log is folded back into it. A log of no more than its 32-byte header holds
    // nothing (a failed opening may just have created it).
    constexpr std::uint64_t WAL_HEADER_BYTES = 32;
    // A time that cannot be read counts as 0, the oldest possible. With the save file at 1000 and
    // a filled log at 5000 the result is 5000, so writes still waiting in the log count as newer
    // than a backup made at 2000.
    std::int64_t t = save_->modificationTimeMs().valueOr(0);
    rt::FileRef wal = storageFile(save_->name() + "-wal");
    if (wal.exists() && wal.size().valueOr(0) > WAL_HEADER_BYTES)
        t = std::max(t, wal.modificationTimeMs().valueOr(0));
    return t;
}

// Nothing and Damaged are kept apart on purpose. A damaged backup still shows that there was a
// save once, so openWrite() will not start a new one in place of a missing file; but only Save
// allows the automatic copy in _open().
OneSQL::Holds OneSQL::backupHolds() const {
    if (!backup_->exists() || backup_->size().valueOr(0) == 0) return Holds::Nothing;
    rt::SqlConnection c;
    if (auto s = c.open(backup_->path(), rt::SqlConnection::Mode::ReadOnly); !s) return Holds::Damaged;
    auto problems = c.integrityCheck(true);
    if (!problems || !problems->empty()) return Holds::Damaged;
    auto table = c.execute("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?",
                           rt::SqlPositionalParams{tableName_});
    if (!table) return Holds::Damaged;
    // A first run's backup is taken before the table exists.
    return table->empty() ? Holds::Nothing : Holds::Save;
}

// Every failure on the way reads as false, so the callers act on a game only when it was actually
// read.
bool OneSQL::backupHoldsGame() const {
    if (backupHolds() != Holds::Save) return false;
    rt::SqlConnection c;
    if (auto s = c.open(backup_->path(), rt::SqlConnection::Mode::ReadOnly); !s) return false;
    auto holds = tableHolds(c, tableName_);
    return holds && *holds == TableHolds::Game;
}

// The first, empty tail is the database file itself. A file that cannot be removed is logged and
// the rest are still tried.
void OneSQL::removeWithSidecars(const rt::FileRef& file) const {
    for (const char* tail : {"", "-wal", "-shm", "-journal"}) {
        rt::FileRef f = storageFile(file.name() + tail);
        if (auto r = f.remove(); !r) logWarning("removeWithSidecars() @ " + r.error().text());
    }
}

// Puts source in the place of the save. The connections are closed first and stay closed whatever
// the result, so the caller must open them again or keep the database blocked. If a side file
// cannot be removed, the save file itself has not been replaced.
bool OneSQL::replaceSaveWith(const rt::FileRef& source) {
    closeAll();
    // An old write-ahead log would be replayed onto the new file: it goes first.
    for (const char* tail : {"-wal", "-shm", "-journal"}) {
        rt::FileRef f = storageFile(save_->name() + tail);
        if (auto r = f.remove(); !r) {
            logError("replaceSaveWith() @ " + r.error().text());
            return false;
        }
    }
    if (auto s = source.copyTo(*save_, true); !s) {
        logError("replaceSaveWith() @ " + s.error().text());
        return false;
    }
    return true;
}

bool OneSQL::copyToBackup() {
    // The copy is one consistent state of the save, the write-ahead log included, written as
    // a self-contained file (no log of its own) and then put in place whole: at every moment
    // the backup is either the old one or the new one.
    rt::FileRef staging = storageFile(backup_->name() + "tmp");
    // A staging file may be left from a run that was cut off, and VACUUM INTO refuses a target
    // that already has content.
    removeWithSidecars(staging);
    auto fail = [&](const std::string& why) {
        logError("backupEXE() @ " + why);
        removeWithSidecars(staging);
        return false;
    };
    {
        // Opened read-only, the save itself cannot be written (not even folded back from its
        // log); the query-only switch is lifted so VACUUM may write the new file. That file
        // is synced once, when it replaces the backup.
        rt::SqlConnection snapshot;
        // The braces around this part close the connection before the new file is checked, and the
        // next pair closes the checking connection before that file is copied.
        if (auto s = snapshot.open(save_->path(), rt::SqlConnection::Mode::ReadOnly); !s)
            return fail(s.error().text());
        for (const char* pragma : {"PRAGMA query_only = OFF", "PRAGMA synchronous = OFF"})
            if (auto r = snapshot.execute(pragma); !r) return fail(r.error().text());
        if (auto r = snapshot.execute("VACUUM INTO ?", rt::SqlPositionalParams{staging.nativePath()}); !r)
            return fail(r.error().text());
    }
    {
        rt::SqlConnection check;
        if (auto s = check.open(staging.path(), rt::SqlConnection::Mode::ReadOnly); !s)
            return fail(s.error().text());
        auto problems = check.integrityCheck(true);
        if (!problems) return fail(problems.error().text());
        if (!problems->empty()) return fail("the copy is damaged: " + problems->front());
        // The backup keeps the last game the player reached by playing.
        auto holds = tableHolds(check, tableName_);
        // The save may lack a game when the backup lacks one too, as on a first run before the
        // table exists; then the copy goes ahead. Only a backup that holds a game is kept from
        // being overwritten by a save without one.
        if ((!holds || *holds != TableHolds::Game) && backupHoldsGame())
            return fail("the save holds no game; the backup keeps the one it holds");
    }
    if (auto s = staging.copyTo(*backup_, true); !s) return fail(s.error().text());
    removeWithSidecars(staging);
    return true;
}

// True means that the backup is up to date, also when there was nothing new to copy. The flag is
// cleared after a successful copy only, so a failed backup is tried again on the next call.
bool OneSQL::backupEXE() {
    if (openErrFlg_ != OPEN_OK) return false;
    if (backUpupdFlg_ == 0) return true;
    if (!copyToBackup()) return false;
    backUpupdFlg_ = 0;
    return true;
}

// Handler of the button on the save error screen. It works once: backFlg_ is not reset, so a
// second press while the first is being handled, or later, does nothing.
void OneSQL::restoreFromBackup() {
    if (backFlg_ == 1) return;
    backFlg_ = 1;
    bool ok = false;
    {
        // The backup is tested before replaceSaveWith() because that call overwrites the save,
        // damaged or not. The test connection closes at the end of this block, ahead of the copy.
        rt::SqlConnection test;
        if (auto s = test.open(backup_->path(), rt::SqlConnection::Mode::ReadOnly); !s) {
            logError("restore @ the backup does not open: " + s.error().text());
        } else if (auto problems = test.integrityCheck(true); !problems || !problems->empty()) {
            logError("restore @ the backup is damaged");
        } else {
            ok = true;
        }
    }
    if (ok && replaceSaveWith(*backup_)) {
        // The save is now a copy of the backup, so no backup is due. The connections stay closed
        // and disp_err_pop() keeps the database blocked, which is why the text asks for a restart.
        backUpupdFlg_ = 0;
        disp_err_pop(std::string(TEXT_RESTORED));
        return;
    }
    disp_err_pop(std::string(TEXT_RESTORE_FAILED));
}

// The calendar counts months from 0, so 1 is added: month 0 is shown as 1月. A file whose time
// cannot be read gives the empty text.
std::string OneSQL::fileDateToString(const rt::FileRef& file) const {
    auto ms = file.modificationTimeMs();
    if (!ms) return {};
    rt::DateParts d = env_.calendar.toParts(*ms);
    return std::to_string(d.year) + "年" + std::to_string(d.month + 1) + "月" + std::to_string(d.day) +
           "日 " + std::to_string(d.hours) + "時" + std::to_string(d.minutes) + "分" +
           std::to_string(d.seconds) + "秒";
}

// An unknown amount of free space is given as 0, which a caller cannot tell from a full device.
double OneSQL::getSpaceSIze() const {
    auto free = env_.storage->freeSpace();
    return free ? static_cast<double>(*free) : 0;
}

// Counts the save file alone. Commits that are still in the write-ahead log are not part of the
// figure.
std::uint64_t OneSQL::getDBSize() const {
    return save_->exists() ? save_->size().valueOr(0) : 0;
}

std::string OneSQL::freeBytesText() const {
    auto free = env_.storage->freeSpace();
    return groupedDigits(free ? *free : 0) + " byte";
}

// --- statements ------------------------------------------------------------------------

void OneSQL::disp_err_pop(std::string message, std::string buttonLabel, std::function<void()> handler) {
    // From here on every statement, fetch, flush, backup, _open() and _close() returns early.
    // Nothing in this class lifts the value OPEN_ERR_SCREEN again, so showing an error this way
    // ends database use for the run; passing trouble has to go through writeFailed().
    openErrFlg_ = OPEN_ERR_SCREEN;
    logError("disp_err_pop() @ the save database is blocked for this run");
    errorScreen_.show(std::move(message), std::move(buttonLabel), std::move(handler));
}

// Used to measure how long writes have been failing, so it must not jump when the user changes the
// device's time; without a clock in the environment the steady clock serves.
std::int64_t OneSQL::monotonicMs() const {
    if (env_.clock) return env_.clock->monotonicMs();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Called for each write that fails in a way that may pass. The first call of a run stores the
// time, and later ones compare with it until writeSucceeded() clears it. openErrFlg_ is left
// alone, so the game keeps running on the data in memory.
void OneSQL::writeFailed(const rt::SqlError& error) {
    const std::int64_t now = monotonicMs();
    if (!writeFailingSinceMs_) {
        // Reported once per run of failures: the game flushes every frame.
        logError("flush() @ nothing written, retried at the next flush: " + error.text());
        writeFailingSinceMs_ = now;
    }
    // Short trouble, such as another program holding the lock for a moment, is over before this
    // limit and is not shown to the player.
    if (now - *writeFailingSinceMs_ < WRITE_FAILURE_NOTICE_MS) return;
    // The player is told as the error screens tell of a full disk or a database error; what
    // the store holds stays in memory and every later flush tries again.
    std::string message;
    const auto free = env_.storage->freeSpace();
    if (error.isDiskFull() || (free && *free < MIN_FREE_BYTES))
        message = std::string(TEXT_FREE_SPACE) + freeBytesText();
    else if (error.isWriteFailure())
        message = std::string(TEXT_WRITE_FAILED) + freeBytesText();
    else
        message = std::string(TEXT_SQL_ERROR) + std::to_string(error.code);
    // Repeated flushes with the same text leave the notice as it is. The text includes the free
    // bytes, so the notice is renewed when that figure changes.
    if (!errorScreen_.shown() || message != errorScreen_.message()) {
        if (!errorScreen_.shown()) logError("flush() @ still failing; the player is told");
        errorScreen_.showNotice(std::move(message));
    }
}

// Also called for a flush that found nothing to write, since nothing is then waiting and the
// notice would no longer be true.
void OneSQL::writeSucceeded() {
    if (!writeFailingSinceMs_) return;
    logInfo("flush() @ writing again");
    writeFailingSinceMs_.reset();
    errorScreen_.withdrawNotice();
}

// For statements outside the flush. Unlike writeFailed(), it blocks the database at the first
// error, because such a statement is not kept anywhere and cannot be repeated later.
void OneSQL::showStatementError(const rt::SqlError& error) {
    // The player sees a plain message; what went wrong in detail goes to the log only.
    logError("execute_in() @ " + error.text());
    if (error.isWriteFailure())
        disp_err_pop(std::string(TEXT_WRITE_FAILED) + freeBytesText());
    else
        disp_err_pop(std::string(TEXT_SQL_ERROR) + std::to_string(error.code));
}

// All three connections go through here and share one result with one read position. Both are
// cleared before the statement runs, so after a failure fetchRow() gives nothing instead of rows
// from an earlier query. A closed connection returns false with a log line and no error screen.
bool OneSQL::execute_in(rt::SqlConnection& connection, std::string_view sql,
                        const rt::SqlPositionalParams& params) {
    if (openErrFlg_ != OPEN_OK) return false;
    lastSql_ = std::string(sql);
    resultRows_ = rt::SqlRows();
    fetchCnt_ = 0;
    if (!connection.isOpen()) {
        logWarning("execute_in() @ the connection is closed");
        return false;
    }
    auto rows = connection.execute(sql, params);
    if (!rows) {
        showStatementError(rows.error());
        return false;
    }
    resultRows_ = std::move(*rows);
    return true;
}

bool OneSQL::execute(std::string_view sql, const rt::SqlPositionalParams& params) {
    return execute_in(connIns_, sql, params);
}

bool OneSQL::selectAction(std::string_view sql, const rt::SqlPositionalParams& params) {
    return execute_in(conn_, sql, params);
}

bool OneSQL::selectActionMaster(std::string_view sql, const rt::SqlPositionalParams& params) {
    return execute_in(connMaster_, sql, params);
}

// Hands out the rows in order, one a call, and keeps returning nothing once the end is reached.
// The next statement on any connection starts the count again.
std::optional<rt::SqlRow> OneSQL::fetchRow() {
    if (openErrFlg_ != OPEN_OK || fetchCnt_ >= resultRows_.size()) return std::nullopt;
    return resultRows_[fetchCnt_++];
}

void OneSQL::releaseRows() {
    resultRows_ = rt::SqlRows();
    fetchCnt_ = 0;
}

// The number of rows in the whole result, whether or not some have been fetched already.
int OneSQL::getResultLength() const {
    return openErrFlg_ != OPEN_OK ? 0 : static_cast<int>(resultRows_.size());
}

// --- the flush -------------------------------------------------------------------------

namespace {

// What writing would replace in a list, replaced now, so that a list is compared as it
// will be written (a vector of reals holding NaN holds 0 after the flush).
void normalizeCells(SaveValue::VS& v) {
    for (auto& s : v)
        if (s && *s == "undefined") s = std::string();
}
void normalizeCells(SaveValue::VN& v) {
    for (auto& x : v)
        if (std::isnan(x)) x = 0;
}

// inRow is set for a list that is itself an element of an untyped list. Its own cells are written
// one by one and need the replacement, but what lies deeper is joined to one cell by toText(),
// which replaces nothing; so deeper values are left as they are to match the text.
void normalizeForWrite(SaveValue& value, bool inRow = false) {
    using K = SaveValue::Kind;
    switch (value.kind()) {
        case K::List:
            for (auto& e : value.as<SaveValue::List>()) {
                if (e.isArray()) {
                    // Rows are written one level deep; what lies inside a row is joined.
                    if (!inRow) normalizeForWrite(e, true);
                } else {
                    replaceUnwritable(e);
                }
            }
            break;
        case K::VS:
            normalizeCells(value.as<SaveValue::VS>());
            break;
        case K::VN:
            normalizeCells(value.as<SaveValue::VN>());
            break;
        case K::VVS:
            if (!inRow)
                for (auto& v : value.as<SaveValue::VVS>()) normalizeCells(v);
            break;
        case K::VVN:
            if (!inRow)
                for (auto& v : value.as<SaveValue::VVN>()) normalizeCells(v);
            break;
        default:
            break;
    }
}

}  // namespace

// A list is remembered by its fingerprint alone, which spares a second copy of each list; a plain
// value is kept whole.
OneSQL::LastValue OneSQL::LastValue::of(const SaveValue& value) {
    LastValue last;
    if (value.isArray())
        last.list = value.fingerprint();
    else
        last.plain = value;
    return last;
}

bool OneSQL::LastValue::differsFrom(const SaveValue& value) const {
    // A change between list and plain value counts as different before any content is compared, so
    // the code beneath compares like with like.
    if (list.has_value() != value.isArray()) return true;
    if (list) return *list != value.fingerprint();
    // decode() reads a saved number back as text, 5 as "5", so the remembered value may be text
    // while the game holds a number. That is why the loose comparison is used here.
    return !SaveValue::looselyEquals(plain, value);
}

// Works in three steps: collect the changes, write them in one transaction, then bring last and
// unreadRows up to date. The third step waits for the commit; before it a failure leaves both as
// they were, so the next flush finds the same changes again. False means that nothing was
// committed.
bool OneSQL::flush(SaveData& data, LastValues& last, std::set<std::string, std::less<>>& unreadRows,
                   const FlushStatements& statements, FlushStats& stats) {
    stats = {};
    if (openErrFlg_ != OPEN_OK) return false;
    if (!connIns_.isOpen()) {
        // A write connection that is closed with no stored error was closed by _close(), and the
        // flush leaves it so.
        if (!writeBlocked_) return false;
        // SQLite keeps the file handle of a connection closed while another one is open on
        // the same file and hands it to the next connection: the read connection is closed
        // too, or the write connection would get back the handle that could only read.
        conn_.close();
        const WriteOpening opened = openWrite();
        // Opened again whatever openWrite() returned, so that reading goes on even while writing
        // is still impossible.
        if (auto s = conn_.open(save_->path(), rt::SqlConnection::Mode::ReadOnly); !s)
            logError("flush() @ save file, reading: " + s.error().text());
        if (opened != WriteOpening::Opened) {
            // openWrite() clears writeBlocked_ only on success, so the error is still there after
            // a failed try and the retries continue. Reporting it here lets the failure clock run.
            if (writeBlocked_) writeFailed(*writeBlocked_);
            return false;
        }
    }

    enum class Op { Insert, Update, Delete };
    // Points into data, so nothing may be added to or removed from data until the flush is over.
    // The value is not const because encode() may replace cells in place.
    struct Change {
        const std::string* key;
        SaveValue* value;
        Op op;
    };
    std::vector<Change> changes;
    // Both maps are sorted by key: one pass over the two finds each key's last value.
    auto lastIt = last.begin();
    // With last holding a and c, and data holding b and c, the position moves past a, finds no
    // match for b and matches c. A key that is in last but gone from data is passed over and its
    // row stays; setting the key to null is what deletes the row.
    for (auto& [key, value] : data) {
        normalizeForWrite(value);
        while (lastIt != last.end() && lastIt->first < key) ++lastIt;
        const LastValue* lastValue = lastIt != last.end() && lastIt->first == key ? &lastIt->second : nullptr;
        // A key that was never written and one last written as null are the same case: no row is
        // expected, so a new value needs an INSERT. The exception is a key in unreadRows, whose
        // row is still in the table.
        const bool lastNull = !lastValue || lastValue->isNullish();
        if (lastNull && !value.isNullish())
            changes.push_back({&key, &value, unreadRows.count(key) ? Op::Update : Op::Insert});
        else if (value.isNullish())
            // Kept on every flush while the key stays null, row or no row.
            changes.push_back({&key, &value, Op::Delete});
        else if (lastValue->differsFrom(value))
            changes.push_back({&key, &value, Op::Update});
    }
    if (changes.empty()) {
        writeSucceeded();
        return true;
    }

    auto failed = [&](const rt::SqlError& error) {
        flushFlg_ = 0;
        writeFailed(error);
        return false;
    };
    auto tx = rt::SqlTransaction::begin(connIns_);
    if (!tx) return failed(tx.error());
    flushFlg_ = 1;
    // Counted apart from stats, which the caller sees filled only after the commit; a flush that
    // fails halfway reports nothing written.
    FlushStats counted;
    for (const auto& c : changes) {
        rt::SqlResult<rt::SqlRows> r = rt::SqlRows();
        if (c.op == Op::Delete) {
            // Deleting a key that has no row is no error in SQLite, which is what allows the
            // repeated deletes of a null key.
            r = connIns_.execute(statements.remove, rt::SqlNamedParams{{":key", *c.key}});
            ++counted.deleted;
        } else {
            Encoded e = encode(*c.value);
            rt::SqlNamedParams params{
                {":key", *c.key}, {":value", std::move(e.text)}, {":type", std::move(e.code)}};
            if (c.op == Op::Insert) {
                r = connIns_.execute(statements.insert, params);
                ++counted.inserted;
                // A row the store did not know of (written by other code): take it over.
                if (!r && r.error().isConstraint()) {
                    r = connIns_.execute(statements.update, params);
                    // The insert was counted before its result was known. Taking it back turns a
                    // count of one insert into none and adds one update.
                    --counted.inserted;
                    ++counted.updated;
                }
            } else {
                r = connIns_.execute(statements.update, params);
                ++counted.updated;
            }
        }
        // The first failed statement ends the flush without a commit, so no part of the changes is
        // recorded as written.
        if (!r) return failed(r.error());
    }
    if (auto s = tx->commit(); !s) return failed(s.error());
    flushFlg_ = 0;
    writeSucceeded();

    backUpupdFlg_ = 1;
    for (const auto& c : changes) {
        auto it = last.find(*c.key);
        // A deleted key is remembered as null. If the game sets it again, it is seen as having no
        // row and is inserted.
        LastValue written = LastValue::of(c.op == Op::Delete ? SaveValue(nullptr) : *c.value);
        if (it == last.end())
            last.emplace(*c.key, std::move(written));
        else
            it->second = std::move(written);
        // The row has now been rewritten or deleted, so from here on the key follows the ordinary
        // choice between INSERT and UPDATE.
        if (auto u = unreadRows.find(*c.key); u != unreadRows.end()) unreadRows.erase(u);
    }
    stats = counted;
    return true;
}

// --- builders --------------------------------------------------------------------------

bool OneSQL::runBuilder(const std::string& sql, const rt::SqlPositionalParams& params) {
    if (openErrFlg_ != OPEN_OK) return false;
    // Inside a running flush the statement joins its transaction.
    const bool own = flushFlg_ == 0 && connIns_.isOpen();
    // Stays empty in two cases: inside a flush, because SQLite does not nest BEGIN, and when the
    // connection is closed, so that execute_in() can answer with a plain false instead of an error
    // screen.
    std::optional<rt::SqlTransaction> tx;
    if (own) {
        auto t = rt::SqlTransaction::begin(connIns_);
        if (!t) {
            showStatementError(t.error());
            return false;
        }
        tx.emplace(std::move(*t));
    }
    // Returning here leaves a transaction of its own uncommitted, and execute_in() has already
    // reported the failure.
    if (!execute_in(connIns_, sql, params)) return false;
    if (tx) {
        if (auto s = tx->commit(); !s) {
            showStatementError(s.error());
            return false;
        }
    }
    backUpupdFlg_ = 1;
    return true;
}

namespace {

// An SqlExpression is joined in as SQL for the database to evaluate; text is bound through a
// placeholder and is not parsed as SQL. Each placeholder is added together with its value, so
// their order stays the same.
void addColumnValue(const SqlColumnValue& v, std::string& sql, rt::SqlPositionalParams& params) {
    if (const auto* e = std::get_if<SqlExpression>(&v)) {
        sql += e->sql();
    } else {
        sql += "?";
        params.emplace_back(std::get<std::string>(v));
    }
}

}  // namespace

// Columns id with the text "5" and at with an expression give INSERT INTO t (id, at) VALUES (?,
// expression) with "5" as the one parameter. The names are checked and written in the first loop,
// the values in the second, both in the order of values.
bool OneSQL::insertAction(std::string_view table, const SqlColumnValues& values) {
    requireIdentifier(table, "the table name");
    if (values.empty()) throw std::invalid_argument("insertAction needs at least one column");
    std::string sql = "INSERT INTO " + std::string(table) + "  ( ";
    for (std::size_t i = 0; i < values.size(); ++i) {
        requireIdentifier(values[i].first, "a column name");
        sql += " " + values[i].first + (i + 1 < values.size() ? ", " : " ");
    }
    sql += ")  VALUES ( ";
    rt::SqlPositionalParams params;
    for (std::size_t i = 0; i < values.size(); ++i) {
        sql += " ";
        addColumnValue(values[i].second, sql, params);
        sql += i + 1 < values.size() ? ", " : " ";
    }
    sql += ")  ";
    return runBuilder(sql, params);
}

bool OneSQL::updateAction(std::string_view table, const SqlColumnValues& values, std::string_view where,
                          const rt::SqlPositionalParams& whereValues) {
    requireIdentifier(table, "the table name");
    if (values.empty()) throw std::invalid_argument("updateAction needs at least one column");
    // Counts the placeholders in the where text against the values, so that a missing value is
    // reported here as a caller's mistake and not by SQLite, where it would block the database.
    if (requireWhereClause(where) != whereValues.size())
        throw std::invalid_argument("updateAction: the where text and its values do not match");
    std::string sql = "UPDATE " + std::string(table) + " SET";
    rt::SqlPositionalParams params;
    for (std::size_t i = 0; i < values.size(); ++i) {
        requireIdentifier(values[i].first, "a column name");
        sql += " " + values[i].first + " = ";
        addColumnValue(values[i].second, sql, params);
        if (i + 1 < values.size()) sql += ",";
    }
    sql += " WHERE " + std::string(where);
    // Placeholders are filled from left to right and WHERE follows SET, so the where values must
    // come after the column values. For SET a = ? WHERE id = ? the parameters are the new a and
    // then the id.
    params.insert(params.end(), whereValues.begin(), whereValues.end());
    return runBuilder(sql, params);
}

// The where text has to hold at least one clause: an empty one throws, so a whole table cannot be
// emptied by leaving it out.
bool OneSQL::deleteAction(std::string_view table, std::string_view where,
                          const rt::SqlPositionalParams& whereValues) {
    requireIdentifier(table, "the table name");
    if (requireWhereClause(where) != whereValues.size())
        throw std::invalid_argument("deleteAction: the where text and its values do not match");
    return runBuilder("DELETE FROM " + std::string(table) + " where " + std::string(where), whereValues);
}

// --- value encoding --------------------------------------------------------------------

std::string OneSQL::arrayTOcsv2(SaveValue& row) {
    using K = SaveValue::Kind;
    std::string out;
    // Encodes one row of an untyped list: {1, 2} becomes "1\t2\t". The line feed that ends the row
    // is added by arrayTOcsv(). Typed nested vectors take the joined form because the row level is
    // already used up.
    switch (row.kind()) {
        case K::List:
            appendCells(row.as<SaveValue::List>(), TAB, out);
            break;
        case K::VI:
            appendCells(row.as<SaveValue::VI>(), TAB, out);
            break;
        case K::VS:
            appendCells(row.as<SaveValue::VS>(), TAB, out);
            break;
        case K::VB:
            appendCells(row.as<SaveValue::VB>(), TAB, out);
            break;
        case K::VN:
            appendCells(row.as<SaveValue::VN>(), TAB, out);
            break;
        case K::VUI:
            appendCells(row.as<SaveValue::VUI>(), TAB, out);
            break;
        case K::VVI:
            appendJoinedCells(row.as<SaveValue::VVI>(), out);
            break;
        case K::VVS:
            appendJoinedCells(row.as<SaveValue::VVS>(), out);
            break;
        case K::VVB:
            appendJoinedCells(row.as<SaveValue::VVB>(), out);
            break;
        case K::VVN:
            appendJoinedCells(row.as<SaveValue::VVN>(), out);
            break;
        case K::VVUI:
            appendJoinedCells(row.as<SaveValue::VVUI>(), out);
            break;
        default:
            break;
    }
    return out;
}

// Gives the text of a list and the code that decode() needs to read it. Cells that the layout
// cannot carry are replaced in the list itself, hence the non-const parameter.
OneSQL::Encoded OneSQL::arrayTOcsv(SaveValue& list) {
    using K = SaveValue::Kind;
    Encoded e;
    switch (list.kind()) {
        case K::List: {
            e.code = "A";
            for (auto& element : list.as<SaveValue::List>()) {
                if (element.isArray()) {
                    // One element that is a list makes the code "AA" for the whole value, since
                    // the code tells the reader to split every line at the tabs. {{1, 2}, {3}}
                    // gives "1\t2\t\n3\t\n" under "AA"; an empty list gives the empty text under
                    // "A".
                    e.code = "AA";
                    e.text += arrayTOcsv2(element);
                } else {
                    e.text += listElementText(element);
                }
                e.text += LF;
            }
            return e;
        }
        case K::VI:
            appendCells(list.as<SaveValue::VI>(), LF, e.text);
            break;
        case K::VS:
            appendCells(list.as<SaveValue::VS>(), LF, e.text);
            break;
        case K::VB:
            appendCells(list.as<SaveValue::VB>(), LF, e.text);
            break;
        case K::VN:
            appendCells(list.as<SaveValue::VN>(), LF, e.text);
            break;
        case K::VUI:
            appendCells(list.as<SaveValue::VUI>(), LF, e.text);
            break;
        case K::VVI:
            appendRows(list.as<SaveValue::VVI>(), e.text);
            break;
        case K::VVS:
            appendRows(list.as<SaveValue::VVS>(), e.text);
            break;
        case K::VVB:
            appendRows(list.as<SaveValue::VVB>(), e.text);
            break;
        case K::VVN:
            appendRows(list.as<SaveValue::VVN>(), e.text);
            break;
        case K::VVUI:
            appendRows(list.as<SaveValue::VVUI>(), e.text);
            break;
        default:
            throw std::logic_error("arrayTOcsv: not a list");
    }
    // The code is saved beside the text, so an empty typed vector, whose text is empty, still
    // comes back with its own type.
    e.code = getVectorPrefix(list);
    return e;
}

// The caller must sort out null first, as flush() does by deleting the row. A plain value is
// written as its text under "P", with no note of whether it was a number or a text.
OneSQL::Encoded OneSQL::encode(SaveValue& value) {
    if (value.isArray()) return arrayTOcsv(value);
    if (value.isNullish()) throw std::logic_error("encode: null is deleted, not written");
    return Encoded{"P", value.toText()};
}

// The counterpart of getVectorClass(); the two must list the same pairs. The codes are stored in
// existing rows, so a changed code would make decode() refuse rows that were written before.
std::string OneSQL::getVectorPrefix(const SaveValue& vector) {
    using K = SaveValue::Kind;
    switch (vector.kind()) {
        case K::VI:
            return "VI";
        case K::VS:
            return "VS";
        case K::VB:
            return "VB";
        case K::VN:
            return "VN";
        case K::VUI:
            return "VUI";
        case K::VVI:
            return "VVI";
        case K::VVS:
            return "VVS";
        case K::VVB:
            return "VVB";
        case K::VVN:
            return "VVN";
        case K::VVUI:
            return "VVUI";
        default:
            return {};
    }
}

// Covers the typed vectors only. "P", "A" and "AA" give nothing here, so decode() has to deal with
// them itself.
std::optional<SaveValue::Kind> OneSQL::getVectorClass(std::string_view code) {
    using K = SaveValue::Kind;
    static const std::pair<std::string_view, K> codes[] = {
        {"VI", K::VI},   {"VS", K::VS},   {"VB", K::VB},   {"VN", K::VN},   {"VUI", K::VUI},
        {"VVI", K::VVI}, {"VVS", K::VVS}, {"VVB", K::VVB}, {"VVN", K::VVN}, {"VVUI", K::VVUI},
    };
    for (const auto& [c, k] : codes)
        if (c == code) return k;
    return std::nullopt;
}

// Under "A" each line is one element: "true\n12\n" gives the Boolean true and the text "12". Under
// "AA" each line is split again at the tabs and becomes a list of its own.
SaveValue OneSQL::csvToArray(std::string_view text, std::string_view code) {
    SaveValue::List out;
    for (auto line : splitDropLast(text, LF)) {
        if (code == "AA") {
            SaveValue::List row;
            for (auto cell : splitDropLast(line, TAB)) row.push_back(boolOrText(cell));
            out.emplace_back(std::move(row));
        } else {
            out.push_back(boolOrText(line));
        }
    }
    return out;
}

SaveValue OneSQL::csvToVector(std::string_view text, std::string_view code) {
    auto kind = getVectorClass(code);
    // decode() has tested the code before it calls this, so an unknown code here is a mistake in
    // the calling code and not a bad row.
    if (!kind) throw std::invalid_argument("csvToVector: not a vector code: " + std::string(code));
    using K = SaveValue::Kind;
    switch (*kind) {
        case K::VI:
            return readFlat<SaveValue::VI>(text);
        case K::VS:
            return readFlat<SaveValue::VS>(text);
        case K::VB:
            return readFlat<SaveValue::VB>(text);
        case K::VN:
            return readFlat<SaveValue::VN>(text);
        case K::VUI:
            return readFlat<SaveValue::VUI>(text);
        case K::VVI:
            return readNested<SaveValue::VVI>(text);
        case K::VVS:
            return readNested<SaveValue::VVS>(text);
        case K::VVB:
            return readNested<SaveValue::VVB>(text);
        case K::VVN:
            return readNested<SaveValue::VVN>(text);
        // getVectorClass() yields ten kinds and nine have a case above, so VVUI is the one left
        // for the default.
        default:
            return readNested<SaveValue::VVUI>(text);
    }
}

// Nothing returned means that the row is unreadable, which is different from a SaveValue holding
// null. The store's load() relies on this to keep such a key in its set of unread rows.
std::optional<SaveValue> OneSQL::decode(const rt::SqlValue& value, std::string_view code) {
    if (const auto* text = std::get_if<std::string>(&value); text && text->size() > MAX_VALUE_BYTES)
        return std::nullopt;
    if (code == "P") {
        if (rt::sqlIsNull(value)) return SaveValue(nullptr);
        if (std::holds_alternative<rt::SqlBlob>(value)) return std::nullopt;
        // The column may hold a number instead of text; it is turned into text as well. Only the
        // two Boolean words get a kind of their own, so a text "true" and a Boolean true read the
        // same.
        std::string text = rt::sqlText(value);
        if (text == "true") return SaveValue(true);
        if (text == "false") return SaveValue(false);
        return SaveValue(std::move(text));
    }
    const bool untyped = code == "A" || code == "AA";
    if (!untyped && !getVectorClass(code)) return std::nullopt;
    // Without the test on the last character a shortened value would pass unnoticed:
    // splitDropLast() drops what follows the last separator, so "1\n2" would read as a list
    // holding just 1. The empty text is a valid empty list.
    const auto* text = std::get_if<std::string>(&value);
    // Every list this game writes ends with a line feed.
    if (!text || (!text->empty() && text->back() != LF)) return std::nullopt;
    // Every line is an element; in a list of rows, every cell too.
    const bool rows = code == "AA" || code.starts_with("VV");
    // Counted before anything is built, so an oversized value is refused without allocating its
    // elements. "1\t2\t\n3\t\n" counts 2 line feeds and, as a list of rows, 3 tabs, which makes 5.
    std::size_t elements = static_cast<std::size_t>(std::count(text->begin(), text->end(), LF));
    if (rows) elements += static_cast<std::size_t>(std::count(text->begin(), text->end(), TAB));
    if (elements > MAX_VALUE_ELEMENTS) return std::nullopt;
    return untyped ? csvToArray(*text, code) : csvToVector(*text, code);
}

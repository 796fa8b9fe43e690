#pragma once
// The save database under the save store: the save file, its backup, the save transfer's
// temporary file and the read-only master copy; the write, read and master connections;
// the backup at scene changes, the recovery from it, and the blocking error screen that
// stops all database work for the rest of the run. Also the text encoding of save values,
// the store's diffed flush and the general statement builders.
//
// The save runs in WAL mode with synchronous FULL: a committed flush is one append and one
// sync of the log, so it survives a crash or power loss, and a killed process leaves either
// the whole flush or none of it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Calendar.h"
#include "engine/core/Clock.h"
#include "engine/core/Timers.h"
#include "engine/storage/SqlConnection.h"
#include "engine/storage/Storage.h"
#include "system/SaveData.h"
#include "system/SaveErrorScreen.h"
#include "system/SaveValue.h"
#include "system/SqlExpression.h"

class OneSQL {
  public:
    struct Environment {
        rt::Storage* storage = nullptr;
        // Local time, for the backup's date on the error screen.
        rt::Calendar calendar;
        // Phones ship the master copy and refuse to start without it. The desktop build may
        // run without one; it never creates it, the application directory being read-only.
        bool masterRequired = true;
        std::shared_ptr<SaveErrorScreen::View> errorView;
        // Tells a write failure that lasts from a passing one; without it, the system's
        // monotonic clock.
        const rt::Clock* clock = nullptr;
        // When given, the store tries a failed write again on its own every
        // WRITE_RETRY_MS until it goes through, also when the game writes nothing more.
        rt::TimerQueue* timers = nullptr;
    };

    // openErrFlg
    static constexpr int OPEN_OK = 0;
    static constexpr int OPEN_ERR_READ = 1;
    static constexpr int OPEN_ERR_WRITE = 2;
    static constexpr int OPEN_ERR_MASTER = 3;
    static constexpr int OPEN_ERR_SCREEN = 4;
    // A decimal 50 MB, not 52,428,800.
    static constexpr std::uint64_t MIN_FREE_BYTES = 50000000;
    // A write that has kept failing this long is shown on the error screen, as a notice
    // that goes again once a write goes through.
    static constexpr std::int64_t WRITE_FAILURE_NOTICE_MS = 3000;
    static constexpr std::int64_t WRITE_RETRY_MS = 1000;

    // The store's three flush statements (named parameters :key, :value, :type).
    struct FlushStatements {
        std::string insert;
        std::string update;
        std::string remove;
    };
    struct FlushStats {
        int inserted = 0;
        int updated = 0;
        int deleted = 0;
        int statements() const { return inserted + updated + deleted; }
    };
    // What a flush compares a key against: a copy of the plain value last written or read,
    // and of a list only its fingerprint, so that a list is held once, in data.
    struct LastValue {
        SaveValue plain;
        std::optional<SaveValue::Fingerprint> list;

        static LastValue of(const SaveValue& value);
        bool isNullish() const { return !list && plain.isNullish(); }
        // Whether writing value would change the row: a list that is not alike through
        // every level, or a plain value that is not loosely equal.
        bool differsFrom(const SaveValue& value) const;
    };
    using LastValues = std::map<std::string, LastValue, std::less<>>;

    // Bounds of one stored value, far above anything this game writes (its longest list
    // holds a few hundred elements, its longest text a few hundred bytes), checked before a
    // row is decoded: decoding multiplies a list's size many times, and the row may come
    // from another device. Elements count the cells of every row and the rows themselves.
    static constexpr std::size_t MAX_VALUE_BYTES = std::size_t{1} << 20;
    static constexpr std::size_t MAX_VALUE_ELEMENTS = std::size_t{1} << 16;

    // The row that every save of a played game holds as 1 (the game state's record of a saved
    // game). A save whose table has rows but not this one holds no game.
    static constexpr std::string_view GAME_KEY = "loadOK";

    // What is wrong with a master copy: empty when it is a sound database (an empty file is an
    // empty database), else why it is not, in a few words.
    static std::string masterProblem(const std::filesystem::path& file);

    // The prefix names the files and the table, so it must be a plain identifier.
    OneSQL(std::string appPrefix, Environment env);
    ~OneSQL();
    OneSQL(const OneSQL&) = delete;
    OneSQL& operator=(const OneSQL&) = delete;

    const std::string& appPrefix() const { return appPrefix_; }
    // "etc_data_" + the prefix.
    const std::string& tableName() const { return tableName_; }

    int openErrFlg() const { return openErrFlg_; }
    int autoRekabari() const { return autoRekabari_; }
    int firstFLg() const { return firstFLg_; }
    int backUpupdFlg() const { return backUpupdFlg_; }
    int flushFlg() const { return flushFlg_; }
    int backFlg() const { return backFlg_; }

    // Opens what is not open; on failure recovers from the backup once per run or shows
    // the error screen. While a backup holds a save, a save that is gone, empty or without
    // its table fails as a damaged one does, so no new game replaces the backup; and while
    // the backup holds a game, so does a save whose table has no rows, or rows without the
    // game (GAME_KEY missing, unreadable or not 1). A save that can be read but not written
    // (read-only, locked, full disk) is no failure here: it is read, and the flush keeps
    // trying to write it.
    void _open();
    void _close();
    bool isWriteOpen() const { return connIns_.isOpen(); }

    // Refreshes the backup when something was written since the last one. Gives whether
    // the backup is now current; a failure leaves the old backup whole and the next call
    // tries again. A save without a game never replaces a backup that holds one.
    bool backupEXE();

    // One statement on the write, read or master connection, values bound by position.
    // An error of the database shows the error screen; a closed connection only fails.
    bool execute(std::string_view sql, const rt::SqlPositionalParams& params = {});
    bool selectAction(std::string_view sql, const rt::SqlPositionalParams& params = {});
    bool selectActionMaster(std::string_view sql, const rt::SqlPositionalParams& params = {});
    // The rows of the last statement, one per call; none when all are handed out.
    std::optional<rt::SqlRow> fetchRow();
    int getResultLength() const;
    // A write has failed and none has gone through since.
    bool writeFailing() const { return writeFailingSinceMs_.has_value(); }
    const Environment& environment() const { return env_; }
    // Lets go of the rows of the last statement (the whole save, after the load).
    void releaseRows();

    double getSpaceSIze() const;
    std::uint64_t getDBSize() const;
    std::string getUserDB_PATH() const { return save_->nativePath(); }
    std::string getbackupDB_PATH() const { return backup_->nativePath(); }
    std::string getMsterDB_PATH() const { return master_->nativePath(); }
    const rt::FileRef& saveFile() const { return *save_; }
    const rt::FileRef& backupFile() const { return *backup_; }
    // Used only by the save transfer.
    const rt::FileRef& tmpFile() const { return *tmp_; }
    const rt::FileRef& masterFile() const { return *master_; }

    // A file's modification time in local time: "2026年1月2日 3時4分5秒"; empty when the
    // file is missing.
    std::string fileDateToString(const rt::FileRef& file) const;

    SaveErrorScreen& errorScreen() { return errorScreen_; }
    const SaveErrorScreen& errorScreen() const { return errorScreen_; }

    // The diffed flush: inserts, updates or deletes the keys of data that changed against
    // last, in one transaction. Gives false, with nothing written and last unchanged, when
    // the database is blocked or closed or a statement fails; the next flush then tries
    // the same changes again. unreadRows holds the keys whose rows exist but could not be
    // read at load; they are updated, not inserted.
    // A save that could be read but not opened for writing (read-only, locked, full disk)
    // is opened again by each flush. Failures that last WRITE_FAILURE_NOTICE_MS show the
    // error screen's free-space or error text as a notice, withdrawn by the next flush that
    // goes through; the database is not blocked by it. The store on top retries a failed
    // write by itself when the environment gives it timers.
    bool flush(SaveData& data, LastValues& last, std::set<std::string, std::less<>>& unreadRows,
               const FlushStatements& statements, FlushStats& stats);

    // Value encoding. A list's text and code; undefined elements, NaN and the text
    // "undefined" are replaced in the list itself as they are written.
    struct Encoded {
        std::string code;
        std::string text;
    };
    static Encoded arrayTOcsv(SaveValue& list);
    // One row of an untyped list: each element's text followed by a TAB.
    static std::string arrayTOcsv2(SaveValue& row);
    // Any value that is not null: a list as arrayTOcsv, anything else as "P".
    static Encoded encode(SaveValue& value);
    // An "A" or "AA" text read back into an untyped list.
    static SaveValue csvToArray(std::string_view text, std::string_view code);
    // The text of a vector code read back into a vector of that kind.
    static SaveValue csvToVector(std::string_view text, std::string_view code);
    // A row's value column read back by its type code: none for a code this game never
    // writes, a value this writer could not have written (a blob, a list text that does
    // not end with a line feed), or one beyond the bounds above. Rows may come from another
    // device, so nothing is trusted.
    static std::optional<SaveValue> decode(const rt::SqlValue& value, std::string_view code);
    static std::string getVectorPrefix(const SaveValue& vector);
    // The vector kind of a code; none for "P", "A", "AA" and any other code.
    static std::optional<SaveValue::Kind> getVectorClass(std::string_view code);

    // Statement builders on the write connection, each in its own transaction unless a
    // flush is running. Table and column names must be plain identifiers and the where text
    // a chain of `column op ?` joined by AND or OR; anything else is a programmer error and
    // throws. Values are bound, except the two expressions.
    bool insertAction(std::string_view table, const SqlColumnValues& values);
    bool updateAction(std::string_view table, const SqlColumnValues& values, std::string_view where,
                      const rt::SqlPositionalParams& whereValues);
    bool deleteAction(std::string_view table, std::string_view where,
                      const rt::SqlPositionalParams& whereValues);
    static SqlExpression getNow() { return SqlExpression::now(); }
    static SqlExpression getTime() { return SqlExpression::unixTime(); }

  private:
    // What the backup holds: nothing (missing, empty, or taken before the first write), a
    // save, or something that does not read as a sound database.
    enum class Holds { Nothing, Save, Damaged };
    Holds backupHolds() const;
    // Whether the backup is a sound database whose table holds a game.
    bool backupHoldsGame() const;
    rt::FileRef storageFile(const std::string& name) const;
    enum class WriteOpening { Opened, CannotWriteNow, Failed };
    WriteOpening openWrite();
    std::int64_t monotonicMs() const;
    void writeFailed(const rt::SqlError& error);
    void writeSucceeded();
    void closeAll();
    std::int64_t saveLastWriteMs() const;
    bool replaceSaveWith(const rt::FileRef& source);
    bool copyToBackup();
    void removeWithSidecars(const rt::FileRef& file) const;
    void restoreFromBackup();
    bool execute_in(rt::SqlConnection& connection, std::string_view sql,
                    const rt::SqlPositionalParams& params);
    bool runBuilder(const std::string& sql, const rt::SqlPositionalParams& params);
    void disp_err_pop(std::string message, std::string buttonLabel = {}, std::function<void()> handler = {});
    void showStatementError(const rt::SqlError& error);
    std::string freeBytesText() const;

    std::string appPrefix_;
    std::string tableName_;
    Environment env_;

    std::optional<rt::FileRef> save_;
    std::optional<rt::FileRef> tmp_;
    std::optional<rt::FileRef> backup_;
    std::optional<rt::FileRef> master_;

    rt::SqlConnection connIns_;
    rt::SqlConnection conn_;
    rt::SqlConnection connMaster_;

    int openErrFlg_ = OPEN_OK;
    int autoRekabari_ = 0;
    int firstFLg_ = 0;
    int backUpupdFlg_ = 0;
    int flushFlg_ = 0;
    int backFlg_ = 0;
    bool writeOpenedOnce_ = false;
    // The last opening refused a save that holds nothing (gone, empty, no tables at all).
    bool saveHoldsNothing_ = false;
    // Why the save could not be opened for writing, while it cannot.
    std::optional<rt::SqlError> writeBlocked_;
    std::optional<std::int64_t> writeFailingSinceMs_;

    std::string lastSql_;
    rt::SqlRows resultRows_;
    std::size_t fetchCnt_ = 0;

    SaveErrorScreen errorScreen_;
};

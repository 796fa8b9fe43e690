#include "system/SaveTransfer.h"

#include <array>
#include <cctype>
#include <random>
#include <set>

#include "corvane/core/Log.h"

namespace {

constexpr std::string_view CLASS_NAME = "SaveTransfer";
constexpr std::string_view B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void logInfo(std::string_view text) {
    corvane::Log::logInfo(CLASS_NAME, text);
}
void logError(std::string_view text) {
    corvane::Log::logError(CLASS_NAME, text);
}

// Moves a callback out before calling it, so that it runs once even when it starts the
// next operation.
template <class F, class... A>
void callOnce(F& f, A&&... args) {
    F cb = std::move(f);
    f = nullptr;
    if (cb) cb(std::forward<A>(args)...);
}

}  // namespace

std::string SaveTransfer::base64Encode(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        std::uint32_t n = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        for (int s = 18; s >= 0; s -= 6) out += B64[(n >> s) & 63];
    }
    if (std::size_t rest = bytes.size() - i; rest > 0) {
        std::uint32_t n = bytes[i] << 16;
        if (rest == 2) n |= bytes[i + 1] << 8;
        out += B64[(n >> 18) & 63];
        out += B64[(n >> 12) & 63];
        out += rest == 2 ? B64[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> SaveTransfer::base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::array<int, 256> value{};
    value.fill(-1);
    for (std::size_t k = 0; k < B64.size(); ++k)
        value[static_cast<unsigned char>(B64[k])] = static_cast<int>(k);
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int pad = 0;
        if (last && text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
        std::uint32_t n = 0;
        for (int k = 0; k < 4; ++k) {
            int v = k >= 4 - pad ? 0 : value[static_cast<unsigned char>(text[i + k])];
            if (v < 0) return std::nullopt;
            n = (n << 6) | static_cast<std::uint32_t>(v);
        }
        // Bits below the last byte must be zero, so every text decodes from one form only.
        if ((pad == 1 && (n & 0xFF) != 0) || (pad == 2 && (n & 0xFFFF) != 0)) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (pad < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (pad < 1) out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

bool SaveTransfer::isTransferToken(std::string_view text, std::size_t length) {
    if (text.size() != length) return false;
    for (unsigned char c : text)
        if (!std::isalnum(c)) return false;
    return true;
}

std::shared_ptr<SaveTransfer> SaveTransfer::create(rt::Runtime& rt, std::shared_ptr<MySqlLite> store,
                                                   Settings settings) {
    return std::make_shared<SaveTransfer>(Private{}, rt, std::move(store), std::move(settings));
}

SaveTransfer::SaveTransfer(Private, rt::Runtime& rt, std::shared_ptr<MySqlLite> store, Settings settings)
    : rt_(rt), store_(std::move(store)), settings_(std::move(settings)) {
    if (!store_ || !settings_.storage)
        throw std::invalid_argument("SaveTransfer needs the store and its storage");
    http_ = MyHTTP::create(rt_, settings_.domain, settings_.appId);
}

rt::FileRef SaveTransfer::storageFile(const std::string& name) const {
    auto f = settings_.storage->file(rt::FileRoot::Storage, name);
    // The names are the store's own, made from its prefix.
    if (!f) throw std::logic_error("SaveTransfer: " + f.error().text());
    return *f;
}

void SaveTransfer::removeWithSidecars(const rt::FileRef& file) const {
    for (const char* tail : {"", "-wal", "-shm", "-journal"}) {
        if (auto r = storageFile(file.name() + tail).remove(); !r)
            logError("removeWithSidecars() @ " + r.error().text());
    }
}

std::string SaveTransfer::newUserId() {
    static constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, LETTERS.size() - 1);
    std::string id;
    for (std::size_t i = 0; i < USER_ID_LENGTH; ++i) id += LETTERS[pick(device)];
    return id;
}

// ---- sending -------------------------------------------------------------------------

void SaveTransfer::sendSaveData(SendCallback callback) {
    if (http_->setuzokuchu == 1) {
        logError("sendSaveData() @ a request is still running");
        callback(0, "", "");
        return;
    }
    sendCallback_ = std::move(callback);
    savekey.clear();
    rand_id.clear();
    store_->data.set("savekey", std::string());
    store_->data.set("rand_id", std::string());
    store_->flush();

    const SaveValue& id = store_->data.get("qm_user_id");
    if (id.isNullish() || id.toText().empty()) {
        store_->data.set("qm_user_id", newUserId());
        store_->flush();
    }
    rt::URLVariables fields;
    fields.append("qm_user_id", store_->data.get("qm_user_id").toText());
    std::weak_ptr<SaveTransfer> weak = weak_from_this();
    http_->_request("ikou_ver2/get_savekey.php", fields, [weak](const MyHTTPResult& r) {
        if (auto self = weak.lock()) self->sendAfterKey(r);
    });
}

void SaveTransfer::failSend() {
    callOnce(sendCallback_, 0, std::string(), std::string());
}

void SaveTransfer::sendAfterKey(const MyHTTPResult& r) {
    if (!r.succeeded()) {
        logError("sendSaveData() @ the server issued no code");
        failSend();
        return;
    }
    const std::string code = r.get("savekey");
    const std::string pin = r.get("rand_id");
    if (!isTransferToken(code, SAVEKEY_LENGTH) || !isTransferToken(pin, RAND_ID_LENGTH)) {
        logError("sendSaveData() @ the issued code or PIN is malformed");
        failSend();
        return;
    }
    savekey = code;
    rand_id = pin;
    store_->data.set("savekey", code);
    store_->data.set("rand_id", pin);
    // The receiver checks the code inside the file, so the backup sent must hold it: an
    // unwritten code or a stale backup would be refused there after a success shown here.
    if (!store_->flush()) {
        logError("sendSaveData() @ the code could not be saved");
        failSend();
        return;
    }
    if (!store_->backupEXE()) {
        logError("sendSaveData() @ the backup failed");
        failSend();
        return;
    }
    auto bytes = uploadCopy();
    if (!bytes || bytes->empty() || bytes->size() > MAX_SAVE_BYTES) {
        logError(bytes ? "sendSaveData() @ the backup is empty or too large"
                       : "sendSaveData() @ " + bytes.error().text());
        failSend();
        return;
    }
    rt::URLVariables fields;
    fields.append("jsonStr", base64Encode(*bytes));
    fields.append("savekey", code);
    fields.append("rand_id", pin);
    std::weak_ptr<SaveTransfer> weak = weak_from_this();
    if (!http_->_request("ikou_ver2/save_json.php", fields, [weak](const MyHTTPResult& r2) {
            auto self = weak.lock();
            if (!self) return;
            const std::string c = r2.get("savekey");
            const std::string p = r2.get("rand_id");
            if (r2.succeeded() && isTransferToken(c, SAVEKEY_LENGTH) && isTransferToken(p, RAND_ID_LENGTH)) {
                logInfo("sendSaveData() @ the save is on the server");
                callOnce(self->sendCallback_, 1, c, p);
            } else {
                logError("sendSaveData() @ the upload was refused");
                self->failSend();
            }
        }))
        failSend();
}

// The backup as it goes up: a copy of it with the PIN blanked, so that the server never holds
// the PIN in clear. The code row stays, since the receiver checks it. Secure deletion and
// the vacuum leave no trace of the old value in free pages of the copy.
rt::FileResult<std::vector<std::uint8_t>> SaveTransfer::uploadCopy() const {
    const rt::FileRef copy = storageFile(store_->appPrefix() + "DB.db" + "send");
    removeWithSidecars(copy);
    auto failed = [&](const std::string& why) -> rt::FileResult<std::vector<std::uint8_t>> {
        logError("sendSaveData() @ the copy to send could not be made: " + why);
        removeWithSidecars(copy);
        return rt::fail(rt::FileError{why});
    };
    {
        rt::SqlConnection backup;
        if (auto st = backup.open(store_->oneSQL().backupFile().path(), rt::SqlConnection::Mode::ReadOnly);
            !st)
            return failed(st.error().text());
        if (auto st = backup.backupTo(copy.path()); !st) return failed(st.error().text());
    }
    {
        rt::SqlConnection c;
        if (auto st = c.open(copy.path(), rt::SqlConnection::Mode::ReadWriteCreate); !st)
            return failed(st.error().text());
        if (auto r = c.execute("PRAGMA secure_delete = ON"); !r) return failed(r.error().text());
        SaveValue blank(std::string{});
        OneSQL::Encoded e = OneSQL::encode(blank);
        if (auto r = c.execute("UPDATE " + store_->oneSQL().tableName() +
                                   " SET value = :value, type = :type WHERE key = :key",
                               rt::SqlNamedParams{{":key", std::string("rand_id")},
                                                  {":value", std::move(e.text)},
                                                  {":type", std::move(e.code)}});
            !r)
            return failed(r.error().text());
        if (auto r = c.execute("VACUUM"); !r) return failed(r.error().text());
    }
    auto bytes = copy.read();
    removeWithSidecars(copy);
    return bytes;
}

void SaveTransfer::sendSaveCan(const std::string& code, const std::string& pin, ResultCallback callback) {
    rt::URLVariables fields;
    fields.append("savekey", code);
    fields.append("rand_id", pin);
    if (http_->setuzokuchu == 1) {
        logError("sendSaveCan() @ a request is still running");
        callback(0);
        return;
    }
    canCallback_ = std::move(callback);
    std::weak_ptr<SaveTransfer> weak = weak_from_this();
    http_->_request("ikou_ver2/save_can.php", fields, [weak](const MyHTTPResult& r) {
        if (auto self = weak.lock()) callOnce(self->canCallback_, r.succeeded() ? 1 : 0);
    });
}

// ---- receiving -----------------------------------------------------------------------

void SaveTransfer::getSaveData(const std::string& code, const std::string& pin, ResultCallback callback) {
    if (http_->setuzokuchu == 1) {
        logError("getSaveData() @ a request is still running");
        callback(0);
        return;
    }
    getCallback_ = std::move(callback);
    rt::URLVariables fields;
    fields.append("savekey", code);
    fields.append("rand_id", pin);
    std::weak_ptr<SaveTransfer> weak = weak_from_this();
    http_->_request("ikou_ver2/save_get.php", fields, [weak](const MyHTTPResult& r) {
        if (auto self = weak.lock()) self->receiveAfterGet(r);
    });
}

void SaveTransfer::cleanUpImport() const {
    removeWithSidecars(store_->oneSQL().tmpFile());
    removeWithSidecars(storageFile(store_->appPrefix() + "DB.db" + "new"));
}

void SaveTransfer::finishReceive(int ok) {
    received_.clear();
    received_.shrink_to_fit();
    callOnce(getCallback_, ok);
}

void SaveTransfer::receiveAfterGet(const MyHTTPResult& r) {
    if (!r.succeeded()) {
        logError("getSaveData() @ the server gave no save");
        finishReceive(0);
        return;
    }
    const std::string code = r.get("savekey");
    const std::string pin = r.get("rand_id");
    const std::string* json = r.fields.find("jsonStr");
    if (!isTransferToken(code, SAVEKEY_LENGTH) || !isTransferToken(pin, RAND_ID_LENGTH) || !json) {
        logError("getSaveData() @ the answer is malformed");
        finishReceive(0);
        return;
    }
    savekey = code;
    rand_id = pin;
    // Nothing of this device's save is touched unless the backup holds it now.
    if (!store_->backupEXE()) {
        logError("getSaveData() @ the backup failed; nothing is imported");
        finishReceive(0);
        return;
    }
    if (json->size() > (MAX_SAVE_BYTES + 2) / 3 * 4) {
        logError("getSaveData() @ the received save is too large");
        finishReceive(0);
        return;
    }
    auto bytes = base64Decode(*json);
    if (!bytes || bytes->empty()) {
        logError("getSaveData() @ the received save is not Base64");
        finishReceive(0);
        return;
    }
    if (bytes->size() > MAX_SAVE_BYTES) {
        logError("getSaveData() @ the received save is too large");
        finishReceive(0);
        return;
    }
    const rt::FileRef& tmp = store_->oneSQL().tmpFile();
    const rt::FileRef fresh = storageFile(store_->appPrefix() + "DB.db" + "new");
    cleanUpImport();
    if (auto w = tmp.write(*bytes); !w) {
        logError("getSaveData() @ " + w.error().text());
        cleanUpImport();
        finishReceive(0);
        return;
    }
    auto rows = checkReceived(tmp);
    if (!rows || !buildFresh(fresh, *rows)) {
        cleanUpImport();
        finishReceive(0);
        return;
    }
    auto freshSize = fresh.size();
    if (!freshSize) {
        cleanUpImport();
        finishReceive(0);
        return;
    }
    received_ = std::move(*bytes);

    rt::URLVariables fields;
    // The server accepts only the very bytes it handed out.
    fields.append("jsonStr", base64Encode(received_));
    fields.append("savekey", savekey);
    fields.append("rand_id", rand_id);
    store_->_close();
    std::weak_ptr<SaveTransfer> weak = weak_from_this();
    const std::uint64_t size = *freshSize;
    if (!http_->_request("ikou_ver2/save_check.php", fields, [weak, size](const MyHTTPResult& r2) {
            if (auto self = weak.lock()) self->receiveAfterCheck(r2, size);
        })) {
        store_->_open();
        cleanUpImport();
        finishReceive(0);
    }
}

std::optional<std::vector<rt::SqlRow>> SaveTransfer::checkReceived(const rt::FileRef& file) const {
    const std::string& table = store_->oneSQL().tableName();
    auto refuse = [](std::string why) -> std::optional<std::vector<rt::SqlRow>> {
        logError("getSaveData() @ the received save is refused: " + why);
        return std::nullopt;
    };
    rt::SqlConnection c;
    if (auto s = c.open(file.path(), rt::SqlConnection::Mode::ReadOnly); !s) return refuse(s.error().text());
    auto problems = c.integrityCheck();
    if (!problems) return refuse(problems.error().text());
    if (!problems->empty()) return refuse("damaged");

    // Exactly the save table: its own index of the primary key and nothing else (no view,
    // trigger or other table that the store would never read or that could run code).
    auto schema = c.execute("SELECT type, name, tbl_name, sql FROM sqlite_master");
    if (!schema) return refuse(schema.error().text());
    bool haveTable = false;
    for (const auto& row : *schema) {
        const std::string type = row.text("type");
        if (type == "table" && row.text("name") == table) {
            haveTable = true;
        } else if (type == "index" && row.text("tbl_name") == table && row.isNull("sql")) {
        } else {
            return refuse("an unexpected " + type);
        }
    }
    if (!haveTable) return refuse("no save table");
    auto columns = c.execute("SELECT name FROM pragma_table_info(?)", rt::SqlPositionalParams{table});
    if (!columns) return refuse(columns.error().text());
    std::set<std::string> names;
    for (const auto& row : *columns) names.insert(row.text("name"));
    if (columns->size() != 3 || names != std::set<std::string>{"key", "value", "type"})
        return refuse("not the columns key, value and type");

    auto rows = c.execute("SELECT key, value, type FROM " + table);
    if (!rows) return refuse(rows.error().text());
    std::vector<rt::SqlRow> out;
    bool codeFound = false;
    bool gameFound = false;
    std::set<std::string> keys;
    for (const auto& row : *rows) {
        const rt::SqlValue& key = row.value("key");
        const rt::SqlValue& type = row.value("type");
        if (!std::holds_alternative<std::string>(key) || std::get<std::string>(key).empty() ||
            !std::holds_alternative<std::string>(type))
            return refuse("a row without a text key or type");
        if (!keys.insert(std::get<std::string>(key)).second) return refuse("a key twice");
        auto decoded = OneSQL::decode(row.value("value"), std::get<std::string>(type));
        if (!decoded) return refuse("a row this game cannot read");
        if (std::get<std::string>(key) == "savekey") codeFound = decoded->toText() == savekey;
        if (std::get<std::string>(key) == OneSQL::GAME_KEY) gameFound = decoded->toInt() == 1;
        out.push_back(row);
    }
    if (!codeFound) return refuse("it is not the save of this code");
    // A save without a game would start a new one here, in place of the player's.
    if (!gameFound) return refuse("it holds no game");
    return out;
}

bool SaveTransfer::buildFresh(const rt::FileRef& file, const std::vector<rt::SqlRow>& rows) const {
    const std::string& table = store_->oneSQL().tableName();
    rt::SqlConnection c;
    auto fail = [&](const std::string& why) {
        logError("getSaveData() @ the new save could not be made: " + why);
        c.close();
        return false;
    };
    if (auto s = c.open(file.path(), rt::SqlConnection::Mode::ReadWriteCreate); !s)
        return fail(s.error().text());
    if (auto r = c.execute("CREATE TABLE " + table +
                           " (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))");
        !r)
        return fail(r.error().text());
    if (auto s = c.begin(); !s) return fail(s.error().text());
    const std::string insert = "INSERT INTO " + table + " (key,value,type) VALUES (?,?,?)";
    for (const auto& row : rows) {
        if (auto r = c.execute(
                insert, rt::SqlPositionalParams{row.value("key"), row.value("value"), row.value("type")});
            !r) {
            (void)c.rollback();
            return fail(r.error().text());
        }
    }
    if (auto s = c.commit(); !s) return fail(s.error().text());
    c.close();
    return true;
}

bool SaveTransfer::installOverSave(const rt::FileRef& source) const {
    const rt::FileRef& save = store_->oneSQL().saveFile();
    // The store's connections are closed, so its log has been folded into the file; a log
    // left beside the new file would be replayed onto it.
    for (const char* tail : {"-wal", "-shm", "-journal"}) {
        if (auto r = storageFile(save.name() + tail).remove(); !r) {
            logError("getSaveData() @ " + r.error().text());
            return false;
        }
    }
    if (auto s = source.copyTo(save, true); !s) {
        logError("getSaveData() @ " + s.error().text());
        return false;
    }
    return true;
}

bool SaveTransfer::saveHoldsCode(const rt::FileRef& file) const {
    rt::SqlConnection c;
    if (auto s = c.open(file.path(), rt::SqlConnection::Mode::ReadOnly); !s) return false;
    auto r = c.execute("SELECT value, type FROM " + store_->oneSQL().tableName() + " WHERE key = ?",
                       rt::SqlPositionalParams{std::string("savekey")});
    if (!r || r->size() != 1) return false;
    auto v = OneSQL::decode(r->begin()->value("value"), r->begin()->text("type"));
    return v && v->toText() == savekey;
}

void SaveTransfer::receiveAfterCheck(const MyHTTPResult& r, std::uint64_t freshSize) {
    if (!r.succeeded()) {
        logError("getSaveData() @ the server refused the import");
        store_->_open();
        cleanUpImport();
        finishReceive(0);
        return;
    }
    const rt::FileRef& save = store_->oneSQL().saveFile();
    const rt::FileRef fresh = storageFile(store_->appPrefix() + "DB.db" + "new");
    bool replaced = false;
    bool ok = installOverSave(fresh);
    replaced = ok;
    ok = ok && save.exists() && save.size().valueOr(0) == freshSize && saveHoldsCode(save);
    if (!ok) {
        logError("getSaveData() @ the received save could not be put in place");
        // The copy is atomic: unless it went through, the old save is still there.
        if (replaced && !installOverSave(store_->oneSQL().backupFile()))
            logError("getSaveData() @ the backup could not be put back");
        store_->_open();
        cleanUpImport();
        finishReceive(0);
        return;
    }
    store_->torikomiSaikidou = true;
    cleanUpImport();
    logInfo("getSaveData() @ the received save is in place; a restart loads it");
    rt::URLVariables fields;
    fields.append("savekey", savekey);
    fields.append("rand_id", rand_id);
    // Closes the transfer on the server; nothing waits for the answer.
    http_->_request("ikou_ver2/save_comp.php", fields, [](const MyHTTPResult&) {});
    finishReceive(1);
}

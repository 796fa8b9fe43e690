#pragma once
// The save store's transfer of the save to another device through the maker's server:
// sending the backup under a code and PIN the server issues, withdrawing it, and receiving
// one. A received save is outside input: it is checked on its own connection (size,
// integrity, exactly the save table, readable rows, the expected code) and its rows are
// copied into a new database of our own making, which then takes the save file's place.
// Each operation calls its callback exactly once, also when a request is still running.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/storage/Storage.h"
#include "system/MySqlLite.h"
#include "system/ServerAccess/MyHTTP.h"

class SaveTransfer : public std::enable_shared_from_this<SaveTransfer> {
    struct Private {
        explicit Private() = default;
    };

  public:
    struct Settings {
        // Host (and port) of the maker's server.
        std::string domain;
        int appId = 201;
        // Where the store keeps its files; the new database is built beside them.
        rt::Storage* storage = nullptr;
    };

    using SendCallback = std::function<void(int ok, const std::string& savekey, const std::string& rand_id)>;
    using ResultCallback = std::function<void(int ok)>;

    // The largest save sent or taken, as the server also limits it.
    static constexpr std::size_t MAX_SAVE_BYTES = 8 * 1024 * 1024;
    static constexpr std::size_t SAVEKEY_LENGTH = 8;
    static constexpr std::size_t RAND_ID_LENGTH = 4;
    static constexpr std::size_t USER_ID_LENGTH = 16;
    // A fresh id of USER_ID_LENGTH ASCII letters from the system's entropy: the server knows a
    // device by it, so it must not be guessable.
    static std::string newUserId();

    static std::shared_ptr<SaveTransfer> create(rt::Runtime& rt, std::shared_ptr<MySqlLite> store,
                                                Settings settings);
    SaveTransfer(Private, rt::Runtime& rt, std::shared_ptr<MySqlLite> store, Settings settings);

    // callback(1, code, PIN) once the backup is on the server, else (0, "", "").
    void sendSaveData(SendCallback callback);
    // callback(1) once the server withdrew the sent save. Changes no save key.
    void sendSaveCan(const std::string& savekey, const std::string& rand_id, ResultCallback callback);
    // callback(1) once the received save has replaced the save file and the store waits for
    // the restart (torikomiSaikidou); callback(0) with this device's save as it was.
    void getSaveData(const std::string& savekey, const std::string& rand_id, ResultCallback callback);

    // The code and PIN of the running or last transfer.
    std::string savekey;
    std::string rand_id;

    MyHTTP& http() { return *http_; }

    // RFC 4648 Base64, padded. decode refuses anything but canonical padded text.
    static std::string base64Encode(const std::vector<std::uint8_t>& bytes);
    static std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text);
    // A code or PIN of that length, of letters and digits only.
    static bool isTransferToken(std::string_view text, std::size_t length);

  private:
    void sendAfterKey(const MyHTTPResult& r);
    void receiveAfterGet(const MyHTTPResult& r);
    void receiveAfterCheck(const MyHTTPResult& r, std::uint64_t freshSize);
    std::optional<std::vector<rt::SqlRow>> checkReceived(const rt::FileRef& file) const;
    bool buildFresh(const rt::FileRef& file, const std::vector<rt::SqlRow>& rows) const;
    bool installOverSave(const rt::FileRef& source) const;
    bool saveHoldsCode(const rt::FileRef& file) const;
    rt::FileResult<std::vector<std::uint8_t>> uploadCopy() const;
    rt::FileRef storageFile(const std::string& name) const;
    void removeWithSidecars(const rt::FileRef& file) const;
    void cleanUpImport() const;
    void failSend();
    void finishReceive(int ok);

    rt::Runtime& rt_;
    std::shared_ptr<MySqlLite> store_;
    Settings settings_;
    std::shared_ptr<MyHTTP> http_;
    SendCallback sendCallback_;
    ResultCallback canCallback_;
    ResultCallback getCallback_;
    std::vector<std::uint8_t> received_;
};

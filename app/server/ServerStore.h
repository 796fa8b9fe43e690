#pragma once
// The server's state in one SQLite file: users, save transfers, install
// reports, analytics events and debug data. Not thread-safe: every user holds
// the server core's lock around its calls.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "server/Database.h"

namespace velmora::server {

enum class TransferState { Issued, Uploaded, Downloaded, Checked, Completed, Withdrawn, Locked, Expired };

const char* transferStateName(TransferState state);
std::optional<TransferState> transferStateFromName(std::string_view name);

// A transfer is found by the hash of its code; neither the code nor the PIN is stored,
// and the uploaded save is kept sealed under a key that only its code opens.
struct TransferRecord {
    std::string codeHash;
    std::vector<uint8_t> pinSalt;
    std::vector<uint8_t> pinHash;
    std::string owner;  // the sending device's transfer id
    TransferState state = TransferState::Issued;
    int64_t createdAt = 0;
    int64_t expiresAt = 0;
    int pinFailures = 0;
    // The uploaded save database, sealed; read only when asked for.
    std::optional<std::vector<uint8_t>> payload;
};

struct InstallPing {
    int64_t receivedAt = 0;
    int64_t appId = 0;
    int64_t os = 0;
    std::string mode;
    std::optional<std::string> installDate;
};

struct AnalyticsEvent {
    int64_t receivedAt = 0;
    int64_t appId = 0;
    int64_t os = 0;
    std::string version;
    int64_t eventUserKubun = 0;
    std::optional<std::string> installDate;
    std::string name;
};

struct DebugRecord {
    int64_t receivedAt = 0;
    int64_t appId = 0;
    std::string appVersion;
    int64_t os = 0;
    std::string event;
    std::optional<std::string> userId;
    std::string body;
};

class ServerStore {
  public:
    // ":memory:" for a store that lives only as long as the object. A file written before
    // uploads were sealed has its saves deleted and their transfers expired, since those
    // saves carry their codes in clear.
    explicit ServerStore(const std::string& path);

    bool userExists(const std::string& id);
    // Creates the user or records the launch of a known one.
    void recordLaunch(const std::string& id, int64_t now, const std::string& appVersion, int64_t os);

    // False when a transfer with this code hash exists already (in any state).
    bool insertTransfer(const TransferRecord& record);
    // Without `withPayload` the record's payload is left empty, however large the save.
    std::optional<TransferRecord> findTransfer(const std::string& codeHash, bool withPayload = true);
    // Writes the state, the PIN count and the expiry; a transfer that leaves the states
    // that hold a save loses it.
    void updateTransfer(const TransferRecord& record);
    // Stores the sealed save of a transfer and who sent it, and when.
    void storeUpload(const std::string& codeHash, std::span<const uint8_t> sealed, const std::string& sender,
                     int64_t at);
    // Saves stored from this address after `since`, whatever became of them.
    int64_t countUploadsFromSince(const std::string& sender, int64_t since);
    // Live transfers past their time become Expired and lose their payload.
    void expireTransfers(int64_t now);
    // Live transfers of this sender are withdrawn (a new send replaces them).
    void withdrawTransfersOf(const std::string& owner);
    int64_t countTransfersOf(const std::string& owner);
    // Transfers of this sender issued after `since`, in any state.
    int64_t countTransfersOfSince(const std::string& owner, int64_t since);

    void addInstallPing(const InstallPing& ping);
    std::vector<InstallPing> installPings();
    void addEvent(const AnalyticsEvent& event);
    std::vector<AnalyticsEvent> events();
    void addDebugRecord(const DebugRecord& record);
    std::vector<DebugRecord> debugRecords();

  private:
    Database db_;
};

}  // namespace velmora::server

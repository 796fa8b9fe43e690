#pragma once
// The rules of moving a save between devices. The sender gets an 8-character
// code and a 4-digit PIN and uploads its save under them; the receiver fetches
// it with both, has the server confirm the bytes it received, and ends the
// transfer. A code is good for one transfer only, expires, and is locked after
// too many wrong PINs. Every failure looks the same to the caller, so that an
// unknown code cannot be told from a wrong PIN.
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "server/Clock.h"
#include "server/RandomBytes.h"
#include "server/ServerStore.h"

namespace velmora::server {

struct IssuedTransfer {
    std::string savekey;
    std::string randId;
};

struct TransferPolicy {
    int64_t lifetimeSeconds = 24 * 60 * 60;
    // Codes one device may be issued in any 24 hours; each carries at most one upload.
    int64_t issuesPerDevicePerDay = 20;
    // The secret the stored code hashes are keyed with. Without it a stolen table
    // would give the codes back by trying all 32^8 of them.
    std::string codeKey;
    // Saves one client address may upload in any 24 hours, whichever devices it names.
    int64_t uploadsPerAddressPerDay = 60;
};

class SaveTransfer {
  public:
    static constexpr int kMaxPinFailures = 5;

    // `storeLock` guards the store against every other user of it; it is taken only
    // around store work, so that PIN hashing never holds up other requests.
    SaveTransfer(ServerStore& store, Clock& clock, RandomBytes& random, std::mutex& storeLock,
                 TransferPolicy policy);

    // `owner` is the sending device's transfer id. Earlier live transfers of the
    // same device are withdrawn: a device has one sent save at a time. Nothing
    // when the device has had its day's share of codes.
    std::optional<IssuedTransfer> issue(const std::string& owner);
    // The codes below are normalised (upper case) and the PIN checked for format by the caller.
    // `sender` is the client's address. The save is stored sealed under a key drawn from the
    // code and the code key, so that the file alone gives neither the save nor the code in it.
    bool upload(const std::string& code, const std::string& pin, std::vector<uint8_t> save,
                const std::string& sender);
    bool withdraw(const std::string& code, const std::string& pin);
    // May be repeated until the receiver's check is accepted (a lost answer can be fetched again).
    std::optional<std::vector<uint8_t>> download(const std::string& code, const std::string& pin);
    // Accepted when the bytes equal the uploaded save; from then on the code is used up.
    bool check(const std::string& code, const std::string& pin, const std::vector<uint8_t>& received);
    bool complete(const std::string& code, const std::string& pin);

    // The name a code is stored under: HMAC-SHA-256 keyed with the policy's key, in hex.
    static std::string hashCode(std::string_view key, std::string_view code);
    // The stored form of a save and back (AES-256-GCM); unsealing gives nothing for bytes
    // that were not sealed under this key and code.
    std::vector<uint8_t> seal(const std::string& code, const std::string& codeHash,
                              std::span<const uint8_t> save);
    std::optional<std::vector<uint8_t>> unseal(const std::string& code, const std::string& codeHash,
                                               std::span<const uint8_t> sealed) const;

  private:
    // The transfer for code and PIN in one of the allowed states, with `lock` held
    // on return. Unknown codes cost the same hashing as known ones; a wrong PIN is
    // counted in every state the transfer can still be used in, the last allowed
    // one locks it, and the right one clears the count.
    std::optional<TransferRecord> open(std::unique_lock<std::mutex>& lock, const std::string& code,
                                       const std::string& pin, std::initializer_list<TransferState> allowed);

    ServerStore& store_;
    Clock& clock_;
    RandomBytes& random_;
    std::mutex& storeLock_;
    TransferPolicy policy_;
};

}  // namespace velmora::server

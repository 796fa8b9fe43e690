#include "server/SaveTransfer.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <stdexcept>

#include "server/Validate.h"

namespace velmora::server {
namespace {

constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kPinHashBytes = 32;
// A PIN has only 10,000 values, so no hash makes a stolen table safe; the
// stretching keeps the PIN out of the file in clear and makes a table scan slow.
constexpr int kPinHashRounds = 10000;
constexpr std::string_view kPinDigits = "0123456789";

std::vector<uint8_t> hashPin(const std::string& code, const std::string& pin,
                             const std::vector<uint8_t>& salt) {
    // The code takes part so that one PIN hash cannot be tried against another transfer.
    std::string secret = code + ":" + pin;
    std::vector<uint8_t> out(kPinHashBytes);
    if (PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()), salt.data(),
                          static_cast<int>(salt.size()), kPinHashRounds, EVP_sha256(),
                          static_cast<int>(out.size()), out.data()) != 1) {
        throw std::runtime_error("PIN hashing failed");
    }
    return out;
}

bool isAllowed(TransferState state, std::initializer_list<TransferState> allowed) {
    return std::find(allowed.begin(), allowed.end(), state) != allowed.end();
}

bool isLive(TransferState state) {
    return state == TransferState::Issued || state == TransferState::Uploaded ||
           state == TransferState::Downloaded;
}

// Wrong PINs count wherever the right one would still do something: the live
// states and the accepted check, which waits for save_comp.
bool countsPinFailures(TransferState state) {
    return isLive(state) || state == TransferState::Checked;
}

bool sameBytes(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

constexpr int64_t kDaySeconds = 24 * 60 * 60;

}  // namespace

SaveTransfer::SaveTransfer(ServerStore& store, Clock& clock, RandomBytes& random, std::mutex& storeLock,
                           TransferPolicy policy)
    : store_(store), clock_(clock), random_(random), storeLock_(storeLock), policy_(std::move(policy)) {
    if (policy_.codeKey.size() < 16) throw std::invalid_argument("the transfer code key is too short");
}

std::string SaveTransfer::hashCode(std::string_view key, std::string_view code) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(code.data()), code.size(), digest, &length)) {
        throw std::runtime_error("code hashing failed");
    }
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

std::optional<IssuedTransfer> SaveTransfer::issue(const std::string& owner) {
    // 32^8 codes make a collision rare; a code that was ever used is never handed out again.
    for (int attempt = 0; attempt < 16; ++attempt) {
        IssuedTransfer issued{randomText(random_, kTransferCodeAlphabet, kTransferCodeLength),
                              randomText(random_, kPinDigits, kPinLength)};
        TransferRecord record;
        record.codeHash = hashCode(policy_.codeKey, issued.savekey);
        record.pinSalt.resize(kSaltBytes);
        random_.fill(record.pinSalt);
        record.pinHash = hashPin(issued.savekey, issued.randId, record.pinSalt);
        record.owner = owner;
        record.state = TransferState::Issued;

        std::lock_guard lock(storeLock_);
        int64_t now = clock_.nowSeconds();
        if (attempt == 0) {
            store_.expireTransfers(now);
            if (store_.countTransfersOfSince(owner, now - kDaySeconds) >= policy_.issuesPerDevicePerDay)
                return std::nullopt;
            store_.withdrawTransfersOf(owner);
        }
        record.createdAt = now;
        record.expiresAt = now + policy_.lifetimeSeconds;
        if (store_.insertTransfer(record)) return issued;
    }
    throw std::runtime_error("no free transfer code");
}

std::optional<TransferRecord> SaveTransfer::open(std::unique_lock<std::mutex>& lock, const std::string& code,
                                                 const std::string& pin,
                                                 std::initializer_list<TransferState> allowed) {
    const std::string codeHash = hashCode(policy_.codeKey, code);
    lock.lock();
    store_.expireTransfers(clock_.nowSeconds());
    auto found = store_.findTransfer(codeHash);
    lock.unlock();

    // An unknown code is hashed against a salt of its own, so that its answer takes as
    // long as a wrong PIN's and tells nothing about which codes exist.
    static const std::vector<uint8_t> kNoSalt(kSaltBytes, 0);
    const std::vector<uint8_t>& salt = found ? found->pinSalt : kNoSalt;
    auto expected = hashPin(code, pin, salt);

    lock.lock();
    auto record = store_.findTransfer(codeHash);
    // Another request may have changed the transfer while the PIN was hashed; the
    // salt and hash never change, so the verdict holds, and the state is read afresh.
    if (!record || !found || !sameBytes(record->pinSalt, found->pinSalt)) return std::nullopt;
    if (!sameBytes(expected, record->pinHash)) {
        if (countsPinFailures(record->state)) {
            record->pinFailures += 1;
            if (record->pinFailures >= kMaxPinFailures) {
                record->state = TransferState::Locked;
                record->payload.reset();
            }
            store_.updateTransfer(*record);
        }
        return std::nullopt;
    }
    if (record->pinFailures != 0 && countsPinFailures(record->state)) {
        record->pinFailures = 0;
        store_.updateTransfer(*record);
    }
    if (!isAllowed(record->state, allowed)) return std::nullopt;
    return record;
}

bool SaveTransfer::upload(const std::string& code, const std::string& pin, std::vector<uint8_t> save) {
    std::unique_lock lock(storeLock_, std::defer_lock);
    auto record = open(lock, code, pin, {TransferState::Issued});
    if (!record) return false;
    record->payload = std::move(save);
    record->state = TransferState::Uploaded;
    store_.updateTransfer(*record);
    return true;
}

bool SaveTransfer::withdraw(const std::string& code, const std::string& pin) {
    std::unique_lock lock(storeLock_, std::defer_lock);
    auto record =
        open(lock, code, pin, {TransferState::Issued, TransferState::Uploaded, TransferState::Downloaded});
    if (!record) return false;
    record->payload.reset();
    record->state = TransferState::Withdrawn;
    store_.updateTransfer(*record);
    return true;
}

std::optional<std::vector<uint8_t>> SaveTransfer::download(const std::string& code, const std::string& pin) {
    std::unique_lock lock(storeLock_, std::defer_lock);
    auto record = open(lock, code, pin, {TransferState::Uploaded, TransferState::Downloaded});
    if (!record || !record->payload) return std::nullopt;
    if (record->state != TransferState::Downloaded) {
        record->state = TransferState::Downloaded;
        store_.updateTransfer(*record);
    }
    return record->payload;
}

bool SaveTransfer::check(const std::string& code, const std::string& pin,
                         const std::vector<uint8_t>& received) {
    std::unique_lock lock(storeLock_, std::defer_lock);
    auto record = open(lock, code, pin, {TransferState::Downloaded});
    if (!record || !record->payload || *record->payload != received) return false;
    record->payload.reset();
    record->state = TransferState::Checked;
    store_.updateTransfer(*record);
    return true;
}

bool SaveTransfer::complete(const std::string& code, const std::string& pin) {
    std::unique_lock lock(storeLock_, std::defer_lock);
    auto record = open(lock, code, pin, {TransferState::Checked});
    if (!record) return false;
    record->state = TransferState::Completed;
    store_.updateTransfer(*record);
    return true;
}

}  // namespace velmora::server

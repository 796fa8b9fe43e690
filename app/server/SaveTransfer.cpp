#include "server/SaveTransfer.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <array>
#include <memory>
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

constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// A key of its own for each transfer's save, which only its code and the code key give:
// unlike the code's stored hash it is never written down.
std::array<uint8_t, 32> sealingKey(std::string_view codeKey, const std::string& code) {
    const std::string message = "stored save:" + code;
    std::array<uint8_t, 32> key{};
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), codeKey.data(), static_cast<int>(codeKey.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), key.data(), &length) ||
        length != key.size()) {
        throw std::runtime_error("key derivation failed");
    }
    return key;
}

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

std::vector<uint8_t> SaveTransfer::seal(const std::string& code, const std::string& codeHash,
                                        std::span<const uint8_t> save) {
    // The stored form: nonce, ciphertext, tag. The code's hash is bound in, so that a save
    // moved to another transfer's row does not open there.
    std::vector<uint8_t> out(kNonceBytes + save.size() + kTagBytes);
    random_.fill(std::span<uint8_t>(out.data(), kNonceBytes));
    auto key = sealingKey(policy_.codeKey, code);
    Cipher ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int length = 0;
    bool done = ctx &&
                EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), out.data()) == 1 &&
                EVP_EncryptUpdate(ctx.get(), nullptr, &length,
                                  reinterpret_cast<const unsigned char*>(codeHash.data()),
                                  static_cast<int>(codeHash.size())) == 1 &&
                EVP_EncryptUpdate(ctx.get(), out.data() + kNonceBytes, &length, save.data(),
                                  static_cast<int>(save.size())) == 1 &&
                EVP_EncryptFinal_ex(ctx.get(), out.data() + kNonceBytes + length, &length) == 1 &&
                EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes),
                                    out.data() + kNonceBytes + save.size()) == 1;
    OPENSSL_cleanse(key.data(), key.size());
    if (!done) throw std::runtime_error("sealing the save failed");
    return out;
}

std::optional<std::vector<uint8_t>> SaveTransfer::unseal(const std::string& code, const std::string& codeHash,
                                                         std::span<const uint8_t> sealed) const {
    if (sealed.size() < kNonceBytes + kTagBytes) return std::nullopt;
    const std::size_t size = sealed.size() - kNonceBytes - kTagBytes;
    std::vector<uint8_t> out(size);
    std::array<uint8_t, kTagBytes> tag{};
    std::copy(sealed.end() - kTagBytes, sealed.end(), tag.begin());
    auto key = sealingKey(policy_.codeKey, code);
    Cipher ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int length = 0;
    bool done =
        ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), sealed.data()) == 1 &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &length,
                          reinterpret_cast<const unsigned char*>(codeHash.data()),
                          static_cast<int>(codeHash.size())) == 1 &&
        EVP_DecryptUpdate(ctx.get(), out.data(), &length, sealed.data() + kNonceBytes,
                          static_cast<int>(size)) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes), tag.data()) == 1 &&
        EVP_DecryptFinal_ex(ctx.get(), out.data() + length, &length) == 1;
    OPENSSL_cleanse(key.data(), key.size());
    if (!done) {
        ERR_clear_error();
        return std::nullopt;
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
    auto found = store_.findTransfer(codeHash, false);
    lock.unlock();

    // An unknown code is hashed against a salt of its own, so that its answer takes as
    // long as a wrong PIN's and tells nothing about which codes exist.
    static const std::vector<uint8_t> kNoSalt(kSaltBytes, 0);
    const std::vector<uint8_t>& salt = found ? found->pinSalt : kNoSalt;
    auto expected = hashPin(code, pin, salt);

    lock.lock();
    auto record = store_.findTransfer(codeHash, false);
    // Another request may have changed the transfer while the PIN was hashed; the
    // salt and hash never change, so the verdict holds, and the state is read afresh.
    if (!record || !found || !sameBytes(record->pinSalt, found->pinSalt)) return std::nullopt;
    if (!sameBytes(expected, record->pinHash)) {
        if (countsPinFailures(record->state)) {
            record->pinFailures += 1;
            if (record->pinFailures >= kMaxPinFailures) record->state = TransferState::Locked;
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

bool SaveTransfer::upload(const std::string& code, const std::string& pin, std::vector<uint8_t> save,
                          const std::string& sender) {
    std::unique_lock lock(storeLock_, std::defer_lock);
    auto record = open(lock, code, pin, {TransferState::Issued});
    if (!record) return false;
    // Sealing megabytes takes a while: other requests go on meanwhile.
    lock.unlock();
    std::vector<uint8_t> sealed = seal(code, record->codeHash, save);
    save = {};
    lock.lock();
    auto now = clock_.nowSeconds();
    record = store_.findTransfer(record->codeHash, false);
    if (!record || record->state != TransferState::Issued) return false;
    if (store_.countUploadsFromSince(sender, now - kDaySeconds) >= policy_.uploadsPerAddressPerDay)
        return false;
    store_.storeUpload(record->codeHash, sealed, sender, now);
    return true;
}

bool SaveTransfer::withdraw(const std::string& code, const std::string& pin) {
    std::unique_lock lock(storeLock_, std::defer_lock);
    auto record =
        open(lock, code, pin, {TransferState::Issued, TransferState::Uploaded, TransferState::Downloaded});
    if (!record) return false;
    record->state = TransferState::Withdrawn;
    store_.updateTransfer(*record);
    return true;
}

std::optional<std::vector<uint8_t>> SaveTransfer::download(const std::string& code, const std::string& pin) {
    std::unique_lock lock(storeLock_, std::defer_lock);
    auto record = open(lock, code, pin, {TransferState::Uploaded, TransferState::Downloaded});
    if (!record) return std::nullopt;
    auto stored = store_.findTransfer(record->codeHash, true);
    if (!stored || !stored->payload) return std::nullopt;
    if (record->state != TransferState::Downloaded) {
        record->state = TransferState::Downloaded;
        store_.updateTransfer(*record);
    }
    lock.unlock();
    auto save = unseal(code, record->codeHash, *stored->payload);
    if (!save) throw std::runtime_error("a stored save does not open");
    return save;
}

bool SaveTransfer::check(const std::string& code, const std::string& pin,
                         const std::vector<uint8_t>& received) {
    std::unique_lock lock(storeLock_, std::defer_lock);
    auto record = open(lock, code, pin, {TransferState::Downloaded});
    if (!record) return false;
    auto stored = store_.findTransfer(record->codeHash, true);
    if (!stored || !stored->payload) return false;
    lock.unlock();
    auto save = unseal(code, record->codeHash, *stored->payload);
    if (!save) throw std::runtime_error("a stored save does not open");
    if (!sameBytes(*save, received)) return false;
    save = {};
    stored = {};
    lock.lock();
    // Accepted only if nothing ended the transfer while the bytes were compared.
    record = store_.findTransfer(record->codeHash, false);
    if (!record || record->state != TransferState::Downloaded) return false;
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

// Moving a save through the server: the six transfer requests, and the rules
// behind them (code and PIN issue, expiry, PIN tries, one-time use, size).
#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <type_traits>

#include "ServerTestSupport.h"
#include "server/Base64.h"
#include "server/Database.h"
#include "server/SaveTransfer.h"
#include "server/Validate.h"

namespace velmora::server {
namespace {

using test::CoreFixture;
using test::fakeSave;
using test::pairs;
using test::post;

constexpr const char* kSender = "AbCdEfGhIjKlMnOp";
constexpr const char* kQuery = "xram=5000&xtime=1700000000123";

class SaveTransferFlow : public ::testing::Test {
  protected:
    explicit SaveTransferFlow(ServerSettings settings = {}) : f(std::move(settings)) {}

    HttpResponse call(const std::string& name, Form fields) {
        return f.core.handle(post("/ikou_ver2/" + name + ".php", kQuery, encodeForm(fields)));
    }
    bool ok(const std::string& name, Form fields) {
        return call(name, std::move(fields)).body.rfind("res_stat=ok", 0) == 0;
    }

    Form keyFields(const std::string& code, const std::string& pin) {
        return {{"savekey", code}, {"rand_id", pin}, {"app_id", "201"}};
    }
    Form withSave(const std::string& code, const std::string& pin, const std::vector<uint8_t>& save) {
        Form form{{"jsonStr", base64Encode(save)}};
        for (auto& field : keyFields(code, pin)) form.push_back(field);
        return form;
    }
    // Issues a code and uploads `save` under it.
    IssuedTransfer send(const std::vector<uint8_t>& save) {
        auto issued = pairs(call("get_savekey", {{"app_id", "201"}, {"qm_user_id", kSender}}));
        IssuedTransfer t{issued["savekey"], issued["rand_id"]};
        EXPECT_TRUE(ok("save_json", withSave(t.savekey, t.randId, save)));
        return t;
    }
    std::string wrongPin(const std::string& pin) { return pin == "0000" ? "0001" : "0000"; }
    TransferState stateOf(const std::string& code) {
        return f.store.findTransfer(f.codeHash(code)).value().state;
    }

    CoreFixture f;
};

TEST_F(SaveTransferFlow, ASaveTravelsFromSenderToReceiverOnce) {
    auto save = fakeSave(20000);
    HttpResponse issued = call("get_savekey", {{"app_id", "201"}, {"qm_user_id", kSender}});
    auto answer = pairs(issued);
    EXPECT_EQ(answer["res_stat"], "ok");
    ASSERT_TRUE(normaliseTransferCode(answer["savekey"]));
    EXPECT_EQ(*normaliseTransferCode(answer["savekey"]), answer["savekey"]);
    ASSERT_TRUE(isPin(answer["rand_id"]));
    std::string code = answer["savekey"], pin = answer["rand_id"];

    auto uploaded = pairs(call("save_json", withSave(code, pin, save)));
    EXPECT_EQ(uploaded["res_stat"], "ok");
    EXPECT_EQ(uploaded["savekey"], code);
    EXPECT_EQ(uploaded["rand_id"], pin);

    auto fetched = pairs(call("save_get", keyFields(code, pin)));
    EXPECT_EQ(fetched["res_stat"], "ok");
    EXPECT_EQ(fetched["savekey"], code);
    EXPECT_EQ(fetched["rand_id"], pin);
    EXPECT_EQ(base64Decode(fetched["jsonStr"], 1 << 20), save);

    EXPECT_TRUE(ok("save_check", withSave(code, pin, save)));
    EXPECT_TRUE(ok("save_comp", keyFields(code, pin)));
    EXPECT_EQ(stateOf(code), TransferState::Completed);

    // Used up: neither the download nor the check works again.
    EXPECT_EQ(call("save_get", keyFields(code, pin)).body, "res_stat=ng");
    EXPECT_FALSE(ok("save_check", withSave(code, pin, save)));
    EXPECT_FALSE(f.store.findTransfer(f.codeHash(code))->payload);
}

TEST_F(SaveTransferFlow, ACodeTypedInLowerCaseIsAnsweredInItsOwnForm) {
    // The receiver compares the answer's code with the one inside the file, which is upper case.
    auto save = fakeSave();
    auto t = send(save);
    std::string lower = t.savekey;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto fetched = pairs(call("save_get", keyFields(lower, t.randId)));
    EXPECT_EQ(fetched["res_stat"], "ok");
    EXPECT_EQ(fetched["savekey"], t.savekey);
}

TEST_F(SaveTransferFlow, TheDownloadMayBeRepeatedUntilTheCheckIsAccepted) {
    auto save = fakeSave();
    auto t = send(save);
    EXPECT_TRUE(ok("save_get", keyFields(t.savekey, t.randId)));
    EXPECT_TRUE(ok("save_get", keyFields(t.savekey, t.randId)));
    EXPECT_TRUE(ok("save_check", withSave(t.savekey, t.randId, save)));
    EXPECT_FALSE(ok("save_get", keyFields(t.savekey, t.randId)));
}

TEST_F(SaveTransferFlow, TheCheckRefusesBytesThatDifferFromTheUpload) {
    auto save = fakeSave();
    auto t = send(save);
    EXPECT_FALSE(ok("save_check", withSave(t.savekey, t.randId, save))) << "a check before the download";
    ASSERT_TRUE(ok("save_get", keyFields(t.savekey, t.randId)));
    auto damaged = save;
    damaged[200] ^= 1;
    EXPECT_FALSE(ok("save_check", withSave(t.savekey, t.randId, damaged)));
    EXPECT_FALSE(ok("save_comp", keyFields(t.savekey, t.randId))) << "no completion before an accepted check";
    EXPECT_TRUE(ok("save_check", withSave(t.savekey, t.randId, save)));
}

TEST_F(SaveTransferFlow, AWithdrawnSaveCannotBeFetched) {
    auto t = send(fakeSave());
    EXPECT_TRUE(ok("save_can", keyFields(t.savekey, t.randId)));
    EXPECT_EQ(stateOf(t.savekey), TransferState::Withdrawn);
    EXPECT_FALSE(ok("save_get", keyFields(t.savekey, t.randId)));
    EXPECT_FALSE(ok("save_can", keyFields(t.savekey, t.randId)));
}

TEST_F(SaveTransferFlow, ANewSendWithdrawsTheDevicesEarlierOne) {
    auto first = send(fakeSave());
    auto second = send(fakeSave(5000, 0x11));
    EXPECT_NE(first.savekey, second.savekey);
    EXPECT_FALSE(ok("save_get", keyFields(first.savekey, first.randId)));
    EXPECT_TRUE(ok("save_get", keyFields(second.savekey, second.randId)));
}

TEST_F(SaveTransferFlow, TooManyWrongPinsLockTheTransferForGood) {
    auto t = send(fakeSave());
    for (int i = 1; i < SaveTransfer::kMaxPinFailures; ++i) {
        EXPECT_FALSE(ok("save_get", keyFields(t.savekey, wrongPin(t.randId))));
    }
    EXPECT_EQ(stateOf(t.savekey), TransferState::Uploaded);
    EXPECT_FALSE(ok("save_get", keyFields(t.savekey, wrongPin(t.randId))));
    EXPECT_EQ(stateOf(t.savekey), TransferState::Locked);
    EXPECT_FALSE(ok("save_get", keyFields(t.savekey, t.randId))) << "even the right PIN";
    EXPECT_FALSE(f.store.findTransfer(f.codeHash(t.savekey))->payload);
}

TEST_F(SaveTransferFlow, TransfersExpire) {
    auto late = send(fakeSave());
    f.clock.advance(24 * 60 * 60 - 1);
    EXPECT_TRUE(ok("save_get", keyFields(late.savekey, late.randId)));
    f.clock.advance(1);
    EXPECT_FALSE(ok("save_get", keyFields(late.savekey, late.randId)));
    EXPECT_EQ(stateOf(late.savekey), TransferState::Expired);
    EXPECT_FALSE(f.store.findTransfer(f.codeHash(late.savekey))->payload);
}

TEST_F(SaveTransferFlow, AnUploadNeedsItsCodeAndComesOnce) {
    auto issued = pairs(call("get_savekey", {{"app_id", "201"}, {"qm_user_id", kSender}}));
    std::string code = issued["savekey"], pin = issued["rand_id"];
    EXPECT_FALSE(ok("save_json", withSave(code, wrongPin(pin), fakeSave())));
    EXPECT_FALSE(ok("save_get", keyFields(code, pin))) << "nothing uploaded yet";
    EXPECT_TRUE(ok("save_json", withSave(code, pin, fakeSave())));
    EXPECT_FALSE(ok("save_json", withSave(code, pin, fakeSave(4096, 0x22)))) << "a second upload";
    EXPECT_FALSE(ok("save_json", withSave("ABCDEFGH", "1234", fakeSave()))) << "a code never issued";
}

TEST_F(SaveTransferFlow, UploadsMustBeDatabaseFilesWithinTheSizeLimit) {
    auto issued = pairs(call("get_savekey", {{"app_id", "201"}, {"qm_user_id", kSender}}));
    std::string code = issued["savekey"], pin = issued["rand_id"];
    std::vector<uint8_t> notDatabase(4096, 'x');
    EXPECT_FALSE(ok("save_json", withSave(code, pin, notDatabase)));
    EXPECT_FALSE(ok("save_json", withSave(code, pin, fakeSave(99))));
    EXPECT_FALSE(ok("save_json", withSave(code, pin, fakeSave((8u << 20) + 1))));
    Form broken = withSave(code, pin, fakeSave());
    broken[0].value += "=";
    EXPECT_FALSE(ok("save_json", broken));
    // None of these cost a PIN try.
    EXPECT_EQ(f.store.findTransfer(f.codeHash(code))->pinFailures, 0);
    EXPECT_TRUE(ok("save_json", withSave(code, pin, fakeSave(8u << 20))));
}

TEST_F(SaveTransferFlow, MalformedRequestsAreRefusedWithoutStateChange) {
    auto t = send(fakeSave());
    struct Case {
        const char* why;
        std::string query;
        Form fields;
        std::string contentType = "application/x-www-form-urlencoded";
    };
    std::vector<Case> cases = {
        {"another game", kQuery, {{"savekey", t.savekey}, {"rand_id", t.randId}, {"app_id", "7"}}},
        {"no app id", kQuery, {{"savekey", t.savekey}, {"rand_id", t.randId}}},
        {"short code", kQuery, {{"savekey", t.savekey.substr(1)}, {"rand_id", t.randId}, {"app_id", "201"}}},
        {"PIN with a letter", kQuery, {{"savekey", t.savekey}, {"rand_id", "12a4"}, {"app_id", "201"}}},
        {"code twice",
         kQuery,
         {{"savekey", t.savekey}, {"savekey", t.savekey}, {"rand_id", t.randId}, {"app_id", "201"}}},
        {"bad cache-buster", "xram=0&xtime=1", keyFields(t.savekey, t.randId)},
        {"JSON content", kQuery, keyFields(t.savekey, t.randId), "application/json"},
    };
    for (const auto& c : cases) {
        HttpResponse res =
            f.core.handle(post("/ikou_ver2/save_get.php", c.query, encodeForm(c.fields), c.contentType));
        EXPECT_EQ(res.body, "res_stat=ng") << c.why;
    }
    EXPECT_EQ(call("get_savekey", {{"app_id", "201"}, {"qm_user_id", "tooShort"}}).body, "res_stat=ng");
    EXPECT_EQ(stateOf(t.savekey), TransferState::Uploaded);
    EXPECT_EQ(f.store.findTransfer(f.codeHash(t.savekey))->pinFailures, 0);
}

TEST_F(SaveTransferFlow, EveryWrongPinCountsOnEveryEndpointInEveryUsableState) {
    struct Case {
        const char* endpoint;
        TransferState state;
        bool withSave;
    };
    const std::vector<Case> cases = {
        {"save_json", TransferState::Issued, true},      {"save_can", TransferState::Issued, false},
        {"save_can", TransferState::Uploaded, false},    {"save_get", TransferState::Uploaded, false},
        {"save_get", TransferState::Downloaded, false},  {"save_check", TransferState::Downloaded, true},
        {"save_comp", TransferState::Downloaded, false}, {"save_comp", TransferState::Checked, false},
        {"save_get", TransferState::Checked, false},     {"save_json", TransferState::Checked, true},
    };
    for (const auto& c : cases) {
        const std::string why = std::string(c.endpoint) + " in state " + transferStateName(c.state);
        auto save = fakeSave();
        auto issued = pairs(call("get_savekey", {{"app_id", "201"}, {"qm_user_id", kSender}}));
        std::string code = issued["savekey"], pin = issued["rand_id"];
        if (c.state != TransferState::Issued) {
            ASSERT_TRUE(ok("save_json", withSave(code, pin, save))) << why;
        }
        if (c.state == TransferState::Downloaded || c.state == TransferState::Checked) {
            ASSERT_TRUE(ok("save_get", keyFields(code, pin))) << why;
        }
        if (c.state == TransferState::Checked) {
            ASSERT_TRUE(ok("save_check", withSave(code, pin, save))) << why;
        }
        ASSERT_EQ(stateOf(code), c.state) << why;

        for (int tries = 1; tries < SaveTransfer::kMaxPinFailures; ++tries) {
            Form wrong = c.withSave ? withSave(code, wrongPin(pin), save) : keyFields(code, wrongPin(pin));
            EXPECT_FALSE(ok(c.endpoint, wrong)) << why;
            EXPECT_EQ(f.store.findTransfer(f.codeHash(code))->pinFailures, tries) << why;
        }
        EXPECT_EQ(stateOf(code), c.state) << why;
        Form wrong = c.withSave ? withSave(code, wrongPin(pin), save) : keyFields(code, wrongPin(pin));
        EXPECT_FALSE(ok(c.endpoint, wrong)) << why;
        EXPECT_EQ(stateOf(code), TransferState::Locked) << why;
        EXPECT_FALSE(ok("save_comp", keyFields(code, pin))) << why << ": even the right PIN";
    }
}

TEST_F(SaveTransferFlow, TheRightPinClearsTheCountOfWrongOnes) {
    auto t = send(fakeSave());
    for (int round = 0; round < 3; ++round) {
        for (int i = 1; i < SaveTransfer::kMaxPinFailures; ++i)
            EXPECT_FALSE(ok("save_get", keyFields(t.savekey, wrongPin(t.randId))));
        EXPECT_EQ(f.store.findTransfer(f.codeHash(t.savekey))->pinFailures,
                  SaveTransfer::kMaxPinFailures - 1);
        EXPECT_TRUE(ok("save_get", keyFields(t.savekey, t.randId))) << "round " << round;
        EXPECT_EQ(f.store.findTransfer(f.codeHash(t.savekey))->pinFailures, 0);
    }
    EXPECT_EQ(stateOf(t.savekey), TransferState::Downloaded);
}

// The times of `calls` runs of `what`, sorted; when `what` gives a duration, that is its time.
template <class F>
std::vector<std::chrono::microseconds> sortedTimes(int calls, F&& what) {
    std::vector<std::chrono::microseconds> took;
    for (int i = 0; i < calls; ++i) {
        auto started = std::chrono::steady_clock::now();
        if constexpr (std::is_void_v<decltype(what())>) {
            what();
            took.push_back(std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - started));
        } else {
            took.push_back(std::chrono::duration_cast<std::chrono::microseconds>(what()));
        }
    }
    std::sort(took.begin(), took.end());
    return took;
}

template <class F>
std::chrono::microseconds medianTime(int calls, F&& what) {
    auto took = sortedTimes(calls, std::forward<F>(what));
    return took[took.size() / 2];
}

TEST_F(SaveTransferFlow, AnUnknownCodeCostsAsMuchAsAWrongPin) {
    auto t = send(fakeSave());
    // The other code is well formed and unknown.
    std::string unknown = t.savekey == "AAAAAAAA" ? "BBBBBBBB" : "AAAAAAAA";
    // Wrong PINs lock the transfer first; the time of a locked one counts as well.
    for (int i = 0; i < SaveTransfer::kMaxPinFailures; ++i)
        EXPECT_FALSE(ok("save_can", keyFields(t.savekey, wrongPin(t.randId))));
    ASSERT_EQ(stateOf(t.savekey), TransferState::Locked);
    struct Case {
        const char* endpoint;
        std::string code;
        std::string pin;
        std::chrono::microseconds fastest = std::chrono::microseconds::max();
    };
    std::vector<Case> cases{{"save_can", t.savekey, wrongPin(t.randId)},
                            {"save_get", unknown, t.randId},
                            {"save_comp", unknown, "0000"},
                            {"save_get", t.savekey, t.randId}};
    // The cases take turns, so that other work on the machine falls on all of them alike;
    // it only ever adds to a run's time, so each case's fastest run shows its own work.
    for (int round = 0; round < 40; ++round) {
        for (auto& c : cases) {
            auto started = std::chrono::steady_clock::now();
            EXPECT_FALSE(ok(c.endpoint, keyFields(c.code, c.pin))) << c.endpoint << " " << c.code;
            c.fastest = std::min(c.fastest, std::chrono::duration_cast<std::chrono::microseconds>(
                                                std::chrono::steady_clock::now() - started));
        }
    }
    const auto wrongPinTime = cases.front().fastest;
    for (const auto& c : cases) {
        EXPECT_GT(c.fastest * 2, wrongPinTime) << c.endpoint << " " << c.code;
        EXPECT_LT(c.fastest, wrongPinTime * 2) << c.endpoint << " " << c.code;
    }
}

TEST_F(SaveTransferFlow, CodesAreStoredUnderAKeyedHash) {
    auto t = send(fakeSave());
    EXPECT_TRUE(f.store.findTransfer(SaveTransfer::hashCode(test::kCodeKey, t.savekey)));
    EXPECT_NE(SaveTransfer::hashCode("another key of the code hashes", t.savekey),
              SaveTransfer::hashCode(test::kCodeKey, t.savekey));
    // Not the plain SHA-256 of the code, which 2^40 tries would find.
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(t.savekey.data()), t.savekey.size(), digest);
    std::string plain;
    for (unsigned char b : digest) {
        const char* hex = "0123456789abcdef";
        plain += hex[b >> 4];
        plain += hex[b & 15];
    }
    EXPECT_FALSE(f.store.findTransfer(plain));
    // A key too short to be a secret is refused.
    std::mutex lock;
    EXPECT_THROW(SaveTransfer(f.store, f.clock, f.random, lock, {3600, 20, "short"}), std::invalid_argument);
}

ServerSettings withQuotas(int64_t codesPerDevice, int64_t uploadsPerAddress) {
    ServerSettings s;
    s.transfersPerDevicePerDay = codesPerDevice;
    s.uploadsPerAddressPerDay = uploadsPerAddress;
    return s;
}

class SaveTransferQuota : public SaveTransferFlow {
  protected:
    SaveTransferQuota() : SaveTransferFlow(withQuotas(3, 60)) {}
    std::string issue(const std::string& device) {
        return call("get_savekey", {{"app_id", "201"}, {"qm_user_id", device}}).body.substr(0, 11);
    }
};

TEST_F(SaveTransferQuota, ADeviceGetsItsDaysShareOfCodesAndNoMore) {
    struct Step {
        int64_t advanceSeconds;
        std::string device;
        std::string answer;
    };
    const std::string other = "ZyXwVuTsRqPoNmLk";
    const std::vector<Step> steps = {
        {0, kSender, "res_stat=ok"}, {3600, kSender, "res_stat=ok"}, {3600, kSender, "res_stat=ok"},
        {0, kSender, "res_stat=ng"}, {0, other, "res_stat=ok"},      {22 * 3600 - 1, kSender, "res_stat=ng"},
        {1, kSender, "res_stat=ok"}, {0, kSender, "res_stat=ng"},    {3600, kSender, "res_stat=ok"},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        f.clock.advance(steps[i].advanceSeconds);
        EXPECT_EQ(issue(steps[i].device), steps[i].answer) << "step " << i;
    }
}

TEST(SaveTransferLocking, PinHashingHoldsUpNoOtherRequest) {
    test::CoreFixture f;
    auto issued = test::pairs(f.core.handle(post("/ikou_ver2/get_savekey.php", kQuery,
                                                 encodeForm({{"app_id", "201"}, {"qm_user_id", kSender}}))));
    std::atomic<bool> done{false};
    std::vector<std::thread> guessing;
    for (int i = 0; i < 3; ++i) {
        guessing.emplace_back([&] {
            // Unknown codes: each costs a full PIN hash, and none locks anything.
            while (!done) {
                f.core.handle(
                    post("/ikou_ver2/save_get.php", kQuery,
                         encodeForm({{"savekey", "ZZZZZZZZ"}, {"rand_id", "1234"}, {"app_id", "201"}})));
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Spread over a span much longer than one hash, so that the hashing threads are seen.
    auto took = medianTime(150, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(test::pairs(f.core.handle(test::get("/api_v1/get_time.php")))["result"], "OK1");
        return std::chrono::steady_clock::now() - started;
    });
    done = true;
    for (auto& t : guessing) t.join();
    // With the hashing under the lock, get_time waits for one hash (milliseconds) nearly every time.
    EXPECT_LT(took, std::chrono::microseconds(1000)) << took.count() << " us";
}

// One issue draws 32 bytes for the code, 32 for the PIN and 16 for the salt.
std::vector<uint8_t> issueDraw(uint8_t value) {
    return std::vector<uint8_t>(80, value);
}

TEST(SaveTransferRules, ACodeAlreadyTakenIsDrawnAgain) {
    ServerStore store(":memory:");
    test::FixedClock clock;
    std::vector<uint8_t> script = issueDraw(3);
    for (uint8_t v : {3, 4}) {
        auto more = issueDraw(v);
        script.insert(script.end(), more.begin(), more.end());
    }
    test::ScriptedBytes random(script);
    std::mutex lock;
    SaveTransfer transfer(store, clock, random, lock, {3600, 20, test::kCodeKey});
    auto first = transfer.issue("AAAAAAAAAAAAAAAA");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->savekey, "DDDDDDDD");
    EXPECT_EQ(first->randId, "3333");
    auto second = transfer.issue("BBBBBBBBBBBBBBBB");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->savekey, "EEEEEEEE");
    EXPECT_EQ(second->randId, "4444");
}

TEST(SaveTransferRules, AnIssueGivesUpRatherThanReuseACode) {
    ServerStore store(":memory:");
    test::FixedClock clock;
    test::ScriptedBytes same({3});
    std::mutex lock;
    SaveTransfer transfer(store, clock, same, lock, {3600, 20, test::kCodeKey});
    transfer.issue("AAAAAAAAAAAAAAAA");
    EXPECT_THROW(transfer.issue("BBBBBBBBBBBBBBBB"), std::runtime_error);
    EXPECT_EQ(store.countTransfersOf("BBBBBBBBBBBBBBBB"), 0);
}

TEST(SaveTransferRules, NeitherCodeNorPinIsStoredInClear) {
    auto path = test::testDir() / "server.db";
    test::FixedClock clock;
    OpenSslRandomBytes random;
    IssuedTransfer issued;
    {
        ServerStore store(path.string());
        std::mutex lock;
        SaveTransfer transfer(store, clock, random, lock, {3600, 20, test::kCodeKey});
        issued = transfer.issue("AbCdEfGhIjKlMnOp").value();
    }
    std::string file;
    for (const char* suffix : {"", "-wal"}) {
        std::ifstream in(path.string() + suffix, std::ios::binary);
        file.append(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_NE(file.find("AbCdEfGhIjKlMnOp"), std::string::npos) << "the file was read";
    EXPECT_EQ(file.find(issued.savekey), std::string::npos);
    EXPECT_EQ(file.find(issued.savekey + ":" + issued.randId), std::string::npos);
}

// A save as the game sends it: its own transfer code in its "savekey" row.
std::vector<uint8_t> saveHolding(const std::string& code) {
    auto save = fakeSave(8192);
    const std::string row = "savekey" + code + "the diver's own words";
    std::copy(row.begin(), row.end(), save.begin() + 200);
    return save;
}

// The database file and its journal, as anyone who may read the data folder reads them.
std::string fileBytes(const std::filesystem::path& db) {
    std::string bytes;
    for (const char* suffix : {"", "-wal"}) {
        std::ifstream in(db.string() + suffix, std::ios::binary);
        bytes.append(std::istreambuf_iterator<char>(in), {});
    }
    return bytes;
}

TEST(SaveTransferRules, AStoredSaveGivesNeitherItsCodeNorItsContentToTheFile) {
    auto path = test::testDir() / "server.db";
    std::string code;
    std::vector<uint8_t> save;
    {
        CoreFixture f({}, path.string());
        auto issued = pairs(f.core.handle(post("/ikou_ver2/get_savekey.php", kQuery,
                                               encodeForm({{"app_id", "201"}, {"qm_user_id", kSender}}))));
        code = issued["savekey"];
        const std::string pin = issued["rand_id"];
        save = saveHolding(code);
        Form keys{{"savekey", code}, {"rand_id", pin}, {"app_id", "201"}};
        Form upload{{"jsonStr", base64Encode(save)}};
        upload.insert(upload.end(), keys.begin(), keys.end());
        ASSERT_EQ(
            pairs(f.core.handle(post("/ikou_ver2/save_json.php", kQuery, encodeForm(upload))))["res_stat"],
            "ok");
        ASSERT_TRUE(f.store.findTransfer(f.codeHash(code))->payload);

        auto file = fileBytes(path);
        ASSERT_NE(file.find(kSender), std::string::npos) << "the file was read";
        EXPECT_EQ(file.find(code), std::string::npos) << "the code is in the file";
        EXPECT_EQ(file.find("the diver's own words"), std::string::npos)
            << "the save is in the file in clear";

        // The receiver still gets the very bytes that were sent, and the check accepts them.
        auto fetched = pairs(f.core.handle(post("/ikou_ver2/save_get.php", kQuery, encodeForm(keys))));
        EXPECT_EQ(base64Decode(fetched["jsonStr"], 1 << 20), save);
        EXPECT_EQ(f.core.handle(post("/ikou_ver2/save_check.php", kQuery, encodeForm(upload))).body,
                  "res_stat=ok");
    }
    // After the check the save is deleted, and leaves no trace in the file either.
    EXPECT_EQ(fileBytes(path).find(code), std::string::npos);
}

TEST(SaveTransferRules, AStoredSaveOpensWithItsOwnCodeAndRowOnly) {
    test::CoreFixture f;
    std::mutex lock;
    SaveTransfer transfer(f.store, f.clock, f.random, lock, {3600, 20, test::kCodeKey});
    const auto save = saveHolding("ABCDEFGH");
    const std::string row = f.codeHash("ABCDEFGH");
    auto sealed = transfer.seal("ABCDEFGH", row, save);
    EXPECT_EQ(transfer.unseal("ABCDEFGH", row, sealed), save);
    EXPECT_FALSE(transfer.unseal("ABCDEFGJ", row, sealed)) << "another code";
    EXPECT_FALSE(transfer.unseal("ABCDEFGH", f.codeHash("ABCDEFGJ"), sealed)) << "another transfer's row";
    SaveTransfer otherKey(f.store, f.clock, f.random, lock, {3600, 20, "another key of the code hashes"});
    EXPECT_FALSE(otherKey.unseal("ABCDEFGH", row, sealed)) << "another server's key";
    auto damaged = sealed;
    damaged[damaged.size() / 2] ^= 1;
    EXPECT_FALSE(transfer.unseal("ABCDEFGH", row, damaged)) << "a damaged file";
}

TEST(SaveTransferRules, AFileFromBeforeSealingLosesTheSavesItHeldInClear) {
    auto path = test::testDir() / "server.db";
    const std::string code = "KLMNPQRS";
    {
        // The transfers table as it was, with a save stored in clear.
        Database old(path.string());
        old.exec("PRAGMA journal_mode=WAL;");
        old.exec(
            "CREATE TABLE transfers (code_hash TEXT PRIMARY KEY, pin_salt BLOB NOT NULL, pin_hash BLOB NOT "
            "NULL, "
            "owner TEXT NOT NULL, state TEXT NOT NULL, created_at INTEGER NOT NULL, expires_at INTEGER NOT "
            "NULL, "
            "pin_failures INTEGER NOT NULL DEFAULT 0, payload BLOB);");
        const std::vector<uint8_t> salt(16, 1);
        const auto save = saveHolding(code);
        auto insert = old.prepare(
            "INSERT INTO transfers (code_hash, pin_salt, pin_hash, owner, state, created_at, expires_at, "
            "payload) "
            "VALUES (?1, ?2, ?2, ?3, 'uploaded', 1700000000, 1800000000, ?4)");
        insert.bind(1, CoreFixture::codeHash(code))
            .bindBlob(2, salt)
            .bind(3, std::string(kSender))
            .bindBlob(4, save);
        insert.step();
    }
    ASSERT_NE(fileBytes(path).find(code), std::string::npos) << "the old file holds the code";
    {
        ServerStore store(path.string());
        auto record = store.findTransfer(CoreFixture::codeHash(code));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->state, TransferState::Expired);
        EXPECT_FALSE(record->payload);
        // The store goes on working on the file it brought up to date.
        EXPECT_EQ(store.countUploadsFromSince("127.0.0.1", 0), 0);
    }
    const auto file = fileBytes(path);
    EXPECT_EQ(file.find(code), std::string::npos);
    EXPECT_EQ(file.find("the diver's own words"), std::string::npos);
    // Opened again, it is left as it is.
    ServerStore again(path.string());
    EXPECT_EQ(again.findTransfer(CoreFixture::codeHash(code))->state, TransferState::Expired);
}

class SaveTransferAddressQuota : public SaveTransferFlow {
  protected:
    SaveTransferAddressQuota() : SaveTransferFlow(withQuotas(20, 3)) {}

    // A code for a device of its own, and its upload from `address`: the answer's res_stat.
    std::string uploadAs(const std::string& device, const std::string& address) {
        auto issued = pairs(call("get_savekey", {{"app_id", "201"}, {"qm_user_id", device}}));
        if (issued["res_stat"] != "ok") return "no code";
        HttpRequest upload = post("/ikou_ver2/save_json.php", kQuery,
                                  encodeForm(withSave(issued["savekey"], issued["rand_id"], fakeSave())));
        upload.peer = address;
        return pairs(f.core.handle(upload))["res_stat"];
    }
};

TEST_F(SaveTransferAddressQuota, AnAddressUploadsItsDaysShareWhateverDeviceIdsItSends) {
    struct Step {
        int64_t advanceSeconds;
        const char* device;
        const char* address;
        const char* answer;
    };
    const std::vector<Step> steps = {
        {0, "DeviceAaaaaaaaaa", "127.0.0.5", "ok"},  {60, "DeviceBbbbbbbbbb", "127.0.0.5", "ok"},
        {60, "DeviceCccccccccc", "127.0.0.5", "ok"}, {60, "DeviceDddddddddd", "127.0.0.5", "ng"},
        {0, "DeviceEeeeeeeeee", "127.0.0.6", "ok"},  {24 * 3600 - 181, "DeviceFfffffffff", "127.0.0.5", "ng"},
        {1, "DeviceGggggggggg", "127.0.0.5", "ok"},  {0, "DeviceHhhhhhhhhh", "127.0.0.5", "ng"},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        f.clock.advance(steps[i].advanceSeconds);
        EXPECT_EQ(uploadAs(steps[i].device, steps[i].address), steps[i].answer) << "step " << i;
    }
}

}  // namespace
}  // namespace velmora::server

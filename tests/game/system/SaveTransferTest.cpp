// The save transfer between two devices, each with its own save store, through a scripted
// transfer service: send, cancel, receive, and every refusal leaving the receiver's save
// as it was and still writable.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/ScriptedTransport.h"
#include "engine/platform/headless/Headless.h"
#include "engine/storage/SqlConnection.h"
#include "engine/storage/Storage.h"
#include "support/FormBody.h"
#include "support/TempDir.h"
#include "system/MySqlLite.h"
#include "system/SaveTransfer.h"

namespace {

namespace fs = std::filesystem;
using Answer = rt::ScriptedTransport::Answer;

constexpr const char* CODE = "ABCD2345";
constexpr const char* PIN = "4821";

using testsupport::formBody;

// Reads through the runtime's storage with the file's folder given for both directories; the
// callback runner calls at once, so no frame is needed. Expects a file that exists and can be
// read.
std::vector<std::uint8_t> fileBytes(const fs::path& p) {
    rt::Storage s(rt::StorageSettings{p.parent_path(), p.parent_path()},
                  [](std::function<void()> f) { f(); });
    return *s.file(rt::FileRoot::Storage, p.filename().string())->read();
}

// The transfer service as the game relies on it: one code per upload, right PIN only, the
// check only for the bytes handed out, and a code used up once the check is accepted.
struct FakeService {
    // An issued code passes through these states: issued without an upload, uploaded, and used
    // after an accepted check. A cancel removes the entry altogether.
    struct Transfer {
        std::string pin;
        std::optional<std::string> upload;  // Base64, as received
        bool used = false;
    };
    std::map<std::string, Transfer> transfers;
    std::vector<std::string> paths;
    // Replaces the save handed out by save_get (a tampered or broken upload).
    std::optional<std::string> servedJson;
    // Answers given here by path come before the service's own logic, so an overridden request
    // changes no transfer: with save_check overridden, used stays false.
    std::map<std::string, Answer> overrides;

    std::optional<Answer> operator()(const rt::ScriptedTransport::Recorded& r) {
        const std::string path = r.path();
        paths.push_back(path);
        if (auto it = overrides.find(path); it != overrides.end()) return it->second;
        auto f = r.formVariables();
        const auto ng = Answer::ok("res_stat=ng");
        if (f.get("app_id") != "201") return ng;
        if (path == "/ikou_ver2/get_savekey.php") {
            // An id must be 16 long to get a code. The next line puts a fresh entry under the same
            // code, which discards an earlier upload and lets a test send again.
            if (f.get("qm_user_id").size() != 16) return ng;
            transfers[CODE] = Transfer{PIN, std::nullopt, false};
            return Answer::ok(formBody({{"res_stat", "ok"}, {"savekey", CODE}, {"rand_id", PIN}}));
        }
        auto it = transfers.find(f.get("savekey"));
        // Every path from here on needs a known code, its PIN and a code not yet used up. The
        // request that follows an accepted check is therefore refused as well.
        if (it == transfers.end() || it->second.pin != f.get("rand_id") || it->second.used) return ng;
        Transfer& t = it->second;
        if (path == "/ikou_ver2/save_json.php") {
            if (t.upload) return ng;
            t.upload = f.get("jsonStr");
            return Answer::ok(formBody({{"res_stat", "ok"}, {"savekey", CODE}, {"rand_id", PIN}}));
        }
        if (path == "/ikou_ver2/save_can.php") {
            transfers.erase(it);
            return Answer::ok("res_stat=ok");
        }
        if (!t.upload) return ng;
        if (path == "/ikou_ver2/save_get.php")
            return Answer::ok(formBody({{"res_stat", "ok"},
                                        {"savekey", CODE},
                                        {"rand_id", PIN},
                                        {"jsonStr", servedJson.value_or(*t.upload)}}));
        if (path == "/ikou_ver2/save_check.php") {
            // The check sends back the text it was handed, and it must match to the last
            // character, with the replacement counting as the text when one is set.
            if (f.get("jsonStr") != servedJson.value_or(*t.upload)) return ng;
            t.used = true;
            return Answer::ok("res_stat=ok");
        }
        if (path == "/ikou_ver2/save_comp.php") return Answer::ok("res_stat=ok");
        return ng;
    }
};

// One device: its own directories, save store and transfer.
struct Device {
    // Members are destroyed from the last to the first, so the transfer and the store go before
    // the storage they were given, and the folder goes last.
    storage_test::TempDir dir;
    std::unique_ptr<rt::Storage> storage;
    std::shared_ptr<MySqlLite> store;
    std::shared_ptr<SaveTransfer> transfer;

    explicit Device(rt::Runtime& rt, rt::StorageFaults faults = {}) {
        fs::create_directories(dir.path() / "app");
        storage_test::writeFile(dir.path() / "app" / "vemoDB_Master.db", "");
        open(rt, std::move(faults));
    }
    // Also serves as a restart: the folder and its files stay while everything in memory is
    // rebuilt. Transfer and store are released before the storage is replaced, since both were
    // given a raw pointer to it.
    void open(rt::Runtime& rt, rt::StorageFaults faults = {}) {
        transfer.reset();
        store.reset();
        storage =
            std::make_unique<rt::Storage>(rt::StorageSettings{dir.path() / "app", dir.path() / "storage"},
                                          [](std::function<void()> f) { f(); });
        storage->setFaults(std::move(faults));
        OneSQL::Environment env;
        env.storage = storage.get();
        env.calendar = rt::Calendar("Asia/Tokyo");
        store = std::make_shared<MySqlLite>("vemo", env);
        transfer = SaveTransfer::create(rt, store, {"transfer.example.test", 201, storage.get()});
    }
    fs::path savePath() const { return dir.path() / "storage" / "vemoDB.db"; }
    // The save file's rows as (key -> value), as a fresh start would read them.
    std::map<std::string, std::string> rows() const { return rowsAt(savePath()); }
    // A file that cannot be opened, or has no save table, gives an empty map, so at() on a missing
    // key throws and fails the test.
    static std::map<std::string, std::string> rowsAt(const fs::path& file) {
        std::map<std::string, std::string> out;
        rt::SqlConnection c;
        if (!c.open(file, rt::SqlConnection::Mode::ReadOnly)) return out;
        auto r = c.execute("SELECT key, value FROM etc_data_vemo");
        if (r)
            for (const auto& row : *r) out[row.text("key")] = row.text("value");
        return out;
    }
    void put(const std::string& key, SaveValue v) {
        store->data.set(key, std::move(v));
        ASSERT_TRUE(store->flush());
    }
};

// Two devices share one runtime, one transport and one service, so a code issued to the sender can
// be redeemed by the receiver. The members are public because the case tables change them through
// a SaveTransferTest reference.
class SaveTransferTest : public ::testing::Test {
  public:
    rt::Headless h;
    std::shared_ptr<rt::ScriptedTransport> net = rt::ScriptedTransport::install(h.runtime());
    FakeService service;
    Device sender{h.runtime()};
    Device receiver{h.runtime()};

    SaveTransferTest() {
        // The handler reads the service member at each request, so assigning a new FakeService
        // later takes effect without setting the handler again.
        net->setHandler([this](const rt::ScriptedTransport::Recorded& r) { return service(r); });
        // A save without loadOK 1 is refused on receipt. The gold values differ, 500 here and 7 on
        // the receiver, so the file shows whose save it holds.
        sender.put("loadOK", 1);
        sender.put("gold", 500);
        sender.put("playerName", "Mio");
        receiver.put("gold", 7);
    }

    void run(int frames = 10) {
        // Each frame advances 50 ms, so the default of 10 frames covers half a second.
        for (int i = 0; i < frames; ++i) h.stepWithMs(1, 50);
    }

    struct Sent {
        int calls = 0;
        int ok = -1;
        std::string code, pin;
    };
    Sent send() {
        Sent s;
        // The callback writes to the local s, so the whole exchange has to finish within the run
        // below.
        sender.transfer->sendSaveData([&s](int ok, const std::string& c, const std::string& p) {
            ++s.calls;
            s.ok = ok;
            s.code = c;
            s.pin = p;
        });
        run();
        return s;
    }
    // The callbacks' values, one entry per call.
    std::vector<int> receive(const std::string& code = CODE, const std::string& pin = PIN) {
        std::vector<int> calls;
        receiver.transfer->getSaveData(code, pin, [&calls](int ok) { calls.push_back(ok); });
        run();
        return calls;
    }
    // A database file made by hand, in Base64, for the service to hand out.
    std::string craftedJson(const std::function<void(rt::SqlConnection&)>& fill) {
        fs::path p = sender.dir.path() / "crafted.db";
        // A leftover from an earlier case would already have the table and make CREATE TABLE fail.
        fs::remove(p);
        {
            // The connection closes at the end of this block, before the bytes are read, so that
            // everything written is in the file.
            rt::SqlConnection c;
            EXPECT_TRUE(c.open(p, rt::SqlConnection::Mode::ReadWriteCreate).ok());
            fill(c);
        }
        return SaveTransfer::base64Encode(fileBytes(p));
    }
    // The service hands out a sound save of this code, changed by one statement.
    static std::function<void(SaveTransferTest&)> servesSaveAfter(std::string sql) {
        return [sql](SaveTransferTest& t) {
            t.service.servedJson = t.craftedJson([&sql](rt::SqlConnection& c) {
                saveTable(c);
                ASSERT_TRUE(c.execute(sql).ok()) << sql;
            });
        };
    }
    static void saveTable(rt::SqlConnection& c, const std::string& savekey = CODE,
                          const std::string& type = "P") {
        ASSERT_TRUE(c.execute("CREATE TABLE etc_data_vemo (key TEXT NOT NULL, value TEXT, type TEXT, "
                              "PRIMARY KEY (key ASC))")
                        .ok());
        ASSERT_TRUE(c.execute("INSERT INTO etc_data_vemo VALUES ('loadOK', '1', 'P')").ok());
        ASSERT_TRUE(c.execute("INSERT INTO etc_data_vemo VALUES ('gold', '900', 'P')").ok());
        // Code and type are parameters so that a case can spoil this one row: another code, or a
        // type the store does not know.
        ASSERT_TRUE(c.execute("INSERT INTO etc_data_vemo VALUES ('savekey', ?, ?)",
                              rt::SqlPositionalParams{savekey, type})
                        .ok());
    }

    // Looks at a refusal from three sides: the rows on disk are the old ones, a new flush works,
    // and neither temporary file is left. It leaves gold at 8, so a loop must set it back to 7
    // before the next case.
    void expectReceiverUntouchedAndWritable(const std::string& why) {
        EXPECT_FALSE(receiver.store->torikomiSaikidou) << why;
        EXPECT_EQ(receiver.rows().at("gold"), "7") << why;
        receiver.store->data.set("gold", 8);
        EXPECT_TRUE(receiver.store->flush()) << why;
        EXPECT_EQ(receiver.rows().at("gold"), "8") << why;
        EXPECT_FALSE(fs::exists(receiver.dir.path() / "storage" / "vemoDB.dbtmp")) << why;
        EXPECT_FALSE(fs::exists(receiver.dir.path() / "storage" / "vemoDB.dbnew")) << why;
    }
};

TEST_F(SaveTransferTest, SendGivesTheIssuedCodeAndPinAndUploadsABackupHoldingThem) {
    Sent s = send();
    EXPECT_EQ(s.calls, 1);
    EXPECT_EQ(s.ok, 1);
    EXPECT_EQ(s.code, CODE);
    EXPECT_EQ(s.pin, PIN);
    EXPECT_EQ(service.paths,
              (std::vector<std::string>{"/ikou_ver2/get_savekey.php", "/ikou_ver2/save_json.php"}));

    // Every request is a form POST over https with the cache-busting query.
    for (const auto& r : net->requests()) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.url.rfind("https://transfer.example.test/ikou_ver2/", 0), 0u) << r.url;
        auto q = r.queryVariables();
        int xram = std::stoi(q.get("xram"));
        EXPECT_GE(xram, 1);
        EXPECT_LE(xram, 10000);
        // sentAtMs is on the monotonic clock. Taking off the present monotonic time and adding the
        // present Unix time turns it into the wall time of sending: a request sent 300 ms ago must
        // carry the present Unix time less 300.
        EXPECT_EQ(std::stoll(q.get("xtime")),
                  r.sentAtMs - h.runtime().clock().monotonicMs() + h.runtime().clock().unixMs());
        EXPECT_EQ(r.header("Content-Type"), "application/x-www-form-urlencoded");
    }
    // The device got a 16-letter id at its first send and keeps it.
    const std::string id = sender.store->data.get("qm_user_id").toText();
    EXPECT_EQ(id.size(), 16u);
    for (char c : id) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c))) << id;
    EXPECT_EQ(net->requests()[0].formVariables().get("qm_user_id"), id);
    EXPECT_EQ(sender.rows().at("savekey"), CODE);
    EXPECT_EQ(sender.rows().at("rand_id"), PIN);
    // The second send must reuse the id. It also replaces the first upload, so the checks below
    // look at the file of this second send.
    send();
    EXPECT_EQ(sender.store->data.get("qm_user_id").toText(), id);

    // What went up is the backup with the PIN blanked; it still holds the code the receiver
    // checks, and no trace of the PIN's row is left in its pages.
    auto bytes = SaveTransfer::base64Decode(*service.transfers[CODE].upload);
    ASSERT_TRUE(bytes);
    const fs::path backup = sender.dir.path() / "storage" / "vemoDB_BACKUP.db";
    const fs::path uploaded = sender.dir.path() / "uploaded.db";
    storage_test::writeFile(uploaded, std::string(bytes->begin(), bytes->end()));
    auto expected = Device::rowsAt(backup);
    ASSERT_EQ(expected.at("rand_id"), PIN);
    expected["rand_id"] = "";
    EXPECT_EQ(Device::rowsAt(uploaded), expected);
    EXPECT_EQ(Device::rowsAt(uploaded).at("savekey"), CODE);
    // SQLite stores the text columns of a row one after another, so key, value and type stand in
    // the file as "rand_id4821P". Searching the raw pages for that run finds the PIN even where a
    // query would no longer return it.
    const std::string pinCell = std::string("rand_id") + PIN + "P";
    auto holds = [&](const std::vector<std::uint8_t>& file) {
        return std::search(file.begin(), file.end(), pinCell.begin(), pinCell.end()) != file.end();
    };
    EXPECT_TRUE(holds(fileBytes(backup))) << "the cell looked for is not the row's layout";
    EXPECT_FALSE(holds(*bytes));
    EXPECT_EQ(sender.rows().at("rand_id"), PIN);
    // The copy made for the upload does not stay behind.
    for (const char* tail : {"", "-journal", "-wal", "-shm"})
        EXPECT_FALSE(fs::exists(sender.dir.path() / "storage" / (std::string("vemoDB.dbsend") + tail)))
            << tail;
}

TEST_F(SaveTransferTest, ReceiveWithTheRightPinReplacesTheSaveAndWaitsForTheRestart) {
    ASSERT_EQ(send().ok, 1);
    net->clearRequests();
    EXPECT_EQ(receive(), std::vector<int>{1});
    EXPECT_TRUE(receiver.store->torikomiSaikidou);
    EXPECT_EQ(receiver.transfer->savekey, CODE);
    EXPECT_TRUE(service.transfers[CODE].used);
    // The third request tells the service that the import is complete. The code is used up by
    // then, so this service answers it with a refusal, and the import is still reported as 1.
    ASSERT_EQ(net->requests().size(), 3u);
    EXPECT_EQ(net->requests()[2].path(), "/ikou_ver2/save_comp.php");

    // Nothing more is written in this run; the next start loads the sender's save.
    receiver.store->data.set("gold", 1);
    // The file now holds the sender's save while memory still has the receiver's data, so a flush
    // here would overwrite the import; it is refused until the restart.
    EXPECT_FALSE(receiver.store->flush());
    EXPECT_EQ(receiver.rows().at("gold"), "500");
    EXPECT_EQ(receiver.rows().at("playerName"), "Mio");
    receiver.open(h.runtime());
    EXPECT_EQ(receiver.store->data.get("gold").toInt(), 500);
    EXPECT_EQ(receiver.store->data.get("playerName").toText(), "Mio");
    EXPECT_TRUE(receiver.store->flush());
}

TEST_F(SaveTransferTest, RefusedImportsLeaveTheOwnSaveAsItWasAndWritable) {
    struct Case {
        const char* name;
        std::function<void(SaveTransferTest&)> arrange;
        // Cases that leave this out use the right PIN, so that only the arranged change can cause
        // the refusal.
        std::string pin = PIN;
    };
    const std::vector<Case> cases = {
        {"wrong PIN", [](SaveTransferTest&) {}, "0000"},
        {"code already used", [](SaveTransferTest& t) { t.service.transfers[CODE].used = true; }},
        {"code expired (the service refuses)",
         [](SaveTransferTest& t) {
             t.service.overrides["/ikou_ver2/save_get.php"] = Answer::ok("res_stat=ng");
         }},
        {"not Base64", [](SaveTransferTest& t) { t.service.servedJson = "%%%not base64%%%"; }},
        {"not a database",
         [](SaveTransferTest& t) {
             t.service.servedJson = SaveTransfer::base64Encode(std::vector<std::uint8_t>(4096, 0x41));
         }},
        {"truncated database",
         [](SaveTransferTest& t) {
             // Half of the bytes are encoded afresh, so the text is sound Base64 and only the
             // database in it is broken.
             auto b = *SaveTransfer::base64Decode(*t.service.transfers[CODE].upload);
             b.resize(b.size() / 2);
             t.service.servedJson = SaveTransfer::base64Encode(b);
         }},
        {"larger than the limit",
         [](SaveTransferTest& t) {
             // A sound save of this code, only too large.
             t.service.servedJson = t.craftedJson([](rt::SqlConnection& c) {
                 saveTable(c);
                 // hex gives two characters per byte, so half the limit in zero bytes becomes a
                 // text about as long as the limit, and the rest of the file takes it over.
                 ASSERT_TRUE(
                     c.execute("INSERT INTO etc_data_vemo VALUES ('pad', hex(zeroblob(?)), 'P')",
                               rt::SqlPositionalParams{std::int64_t(SaveTransfer::MAX_SAVE_BYTES / 2)})
                         .ok());
             });
         }},
        {"far larger than the limit",
         [](SaveTransferTest& t) {
             t.service.servedJson = std::string(SaveTransfer::MAX_SAVE_BYTES * 2, 'A');
         }},
        {"a list of more elements than any save holds",
         [](SaveTransferTest& t) {
             t.service.servedJson = t.craftedJson([](rt::SqlConnection& c) {
                 saveTable(c);
                 // Each zero byte prints as "00" and becomes one newline, so 3 bytes would give 3
                 // newlines. One more than MAX_VALUE_ELEMENTS of them goes into a row of type A.
                 ASSERT_TRUE(c.execute("INSERT INTO etc_data_vemo VALUES ('big', replace(hex(zeroblob(?)), "
                                       "'00', char(10)), 'A')",
                                       rt::SqlPositionalParams{std::int64_t(OneSQL::MAX_VALUE_ELEMENTS + 1)})
                                 .ok());
             });
         }},
        {"a text longer than any save holds",
         [](SaveTransferTest& t) {
             t.service.servedJson = t.craftedJson([](rt::SqlConnection& c) {
                 saveTable(c);
                 // substr drops the first digit: with a limit of 10 the blob would have 6 bytes,
                 // hex would give 12 digits and 11 would be left, one over the limit.
                 ASSERT_TRUE(
                     c.execute("INSERT INTO etc_data_vemo VALUES ('big', substr(hex(zeroblob(?)), 2), 'P')",
                               rt::SqlPositionalParams{std::int64_t(OneSQL::MAX_VALUE_BYTES / 2 + 1)})
                         .ok());
             });
         }},
        {"another code inside",
         [](SaveTransferTest& t) {
             t.service.servedJson = t.craftedJson([](rt::SqlConnection& c) { saveTable(c, "ZZZZ9999"); });
         }},
        {"no savekey row", servesSaveAfter("DELETE FROM etc_data_vemo WHERE key = 'savekey'")},
        // Put in place, a save without a game would start a new one over the player's.
        {"no game in it", servesSaveAfter("DELETE FROM etc_data_vemo WHERE key = 'loadOK'")},
        {"a game record that is not 1",
         servesSaveAfter("UPDATE etc_data_vemo SET value = '0' WHERE key = 'loadOK'")},
        {"unknown type code",
         [](SaveTransferTest& t) {
             t.service.servedJson = t.craftedJson([](rt::SqlConnection& c) { saveTable(c, CODE, "X9"); });
         }},
        {"no save table",
         [](SaveTransferTest& t) {
             t.service.servedJson = t.craftedJson(
                 [](rt::SqlConnection& c) { ASSERT_TRUE(c.execute("CREATE TABLE other (a)").ok()); });
         }},
        {"a trigger beside the table",
         [](SaveTransferTest& t) {
             t.service.servedJson = t.craftedJson([](rt::SqlConnection& c) {
                 saveTable(c);
                 ASSERT_TRUE(c.execute("CREATE TRIGGER t AFTER INSERT ON etc_data_vemo BEGIN "
                                       "DELETE FROM etc_data_vemo; END")
                                 .ok());
             });
         }},
        {"an extra column",
         [](SaveTransferTest& t) {
             t.service.servedJson = t.craftedJson([](rt::SqlConnection& c) {
                 saveTable(c);
                 ASSERT_TRUE(c.execute("ALTER TABLE etc_data_vemo ADD COLUMN extra TEXT").ok());
             });
         }},
        {"check refused",
         [](SaveTransferTest& t) {
             t.service.overrides["/ikou_ver2/save_check.php"] = Answer::ok("res_stat=ng");
         }},
        {"check times out",
         [](SaveTransferTest& t) {
             // The right answer comes after 6000 ms, later than the 5 s the transfer waits, so it
             // counts for nothing.
             t.service.overrides["/ikou_ver2/save_check.php"] = Answer::ok("res_stat=ok", 6000);
         }},
        {"check answers garbage",
         [](SaveTransferTest& t) { t.service.overrides["/ikou_ver2/save_check.php"] = Answer::ok("%zz&&"); }},
        {"network error",
         [](SaveTransferTest& t) {
             t.service.overrides["/ikou_ver2/save_get.php"] = Answer::fail(rt::WebError::Network);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the overrides, the replaced save and the used code of the case before.
        service = FakeService{};
        ASSERT_EQ(send().ok, 1);
        c.arrange(*this);
        std::vector<int> calls;
        receiver.transfer->getSaveData(CODE, c.pin, [&calls](int ok) { calls.push_back(ok); });
        run(150);  // past the 5 s time-out
        EXPECT_EQ(calls, std::vector<int>{0});
        expectReceiverUntouchedAndWritable(c.name);
        receiver.put("gold", 7);
    }
}

TEST_F(SaveTransferTest, TheSavePutInPlaceIsOursNotTheReceivedFile) {
    // A received file with a foreign page size and a stray index still carries the rows; what
    // lands on disk is a database built here, with only the save table.
    ASSERT_EQ(send().ok, 1);
    service.servedJson = craftedJson([](rt::SqlConnection& c) {
        // The page size can be chosen this way only while the database is still empty, so this
        // precedes the creation of the table.
        ASSERT_TRUE(c.execute("PRAGMA page_size = 512").ok());
        saveTable(c);
    });
    EXPECT_EQ(receive(), std::vector<int>{1});
    rt::SqlConnection c;
    ASSERT_TRUE(c.open(receiver.savePath(), rt::SqlConnection::Mode::ReadOnly).ok());
    auto ps = c.execute("PRAGMA page_size");
    ASSERT_TRUE(ps.ok());
    EXPECT_NE(ps->begin()->integer(0), 512);
    EXPECT_EQ(receiver.rows().at("gold"), "900");
}

TEST_F(SaveTransferTest, ABackupThatFailsStopsTheSendAndTheReceive) {
    ASSERT_EQ(send().ok, 1);
    rt::StorageFaults faults;
    faults.failWrites.insert("vemoDB_BACKUP.db");
    sender.open(h.runtime(), faults);
    service.paths.clear();
    Sent s = send();
    EXPECT_EQ(s.ok, 0);
    EXPECT_EQ(s.code, "");
    EXPECT_EQ(service.paths, std::vector<std::string>{"/ikou_ver2/get_savekey.php"});

    // The receiver's backup is due (it just wrote) and cannot be made: nothing is imported.
    service = FakeService{};
    sender.open(h.runtime());
    ASSERT_EQ(send().ok, 1);
    receiver.open(h.runtime(), faults);
    // This write succeeds, as the fault hits only the backup file, and it makes the existing
    // backup out of date.
    receiver.put("gold", 6);
    EXPECT_EQ(receive(), std::vector<int>{0});
    EXPECT_FALSE(receiver.store->torikomiSaikidou);
    EXPECT_EQ(receiver.rows().at("gold"), "6");
    // The backup is made before the check, so its failure does not use up the code, which stays
    // good for another try.
    EXPECT_FALSE(service.transfers[CODE].used);
}

TEST_F(SaveTransferTest, ASaveThatCannotBePutInPlaceAfterTheCheckLeavesTheOldOneWorking) {
    ASSERT_EQ(send().ok, 1);
    rt::StorageFaults faults;
    // The fault stays set through the final helper, whose flush has to succeed: it stops the copy
    // over the save, not the store's own write.
    faults.failWrites.insert("vemoDB.db");
    receiver.open(h.runtime(), faults);
    EXPECT_EQ(receive(), std::vector<int>{0});
    EXPECT_TRUE(service.transfers[CODE].used);
    expectReceiverUntouchedAndWritable("copy over the save failed");
}

TEST_F(SaveTransferTest, AFailedUploadReportsNothingIssued) {
    service.overrides["/ikou_ver2/save_json.php"] = Answer::ok("res_stat=ng");
    Sent s = send();
    EXPECT_EQ(s.calls, 1);
    EXPECT_EQ(s.ok, 0);
    EXPECT_EQ(s.code, "");
    EXPECT_EQ(s.pin, "");
}

TEST_F(SaveTransferTest, AMalformedIssuedCodeIsNotStoredOrUsed) {
    // The code has the usual eight characters, but two of them are form separators, and the PIN
    // has two digits instead of four.
    service.overrides["/ikou_ver2/get_savekey.php"] =
        Answer::ok(formBody({{"res_stat", "ok"}, {"savekey", "AB&C=D12"}, {"rand_id", "12"}}));
    Sent s = send();
    EXPECT_EQ(s.ok, 0);
    EXPECT_EQ(sender.store->data.get("savekey").toText(), "");
    EXPECT_EQ(service.paths.size(), 1u);
}

TEST_F(SaveTransferTest, CancelWithdrawsTheSentSave) {
    ASSERT_EQ(send().ok, 1);
    std::vector<int> calls;
    sender.transfer->sendSaveCan(CODE, PIN, [&calls](int ok) { calls.push_back(ok); });
    run();
    EXPECT_EQ(calls, std::vector<int>{1});
    EXPECT_EQ(service.transfers.count(CODE), 0u);
    // The store leaves the keys to the dialog.
    EXPECT_EQ(sender.store->data.get("savekey").toText(), CODE);

    // The first cancel removed the code from the service, so a second one is refused and adds a 0,
    // and the receive below fails for the same reason.
    sender.transfer->sendSaveCan(CODE, PIN, [&calls](int ok) { calls.push_back(ok); });
    run();
    EXPECT_EQ(calls, (std::vector<int>{1, 0}));
    EXPECT_EQ(receive(), std::vector<int>{0});
}

TEST_F(SaveTransferTest, ABusyTransferAnswersTheSecondCallerAtOnce) {
    // Delayed by 500 ms so that the first send is still under way when the other two calls come.
    service.overrides["/ikou_ver2/get_savekey.php"] =
        Answer::ok(formBody({{"res_stat", "ok"}, {"savekey", CODE}, {"rand_id", PIN}}), 500);
    int first = 0;
    sender.transfer->sendSaveData([&first](int, const std::string&, const std::string&) { ++first; });
    std::vector<int> second;
    sender.transfer->sendSaveCan(CODE, PIN, [&second](int ok) { second.push_back(ok); });
    EXPECT_EQ(second, std::vector<int>{0});
    std::vector<int> third;
    sender.transfer->getSaveData(CODE, PIN, [&third](int ok) { third.push_back(ok); });
    EXPECT_EQ(third, std::vector<int>{0});
    // 30 frames make 1.5 s, enough for the delayed answer; the sizes below then show that the
    // refused callers are not called again.
    run(30);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second.size(), 1u);
    EXPECT_EQ(third.size(), 1u);
}

TEST(SaveTransferBase64, RoundTripsAndRefusesNonCanonicalText) {
    // The lengths leave remainders 0, 1 and 2 when divided by 3, which covers both kinds of
    // padding and none, plus the empty input.
    for (std::size_t n : {0u, 1u, 2u, 3u, 4u, 255u}) {
        std::vector<std::uint8_t> b(n);
        for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 37 + 11);
        EXPECT_EQ(SaveTransfer::base64Decode(SaveTransfer::base64Encode(b)), b) << n;
    }
    EXPECT_EQ(SaveTransfer::base64Encode({'f', 'o', 'o', 'b'}), "Zm9vYg==");
    // In turn: a missing pad, leftover bits that are not zero (h where g is the canonical letter),
    // a space, a pad inside the text, text after the padding, and characters outside the alphabet.
    for (const char* bad : {"Zm9vYg=", "Zm9vYh==", "Zm9v Yg==", "Zm=vYg==", "Zm9vYg==Zm9v", "****"})
        EXPECT_FALSE(SaveTransfer::base64Decode(bad)) << bad;
}

}  // namespace

// A save moved between two devices, each with its own storage directory, through the local
// stand-in of the maker's server over TLS. Skipped when the stand-in has not been built.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/CurlTransport.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/headless/Headless.h"
#include "engine/storage/SqlConnection.h"
#include "engine/storage/Storage.h"
#include "support/LocalServer.h"
#include "system/MySqlLite.h"
#include "system/SaveTransfer.h"
#include "system/ServerAccess/MyHTTP.h"

namespace {

namespace fs = std::filesystem;

// The stand-in as the devices of these tests reach it.
class TransferStandIn {
  public:
    explicit TransferStandIn(const fs::path& dir) : server_(dir), host(server_.host()), ca(server_.ca()) {}
    void stop() { server_.stop(); }

  private:
    // Stays ahead of host and ca: members are initialised in declaration order, and both strings
    // are read from server_.
    e2e::LocalServer server_;

  public:
    std::string host;
    std::string ca;
};

// One simulated device. All devices of a test share the runtime and the server, but each keeps its
// files under its own dir, so a save can pass between them only through the transfer.
struct Device {
    fs::path dir;
    // Declared before store and transfer, which both receive its raw pointer; members are
    // destroyed in reverse order, so the device lets go of those two first.
    std::unique_ptr<rt::Storage> storage;
    std::shared_ptr<MySqlLite> store;
    std::shared_ptr<SaveTransfer> transfer;

    // The parameter rt does not hide the namespace rt, because a name in front of :: is looked up
    // only among namespaces, types and templates.
    Device(rt::Runtime& rt, fs::path d, const std::string& host) : dir(std::move(d)) {
        fs::create_directories(dir / "app");
        // The second argument runs each function it is handed on the spot instead of queueing it.
        storage = std::make_unique<rt::Storage>(rt::StorageSettings{dir / "app", dir / "storage"},
                                                [](std::function<void()> f) { f(); });
        OneSQL::Environment env;
        env.storage = storage.get();
        env.calendar = rt::Calendar("Asia/Tokyo");
        env.masterRequired = false;
        store = std::make_shared<MySqlLite>("vemo", env);
        transfer = SaveTransfer::create(rt, store, {host, 201, storage.get()});
    }
    // Reads the database file through a separate read-only connection, so tests see what reached
    // the disk and not what the store holds in memory. If the file cannot be opened or queried the
    // map is empty, and at() in a test then throws, which fails that test.
    std::map<std::string, std::string> rows() const {
        std::map<std::string, std::string> out;
        rt::SqlConnection c;
        if (!c.open(dir / "storage" / "vemoDB.db", rt::SqlConnection::Mode::ReadOnly)) return out;
        if (auto r = c.execute("SELECT key, value FROM etc_data_vemo"))
            for (const auto& row : *r) out[row.text("key")] = row.text("value");
        return out;
    }
};

class SaveTransferE2E : public ::testing::Test {
  protected:
    rt::Headless h;
    // The process id keeps test processes running side by side out of each other's directories.
    fs::path root = fs::path(VELMORA_TEST_TMP) / ("save-transfer-e2e-" + std::to_string(::getpid()));
    std::unique_ptr<TransferStandIn> server;

    void SetUp() override {
        // The stand-in is part of the build of these tests: without it they fail.
        ASSERT_TRUE(fs::exists(e2e::serverBinary())) << e2e::serverBinary() << " is missing";
        // Process ids get reused, so an earlier run may have left files under the same name.
        fs::remove_all(root);
        fs::create_directories(root / "server");
        server = std::make_unique<TransferStandIn>(root / "server");
        ASSERT_FALSE(server->host.empty());
        rt::CurlOptions o;
        o.caFile = server->ca;
        rt::CurlTransport::install(h.runtime(), o);
    }
    void TearDown() override {
        rt::ScriptedTransport::install(h.runtime());
        // TearDown also runs after a failed assertion in SetUp, when server may still be null.
        if (server) server->stop();
        std::error_code ec;
        // The error_code overload reports a failed delete without throwing, so leftovers do not
        // fail the test.
        fs::remove_all(root, ec);
    }
    // Small virtual frames paced by real time, so the 5 s time-out is never the limit here.
    template <class F>
    bool runUntil(F done, int realSeconds = 20) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(realSeconds);
        // The condition is tested before the clock and before any step, so one that already holds
        // returns true at once.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            h.stepWithMs(1, 2);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Runs one pick-up to its end and returns the callback's value, or -1 if no answer came in
    // time.
    int receive(Device& d, const std::string& code, const std::string& pin) {
        // A list and not a flag, so that a second callback shows up as a size of 2.
        std::vector<int> calls;
        d.transfer->getSaveData(code, pin, [&calls](int ok) { calls.push_back(ok); });
        // EXPECT and not ASSERT, since the ASSERT macros need a function returning void.
        EXPECT_TRUE(runUntil([&] { return !calls.empty(); }));
        // Exactly one answer, also after the fire-and-forget close of the transfer.
        runUntil([] { return false; }, 1);
        EXPECT_EQ(calls.size(), 1u);
        return calls.empty() ? -1 : calls[0];
    }
};

TEST_F(SaveTransferE2E, ASaveMovesToAnotherDeviceOnceAndOnlyWithItsPin) {
    Device sender(h.runtime(), root / "old", server->host);
    Device receiver(h.runtime(), root / "new", server->host);
    Device third(h.runtime(), root / "third", server->host);
    sender.store->data.set("loadOK", 1);
    sender.store->data.set("gold", 4321);
    sender.store->data.set("playerName", "Mio & Co = 100%");
    ASSERT_TRUE(sender.store->flush());
    // The three gold values 4321, 3 and 9 differ, so the value read back tells whose save a device
    // holds.
    receiver.store->data.set("gold", 3);
    ASSERT_TRUE(receiver.store->flush());
    third.store->data.set("gold", 9);
    ASSERT_TRUE(third.store->flush());

    // -1 means no callback yet; the answers compared here are 0 and 1.
    int sent = -1;
    std::string code, pin;
    sender.transfer->sendSaveData([&](int ok, const std::string& c, const std::string& p) {
        sent = ok;
        code = c;
        pin = p;
    });
    ASSERT_TRUE(runUntil([&] { return sent != -1; }));
    ASSERT_EQ(sent, 1);
    EXPECT_TRUE(std::regex_match(code, std::regex("[A-Z2-9]{8}"))) << code.size();
    EXPECT_TRUE(std::regex_match(pin, std::regex("[0-9]{4}")));

    // Well formed but certain to differ: a pin of 0000 gives 1111, any other pin gives 0000.
    std::string wrongPin = pin == "0000" ? "1111" : "0000";
    // Comes before the correct attempt, which then also shows that a wrong pin does not use up the
    // code.
    EXPECT_EQ(receive(receiver, code, wrongPin), 0);
    EXPECT_FALSE(receiver.store->torikomiSaikidou);
    EXPECT_EQ(receiver.rows().at("gold"), "3");

    EXPECT_EQ(receive(receiver, code, pin), 1);
    EXPECT_TRUE(receiver.store->torikomiSaikidou);
    EXPECT_EQ(receiver.rows().at("gold"), "4321");
    EXPECT_EQ(receiver.rows().at("playerName"), "Mio & Co = 100%");

    // The code is used up: a third device gets nothing and keeps its own save.
    EXPECT_EQ(receive(third, code, pin), 0);
    EXPECT_FALSE(third.store->torikomiSaikidou);
    EXPECT_EQ(third.rows().at("gold"), "9");
    third.store->data.set("gold", 10);
    EXPECT_TRUE(third.store->flush());
}

TEST_F(SaveTransferE2E, ACancelledTransferCannotBePickedUp) {
    Device sender(h.runtime(), root / "old", server->host);
    Device receiver(h.runtime(), root / "new", server->host);
    sender.store->data.set("loadOK", 1);
    sender.store->data.set("gold", 1);
    ASSERT_TRUE(sender.store->flush());
    int sent = -1;
    std::string code, pin;
    sender.transfer->sendSaveData([&](int ok, const std::string& c, const std::string& p) {
        sent = ok;
        code = c;
        pin = p;
    });
    ASSERT_TRUE(runUntil([&] { return sent != -1; }));
    ASSERT_EQ(sent, 1);
    int cancelled = -1;
    // Needs the code and pin from the send callback, so it can only follow an answered send.
    sender.transfer->sendSaveCan(code, pin, [&](int ok) { cancelled = ok; });
    ASSERT_TRUE(runUntil([&] { return cancelled != -1; }));
    EXPECT_EQ(cancelled, 1);
    // Uses the correct pin, so the refusal cannot be put down to a mismatch.
    EXPECT_EQ(receive(receiver, code, pin), 0);
    EXPECT_FALSE(receiver.store->torikomiSaikidou);
}

TEST_F(SaveTransferE2E, ADamagedUploadIsRefusedByTheReceiverWhoseSaveStaysWritable) {
    // Another client uploads a file with a database's header and nothing sound behind it.
    auto http = MyHTTP::create(h.runtime(), server->host);
    // Empty until the matching callback has stored its result, which is what runUntil waits for.
    std::optional<MyHTTPResult> issued, uploaded;
    rt::URLVariables who;
    who.append("qm_user_id", "AbCdEfGhIjKlMnOp");
    ASSERT_TRUE(http->_request("ikou_ver2/get_savekey.php", who, [&](const MyHTTPResult& r) { issued = r; }));
    ASSERT_TRUE(runUntil([&] { return issued.has_value(); }));
    ASSERT_TRUE(issued->succeeded());
    std::string header = "SQLite format 3";
    std::vector<std::uint8_t> bytes(header.begin(), header.end());
    // The SQLite magic is 16 bytes: 15 characters and a terminating zero, which std::string's
    // iterators leave out.
    bytes.push_back(0);
    // Repeatable filler, cut to the low byte: 7, 138, then 269 - 256 = 13. With the 16 header
    // bytes the file comes to 4096.
    for (int i = 0; i < 4080; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 131 + 7));
    rt::URLVariables up;
    up.append("jsonStr", SaveTransfer::base64Encode(bytes));
    // savekey and rand_id from the first response tie the upload to the issued key; later they
    // serve as code and pin for the receiver.
    up.append("savekey", issued->get("savekey"));
    up.append("rand_id", issued->get("rand_id"));
    ASSERT_TRUE(http->_request("ikou_ver2/save_json.php", up, [&](const MyHTTPResult& r) { uploaded = r; }));
    ASSERT_TRUE(runUntil([&] { return uploaded.has_value(); }));
    // The upload itself is accepted, so the refusal shows only when the receiver asks for the
    // save.
    ASSERT_TRUE(uploaded->succeeded());

    Device receiver(h.runtime(), root / "new", server->host);
    receiver.store->data.set("gold", 3);
    ASSERT_TRUE(receiver.store->flush());
    EXPECT_EQ(receive(receiver, issued->get("savekey"), issued->get("rand_id")), 0);
    EXPECT_FALSE(receiver.store->torikomiSaikidou);
    EXPECT_EQ(receiver.rows().at("gold"), "3");
    // A further write must still reach the file, which shows that the refused save left the store
    // usable.
    receiver.store->data.set("gold", 4);
    EXPECT_TRUE(receiver.store->flush());
    EXPECT_EQ(receiver.rows().at("gold"), "4");
}

}  // namespace

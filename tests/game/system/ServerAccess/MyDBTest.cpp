// The install ping: what it sends, when it sends nothing, and what its answer writes.
#include <gtest/gtest.h>

#include <string>

#include "support/ServerAccessDoubles.h"
#include "system/ServerAccess/MyDB.h"

namespace {

using satest::Answer;
using satest::runFor;

constexpr const char* PING = "https://api.example.test/install/vemo_install.php";
// 2026-01-01 09:00 in Tokyo, where the headless runtime keeps its calendar.
constexpr const char* DAY1 = "2026-01-01";
constexpr int64_t DAY_MS = 24 * 3600 * 1000;

class MyDBTest : public ::testing::Test {
  protected:
    rt::Headless h;
    std::shared_ptr<rt::ScriptedTransport> server = rt::ScriptedTransport::install(h.runtime());
    satest::MemorySave save;

    std::shared_ptr<MyDB> makeDB() {
        MyDB::Settings s;
        s.domain = "api.example.test";
        return MyDB::create(h.runtime(), s);
    }

    // One launch: a new object, one _install, and time for the answer.
    void launchOnce(int64_t ms = 1000) {
        auto db = makeDB();
        db->_install(save.access());
        runFor(h, ms);
    }
};

TEST_F(MyDBTest, FirstReportSendsIniAndMarksTheSaveOnA2xxAnswer) {
    server->answer(PING, Answer::ok("result=OK1"));
    launchOnce();
    ASSERT_EQ(server->requests().size(), 1u);
    const auto& r = server->requests()[0];
    EXPECT_EQ(r.url.rfind(std::string(PING) + "?ram=", 0), 0u) << r.url;
    auto q = r.queryVariables();
    int ram = std::stoi(q.get("ram"));
    EXPECT_GE(ram, 1);
    EXPECT_LE(ram, 99999);
    EXPECT_EQ(q.get("os"), "2");
    EXPECT_EQ(q.get("mode"), "ini");
    EXPECT_EQ(q.get("app_id"), "201");
    EXPECT_FALSE(q.has("install_date"));
    EXPECT_EQ(save.flushed["install"], "1");
    EXPECT_EQ(save.flushed["install_date_label"], DAY1);
    EXPECT_EQ(save.flushed["active_label"], DAY1);
}

TEST_F(MyDBTest, NoAnswerSavesNothingAndTheNextLaunchSendsIniAgain) {
    struct Case {
        const char* name;
        Answer answer;
        int64_t wait;
    };
    const Case cases[] = {
        {"refused", Answer::fail(rt::WebError::Refused), 1000},
        {"bad certificate", Answer::fail(rt::WebError::BadCertificate), 1000},
        {"silent", Answer::fail(rt::WebError::Timeout), 31000},
        {"server error", Answer::withStatus(500, "result=NG1"), 1000},
        {"redirect", Answer::withStatus(302, ""), 1000},
        {"not found", Answer::withStatus(404, ""), 1000},
    };
    for (const Case& c : cases) {
        server->answerOnce(PING, c.answer);
        auto db = makeDB();
        db->_install(save.access());
        EXPECT_EQ(db->install_chu, 1);
        runFor(h, c.wait);
        EXPECT_EQ(db->install_chu, 0) << c.name;
        EXPECT_TRUE(save.data.empty()) << c.name;
        EXPECT_EQ(save.flushes, 0) << c.name;
    }
    server->clearRequests();
    server->answer(PING, Answer::ok("result=OK1"));
    launchOnce();
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0].queryVariables().get("mode"), "ini");
}

TEST_F(MyDBTest, SilentServerIsGivenUpAfterThirtySeconds) {
    server->answer(PING, Answer::fail(rt::WebError::Timeout));
    auto db = makeDB();
    db->_install(save.access());
    runFor(h, 29900);
    EXPECT_EQ(db->install_chu, 1);
    runFor(h, 200);
    EXPECT_EQ(db->install_chu, 0);
    EXPECT_EQ(server->requests().size(), 1u);
}

TEST_F(MyDBTest, SameDaySendsNothingALaterDaySendsActWithTheInstallDate) {
    server->answer(PING, Answer::ok("result=OK1"));
    launchOnce();
    server->clearRequests();
    launchOnce();
    EXPECT_TRUE(server->requests().empty());

    h.advanceTime(2 * DAY_MS);
    launchOnce();
    ASSERT_EQ(server->requests().size(), 1u);
    auto q = server->requests()[0].queryVariables();
    EXPECT_EQ(q.get("mode"), "act");
    EXPECT_EQ(q.get("install_date"), DAY1);
    EXPECT_EQ(save.flushed["install_date_label"], DAY1);
    EXPECT_EQ(save.flushed["active_label"], "2026-01-03");
}

TEST_F(MyDBTest, InstalledSaveWithoutInstallDateNeverSendsAct) {
    save.data["install"] = "1";
    save.data["active_label"] = "2025-12-01";
    server->answer(PING, Answer::ok("result=OK1"));
    auto db = makeDB();
    db->_install(save.access());
    runFor(h, 1000);
    EXPECT_TRUE(server->requests().empty());
    // Nothing to report: the ping stays done for the run.
    EXPECT_EQ(db->install_chu, 1);
}

TEST_F(MyDBTest, OnePingPerRunWhileItIsOut) {
    server->answer(PING, Answer::ok("result=OK1", 5000));
    auto db = makeDB();
    db->_install(save.access());
    db->_install(save.access());
    runFor(h, 1000);
    db->_install(save.access());
    runFor(h, 6000);
    EXPECT_EQ(server->requests().size(), 1u);
}

TEST_F(MyDBTest, ReportCompletingAfterMidnightRecordsTheDayOfCompletion) {
    // 23:59:50 in Tokyo.
    h.clock().setUnixMs(1767225600000 + 15 * 3600 * 1000 - 10000);
    server->answer(PING, Answer::ok("result=OK1", 20000));
    launchOnce(21000);
    EXPECT_EQ(save.flushed["install_date_label"], "2026-01-02");
    EXPECT_EQ(save.flushed["active_label"], "2026-01-02");
}

TEST_F(MyDBTest, StoredInstallDateIsEncodedInTheQuery) {
    save.data["install"] = "1";
    save.data["install_date_label"] = "2026-01-01&mode=ini";
    server->answer(PING, Answer::ok("result=OK1"));
    launchOnce();
    ASSERT_EQ(server->requests().size(), 1u);
    auto q = server->requests()[0].queryVariables();
    EXPECT_EQ(q.get("mode"), "act");
    EXPECT_EQ(q.get("install_date"), "2026-01-01&mode=ini");
    EXPECT_EQ(q.size(), 5u);
}

}  // namespace

// The game's services on a phone, played from the title with the save on disk: progress events
// queued in play survive a suspension in the same frame (read back from the database file as
// another program would), go out in order after the resume, and a restart sends none of them
// again; a share on a device without a share sheet leaves play running.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/RiyouKiyakuKakuninPop.h"
#include "TitleScene.h"
#include "corvane/utility/Device.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/display/Stage.h"
#include "engine/native/ScriptedExtension.h"
#include "engine/net/ScriptedTransport.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "scene/MainScene.h"
#include "support/ShellWorld.h"
#include "support/Taps.h"
#include "system/Ad/AdManager.h"
#include "system/BaseSharedObject.h"
#include "system/GameDevice.h"
#include "system/Loading.h"
#include "system/MainShori.h"
#include "system/SceneController.h"
#include "system/Utils/MyAnalytics.h"
#include "system/Utils/SysUtil.h"

namespace {

using Answer = rt::ScriptedTransport::Answer;
namespace fs = std::filesystem;

constexpr const char* LAUNCH = "/api_v1/app_launch.php";
const std::string LAUNCH_OK = "result=OK1&time=1767225600&qm_user_id=AbCdEfGh12345678&send_debug=0";

// One value of the save's table, read with the database library alone.
std::optional<std::string> readSaveValue(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return std::nullopt;
    }
    std::optional<std::string> value;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM etc_data_vemo WHERE key = ?1", -1, &st, nullptr) ==
        SQLITE_OK) {
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(st, 0);
            value = text ? reinterpret_cast<const char*>(text) : "";
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return value;
}

class ServicesE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        // A phone: only phones send events to the server.
        w = std::make_unique<testsupport::ShellWorld>(dir);
        serve();
        root = create();
    }
    void TearDown() override {
        root.reset();
        w.reset();
        fs::remove_all(dir);
        corvane::Device::setSource([] { return std::string("Windows 10"); },
                                   [] { return std::string("Adobe Windows"); });
    }

    void serve() {
        // The device the root reads its platform from at start.
        rt::DeviceSettings phone = GameDevice::desktopSettings(w->h.runtime());
        phone.facts.os = "Android 14";
        phone.facts.manufacturer = "Android";
        rt::DeviceServices::install(w->h.runtime(), std::move(phone));
        server = rt::ScriptedTransport::install(w->h.runtime());
        server->answer("/api_v1/get_time.php", Answer::ok("result=OK1&time=1767225600"));
        server->answer("/install/vemo_install.php", Answer::ok("result=OK1"));
        server->answer(LAUNCH, Answer::ok(LAUNCH_OK, 400));
        server->answer(MyAnalytics::PATH, Answer::ok("OK", 100));
        // The consent service's update ends at once: nothing to ask in this region.
        auto ump = rt::ScriptedExtension::install(w->h.runtime(), "jp.quillmaren.UMP");
        ump->emitOnCall("jp.quillmaren.UMP.RequestConsentInfoUpdate", "consent_info_update_success");
    }
    std::shared_ptr<Main> create() {
        MainSettings s;
        s.titleSceneClass = Main::gameTitleScene();
        s.mainSceneClass = Main::gameMainScene();
        auto r = Main::create(s);
        rt::Stage::of(w->h.runtime()).addChild(r);
        return r;
    }
    // A second run on the same phone: the first process is gone, its files stay.
    void restart() {
        root.reset();
        w = std::make_unique<testsupport::ShellWorld>(dir);
        serve();
        root = create();
    }

    template <class T>
    T* startedScene(int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            auto* s = dynamic_cast<T*>(root->sceneController->getStartScene());
            if (s && !root->sceneController->loading().isShown()) return s;
            w->h.step();
        }
        return nullptr;
    }
    MainScene* playFromTitle() {
        auto* title = startedScene<TitleScene>();
        if (!title) return nullptr;
        if (root->adManager->isShownJishaZengamen()) root->adManager->closeJishaZengamen();
        testsupport::tapOn(w->h, *title->startButton);
        w->h.step(7);
        if (title->riyouKiyakuKakuninPop) {
            auto* agree = title->riyouKiyakuKakuninPop->_mc->getChildByName("douiBtn");
            if (!agree) return nullptr;
            testsupport::tapOn(w->h, *agree);
            w->h.step();
        }
        return startedScene<MainScene>();
    }
    fs::path saveFile() const {
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.path().filename() == "vemoDB.db") return e.path();
        return {};
    }
    std::vector<std::string> sentPrefixes() const {
        std::vector<std::string> out;
        for (const auto& r : server->requestsTo(MyAnalytics::PATH))
            out.push_back(r.queryVariables().get("prefix"));
        return out;
    }
    MyAnalytics& analytics() { return *MainShori::instance->analytics; }

    rt::LogCapture logs;
    fs::path dir = fs::temp_directory_path() / ("velmora-services-" + std::to_string(::getpid()));
    std::unique_ptr<testsupport::ShellWorld> w;
    std::shared_ptr<rt::ScriptedTransport> server;
    std::shared_ptr<Main> root;
};

TEST_F(ServicesE2E, StageEventsQueuedBeforeASuspensionAreOnDiskSentInOrderAfterTheResumeAndNeverAgain) {
    ASSERT_NE(playFromTitle(), nullptr);
    w->h.step(30);
    server->clearRequests();
    ASSERT_EQ(analytics().DEBUG_getWaitingQueueCount(), 0u);

    // The story's progress in one frame, then the player leaves the game in that frame.
    SysUtil::sendStageStartEvent(3, true);
    SysUtil::sendStageClearEvent(3, true);
    SysUtil::sendStageStartEvent(4, true);
    w->h.lifecycle(rt::EventType::DEACTIVATE);
    w->h.step();
    EXPECT_EQ(root->chudanFlg, 1);

    const fs::path file = saveFile();
    ASSERT_FALSE(file.empty());
    const auto waiting = readSaveValue(file, MyAnalytics::KEY_WAITING);
    ASSERT_TRUE(waiting.has_value());
    EXPECT_NE(waiting->find("#F003B,#F003C,#F004B"), std::string::npos) << *waiting;

    w->h.lifecycle(rt::EventType::ACTIVATE);
    auto busy = [&] {
        return analytics().DEBUG_getWaitingQueueCount() > 0 ||
               !analytics().DEBUG_getSendingEventName().empty();
    };
    for (int i = 0; i < 400 && busy(); ++i) w->h.step();
    EXPECT_EQ(analytics().DEBUG_getWaitingQueueCount(), 0u);
    const std::vector<std::string> expected{"Stage-First-003-Begin", "Stage-First-003-Clear",
                                            "Stage-First-004-Begin"};
    std::vector<std::string> stages;
    for (const auto& p : sentPrefixes())
        if (p.rfind("Stage-First-", 0) == 0) stages.push_back(p);
    EXPECT_EQ(stages, expected);
    for (const char* s : {"F003B", "F003C", "F004B"}) {
        const auto& sent = analytics().DEBUG_getSentUniqueStageEventList();
        EXPECT_NE(std::find(sent.begin(), sent.end(), s), sent.end())
            << s << " in " << ::testing::PrintToString(sent);
    }

    // The next run: nothing waits, and the same progress sent again is dropped as already sent.
    restart();
    ASSERT_NE(playFromTitle(), nullptr);
    EXPECT_EQ(root->so->data.get(MyAnalytics::KEY_WAITING).toText().find("F00"), std::string::npos);
    SysUtil::sendStageStartEvent(3, true);
    SysUtil::sendStageClearEvent(3, true);
    w->h.step(60);
    for (const auto& p : sentPrefixes()) EXPECT_EQ(p.rfind("Stage-First-00", 0), std::string::npos) << p;
}

TEST_F(ServicesE2E, AShareWithoutAShareSheetIsLoggedAndPlayGoesOnUnsuspended) {
    auto* play = playFromTitle();
    ASSERT_NE(play, nullptr);
    w->h.step(10);
    SysUtil::openShare("ヴェルモラで遊んでいます", nullptr, "https://example.invalid/");
    w->h.step(5);
    EXPECT_TRUE(logs.contains("この端末はサポートされていません。"));
    EXPECT_EQ(root->chudanFlg, 0);
    EXPECT_FALSE(MainShori::chudanSystemFlg);
    EXPECT_EQ(root->sceneController->getStartScene(), play);
    EXPECT_GT(rt::Stage::of(w->h.runtime()).frameRate(), 0);
}

}  // namespace

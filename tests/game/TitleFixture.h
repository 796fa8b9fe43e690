#pragma once
// The title over the real application root: the game state, rules, managers and dialogs are
// the game's own over an in-memory save; the fish table is the shipped one with the title's
// two columns (recommended area, swim) rewritten per test, the event table holds the story
// keys the title reads, and the launch check goes to a scripted server.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Main.h"
#include "TitleScene.h"
#include "engine/core/Random.h"
#include "engine/display/Stage.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "support/GameWorld.h"
#include "support/StubScene.h"
#include "support/Taps.h"
#include "system/Ad/AdManager.h"
#include "system/SceneController.h"

namespace titletest {

using rt::ScriptedTransport;
using testsupport::tapOn;

inline constexpr const char* LAUNCH = "/api_v1/app_launch.php";
inline const std::string LAUNCH_OK = "result=OK1&time=1767225600&qm_user_id=AbCdEfGh12345678&send_debug=0";

// A fish of the title's table: the layer field of its recommended area, and its swim.
struct TitleFish {
    int field = 1;
    int houkou = 1;
};

// EventData: the story keys the title and its rollback read; key 1 is row 1.
inline std::string titleEventData() {
    std::vector<std::vector<std::string>> rows = {{"イベントNo", "イベントkey"}};
    int r = 1;
    for (int key : {1, 3, 10, 16, 18, 72, 93, 101, 102, 103, 104, 105, 106})
        rows.push_back({std::to_string(r++), std::to_string(key)});
    return testsupport::joinRows(rows);
}

// The first area of the shipped area table on the layer field; the title's fish live there.
inline int areaOfField(int field) {
    for (const auto& row : testsupport::shippedRows("FieldAreaData.txt"))
        if (row.size() > 3 && row[3] == std::to_string(field) && !row[1].empty() && row[1] != "0")
            return std::stoi(row[1]);
    throw std::logic_error("no area on field " + std::to_string(field));
}

// The shipped fish table with the title's columns rewritten: listed fish live in an area of
// their field and swim as given, every other fish is hidden from the title (area 9999).
inline std::string titleFishData(const std::map<int, TitleFish>& fish) {
    auto rows = testsupport::shippedRows("FishData.txt");
    for (std::size_t r = 1; r < rows.size(); ++r) {
        auto& row = rows[r];
        if (row.size() < 20) row.resize(20, "0");
        auto it = fish.find(static_cast<int>(r));
        row[11] = it == fish.end() ? "9999" : std::to_string(areaOfField(it->second.field));
        row[19] = std::to_string(it == fish.end() ? 1 : it->second.houkou);
    }
    return testsupport::joinRows(rows);
}

class TitleTest : public ::testing::Test {
  protected:
    // Starts the root over the title's tables with a player who has met the first story event,
    // the turtle joined and home, and no consent yet; the start-up's own first scene is a
    // stand-in, so the test builds and drives its title itself.
    void begin(const std::map<int, TitleFish>& fish = {{1, {1, 1}}}) {
        world.tables["FishData.txt"] = titleFishData(fish);
        world.tables["EventData.txt"] = titleEventData();
        beginShipped();
    }
    // The same over the shipped tables.
    void beginShipped() {
        world.server->answer(LAUNCH, ScriptedTransport::Answer::ok(LAUNCH_OK, 500));
        MainSettings s;
        s.titleSceneClass = SceneClass::of<testsupport::StubScene>("TitleScene");
        s.mainSceneClass = SceneClass::of<testsupport::StubScene>("MainScene");
        world.start(s);
        ASSERT_NE(world.startedScene<testsupport::StubScene>(), nullptr);
        setEvent(1, StatusManager::EVENT_STAT_END);
        sm().haveFriend = 1;
        sm().kameRidatsuFlg = 0;
        sm().kiyakuDouiFlg = 0;
        root().adManager->zengamenCnt = 1;  // the full-screen advert of the first title has been shown
        sm().play_loop();                   // the start's own changes are written; a test starts clean
    }
    // Builds the title (behind the absent curtain) over the root.
    std::shared_ptr<TitleScene> build() {
        auto t = std::make_shared<TitleScene>();
        t->randomSource = &random;
        return t;
    }
    // Builds the title and starts it on the root, as the scene switcher does.
    std::shared_ptr<TitleScene> startTitle() {
        auto t = build();
        world.root->addChild(t);
        t->_start();
        return t;
    }
    void settle() { world.h.step(6); }  // an opened dialog plays its open segment

    StatusManager& sm() { return world.sm(); }
    Pro& pro() { return world.pro(); }
    Main& root() { return *world.root; }
    void setEvent(int key, int stat) { sm().eventStatusVec[sm().getEventNoIndex(key)] = stat; }
    void setField(int field) { pro().moveSelectField(field, Pro::Position{}); }
    int launches() const { return static_cast<int>(world.server->requestsTo(LAUNCH).size()); }
    // Steps through the scene change that begins within `limit` frames; the scene it ends on,
    // or empty when none begins.
    std::string sceneChange(int limit = 200) {
        SceneController& sc = *root().sceneController;
        int i = 0;
        for (; i < limit && !sc.changing(); ++i) world.h.step();
        if (!sc.changing()) return {};
        for (int j = 0; j < 400 && !sc.getStartClass(); ++j) world.h.step();
        return sc.getStartClass() ? sc.getStartClass()->name : std::string();
    }

    testsupport::GameWorld world;
    rt::ScriptedRandom random{{0.0}};
};

}  // namespace titletest

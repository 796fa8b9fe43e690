#pragma once
// The real root headless with small authored field layouts: the diver, companion, characters,
// buildings, gates and markers are recording doubles bound to test symbols, so the field is
// checked through what it does to them and to the display tree.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Main.h"
#include "Tables.h"
#include "building/BuildingMCBase.h"
#include "engine/assets/Library.h"
#include "engine/core/Runtime.h"
#include "field/FIELD_BASE.h"
#include "field/FieldPlace.h"
#include "field/FieldScene.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "support/GameWorld.h"
#include "support/LibraryWithoutFields.h"

namespace fieldtest {

// A figure that records what the field asks of it.
class TestWalker : public rt::MovieClip, public FieldWalker {
  public:
    explicit TestWalker(std::string_view symbol) : rt::MovieClip(symbol) {}
    int currentStep() const override { return step; }
    void moveStartFirst() override { calls.push_back("moveStartFirst"); }
    void moveStartYoko() override { start(STEP_YOKO, "moveStartYoko"); }
    void moveStartUe() override { start(STEP_UE, "moveStartUe"); }
    void moveStartShita() override { start(STEP_SHITA, "moveStartShita"); }
    void moveStop() override { calls.push_back("moveStop"); }
    void changeVectorTaiki() override { calls.push_back("changeVectorTaiki"); }
    void changeVectorUe() override { calls.push_back("changeVectorUe"); }
    void changeVectorRight() override { calls.push_back("changeVectorRight"); }
    void changeVectorLeft() override { calls.push_back("changeVectorLeft"); }
    void play_loop() override { calls.push_back("play_loop"); }

    int step = STEP_TAIKI;
    std::vector<std::string> calls;

  private:
    void start(int s, const char* name) {
        step = s;
        calls.push_back(name);
    }
};
class TestDiver : public TestWalker {
  public:
    TestDiver() : TestWalker("test_diver") {}
};
class TestFriend : public TestWalker {
  public:
    TestFriend() : TestWalker("test_friend") {}
};

class TestChara : public rt::MovieClip, public FieldCharacter {
  public:
    explicit TestChara(std::string_view symbol = "test_chara") : rt::MovieClip(symbol) {}
    bool storyHidden() const override { return hidden; }
    void nonDisp(bool hide) override {
        hidden = hide;
        setVisible(!hide);
    }
    int tileX() const override { return static_cast<int>(std::ceil(placedX / 640)); }
    int tileY() const override { return static_cast<int>(std::ceil(placedY / 1420)); }
    bool passesThrough() const override { return through; }
    bool keepsFacing() const override { return keep; }
    void changeVectorTaiki() override { calls.push_back("changeVectorTaiki"); }
    void changeVectorUe() override { calls.push_back("changeVectorUe"); }
    void changeVectorRight() override { calls.push_back("changeVectorRight"); }
    void changeVectorLeft() override { calls.push_back("changeVectorLeft"); }
    void changeDefHoukou() override { calls.push_back("changeDefHoukou"); }
    void play_loop() override { ++steps; }
    int stopFlg() const override { return stopped; }
    bool nonStopFlg() const override { return neverStops; }
    void setStop(int talk) override {
        calls.push_back("setStop(" + std::to_string(talk) + ")");
        if (talk == 0) stopped = 1;
    }
    void setMove(int talk) override {
        calls.push_back("setMove(" + std::to_string(talk) + ")");
        stopped = 0;
    }

    int characterSyubetu() const override { return syubetu; }
    bool hideTargetFlg() const override { return hideTarget; }
    void setTarget() override { calls.push_back("setTarget"); }
    void endTarget() override { calls.push_back("endTarget"); }

    bool hidden = false, through = false, keep = false, neverStops = false, hideTarget = false;
    int stopped = 0, steps = 0, syubetu = 0;
    double placedX = 0, placedY = 0;
    std::vector<std::string> calls;
};

class TestBuilding : public BuildingMCBase {
  public:
    TestBuilding() : BuildingMCBase("test_tatemono") { setKagiMC(getChildByName("kagi")); }
};
class TestGate : public BuildingMCBase {
  public:
    TestGate() : BuildingMCBase("test_gate") { setHitAreaKabe(getChildByName("_hitAreaKabe")); }
};

class TestCheckObject : public rt::MovieClip, public FieldCheckObject {
  public:
    TestCheckObject() : rt::MovieClip("test_check") {}
    bool storyHidden() const override { return hidden; }
    void nonDisp(bool hide) override {
        hidden = hide;
        setVisible(!hide);
    }
    int hanteiMode() const override { return mode; }
    int nonCheck() const override { return noCheck; }
    bool hidden = false;
    int mode = HANTEI_MODE_NORMAL, noCheck = 0;
};

// A chest that records its refreshes; its "pop" frame is raised by the test.
class TestChest : public rt::MovieClip, public FieldChest {
  public:
    TestChest() : rt::MovieClip("test_map_takarabakoMC") {}
    bool disabled() const override { return off; }
    bool ready() const override { return !off && opens == 0; }
    void play_loop() override { ++steps; }
    int& popOpenFlg() override { return pop; }
    int takarabakoNo() const override { return no; }
    void updateDisp() override { ++refreshes; }
    void openStart() override { ++opens; }
    void setTakarabakoNo(int n) override { no = n; }
    bool off = false;
    int pop = 0, no = 1, steps = 0, refreshes = 0, opens = 0;
};

class TestSpot : public rt::MovieClip, public FieldBonusSpot {
  public:
    TestSpot() : rt::MovieClip("test_map_BonusPearlMC") {}
    bool disabled() const override { return off; }
    void play_loop() override { ++steps; }
    int bonusNo() const override { return no; }
    void updateDisp() override { ++refreshes; }
    void setBonusNo(int n) override { no = n; }
    bool off = true;
    int no = 1, steps = 0, refreshes = 0;
};

class TestMarker : public rt::MovieClip, public QuestMarker {
  public:
    TestMarker() : rt::MovieClip("test_quest_marker") {}
    void setElement(int s) override { slot = s; }
    void setPos(double px, double py) override {
        setX(px);
        setY(py);
    }
    void play_loop(bool talk) override { talks.push_back(talk); }
    int slot = 0;
    std::vector<bool> talks;
};

class TestScene : public FieldScene {
  public:
    bool battlePopOpen() const override { return battle; }
    bool worldMapPopOpen() const override { return worldMap; }
    bool kaiwaBoxOpen() const override { return box; }
    std::vector<rt::DisplayObject*> bubbleClips() override {
        std::vector<rt::DisplayObject*> v;
        for (auto& b : bubbles) v.push_back(b.get());
        return v;
    }
    std::vector<rt::DisplayObject*> particleClips() override {
        std::vector<rt::DisplayObject*> v;
        if (particles)
            for (auto& b : particle) v.push_back(b.get());
        return v;
    }
    bool hpKaihukuPopOpen() const override { return hpKaihuku; }
    void kaihouKakuninStart(int gateIndex, int lockNo) override { asks.push_back({gateIndex, lockNo}); }
    void setHeaderFooterVisible(bool shown) override { headerFooter = shown; }
    bool headerFooterVisible() const override { return headerFooter; }
    int& tapEnabledFlg() override { return tapFlg; }
    int& padMoveFlg() override { return padFlg; }
    void takarabakoPopStart(int gold, int no) override { chestPops.push_back({gold, no}); }
    int& kaihouKakuninCancelFlg() override { return cancelFlg; }
    void openTeikiBonusPearlPop(int no) override { note("openTeikiBonusPearlPop", no); }
    void closeTeikiBonusPearlPop(int no) override { note("closeTeikiBonusPearlPop", no); }
    void openTeikiBonusMoneyPop(int no) override { note("openTeikiBonusMoneyPop", no); }
    void closeTeikiBonusMoneyPop(int no) override { note("closeTeikiBonusMoneyPop", no); }
    void openTakarabako(int no) override { note("openTakarabako", no); }
    void closetakarabako(int no) override { note("closetakarabako", no); }
    void openTakarabakoPop(int no) override { note("openTakarabakoPop", no); }
    void closeTakarabakoPop(int no) override { note("closeTakarabakoPop", no); }
    void kaiwaStartStory(int id) override { note("kaiwaStartStory", id); }
    void latchTouchReleased() override { note("latchTouchReleased", 0); }
    void hideMokutekiPins() override { note("hideMokutekiPins", 0); }
    void startStorySyori(int row) override { note("startStorySyori", row); }
    bool itemShopPopOpen() const override { return itemShop; }
    void battleStart(int index) override { note("battleStart", index); }
    void battleStartBoss(int boss) override { note("battleStartBoss", boss); }
    void kaiwaStart(int id, Callback end, int pattern) override {
        talk("kaiwaStart", id, std::move(end), pattern);
    }
    void kaiwaStartCheck(int id, Callback end, int pattern) override {
        talk("kaiwaStartCheck", id, std::move(end), pattern);
    }
    void kaiwaStartStoryEnd(int id, Callback end) override {
        talk("kaiwaStartStoryEnd", id, std::move(end), 0);
    }
    void kaiwaStartQuest(int slot, Callback end) override {
        talk("kaiwaStartQuest", slot, std::move(end), 0);
    }
    void kaiwaBoxSetNpc(const std::vector<rt::DisplayObject*>& figures) override { npcs = figures; }
    int kaiwaBoxKaiwaId() const override { return boxKaiwaId; }
    int kaiwaBoxCurrentRowId() const override { return boxRowId; }
    void setKaiwaBoxHeaderFooterDispFlg(bool shown) override {
        note("setKaiwaBoxHeaderFooterDispFlg", shown ? 1 : 0);
    }
    void endEventStoryNotChangeCallBack() override { note("endEventStoryNotChangeCallBack", 0); }
    void shopStart(int shop) override { note("shopStart", shop); }
    void urokoWarpStart() override {
        note("urokoWarpStart", 0);
        warpFlg = 1;
    }
    int& urokoWarpFlg() override { return warpFlg; }
    // As the banner does, an area banner makes its area the current one.
    void setDispStart(int layer, int fieldNo, int area, int noArea, int atOnce) override {
        banners.push_back({layer, fieldNo, area, noArea, atOnce});
        if (noArea == 0 && area > 0) Main::root().pro->changeArea(area);
    }
    void hideMapDisp() override { note("hideMapDisp", 0); }
    void toMainScene() override { note("toMainScene", 0); }
    void note(const char* what, int n) { calls.push_back(std::string(what) + "(" + std::to_string(n) + ")"); }
    // A conversation opener: "name(id,pattern)" with "+end" when an end callback came along.
    void talk(const char* what, int id, Callback end, int pattern) {
        calls.push_back(std::string(what) + "(" + std::to_string(id) + "," + std::to_string(pattern) + ")" +
                        (end ? "+end" : ""));
        lastEnd = std::move(end);
    }
    Callback lastEnd;
    std::vector<rt::DisplayObject*> npcs;
    std::vector<std::array<int, 5>> banners;
    int boxKaiwaId = 0, boxRowId = 0, warpFlg = 0;
    int cancelFlg = 0;
    std::vector<std::string> calls;

    bool battle = false, worldMap = false, box = false, particles = false, hpKaihuku = false,
         itemShop = false, headerFooter = true;
    int tapFlg = 0, padFlg = 0;
    std::vector<std::pair<int, int>> chestPops;
    std::vector<std::shared_ptr<rt::Sprite>> bubbles{6}, particle{6};
    std::vector<std::pair<int, int>> asks;
    TestScene() {
        for (auto& b : bubbles) b = std::make_shared<rt::Sprite>();
        for (auto& b : particle) b = std::make_shared<rt::Sprite>();
    }
};

// A field over an authored layout, with its figures handed over as a concrete field does.
class TestField : public FIELD_BASE {
  public:
    explicit TestField(std::string_view layout)
        : FIELD_BASE(layout, {"test_check_mark", "test_quest_marker"}) {
        setComponent(childByName("_playerMC"), childByName("_friendMC"), childByName("_effectAwaMC"));
    }
    TestDiver& diver() { return *dynamic_cast<TestDiver*>(playerMC); }
    TestFriend& buddy() { return *dynamic_cast<TestFriend*>(friendMC); }
};

// A child of a layout: name, symbol, position.
struct Placed {
    std::string name, symbol;
    double x = 0, y = 0;
};

// The standard figures of every layout.
std::vector<Placed> figures();

// The JSON of a layout symbol: every backdrop tile of a cols x rows grid plus the placed things.
std::string layoutJson(const std::string& name, int cols, int rows, const std::vector<Placed>& things);

class FieldWorld : public ::testing::Test {
  protected:
    void SetUp() override;
    // Selects the field of that number and loads the test symbols and one layout.
    void select(int fieldNo);
    template <class F = TestField>
    std::shared_ptr<F> build(const std::string& layout, int cols, int rows,
                             const std::vector<Placed>& things) {
        auto f = std::make_shared<F>(declare(layout, cols, rows, things));
        placed(*f);
        return f;
    }
    // Declares a layout under a symbol of its own and answers the symbol.
    std::string declare(const std::string& layout, int cols, int rows, const std::vector<Placed>& things);
    // Records the characters' placed tiles, hands the scene over and puts the field on the root.
    void placed(TestField& f);
    // Builds the class of field `no` (selected at `at`) over a layout of its size holding the
    // figures and `things`, hands the scene over and puts it on the root.
    template <class F = FieldPlace>
    std::shared_ptr<F> place(int no, const std::vector<Placed>& things, const Pro::Position& at = {}) {
        auto all = figures();
        all.insert(all.end(), things.begin(), things.end());
        Tables& t = pro().dataTables;
        pro().moveSelectField(no, at);
        const std::string symbol = declare("test_place_" + std::to_string(no), t.getFieldDataMaxTileX(no),
                                           t.getFieldDataMaxTileY(no), all);
        auto f = std::make_shared<F>(no, symbol);
        f->setMainScene(&scene);
        w.root->addChild(f);
        return f;
    }

    Pro& pro() { return w.pro(); }
    StatusManager& sm() { return w.sm(); }

    testsupport::GameWorld w;
    std::shared_ptr<TestField> field;
    TestScene scene;

  private:
    int builds_ = 0;
};

// Loads "test_exit", an exit clip 100 wide and 100 high around its origin.
inline void loadTestExit(rt::Runtime& rt) {
    rt::Library::of(rt).loadJson(
        R"({"symbols": [{"name": "test_exit", "draw": [{"fill": "#FF00FF"}, {"rect": [-50, -50, 100, 100]}]}]})",
        "test-exit");
}

// The field classes over the shipped tables without the drawn fields, small layouts of their own
// and the exit clip; each case of a table on a fresh scene double, the story set a key at a time.
class FieldPlaceWorld : public FieldWorld {
  protected:
    void SetUp() override {
        testsupport::provideLibraryWithoutFields(w.h.runtime());
        FieldWorld::SetUp();
        loadTestExit(w.h.runtime());
    }
    // The next case of a table: a fresh scene double over the same game.
    void fresh() { scene = TestScene(); }
    void setEvent(int key, int state) {
        sm().eventStatusVec[static_cast<std::size_t>(sm().getEventNoIndex(key))] = state;
    }
    // Every waiting event ended, and `key` waiting.
    void waitFor(int key) {
        for (auto& s : sm().eventStatusVec)
            s = s == StatusManager::EVENT_STAT_HASSEI ? StatusManager::EVENT_STAT_END : s;
        setEvent(key, StatusManager::EVENT_STAT_HASSEI);
    }
};

}  // namespace fieldtest

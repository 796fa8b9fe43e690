#pragma once
// The real root headless with small authored field layouts: the diver, companion, characters,
// buildings, gates and markers are recording doubles bound to test symbols, so the field is
// checked through what it does to them and to the display tree.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "building/BuildingMCBase.h"
#include "engine/assets/Library.h"
#include "engine/core/Runtime.h"
#include "field/FIELD_BASE.h"
#include "field/FieldScene.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "support/GameWorld.h"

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
    TestChara() : rt::MovieClip("test_chara") {}
    bool storyHidden() const override { return hidden; }
    int tileX() const override { return static_cast<int>(std::ceil(placedX / 640)); }
    int tileY() const override { return static_cast<int>(std::ceil(placedY / 1420)); }
    bool passesThrough() const override { return through; }
    bool keepsFacing() const override { return keep; }
    void changeVectorTaiki() override { calls.push_back("changeVectorTaiki"); }
    void changeVectorUe() override { calls.push_back("changeVectorUe"); }
    void changeVectorRight() override { calls.push_back("changeVectorRight"); }
    void changeVectorLeft() override { calls.push_back("changeVectorLeft"); }

    bool hidden = false, through = false, keep = false;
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

class TestMarker : public rt::MovieClip, public QuestMarker {
  public:
    TestMarker() : rt::MovieClip("test_quest_marker") {}
    void setElement(int s) override { slot = s; }
    void setPos(double px, double py) override {
        setX(px);
        setY(py);
    }
    int slot = 0;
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
    void kaihouKakuninStart(int gateIndex, int lockNo) override { asks.push_back({gateIndex, lockNo}); }

    bool battle = false, worldMap = false, box = false, particles = false;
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

// The JSON of a layout symbol: every backdrop tile of a cols x rows grid plus the placed things.
std::string layoutJson(const std::string& name, int cols, int rows, const std::vector<Placed>& things);

class FieldWorld : public ::testing::Test {
  protected:
    void SetUp() override;
    // Selects the field of that number and loads the test symbols and one layout.
    void select(int fieldNo);
    std::shared_ptr<TestField> build(const std::string& layout, int cols, int rows,
                                     const std::vector<Placed>& things);

    Pro& pro() { return w.pro(); }
    StatusManager& sm() { return w.sm(); }

    testsupport::GameWorld w;
    std::shared_ptr<TestField> field;
    TestScene scene;

  private:
    int builds_ = 0;
};

// The standard figures of every layout.
std::vector<Placed> figures();

}  // namespace fieldtest

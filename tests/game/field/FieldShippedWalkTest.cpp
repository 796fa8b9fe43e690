// The shipped layouts walked by the field's own movement: the walls hold the diver inside a room
// and let him reach its door, and a layer's line wall holds him at a locked obstacle gate's gap
// until the gate opens. The layouts are the shipped ones with the test figures in place of the
// game's.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "building/BuildingMCBase.h"
#include "engine/assets/Library.h"
#include "support/FieldWorld.h"

namespace fieldtest {
namespace {

double rad(double deg) {
    return deg * std::numbers::pi / 180;
}

class FieldShippedWalkTest : public FieldWorld {
  protected:
    // The shipped layout of a field under a symbol of its own, its figures the test's.
    std::shared_ptr<TestField> shipped(int fieldNo, const std::string& layout) {
        select(fieldNo);
        auto& lib = rt::Library::of(w.h.runtime());
        const auto s = lib.symbol(layout);
        std::ostringstream o;
        const std::string name = "shipped_" + layout;
        o << R"({"symbols": [{"name": ")" << name << R"(", "children": [)";
        bool first = true;
        auto add = [&](const std::string& n, const std::string& sym, double x, double y, double sx,
                       double sy) {
            o << (first ? "" : ",") << R"({"name": ")" << n << R"(", "symbol": ")" << sym << R"(", "x": )"
              << x << R"(, "y": )" << y << R"(, "scaleX": )" << sx << R"(, "scaleY": )" << sy << "}";
            first = false;
        };
        for (const auto& c : s->children) {
            if (c.name == "_playerMC" || c.name == "_friendMC" || c.name == "_effectAwaMC") continue;
            if (c.name.rfind("character_", 0) == 0)
                continue;  // people walk about; their blocking is tested elsewhere
            const auto& k = c.keys.front();
            add(c.name, c.ref, k.x.value_or(0), k.y.value_or(0), k.scaleX.value_or(1), k.scaleY.value_or(1));
        }
        for (const auto& f : figures()) add(f.name, f.symbol, f.x, f.y, 1, 1);
        o << "]}]}";
        lib.loadJson(o.str(), name);
        auto f = std::make_shared<TestField>(name);
        placed(*f);
        return f;
    }
    void standAt(double x, double y) {
        field->playerMC->setX(x);
        field->playerMC->setY(y);
        field->PLAYER_DEF_X = x;
        field->PLAYER_DEF_Y = y;
        field->setX(320 - x);
        field->setY(530 - y);
        field->dispControl(true);
    }
    void walk(double deg, int frames) {
        for (int i = 0; i < frames; ++i) {
            field->moveField(110, rad(deg));
            field->dispControl();
        }
    }
    double dx() const { return field->playerMC->x(); }
    double dy() const { return field->playerMC->y(); }
};

TEST_F(FieldShippedWalkTest, AHouseHoldsTheDiverAndLetsHimOutOfItsDoor) {
    field = shipped(3, "FIELD_ROOM_01");
    field->setAllFieldMove();
    standAt(316.9, 947.15);  // the house's entrance
    walk(180, 80);           // west, into the wall
    EXPECT_GT(dx(), 80);
    EXPECT_LT(dx(), 200);
    walk(270, 120);  // north, into the back wall
    EXPECT_GT(dy(), 300);
    walk(0, 200);  // east
    EXPECT_LT(dx(), 1200);
    EXPECT_GT(dx(), 1000);
    standAt(316.9, 947.15);
    // South, over the door's exit zone on the way, and no further than the front wall.
    const auto* out = field->getChildByName("outMC");
    ASSERT_TRUE(out);
    bool onTheDoor = false;
    for (int i = 0; i < 40; ++i) {
        walk(90, 1);
        onTheDoor = onTheDoor ||
                    FIELD_BASE::checkCollision(*field->playerMC, *out, out->width(), out->height() / 2 + 10);
    }
    EXPECT_LT(dy(), 1100);
    EXPECT_TRUE(onTheDoor);
}

TEST_F(FieldShippedWalkTest, ABigPipeClosesLayerOnesLineUntilItOpens) {
    field = shipped(1, "FIELD_KAITEI");
    auto& gate = *field->gateVec.at(9);  // the big pipe on the line x 6406 between areas 3 and 4
    gate.setLock(250);
    const double gapY = gate.y() - 40;
    standAt(6100, gapY);
    walk(0, 80);  // east along the gap
    EXPECT_LT(dx(), 6406) << "a locked gate holds the diver west of its line";
    gate.setUnLock();
    walk(0, 80);
    EXPECT_GT(dx(), 6406) << "the open gate lets him through";
}

}  // namespace
}  // namespace fieldtest

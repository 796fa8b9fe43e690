// The development start on a field: where the scene of play is placed for each form of the
// switches, what is refused, and that a save whose story has not begun shows the place itself
// (no opening, no name entry) while a save further along is left as it is.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "Main.h"
#include "Tables.h"
#include "field/FieldStart.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "scene/MainScene.h"
#include "support/GameWorld.h"
#include "system/SceneController.h"

namespace {

using SM = StatusManager;
using Pos = Pro::Position;

Pos areaRow(Tables& t, int row) {
    return {t.getFieldAreaDataFieldX(row),  t.getFieldAreaDataFieldY(row), t.getFieldAreaDataPlayerX(row),
            t.getFieldAreaDataPlayerY(row), t.getFieldAreaDataDefX(row),   t.getFieldAreaDataDefY(row)};
}

TEST(FieldStart, EachFormOfTheSwitchesPlacesTheSceneOfPlay) {
    constexpr int FROM_ROW = -1;  // the area row's starting spot
    struct Case {
        const char* what;
        int field, area;
        std::optional<rt::Point> at;
        std::optional<Pos> want;  // none: the area row's spot
        int wantArea;             // the current area afterwards; FROM_ROW: the row's area, 0: unchanged
    };
    const std::vector<Case> cases{
        {"layer 4 at area 34", 26, 34, std::nullopt, std::nullopt, 34},
        {"layer 1 at its first area", 1, 0, std::nullopt, std::nullopt, FROM_ROW},
        {"a ladder at its row", 14, 0, std::nullopt, std::nullopt, FROM_ROW},
        {"a house without an area row: at its door", 3, 0, std::nullopt,
         Pos{2.55, -417.15, 316.9, 947.15, 316.9, 947.15}, 0},
        {"a tent without an area row: at its door", 44, 0, std::nullopt, Pos{2, -349, 318, 879, 318, 879}, 0},
        {"the laboratory, whose row gives no spot: on its magic circle", 37, 0, std::nullopt,
         Pos{-131, -450, 451, 980, 451, 980}, FROM_ROW},
        {"layer 1's anemone field with the diver at a point", 1, 8, rt::Point{7300, 2100},
         Pos{320 - 7300, 530 - 2100, 7300, 2100, 7300, 2100}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::GameWorld w;
        w.start();
        Tables& t = w.pro().dataTables;
        const int areaBefore = w.pro().getCurrentAreaNo();
        fieldstart::placeOn(*w.root, c.field, c.area, c.at);
        EXPECT_EQ(w.pro().getSelectFieldNo(), c.field);
        const int row = c.area ? t.getFieldAreaDataFieldNoAndAreaNoMatchIndex(c.field, c.area)
                               : t.getFieldAreaDataFieldNoMatchIndex(c.field);
        if (c.want) {
            EXPECT_EQ(w.pro().nextMovePosVec, *c.want);
        } else {
            ASSERT_GT(row, 0);
            EXPECT_EQ(w.pro().nextMovePosVec, areaRow(t, row));
        }
        if (c.wantArea == 0) {
            EXPECT_LE(row, 0);
            EXPECT_EQ(w.pro().getCurrentAreaNo(), areaBefore);
        } else {
            EXPECT_EQ(w.pro().getCurrentAreaNo(),
                      c.wantArea == FROM_ROW ? t.getFieldAreaDataAreaNo(row) : c.wantArea);
            // The area's music is chosen again by the new scene.
            EXPECT_EQ(w.pro().currentBGMName, "");
        }
    }
}

TEST(FieldStart, AFieldOrAreaTheTablesLackIsRefused) {
    struct Case {
        int field, area;
        const char* says;
    };
    for (const Case& c :
         {Case{999, 0, "--field: no field 999"}, Case{1, 40, "--area: field 1 has no area 40"},
          Case{3, 2, "--area: field 3 has no area 2"}}) {
        testsupport::GameWorld w;
        w.start();
        const int before = w.pro().getSelectFieldNo();
        try {
            fieldstart::placeOn(*w.root, c.field, c.area);
            ADD_FAILURE() << c.says << ": not refused";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), c.says);
        }
        EXPECT_EQ(w.pro().getSelectFieldNo(), before) << c.says;
    }
}

TEST(FieldStart, ANewSaveShowsThePlaceAndAnOlderOneKeepsItsStory) {
    {  // a save whose story has not begun: the scene shows the town, not the opening
        testsupport::GameWorld w;
        MainSettings s;
        s.mainSceneClass = Main::gameMainScene();
        w.start(s);
        ASSERT_EQ(w.sm().eventStatusVec[static_cast<std::size_t>(w.sm().getEventNoIndex(1))],
                  SM::EVENT_STAT_HASSEI);
        fieldstart::placeOn(*w.root, 1, 3);
        for (int key = 1; key <= fieldstart::LAST_OPENING_KEY; ++key)
            EXPECT_EQ(w.sm().eventStatusVec[static_cast<std::size_t>(w.sm().getEventNoIndex(key))],
                      SM::EVENT_STAT_END)
                << "key " << key;
        EXPECT_EQ(w.sm().kiyakuDouiFlg, 1);
        w.root->sceneController->toScene(w.root->mainSceneClass);
        auto* scene = w.startedScene<MainScene>();
        ASSERT_NE(scene, nullptr);
        w.h.step(30);
        EXPECT_EQ(scene->opMC, nullptr);
        EXPECT_EQ(scene->firstSetupPop, nullptr);
        EXPECT_EQ(w.pro().getCurrentAreaNo(), 3);
    }
    {  // a save further along keeps every event as it stands
        testsupport::GameWorld w;
        w.start();
        auto& v = w.sm().eventStatusVec;
        for (std::size_t r = 1; r < v.size(); ++r) v[r] = SM::EVENT_STAT_HASSEIMAE;
        v[static_cast<std::size_t>(w.sm().getEventNoIndex(1))] = SM::EVENT_STAT_END;
        v[static_cast<std::size_t>(w.sm().getEventNoIndex(5))] = SM::EVENT_STAT_HASSEI;
        const auto before = v;
        const int agreed = w.sm().kiyakuDouiFlg;
        fieldstart::placeOn(*w.root, 26, 34);
        EXPECT_EQ(w.sm().eventStatusVec, before);
        EXPECT_EQ(w.sm().kiyakuDouiFlg, agreed);
    }
}

}  // namespace

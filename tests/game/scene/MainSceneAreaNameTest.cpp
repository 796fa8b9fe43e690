// The scene's area label and the area's fish completion, over the real root with the area, field
// and appearance tables edited where the rules are worth seeing: the label's layer and name on
// the seabed layers and elsewhere, the count of different fish over both appearance lists, the
// count raised by a first catch of the area's fish only, and the test of a fish against the lists.
#include <gtest/gtest.h>

#include <string>

#include "Main.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/CurrentLocationMC.h"
#include "mc/MapDispMC.h"
#include "scene/MainScene.h"
#include "support/GameWorld.h"
#include "support/LibraryWithoutFields.h"
#include "support/SeabedSceneWorld.h"
#include "support/SmallSeabed.h"

namespace {

using SM = StatusManager;

constexpr int AREA_TOWN = 3;     // on layer 1, with an appearance row
constexpr int AREA_NO_FISH = 2;  // on layer 1, without one

class MainSceneAreaName : public testsupport::SeabedSceneWorld {
  protected:
    void SetUp() override {
        auto fish = testsupport::shippedRows("EnemySyutugenData.txt");
        for (auto& row : fish) {
            if (row.size() < 8 || row[1] != std::to_string(AREA_TOWN)) continue;
            row[5] = "4,5,7,4";  // 4 twice: counted once
            row[7] = "5,12";     // 5 again, 12 only here
        }
        w.tables["EnemySyutugenData.txt"] = testsupport::joinRows(fish);
        auto fields = testsupport::shippedRows("FieldData.txt");
        for (auto& row : fields) {
            if (row.size() < 4) continue;
            if (row[0] == "4") {  // no layer digit
                row[2] = "研究所：奥";
                row[3] = "ラボの奥";
            }
            if (row[0] == "3") row[3] = "";  // no display name
        }
        w.tables["FieldData.txt"] = testsupport::joinRows(fields);
        restart({.sceneOfPlay = false, .endedKeys = {1, 10, 15, 16}});
        w.sm().watchFishVec.at(5) = 1;
        w.sm().watchFishVec.at(12) = 3;
    }
    void TearDown() override {
        if (scene) w.root->removeChild(scene.get());
    }
    MainScene& build(int field, int area) {
        if (scene) w.root->removeChild(scene.get());
        w.pro().moveSelectField(field, {});
        w.pro().currentAreaNo = area;
        addScene()._start();
        // The field's own banner may have announced a place; the area under test is this one.
        w.pro().currentAreaNo = area;
        scene->setAreaName();
        return *scene;
    }
    std::string label() const { return scene->mapDispMC->areaNameText().htmlText(); }
    std::string count() const { return dynamic_cast<rt::TextField&>(*scene->completeText).text(); }
};

TEST_F(MainSceneAreaName, TheLabelNamesLayerAndPlaceAndTheCountShowsOnlyOnLayersWithFish) {
    struct Case {
        int field;
        int area;
        const char* label;
        const char* count;  // nullptr: hidden
        int known, total;
    };
    const Case cases[] = {
        // A seabed layer: the area's name; 4, 5, 7, 12 are the different fish, 5 and 12 known.
        {SM::FIELD_KAITEI, AREA_TOWN, "1層<br>アクアタウン", "2/4種類", 2, 4},
        {SM::FIELD_KAITEI, AREA_NO_FISH, "1層<br>はしご前広場", nullptr, 0, 0},
        // Elsewhere: the field's display name, no count.
        {5, AREA_TOWN, "1層<br>アクアのホコラ", nullptr, 0, 0},
        // No display name: the area's name.
        {3, AREA_TOWN, "1層<br>アクアタウン", nullptr, 0, 0},
        // A field name without a layer digit.
        {4, AREA_TOWN, "?層<br>ラボの奥", nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "field " << c.field << ", area " << c.area);
        MainScene& s = build(c.field, c.area);
        EXPECT_EQ(label(), c.label);
        EXPECT_EQ(s.completeTextMC->visible(), c.count != nullptr);
        if (c.count) {
            EXPECT_EQ(count(), c.count);
        }
        EXPECT_EQ(s.taisyouWatchNum, c.known);
        EXPECT_EQ(s.taisyouSousuNum, c.total);
    }
}

TEST_F(MainSceneAreaName, AFishStandsInTheAreaWhenEitherListNamesItExactly) {
    struct Case {
        int area;
        int fish;
        bool in;
    };
    for (const Case c : {Case{AREA_TOWN, 4, true}, Case{AREA_TOWN, 7, true}, Case{AREA_TOWN, 12, true},
                         Case{AREA_TOWN, 1, false}, Case{AREA_TOWN, 44, false}, Case{AREA_TOWN, 0, false},
                         Case{AREA_NO_FISH, 4, false}}) {
        SCOPED_TRACE(testing::Message() << "area " << c.area << ", fish " << c.fish);
        MainScene& s = build(SM::FIELD_KAITEI, c.area);
        EXPECT_EQ(s.checkFishInArea(c.fish), c.in);
    }
}

TEST_F(MainSceneAreaName, AFirstCatchRaisesTheCountOnlyForTheAreasFishWhileItShows) {
    struct Case {
        int area;
        int fish;
        const char* count;  // after the catch; nullptr: hidden
        int known;
    };
    for (const Case c : {Case{AREA_TOWN, 7, "3/4種類", 3}, Case{AREA_TOWN, 12, "3/4種類", 3},
                         Case{AREA_TOWN, 99, "2/4種類", 2}, Case{AREA_NO_FISH, 4, nullptr, 0}}) {
        SCOPED_TRACE(testing::Message() << "area " << c.area << ", fish " << c.fish);
        MainScene& s = build(SM::FIELD_KAITEI, c.area);
        s.updateAreaCompNum(1, c.fish);
        EXPECT_EQ(s.taisyouWatchNum, c.known);
        EXPECT_EQ(s.completeTextMC->visible(), c.count != nullptr);
        if (c.count) {
            EXPECT_EQ(count(), c.count);
        }
    }
}

TEST_F(MainSceneAreaName, TheBannerRewritesTheLabelForThePlaceItAnnounces) {
    MainScene& s = build(SM::FIELD_KAITEI, AREA_NO_FISH);
    ASSERT_FALSE(s.completeTextMC->visible());
    auto& banner = dynamic_cast<CurrentLocationMC&>(*s.currentLocationMC);
    banner.setDispStart(1, SM::FIELD_KAITEI, AREA_TOWN, 0, 0, 0);
    EXPECT_EQ(w.pro().currentAreaNo, AREA_TOWN);
    EXPECT_EQ(label(), "1層<br>アクアタウン");
    EXPECT_TRUE(s.completeTextMC->visible());
    EXPECT_EQ(count(), "2/4種類");
    w.pro().currentAreaNo = AREA_NO_FISH;
    banner.setDispStartKaiwaChu(1, SM::FIELD_KAITEI, AREA_NO_FISH);
    EXPECT_EQ(label(), "1層<br>はしご前広場");
    EXPECT_FALSE(s.completeTextMC->visible());
}

}  // namespace

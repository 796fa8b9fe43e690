// The minimap: the map under the pin, the pin's facing, objective icons by map tag, the
// collectible and target-fish variants, and the quest requesters' icons.
#include <gtest/gtest.h>

#include "engine/display/TextField.h"
#include "mc/MapDispMC.h"
#include "support/HudWorld.h"

namespace {
using SM = StatusManager;

class MapDispMCTest : public hudtest::HudWorld {
  protected:
    std::shared_ptr<MapDispMC> map() {
        auto m = make<MapDispMC>("MapDispMC");
        return m;
    }
    // The minimap point lying under the pin.
    static rt::Point underPin(const MapDispMC& m) {
        return {m.pinFirstX - m.miniMap().x(), m.pinFirstY - m.miniMap().y()};
    }
    static std::vector<rt::Point> shownIcons(const MapDispMC& m) {
        std::vector<rt::Point> at;
        for (const auto& icon : m.worldMapIconEventMCVec)
            if (icon->visible()) at.push_back({icon->x(), icon->y()});
        return at;
    }
    // Field x and y of a diver at (x, y): the field keeps him at (320, 530) of the stage.
    static rt::Point fieldAt(double x, double y) { return {320 - x, 530 - y}; }
    // Only the event of this key is occurred.
    void occurOnly(int key) {
        noObjective();
        setEvent(key, SM::EVENT_STAT_HASSEI);
    }
};

TEST_F(MapDispMCTest, TheDiversPointLiesUnderThePinOnEachLayer) {
    struct Case {
        int field;
        double hosei;
    };
    for (const Case& c : {Case{1, 15}, Case{8, 228}, Case{16, 370}, Case{26, 512}, Case{35, 654}}) {
        auto m = map();
        const rt::Point f = fieldAt(1000, 2000);
        m->init(c.field, f.x, f.y, MapDispMC::STEP_SHITA);
        SCOPED_TRACE(c.field);
        EXPECT_DOUBLE_EQ(m->kaisouHoseiNum, c.hosei);
        EXPECT_TRUE(m->visible());
        const rt::Point p = underPin(*m);
        EXPECT_NEAR(p.x, 50, 1e-9);
        EXPECT_NEAR(p.y, 100 + 9 + c.hosei, 1e-9);
    }
    auto m = map();
    m->init(16, fieldAt(1000, 2000).x, fieldAt(1000, 2000).y, MapDispMC::STEP_SHITA);
    EXPECT_NEAR(underPin(*m).y, 479, 1e-9);
    // Other fields hide it.
    auto other = map();
    other->init(2, 0, 0, MapDispMC::STEP_SHITA);
    EXPECT_FALSE(other->visible());
}

TEST_F(MapDispMCTest, ThePinFacesTheWayTheDiverMoves) {
    auto m = map();
    m->init(1, fieldAt(1000, 2000).x, fieldAt(1000, 2000).y, MapDispMC::STEP_SHITA);
    rt::DisplayObject& pin = m->pinMC();
    EXPECT_DOUBLE_EQ(pin.rotation(), 90);  // down at the start
    struct Step {
        double x, y;
        int stat;
        double scaleX, rotation;
    };
    const std::vector<Step> steps{
        {900, 2000, MapDispMC::STEP_YOKO, -1, 0},        // left: the map moves right, the pin mirrored
        {900, 2000, MapDispMC::STEP_YOKO, -1, 0},        // against a wall: unchanged
        {1100, 2000, MapDispMC::STEP_YOKO, 1, 0},        // right
        {1100, 1900, MapDispMC::STEP_UE, 1, -90},        // up
        {1100, 1900, MapDispMC::STEP_UE_TAIKI, 1, -90},  // stopped: keeps pointing up
        {1100, 1900, MapDispMC::STEP_TAIKI, 1, -90},    {1100, 2000, MapDispMC::STEP_SHITA, 1, 90},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        const rt::Point f = fieldAt(s.x, s.y);
        m->play_loop(f.x, f.y, s.stat);
        EXPECT_DOUBLE_EQ(pin.scaleX(), s.scaleX) << i;
        EXPECT_DOUBLE_EQ(pin.rotation(), s.rotation) << i;
    }
}

TEST_F(MapDispMCTest, AnObjectivePinOnALayerGetsAnIconAndFractionsAreCut) {
    // Row 2's pins: tag 1 names another place, tag 2 the third layer, tag 3 is blank.
    editTable("EventData.txt", {{2, 4, "UNIQUE_SONCHO"},
                                {2, 5, "10"},
                                {2, 6, "10"},
                                {2, 7, "KAITEI_03"},
                                {2, 8, "1000"},
                                {2, 9, "2000"},
                                {2, 10, "BLANK"},
                                {2, 11, "1"},
                                {2, 12, "1"}});
    noObjective();
    sm().eventStatusVec[2] = SM::EVENT_STAT_HASSEI;
    auto m = map();
    m->init(16, 0, 0, MapDispMC::STEP_SHITA);
    ASSERT_EQ(m->worldMapIconEventMCVec.size(), 1u);
    EXPECT_EQ(shownIcons(*m), (std::vector<rt::Point>{{52, 476.5}}));
    // The icon rides on the drawn map, topmost.
    EXPECT_EQ(m->worldMapIconEventMCVec[0]->parent(), &m->miniMap());
}

TEST_F(MapDispMCTest, Key19HidesTheIconsOfCollectiblesFoundAndCutsTheTablesFractions) {
    occurOnly(19);
    sm().collectPopechiFlgVec[1] = 1;
    sm().collectPopechiFlgVec[3] = 1;
    auto m = map();
    m->init(1, 0, 0, MapDispMC::STEP_SHITA);
    ASSERT_EQ(m->worldMapIconEventMCVec.size(), 3u);
    const auto shown = shownIcons(*m);
    // Only the third pin (collectible 2) shows: its place is (6203.75, 1413.6) in the table.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(shown[0].x, 6203 / 20.0 + 2, 1e-9);
    EXPECT_NEAR(shown[0].y, 1413 / 20.0 + 21.5, 1e-9);
    EXPECT_FALSE(m->worldMapIconEventMCVec[0]->visible());
    EXPECT_NEAR(m->worldMapIconEventMCVec[0]->x(), 4701 / 20.0 + 2, 1e-9);  // "4701.75" counts as 4701
}

TEST_F(MapDispMCTest, Key45ShowsOnlyItsSecondIcon) {
    occurOnly(45);
    auto m = map();
    m->init(16, 0, 0, MapDispMC::STEP_SHITA);
    ASSERT_EQ(m->worldMapIconEventMCVec.size(), 3u);
    EXPECT_EQ(shownIcons(*m).size(), 1u);
    EXPECT_TRUE(m->worldMapIconEventMCVec[1]->visible());
}

TEST_F(MapDispMCTest, NoOccurredEventNoIconsAndARebuildRemovesTheOldOnes) {
    occurOnly(19);
    auto m = map();
    m->init(1, 0, 0, MapDispMC::STEP_SHITA);
    const int children = m->miniMap().numChildren();
    m->setEventIcon();
    EXPECT_EQ(m->miniMap().numChildren(), children);
    noObjective();
    m->setEventIcon();
    EXPECT_TRUE(m->worldMapIconEventMCVec.empty());
    EXPECT_EQ(m->miniMap().numChildren(), children - 3);
}

TEST_F(MapDispMCTest, MoreThanTenObjectivePlacesAllGetIcons) {
    std::vector<Cell> cells;
    for (int row = 2; row <= 5; ++row)
        for (int col : {4, 7, 10}) cells.push_back({row, col, "KAITEI"});
    editTable("EventData.txt", cells);
    noObjective();
    for (int row = 2; row <= 5; ++row)
        sm().eventStatusVec[static_cast<std::size_t>(row)] = SM::EVENT_STAT_HASSEI;
    auto m = map();
    m->init(1, 0, 0, MapDispMC::STEP_SHITA);
    EXPECT_EQ(m->worldMapIconEventMCVec.size(), 12u);
}

TEST_F(MapDispMCTest, QuestRequestersShowOnceTheLettersAreIntroduced) {
    noObjective();
    const int idx = pro().dataTables.getFieldCharacterDataFieldCharMatchaIndex(16, 1);
    ASSERT_GT(idx, 0);
    sm().charaZahyouXVec[static_cast<std::size_t>(idx)] = 1000;
    sm().charaZahyouYVec[static_cast<std::size_t>(idx)] = 2000;
    for (std::size_t slot : {2u, 3u}) sm().orderQuestVec[slot] = {SM::QUEST_STAT_SINKOU, 1, 0, 0, 1, 16, 1};
    // A requester off the seabed layers has no place on the map.
    sm().orderQuestVec[1] = {SM::QUEST_STAT_SINKOU, 1, 0, 0, 1, 2, 1};
    setEvent(115, SM::EVENT_STAT_HASSEI);
    auto m = map();
    m->init(16, 0, 0, MapDispMC::STEP_SHITA);
    for (const auto& icon : m->worldMapIconQuestMCVec) EXPECT_EQ(icon, nullptr);
    setEvent(115, SM::EVENT_STAT_END);
    m->setEventIcon();
    EXPECT_EQ(m->worldMapIconQuestMCVec[0], nullptr);
    EXPECT_EQ(m->worldMapIconQuestMCVec[1], nullptr);
    for (std::size_t slot : {2u, 3u}) {
        ASSERT_NE(m->worldMapIconQuestMCVec[slot], nullptr);
        EXPECT_DOUBLE_EQ(m->worldMapIconQuestMCVec[slot]->x(), 52);
        EXPECT_DOUBLE_EQ(m->worldMapIconQuestMCVec[slot]->y(), 476.5);
    }
}

// Writes minimap.png: the minimap on the third layer with the icons of event key 44.
TEST_F(MapDispMCTest, TheMinimapDrawsWithIcons) {
    occurOnly(44);
    auto m = map();
    const rt::Point f = fieldAt(3400, 2150);
    m->init(16, f.x, f.y, MapDispMC::STEP_SHITA);
    m->areaNameText().setHtmlText("3層<br>エメラルの森");
    writePng("minimap.png", *m, 200, 170, 10, 4);
    // The event icons are red, near the middle of the window; the area beyond the window is clear.
    bool red = false;
    for (int x = 10; x < 190; ++x)
        for (int y = 4; y < 124; ++y) {
            const uint32_t p = lastPng->getPixel(x, y);
            if (((p >> 16) & 0xFF) > 0xC0 && ((p >> 8) & 0xFF) < 0x80) red = true;
        }
    EXPECT_TRUE(red);
}

// Each seabed layer is drawn as wide as its field's backdrop cells: near a layer's east end the
// window shows the layer's water up to the end and the dark around the map beyond it.
TEST_F(MapDispMCTest, EachLayerIsDrawnAsWideAsItsFieldsCells) {
    noObjective();
    constexpr int PNG_X = 10, PNG_Y = 4;
    auto blue = [this](int x, int y) { return lastPng->getPixel(PNG_X + x, PNG_Y + y) & 0xFF; };
    for (int field : {1, 8, 16, 26, 35}) {
        SCOPED_TRACE(field);
        const int cells = pro().dataTables.getFieldDataMaxTileX(field);
        ASSERT_GE(cells, 4);
        // 200 field pixels (10 of the map's) short of the layer's east end.
        const double east = cells * SM::HAIKEI_WIDTH;
        auto m = map();
        const rt::Point f = fieldAt(east - 200, 1000);
        m->init(field, f.x, f.y, MapDispMC::STEP_SHITA);
        const rt::Point end{m->pinFirstX + 10, m->pinFirstY + 25};  // 500 field pixels below
        writePng("minimap-east.png", *m, 200, 170, PNG_X, PNG_Y);
        for (int dx : {-40, -20, -5})
            EXPECT_GT(blue(static_cast<int>(end.x) + dx, static_cast<int>(end.y)), 0x50u) << dx;
        for (int dx : {5, 20})
            EXPECT_LT(blue(static_cast<int>(end.x) + dx, static_cast<int>(end.y)), 0x40u) << dx;
    }
}

// The map is larger than the window; only the window's box shows it, wherever the minimap is
// drawn.
TEST_F(MapDispMCTest, TheWindowMasksTheMap) {
    noObjective();
    auto m = map();
    const auto window = m->childByName("window");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(m->miniMap().mask(), window);
    const rt::Rectangle box = window->getBounds(m.get());
    const rt::Point f = fieldAt(5000, 2000);
    m->init(1, f.x, f.y, MapDispMC::STEP_SHITA);
    ASSERT_GT(m->miniMap().getBounds(m.get()).width, box.width + 200)
        << "the map reaches well past the window";
    constexpr int PNG_X = 300, PNG_Y = 300;
    writePng("minimap-masked.png", *m, 900, 800, PNG_X, PNG_Y);
    const uint32_t ground = lastPng->getPixel(2, 2);
    auto at = [this](double x, double y) {
        return lastPng->getPixel(static_cast<int>(PNG_X + x), static_cast<int>(PNG_Y + y));
    };
    // Inside the window the layer's water shows.
    EXPECT_GT(at(box.x + box.width * 0.8, box.y + box.height * 0.8) & 0xFF, 0x50u);
    // Around it, past the window's frame and its label, the ground the minimap stands on.
    struct Spot {
        const char* where;
        double x, y;
    };
    for (const Spot& s :
         {Spot{"left", box.x - 20, box.y + 60}, Spot{"right", box.right() + 20, box.y + 60},
          Spot{"above", box.x + 90, box.y - 20}, Spot{"below the label", box.x + 90, box.bottom() + 80}})
        EXPECT_EQ(at(s.x, s.y), ground) << s.where;
}

}  // namespace

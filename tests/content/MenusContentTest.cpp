// The drawn dialogs around play: every child their classes find, the map's label and warp icon
// for every area and warp of the area table, and the frame facts their owners rely on.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Tables.h"
#include "TextManager.h"
#include "engine/assets/Library.h"
#include "engine/display/Symbol.h"

namespace {

class MenusContent : public ::testing::Test {
  protected:
    void SetUp() override { lib.loadDirectory(rt::Library::defaultDirectory()); }
    std::set<std::string> children(const std::string& symbol) {
        std::set<std::string> names;
        for (const auto& c : lib.symbol(symbol)->children) names.insert(c.name);
        return names;
    }
    std::string refOf(const std::string& symbol, const std::string& name) {
        for (const auto& c : lib.symbol(symbol)->children)
            if (c.name == name) return c.ref;
        return {};
    }
    // The children of a dialog's inner clip.
    std::set<std::string> body(const std::string& pop) { return children(refOf(pop, "_mc")); }
    rt::Library lib;
};

TEST_F(MenusContent, DialogsHoldTheChildrenTheirClassesFind) {
    struct Case {
        const char* pop;
        std::set<std::string> names;
    };
    const Case cases[] = {
        {"FirstSetupPop", {"ketteiBtn", "nameBox", "nameDisp", "errorText", "player"}},
        {"FirstSetupKakuninPop", {"ketteiBtn", "cancelBtn", "nameDisp", "player"}},
        {"FirstSoubiPop",
         {"ketteiBtn", "container1", "container2", "container3", "container4", "container5", "container6"}},
        {"FirstSoubiKakuninPop", {"ketteiBtn", "cancelBtn", "player"}},
        {"WorldMapPop",
         {"closeBtn", "worldMapMC", "maskMC", "mokutekiTextMC", "mapScaleBar", "currentPosBtn", "eventBtn"}},
        {"WorldMapKakuninPop",
         {"closeBtn", "idouBtn", "areaNameText", "idouText", "spotName1", "spotName2", "spotName3",
          "spotIcon1", "spotIcon2", "spotIcon3", "warpAnimMC"}},
        {"MenuPop",
         {"closeBtn", "bgmSwitchBtn", "seSwitchBtn", "sonotaBtn", "reviewBtn", "gameSyokaiBtn", "lineBtn",
          "shareBtn", "soundBgmSlider", "soundSeSlider"}},
        {"MenuSonotaPop", {"closeBtn", "asobikataBtn", "kiyakuBtn", "haveTicketBtn", "otoiawaseBtn"}},
        {"LineAtPop", {"closeBtn", "lineAtBtn"}},
        {"MenuHaveTicketPop", {"closeBtn", "otameshiNumText", "skipTicketNumText"}},
        {"NoAdPop", {"closeBtn"}},
        {"SkipTicketSyoukaiPop", {"closeBtn"}},
        {"ReviewPop", {"review1", "review2", "review3"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(lib.hasSymbol(c.pop)) << c.pop;
        const auto s = lib.symbol(c.pop);
        EXPECT_EQ(s->frames, 13) << c.pop;
        const auto have = body(c.pop);
        for (const auto& n : c.names) EXPECT_TRUE(have.count(n)) << c.pop << " lacks " << n;
    }
    for (int i = 1; i <= 6; ++i) {
        const auto cell = children(refOf("FirstSoubiPopBody", "container" + std::to_string(i)));
        for (const char* n : {"player", "select", "selectText", "none"}) EXPECT_TRUE(cell.count(n)) << i << n;
    }
    EXPECT_EQ(children("MapScaleBar").count("_dummy") + children("MapScaleBar").count("handler"), 2u);
}

TEST_F(MenusContent, TheMapHoldsALabelForEveryAreaAndAnIconForEveryWarp) {
    TextManager tm;
    tm.addFile("FieldAreaData.txt");
    Tables tables(
        tm, [] { return 1; }, [] { return 1; });
    const auto map = children("WmMapInMC");
    for (int r = 1; r <= Tables::FIELD_AREA_DATA_ROW; ++r) {
        const int area = tables.getFieldAreaDataAreaNo(r);
        if (area == 0 || area == 28 || area == 33) continue;
        EXPECT_TRUE(map.count("areaNameMC" + std::to_string(area))) << area;
    }
    EXPECT_FALSE(map.count("areaNameMC28"));
    EXPECT_FALSE(map.count("areaNameMC33"));
    for (int n = 1; n <= 23; ++n) EXPECT_TRUE(map.count("worldMapIconJumpMC" + std::to_string(n))) << n;
    for (int n = 1; n <= 5; ++n) {
        EXPECT_TRUE(map.count("worldMapIconMoneyMC" + std::to_string(n))) << n;
        EXPECT_TRUE(map.count("worldMapIconPearlMC" + std::to_string(n))) << n;
    }
    EXPECT_TRUE(map.count("worldMapIconPlayerMC"));
    const auto cover = children(refOf("WmMapInMC", "worldMapKakushiMC"));
    for (const char* p : {"_1", "_2", "_3", "_4"}) EXPECT_TRUE(cover.count(p)) << p;
    EXPECT_TRUE(lib.hasSymbol("WorldMapIconEventMC"));
    EXPECT_TRUE(lib.hasSymbol("WorldMapIconQuestMC"));
}

TEST_F(MenusContent, FrameFacts) {
    EXPECT_GE(lib.symbol("WmWarpAnimMC")->frames, 39);
    EXPECT_EQ(lib.symbol("WmSpotIconMC")->frames, 4);
    EXPECT_GE(lib.symbol("SetupErrorMC")->frames, 2);
}

}  // namespace

// The tabbed dialogs' tabs played as a player plays them: each tab tapped on the middle of what
// it draws, in the scene of play, the dialog switching to it and its highlight moving under the
// finger.
#include <gtest/gtest.h>

#include <string>

#include "Pop/GachaKisekaeResultPop.h"
#include "Pop/GachaPop.h"
#include "Pop/ItemPop.h"
#include "Tables.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/ItemContainerElementMC.h"
#include "mc/ItemContainerMC.h"
#include "scene/MainScene.h"
#include "support/ButtonFaces.h"
#include "support/ScenePlayWorld.h"

namespace {

class TabFacesE2ETest : public testsupport::ScenePlayWorld {
  protected:
    // A tap on the middle of the button's face; the scene acts on it in the frame after.
    rt::Point tapFace(const rt::DisplayObjectContainer& button) {
        const rt::Point p = testsupport::faceCentre(button);
        testsupport::tapFace(w.h, button);
        w.h.step();
        return p;
    }
    static rt::DisplayObjectContainer& child(rt::DisplayObjectContainer& in, const std::string& name) {
        auto* c = dynamic_cast<rt::DisplayObjectContainer*>(in.getChildByName(name));
        if (!c) throw std::logic_error("no child " + name);
        return *c;
    }
    static bool under(const rt::DisplayObject& node, const rt::Point& p) {
        return testsupport::stageBounds(node).contains(p.x, p.y);
    }
};

TEST_F(TabFacesE2ETest, EachTabOfTheBagAnswersATapOnTheMiddleOfItsFace) {
    MainScene* s = play();
    ASSERT_NE(s, nullptr);
    // One kind of item held on each tab: battle, tools, recovery, treasures.
    Tables& t = w.pro().dataTables;
    const std::string names[] = {t.getItem2DataItemName(1), t.getItem1DataItemName(1),
                                 t.getItem3DataItemName(1), t.getItem4DataItemName(1)};
    for (auto* held : {&w.sm().getItem1Vec, &w.sm().getItem2Vec, &w.sm().getItem3Vec, &w.sm().getItem4Vec})
        for (std::size_t i = 1; i < held->size(); ++i) (*held)[i] = i == 1 ? 2 : 0;
    tapFace(*s->itemBtn);
    ASSERT_NE(s->itemPop, nullptr);
    ItemPop& bag = *s->itemPop;
    w.h.step(8);
    const rt::DisplayObject& highlight = *bag.tabSelect;
    for (int tab : {2, 3, 4, 1}) {
        SCOPED_TRACE(tab);
        const rt::Point at = tapFace(child(*bag._mc, "tab" + std::to_string(tab) + "HitAreaMC"));
        EXPECT_EQ(bag.tabNo, tab) << "the tap at (" << at.x << ", " << at.y << ") did not switch the tab";
        EXPECT_TRUE(under(highlight, at)) << "the highlight is not under the finger";
        // The list shows the tab's item.
        const auto& shown = bag.itemContainerMC->itemElementVec;
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->itemNameText->text(), names[tab - 1]);
        shot("bag-tab-" + std::to_string(tab) + ".png");
    }
    // Each tab's corners too, just inside its face: the whole face takes the tap.
    for (int tab : {2, 4}) {
        SCOPED_TRACE(tab);
        const rt::Rectangle face =
            testsupport::drawnFace(child(*bag._mc, "tab" + std::to_string(tab) + "HitAreaMC"));
        for (const rt::Point& p : {rt::Point{face.x + 3, face.y + 3},
                                   rt::Point{face.x + face.width - 3, face.y + face.height - 3}}) {
            w.h.tap(p.x, p.y);
            w.h.step();
            EXPECT_EQ(bag.tabNo, tab) << "the tap at (" << p.x << ", " << p.y << ") did not reach the tab";
            tapFace(child(*bag._mc, "tab1HitAreaMC"));
            ASSERT_EQ(bag.tabNo, 1);
        }
    }
}

TEST_F(TabFacesE2ETest, TheLineupSwitchesToSuitsByATapOnItsTab) {
    MainScene* s = play();
    ASSERT_NE(s, nullptr);
    tapFace(*s->gachaBtn);
    ASSERT_NE(s->gachaPop, nullptr);
    GachaPop& gacha = *s->gachaPop;
    w.h.step(8);
    testsupport::tapOn(w.h, *gacha.selectKisekae);
    w.h.step(2);
    ASSERT_TRUE(gacha.gachaKisekaeMC->visible()) << "the dress-up machine's page did not show";
    tapFace(child(*gacha.gachaKisekaeMC, "syousaiBtn"));
    ASSERT_NE(s->gachaKisekaeResultPop, nullptr) << "the lineup did not open";
    GachaKisekaeResultPop& lineup = *s->gachaKisekaeResultPop;
    w.h.step(8);
    ASSERT_EQ(lineup.tabNo, 1);
    const rt::Point at = tapFace(child(*lineup._mc, "tab2HitAreaMC"));
    EXPECT_EQ(lineup.tabNo, 2);
    EXPECT_TRUE(under(*lineup.tabSelectMC, at)) << "the highlight is not under the finger";
    const auto* caption = dynamic_cast<const rt::TextField*>(lineup.soubiInfoText.get());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "服ラインナップ");
    // The tab's label reads 服 where the finger went.
    const auto* label =
        dynamic_cast<const rt::TextField*>(child(*lineup._mc, "tab2").getChildByName("label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "服");
    EXPECT_TRUE(under(*label, at));
    shot("lineup-suits.png");
}

}  // namespace

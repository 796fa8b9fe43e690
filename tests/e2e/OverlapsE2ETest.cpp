// What a player reads stays clear of what is drawn over or next to it: the purchase
// confirmation's item name beside the item's picture, and an achievement toast that a dialog
// opened over it covers, as the screen shows them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Pop/IkesuPop.h"
#include "Pop/ItemShopKakuninPop.h"
#include "Pop/ItemShopPop.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/StatusManager.h"
#include "mc/ZissekiTutiMC.h"
#include "scene/MainScene.h"
#include "support/ButtonFaces.h"
#include "support/ScenePlayWorld.h"

namespace {

using SM = StatusManager;

class OverlapsE2ETest : public testsupport::ScenePlayWorld {};

bool meets(const rt::Rectangle& a, const rt::Rectangle& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The lines a text field shows, on the stage.
rt::Rectangle linesOf(const rt::TextField& t) {
    return t.concatenatedMatrix().transformRect(
        {0, 0, t.boxWidth(), std::min(t.boxHeight(), t.textHeight() + 4)});
}

// What the item's picture stands on: the picture's holder and every drawing beside it in its
// panel that reaches under the holder's place (the disc behind the picture).
rt::Rectangle pictureOf(const rt::DisplayObjectContainer& panel, const rt::DisplayObject& holder) {
    rt::Rectangle r = testsupport::stageBounds(holder);
    const rt::Point at = holder.localToGlobal({0, 0});
    for (int i = 0; i < panel.numChildren(); ++i) {
        const rt::DisplayObject& c = *panel.getChildAt(i);
        if (&c == &holder || c.asTextField()) continue;
        const rt::Rectangle b = testsupport::stageBounds(c);
        if (!b.contains(at.x, at.y)) continue;
        const double x0 = std::min(r.x, b.x), y0 = std::min(r.y, b.y);
        const double x1 = std::max(r.x + r.width, b.x + b.width),
                     y1 = std::max(r.y + r.height, b.y + b.height);
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    return r;
}

TEST_F(OverlapsE2ETest, ThePurchaseConfirmationShowsTheItemsNameClearOfItsPicture) {
    struct Case {
        const char* what;
        int shopNo, category, itemNo, howToBuy;
        const char *panel, *name, *holder;
    };
    const Case cases[] = {
        {"a drink bought", 2, SM::ITEM_CATEGORY_KAIHUKU, 1, SM::BUY_MONEY, "detailNormalMC", "normalNameText",
         "normalItemElementMC"},
        {"a key for scales", 12, SM::ITEM_CATEGORY_TAKARAMONO, 9, SM::BUY_UROKO, "detailNormalUroMC",
         "normalUroNameText", "normalUroItemElementMC"},
    };
    MainScene* s = play();
    ASSERT_NE(s, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->shopStart(c.shopNo);
        w.h.step(2);
        s->shopBuyKakuninStart(c.category, c.itemNo, c.howToBuy);
        ASSERT_NE(s->itemShopKakuninPop, nullptr);
        w.h.step(12);
        auto* panel =
            dynamic_cast<rt::DisplayObjectContainer*>(s->itemShopKakuninPop->_mc->getChildByName(c.panel));
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->visible());
        const auto* name = dynamic_cast<const rt::TextField*>(panel->getChildByName(c.name));
        const rt::DisplayObject* holder = panel->getChildByName(c.holder);
        ASSERT_NE(name, nullptr);
        ASSERT_NE(holder, nullptr);
        ASSERT_FALSE(name->text().empty()) << "no name shows";
        const rt::Rectangle lines = linesOf(*name), picture = pictureOf(*panel, *holder);
        EXPECT_FALSE(meets(lines, picture))
            << "the name \"" << name->text() << "\" reads over (" << lines.x << ", " << lines.y << ")-("
            << lines.x + lines.width << ", " << lines.y + lines.height << "), the picture stands on ("
            << picture.x << ", " << picture.y << ")-(" << picture.x + picture.width << ", "
            << picture.y + picture.height << ")";
        s->itemShopKakuninPop->closePop();
        w.h.step(20);
        ASSERT_NE(s->itemShopPop, nullptr);
        s->itemShopPop->closePop();
        w.h.step(20);
        ASSERT_EQ(s->itemShopPop, nullptr);
    }
}

// The pixels of a box of the screen as drawn now.
std::vector<uint32_t> pixelsIn(rt::SdlRenderer& r, const rt::Rectangle& box) {
    r.renderFrame();
    std::vector<uint32_t> out;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); y += 2)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); x += 2)
            out.push_back(r.pixel(x, y));
    return out;
}

TEST_F(OverlapsE2ETest, APreserveOpenedWhileAnAchievementToastPlaysCoversTheToast) {
    MainScene* s = play();
    ASSERT_NE(s, nullptr);
    rt::SdlRenderer renderer(w.h.runtime(), 640, 1120);
    // An achievement earned: the scene shows its toast at its next tick.
    w.sm().zissekiStatusVec[1] = SM::ZISSEKI_STAT_GET_1;
    for (int i = 0; i < 60 && !s->zissekiTutiMC->visible(); ++i) w.h.step();
    ASSERT_TRUE(s->zissekiTutiMC->visible()) << "no toast started";
    w.h.step(10);  // slid in
    const rt::Rectangle toast = testsupport::stageBounds(*s->zissekiTutiMC);
    ASSERT_GT(toast.width * toast.height, 0);
    // The preserve opened by its button while the toast still plays.
    testsupport::tapFace(w.h, *s->ikesuBtn);
    w.h.step(12);
    ASSERT_NE(s->ikesuPop, nullptr);
    ASSERT_TRUE(s->zissekiTutiMC->visible()) << "the toast ended before the preserve stood";
    ASSERT_TRUE(meets(toast, testsupport::stageBounds(*s->ikesuPop->_mc)));
    // The screen there is the same with the toast and without it: the preserve covers it.
    const auto shown = pixelsIn(renderer, toast);
    s->zissekiTutiMC->setVisible(false);
    const auto hidden = pixelsIn(renderer, toast);
    s->zissekiTutiMC->setVisible(true);
    int differ = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) differ += shown[i] != hidden[i];
    EXPECT_EQ(differ, 0) << "the toast shows over the preserve at " << differ << " of " << shown.size()
                         << " points";
}

}  // namespace

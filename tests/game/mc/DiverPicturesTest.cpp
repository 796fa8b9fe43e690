// The diver's head, body and arm pictures are sheets of one size drawn to lie over each other (the
// field's PlayerMC places them at one point). The figures of the battle button, the battle result
// and the level-up place them the same way, so the head sits on the shoulders; and the battle
// button's helmet sits on that head.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Bitmap.h"
#include "mc/BattleButtonMC.h"
#include "mc/LevelUpPlayerMC.h"
#include "mc/ResultElementMC.h"
#include "support/FigureWorld.h"

namespace {

class DiverPicturesTest : public figuretest::FigureWorld {};

struct Figure {
    const char* name;
    std::function<std::shared_ptr<rt::DisplayObject>()> make;
    std::function<const rt::Bitmap*(rt::DisplayObject&)> head, body;
};

TEST_F(DiverPicturesTest, HeadAndBodyPicturesLieOverEachOtherInEveryFigure) {
    status().playerSoubiHead = 3;
    status().playerSoubiBody = 3;
    const std::vector<Figure> figures = {
        {"battle button", [] { return std::make_shared<BattleButtonMC>(); },
         [](rt::DisplayObject& f) { return static_cast<BattleButtonMC&>(f).head.get(); },
         [](rt::DisplayObject& f) { return static_cast<BattleButtonMC&>(f).body.get(); }},
        {"battle result", [] { return std::make_shared<ResultElementMC>(); },
         [](rt::DisplayObject& f) { return static_cast<ResultElementMC&>(f).headBmp.get(); },
         [](rt::DisplayObject& f) { return static_cast<ResultElementMC&>(f).bodyBmp.get(); }},
        {"level-up", [] { return std::make_shared<LevelUpPlayerMC>(); },
         [](rt::DisplayObject& f) { return static_cast<LevelUpPlayerMC&>(f).headBmp.get(); },
         [](rt::DisplayObject& f) { return static_cast<LevelUpPlayerMC&>(f).bodyBmp.get(); }},
    };
    for (const auto& c : figures) {
        SCOPED_TRACE(c.name);
        auto figure = c.make();
        const rt::Bitmap* head = c.head(*figure);
        const rt::Bitmap* body = c.body(*figure);
        ASSERT_NE(head, nullptr);
        ASSERT_NE(body, nullptr);
        ASSERT_NE(head->bitmapData(), nullptr);
        ASSERT_NE(body->bitmapData(), nullptr);
        const rt::Rectangle h = head->getBounds(figure.get());
        const rt::Rectangle b = body->getBounds(figure.get());
        EXPECT_GT(h.height, 0);
        EXPECT_DOUBLE_EQ(h.x, b.x);
        EXPECT_DOUBLE_EQ(h.y, b.y) << "the head's sheet stands " << b.y - h.y << " above the body's";
        EXPECT_DOUBLE_EQ(h.width, b.width);
        EXPECT_DOUBLE_EQ(h.height, b.height);
    }
}

TEST_F(DiverPicturesTest, TheBattleHelmetSitsOnTheDiversHead) {
    auto button = std::make_shared<BattleButtonMC>();
    button->useHeru(2);
    const rt::Rectangle sheet = button->head->getBounds(button.get());
    const rt::Rectangle helmet = button->herumettoMC->getBounds(button.get());
    // The head fills the sheet's upper rows (about 17 to 59 of 150): the helmet's middle lies there.
    const double middle = (helmet.y + helmet.height / 2 - sheet.y) / sheet.height;
    EXPECT_GT(middle, 0.1);
    EXPECT_LT(middle, 0.4);
    EXPECT_NEAR(helmet.x + helmet.width / 2, sheet.x + sheet.width / 2, 4);
}

}  // namespace

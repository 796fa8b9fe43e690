/*
 * Puts two volume sliders on a stage, feeds them made-up mouse events and checks that the
 * catalogue's volume, the saved value, the handle and the fill agree. The fixture creates the
 * sound catalogue first and hands both sliders a pointer to it, so they work on one set of
 * volumes. forward() only delivers an event; results are read after frame(), which runs both
 * sliders' play_loop(). A press needs a frame of its own before a move can drag, so the tests step
 * a frame between events except where they check that very rule.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/input/MouseEvent.h"
#include "engine/media/SoundChannel.h"
#include "lib/SoundMaster.h"
#include "mc/SoundBgmSlider.h"
#include "mc/SoundSeSlider.h"
#include "support/SoundWorld.h"

namespace {

std::shared_ptr<rt::Shape> rect(const char* name, double x, double y, double w, double h) {
    auto s = std::make_shared<rt::Shape>();
    s->setName(name);
    s->graphics().beginFill(0);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

// Two sliders as the menu lays them out: a bar 100 wide from the slider's origin, the
// music slider at (100, 300), the effect slider at (100, 500), each 40 high.
class Sliders : public ::testing::Test, public soundtest::SoundWorld {
  protected:
    Sliders() : SoundWorld({{"SE_BUTTON", 100}}), stage(rt::Stage::of(h.runtime())) {
        catalogue.emplace(host());
        catalogue->initMasterVolume();
        bgm = build<SoundBgmSlider>(300);
        se = build<SoundSeSlider>(500);
        se->setTouchSe("SE_BUTTON");
    }
    // The stage is only referenced here and outlives the members, so it must let go of the sliders
    // now. bgm and se are then destroyed before the catalogue whose address they were given,
    // because they are declared after it.
    ~Sliders() override { stage.removeChildren(); }

    template <class T>
    std::shared_ptr<T> build(double y) {
        auto s = std::make_shared<T>(&*catalogue);
        auto hit = std::make_shared<rt::Sprite>();
        hit->setName("_hitArea");
        hit->graphics().beginFill(0);
        // In stage coordinates the music slider's area spans x 90 to 210 and y 280 to 320, the
        // effect slider's y 480 to 520. A press at (400, 400) therefore misses both.
        hit->graphics().drawRect(-10, -20, 120, 40);
        s->addChild(hit);
        s->addChild(rect("mc_dummyWidth", 0, 0, 100, 4));
        s->addChild(rect("_mask", 0, 0, 100, 4));
        // Drawn from -5 to 5 around its own origin, so the handle's x is its middle and can be
        // compared directly with 100 × volume.
        s->addChild(rect("mc_handler", -5, -10, 10, 20));
        s->addChild(rect("disabledBar", 0, 0, 100, 4));
        auto txt = std::make_shared<rt::TextField>();
        txt->setName("txt_per");
        s->addChild(txt);
        s->setX(100);
        s->setY(y);
        stage.addChild(s);
        s->checkAlreadyInstalled();
        // Comes last, once the named children are in place: the first test expects the handle at
        // 100 before any frame has run.
        s->refreshVol();
        return s;
    }

    // The event names the effect slider even when the music slider is aimed at, so the position is
    // what tells the two apart.
    rt::MouseEvent at(std::string_view type, double x, double y) { return rt::MouseEvent(type, se, {x, y}); }
    // The host forwards every event to both sliders, then steps them in its frame.
    void forward(std::string_view type, double x, double y) {
        auto e = at(type, x, y);
        for (BaseSoundSlider* s :
             {static_cast<BaseSoundSlider*>(bgm.get()), static_cast<BaseSoundSlider*>(se.get())}) {
            if (type == rt::MouseEvent::MOUSE_DOWN) s->onDown(e);
            if (type == rt::MouseEvent::MOUSE_MOVE) s->onMove(e);
            if (type == rt::MouseEvent::MOUSE_UP) s->onUp(e);
            if (type == rt::MouseEvent::ROLL_OUT) s->onOut(e);
        }
    }
    void frame() {
        bgm->play_loop();
        se->play_loop();
        h.step();
    }
    double fill(BaseSoundSlider& s) { return s.getChildByName("_mask")->scaleX(); }

    rt::Stage& stage;
    std::optional<SoundMaster> catalogue;
    std::shared_ptr<SoundBgmSlider> bgm;
    std::shared_ptr<SoundSeSlider> se;
};

TEST_F(Sliders, HandleAndFillShowTheStoredVolume) {
    EXPECT_DOUBLE_EQ(se->handlerMC()->x(), 100) << "the saved volume 1 at start";
    EXPECT_FALSE(se->handlerMC()->mouseEnabled());
    // x is measured from the bar's left end. Positions beyond the bar clamp to 0 or 1, and a part
    // of a pixel is dropped: 0.9 gives 0 and 100.9 gives 1.
    struct Case {
        double x;
        double stored;
    };
    // 58 / 100 × 100 is just below 58 in double precision: kept as 0.58, not 0.57 / 0.56.
    for (const Case& c :
         {Case{58, 0.58}, Case{35, 0.35}, Case{-40, 0}, Case{260, 1}, Case{100.9, 1}, Case{0.9, 0}}) {
        SCOPED_TRACE(c.x);
        // The press lands inside the hit area and gets its own frame; only then may the move leave
        // the area, as -40 and 260 do, and still drag.
        forward(rt::MouseEvent::MOUSE_DOWN, 100 + 50, 500);
        frame();
        forward(rt::MouseEvent::MOUSE_MOVE, 100 + c.x, 500);
        frame();
        EXPECT_DOUBLE_EQ(catalogue->seVol(), c.stored);
        EXPECT_DOUBLE_EQ(save->data["seVol"], c.stored);
        EXPECT_DOUBLE_EQ(se->vol, c.stored);
        EXPECT_DOUBLE_EQ(se->handlerMC()->x(), 100 * c.stored);
        EXPECT_DOUBLE_EQ(fill(*se), c.stored);
        EXPECT_DOUBLE_EQ(catalogue->bgmVol(), 1) << "only the slider holding the press reacts";
        // Ends the press, so the next case starts from a fresh one.
        forward(rt::MouseEvent::ROLL_OUT, 0, 0);
        frame();
    }
}

TEST_F(Sliders, PressOutsideBothSlidersDoesNothingEvenAcrossABar) {
    forward(rt::MouseEvent::MOUSE_DOWN, 400, 400);
    frame();
    forward(rt::MouseEvent::MOUSE_MOVE, 130, 500);
    frame();
    forward(rt::MouseEvent::MOUSE_MOVE, 130, 300);
    frame();
    EXPECT_DOUBLE_EQ(catalogue->seVol(), 1);
    EXPECT_DOUBLE_EQ(catalogue->bgmVol(), 1);

    forward(rt::MouseEvent::MOUSE_DOWN, 130, 300);  // press and move in one frame: only the move counts
    forward(rt::MouseEvent::MOUSE_MOVE, 150, 300);
    frame();
    EXPECT_DOUBLE_EQ(catalogue->bgmVol(), 1);
    // Had the press counted, the volume would now be 0.3 or 0.5; the flag at 0 shows that no drag
    // is left waiting either.
    EXPECT_EQ(bgm->touchDownFlg, 0);
}

TEST_F(Sliders, ReleasingTheEffectSliderPlaysItsSoundOnceAndTheMusicSliderNothing) {
    // A press sets the volume without any move: 170 - 100 = 70 of 100, so 0.7.
    forward(rt::MouseEvent::MOUSE_DOWN, 170, 500);
    frame();
    forward(rt::MouseEvent::MOUSE_UP, 170, 500);
    frame();
    MySound* button = catalogue->sm.se("SE_BUTTON");
    ASSERT_TRUE(button->soundChannel());
    EXPECT_DOUBLE_EQ(button->soundChannel()->volume(), 0.7) << "at the new effect volume";
    EXPECT_EQ(mixer->backend().channelsInUse(), 1);
    // Gives the first sound time to end; otherwise the count of 0 below could not show that the
    // second release started nothing.
    h.step(10);
    forward(rt::MouseEvent::MOUSE_UP, 170, 500);  // no press active
    frame();
    EXPECT_EQ(mixer->backend().channelsInUse(), 0);

    forward(rt::MouseEvent::MOUSE_DOWN, 140, 300);
    frame();
    forward(rt::MouseEvent::MOUSE_UP, 140, 300);
    frame();
    EXPECT_DOUBLE_EQ(catalogue->bgmVol(), 0.4);
    EXPECT_EQ(mixer->backend().channelsInUse(), 0) << "the music slider has no release sound";

    forward(rt::MouseEvent::MOUSE_DOWN, 170, 500);
    frame();
    forward(rt::MouseEvent::ROLL_OUT, 170, 500);
    frame();
    forward(rt::MouseEvent::MOUSE_UP, 170, 500);
    frame();
    EXPECT_EQ(mixer->backend().channelsInUse(), 0) << "a roll-out ends the press silently";
}

}  // namespace

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ButtonManager.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/platform/headless/Headless.h"

namespace {

// A button drawn from -20 to 20 on both axes at (200, 200), on a stage; the handler and
// the click sound write into one journal so their order shows.
class Buttons : public ::testing::Test {
  protected:
    Buttons()
        : stage(rt::Stage::of(h.runtime())),
          bm(mcm, [this](const std::string& se) { journal.push_back("se:" + se); }) {
        button = makeButton("ok", 200, 200);
    }
    ~Buttons() override { stage.removeChildren(); }

    std::shared_ptr<rt::Sprite> makeButton(const char* name, double x, double y) {
        auto b = std::make_shared<rt::Sprite>();
        b->setName(name);
        b->graphics().beginFill(0xFF0000);
        b->graphics().drawRect(-20, -20, 40, 40);
        b->setX(x);
        b->setY(y);
        stage.addChild(b);
        return b;
    }
    ButtonManager::Handler handler(std::string name) {
        return [this, name](rt::MouseEvent&) { journal.push_back(name); };
    }
    std::vector<std::string> take() { return std::exchange(journal, {}); }

    // Press at a point and let the queued press step run, after ms milliseconds in all.
    void pressAfter(double x, double y, int64_t ms) {
        h.pointerDown(x, y);
        h.stepWithMs(1, 1);
        h.stepWithMs(1, ms - 1);
    }
    void release(double x, double y) {
        h.pointerUp(x, y);
        h.stepWithMs(2, 1);
    }

    rt::Headless h;
    rt::Stage& stage;
    MyClickManager mcm;
    ButtonManager bm;
    std::shared_ptr<rt::Sprite> button;
    std::vector<std::string> journal;
};

TEST_F(Buttons, PressWithin100msOfRegistrationOrOfTheLastAcceptedPressIsRefused) {
    struct Case {
        int64_t ms;
        bool accepted;
    };
    for (const Case& c : {Case{99, false}, Case{100, true}}) {
        SCOPED_TRACE(c.ms);
        auto b = makeButton("b", 400, 400);
        bm.addEventListenerDownUp(b.get(), handler("handler"), 0.9);
        pressAfter(400, 400, c.ms);
        EXPECT_DOUBLE_EQ(b->scaleX(), c.accepted ? 0.9 : 1) << "a refused press does not shrink";
        release(400, 400);
        const std::vector<std::string> expected =
            c.accepted ? std::vector<std::string>{"handler", "se:SE_BUTTON"} : std::vector<std::string>{};
        EXPECT_EQ(take(), expected);
        EXPECT_DOUBLE_EQ(b->scaleX(), 1);

        // Counted from the last accepted press, not from the release.
        h.stepWithMs(1, 200);
        pressAfter(400, 400, 100);
        release(400, 400);
        take();
        const int64_t sinceAccepted = 2;  // the two release frames after that press
        pressAfter(400, 400, c.ms - sinceAccepted);
        release(400, 400);
        EXPECT_EQ(take().size(), c.accepted ? 2u : 0u);
        stage.removeChild(b.get());
    }
}

TEST_F(Buttons, GuardIsPerButton) {
    auto other = makeButton("other", 400, 200);
    bm.addEventListenerDownUp(button.get(), handler("ok"), 0.9);
    bm.addEventListenerDownUp(other.get(), handler("other"), 0.9);
    h.stepWithMs(1, 150);
    pressAfter(200, 200, 2);
    release(200, 200);
    pressAfter(400, 200, 2);
    release(400, 200);
    EXPECT_EQ(take(), (std::vector<std::string>{"ok", "se:SE_BUTTON", "other", "se:SE_BUTTON"}));
}

TEST_F(Buttons, ShrinksWhilePressedAndRestoresTheScaleOfRegistration) {
    button->setScale(1.2);
    bm.addEventListenerDownUp(button.get(), handler("ok"), 0.9);
    h.stepWithMs(1, 150);
    pressAfter(200, 200, 2);
    EXPECT_DOUBLE_EQ(button->scaleX(), 1.08);
    EXPECT_DOUBLE_EQ(button->scaleY(), 1.08);
    auto* hit = button->getChildAt(button->numChildren() - 1);
    EXPECT_NEAR(hit->scaleX(), 1 / 0.9, 1e-4) << "the hit rectangle keeps its size on screen";
    button->setScale(2);  // other code's scale is replaced at the release
    release(200, 200);
    EXPECT_DOUBLE_EQ(button->scaleX(), 1.2);
    EXPECT_DOUBLE_EQ(hit->scaleX(), 1);
}

TEST_F(Buttons, DragOffRestoresWithoutHandlerOrSound) {
    bm.addEventListenerDownUp(button.get(), handler("ok"), 0.9);
    h.stepWithMs(1, 150);
    pressAfter(200, 200, 2);
    EXPECT_DOUBLE_EQ(button->scaleX(), 0.9);
    h.pointerMove(500, 900);
    h.stepWithMs(2, 1);
    EXPECT_DOUBLE_EQ(button->scaleX(), 1);
    release(200, 200);
    EXPECT_TRUE(take().empty());
}

TEST_F(Buttons, SoundFollowsTheHandlerUnlessSilenced) {
    bm.addEventListenerDownUp(button.get(), [this](rt::MouseEvent&) { journal.push_back("se:SE_own"); });
    h.stepWithMs(1, 150);
    pressAfter(200, 200, 2);
    release(200, 200);
    EXPECT_EQ(take(), (std::vector<std::string>{"se:SE_own", "se:SE_BUTTON"}));

    bm.changeSoundEfect(button.get(), "");
    h.stepWithMs(1, 150);
    pressAfter(200, 200, 2);
    release(200, 200);
    EXPECT_EQ(take(), std::vector<std::string>{"se:SE_own"});
}

TEST_F(Buttons, HitAreaCoversTheDisplayedSizeCentredOnTheOrigin) {
    auto b = std::make_shared<rt::Sprite>();
    b->graphics().beginFill(0);
    b->graphics().drawRect(0, 0, 10, 10);  // a small drawing: the rectangle comes from the given area
    b->setX(300);
    b->setY(600);
    b->setScale(2);
    stage.addChild(b);
    auto area = std::make_shared<rt::Sprite>();
    area->graphics().beginFill(0);
    area->graphics().drawRect(0, 0, 100, 60);
    struct Case {
        int center;
        double x, y;  // a stage point inside the rectangle, outside the drawing
        bool hits;
    };
    const Case cases[] = {
        {1, 300 - 45, 600 - 25, true}, {1, 300 + 55, 600, false}, {2, 300 - 95, 600, true},
        {3, 300 + 95, 600, true},      {4, 300, 600 + 55, true},  {5, 300, 600 - 55, true},
        {0, 300 + 95, 600 + 55, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.center);
        while (b->numChildren() > 0) b->removeChildAt(0);
        ButtonManager fresh(mcm, nullptr);
        bool called = false;
        fresh.addEventListenerDownUp(
            b.get(), [&](rt::MouseEvent&) { called = true; }, 1, ButtonManager::NO_KEY, area.get(), c.center);
        h.stepWithMs(1, 150);
        pressAfter(c.x, c.y, 2);
        release(c.x, c.y);
        EXPECT_EQ(called, c.hits);
    }
}

TEST_F(Buttons, KeyOfTheHitAreaAndDurationOfThePress) {
    int key = -1, noKey = -1;
    auto other = makeButton("other", 400, 200);
    bm.addEventListenerDownUp(
        button.get(), [&](rt::MouseEvent& e) { key = mcm.getKey(e); }, 0.9, 5);
    bm.addEventListenerDownUp(
        other.get(), [&](rt::MouseEvent& e) { noKey = mcm.getKey(e); }, 0.9);
    EXPECT_FALSE(bm.getTimeSa(button.get()).has_value());
    h.stepWithMs(1, 150);
    pressAfter(200, 200, 2);
    EXPECT_EQ(bm.getTimeSa(button.get()), 0);
    h.stepWithMs(1, 300);
    release(200, 200);
    EXPECT_EQ(bm.getTimeSa(button.get()), 302) << "from the press step to the release step";
    pressAfter(400, 200, 2);
    release(400, 200);
    EXPECT_EQ(key, 5);
    EXPECT_EQ(noKey, 0);
}

TEST_F(Buttons, TouchRegistrySweepDetachesButtonsAndRecordsDieWithTheirButton) {
    auto screen = std::make_shared<rt::Sprite>();
    stage.addChild(screen);
    screen->addChild(button);
    bm.addEventListenerDownUp(button.get(), handler("ok"), 0.9);
    mcm.removeEventListenerAll(screen.get());
    h.stepWithMs(1, 150);
    pressAfter(200, 200, 2);
    release(200, 200);
    EXPECT_TRUE(take().empty());

    bm.removeEventListenerAll(screen.get());
    EXPECT_EQ(bm.buttonCount(), 0u);
    auto gone = makeButton("gone", 500, 500);
    bm.addEventListenerDownUp(gone.get(), handler("gone"));
    stage.removeChild(gone.get());
    gone.reset();
    bm.addEventListenerDownUp(button.get(), handler("ok"));
    EXPECT_EQ(bm.buttonCount(), 1u) << "the destroyed button's records went";
}

// The touch registry outlives the button manager (the application root drops the manager first):
// the presses, releases and roll-outs it still holds for the manager's buttons reach nothing.
TEST_F(Buttons, TouchesAfterTheManagerIsGoneReachNothing) {
    auto other = makeButton("other", 400, 400);
    auto manager = std::make_unique<ButtonManager>(
        mcm, [this](const std::string& se) { journal.push_back("se:" + se); });
    manager->addEventListenerDownUp(other.get(), handler("other"), 0.9);
    h.stepWithMs(1, 150);
    pressAfter(400, 400, 2);
    release(400, 400);
    ASSERT_EQ(take(), (std::vector<std::string>{"other", "se:SE_BUTTON"}));

    manager.reset();
    h.stepWithMs(1, 150);
    pressAfter(400, 400, 2);
    EXPECT_DOUBLE_EQ(other->scaleX(), 1) << "no press effect";
    h.pointerMove(900, 900);
    h.stepWithMs(2, 1);
    release(400, 400);
    pressAfter(400, 400, 2);
    release(400, 400);
    EXPECT_TRUE(take().empty());
}

}  // namespace

#include "engine/media/SoundChannel.h"
#include "engine/media/SoundLibrary.h"
#include "engine/media/SoundMixer.h"
#include "lib/SoundMaster.h"

namespace {

// The game's own sound content on the virtual backend: a tap on a button plays the
// catalogue's "SE_BUTTON" after the handler.
TEST(ButtonSound, TapOnAButtonPlaysSeButtonFromTheContent) {
    rt::Headless h;
    auto lib =
        std::make_shared<rt::SoundLibrary>(rt::SoundLibrary::loadDirectory(VELMORA_CONTENT_DIR "/sounds"));
    auto& mixer = rt::SoundMixer::install(h.runtime(), lib, rt::SoundBackendKind::Virtual);
    std::map<std::string, double> save;
    MySoundManager::Host host;
    host.chudanFlg = [] { return 0; };
    host.readNumber = [&](const std::string& k) { return save.count(k) ? save[k] : 0.0; };
    host.writeNumber = [&](const std::string& k, double v) { save[k] = v; };
    SoundMaster soundMaster(host);
    soundMaster.muteSet();
    soundMaster.initMasterVolume();

    auto& stage = rt::Stage::of(h.runtime());
    MyClickManager mcm;
    ButtonManager bm(mcm, [&](const std::string& se) { soundMaster.playSE(se); });
    auto button = std::make_shared<rt::Sprite>();
    button->graphics().beginFill(0);
    button->graphics().drawRect(-30, -30, 60, 60);
    button->setX(320);
    button->setY(560);
    stage.addChild(button);
    bool handled = false;
    bm.addEventListenerDownUp(
        button.get(),
        [&](rt::MouseEvent&) {
            handled = true;
            EXPECT_EQ(mixer.backend().channelsInUse(), 0) << "the sound comes after the handler";
        },
        0.9);

    h.step(5);
    h.tap(320, 560);
    h.step();
    EXPECT_TRUE(handled);
    MySound* se = soundMaster.sm.se("SE_BUTTON");
    ASSERT_TRUE(se->soundChannel());
    EXPECT_EQ(se->soundChannel()->soundName(), "SE_BUTTON");
    EXPECT_EQ(mixer.backend().channelsInUse(), 1);
    EXPECT_EQ(soundMaster.sm.cachedSE(), std::vector<std::string>{"SE_BUTTON"});
    stage.removeChildren();
}

}  // namespace

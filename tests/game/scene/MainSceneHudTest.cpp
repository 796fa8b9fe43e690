// The scene of play's HUD over the real root: the five fade starters on the one slot, the
// action button driven by what the field reaches, the chest offer, the item toast, and the
// objective guidance (text, pins, counters, the minimap).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/display/BitmapData.h"
#include "engine/display/PngCodec.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/FadeMC.h"
#include "mc/ItemGetTutiMC.h"
#include "mc/KetteiBtnMC.h"
#include "mc/MapDispMC.h"
#include "mc/UsingItemDispMC.h"
#include "mc/ZissekiTutiMC.h"
#include "scene/MainScene.h"
#include "support/GameWorld.h"
#include "support/LibraryWithoutFields.h"
#include "support/SeabedSceneWorld.h"
#include "support/SmallSeabed.h"
#include "support/TableText.h"

namespace {
using SM = StatusManager;

// Checks the HUD by setting game status or the field's reach members, running frames or calling
// the scene, and reading back what is shown. The root starts without a scene, so a test can
// prepare StatusManager first and then call build(), which lets the scene pick up that state from
// its first frame. Objective tests follow one order: noObjective() clears the occurred events,
// setEvent() marks the wanted one, and nextEvent() puts up its text and pins.
// checkMokutekiPinFish() then refreshes the counters on pins that already exist, so it comes after
// nextEvent().
class MainSceneHudTest : public testsupport::SeabedSceneWorld {
  protected:
    void SetUp() override { begin(); }
    // The root restarted without a scene class of its own; the old scene taken off first.
    void begin() {
        // On the first call there is no root or scene yet, so the removal applies only to a
        // repeated start.
        if (w.root && scene) scene->_remove();
        restart({.sceneOfPlay = false, .endedKeys = {1, 10, 15, 16}});
    }
    void noObjective() {
        // Only occurred rows are turned to ended; rows in other states keep them. Afterwards
        // nextEvent() can find only what the test marks itself.
        for (auto& s : sm().eventStatusVec)
            if (s == SM::EVENT_STAT_HASSEI) s = SM::EVENT_STAT_END;
    }
    // Hides the base class's build so that the tests here get the scene by reference.
    MainScene& build() { return SeabedSceneWorld::build(0); }
    void frames(int n) { w.h.step(n); }
    std::string objective() const {
        // The cast to a reference throws if the child is not a text field, so a wrong layout fails
        // the test at once.
        return dynamic_cast<rt::TextField&>(*scene->mokutekiMC->getChildByName("inText")).text();
    }
};

TEST_F(MainSceneHudTest, OneFadeAtATimeASecondRequestIsDroppedWithItsCallbacks) {
    auto& s = build();
    int firstMiddle = 0, secondMiddle = 0, ends = 0;
    s.fadeStart(
        1, 1, [&] { ++firstMiddle; },
        [&] {
            // The end callback itself empties the slot, which is what lets the final checks find
            // no fade.
            ++ends;
            s.releaseFade();
        });
    // Four further requests arrive while the first fade holds the slot. Their middle callbacks
    // share one counter, so a single one getting through would make it non-zero.
    s.fadeStart(2, 1, [&] { ++secondMiddle; });
    s.fadeOutStart(1, [&] { ++secondMiddle; });
    s.fadeOutStartFirst(2);
    s.fadeStartShutter([&] { ++secondMiddle; });
    ASSERT_NE(s.fadeMC, nullptr);
    EXPECT_DOUBLE_EQ(s.fadeMC->x(), -120);
    EXPECT_DOUBLE_EQ(s.fadeMC->y(), -150);
    // Beneath the dialog marker.
    EXPECT_EQ(s.layout->getChildIndex(s.fadeMC.get()) + 1, s.layout->getChildIndex(s.popDummy.get()));
    // Long enough for the whole fade, so both callbacks of the first request have had their turn.
    frames(70);
    EXPECT_EQ(firstMiddle, 1);
    EXPECT_EQ(secondMiddle, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(s.fadeMC, nullptr);
    EXPECT_EQ(s.layout->getChildByName("FadeMC"), nullptr);
}

TEST_F(MainSceneHudTest, AFadeOfUnknownKindLeavesTheSlotEmpty) {
    auto& s = build();
    // Kinds 1 and 2 are the ones that give a fade; 3, 0 and 5 must not leave a half-made one in
    // the slot, since that would block later requests.
    s.fadeStart(3, 1);
    s.fadeOutStart(0);
    s.fadeOutStartFirst(5);
    EXPECT_EQ(s.fadeMC, nullptr);
    EXPECT_TRUE(w.logs.contains("neither black nor white"));
    // The next fade is not blocked.
    s.fadeStart(1, 1);
    EXPECT_NE(s.fadeMC, nullptr);
}

TEST_F(MainSceneHudTest, CoverAtOnceThenFadeInReleasedByItsEndCallback) {
    auto& s = build();
    int ended = 0;
    // Shares its counter with the later fade-in, so if this callback were kept or called, the
    // count of 0 expected after 19 frames would fail.
    s.fadeInStart(1, [&] { ++ended; });  // no fade: nothing
    s.fadeOutStartFirst(1, 1);
    ASSERT_NE(s.fadeMC, nullptr);
    EXPECT_EQ(s.layout->getChildIndex(s.fadeMC.get()) + 1, s.layout->getChildIndex(s.popDummy.get()));
    // The cover is still full after 40 frames: it waits for fadeInStart and does not clear by
    // itself.
    frames(40);
    EXPECT_DOUBLE_EQ(s.fadeMC->dark()->alpha(), 1);
    s.fadeInStart(1, [&] {
        ++ended;
        s.releaseFade();
    });
    // The fade-in takes exactly 20 frames: after 19 the callback has not run, and the next frame
    // runs it and empties the slot.
    frames(19);
    EXPECT_EQ(ended, 0);
    frames(1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(s.fadeMC, nullptr);
    // A fade-out without the layer argument lies beneath the second marker.
    s.fadeOutStart(2);
    EXPECT_EQ(s.layout->getChildIndex(s.fadeMC.get()) + 1, s.layout->getChildIndex(s.popDummy2.get()));
}

TEST_F(MainSceneHudTest, WhileAFadeExistsNoAchievementIsToasted) {
    auto& s = build();
    // An achievement waiting to be announced. Its status must stay unchanged under the fade, so
    // that the announcement is held back and not lost.
    sm().zissekiStatusVec[4] = SM::ZISSEKI_STAT_GET_1;
    s.fadeOutStart(1);
    frames(60);
    EXPECT_FALSE(s.zissekiTutiMC->visible());
    EXPECT_EQ(sm().zissekiStatusVec[4], SM::ZISSEKI_STAT_GET_1);
}

TEST_F(MainSceneHudTest, TheActionButtonFollowsWhatTheFieldReaches) {
    auto& s = build();
    // The test field lets its reach members be set directly, so no figure has to be walked up to
    // anything.
    auto& f = dynamic_cast<testsupport::SmallSeabed&>(*s.fieldMC);
    frames(1);
    EXPECT_EQ(s.ketteiBtn->btnStat, KetteiBtnMC::STAT_NONE);
    EXPECT_DOUBLE_EQ(s.ketteiBtn->alpha(), 0.5);
    f.standByTatemonoId = 2;
    frames(1);
    EXPECT_EQ(s.ketteiBtn->ketteiText().text(), "入る");
    EXPECT_EQ(s.ketteiBtn->targetName().text(), "アコヤの家");
    // Each reach is cleared before the next is set, so only one of them can decide what the button
    // shows.
    f.standByTatemonoId = 0;
    f.enemyStanbyFlg = 1;
    frames(1);
    EXPECT_EQ(s.ketteiBtnStat, KetteiBtnMC::STAT_HUNT);
    EXPECT_TRUE(s.ketteiBtn->huntStatus().visible());
    f.enemyStanbyFlg = 0;
    f.takarabakoFlg = 1;
    // The button takes the second number of the pair, 7, as the chest's id.
    f.takarabakoNo = {0, 7};
    frames(1);
    EXPECT_EQ(s.ketteiBtn->takarabakoNoId, 7);
    EXPECT_EQ(s.ketteiBtn->targetName().text(), "宝箱");
}

TEST_F(MainSceneHudTest, TheChestOfferOpensAndCloses) {
    auto& s = build();
    s.openTakarabako(4);
    EXPECT_EQ(s.ketteiBtn->takarabakoNoId, 4);
    // A marker text: if the repeated offer set the button up again, the name would be written over
    // and the x would be gone.
    s.ketteiBtn->targetName().setText("x");
    s.openTakarabako(4);  // the same chest again changes nothing
    EXPECT_EQ(s.ketteiBtn->targetName().text(), "x");
    s.closetakarabako(4);
    EXPECT_EQ(s.ketteiBtn->btnStat, KetteiBtnMC::STAT_NONE);
}

TEST_F(MainSceneHudTest, TheItemToastRunsInTheSceneLoop) {
    auto& s = build();
    const int pearls = sm().pearl;
    s.itemGetTutiStart(SM::TUTI_GET_PEARL, 1);
    // The pearl is credited when the toast starts, not when it ends.
    EXPECT_EQ(sm().pearl, pearls + 1);
    frames(12 + 49 + 12);
    EXPECT_FALSE(s.itemGetTutiMC->visible());
}

TEST_F(MainSceneHudTest, TheTimersShowOnTheTick) {
    // Set before build(), because the display is expected to be visible before any frame has run.
    sm().usingEsaNo = 1;
    sm().esaInterval = 186;
    auto& s = build();
    EXPECT_TRUE(s.usingItemDisp[0]->visible());
    EXPECT_FALSE(s.usingItemDisp[1]->visible());
    frames(25);  // one second off on the tick
    // 186 seconds less one is 185, which is 3 * 60 + 5 and so reads 03:05.
    EXPECT_EQ(dynamic_cast<rt::TextField&>(*s.usingItemDisp[0]->getChildByName("timeText")).text(), "03:05");
}

TEST_F(MainSceneHudTest, NextEventTakesTheFirstOccurredRowWithItsPinsAndSound) {
    noObjective();
    const int row14 = sm().getEventNoIndex(60);  // field 1, one pin
    const int row22 = sm().getEventNoIndex(19);  // field 1, three pins
    sm().eventStatusVec[static_cast<std::size_t>(row22)] = SM::EVENT_STAT_HASSEI;
    auto& s = build();
    // This row occurs after the other one, yet it is the one chosen: nextEvent() goes by row
    // order, not by the order in which events occurred.
    sm().eventStatusVec[static_cast<std::size_t>(row14)] = SM::EVENT_STAT_HASSEI;
    const int sounds = w.soundsPlayed("SE_itemget");
    s.nextEvent();
    EXPECT_EQ(w.soundsPlayed("SE_itemget"), sounds + 1);
    Tables& tables = w.pro().dataTables;
    EXPECT_EQ(objective(), tables.getEventDataMapHonbun(row14));
    ASSERT_NE(s.mokutekiPinMC, nullptr);
    // The empty second and third slots also show that the three-pin event was not the one taken.
    EXPECT_EQ(s.mokutekiPin2MC, nullptr);
    EXPECT_EQ(s.mokutekiPin3MC, nullptr);
    EXPECT_DOUBLE_EQ(s.mokutekiPinMC->x(), 3980);  // "3980.35" stands at 3980
    // The pin is a child of the field, so its position is in field coordinates and it moves with
    // the field.
    EXPECT_EQ(s.mokutekiPinMC->parent(), s.fieldMC.get());
    // Key 60's counter.
    auto* typeB = dynamic_cast<rt::DisplayObjectContainer*>(s.mokutekiPinMC->getChildByName("typeB"));
    EXPECT_TRUE(typeB->visible());
    EXPECT_EQ(dynamic_cast<rt::TextField&>(*typeB->getChildByName("fishNumText")).text(), "0 / 1");
    EXPECT_FALSE(s.mokutekiPinMC->getChildByName("typeA")->visible());
    // The minimap shows the new objective's icon.
    EXPECT_EQ(s.mapDispMC->worldMapIconEventMCVec.size(), 4u);
    auto& f = dynamic_cast<testsupport::SmallSeabed&>(*s.fieldMC);
    // The field records the calls made on it; nextEvent() must also have it reload its guide.
    EXPECT_NE(std::find(f.calls.begin(), f.calls.end(), "reloadGuide"), f.calls.end());
    // Without the sound.
    s.nextEvent(false);
    EXPECT_EQ(w.soundsPlayed("SE_itemget"), sounds + 1);
}

TEST_F(MainSceneHudTest, Key19RemovesThePinsOfCollectiblesFound) {
    noObjective();
    setEvent(19, SM::EVENT_STAT_HASSEI);
    // Flag numbers are not pin numbers: flags 1 and 3 together take away the first and second
    // pins, while the third pin goes with flag 2.
    sm().collectPopechiFlgVec[1] = 1;
    sm().collectPopechiFlgVec[3] = 1;
    auto& s = build();
    s.nextEvent(false);
    EXPECT_EQ(s.mokutekiPinMC, nullptr);
    EXPECT_EQ(s.mokutekiPin2MC, nullptr);
    ASSERT_NE(s.mokutekiPin3MC, nullptr);
    sm().collectPopechiFlgVec[2] = 1;
    // The pins are brought up to date by asking for the same objective again, here silently.
    s.nextEvent(false);
    EXPECT_EQ(s.mokutekiPin3MC, nullptr);
}

TEST_F(MainSceneHudTest, WithNoOccurredEventTheDisplayStays) {
    noObjective();
    setEvent(60, SM::EVENT_STAT_HASSEI);
    auto& s = build();
    s.nextEvent(false);
    const std::string text = objective();
    // Keeps the pin itself, so the later comparison fails if an equal-looking pin was created in
    // its place.
    auto pin = s.mokutekiPinMC;
    // Now no row is occurred, so nextEvent() must leave text and pin alone and play nothing.
    noObjective();
    const int sounds = w.soundsPlayed("SE_itemget");
    s.nextEvent();
    EXPECT_EQ(objective(), text);
    EXPECT_EQ(s.mokutekiPinMC, pin);
    EXPECT_EQ(w.soundsPlayed("SE_itemget"), sounds);
}

TEST_F(MainSceneHudTest, CounterPins) {
    noObjective();
    setEvent(60, SM::EVENT_STAT_HASSEI);  // any pin 1 on this field serves
    auto& s = build();
    s.nextEvent(false);
    ASSERT_NE(s.mokutekiPinMC, nullptr);
    auto* typeB = dynamic_cast<rt::DisplayObjectContainer*>(s.mokutekiPinMC->getChildByName("typeB"));
    auto text = [&]() -> rt::TextField& {
        return dynamic_cast<rt::TextField&>(*typeB->getChildByName("fishNumText"));
    };
    // Joins the names of all visible icons, so two shown together would give something like
    // fishwakame and fail the comparison.
    auto icon = [&] {
        std::string shown;
        for (const char* n : {"fish", "wakame", "gomi"})
            if (typeB->getChildByName(n)->visible()) shown += n;
        return shown;
    };
    // These amounts feed the table below: 4 seaweed flags give 4 / 6, 11 litter flags give 11 /
    // 11, and 2 of the item give 2 / 3.
    std::fill(sm().eventGetWakameVec.begin(), sm().eventGetWakameVec.begin() + 4, 1);
    std::fill(sm().eventGetGomiVec.begin(), sm().eventGetGomiVec.begin() + 11, 1);
    sm().getItem4Vec[SM::ITEM_TAKARAMONO_SUSHI] = 2;
    struct Case {
        int key;
        const char* icon;
        const char* text;
        bool riddle;
    };
    // One pin is reused for every key, so each case also shows that the icon and text of the case
    // before it were switched off. Key 34 shows the riddle text in place of a count.
    for (const Case& c :
         {Case{60, "fish", "0 / 1", false}, Case{44, "wakame", "4 / 6", false},
          Case{54, "gomi", "11 / 11", false}, Case{73, "fish", "2 / 3", false}, Case{34, "fish", "", true}}) {
        s.checkMokutekiPinFish(c.key);
        SCOPED_TRACE(c.key);
        EXPECT_EQ(icon(), c.icon);
        EXPECT_EQ(text().visible(), !c.riddle);
        if (!c.riddle) {
            EXPECT_EQ(text().text(), c.text);
        }
        EXPECT_EQ(typeB->getChildByName("fishNazonazoText")->visible(), c.riddle);
        EXPECT_FALSE(s.mokutekiPinMC->getChildByName("typeA")->visible());
    }
    // A later pick-up updates the same pin.
    auto pin = s.mokutekiPinMC;
    // A fifth flag turns 4 / 6 into 5 / 6 on the existing pin, without a new one being made.
    sm().eventGetWakameVec[4] = 1;
    s.checkMokutekiPinFish(44);
    EXPECT_EQ(text().text(), "5 / 6");
    EXPECT_EQ(s.mokutekiPinMC, pin);
}

TEST_F(MainSceneHudTest, Key45HidesThePinsOfTheFishBeaten) {
    // Key 45's three pins are on the third layer.
    noObjective();
    setEvent(45, SM::EVENT_STAT_HASSEI);
    // Has to come before build(), so that the scene starts on the layer where these pins stand.
    w.pro().moveSelectField(16, {0, 0, 320, 600, 0, 0});
    auto& s = build();
    s.nextEvent(false);
    ASSERT_NE(s.mokutekiPin3MC, nullptr);
    // The flags count from 0 and the pins from 1: flag 1 hides the second pin and flag 0 the
    // first. The pins are only hidden, so their slots stay filled, unlike key 19's.
    sm().eventWinFishVec[1] = 1;
    s.checkMokutekiPinFish(45);
    EXPECT_TRUE(s.mokutekiPinMC->visible());
    EXPECT_FALSE(s.mokutekiPin2MC->visible());
    EXPECT_TRUE(s.mokutekiPin3MC->visible());
    sm().eventWinFishVec[0] = 1;
    s.checkMokutekiPinFish(45);
    EXPECT_FALSE(s.mokutekiPinMC->visible());
}

// Writes counter_pin.png: the seaweed counter of key 44 on its pin, next to a plain pin.
TEST_F(MainSceneHudTest, ACounterPinDraws) {
    rt::SdlRenderer renderer(w.h.runtime(), 640, 1120);
    noObjective();
    setEvent(60, SM::EVENT_STAT_HASSEI);
    auto& s = build();
    s.nextEvent(false);
    ASSERT_NE(s.mokutekiPinMC, nullptr);
    // A second pin straight from the library, with its counter part hidden, for comparison in the
    // same picture.
    auto plain = rt::Library::current().createAs<rt::MovieClip>("mokutekitiMC");
    plain->getChildByName("typeB")->setVisible(false);
    std::fill(sm().eventGetWakameVec.begin(), sm().eventGetWakameVec.begin() + 4, 1);
    s.checkMokutekiPinFish(44);
    auto strip = std::make_shared<rt::Sprite>();
    auto pin = s.mokutekiPinMC;
    // The pin is moved for the drawing, so its place is remembered and put back at the end.
    const double px = pin->x(), py = pin->y();
    pin->setX(80);
    pin->setY(150);
    plain->setX(200);
    plain->setY(150);
    // Adding the pin to the strip takes it out of the field, so it is drawn here without the
    // seabed around it.
    strip->addChild(pin);
    strip->addChild(plain);
    auto png = std::make_shared<rt::BitmapData>(280, 180, false, 0xFF0B3A5B);
    rt::Rectangle clip{0, 0, 280, 180};
    renderer.drawInto(*png, *strip, rt::Matrix{}, nullptr, &clip, true);
    const auto bytes = rt::encodePng(*png);
    // Opening the stream would not create a missing directory.
    std::filesystem::create_directories(VELMORA_TEST_TMP);
    std::ofstream(std::filesystem::path(VELMORA_TEST_TMP) / "counter_pin.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The seaweed icon is green above the counter pin; the plain pin is red.
    const uint32_t weed = png->getPixel(80, 150 - 48);
    // Green lies in bits 8 to 15 and red in bits 16 to 23. The sample is 48 pixels above the pin's
    // origin, at (80, 102).
    EXPECT_GT((weed >> 8) & 0xFF, (weed >> 16) & 0xFF);
    const uint32_t plainRed = png->getPixel(200, 150 - 40);
    EXPECT_GT((plainRed >> 16) & 0xFF, 0xC0);
    pin->setX(px);
    pin->setY(py);
}

}  // namespace

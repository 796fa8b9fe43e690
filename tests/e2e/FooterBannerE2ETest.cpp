// The banner advert at the foot of the stage and the footer of the scene of play: every button a
// player taps in the footer stands above the banner, and a tap on it reaches the button, not the
// advert, and does what the button does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/IkesuPop.h"
#include "Pop/ItemPop.h"
#include "engine/display/Stage.h"
#include "engine/input/MouseEvent.h"
#include "mc/KetteiBtnMC.h"
#include "scene/MainScene.h"
#include "support/DesktopBanner.h"
#include "support/GameWorld.h"
#include "support/Taps.h"
#include "system/Ad/AdManager.h"
#include "system/SceneController.h"

namespace {

using testsupport::shownBanner;
using testsupport::stageBounds;

struct FooterButton {
    const char* name;
    // The button, which takes the press of any of its parts, and the part a player aims at.
    std::function<rt::DisplayObject*(MainScene&)> button, area;
    std::function<bool(MainScene&)> opened;  // what the tap leads to, when it opens something
};

TEST(FooterBanner, EveryFooterButtonStandsAboveTheBannerAndTakesItsTap) {
    const std::vector<FooterButton> buttons = {
        {"preserve", [](MainScene& s) { return s.ikesuBtn.get(); },
         [](MainScene& s) { return s.ikesuBtn.get(); }, [](MainScene& s) { return s.ikesuPop != nullptr; }},
        {"bag", [](MainScene& s) { return s.itemBtn.get(); }, [](MainScene& s) { return s.itemBtn.get(); },
         [](MainScene& s) { return s.itemPop != nullptr; }},
        {"action",
         [](MainScene& s) { return s.ketteiBtn.get(); },
         [](MainScene& s) { return s.ketteiBtn->getChildByName("tapArea"); },
         {}},
    };
    for (const auto& c : buttons) {
        SCOPED_TRACE(c.name);
        testsupport::GameWorld w;
        MainSettings settings;
        settings.mainSceneClass = Main::gameMainScene();
        w.startWithDesktopAdverts(settings);
        ASSERT_TRUE(w.root->adManager->maxAd().isInitializedSDK());
        w.passTheOpening();
        w.root->sceneController->toScene(w.root->mainSceneClass);
        MainScene* s = w.startedScene<MainScene>();
        ASSERT_NE(s, nullptr);
        w.h.step(30);
        ASSERT_TRUE(w.root->adManager->isShownFooter());
        const rt::DisplayObject* banner = shownBanner(w.h.runtime());
        ASSERT_NE(banner, nullptr) << "the banner is on the stage";
        const rt::Rectangle ad = stageBounds(*banner);
        EXPECT_DOUBLE_EQ(ad.y + ad.height, 1120) << "the banner stands at the foot of the stage";

        rt::DisplayObject* button = c.button(*s);
        rt::DisplayObject* area = c.area(*s);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(area, nullptr);
        ASSERT_TRUE(s->footerMC->visible());
        const rt::Rectangle box = stageBounds(*area);
        EXPECT_LE(box.y + box.height, ad.y)
            << "the button ends at " << box.y + box.height << ", the banner begins at " << ad.y;

        int presses = 0;
        button->addEventListener(rt::MouseEvent::MOUSE_DOWN, [&](rt::Event&) { ++presses; });
        // Its middle and its lowest row of pixels, where a banner would first cover it.
        w.h.tap(box.x + box.width / 2, box.y + box.height - 1);
        w.h.step();
        EXPECT_EQ(presses, 1) << "the tap on the button's foot reached it";
        if (c.opened) {
            EXPECT_TRUE(c.opened(*s)) << "the button's dialog opened";
        } else {
            testsupport::tapOn(w.h, *area);
            w.h.step();
            EXPECT_EQ(presses, 2) << "the tap on the button's middle reached it";
        }
    }
}

}  // namespace

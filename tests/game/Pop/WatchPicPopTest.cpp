// The statue-photo viewer: the picture of each of the four treasures, shown at once.
#include <gtest/gtest.h>

#include <filesystem>

#include "Main.h"
#include "Pop/WatchPicPop.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/BitmapDataMaster.h"
#include "mc/KaiwaPictureMC.h"
#include "support/GameWorld.h"
#include "support/Taps.h"

namespace {

TEST(WatchPicPictures, TheFourTreasures) {
    // Items 25 to 28 give pictures 64 to 67, which is the item number plus 39. The neighbours 24
    // and 29 check both edges of the range and give 0, meaning no picture.
    const std::pair<int, int> cases[] = {{25, 64}, {26, 65}, {27, 66}, {28, 67}, {24, 0}, {29, 0}};
    for (auto [item, pic] : cases) EXPECT_EQ(WatchPicPop::pictureOf(item), pic) << item;
}

TEST(WatchPicPopView, ShowsThePictureAtOnceAndClosesOnce) {
    testsupport::GameWorld w;
    auto renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
    w.start();
    auto pop = std::make_shared<WatchPicPop>();
    w.root->addChild(pop);
    pop->startPop(28);
    for (int i = 0; i < 8; ++i) {
        w.h.step();
        pop->play_loop();
    }
    EXPECT_EQ(pop->picNo, 67);
    ASSERT_TRUE(pop->pictureMC->pictureBmd);
    // The viewer must show the very bitmap the master hands out for picture 67, so the comparison
    // is by identity and not by pixels.
    EXPECT_EQ(pop->pictureMC->pictureBmd, w.root->bitmapDataMaster->getStillPicture(67));
    EXPECT_DOUBLE_EQ(pop->pictureMC->alpha(), 1);
    const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "menus";
    std::filesystem::create_directories(dir);
    renderer->renderFrame();
    EXPECT_TRUE(renderer->savePng((dir / "watch-pic.png").string()));
    testsupport::tapNamed(w.h, *pop->_mc, "tojiruBtn");
    w.h.step();
    EXPECT_EQ(pop->buttonFlg, WatchPicPop::BTN_CLOSE);
    // The test plays the owner here and clears the latch by hand. A bit left over from the first
    // tap would hide whether the second one latched again.
    pop->buttonFlg = 0;
    pop->closePop();
    // Closing: the button takes no more taps.
    testsupport::tapNamed(w.h, *pop->_mc, "tojiruBtn");
    w.h.step();
    EXPECT_EQ(pop->buttonFlg, 0);
    // Closing takes some frames, and stat falls back to 0 once they have been polled.
    for (int i = 0; i < 10; ++i) {
        w.h.step();
        pop->play_loop();
    }
    EXPECT_EQ(pop->stat, 0);
    pop->_delete();
}

}  // namespace

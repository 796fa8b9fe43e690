/*
 * Checks the fish figure through its whole life: built empty, loaded with the pictures of a fish,
 * animated, marked with a target ring, tinted and released. Nearly every test follows the same
 * path: setElement loads pictures and timing from the shared tables and the bitmap master,
 * play_loop then moves picture and ring on by one frame, and the test reads the figure's fields.
 * Pictures are compared by identity, so the tests depend on the bitmap master handing out the same
 * object for the same fish and number.
 */
#include "lib/BitmapDataMaster.h"
#include "mc/FishElementMC.h"
#include "support/FishWorld.h"

namespace {

using FishElementMCTest = fishtest::FishWorld;

// Compares exactly, without a tolerance, because the figure should carry the very values it was
// given and not computed ones.
bool sameTransform(const rt::ColorTransform& a, const rt::ColorTransform& b) {
    return a.redMultiplier == b.redMultiplier && a.greenMultiplier == b.greenMultiplier &&
           a.blueMultiplier == b.blueMultiplier && a.alphaMultiplier == b.alphaMultiplier &&
           a.redOffset == b.redOffset && a.greenOffset == b.greenOffset && a.blueOffset == b.blueOffset &&
           a.alphaOffset == b.alphaOffset;
}

// Finds which loaded picture is on show by comparing pointers, and gives -1 if it is none of them.
// With an empty list the loop does not run, so fishBmp is not touched before anything is loaded.
int shownIndex(const FishElementMC& f) {
    for (std::size_t i = 0; i < f.fishBmdVec.size(); ++i)
        if (f.fishBmp->bitmapData() == f.fishBmdVec[i]) return static_cast<int>(i);
    return -1;
}

TEST_F(FishElementMCTest, BuildingGivesAHiddenRingAtTheOriginAndNoPicture) {
    auto f = std::make_shared<FishElementMC>();
    ASSERT_NE(f->scopeDispMC, nullptr);
    EXPECT_FALSE(f->scopeDispMC->visible());
    EXPECT_EQ(f->numChildren(), 1);
    EXPECT_EQ(f->loadOk, 0);
    f->play_loop();  // nothing loaded: nothing happens
    EXPECT_EQ(f->animCnt, 0);
}

TEST_F(FishElementMCTest, SetElementLoadsEveryPictureOfTheKeyAndCentresTheFirst) {
    auto f = std::make_shared<FishElementMC>();
    f->setElement(2);  // key 2: four pictures, five frames each
    EXPECT_EQ(f->fishKey, tables().getFishDataFishKey(2));
    EXPECT_EQ(f->komaFrameNum, tables().getFishDataAnimKomaFrameNum(2));
    ASSERT_EQ(f->komaMaisu, 4);
    ASSERT_EQ(f->fishBmdVec.size(), 4u);
    // Picture numbers start at 1 and the list at 0, hence k - 1.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(f->fishBmdVec[k - 1], root->bitmapDataMaster->getFishBitMap(2, k));
    EXPECT_EQ(shownIndex(*f), 0);
    // Moving the bitmap by half its size puts its centre on the holder's origin.
    EXPECT_DOUBLE_EQ(f->fishBmp->x(), -f->fishBmdVec[0]->width() / 2.0);
    EXPECT_DOUBLE_EQ(f->fishBmp->y(), -f->fishBmdVec[0]->height() / 2.0);
    EXPECT_EQ(f->loadOk, 1);
    // holder, then the ring on top
    EXPECT_EQ(f->getChildIndex(f->fishMC.get()), 0);
    EXPECT_EQ(f->getChildIndex(f->scopeDispMC.get()), 1);
}

TEST_F(FishElementMCTest, FirstPictureStaysTwoPeriodsThenEachPictureOnePeriodInTurn) {
    auto f = std::make_shared<FishElementMC>();
    f->setElement(1);  // key 1: three pictures, six frames each
    ASSERT_EQ(f->komaMaisu, 3);
    ASSERT_EQ(f->komaFrameNum, 6);
    for (int frame = 1; frame <= 60; ++frame) {
        f->play_loop();
        // The first change comes after two periods, on frame 12, and then one follows every 6
        // frames: picture 1 from 12, 2 from 18, and on frame 24 (12 / 6 + 1) % 3 = 0, back to the
        // first.
        const int expected = frame < 12 ? 0 : ((frame - 12) / 6 + 1) % 3;
        ASSERT_EQ(shownIndex(*f), expected) << "frame " << frame;
    }
    EXPECT_EQ(f->currentkomaNum, shownIndex(*f));
}

TEST_F(FishElementMCTest, OnePictureModeNeverAnimatesNorPulsesAndKeepsTheCount) {
    auto f = std::make_shared<FishElementMC>();
    f->setElement(1, 1, 0, 1);
    EXPECT_EQ(f->fishBmdVec.size(), 1u);
    EXPECT_EQ(f->komaMaisu, 0);  // left as it was
    // The ring is shown on purpose: even then it must stay at scale 1, though in 30 frames a
    // pulsing ring would have grown and begun to shrink.
    f->dispTarget();
    for (int i = 0; i < 30; ++i) f->play_loop();
    EXPECT_EQ(shownIndex(*f), 0);
    EXPECT_DOUBLE_EQ(f->scopeDispMC->scaleX(), 1);
}

// The pictures come from key 9996, but the frames per picture are still those of fish 200.
TEST_F(FishElementMCTest, DarkFormShowsKey9996WithTheFishsOwnTiming) {
    auto f = std::make_shared<FishElementMC>();
    f->setElement(200, 0, 1);
    EXPECT_EQ(f->fishKey, FishElementMC::UOGAMI_YAMI_FISH_KEY);
    EXPECT_EQ(f->komaFrameNum, tables().getFishDataAnimKomaFrameNum(200));
    ASSERT_EQ(f->fishBmdVec.size(), 2u);
    EXPECT_EQ(f->fishBmdVec[1], root->bitmapDataMaster->getFishBitMap(9996, 2));
}

TEST_F(FishElementMCTest, RingOfKey118SitsFiftyLeftAndTenDown) {
    struct Case {
        int fishNo;
        double x, y;
    };
    for (const Case& c : {Case{118, -50, 10}, Case{1, 0, 0}}) {
        auto f = std::make_shared<FishElementMC>();
        f->setElement(c.fishNo);
        EXPECT_DOUBLE_EQ(f->scopeDispMC->x(), c.x) << c.fishNo;
        EXPECT_DOUBLE_EQ(f->scopeDispMC->y(), c.y) << c.fishNo;
    }
}

// The ring grows by 0.01 a frame, so 20 frames reach 1.2, where the state turns to 2 and it
// shrinks: 5 more frames give 1.15. After hiding and one frame the state is 0, and the next
// showing starts from 1 again, which gives 1.01 and not 1.14.
TEST_F(FishElementMCTest, RingPulsesBetweenOneAndOnePointTwoAndRestartsWhenShownAgain) {
    auto f = std::make_shared<FishElementMC>();
    f->setElement(1);
    f->dispTarget();
    for (int i = 0; i < 20; ++i) f->play_loop();
    EXPECT_DOUBLE_EQ(f->scopeDispMC->scaleX(), 1.2);
    EXPECT_EQ(f->scopeStat, 2);
    for (int i = 0; i < 5; ++i) f->play_loop();
    EXPECT_DOUBLE_EQ(f->scopeDispMC->scaleX(), 1.15);
    EXPECT_DOUBLE_EQ(f->scopeDispMC->scaleY(), 1.15);
    f->hiddenTarget();
    f->play_loop();
    EXPECT_EQ(f->scopeStat, 0);
    f->dispTarget();
    f->play_loop();
    EXPECT_DOUBLE_EQ(f->scopeDispMC->scaleX(), 1.01);
    EXPECT_EQ(f->scopeStat, 1);
}

TEST_F(FishElementMCTest, ShadowTintsTheHolderOnlyAndANewFishComesInItsColours) {
    auto f = std::make_shared<FishElementMC>();
    f->setElement(1);
    f->dispModeChangeShadow();
    EXPECT_TRUE(sameTransform(f->fishMC->colorTransform(), root->pro->shadowColorTransform));
    EXPECT_DOUBLE_EQ(f->fishMC->colorTransform().redOffset, 0x0A);
    EXPECT_DOUBLE_EQ(f->fishMC->colorTransform().blueOffset, 0x35);
    EXPECT_TRUE(sameTransform(f->scopeDispMC->colorTransform(), rt::ColorTransform{}));
    f->setEye();
    ASSERT_NE(f->fishEyeMC, nullptr);
    // The table's x is used with its sign turned, y as it stands.
    EXPECT_DOUBLE_EQ(f->fishEyeMC->x(), -tables().getFishEyeDataEyeX(1, 1));
    EXPECT_DOUBLE_EQ(f->fishEyeMC->y(), tables().getFishEyeDataEyeY(1, 1));
    EXPECT_EQ(f->getChildIndex(f->fishEyeMC.get()), f->numChildren() - 1);

    f->setElement(2);
    // Loading another fish also drops the shadow, so a figure that should stay dark has to be
    // tinted again after setElement.
    EXPECT_TRUE(sameTransform(f->fishMC->colorTransform(), rt::ColorTransform{}));
    // the overlay stays, now under the new holder and the ring
    EXPECT_EQ(f->getChildIndex(f->fishEyeMC.get()), 0);
    EXPECT_EQ(f->getChildIndex(f->scopeDispMC.get()), f->numChildren() - 1);
}

TEST_F(FishElementMCTest, DeleteDropsPicturesRingAndChildren) {
    auto f = std::make_shared<FishElementMC>();
    f->setElement(1);
    // Keeps the bitmap object alive past _delete, so the test can see that its picture was let go
    // too.
    auto bmp = f->fishBmp;
    f->_delete();
    EXPECT_EQ(f->numChildren(), 0);
    EXPECT_TRUE(f->fishBmdVec.empty());
    EXPECT_EQ(f->scopeDispMC, nullptr);
    EXPECT_EQ(bmp->bitmapData(), nullptr);
}

}  // namespace

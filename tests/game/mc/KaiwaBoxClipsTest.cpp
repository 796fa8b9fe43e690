/*
 * Checks a text box and a picture clip that fade in and out through their own play_loop. For the
 * box, starting or stopping a fade only sets a flag, and the opacity moves with the next steps,
 * carrying a background shape along. The picture clip also hides itself when its fade-out ends,
 * and what a close request does depends on its opacity at that moment.
 */
#include <gtest/gtest.h>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "mc/KaiwaBoxMC.h"
#include "mc/KaiwaPictureMC.h"
#include "support/GameWorld.h"

namespace {

class KaiwaBoxClips : public ::testing::Test {
  protected:
    // The world has to be running before a clip is made, since the clips take their pictures from
    // its root.
    void SetUp() override { world.start(); }
    testsupport::GameWorld world;
};

std::vector<double> stepAlphas(KaiwaBoxMC& box, int frames) {
    std::vector<double> out;
    for (int i = 0; i < frames; ++i) {
        // Steps first and reads afterwards, so the list begins with the opacity after one frame.
        box.play_loop();
        out.push_back(box.alpha());
    }
    return out;
}

TEST_F(KaiwaBoxClips, TextBoxHasItsPartsAndTheIconAsOnlyChildOfItsHolder) {
    auto box = std::make_shared<KaiwaBoxMC>();
    ASSERT_NE(box->honbunText, nullptr);
    ASSERT_NE(box->nameText, nullptr);
    ASSERT_NE(box->dispMarkMC, nullptr);
    ASSERT_NE(box->kaiwaIconMC, nullptr);
    ASSERT_EQ(box->kaiwaIconMC->numChildren(), 1);
    EXPECT_EQ(box->kaiwaIconMC->getChildAt(0), box->iconBitMap.get());
    box->setIcon(2);
    EXPECT_EQ(box->iconBitMap->bitmapData(), world.root->bitmapDataMaster->getKaiwaIconBmp(2));
    EXPECT_NE(box->iconBitmapData, nullptr);
    box->setIcon(987);  // no such icon: none shown
    EXPECT_EQ(box->iconBitMap->bitmapData(), nullptr);
}

TEST_F(KaiwaBoxClips, TextBoxFadesInQuartersWithItsBackground) {
    auto box = std::make_shared<KaiwaBoxMC>();
    auto haikei = std::make_shared<rt::Shape>();
    box->setHaikei(haikei);
    box->dispStop();
    EXPECT_EQ(box->alpha(), 1);  // nothing changes before the step
    EXPECT_EQ(stepAlphas(*box, 2), (std::vector<double>{0.75, 0.5}));
    // Turning round halfway goes on from 0.5 and does not jump: 0.75, then 1, where it stays.
    box->dispStart();
    EXPECT_EQ(stepAlphas(*box, 3), (std::vector<double>{0.75, 1, 1}));
    EXPECT_EQ(haikei->alpha(), 1);
    EXPECT_EQ(box->kaiwaBoxDispFlg, KaiwaBoxMC::DISP_TAIKI);

    box->dispStop();
    // Quarters are exact in binary, so whole lists can be compared for equality.
    EXPECT_EQ(stepAlphas(*box, 5), (std::vector<double>{0.75, 0.5, 0.25, 0, 0}));
    EXPECT_EQ(haikei->alpha(), 0);

    box->dispStart();
    box->play_loop();
    box->dispStopFirst();  // while fading in: transparent at once and stays so
    EXPECT_EQ(stepAlphas(*box, 2), (std::vector<double>{0, 0}));
    EXPECT_EQ(haikei->alpha(), 0);
}

TEST_F(KaiwaBoxClips, PictureFadesInByTenthsAndOutToHidden) {
    auto pic = std::make_shared<KaiwaPictureMC>();
    ASSERT_NE(pic->pictureMC, nullptr);
    pic->setPicture(2);
    pic->closePicture();  // same frame, before a step: opacity 0, ignored
    EXPECT_EQ(pic->dispFlg, KaiwaPictureMC::DISP_START);
    EXPECT_EQ(pic->pictureBmp->bitmapData(), world.root->bitmapDataMaster->getStillPicture(2));
    for (int i = 1; i <= 9; ++i) pic->play_loop();
    // Nine tenths must still be short of full; the tenth step has to land on exactly 1.
    EXPECT_LT(pic->alpha(), 1);
    pic->play_loop();
    EXPECT_EQ(pic->alpha(), 1);
    EXPECT_EQ(pic->dispFlg, KaiwaPictureMC::DISP_END);
    pic->play_loop();
    EXPECT_EQ(pic->alpha(), 1);

    pic->closePicture();
    int frames = 0;
    // The limit of 50 keeps a fade that does not end from hanging the test.
    while (pic->dispFlg == KaiwaPictureMC::HIDE_START && frames < 50) {
        pic->play_loop();
        ++frames;
    }
    EXPECT_EQ(frames, 10);
    EXPECT_FALSE(pic->visible());
    EXPECT_EQ(pic->alpha(), 1);  // hidden at full opacity

    pic->closePicture();  // hidden at opacity 1: an invisible fade-out
    EXPECT_EQ(pic->dispFlg, KaiwaPictureMC::HIDE_START);
    EXPECT_FALSE(pic->visible());

    pic->setPicture(3, 1);
    EXPECT_EQ(pic->alpha(), 1);
    EXPECT_TRUE(pic->visible());
    // Already opaque when set, the picture needs one step to be marked as fully shown.
    pic->play_loop();
    EXPECT_EQ(pic->dispFlg, KaiwaPictureMC::DISP_END);

    pic->setPicture(987);  // no picture: the fade still runs
    EXPECT_EQ(pic->pictureBmp->bitmapData(), nullptr);
    pic->play_loop();
    EXPECT_GT(pic->alpha(), 0);
    pic->_remove();
    EXPECT_EQ(pic->numChildren(), 0);
}

}  // namespace

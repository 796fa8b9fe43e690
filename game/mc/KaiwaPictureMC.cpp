/*
 * setPicture and closePicture only set an opacity and a phase in dispFlg; each call of play_loop
 * then moves the fade one step towards the phase's end. The bitmap made in the constructor is kept
 * and given new picture data for each picture, until _remove drops it.
 */
#include "mc/KaiwaPictureMC.h"

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/display/Bitmap.h"
#include "lib/BitmapDataMaster.h"

RT_BIND_CLASS(KaiwaPictureMC, "KaiwaPictureMC");

KaiwaPictureMC::KaiwaPictureMC() : rt::MovieClip("KaiwaPictureMC") {
    pictureMC = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("pictureMC"));
    pictureBmp = std::make_shared<rt::Bitmap>(nullptr, true);
    if (pictureMC) {
        pictureMC->removeChildren();
        pictureMC->addChild(pictureBmp);
    }
}

void KaiwaPictureMC::setPicture(int pictureNo, int suguFlg) {
    pictureBmd = Main::root().bitmapDataMaster->getStillPicture(pictureNo);
    if (pictureBmp) pictureBmp->setBitmapData(pictureBmd);
    setVisible(true);
    if (suguFlg == 1) {
        setAlpha(1);
        dispFlg = DISP_END;
    } else {
        setAlpha(0);
        dispFlg = DISP_START;
    }
}

void KaiwaPictureMC::closePicture() {
    if (alpha() == 0) return;
    // A picture still fading in jumps to full opacity first: closed at 0.4, it goes to 1 and fades
    // from there.
    setAlpha(1);
    dispFlg = HIDE_START;
}

void KaiwaPictureMC::play_loop() {
    if (dispFlg == DISP_START) {
        const double a = alpha() + 0.1;
        setAlpha(a >= 1 ? 1 : a);
        if (a >= 1) dispFlg = DISP_END;
    } else if (dispFlg == HIDE_START) {
        const double a = alpha() - 0.1;
        if (a <= 0) {
            dispFlg = HIDE_END;
            // Opacity returns to 1 as the fade ends, so from here only the visible flag keeps the
            // picture off the screen.
            setAlpha(1);
            setVisible(false);
        } else {
            setAlpha(a);
        }
    }
}

void KaiwaPictureMC::_remove() {
    if (pictureBmp) pictureBmp->setBitmapData(nullptr);
    if (pictureMC) pictureMC->removeChildren();
    pictureBmp.reset();
    pictureBmd.reset();
    pictureMC.reset();
    removeChildren();
}

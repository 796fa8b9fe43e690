/*
 * Fades the talk box and its background together, one step per play_loop call. Whoever shows the
 * box sets kaiwaBoxDispFlg to DISP_START or DISP_STOP, and the flag returns to DISP_TAIKI when the
 * fade ends.
 */
#include "mc/KaiwaBoxMC.h"

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"

RT_BIND_CLASS(KaiwaBoxMC, "KaiwaBoxMC");

KaiwaBoxMC::KaiwaBoxMC() : rt::MovieClip("KaiwaBoxMC") {
    honbunText = std::dynamic_pointer_cast<rt::TextField>(childByName("honbunText"));
    nameMC = std::dynamic_pointer_cast<rt::MovieClip>(childByName("nameMC"));
    if (nameMC) nameText = std::dynamic_pointer_cast<rt::TextField>(nameMC->childByName("nameText"));
    dispMarkMC = std::dynamic_pointer_cast<rt::MovieClip>(childByName("dispMarkMC"));
    kaiwaIconMC = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("kaiwaIconMC"));
    // One bitmap is made up front and kept, so setIcon only swaps its picture data.
    iconBitMap = std::make_shared<rt::Bitmap>(nullptr, true);
    if (kaiwaIconMC) {
        kaiwaIconMC->removeChildren();
        kaiwaIconMC->addChild(iconBitMap);
    }
}

void KaiwaBoxMC::setIcon(int iconNoTemp) {
    iconBitmapData = Main::root().bitmapDataMaster->getKaiwaIconBmp(iconNoTemp);
    iconBitMap->setBitmapData(iconBitmapData);
}

void KaiwaBoxMC::setHaikei(const std::shared_ptr<rt::DisplayObject>& temp) {
    haikeiMC = temp;
}

void KaiwaBoxMC::setBoth(double a) {
    setAlpha(a);
    // The background is held weakly: once it is gone, the box fades alone.
    if (auto h = haikeiMC.lock()) h->setAlpha(a);
}

void KaiwaBoxMC::dispStopFirst() {
    setBoth(0);
    kaiwaBoxDispFlg = DISP_TAIKI;
}

void KaiwaBoxMC::play_loop() {
    if (kaiwaBoxDispFlg == DISP_START) {
        // The step starts from the current alpha, so a fade turned round halfway does not jump.
        // From 0 the box is full on the fourth call: 0.25, 0.5, 0.75, 1.
        const double a = alpha() + 0.25;
        if (a >= 1) {
            setBoth(1);
            kaiwaBoxDispFlg = DISP_TAIKI;
        } else {
            setBoth(a);
        }
    } else if (kaiwaBoxDispFlg == DISP_STOP) {
        const double a = alpha() - 0.25;
        if (a <= 0) {
            setBoth(0);
            kaiwaBoxDispFlg = DISP_TAIKI;
        } else {
            setBoth(a);
        }
    }
}

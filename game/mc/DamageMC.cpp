/*
 * Shows one damage number at a time: setDamage fills the digit holders and arms the animation, and
 * play_loop, stepped once per frame, carries it through 37 frames and then hides the clip. The
 * holders and bitmaps made in the constructor are reused, so a new number restarts the animation
 * from scale 0 even while an earlier one is showing.
 */
#include "mc/DamageMC.h"

#include <string>

#include "Main.h"
#include "engine/assets/Library.h"
#include "lib/BitmapDataMaster.h"
#include "mc/BattleFieldMC.h"

RT_BIND_CLASS(DamageMC, "DamageMC");

DamageMC::DamageMC() : rt::MovieClip("DamageMC") {
    setVisible(false);
    numbersMC = std::dynamic_pointer_cast<rt::MovieClip>(childByName("numbersMC"));
    for (int k = 0; k < 4; ++k) {
        keta[static_cast<std::size_t>(k)] = numbersMC->childByName("keta" + std::to_string(k + 1));
        auto* holder = keta[static_cast<std::size_t>(k)]->asContainer();
        // The placed digit art goes, leaving an empty holder whose position setDamage controls.
        holder->removeChildren();
        auto bmp = std::make_shared<rt::Bitmap>();
        holder->addChild(bmp);
        ketaBmp[static_cast<std::size_t>(k)] = bmp;
    }
    auto& bitmaps = *Main::root().bitmapDataMaster;
    for (int d = 0; d <= 9; ++d) {
        numbersVec.push_back(bitmaps.getBattleNo(d));
        numbersCriticalVec.push_back(bitmaps.getBattleNoCritical(d));
    }
}

double DamageMC::ketaX(int n, int k) {
    switch (n) {
        case 1:
            return KETA1_1_X;
        case 2:
            return k == 1 ? KETA2_1_X : KETA2_2_X;
        case 3:
            return k == 1 ? KETA3_1_X : k == 2 ? KETA3_2_X : KETA3_3_X;
        // Four digits land at 28, 0, -28 and -56, counted from the units.
        default:
            // Centred as the shorter numbers are: the units 14 × (n − 1) right of one digit's place.
            return KETA1_1_X + KETA_STEP * ((n - 1) / 2.0) - KETA_STEP * (k - 1);
    }
}

void DamageMC::setDamage(int damageTemp, int hantei) {
    const auto& set = hantei == BattleFieldMC::HANTEI_CRITICAL ? numbersCriticalVec : numbersVec;
    const std::string digits = std::to_string(damageTemp < 0 ? 0 : damageTemp);
    const int n = static_cast<int>(digits.size());
    for (int k = 1; k <= 4; ++k) {
        auto& holder = keta[static_cast<std::size_t>(k - 1)];
        const bool shown = k <= n;
        holder->setVisible(shown);
        if (!shown) continue;
        // Places count from the right while the string runs from the left: for 305, place 1 reads
        // '5' and place 3 reads '3'.
        const int digit = digits[static_cast<std::size_t>(n - k)] - '0';
        auto& bmp = ketaBmp[static_cast<std::size_t>(k - 1)];
        bmp->setBitmapData(set[static_cast<std::size_t>(digit)]);
        if (const auto& data = bmp->bitmapData()) {
            // Centring the picture on its holder makes ketaX the middle of a digit, whatever its
            // width.
            bmp->setX(-data->width() / 2.0);
            bmp->setY(-data->height() / 2.0);
        }
        holder->setX(ketaX(n, k));
    }
    setVisible(true);
    setScale(0);
    setAlpha(1);
    animFlg = 1;
    animFrameCnt = 0;
}

void DamageMC::play_loop() {
    if (animFlg != 1) return;
    ++animFrameCnt;
    // Four steps of 0.3 overshoot to 1.2 and two of 0.1 settle at 1. Frames 7 to 20 hold, and the
    // fade from frame 21 uses up the opacity in four steps.
    if (animFrameCnt <= 4)
        setScale(scaleX() + 0.3);
    else if (animFrameCnt <= 6)
        setScale(scaleX() - 0.1);
    else if (animFrameCnt >= 21 && animFrameCnt <= 36)
        setAlpha(alpha() - 0.25);
    else if (animFrameCnt == 37) {
        animFlg = 0;
        animFrameCnt = 0;
        setAlpha(1);
        setVisible(false);
    }
}

void DamageMC::_delete() {
    for (auto& k : keta)
        if (k && k->asContainer()) k->asContainer()->removeChildren();
    removeChildren();
    numbersMC.reset();
}

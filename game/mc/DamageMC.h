#pragma once
// The damage number over one side of a battle: bitmap digits (a critical set for critical hits)
// that pop up, settle and fade. The twenty digit pictures are fetched once and the four digit
// holders reused, so a hit creates no picture. Placed children: numbersMC{keta1 … keta4}, keta1
// the units.
#include <array>
#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"

class DamageMC : public rt::MovieClip {
  public:
    static constexpr double KETA1_1_X = -14;
    static constexpr double KETA2_1_X = 2;
    static constexpr double KETA2_2_X = -26;
    static constexpr double KETA3_1_X = 14;
    static constexpr double KETA3_2_X = -14;
    static constexpr double KETA3_3_X = -42;
    // Neighbouring digits stand 28 apart; four digits are centred the same way.
    static constexpr double KETA_STEP = 28;

    DamageMC();

    // hantei is the throw's judgement; a critical hit shows the critical digits.
    void setDamage(int damageTemp, int hantei = -1);
    void play_loop();
    void _delete();

    // x of digit place k (1 the units) for a number of n digits.
    static double ketaX(int n, int k);

    std::shared_ptr<rt::MovieClip> numbersMC;
    std::array<std::shared_ptr<rt::DisplayObject>, 4> keta{};
    std::array<std::shared_ptr<rt::Bitmap>, 4> ketaBmp{};
    std::vector<std::shared_ptr<rt::BitmapData>> numbersVec, numbersCriticalVec;
    int animFlg = 0;
    int animFrameCnt = 0;
};

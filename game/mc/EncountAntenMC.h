#pragma once
// The encounter wipe: eleven pictures shown one per frame close over the field as a battle
// begins, the last holds while the battle opens underneath, and every second picture in reverse
// reopens onto it, the last at half opacity. The scene steps it and reads `currentIndex`.
#include <array>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"

class EncountAntenMC : public rt::MovieClip {
  public:
    static constexpr int EFFECT_MAISU = 11;

    EncountAntenMC();

    void play_loop();
    void _remove();
    // The picture number shown for an index (1 to 11), as the wipe runs.
    static int pictureOf(int index);

    int currentIndex = 1;
    std::array<std::shared_ptr<rt::BitmapData>, EFFECT_MAISU + 1> encountAntenBmdVec{};
    // The picture number shown now.
    int shownPicture() const { return shown_; }
    rt::Bitmap* pictureObject() const { return bmp_.get(); }

  private:
    void show(int picture);

    std::shared_ptr<rt::Bitmap> bmp_;
    int shown_ = 0;
};

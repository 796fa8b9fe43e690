#pragma once
// The achievement toast: an 86-frame drawn announcement of one newly earned achievement's
// picture. It rests hidden on frame 2; starting it plays from frame 2 with "SE_tuuti", and once
// it stands on its last frame it goes back to frame 2, stopped and hidden. Placed children:
// _in{zissekiContainerMC}.
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"

class ZissekiTutiMC : public rt::MovieClip {
  public:
    static constexpr int LAST_FRAME = 86;

    ZissekiTutiMC();

    void startZissekiTutiSyori(int getZissekiNoTemp);
    void play_loop();

    int getZissekiNo = 0;
    // The picture the container shows, or null.
    rt::Bitmap& picture() const { return *picture_; }

  private:
    // What the achievement container shows: the earned picture, or the shadow one before.
    void reloadElement(int no);

    rt::DisplayObjectContainer* container_ = nullptr;
    std::shared_ptr<rt::Bitmap> picture_;
    int shownNo_ = 0;
};

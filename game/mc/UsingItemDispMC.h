#pragma once
// An effect timer of the header: while its effect (bait, scale loupe or one of the four
// power-ups) runs it shows the effect's picture and the time left as MM:SS; when the effect runs
// out it hides itself and, for bait and loupe, clears the tool in use. Placed children:
// itemElement (the picture's holder), timeText.
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"

namespace rt {
class TextField;
}

class UsingItemDispMC : public rt::MovieClip {
  public:
    static constexpr int ITEM_ESA = 1;
    static constexpr int ITEM_LOUPE = 2;
    static constexpr int POWER_MAMORI = 4;
    static constexpr int POWER_TURIUN = 5;
    static constexpr int POWER_TAKARABAKO = 6;
    static constexpr int POWER_SELL = 7;

    UsingItemDispMC();

    void setItemStat(int kind) { itemStat = kind; }
    // One update; with true the picture is made again for the tool now in use.
    void UsingItemSyori(bool bitmapResetFlg = false);
    void play_loop() { UsingItemSyori(); }

    int itemStat = 0;
    rt::TextField& timeText() const { return *timeText_; }
    rt::DisplayObjectContainer& itemElement() const { return *itemElement_; }
    // The picture shown, or null.
    rt::Bitmap* picture() const { return picture_.get(); }

  private:
    int timeLeft() const;
    void dropPicture();

    rt::DisplayObjectContainer* itemElement_ = nullptr;
    rt::TextField* timeText_ = nullptr;
    std::shared_ptr<rt::Bitmap> picture_;
};

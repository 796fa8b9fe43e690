#pragma once
// One cell of the dress-up grid: the picture of one item of a category in a frame, greyed and
// deaf to taps while the item is not owned. A tap anywhere on the cell latches bit 1 of
// buttonFlg; the dress-up screen reads and clears it.
#include <memory>

#include "engine/core/Weak.h"
#include "engine/display/MovieClip.h"

class KisekaeContainerMC : public rt::MovieClip {
  public:
    static constexpr int BTN_TAP = 1;

    KisekaeContainerMC();
    ~KisekaeContainerMC() override;
    // Registers the cell's tap; the cell must be owned by a shared_ptr by then.
    void listen();
    void setElement(int item, int category);
    void setHidden() { hiddenFlg = 1; }
    void setDisp() { hiddenFlg = 0; }
    // unlisten false: the caller has already removed the taps of a whole list at once.
    void _delete(bool unlisten = true);

    // Whether the item is owned by its category's flag (not 0).
    static bool ownedOf(int item, int category);
    // The frame of `wakuMC`: harpoons by their level gain (3 -> 3, 1 -> 2), everything else 1.
    static int wakuFrameOf(int category, int levelUp);

    // Where a category's picture is centred in the cell, and how much it is enlarged.
    struct Focus {
        double x, y, scale;
    };
    static Focus focusOf(int category);

    int kisekaeNo = 0;
    int kisekaeStat = 0;
    int buttonFlg = 0;
    int hiddenFlg = 0;
    bool owned = false;
    std::shared_ptr<rt::MovieClip> wakuMC;
    std::shared_ptr<rt::DisplayObject> kabuseMC;
    std::shared_ptr<rt::DisplayObjectContainer> elementMC;
    std::shared_ptr<rt::DisplayObject> elementBitmap;

  private:
    rt::Liveness alive_;
};

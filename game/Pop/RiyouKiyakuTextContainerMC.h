#pragma once
// The scrolling text of the terms viewer: one drawn container per kind behind one mask. Every
// reload shows the chosen text from its top under a new drag scroll.
#include <memory>

#include "engine/display/MovieClip.h"
#include "system/MyScroll.h"

class RiyouKiyakuTextContainerMC : public rt::MovieClip {
  public:
    RiyouKiyakuTextContainerMC();
    ~RiyouKiyakuTextContainerMC() override;

    // kind: 1 the terms of use, 2 the commercial-transactions notice.
    void reLoadScroll(int kind);
    void play_loop();
    void _delete();

    std::shared_ptr<rt::MovieClip> containerRiyouKiyakuMC;
    std::shared_ptr<rt::MovieClip> containerTokusyouMC;
    std::shared_ptr<rt::MovieClip> scrollMask;
    std::shared_ptr<rt::MovieClip> container;  // the one shown
    std::unique_ptr<MyScroll> myScroll;
    int kiyakuStat = 0;
    double CONTAINER_DEF_X = 0;
    double CONTAINER_DEF_Y = 0;
};

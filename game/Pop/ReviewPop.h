#pragma once
// The one-time review request: the question (fun 2, so-so 4, boring 8), the invitation (yes 16,
// not now 32) and the closing panel (close 1). The owner acts on the first set bit in the order
// 1, 2, 4, 8, 16, 32. Only the closing panel can close it.
#include <memory>

#include "Pop/BasePop.h"

class ReviewPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_OMO = 2;
    static constexpr int BTN_MAA = 4;
    static constexpr int BTN_TUMA = 8;
    static constexpr int BTN_IIYO = 16;
    static constexpr int BTN_YAMETOKU = 32;

    // Whether the scene asks now: the request not yet shown, no fade running, story event 17
    // ended and no request open.
    static bool shouldAsk(int reviewFlag, bool fadeRunning, bool event17Ended, bool reviewPopOpen);

    ReviewPop();
    void omoSyori();
    void maaSyori();
    void tumaSyori();
    void iiyoSyori();
    void yametokuSyori();
    // The owner's step: the first set bit acted on.
    void act();
    void _delete() override;

    std::shared_ptr<rt::DisplayObjectContainer> review1, review2, review3;

  private:
    void show(int panel);
    void bind(rt::DisplayObjectContainer& panel, const char* name, int bit);
    rt::Liveness alive_;
};

#pragma once
// The show both gacha draws share, after the draw has granted everything: the capsule machine
// waits for a tap and turns, three reveals are tapped through (or skipped), and the result panel
// ends it with a rectangle advert in place of the footer banner.
// Bits shared by the draws: 1 close, 2 a tap on the show, 4 skip.
#include <array>
#include <memory>
#include <string>

#include "Pop/BasePop.h"

class GachaGetAnimeMC;

class GachaShowPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1, BTN_TAP = 2, BTN_SKIP = 4;
    static constexpr int GACHA_STEP_CHUSEN_ANIM_MAE = 1, GACHA_STEP_CHUSEN_ANIM = 2,
                         GACHA_STEP_CHUSEN_END = 3;

    explicit GachaShowPop(std::string_view symbol);
    void closePop() override;
    void play_loop() override;
    void tapDummySyori();
    void skipSyori();
    void _delete() override;

    int gachaStep = GACHA_STEP_CHUSEN_ANIM_MAE;
    int animationStep = 0;
    std::array<int, 3> tousenNoVec{};
    std::array<int, 3> itemNoVec{};
    std::shared_ptr<rt::MovieClip> gachaEnsyutu1MC, machineIn;
    std::shared_ptr<GachaGetAnimeMC> gachaEnsyutu2MC;
    std::shared_ptr<rt::DisplayObjectContainer> resultMC, tapDummy, skipBtn;
    std::shared_ptr<rt::DisplayObject> adDummy, tapHint;

  protected:
    // The machine's look (1 normal, 2 dress-up, 3 miracle), shown before it turns.
    void prepareMachine(int look);
    // Shows capsule i of the spin on the reveal.
    virtual void setContent(int indexNo) = 0;
    void toResult();
    // The sound of the reveal shown: the top tier's, or the common one.
    void revealSound();
    void bindIn(rt::DisplayObjectContainer& panel, const char* name, int bit);

  private:
    rt::Liveness alive_;
};

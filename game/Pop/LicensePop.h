#pragma once
// The licence card: the profile (name, title, outfit, boss stamps, status, dress-up button) and
// the achievements, switched by two tabs. Opened with a stamp number it is the stamp award:
// profile only, no buttons, the award played until ProfileMC's state 5, when the conversation
// closes it. While a card is open the application's back key is off. The name is stored on close.
//
// Bits of buttonFlg for the host, answered one a frame in this order: 1 close, 2 dress-up,
// 4 profile tab, 8 achievements tab, 16 / 32 achievement pages back / on, 64 an achievement
// cell (its number 1 to 8 in selectZissekiNo), 128 share the selected achievement.
#include <memory>

#include "Pop/BasePop.h"

class ProfileMC;
class ZissekiMC;

class LicensePop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_KIGAERU = 2;
    static constexpr int BTN_PROFILE = 4;
    static constexpr int BTN_ZISSEKI = 8;
    static constexpr int BTN_LEFT = 16;
    static constexpr int BTN_RIGHT = 32;
    static constexpr int BTN_CELL = 64;
    static constexpr int BTN_SHARE = 128;
    static constexpr int MODE_PROFILE = 1;
    static constexpr int MODE_ZISSEKI = 2;

    LicensePop();
    void startPop() override { startPop(0); }
    void startPop(int stampEnsyutuFlgTemp);
    void closePop() override;
    void play_loop() override;
    void changeMode(int mode);
    void dispSetUp();
    void selectContainerSyori();
    void _delete() override;

    int popMode = MODE_PROFILE;
    int stampEnsyutuFlg = 0;
    int selectZissekiNo = 0;
    std::shared_ptr<ProfileMC> profileMC;
    std::shared_ptr<ZissekiMC> zissekiMC;
    std::shared_ptr<rt::DisplayObjectContainer> profileBtn, zissekiBtn, closeBtn;

  private:
    void registIn(rt::DisplayObjectContainer& panel, const char* name, int bit);
    void tabLook(rt::DisplayObjectContainer& tab, bool selected);
    rt::Liveness cellAlive_;
};

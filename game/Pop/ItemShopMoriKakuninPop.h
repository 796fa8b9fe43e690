#pragma once
// The harpoon purchase result. Opening grants the harpoon's level gain at once (at most to 200)
// with the experience keeping its share of the level, then counts the experience bar and the
// level up to the new state in 36 equal steps. Buttons: close (1), equip (2), both working from
// the opening on.
#include <memory>

#include "Pop/BasePop.h"

namespace rt {
class TextField;
}

class ItemShopMoriKakuninPop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_SOUBI = 2;
    static constexpr int EXP_SPLIT_NUM = 36;

    // The grant for level, cumulative experience and gain against the rank table (N(n), the
    // experience at which level n is left; -1 at 200): the new level and the experience added.
    struct Grant {
        int level = 0;
        int exp = 0;
    };
    static Grant grantOf(int level, int exp, int gain);
    // The experience per animation step: the grant / 36, halves rounded up.
    static int splitOf(int getExp);

    ItemShopMoriKakuninPop();
    void startPop(int itemNoTemp);
    void startPop() override { startPop(1); }
    void play_loop() override;

    int itemNo = 0;
    int itemAgaruLevel = 0;
    int firstDispLevel = 0;
    int currentExp = 0;
    int nextLevelUpExp = 0;
    int beforeLevelUpExp = 0;
    int levelUpFlg = 0;
    int getExp = 0;
    int getExpSplit = 0;
    int getExpCnt = 0;
    int lvUpStat = 0;
    bool maxShown = false;
    std::shared_ptr<rt::TextField> moriNameText, lvUpNumText, currentLvText, tugiLvExpText;
    std::shared_ptr<rt::DisplayObject> keikenBar;

  private:
    void showExp();
};

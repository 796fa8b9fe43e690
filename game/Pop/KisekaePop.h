#pragma once
// The dress-up screen: four tabs (heads, bodies, harpoons, companions), each a scrolling grid of
// every item of its category with the owned ones tappable; a tap equips at once, and the preview
// and the figures on the field behind take the outfit. A turn button walks the preview through
// its poses. Buttons: close (1), tabs 1 to 4 (2, 4, 8, 16), turn (32); the host calls
// changeTab / kaitenKisekae / closePop on them.
#include <memory>
#include <string>

#include "Pop/BasePop.h"

class KisekaeContainersMC;
class KisekaeScene;
class PlayerMC;
class FriendMC;
namespace rt {
class TextField;
}

class KisekaePop : public BasePop {
  public:
    static constexpr int BTN_CLOSE = 1;
    static constexpr int BTN_TAB1 = 2;
    static constexpr int BTN_TAB2 = 4;
    static constexpr int BTN_TAB3 = 8;
    static constexpr int BTN_TAB4 = 16;
    static constexpr int BTN_KAITEN = 32;
    static constexpr double TAB_SELECT_X_1 = 31;
    static constexpr double TAB_SELECT_X_2 = 178.6;
    static constexpr double TAB_SELECT_X_3 = 328.4;
    static constexpr double TAB_SELECT_X_4 = 476.7;

    // "装備中：" and the name of the item equipped in a category.
    static std::string soubiInfoOf(int category);
    // The pose that follows, by rotateStat: 5 -> 2 -> 3 -> 4 -> 1 -> 5.
    static int nextRotateStat(int rotateStat);

    KisekaePop();
    using BasePop::startPop;
    void startPop(KisekaeScene* scene);
    void changeTab(int tab);
    void changeKisekaeDisp();
    void kaitenKisekae();
    void play_loop() override;
    void _delete() override;

    KisekaeScene* mainScene = nullptr;
    int tabNo = 1;
    int rotateStat = 5;
    bool fuzai = false;
    std::shared_ptr<KisekaeContainersMC> kisekaeContainersMC;
    std::shared_ptr<rt::DisplayObject> tabSelectMC, fuzaiMark;
    std::shared_ptr<rt::TextField> soubiInfoText;
    std::shared_ptr<PlayerMC> playerMC;
    std::shared_ptr<FriendMC> friendMC;

  private:
    void takeCellTap();
};

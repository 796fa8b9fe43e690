/*
 * Turns a shop number into a dialog of wares and taps on those wares into purchase requests.
 * startPop settles shopStat and howToBuy from the kind text first, because the title, the
 * background and the list all depend on them. Each frame play_loop steps the base dialog and the
 * list, then reads the entries' button bits, then moves the tutorial on through urokoShopTutFlg,
 * from 1 to 3.
 */
#include "Pop/ItemShopPop.h"

#include "Main.h"
#include "Pop/CollectionScene.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/ShopItemContainerMC.h"
#include "mc/ShopItemContainersMC.h"

RT_BIND_CLASS(ItemShopPop, "ItemShopPop");

ItemShopPop::ItemShopPop() : BasePop("ItemShopPop") {
    shopItemContainersMC = mcChild<ShopItemContainersMC>("shopItemContainersMC");
    closeBtn = mcChild<rt::DisplayObjectContainer>("closeBtn");
    shopHaikeiMC = mcChild<rt::MovieClip>("shopHaikeiMC");
    Tutility::toEnabled(*shopHaikeiMC, false);
    registButton("closeBtn", 0.9, BTN_CLOSE);
}

void ItemShopPop::startPop(CollectionScene* mainScene, int shopNoTemp) {
    scene_ = mainScene;
    shopNo = shopNoTemp;
    BasePop::startPop();
    // A kind text outside the three below leaves shopStat and howToBuy at their earlier values.
    const std::string kind = Main::root().pro->dataTables.getShopDataSyubetsu(shopNo);
    if (kind == "hunt") {
        shopStat = SHOP_SYUBETSU_HUNT;
        howToBuy = StatusManager::BUY_MONEY;
    } else if (kind == "drug") {
        shopStat = SHOP_SYUBETSU_DRUG;
        howToBuy = StatusManager::BUY_MONEY;
    } else if (kind == "uroko") {
        shopStat = SHOP_SYUBETSU_UROKO;
        howToBuy = StatusManager::BUY_UROKO;
        if (scene_) scene_->urokoHeaderDisp(true);
    }
    if (auto* title = _mc->getChild<rt::TextField>("titleText"))
        title->setText(shopStat == SHOP_SYUBETSU_DRUG    ? "くすり屋"
                       : shopStat == SHOP_SYUBETSU_UROKO ? "ウロコ交換所"
                                                         : "ハント屋");
    shopHaikeiMC->getChildByName("hunt")->setVisible(shopStat == SHOP_SYUBETSU_HUNT);
    shopHaikeiMC->getChildByName("drug")->setVisible(shopStat == SHOP_SYUBETSU_DRUG);
    shopHaikeiMC->getChildByName("uroko")->setVisible(shopStat == SHOP_SYUBETSU_UROKO);
    shopItemContainersMC->reLoadScroll(shopNo, shopStat);
}

void ItemShopPop::play_loop() {
    BasePop::play_loop();
    shopItemContainersMC->play_loop();
    for (auto& entry : shopItemContainersMC->shopItemContainerVec) {
        if ((entry->buttonFlg & ShopItemContainerMC::BTN_BUY) == 0) continue;
        // Dropping the tap also clears the flag, so the next tap on an entry counts as a purchase
        // unless the list has set it again.
        if (shopItemContainersMC->movingChuFlg) {
            shopItemContainersMC->movingChuFlg = false;
        } else {
            Main::root().soundMaster->playSE("SE_BUTTON");
            kakuninRequest = {entry->itemCategory, entry->itemNo, howToBuy};
        }
        // Cleared for a dropped tap as well, or it could be read as a purchase a frame later. The
        // break limits the work to one entry per frame.
        entry->buttonFlg = 0;
        break;
    }
    const StatusManager& sm = Main::root().pro->statusManager;
    if (urokoShopTutFlg == 1) {
        if (sm.getMoriVec[TUT_MORI] > 0 && !closeBtn->visible()) {
            closeBtn->setVisible(true);
            urokoShopTutFlg = 2;
        }
    } else if (urokoShopTutFlg == 2) {
        // As an else branch this is first tested the frame after the harpoon is owned. With no
        // scene the result counts as gone, and step 3 matches neither branch, so the close bit is
        // raised once.
        if (!scene_ || !scene_->hasItemShopMoriKakuninPop()) {
            buttonFlg |= BTN_CLOSE;
            urokoShopTutFlg = 3;
        }
    }
}

void ItemShopPop::tutLock() {
    auto& entries = shopItemContainersMC->shopItemContainerVec;
    // Entry 0 stays tappable as the tutorial's ware; an empty list is left alone.
    for (std::size_t i = 1; i < entries.size(); ++i) entries[i]->setTappable(false);
}

void ItemShopPop::reloadDisp() {
    shopItemContainersMC->reLoadScroll(shopNo, shopStat);
    if (urokoShopTutFlg > 0) tutLock();
}

// Call it after startPop, which loads the entries that are locked here.
void ItemShopPop::setUrokoShopTut() {
    urokoShopTutFlg = 1;
    closeBtn->setVisible(false);
    auto& entries = shopItemContainersMC->shopItemContainerVec;
    if (!entries.empty()) entries.front()->tutStart();
    tutLock();
}

void ItemShopPop::_delete() {
    if (shopItemContainersMC) shopItemContainersMC->_delete();
    shopItemContainersMC.reset();
    scene_ = nullptr;
    BasePop::_delete();
}

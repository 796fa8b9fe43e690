/*
 * Shows the full list of a chest's items in a scrolling container, next to the chest and the
 * friend. startPop fills everything from its arguments and the present status, play_loop drives
 * the scrolling, and _delete takes the container down before the base. It neither draws nor grants
 * items.
 */
#include "Pop/TakarabakoSyousaiPop.h"

#include <string>

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/display/Bitmap.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/ItemKinds.h"
#include "mc/TakaraSyousaiContainersMC.h"
#include "system/Ad/AdManager.h"

RT_BIND_CLASS(TakarabakoSyousaiPop, "TakarabakoSyousaiPop");

TakarabakoSyousaiPop::TakarabakoSyousaiPop() : BasePop("TakarabakoSyousaiPop") {
    takaraSyousaiContainersMC = mcChild<TakaraSyousaiContainersMC>("takaraSyousaiContainersMC");
    takarabakoMC = mcChild<rt::DisplayObjectContainer>("takarabakoMC");
    takarabakoGoldMC = mcChild<rt::DisplayObjectContainer>("takarabakoGoldMC");
    kameMC = mcChild<rt::DisplayObjectContainer>("kameMC");
    kamePicMC = _mc->childByName("kamePicMC");
    registButton("closeBtn", 0.9, BTN_CLOSE);
}

void TakarabakoSyousaiPop::startPop(const std::vector<int>& items, int goldFlg, int takarabakoNoTemp) {
    BasePop::startPop();
    // A copy, so the list does not depend on the caller's vector afterwards.
    getItemsVec = items;
    takarabakoNo = takarabakoNoTemp;
    auto& root = Main::root();
    // Nothing in this class shows the ad again.
    root.adManager->closeRectan();
    const bool gold = goldFlg == 1;
    takarabakoMC->setVisible(!gold);
    takarabakoGoldMC->setVisible(gold);
    for (int n = 1; n <= 6; ++n)
        if (auto look = takarabakoGoldMC->childByName("_" + std::to_string(n)))
            look->setVisible(n == takarabakoNo);
    takaraSyousaiContainersMC->reLoadScroll(getItemsVec);
    // kameMC and kamePicMC are alternatives: exactly one is visible, and the friend's bitmap is
    // fetched only when kameMC is the one.
    const bool away = root.pro->checkKameFuzai();
    kameMC->setVisible(!away);
    kamePicMC->setVisible(away);
    if (!away)
        ItemKinds::putBitmap(
            *kameMC, root.bitmapDataMaster->getSoubiFriendSh(root.pro->statusManager.playerSoubiFriend, 4),
            1.0);
}

void TakarabakoSyousaiPop::play_loop() {
    BasePop::play_loop();
    // The scroller runs only while stat is positive, and the pointer test covers the time after
    // _delete.
    if (stat > 0 && takaraSyousaiContainersMC) takaraSyousaiContainersMC->play_loop();
}

void TakarabakoSyousaiPop::_delete() {
    // The container ends its own work before the pointer is dropped; the test allows a repeated
    // call.
    if (takaraSyousaiContainersMC) takaraSyousaiContainersMC->_delete();
    takaraSyousaiContainersMC.reset();
    BasePop::_delete();
}

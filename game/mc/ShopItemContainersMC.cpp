/*
 * Turns a shop's table line into entries and lays them out in two columns inside a scrolled
 * container. reLoadScroll is the way in: it drops the old scroller, rebuilds the entries through
 * reloadContainer and only then puts a new scroller on the filled container. play_loop must be
 * called each frame to move the list, and _delete releases the scroller before the entries.
 */
#include "mc/ShopItemContainersMC.h"

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "lib/MyScrollExtends.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/ShopItemContainerMC.h"
#include "system/MyClickManager.h"

RT_BIND_CLASS(ShopItemContainersMC, "ShopItemContainersMC");

// Each column's cell holds one item number or several separated by commas, and the column it
// stands in gives the category. The order of the array is the order in the list, so moving a row
// here moves those wares on screen.
std::vector<ShopItemContainersMC::Entry> ShopItemContainersMC::entriesOf(int shopNo) {
    Tables& t = Main::root().pro->dataTables;
    const std::pair<int, std::string> columns[] = {
        {StatusManager::ITEM_CATEGORY_MORI, t.getShopDataMori(shopNo)},
        {StatusManager::ITEM_CATEGORY_BENRI, t.getShopDataBenri(shopNo)},
        {StatusManager::ITEM_CATEGORY_BATTLE, t.getShopDataBattle(shopNo)},
        {StatusManager::ITEM_CATEGORY_KAIHUKU, t.getShopDataKaihuku(shopNo)},
        {StatusManager::ITEM_CATEGORY_TAKARAMONO, t.getShopDataTaisetsu(shopNo)},
        {StatusManager::ITEM_CATEGORY_KISEKAESET, t.getShopDataKisekaeSet(shopNo)},
    };
    std::vector<Entry> out;
    for (const auto& [category, cell] : columns) {
        if (cell == "0" || cell.empty()) continue;
        std::size_t start = 0;
        while (start <= cell.size()) {
            // After the last comma find returns npos, which min cuts down to the cell's size. For
            // "3,7" the pieces are [0,1) and [2,3); start then becomes 4, past the size of 3, and
            // the loop ends.
            const std::size_t end = std::min(cell.find(',', start), cell.size());
            out.push_back({category, Tables::cellToInt(cell.substr(start, end - start))});
            start = end + 1;
        }
    }
    return out;
}

ShopItemContainersMC::ShopItemContainersMC() : rt::MovieClip("ShopItemContainersMC") {
    container = std::dynamic_pointer_cast<rt::MovieClip>(childByName("container"));
    scrollMask = childByName("scrollMask");
    containerBaseMC = childByName("containerBaseMC");
    marginDummy = childByName("marginDummy");
    margin2Dummy = childByName("margin2Dummy");
    for (auto* m : {marginDummy.get(), margin2Dummy.get()}) {
        Tutility::toEnabled(*m, false);
        m->setVisible(true);
        // The two spacers are made transparent and take no taps; they serve only to take up room
        // in the container.
        m->setAlpha(0);
    }
}

ShopItemContainersMC::~ShopItemContainersMC() = default;

void ShopItemContainersMC::releaseEntries() {
    // Each entry has registered itself with the click manager, so it must be told to unregister
    // before its pointer is dropped.
    for (auto& e : shopItemContainerVec) e->_delete();
    shopItemContainerVec.clear();
    container->removeChildren();
}

void ShopItemContainersMC::reloadContainer() {
    releaseEntries();
    for (const Entry& e : entriesOf(shopNo)) {
        auto entry = std::make_shared<ShopItemContainerMC>();
        entry->listen();
        entry->setElement(e.itemNo, shopStat, e.category);
        shopItemContainerVec.push_back(std::move(entry));
    }
    // With no wares the container stays empty, without even the spacers, which releaseEntries took
    // out.
    if (shopItemContainerVec.empty()) return;
    for (std::size_t i = 0; i < shopItemContainerVec.size(); ++i) {
        auto& entry = shopItemContainerVec[i];
        entry->setX(i % 2 == 0 ? ELEMENT_FIRST_LEFT_X : ELEMENT_FIRST_RIGHT_X);
        // Even indexes go left and odd ones right, two to a row: index 3 is on the right at 60 +
        // 260 * 1 = 320.
        entry->setY(ELEMENT_FIRST_LEFT_Y + MARGIN_Y * static_cast<double>(i / 2));
        container->addChild(entry);
    }
    // Rounds up so that a last single entry still counts as a row: five entries give 3 rows, and
    // the lower spacer goes to 840 minus twice its height.
    const double rows = static_cast<double>((shopItemContainerVec.size() + 1) / 2);
    marginDummy->setX(0);
    marginDummy->setY(ELEMENT_FIRST_LEFT_Y + MARGIN_Y * rows - 2 * marginDummy->height());
    margin2Dummy->setX(TOP_MARGIN_X);
    margin2Dummy->setY(TOP_MARGIN_Y);
    container->addChild(marginDummy);
    container->addChild(margin2Dummy);
}

void ShopItemContainersMC::reLoadScroll(int shopNoTemp, int shopStatTemp) {
    // The old scroller works on the same container, so it has to let go before the content and
    // position change.
    if (myScroll) myScroll->_remove();
    myScroll.reset();
    shopNo = shopNoTemp;
    shopStat = shopStatTemp;
    reloadContainer();
    // The last scroll may have left the container elsewhere; the new scroller has to start from
    // the default height.
    container->setY(CONTAINER_DEF_Y);
    container->setMask(scrollMask);
    myScroll = std::make_unique<MyScrollExtends>(container);
    // Measured after the entries are in place, since the scroll range depends on how many rows
    // there are.
    myScroll->checkMySize();
    myScroll->_start();
    myScroll->OrderDepth(1);
    container->setVisible(true);
}

void ShopItemContainersMC::play_loop() {
    // The flag is only ever raised here; a reload does not lower it either, so whoever reads it
    // must also reset it.
    if (!movingChuFlg && myScroll && myScroll->isMoving()) movingChuFlg = true;
    if (myScroll) myScroll->play_loop();
}

void ShopItemContainersMC::_delete() {
    Tutility::_stopAllMovieClips(*this);
    Main::root().myClickManager->removeEventListenerAll(this);
    if (myScroll) myScroll->_remove();
    myScroll.reset();
    releaseEntries();
}

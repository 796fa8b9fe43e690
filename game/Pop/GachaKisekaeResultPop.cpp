/*
 * Fills a scrolling grid with the items of one category and swaps it when another tab is chosen.
 * showTab() moves the tab marker, sets the caption and calls reLoadScroll(), which throws away the
 * old scroller and cells and builds new ones from the tables. The tab number is used directly as
 * the category, so the category constants must keep the order of the captions.
 */
#include "Pop/GachaKisekaeResultPop.h"

#include "ButtonManager.h"
#include "Main.h"
#include "Pop/GachaParts.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/DisplayObjectContainer.h"
#include "lib/MyScrollExtends.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/GachaGetElementMC.h"

RT_BIND_CLASS(GachaKisekaeResultContainersMC, "GachaKisekaeResultContainersMC");
RT_BIND_CLASS(GachaKisekaeResultPop, "GachaKisekaeResultPop");

using gachaparts::need;
using SM = StatusManager;

namespace {

// Number of table rows for a category; a value that is none of the three named ones counts as the
// fourth.
int rowsOf(int category) {
    switch (category) {
        case SM::KISEKAE_CATEGORY_NO_ATAMA:
            return SM::KISEKAE_ATAMA_DATA_ROW;
        case SM::KISEKAE_CATEGORY_NO_KARADA:
            return SM::KISEKAE_KARADA_DATA_ROW;
        case SM::KISEKAE_CATEGORY_NO_MORI:
            return SM::MORI_DATA_ROW;
        default:
            return SM::KISEKAE_FRIEND_DATA_ROW;
    }
}

// A result below 1 marks a row the machine does not give; reLoadScroll() leaves it out.
int stageOf(int row, int category) {
    Tables& t = Main::root().pro->dataTables;
    switch (category) {
        case SM::KISEKAE_CATEGORY_NO_ATAMA:
            return t.getKisekaeAtamaDataGachaSyubetu(row);
        case SM::KISEKAE_CATEGORY_NO_KARADA:
            return t.getKisekaeKaradaDataGachaSyubetu(row);
        case SM::KISEKAE_CATEGORY_NO_MORI:
            return static_cast<int>(t.getMoriDataGachaSyubetu(row));
        default:
            return t.getKisekaeFriendDataGachaSyubetu(row);
    }
}

const char* captionOf(int tab) {
    switch (tab) {
        case 1:
            return "マスクラインナップ";
        case 2:
            return "服ラインナップ";
        case 3:
            return "モリラインナップ";
        default:
            return "カメきちラインナップ";
    }
}

}  // namespace

GachaKisekaeResultContainersMC::GachaKisekaeResultContainersMC()
    : rt::MovieClip("GachaKisekaeResultContainersMC") {
    container = need<rt::Sprite>(*this, "container");
    scrollMask = need<rt::DisplayObject>(*this, "scrollMask");
    scrollCurrentPosition = need<rt::Sprite>(*this, "scrollCurrentPosition");
    scrollBar = need<rt::Sprite>(*this, "scrollBar");
    // Noted before any scrolling, so that each reload can start from the top.
    containerRestY = container->y();
}

// Defined here because the header only declares MyScrollExtends, and unique_ptr needs the full
// type to destroy it.
GachaKisekaeResultContainersMC::~GachaKisekaeResultContainersMC() = default;

void GachaKisekaeResultContainersMC::releaseCells() {
    // Each cell ends its own work before the container and the vector let go of it.
    for (auto& cell : kisekaeContainerVec) cell->_delete();
    container->removeChildren();
    kisekaeContainerVec.clear();
}

void GachaKisekaeResultContainersMC::reLoadScroll(int category) {
    // The scroller goes before the cells it was moving.
    if (myScroll) {
        myScroll->toEjectDepthMeter();
        myScroll->_remove();
    }
    myScroll.reset();
    releaseCells();
    kisekaeStat = category;
    const int rows = rowsOf(category);
    for (int row = 1; row <= rows; ++row) {
        if (stageOf(row, category) < 1) continue;
        auto cell = std::make_shared<GachaGetKisekaeElementMC>();
        cell->setElementSyousai(row, category);
        const int i = static_cast<int>(kisekaeContainerVec.size());
        cell->setX(ELEMENT_FIRST_X + ELEMENT_MARGIN_X * (i % LINE_ELEMEN_NUM));
        cell->setY(ELEMENT_FIRST_Y + ELEMENT_MARGIN_Y * (i / LINE_ELEMEN_NUM));
        container->addChild(cell);
        kisekaeContainerVec.push_back(std::move(cell));
    }
    // The last tab may have been left scrolled; the new scroller has to start from the rest
    // position.
    container->setY(containerRestY);
    container->setMask(scrollMask);
    myScroll = std::make_unique<MyScrollExtends>(container);
    myScroll->checkMySize();
    myScroll->toUseDepthMeter(scrollCurrentPosition, scrollBar);
    myScroll->_start();
    myScroll->OrderDepth(1);
    container->setVisible(true);
}

void GachaKisekaeResultContainersMC::play_loop() {
    if (myScroll) myScroll->play_loop();
}

void GachaKisekaeResultContainersMC::_delete() {
    if (myScroll) {
        myScroll->toEjectDepthMeter();
        myScroll->_remove();
    }
    myScroll.reset();
    releaseCells();
}

GachaKisekaeResultPop::GachaKisekaeResultPop() : BasePop("GachaKisekaeResultPop") {
    tabSelectMC = need<rt::DisplayObject>(*_mc, "tabSelectMC");
    soubiInfoText = need<rt::DisplayObject>(*_mc, "soubiInfoText");
    gachaKisekaeResultContainersMC =
        need<GachaKisekaeResultContainersMC>(*_mc, "gachaKisekaeResultContainersMC");
    registButton("closeBtn", 0.9, BTN_CLOSE);
    // The bit doubles with each tab: 2, 4, 8, 16, matching BTN_TAB1 to BTN_TAB4.
    int bit = BTN_TAB1;
    for (int tab = 1; tab <= 4; ++tab, bit <<= 1) {
        auto area = need(*_mc, "tab" + std::to_string(tab) + "HitAreaMC");
        buttons_.push_back(area);
        Main::root().buttonManager->addEventListenerDownUp(area.get(), latch(bit), 1);
        // The manager's own sound is blanked, as changeTab() plays one, and only when the tab
        // really changes.
        Main::root().buttonManager->changeSoundEfect(area.get(), "");
    }
}

void GachaKisekaeResultPop::startPop() {
    BasePop::startPop();
    tabNo = 1;
    // changeTab(1) would return at once here, tabNo being 1 already.
    showTab(1);
}

void GachaKisekaeResultPop::showTab(int tab) {
    tabSelectMC->setX(TAB_SELECT_X[tab - 1]);
    gachaparts::setText(soubiInfoText, captionOf(tab));
    gachaKisekaeResultContainersMC->reLoadScroll(tab);
}

void GachaKisekaeResultPop::changeTab(int tab) {
    // Keeps showTab() within TAB_SELECT_X, which has four entries: tab 3 reads index 2, 328.4.
    if (tab == tabNo || tab < 1 || tab > 4) return;
    Main::root().soundMaster->playSE("SE_BUTTON");
    tabNo = tab;
    showTab(tab);
}

void GachaKisekaeResultPop::play_loop() {
    BasePop::play_loop();
    if (gachaKisekaeResultContainersMC) gachaKisekaeResultContainersMC->play_loop();
}

void GachaKisekaeResultPop::_delete() {
    if (gachaKisekaeResultContainersMC) gachaKisekaeResultContainersMC->_delete();
    gachaKisekaeResultContainersMC.reset();
    BasePop::_delete();
}

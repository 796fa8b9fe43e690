/*
 * Runs one page of encyclopedia cells: setElements numbers them, play_loop staggers their reveal,
 * and taps are latched in flags for the owner to collect.
 */
#include "mc/ZukanContainerListMC.h"

#include <string>

#include "Main.h"
#include "engine/assets/Library.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/ZukanContainerMC.h"
#include "system/MyClickManager.h"

RT_BIND_CLASS(ZukanContainerListMC, "ZukanContainerListMC");

ZukanContainerListMC::ZukanContainerListMC() : rt::MovieClip("ZukanContainerListMC") {
    MyClickManager& clicks = *Main::root().myClickManager;
    for (int i = 0; i < CONTAINER_NUM; ++i) {
        auto cell =
            std::dynamic_pointer_cast<ZukanContainerMC>(childByName("container" + std::to_string(i + 1)));
        zukanContainerVec[static_cast<std::size_t>(i)] = cell;
        // Recorded before a reveal can move the cell, which returns to this height at the end.
        cell->homeY = cell->y();
        clicks.addEventListener(cell.get(), alive_.wrap([this, i](rt::MouseEvent&) {
            buttonFlg |= 1;
            // The index counts from 0 although the placed names count from 1, so container3
            // reports 2. A later tap overwrites an uncollected one.
            selectContainerFlg = i;
        }));
        clicks.setKey(cell.get(), i);
        clicks.setDownMeido(cell.get(), 0);
    }
}

ZukanContainerListMC::~ZukanContainerListMC() = default;

void ZukanContainerListMC::setElements(int pageNoTemp) {
    pageNo = pageNoTemp;
    const StatusManager& sm = Main::root().pro->statusManager;
    for (int i = 0; i < CONTAINER_NUM; ++i) {
        auto& cell = zukanContainerVec[static_cast<std::size_t>(i)];
        // Page 2 covers numbers 13 to 24. This call comes first because it sets the fishNo and
        // blankFlg tested below.
        cell->setElement(CONTAINER_NUM * (pageNo - 1) + 1 + i);
        if (cell->visible() && cell->blankFlg == 0 &&
            sm.watchFishVec[static_cast<std::size_t>(cell->fishNo)] == 0)
            cell->setMihakken();
    }
}

void ZukanContainerListMC::play_loop() {
    if (animationFlg > -1) {
        // Once animationFlg is set to 0, the first cell starts on step 4, the second on step 8 and
        // the twelfth on step 48; then -1 ends the sequence.
        if (++delayCnt >= START_EVERY) {
            delayCnt = 0;
            zukanContainerVec[static_cast<std::size_t>(animationFlg)]->dispAnimStart();
            if (++animationFlg >= CONTAINER_NUM) animationFlg = -1;
        }
    }
    for (auto& cell : zukanContainerVec) cell->play_loop();
}

void ZukanContainerListMC::_delete() {
    alive_.end();
    MyClickManager& clicks = *Main::root().myClickManager;
    for (auto& cell : zukanContainerVec) {
        if (!cell) continue;
        clicks.removeEventListener(cell.get());
        cell->_delete();
    }
    removeChildren();
}

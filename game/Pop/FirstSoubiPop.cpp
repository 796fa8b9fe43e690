/*
 * Shows six dressed figures and turns a tap on one into the chosen outfit set. The constructor
 * fills the cells and hangs a listener on each, which only raises a bit and notes the cell's
 * number; the look and selectNo change later, when selectContainer() reads that number. Frame,
 * caption, overlay and pose are switched together in showSelected().
 */
#include "Pop/FirstSoubiPop.h"

#include <stdexcept>
#include <string>

#include "Main.h"
#include "engine/assets/Library.h"
#include "lib/SoundMaster.h"
#include "mc/PlayerMC.h"
#include "mc/SetupDiver.h"
#include "system/MyClickManager.h"

RT_BIND_CLASS(FirstSoubiPop, "FirstSoubiPop");

FirstSoubiPop::FirstSoubiPop() : BasePop("FirstSoubiPop") {
    ketteiBtn = mcChild<rt::DisplayObjectContainer>("ketteiBtn");
    registButton("ketteiBtn", 0.9, BTN_KETTEI);
    MyClickManager& clicks = *Main::root().myClickManager;
    for (std::size_t i = 0; i < CELLS; ++i) {
        Cell& cell = playerContainerVec[i];
        const std::string name = "container" + std::to_string(i + 1);
        cell.container = mcChild<rt::DisplayObjectContainer>(name);
        if (!cell.container) throw std::logic_error("FirstSoubiPop: no " + name);
        cell.player = std::dynamic_pointer_cast<PlayerMC>(cell.container->childByName("player"));
        cell.select = cell.container->childByName("select");
        cell.selectText = cell.container->childByName("selectText");
        cell.none = cell.container->childByName("none");
        if (!cell.player || !cell.select || !cell.selectText || !cell.none)
            throw std::logic_error("FirstSoubiPop: " + name + " lacks a part");
        SetupDiver::dress(*cell.player, selectNoVec[i], selectNoVec[i]);
        showSelected(cell, i == 0);
        // A tap on the figure or the frame counts as a tap on the cell itself, where the listener
        // sits.
        cell.container->setMouseChildren(false);
        // One-based, so that 0 in containerNo can mean that no tap is waiting.
        const int key = static_cast<int>(i + 1);
        clicks.addEventListener(cell.container.get(), alive_.wrap([this, key](rt::MouseEvent&) {
            buttonFlg |= BTN_CONTAINER;
            containerNo = key;
        }));
        buttons_.push_back(cell.container);
    }
}

void FirstSoubiPop::showSelected(Cell& cell, bool selected) {
    cell.select->setVisible(selected);
    cell.selectText->setVisible(selected);
    cell.none->setVisible(!selected);
    if (selected)
        cell.player->changeVectorUdeAge();
    else
        cell.player->changeVectorTaiki();
}

void FirstSoubiPop::play_loop() {
    BasePop::play_loop();
    // _delete() leaves the cells empty, so a step after it finds no figure to move.
    for (auto& cell : playerContainerVec)
        if (cell.player) cell.player->play_loop();
}

void FirstSoubiPop::selectContainer() {
    Main::root().soundMaster->playSE("SE_BUTTON");
    // All six are cleared first, so no earlier choice stays lit beside the new one.
    for (auto& cell : playerContainerVec) showSelected(cell, false);
    if (containerNo >= 1 && containerNo <= static_cast<int>(CELLS)) {
        // Cell 4 gives index 3 and so set 4.
        const auto i = static_cast<std::size_t>(containerNo - 1);
        showSelected(playerContainerVec[i], true);
        selectNo = selectNoVec[i];
    } else {
        // No cell taps arrived: the choice stays where it was.
        for (std::size_t i = 0; i < CELLS; ++i)
            if (selectNoVec[i] == selectNo) showSelected(playerContainerVec[i], true);
    }
    // The tap is used up; a second call without a new one keeps selectNo.
    containerNo = 0;
}

void FirstSoubiPop::_delete() {
    // Ended first, because the wrapped listeners hold this and write to its fields.
    alive_.end();
    for (auto& cell : playerContainerVec) cell = Cell{};
    ketteiBtn.reset();
    BasePop::_delete();
}

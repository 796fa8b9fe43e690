#include "mc/TakarabakoContainersMC.h"

#include <string>

#include "engine/assets/Library.h"
#include "mc/TakarabakoContainerMC.h"

RT_BIND_CLASS(TakarabakoContainersMC, "TakarabakoContainersMC");

TakarabakoContainersMC::TakarabakoContainersMC() : rt::MovieClip("TakarabakoContainersMC") {
    for (int k = 1; k <= CELLS; ++k)
        elementVec.push_back(
            std::dynamic_pointer_cast<TakarabakoContainerMC>(childByName("element_" + std::to_string(k))));
    leftBtn = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("leftBtn"));
    rightBtn = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("rightBtn"));
    syousaiBtn = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("syousaiBtn"));
    takarabakoLKireMC = childByName("takarabakoLKireMC");
    takarabakoRKireMC = childByName("takarabakoRKireMC");
}

void TakarabakoContainersMC::setElements(const std::vector<int>& items, int) {
    items_ = items;
    createDispData(1);
}

void TakarabakoContainersMC::createDispData(int page) {
    for (int k = 1; k <= CELLS; ++k) {
        const std::size_t at = static_cast<std::size_t>((page - 1) * CELLS + k);
        elementVec[static_cast<std::size_t>(k - 1)]->setElement(at < items_.size() ? items_[at] : 0);
    }
}

void TakarabakoContainersMC::setArrows(int page, int pages) {
    leftBtn->setVisible(page > 1);
    takarabakoLKireMC->setVisible(page > 1);
    rightBtn->setVisible(page < pages);
    takarabakoRKireMC->setVisible(page < pages);
}

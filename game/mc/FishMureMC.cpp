#include "mc/FishMureMC.h"

#include <string>

#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "mc/FishElementMC.h"

FishMureMC::FishMureMC(std::string_view symbolName, int fishKeyTemp)
    : rt::MovieClip(symbolName), fishKey(fishKeyTemp) {
    Tables& tables = Main::root().pro->dataTables;
    for (int i = 0; i < FISH_NUM; ++i)
        fishMCMezirusiVec[static_cast<std::size_t>(i)] = childByName("fish" + std::to_string(i + 1));
    removeChildren();
    fishNo = tables.getFishDataFishNo(fishKey, Tables::FISHDATA_MODE_KEY);
    for (int i = 0; i < FISH_NUM; ++i) {
        const auto& marker = fishMCMezirusiVec[static_cast<std::size_t>(i)];
        auto fish = std::make_shared<FishElementMC>();
        fish->setElement(fishNo);
        addChild(fish);
        if (marker) {
            marker->setVisible(false);
            fish->setX(marker->x());
            fish->setY(marker->y());
        }
        fishMCVec[static_cast<std::size_t>(i)] = std::move(fish);
    }
}

void FishMureMC::play_loop() {
    for (const auto& fish : fishMCVec)
        if (fish) fish->play_loop();
}

void FishMureMC::_delete() {
    for (auto& fish : fishMCVec) {
        if (!fish) continue;
        removeChild(fish.get());
        fish->_delete();
        fish.reset();
    }
    for (auto& marker : fishMCMezirusiVec) {
        if (marker)
            if (auto* c = marker->asContainer()) c->removeChildren();
        marker.reset();
    }
    removeChildren();
}

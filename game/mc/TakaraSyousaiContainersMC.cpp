#include "mc/TakaraSyousaiContainersMC.h"

#include "engine/assets/Library.h"
#include "mc/TakaraSyousaiContainerMC.h"
#include "system/MyScroll.h"

RT_BIND_CLASS(TakaraSyousaiContainersMC, "TakaraSyousaiContainersMC");

TakaraSyousaiContainersMC::TakaraSyousaiContainersMC() : rt::MovieClip("TakaraSyousaiContainersMC") {
    container = std::dynamic_pointer_cast<rt::Sprite>(childByName("container"));
    scrollMask = childByName("scrollMask");
    scrollCurrentPosition = std::dynamic_pointer_cast<rt::Sprite>(childByName("scrollCurrentPosition"));
    scrollBar = std::dynamic_pointer_cast<rt::Sprite>(childByName("scrollBar"));
    marginDummy = container->childByName("marginDummy");
    containerFirst_ = {container->x(), container->y()};
}

TakaraSyousaiContainersMC::~TakaraSyousaiContainersMC() = default;

void TakaraSyousaiContainersMC::reloadContainer() {
    elementVec.clear();
    container->removeChildren();
    container->addChild(marginDummy);
    for (int code : items_) {
        if (code == 0) continue;
        auto row = std::make_shared<TakaraSyousaiContainerMC>();
        row->setElement(code);
        row->setX(0);
        row->setY(FIRST_Y + MARGIN_Y * static_cast<double>(elementVec.size()));
        container->addChild(row);
        elementVec.push_back(row);
    }
    marginDummy->setY(FIRST_Y + MARGIN_Y * static_cast<double>(elementVec.size()));
}

void TakaraSyousaiContainersMC::reLoadScroll(const std::vector<int>& items) {
    items_ = items;
    if (myScroll) myScroll->_remove();
    reloadContainer();
    container->setX(containerFirst_.x);
    container->setY(containerFirst_.y);
    container->setMask(scrollMask);
    myScroll = std::make_unique<MyScroll>(container);
    myScroll->toUseDepthMeter(scrollCurrentPosition, scrollBar);
    myScroll->_start();
    container->setVisible(true);
}

void TakaraSyousaiContainersMC::play_loop() {
    if (myScroll) myScroll->play_loop();
}

void TakaraSyousaiContainersMC::_delete() {
    if (myScroll) myScroll->_remove();
    myScroll.reset();
    elementVec.clear();
    if (container) container->removeChildren();
}

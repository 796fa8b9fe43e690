/*
 * Opens like the other dialogs, then takes the rectangle advert down if there is an advert
 * manager.
 */
#include "Pop/NoAdPop.h"

#include "Main.h"
#include "engine/assets/Library.h"
#include "system/Ad/AdManager.h"

RT_BIND_CLASS(NoAdPop, "NoAdPop");

NoAdPop::NoAdPop() : BasePop("NoAdPop") {
    registButton("closeBtn", 0.9, BTN_CLOSE);
}

void NoAdPop::startPop() {
    BasePop::startPop();
    if (auto& ads = Main::root().adManager) ads->closeRectan();
}

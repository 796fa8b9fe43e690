// The story events the first seabed layer starts by watching the game state, stepped every frame
// once no conversation box is open: the harpoon 2 bought, a horse mackerel in the preserve and the
// shrine master's three offerings.
#include "Tables.h"
#include "field/FieldLayer.h"
#include "field/FieldScene.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"

namespace {
using SM = StatusManager;

constexpr int KEY_OFFERINGS = 19;
constexpr int KEY_HARPOON_BOUGHT = 20;
constexpr int KEY_AJI_DELIVERY = 60;
constexpr int CLERK_OBJECT = 26;
}  // namespace

void FieldLayer::stepStoryWatch() {
    // A box still open would only defer the start; the watch fires the frame after it has gone.
    if (!mainScene || mainScene->kaiwaBoxOpen()) return;
    auto start = [this](int key) { mainScene->startStorySyori(statusManager.getEventNoIndex(key)); };
    if (!mainScene->itemShopPopOpen() && !mainScene->battlePopOpen() &&
        statusManager.getEventStat(KEY_HARPOON_BOUGHT) == SM::EVENT_STAT_HASSEI &&
        statusManager.getMoriVec.size() > 2 && statusManager.getMoriVec[2] == 1)
        start(KEY_HARPOON_BOUGHT);
    if (!mainScene->battlePopOpen() &&
        statusManager.getEventStat(KEY_AJI_DELIVERY) == SM::EVENT_STAT_HASSEI &&
        statusManager.cntIkesuFishNum(SM::OTUKAI_AJI_NO) >= 1) {
        start(KEY_AJI_DELIVERY);
        // The clerk inside the fallen shop's object takes the second place of the conversation.
        rt::DisplayObject* clerk = nullptr;
        if (auto* shop = checkObjectAt(CLERK_OBJECT); shop && shop->asContainer())
            clerk = shop->asContainer()->getChildByName("_in");
        const int row = statusManager.getEventNoIndex(KEY_AJI_DELIVERY);
        kaiwaSetNpc(clerk, pro.dataTables.getEventDataNextEventAnimationShitei(row));
    }
    const auto& offerings = statusManager.collectPopechiFlgVec;
    if (!mainScene->battlePopOpen() && statusManager.getEventStat(KEY_OFFERINGS) == SM::EVENT_STAT_HASSEI &&
        offerings.size() > 3 && offerings[1] == 1 && offerings[2] == 1 && offerings[3] == 1)
        start(KEY_OFFERINGS);
}

/*
 * Fills a prize cell from the numbers of a finished draw: the tier picks the picture source and
 * the frame, the item number picks the entry. The dress-up cell has two ways in, setElement for a
 * draw result and setElementSyousai for the line-up, and both write the same marks, frames and
 * newFlg. play_loop reads newFlg, so one of the two has to run before the frame loop means
 * anything. animStat and delayCnt carry the fade cycle from one frame to the next.
 */
#include "mc/GachaGetElementMC.h"

#include <algorithm>

#include "Main.h"
#include "Pop/GachaParts.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "lib/BitmapDataMaster.h"
#include "lib/GachaChusen.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"

RT_BIND_CLASS(GachaGetElementMC, "GachaGetElementMC");
RT_BIND_CLASS(GachaGetKisekaeElementMC, "GachaGetKisekaeElementMC");

using gachaparts::need;
using SM = StatusManager;

namespace {

// The frame of a tier: 3 for the first prize, 2 the second, 1 the third.
int wakuFrameOf(int tier) {
    return tier == gacha::TOUSEN_1 ? 3 : tier == gacha::TOUSEN_2 ? 2 : 1;
}

// A negative number or one past the end of the vector counts as not owned, as does a stored value
// other than 1.
bool flagOf(const std::vector<int>& v, int no) {
    return no >= 0 && static_cast<std::size_t>(no) < v.size() && v[static_cast<std::size_t>(no)] == 1;
}

}  // namespace

// elementMC is emptied here so that nothing from the drawing shows before the first setElement.
GachaGetElementMC::GachaGetElementMC() : rt::MovieClip("GachaGetElementMC") {
    elementMC = need(*this, "elementMC");
    wakuMC = need<rt::MovieClip>(*this, "wakuMC");
    elementMC->removeChildren();
}

// Item numbers belong to a table that depends on the tier: the third tier uses the treasure
// pictures and item4 names, the other two the battle pictures and item2 names. Picture and name
// must switch together, or the same number would show two different items.
void GachaGetElementMC::setElement(int tousenNoTemp, int itemNoTemp) {
    tousenNo = tousenNoTemp;
    itemNo = itemNoTemp;
    Main& root = Main::root();
    Tables& t = root.pro->dataTables;
    const bool treasure = tousenNo == gacha::TOUSEN_3;
    gachaparts::putPicture(*elementMC,
                           treasure ? root.bitmapDataMaster->getItemTakaramonoBmp(itemNo)
                                    : root.bitmapDataMaster->getItemBattleBmp(itemNo),
                           false);
    gachaparts::setTextIn(*this, "elementNameText",
                          treasure ? t.getItem4DataItemName(itemNo) : t.getItem2DataItemName(itemNo));
    wakuMC->gotoAndStop(wakuFrameOf(tousenNo));
}

GachaGetKisekaeElementMC::GachaGetKisekaeElementMC() : rt::MovieClip("GachaGetKisekaeElementMC") {
    elementMC = need(*this, "elementMC");
    hakoMC = need(*this, "hakoMC");
    wakuMC = need<rt::MovieClip>(*this, "wakuMC");
    waku2MC = need<rt::MovieClip>(*this, "waku2MC");
    newMC = need<rt::DisplayObject>(*this, "newMC");
    levelUpTextMC = need<rt::DisplayObject>(*this, "levelUpTextMC");
    ticketDispMC = need<rt::DisplayObject>(*this, "ticketDispMC");
    kabuseMC = need<rt::DisplayObject>(*this, "kabuseMC");
    elementMC->removeChildren();
}

// Puts marks, alphas and cycle counters back to their start before it applies the new prize, so a
// cell can be filled again in the middle of a fade.
void GachaGetKisekaeElementMC::setElement(int tousenNoTemp, int itemNoTemp, int itemSyubetuNoTemp,
                                          int newFlgTemp) {
    tousenNo = tousenNoTemp;
    itemNo = itemNoTemp;
    itemSyubetuNo = itemSyubetuNoTemp;
    newFlg = newFlgTemp;
    newMC->setVisible(false);
    levelUpTextMC->setVisible(false);
    kabuseMC->setVisible(false);
    hakoMC->setVisible(false);
    ticketDispMC->setAlpha(0);
    elementMC->setAlpha(1);
    wakuMC->setVisible(true);
    waku2MC->setVisible(false);
    animStat = 0;
    delayCnt = 0;
    BitmapDataMaster& bmp = *Main::root().bitmapDataMaster;
    std::shared_ptr<rt::BitmapData> pic;
    // An item number of 0 or less looks nothing up and hands putPicture an empty pointer.
    if (itemNo > 0) {
        // The first two tiers hold harpoons only, so itemSyubetuNo matters just for the third,
        // where anything but head or body is taken as a companion.
        if (tousenNo != gacha::TOUSEN_3)
            pic = bmp.getSoubiMori(itemNo);
        else if (itemSyubetuNo == gacha::KIND_HEAD)
            pic = bmp.getSoubiHeadSh(itemNo, 1);
        else if (itemSyubetuNo == gacha::KIND_BODY)
            pic = bmp.getSoubiBodySh(itemNo, 1);
        else
            pic = bmp.getSoubiFriendSh(itemNo, 1);
    }
    gachaparts::putPicture(*elementMC, pic, true);
    // A new item gets the NEW mark, and the level-up text only with the first prize. The same flag
    // keeps play_loop from starting the ticket cycle.
    if (newFlg == 1) {
        newMC->setVisible(true);
        levelUpTextMC->setVisible(tousenNo == gacha::TOUSEN_1);
    }
    wakuMC->gotoAndStop(wakuFrameOf(tousenNo));
}

void GachaGetKisekaeElementMC::setElementSyousai(int itemNoTemp, int category) {
    itemNo = itemNoTemp;
    newFlg = 1;  // no duplicate cycle in the line-up
    newMC->setVisible(false);
    levelUpTextMC->setVisible(false);
    ticketDispMC->setVisible(false);
    wakuMC->setVisible(false);
    kabuseMC->setVisible(false);
    hakoMC->setVisible(false);
    // All five stage labels are hidden first, since an earlier call may have left one of them on.
    for (int n = 1; n <= 5; ++n)
        if (auto l = hakoMC->childByName("_" + std::to_string(n))) l->setVisible(false);
    elementMC->setVisible(true);
    waku2MC->setVisible(true);
    elementMC->removeChildren();
    Main& root = Main::root();
    Tables& t = root.pro->dataTables;
    StatusManager& sm = root.pro->statusManager;
    BitmapDataMaster& bmp = *root.bitmapDataMaster;
    int stage = 0;
    bool owned = false;
    std::shared_ptr<rt::BitmapData> pic;
    // Each category has its own stage table, owned flags and picture source; a category outside
    // the first three is handled as companions.
    switch (category) {
        case SM::KISEKAE_CATEGORY_NO_ATAMA:
            stage = t.getKisekaeAtamaDataGachaSyubetu(itemNo);
            owned = flagOf(sm.getKisekaeHeadVec, itemNo);
            pic = bmp.getSoubiHeadSh(itemNo, 1);
            break;
        case SM::KISEKAE_CATEGORY_NO_KARADA:
            stage = t.getKisekaeKaradaDataGachaSyubetu(itemNo);
            owned = flagOf(sm.getKisekaeBodyVec, itemNo);
            pic = bmp.getSoubiBodySh(itemNo, 1);
            break;
        case SM::KISEKAE_CATEGORY_NO_MORI:
            stage = static_cast<int>(t.getMoriDataGachaSyubetu(itemNo));
            owned = flagOf(sm.getMoriVec, itemNo);
            pic = bmp.getSoubiMori(itemNo);
            break;
        default:
            stage = t.getKisekaeFriendDataGachaSyubetu(itemNo);
            owned = flagOf(sm.getKisekaeFriendVec, itemNo);
            pic = bmp.getSoubiFriendSh(itemNo, 1);
            break;
    }
    // The item is open once gachaKaihouStat has reached its stage: with a value of 3, stages up to
    // 3 show their picture and stage 4 shows the box. An open item that is not owned keeps its
    // cover.
    if (sm.gachaKaihouStat >= stage) {
        gachaparts::putPicture(*elementMC, pic, true);
        kabuseMC->setVisible(!owned);
    } else {
        // elementMC was emptied above and stays so, which means a locked item gives away no
        // picture.
        kabuseMC->setVisible(true);
        hakoMC->setVisible(true);
        // Labels run one behind the stage: stage 2 shows "_1" and stage 6 shows "_5". Other locked
        // stages show the box without a label.
        if (stage >= 2 && stage <= 6)
            if (auto l = hakoMC->childByName("_" + std::to_string(stage - 1))) l->setVisible(true);
    }
    // Harpoons take their frame from the level-up value: 3 gives frame 3, 1 gives frame 2, the
    // rest frame 1, the frame the other categories use.
    if (category == SM::KISEKAE_CATEGORY_NO_MORI) {
        const int lv = t.getMoriDataLevelUp(itemNo);
        waku2MC->gotoAndStop(lv == 3 ? 3 : lv == 1 ? 2 : 1);
    } else {
        waku2MC->gotoAndStop(1);
    }
}

void GachaGetKisekaeElementMC::play_loop() {
    if (newFlg == 1) return;
    const int fps = Main::root().fps;
    // Moves both alphas in opposite directions. The clamp makes them end exactly at 0 and 1, the
    // bound the states below test for.
    auto fade = [this](double picture, double sign) {
        elementMC->setAlpha(std::clamp(elementMC->alpha() + picture, 0.0, 1.0));
        ticketDispMC->setAlpha(std::clamp(ticketDispMC->alpha() + sign, 0.0, 1.0));
    };
    // Even states wait, odd ones fade: 0 holds the item for about a second, 1 fades to the ticket,
    // 2 holds it for two seconds, 3 fades back, 4 holds the item for two seconds.
    switch (animStat) {
        case 0:
        case 2:
        case 4:
            // The count must exceed the limit, so at 30 fps state 0 ends on its 31st call. State 4
            // goes back to 1, not 0, so the short first wait happens once per setElement.
            if (++delayCnt > (animStat == 0 ? fps : 2 * fps)) {
                delayCnt = 0;
                animStat = animStat == 4 ? 1 : animStat + 1;
            }
            break;
        case 1:
            fade(-0.05, 0.05);
            if (ticketDispMC->alpha() >= 1) animStat = 2;
            break;
        case 3:
            fade(0.05, -0.05);
            if (elementMC->alpha() >= 1) animStat = 4;
            break;
        default:
            break;
    }
}

void GachaGetKisekaeElementMC::_delete() {
    elementMC->removeChildren();
    removeChildren();
}

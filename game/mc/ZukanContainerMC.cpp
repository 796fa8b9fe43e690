/*
 * Turns an encyclopedia number into a cell's picture, number text and frame. setElement looks up
 * the fish and its count, from which follow both the silhouette and the flame; play_loop then
 * moves the cell through its reveal and steps the fish.
 */
#include "mc/ZukanContainerMC.h"

#include <string>

#include "Main.h"
#include "Tables.h"
#include "common/MyUtil.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "mc/FishElementMC.h"

RT_BIND_CLASS(ZukanContainerMC, "ZukanContainerMC");

namespace {
constexpr const char* FLAMES[] = {"flame1", "flame2", "flame3", "flame4", "flame5"};
}

// Tests from the highest target down, so the targets must ascend. With 10, 20 and 30, a count of 5
// gives 2, 10 gives 3, 25 gives 4 and 30 gives 5. Zero is tested first and gives 1 whatever the
// targets are.
int ZukanContainerMC::flameOf(int count, int target1, int target2, int target3) {
    if (count <= 0) return 1;
    if (count >= target3) return 5;
    if (count >= target2) return 4;
    if (count >= target1) return 3;
    return 2;
}

ZukanContainerMC::ZukanContainerMC() : rt::MovieClip("ZukanContainerMC") {
    zukanNoText = std::dynamic_pointer_cast<rt::TextField>(childByName("zukanNoText"));
    fishDummy = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("fishDummy"));
    fishDummy->removeChildren();
    for (const char* f : FLAMES) getChildByName(f)->setVisible(false);
    // A tap anywhere on the cell counts for the cell.
    setMouseChildren(false);
}

void ZukanContainerMC::setElement(int zukanNoTemp) {
    auto& root = Main::root();
    Tables& tables = root.pro->dataTables;
    const StatusManager& sm = root.pro->statusManager;
    zukanNo = zukanNoTemp;
    if (zukanNo > Tables::FISH_DATA_ROW) {
        blankFlg = 1;
        setVisible(false);
        return;
    }
    // The encyclopedia has its own order, so zukanNo serves only for this lookup and the printed
    // number; the other tables and the count go by fishNo.
    fishNo = tables.getFishZukanSortDataFishNo(zukanNo);
    // This fish keeps its number but leaves its place on the page empty until the event has ended.
    if (fishNo == FISH_NO_KAME && sm.getEventStat(EVENT_KEY_KAME) != StatusManager::EVENT_STAT_END) {
        blankFlg = 1;
        setVisible(false);
        return;
    }
    fishKey = tables.getFishDataFishKey(fishNo);
    zukanNoText->setText("No." + MyUtil::formatZero(zukanNo, 3));
    fishDummy->removeChildren();
    fishElement = std::make_shared<FishElementMC>();
    const int count = sm.watchFishVec[static_cast<std::size_t>(fishNo)];
    fishElement->setElement(fishNo, 0, 0, 1);
    if (count == 0) fishElement->dispModeChangeShadow();
    fishDummy->addChild(fishElement);
    const double s = tables.getFishDataStatScale(fishNo);
    // The negative x scale mirrors the fish and everything added to fishDummy.
    fishDummy->setScaleX(-s);
    fishDummy->setScaleY(s);
    flameNo = flameOf(count, tables.getFishDataHuntMokuhyou1(fishNo), tables.getFishDataHuntMokuhyou2(fishNo),
                      tables.getFishDataHuntMokuhyou3(fishNo));
    for (int f = 1; f <= 5; ++f) getChildByName(FLAMES[f - 1])->setVisible(f == flameNo);
    // A silhouette hides the eye, so a separate one is laid over it unless the table marks the
    // fish as having none. A type without a library symbol simply gets no eye.
    if (count == 0 && tables.getFishEyeDataBlankEye(fishNo) != 1) {
        const std::string eye = "fishEyeMC" + std::to_string(tables.getFishEyeDataSyurui(fishNo));
        if (rt::Library& lib = rt::Library::current(); lib.hasSymbol(eye)) {
            fishEyeMC = lib.create(eye);
            // Negated to suit the mirrored parent: with an eye x of 10 and a scale of 0.5, -10 *
            // -0.5 lands at 5.
            fishEyeMC->setX(-tables.getFishEyeDataEyeX(fishNo, 1));
            fishEyeMC->setY(tables.getFishEyeDataEyeY(fishNo, 1));
            if (fishNo == FISH_NO_UOGAMI) fishEyeMC->setScale(5);
            fishDummy->addChild(fishEyeMC);
        }
    }
}

void ZukanContainerMC::play_loop() {
    if (animationFlg > -1) {
        // Six steps lower the cell by 6 units in total, so a reveal that begins 6 above homeY
        // arrives without a jump.
        setY(y() + 1);
        setAlpha(alpha() + 0.2);
        if (++animationFlg >= APPEAR_STEPS) {
            animationFlg = -1;
            // The reveal ends on the cell's place, however often the page is shown.
            setY(homeY);
        }
    }
    if (visible() && fishElement) fishElement->play_loop();
}

void ZukanContainerMC::_delete() {
    if (fishElement) fishElement->_delete();
    fishElement.reset();
    fishEyeMC.reset();
    removeChildren();
}

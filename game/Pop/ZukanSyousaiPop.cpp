/*
 * Fills the detail page of one fish in one of two modes, picked by the flag given to startPop:
 * setPage for a hunted fish, setPageMihakken for the locked page. Both turn an encyclopedia number
 * into a fish number, store the pair in zukanNo and fishNo, and then call setTargets and
 * placeFish, which read fishNo. moveLeft and moveRight walk over hunted fish and refresh the
 * arrows from the new zukanNo. The locked parts are hidden in the constructor and switched on by
 * setPageMihakken, whose info panel also keeps play_loop from animating the figure.
 */
#include "Pop/ZukanSyousaiPop.h"

#include "Main.h"
#include "Tables.h"
#include "common/MyUtil.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/FishElementMC.h"
#include "mc/RareDispMC.h"
#include "mc/ZukanContainerMC.h"

RT_BIND_CLASS(ZukanSyousaiPop, "ZukanSyousaiPop");

std::string ZukanSyousaiPop::setumeiHtmlOf(const std::string& setumei) {
    // Escaping comes first, so that markup characters in the description show as text while the
    // breaks added below stay real markup. The other way round, the breaks would be escaped too.
    std::string out = MyUtil::escapeMarkup(setumei);
    std::size_t at = 0;
    for (int i = 0; i < 2; ++i) {
        at = out.find('@', at);
        if (at == std::string::npos) break;
        out.replace(at, 1, "<br>");
        // Steps over the four characters just inserted. With a@b@c@d the first two signs become
        // breaks and c@d stays as it is.
        at += 4;
    }
    return out;
}

std::string ZukanSyousaiPop::seisokuOf(const std::string& habitat, const std::string& name) {
    std::string out = habitat;
    // There is a single search, so a player name that itself contains the word is not replaced
    // again. The 6 is the length of the searched word.
    if (auto at = out.find("player"); at != std::string::npos) out.replace(at, 6, name);
    return out;
}

int ZukanSyousaiPop::layerOf(int fishNo, int tableLayer) {
    // The listed fish override the table: fish 200 gives 5 even when tableLayer is 0. Other fish
    // keep the table's layer.
    switch (fishNo) {
        case 190:
        case 191:
            return 1;
        case 192:
            return 2;
        case 193:
            return 3;
        case 194:
            return 4;
        case 200:
            return 5;
        default:
            return tableLayer;
    }
}

std::string ZukanSyousaiPop::layerTextOf(int layer) {
    switch (layer) {
        case 1:
            return "海底１層";
        case 2:
            return "海底２層";
        case 3:
            return "海底３層";
        case 4:
            return "海底４層";
        case 5:
            return "海底５層";
        // Layer 0 is a real place here, not a missing value; setPageMihakken gives its text a type
        // size of its own.
        case 0:
            return "ウロコ研究所";
        default:
            return {};
    }
}

ZukanSyousaiPop::ZukanSyousaiPop() : BasePop("ZukanSyousaiPop") {
    closeBtn = mcChild<rt::DisplayObjectContainer>("closeBtn");
    leftBtn = mcChild<rt::DisplayObjectContainer>("leftBtn");
    rightBtn = mcChild<rt::DisplayObjectContainer>("rightBtn");
    shareBtn = mcChild<rt::DisplayObjectContainer>("shareBtn");
    mapBtn = mcChild<rt::DisplayObjectContainer>("mapBtn");
    dispFishMC = mcChild<rt::MovieClip>("dispFishMC");
    mihakkenInfoMC = mcChild<rt::MovieClip>("mihakkenInfoMC");
    mihakkenKabuseMC = _mc->childByName("mihakkenKabuseMC");
    // The parts from here on sit inside dispFishMC or mihakkenInfoMC, so those two must be fetched
    // first. The casts yield null when a child is of another type.
    flameKakushiMC = dispFishMC->childByName("flameKakushiMC");
    dummy = dispFishMC->childByName("dummy");
    fishDummy = std::dynamic_pointer_cast<FishElementMC>(dispFishMC->childByName("fishDummy"));
    rareDispMC = std::dynamic_pointer_cast<RareDispMC>(dispFishMC->childByName("rareDispMC"));
    firstHuntDateText =
        std::dynamic_pointer_cast<rt::TextField>(dispFishMC->childByName("firstHuntDateText"));
    infoSeisokuText = std::dynamic_pointer_cast<rt::TextField>(mihakkenInfoMC->childByName("seisokuText"));
    for (std::size_t i = 0; i < 3; ++i) {
        oukanDef[i] = _mc->childByName("oukanDef" + std::to_string(i + 1) + "MC");
        oukanKakutoku[i] = _mc->childByName("oukanKakutoku" + std::to_string(i + 1) + "MC");
        mokuhyouText[i] = mcChild<rt::TextField>("mokuhyou" + std::to_string(i + 1) + "Text");
    }
    fishNoText = mcChild<rt::TextField>("fishNoText");
    fishNameText = mcChild<rt::TextField>("fishNameText");
    fishSetumeiText = mcChild<rt::TextField>("fishSetumeiText");
    huntNumText = mcChild<rt::TextField>("huntNumText");
    saleValueText = mcChild<rt::TextField>("saleValueText");
    seisokuText = mcChild<rt::TextField>("seisokuText");
    noneDataText = mcChild<rt::TextField>("noneDataText");
    noneDataText2 = mcChild<rt::TextField>("noneDataText2");
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("leftBtn", 0.9, BTN_LEFT);
    registButton("rightBtn", 0.9, BTN_RIGHT);
    registButton("shareBtn", 0.9, BTN_SHARE);
    registButton("mapBtn", 0.9, BTN_MAP);
    // The casts bring the pointers to one common type, which the braced list needs for its
    // deduction.
    for (auto* d : {mihakkenKabuseMC.get(), static_cast<rt::DisplayObject*>(mihakkenInfoMC.get()),
                    flameKakushiMC.get(), static_cast<rt::DisplayObject*>(noneDataText.get()),
                    static_cast<rt::DisplayObject*>(noneDataText2.get())})
        d->setVisible(false);
}

bool ZukanSyousaiPop::hunted(int n) const {
    auto& root = Main::root();
    const StatusManager& sm = root.pro->statusManager;
    const int f = root.pro->dataTables.getFishZukanSortDataFishNo(n);
    // An encyclopedia number that maps to no fish, or to one beyond the saved counts, counts as
    // not hunted, so the scans below can pass over it.
    if (f <= 0 || static_cast<std::size_t>(f) >= sm.watchFishVec.size()) return false;
    return sm.watchFishVec[static_cast<std::size_t>(f)] > 0;
}

int ZukanSyousaiPop::prevHunted(int n) const {
    // Encyclopedia numbers start at 1, which leaves 0 free to mean that nothing was found.
    for (int i = n - 1; i >= 1; --i)
        if (hunted(i)) return i;
    return 0;
}

int ZukanSyousaiPop::nextHunted(int n) const {
    for (int i = n + 1; i <= Tables::FISH_DATA_ROW; ++i)
        if (hunted(i)) return i;
    return 0;
}

bool ZukanSyousaiPop::leftShownAt(int n) const {
    return prevHunted(n) != 0;
}

bool ZukanSyousaiPop::rightShownAt(int n) const {
    const int next = nextHunted(n);
    if (next == 0) return false;
    auto& root = Main::root();
    // Only the nearest hunted fish is tested. If it is the hidden one and its event has not ended,
    // the arrow stays away even when another hunted fish lies further up.
    return !(root.pro->dataTables.getFishZukanSortDataFishNo(next) == ZukanContainerMC::FISH_NO_KAME &&
             root.pro->statusManager.getEventStat(ZukanContainerMC::EVENT_KEY_KAME) !=
                 StatusManager::EVENT_STAT_END);
}

void ZukanSyousaiPop::startPop(int zukanNoTemp, int mihakkenFlgTemp) {
    zukanNo = zukanNoTemp;
    fishNo = Main::root().pro->dataTables.getFishZukanSortDataFishNo(zukanNo);
    BasePop::startPop();
    mihakkenFlg = mihakkenFlgTemp;
    if (mihakkenFlg == 1) {
        setPageMihakken(zukanNo);
        return;
    }
    setPage(zukanNo);
    // setPage does not touch the arrows, so they are set here from the number just shown; the
    // locked page hides them itself.
    rightBtn->setVisible(rightShownAt(zukanNo));
    leftBtn->setVisible(leftShownAt(zukanNo));
}

// Used by both page modes. It reads fishNo, so the caller must have set that first.
void ZukanSyousaiPop::setTargets() {
    Tables& tables = Main::root().pro->dataTables;
    const int t[] = {tables.getFishDataHuntMokuhyou1(fishNo), tables.getFishDataHuntMokuhyou2(fishNo),
                     tables.getFishDataHuntMokuhyou3(fishNo)};
    for (std::size_t i = 0; i < 3; ++i) mokuhyouText[i]->setText(std::to_string(t[i]) + "匹");
}

void ZukanSyousaiPop::placeFish(bool still) {
    Tables& tables = Main::root().pro->dataTables;
    // Clears whatever tint the figure still carries, such as one from an earlier page, before the
    // new fish is set.
    fishDummy->setColorTransform({});
    fishDummy->setElement(fishNo, 0, 0, still ? 1 : 0);
    double s = tables.getFishDataZukanSyousaiScale(fishNo);
    // A table scale of 0 stands for normal size; used as it is, it would shrink the figure to
    // nothing.
    if (s == 0) s = 1;
    fishDummy->setScale(s);
    fishDummy->setX(0);
    fishDummy->setY(0);
}

void ZukanSyousaiPop::setPage(int zukanNoTemp) {
    auto& root = Main::root();
    Tables& tables = root.pro->dataTables;
    const StatusManager& sm = root.pro->statusManager;
    zukanNo = zukanNoTemp;
    fishNo = tables.getFishZukanSortDataFishNo(zukanNo);
    // This indexes the hunt counts and the three date vectors directly, so zukanNoTemp must map to
    // a fish that has entries in all of them, as the numbers found by prevHunted and nextHunted do
    // for the counts.
    const auto f = static_cast<std::size_t>(fishNo);
    fishNoText->setText("- No." + MyUtil::formatZero(zukanNo, 3) + " -");
    fishNameText->setText(tables.getFishDataName(fishNo));
    fishSetumeiText->setHtmlText(setumeiHtmlOf(tables.getFishDataSetumei(fishNo)));
    const int c = sm.watchFishVec[f];
    huntNumText->setText(MyUtil::numberFormat(c));
    setTargets();
    const int t1 = tables.getFishDataHuntMokuhyou1(fishNo);
    // Tested from the highest target down, so the first match is the number of crowns won. With
    // targets 10, 50 and 100, a count of 60 gives 2: two won crowns are shown, and the third stays
    // in its default look.
    const int won = c >= tables.getFishDataHuntMokuhyou3(fishNo)   ? 3
                    : c >= tables.getFishDataHuntMokuhyou2(fishNo) ? 2
                    : c >= t1                                      ? 1
                                                                   : 0;
    for (int i = 0; i < 3; ++i) {
        oukanKakutoku[static_cast<std::size_t>(i)]->setVisible(i < won);
        oukanDef[static_cast<std::size_t>(i)]->setVisible(i >= won);
    }
    // The description is earned with the first target. Until then the two notes take its place,
    // and the first names the count needed.
    fishSetumeiText->setVisible(won > 0);
    noneDataText->setVisible(won == 0);
    noneDataText2->setVisible(won == 0);
    if (won == 0) noneDataText->setText(std::to_string(t1) + "匹ハント");
    saleValueText->setText(MyUtil::numberFormat(tables.getFishDataSellMax(fishNo)));
    seisokuText->setText(seisokuOf(tables.getFishDataOsusumeAreaName(fishNo), sm.playerName));
    placeFish(false);
    rareDispMC->setRare(tables.getFishDataRank(fishNo));
    firstHuntDateText->setText(std::to_string(sm.watchFishDateYearVec[f]) + "/" +
                               std::to_string(sm.watchFishDateMonthVec[f]) + "/" +
                               std::to_string(sm.watchFishDateDateVec[f]));
}

void ZukanSyousaiPop::setPageMihakken(int zukanNoTemp) {
    auto& root = Main::root();
    Tables& tables = root.pro->dataTables;
    const StatusManager& sm = root.pro->statusManager;
    zukanNo = zukanNoTemp;
    fishNo = tables.getFishZukanSortDataFishNo(zukanNo);
    fishNoText->setText("- No." + MyUtil::formatZero(zukanNo, 3) + " -");
    fishNameText->setText("???");
    fishSetumeiText->setText("");
    fishSetumeiText->setVisible(false);
    huntNumText->setText(MyUtil::numberFormat(sm.watchFishVec[static_cast<std::size_t>(fishNo)]));
    setTargets();
    for (std::size_t i = 0; i < 3; ++i) {
        oukanDef[i]->setVisible(true);
        oukanKakutoku[i]->setVisible(false);
    }
    noneDataText->setVisible(true);
    noneDataText2->setVisible(true);
    noneDataText->setText(std::to_string(tables.getFishDataHuntMokuhyou1(fishNo)) + "匹ハント");
    saleValueText->setText("???");
    seisokuText->setText("???");
    placeFish(true);
    // Must follow placeFish, which resets the colour transform and sets the figure that is to be
    // darkened.
    root.pro->changeShadow(*fishDummy);
    // An eye left from an earlier call is taken off the display first, or two would be shown at
    // once.
    if (fishEyeMC) {
        if (auto* p = fishEyeMC->parent()) p->removeChild(fishEyeMC.get());
        fishEyeMC.reset();
    }
    // Only fish whose blank-eye value is 0 get an eye, and a symbol missing from the library
    // simply leaves the page without one.
    if (tables.getFishEyeDataBlankEye(fishNo) == 0) {
        const std::string eye = "fishEyeMC" + std::to_string(tables.getFishEyeDataSyurui(fishNo));
        if (rt::Library& lib = rt::Library::current(); lib.hasSymbol(eye)) {
            // Read back after placeFish has scaled the figure, so that the eye offset grows with
            // it. At scale 1.5, table values of 12 and 4 put the eye at x -18 and y 6.
            const double s = fishDummy->scaleX();
            fishEyeMC = lib.create(eye);
            fishEyeMC->setX(-tables.getFishEyeDataEyeX(fishNo, 1) * s);
            fishEyeMC->setY(tables.getFishEyeDataEyeY(fishNo, 1) * s);
            // Inserting at the dummy's own index puts the eye directly beneath it and moves the
            // dummy up by one.
            dispFishMC->addChildAt(fishEyeMC, dispFishMC->getChildIndex(dummy.get()));
        }
    }
    firstHuntDateText->setText("");
    mihakkenInfoMC->setVisible(true);
    mihakkenKabuseMC->setVisible(true);
    flameKakushiMC->setVisible(true);
    shareBtn->setVisible(false);
    rightBtn->setVisible(false);
    leftBtn->setVisible(false);
    const int layer = layerOf(fishNo, tables.getFishDataFieldLayer(fishNo));
    // A layer without a text leaves the habitat field as it was.
    if (const std::string t = layerTextOf(layer); !t.empty()) {
        infoSeisokuText->setText(t);
        if (layer == 0) {
            auto f = infoSeisokuText->defaultTextFormat();
            f.size = SEISOKU_UROKO_SIZE;
            infoSeisokuText->setDefaultTextFormat(f);
            // Set a second time because the first call ran before the format had its new size.
            // This name has six characters where the seabed layers have four.
            infoSeisokuText->setText(t);
        }
    }
}

void ZukanSyousaiPop::moveLeft() {
    // With hunted fish at 5, 9 and 14, a step from 14 shows 9. When none lies below, the page
    // stays. setPage updates zukanNo, so the arrow test after it already works from the new page.
    if (const int n = prevHunted(zukanNo); n != 0) setPage(n);
    leftBtn->setVisible(leftShownAt(zukanNo));
    // The page just left is a hunted fish above the new one, so no search is needed.
    rightBtn->setVisible(true);
}

void ZukanSyousaiPop::moveRight() {
    if (const int n = nextHunted(zukanNo); n != 0) setPage(n);
    rightBtn->setVisible(rightShownAt(zukanNo));
    leftBtn->setVisible(true);
}

void ZukanSyousaiPop::play_loop() {
    BasePop::play_loop();
    // The visible info panel marks the locked page, where the figure stands still. The null test
    // covers calls after _delete has dropped the figure.
    if (!mihakkenInfoMC->visible() && fishDummy) fishDummy->play_loop();
}

void ZukanSyousaiPop::_delete() {
    // The figure and the rarity display get their own _delete while their pointers are still held;
    // the base class comes last.
    if (fishDummy) fishDummy->_delete();
    if (rareDispMC) rareDispMC->_delete();
    fishDummy.reset();
    rareDispMC.reset();
    fishEyeMC.reset();
    BasePop::_delete();
}

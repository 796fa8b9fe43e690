/*
 * Runs the two-page gacha menu, free spins on page 1 and dress-up spins on page 2, and shows for
 * each what can be spun now. setUpNormal() and setUpKisekae() redraw from StatusManager whichever
 * page is in front, since each page also carries notes on the other machine. timeUpdate() keeps
 * the cool-down moving and redraws when it ends. Taps only raise bits through latch(); a spin is
 * not started here. While the guidance runs, page 1 cannot be chosen.
 */
#include "Pop/GachaPop.h"

#include "ButtonManager.h"
#include "Main.h"
#include "Pop/GachaParts.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "lib/GachaChusen.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "lib/Sutility.h"
#include "lib/Tutility.h"
#include "system/MyClickManager.h"

RT_BIND_CLASS(GachaPop, "GachaPop");

using gachaparts::need;
using SM = StatusManager;

namespace {

void show(const GachaPop::Clip& c, bool shown) {
    if (c) c->setVisible(shown);
}

}  // namespace

GachaPop::GachaPop() : BasePop("GachaPop") {
    selectNormal = need(*_mc, "selectNormal");
    selectKisekae = need(*_mc, "selectKisekae");
    yudouYajirushiMC = need(*_mc, "yudouYajirushiMC");
    gachaNormalMC = need(*_mc, "gachaNormalMC");
    gachaKisekaeMC = need(*_mc, "gachaKisekaeMC");
    rt::DisplayObjectContainer& n = *gachaNormalMC;
    normalCloseBtn = need(n, "normalCloseBtn");
    normalMawasuBtn = need(n, "normalMawasuBtn");
    normalMawasenaiBtn = need(n, "normalMawasenaiBtn");
    normalIntervalMC = need(n, "normalIntervalMC");
    normalDispTextMC = need(n, "normalDispTextMC");
    normalKisekaeDispText = need(n, "normalKisekaeDispText");
    normalJunbiKisekaeMC = need(n, "normalJunbiKisekaeMC");
    normalCompMiniMC = need(n, "normalCompMiniMC");
    rt::DisplayObjectContainer& k = *gachaKisekaeMC;
    kisekaeCloseBtn = need(k, "kisekaeCloseBtn");
    kisekaeMawasuBtn = need(k, "kisekaeMawasuBtn");
    kisekaeMawasuTicketBtn = need(k, "kisekaeMawasuTicketBtn");
    kisekaeMawasuAdBtn = need(k, "kisekaeMawasuAdBtn");
    kisekaeMawasenaiBtn = need(k, "kisekaeMawasenaiBtn");
    syousaiBtn = need(k, "syousaiBtn");
    syozisuDispMC = need(k, "syozisuDispMC");
    kisekaeDispTextMC = need(k, "kisekaeDispTextMC");
    kisakaeJunbiMC = need(k, "kisakaeJunbiMC");
    compMiniMC = need(k, "compMiniMC");
    kisekaeNormalDispTextMC = need(k, "kisekaeNormalDispTextMC");
    kisekaeIntervalMC = need(k, "kisekaeIntervalMC");
    // Classes are numbered from 1, and so are these arrays; slot 0 is not filled here.
    for (int c = 1; c <= 3; ++c) {
        const std::string no = std::to_string(c);
        iconMC[c] = need(k, "icon" + no + "MC");
        completeMC[c] = need(k, "complete" + no + "MC");
        nyukamachiMC[c] = need(k, "nyukamachi" + no + "MC");
    }
    minyusyuText[1] = need<rt::DisplayObject>(k, "minyusyuMoriText");
    minyusyuText[2] = need<rt::DisplayObject>(k, "minyusyuMori2Text");
    minyusyuText[3] = need<rt::DisplayObject>(k, "minyusyuKisekaeText");
    // Class 1 has two description lines, the others one, which is why each entry is a list to loop
    // over.
    setumei[1] = {need<rt::DisplayObject>(k, "kisekaeSetumei1Text"),
                  need<rt::DisplayObject>(k, "kisekaeSetumei1_2Text")};
    setumei[2] = {need<rt::DisplayObject>(k, "kisekaeSetumei2Text")};
    setumei[3] = {need<rt::DisplayObject>(k, "kisekaeSetumei3MC")};
    gachaparts::setText(setumei[2][0], "かわいいモリがモリだくさん！");
    gachaparts::setText(selectNormal->childByName("label"), "無料ガチャ");
    gachaparts::setText(selectKisekae->childByName("label"), "きせかえ");

    // The guidance arrow must not catch taps, and stays hidden and still until setGachaYudou().
    Tutility::toEnabled(*yudouYajirushiMC, false);
    yudouYajirushiMC->setVisible(false);
    Tutility::_stopAllMovieClips(*yudouYajirushiMC);
    gachaKisekaeMC->setVisible(false);

    // Both close buttons raise the same bit, so the owner need not know which page was in front.
    bindIn(n, "normalCloseBtn", BTN_CLOSE);
    bindIn(k, "kisekaeCloseBtn", BTN_CLOSE);
    bindIn(n, "normalMawasuBtn", BTN_NORMAL);
    bindIn(k, "kisekaeMawasuBtn", BTN_KISEKAE);
    bindIn(k, "syousaiBtn", BTN_SYOUSAI);
    bindIn(k, "kisekaeMawasuTicketBtn", BTN_TICKET);
    bindIn(k, "kisekaeMawasuAdBtn", BTN_AD);
    Main& root = Main::root();
    root.myClickManager->addEventListenerDown(selectNormal.get(), latch(BTN_TAB_NORMAL));
    root.myClickManager->setDownMeido(selectNormal.get(), 0);
    root.myClickManager->addEventListenerDown(selectKisekae.get(), latch(BTN_TAB_KISEKAE));
    root.myClickManager->setDownMeido(selectKisekae.get(), 0);
}

void GachaPop::bindIn(rt::DisplayObjectContainer& page, const char* name, int bit) {
    auto button = need(page, name);
    buttons_.push_back(button);
    Main::root().buttonManager->addEventListenerDownUp(button.get(), latch(bit), 0.9);
}

// Calls showPage() rather than selectPage(), which would play a sound, or do nothing if the page
// were already current. A flag of 1 opens page 2, other values page 1.
void GachaPop::startPop(int kisekaeOpenFlg) {
    BasePop::startPop();
    setUpNormal();
    setUpKisekae();
    showPage(kisekaeOpenFlg == 1 ? 2 : 1);
}

void GachaPop::showPage(int pageNo) {
    currentPageNo = pageNo;
    gachaNormalMC->setVisible(pageNo == 1);
    gachaKisekaeMC->setVisible(pageNo == 2);
    selectNormal->setAlpha(pageNo == 1 ? 1 : 0.55);
    selectKisekae->setAlpha(pageNo == 2 ? 1 : 0.55);
}

void GachaPop::selectPage(int pageNo) {
    if (pageNo == currentPageNo || (pageNo != 1 && pageNo != 2)) return;
    // During the guidance the free page cannot be chosen.
    if (pageNo == 1 && gachaYudouFlg == 1) return;
    Main::root().soundMaster->playSE("SE_BUTTON");
    showPage(pageNo);
}

// The pages are refreshed even when pageNo is the current one and selectPage() returns at once.
void GachaPop::reloadDisp(int pageNo) {
    setUpNormal();
    setUpKisekae();
    selectPage(pageNo);
}

// The free machine's state is drawn on both pages; an interval above 0 means it is cooling down.
void GachaPop::setUpNormal() {
    const bool cooling = Main::root().pro->statusManager.gachaInterval > 0;
    show(normalDispTextMC, !cooling);
    show(normalMawasuBtn, !cooling);
    show(normalIntervalMC, cooling);
    show(normalMawasenaiBtn, cooling);
    show(kisekaeNormalDispTextMC, !cooling);
    show(kisekaeIntervalMC, cooling);
    // Must follow the show() calls, as it returns at once while the panel is hidden.
    if (cooling) gachaIntervalDispSyori();
}

void GachaPop::gachaIntervalDispSyori() {
    if (!normalIntervalMC->visible()) return;
    const int left = Main::root().pro->statusManager.gachaInterval;
    // The cast keeps the fraction: a third of GACHA_INTERVAL_MAX left gives about 0.33. At 0 or -1
    // the share is 0, so the bar does not get a negative scale.
    const double share = left > 0 ? static_cast<double>(left) / SM::GACHA_INTERVAL_MAX : 0;
    for (const Clip& panel : {normalIntervalMC, kisekaeIntervalMC}) {
        auto inner = need(*panel, "intervalMC");
        need<rt::DisplayObject>(*inner, "gageMC")->setScaleX(share);
        gachaparts::setTextIn(*inner, "timeText", Sutility::secHenkan(left));
    }
}

void GachaPop::timeUpdate() {
    gachaIntervalDispSyori();
    // The panel still being visible marks the first call after the end; setUpNormal() hides it, so
    // the redraw happens once per cool-down.
    if (Main::root().pro->statusManager.gachaInterval == -1 && normalIntervalMC->visible()) {
        setUpNormal();
        setUpKisekae();
    }
}

// Works in layers: buttons by holdings, the three classes reset to their plain face, each class's
// own face, then the state of the whole machine, which may overrule the buttons. The order
// matters, as later steps read visibility set by earlier ones. It also writes: a class found empty
// gets its flag stored.
void GachaPop::setUpKisekae() {
    Main& root = Main::root();
    StatusManager& sm = root.pro->statusManager;
    Tables& t = root.pro->dataTables;
    gachaparts::setTextIn(*syozisuDispMC, "getPearlText", gachaparts::holding(sm.pearl));
    gachaparts::setTextIn(*syozisuDispMC, "getTicketText", gachaparts::holding(sm.gachaTicket));
    const bool byTicket = sm.gachaTicket >= gacha::TICKET_PRICE;
    const bool byPearl = !byTicket && sm.pearl >= gacha::PEARL_PRICE;
    show(kisekaeMawasuTicketBtn, byTicket);
    show(kisekaeMawasuBtn, byPearl);
    show(kisekaeMawasuAdBtn, !byTicket && !byPearl);
    show(kisekaeMawasenaiBtn, false);
    // Undoes the faces of the last call, so a class that has new stock looks normal again.
    for (int c = 1; c <= 3; ++c) {
        show(iconMC[c], true);
        for (auto& s : setumei[c]) s->setVisible(true);
        show(completeMC[c], false);
        show(nyukamachiMC[c], false);
    }
    auto faceWaiting = [&](int c) {
        show(nyukamachiMC[c], true);
        gachaparts::setTextIn(*nyukamachiMC[c], "kaihouText",
                              "海底" + std::to_string(sm.gachaKaihouStat) + "層クリアで入荷");
        for (auto& s : setumei[c]) s->setVisible(false);
        if (auto tf = std::dynamic_pointer_cast<rt::TextField>(minyusyuText[c]))
            tf->setHtmlText("<font color=\"#FFFFFF\">0種</font>");
    };
    auto faceComplete = [&](int c) {
        show(iconMC[c], false);
        show(completeMC[c], true);
        for (auto& s : setumei[c]) s->setVisible(false);
        if (auto tf = std::dynamic_pointer_cast<rt::TextField>(minyusyuText[c]))
            tf->setHtmlText("<font color=\"#FFFFFF\">0 種</font>");
    };
    for (int c = 1; c <= 3; ++c) {
        const std::size_t k = static_cast<std::size_t>(c);
        // A flag missing from a shorter vector counts as 0, which means the class has to be
        // counted.
        const int flag = k < sm.kisekaeNyukaMachiFlgVec.size() ? sm.kisekaeNyukaMachiFlgVec[k] : 0;
        if (flag == 2) {
            faceComplete(c);
        } else if (flag == 1) {
            faceWaiting(c);
        } else {
            // Only classes without a stored 1 or 2 are counted; those two values are taken as they
            // stand and are not cleared here.
            const int count = gacha::unownedInClass(sm, t, c);
            if (auto tf = std::dynamic_pointer_cast<rt::TextField>(minyusyuText[c]))
                tf->setHtmlText("<font color=\"#FFFFFF\">" + std::to_string(count) + " 種</font>");
            if (count == 0) {
                // Nothing left to win: below 6 more can still arrive, so the class waits; from 6
                // on it is complete. At 5 the flag becomes 1, at 6 it becomes 2.
                if (sm.gachaKaihouStat < 6) {
                    sm.setKisekaeNyukaMachiFlg(c, 1);
                    faceWaiting(c);
                } else {
                    sm.setKisekaeNyukaMachiFlg(c, 2);
                    faceComplete(c);
                }
            }
        }
    }
    const bool allComplete = completeMC[1]->visible() && completeMC[2]->visible() && completeMC[3]->visible();
    auto noSpin = [&](const char* why) {
        show(kisekaeMawasuBtn, false);
        show(kisekaeMawasuTicketBtn, false);
        show(kisekaeMawasuAdBtn, false);
        show(kisekaeMawasenaiBtn, true);
        gachaparts::setTextIn(*kisekaeMawasenaiBtn, "_in", why);
    };
    if (allComplete) {
        show(normalKisekaeDispText, false);
        show(kisekaeDispTextMC, false);
        show(normalCompMiniMC, true);
        show(compMiniMC, true);
        noSpin("コンプ");
        // Being complete also makes allSettled true below, so this flag keeps the waiting face
        // from replacing the complete one.
        completedFlg = 1;
    } else {
        show(normalKisekaeDispText, true);
        show(kisekaeDispTextMC, true);
        show(normalCompMiniMC, false);
        show(compMiniMC, false);
        show(kisakaeJunbiMC, false);
        show(normalJunbiKisekaeMC, false);
    }
    // Settled means complete or waiting. Classes 1 and 3 complete with 2 waiting gives no spin and
    // the waiting text; one class with items left keeps the spin buttons.
    bool allSettled = true;
    for (int c = 1; c <= 3; ++c)
        if (!nyukamachiMC[c]->visible() && !completeMC[c]->visible()) allSettled = false;
    if (completedFlg == 0 && allSettled) {
        show(kisakaeJunbiMC, true);
        show(normalJunbiKisekaeMC, true);
        show(normalKisekaeDispText, false);
        show(kisekaeDispTextMC, false);
        noSpin("入荷待ち");
    } else {
        show(kisakaeJunbiMC, false);
        show(normalJunbiKisekaeMC, false);
    }
}

// Closes the ways off the dress-up page: its close button is gone, the free tab is dead and
// selectPage() refuses page 1 while the flag is 1.
void GachaPop::setGachaYudou() {
    gachaYudouFlg = 1;
    kisekaeCloseBtn->setVisible(false);
    Tutility::toEnabled(*selectNormal, false);
    yudouYajirushiMC->setVisible(true);
    Tutility::_playAllMovieClips(*yudouYajirushiMC);
}

void GachaPop::endGachaYudou() {
    // Any value but 1 lets selectPage() reach page 1 again.
    gachaYudouFlg = 2;
    kisekaeCloseBtn->setVisible(true);
    Tutility::toEnabled(*selectNormal, true);
    yudouYajirushiMC->setVisible(false);
    Tutility::_stopAllMovieClips(*yudouYajirushiMC);
}

void GachaPop::_delete() {
    // Main::root() is used only while Main runs; the base clean-up happens either way.
    if (Main::running()) Main::root().myClickManager->removeEventListenerAll(this);
    BasePop::_delete();
}

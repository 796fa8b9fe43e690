/*
 * Runs the dress-up dialog: four tabs of items, a line naming what is equipped, and a preview of
 * the player and friend that can be turned. startPop opens the first tab, and play_loop then polls
 * the list's cells for a tap each time it runs. A tap goes to the list's selectSyori, after which
 * the preview, the scene's own figures and the equipped line are refreshed from the current state.
 * The tab number doubles as the item category, so the two numberings must agree.
 */
#include "Pop/KisekaePop.h"

#include "Main.h"
#include "Pop/KisekaeScene.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/TextField.h"
#include "lib/MyScrollExtends.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/FriendMC.h"
#include "mc/KisekaeContainerMC.h"
#include "mc/KisekaeContainersMC.h"
#include "mc/PlayerMC.h"

RT_BIND_CLASS(KisekaePop, "KisekaePop");

std::string KisekaePop::soubiInfoOf(int category) {
    Tables& t = Main::root().pro->dataTables;
    const int item = KisekaeContainersMC::equippedOf(category);
    std::string name;
    // Item numbers start at 1. A number outside 1 to countOf skips the tables and leaves the label
    // with no name after it.
    if (item >= 1 && item <= KisekaeContainersMC::countOf(category)) {
        switch (category) {
            case StatusManager::KISEKAE_CATEGORY_NO_ATAMA:
                name = t.getKisekaeAtamaDataName(item);
                break;
            case StatusManager::KISEKAE_CATEGORY_NO_KARADA:
                name = t.getKisekaeKaradaDataName(item);
                break;
            case StatusManager::KISEKAE_CATEGORY_NO_MORI:
                name = t.getMoriDataName(item);
                break;
            default:
                name = t.getKisekaeFriendDataName(item);
                break;
        }
    }
    return "装備中：" + name;
}

// Steps through the cycle 5, 2, 3, 4, 1 and back to 5; any unexpected value also returns to 5.
int KisekaePop::nextRotateStat(int r) {
    switch (r) {
        case 5:
            return 2;
        case 2:
            return 3;
        case 3:
            return 4;
        case 4:
            return 1;
        default:
            return 5;
    }
}

KisekaePop::KisekaePop() : BasePop("KisekaePop") {
    kisekaeContainersMC = mcChild<KisekaeContainersMC>("kisekaeContainersMC");
    tabSelectMC = mcChild<rt::DisplayObject>("tabSelectMC");
    fuzaiMark = mcChild<rt::DisplayObject>("fuzaiMark");
    soubiInfoText = mcChild<rt::TextField>("soubiInfoText");
    playerMC = mcChild<PlayerMC>("playerMC");
    friendMC = mcChild<FriendMC>("friendMC");
    fuzaiMark->setVisible(false);
    Tutility::toEnabled(*fuzaiMark, false);
    Tutility::_stopAllMovieClips(*playerMC);
    Tutility::_stopAllMovieClips(*friendMC);
    playerMC->changeVectorTaiki();
    fuzai = Main::root().pro->checkKameFuzai();
    if (fuzai) {
        friendMC->setVisible(false);
        // changeTab does not test fuzai, so tab 4 is held shut here, at its hit area.
        Tutility::toEnabled(*mcChild<rt::DisplayObject>("tab4HitAreaMC"), false);
        fuzaiMark->setVisible(true);
    }
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("kaitenBtn", 0.9, BTN_KAITEN);
    registClick("tab1HitAreaMC", BTN_TAB1);
    registClick("tab2HitAreaMC", BTN_TAB2);
    registClick("tab3HitAreaMC", BTN_TAB3);
    registClick("tab4HitAreaMC", BTN_TAB4);
}

void KisekaePop::startPop(KisekaeScene* scene) {
    mainScene = scene;
    BasePop::startPop();
    // Set directly, because changeTab returns early when the tab asked for is already the current
    // one.
    tabNo = 1;
    kisekaeContainersMC->reLoadScroll(StatusManager::KISEKAE_CATEGORY_NO_ATAMA);
    tabSelectMC->setX(TAB_SELECT_X_1);
    soubiInfoText->setText(soubiInfoOf(StatusManager::KISEKAE_CATEGORY_NO_ATAMA));
    changeKisekaeDisp();
}

void KisekaePop::changeTab(int tab) {
    // Besides ignoring the current tab, this keeps the index below within 0 to 3: tab 3 reads
    // xs[2].
    if (tab == tabNo || tab < 1 || tab > 4) return;
    Main::root().soundMaster->playSE("SE_BUTTON");
    tabNo = tab;
    static constexpr double xs[] = {TAB_SELECT_X_1, TAB_SELECT_X_2, TAB_SELECT_X_3, TAB_SELECT_X_4};
    tabSelectMC->setX(xs[tab - 1]);
    soubiInfoText->setText(soubiInfoOf(tab));
    kisekaeContainersMC->reLoadScroll(tab);
}

void KisekaePop::changeKisekaeDisp() {
    const int friendNo = Main::root().pro->statusManager.playerSoubiFriend;
    playerMC->reloadKisekae();
    playerMC->changeVectorTaiki();
    friendMC->reloadKisekae(friendNo);
    friendMC->changeVectorTaiki();
    // The scene is known only between startPop and _delete, and either field figure may be null.
    if (mainScene) {
        if (auto* p = mainScene->fieldPlayerMC()) p->reloadKisekae();
        if (auto* f = mainScene->fieldFriendMC()) f->reloadKisekae(friendNo);
    }
    // Both figures now face taiki, so the next turn starts the cycle from its first pose, left.
    rotateStat = 5;
}

// rotateStat names the pose to show next, not the one on screen. From 5, successive calls show
// left, ue, right, taiki and udeAge, then left again.
void KisekaePop::kaitenKisekae() {
    switch (rotateStat) {
        case 5:
            playerMC->changeVectorLeft();
            friendMC->changeVectorLeft();
            break;
        case 2:
            playerMC->changeVectorUe();
            friendMC->changeVectorUe();
            break;
        case 3:
            playerMC->changeVectorRight();
            friendMC->changeVectorRight();
            break;
        case 4:
            playerMC->changeVectorTaiki();
            friendMC->changeVectorTaiki();
            break;
        default:
            playerMC->changeVectorUdeAge();
            friendMC->changeVectorUdeAge();
            break;
    }
    rotateStat = nextRotateStat(rotateStat);
}

void KisekaePop::play_loop() {
    BasePop::play_loop();
    // _delete drops the list, so a loop that runs after it must stop here.
    if (!kisekaeContainersMC) return;
    kisekaeContainersMC->play_loop();
    takeCellTap();
}

// Handles at most one tapped cell per call; a further flagged cell keeps its flag for a later
// call.
void KisekaePop::takeCellTap() {
    KisekaeContainersMC& list = *kisekaeContainersMC;
    for (auto& cell : list.kisekaeContainerVec) {
        if ((cell->buttonFlg & KisekaeContainerMC::BTN_TAP) == 0) continue;
        // A tap made while the list was scrolling counts as a choice only if the scroll has come
        // to rest by now; otherwise it is dropped.
        if (list.movingChuFlg) {
            list.movingChuFlg = false;
            cell->buttonFlg = 0;
            if (list.myScroll && (!list.myScroll->checkMoveEnd() || list.myScroll->isMoving())) return;
        }
        Main::root().soundMaster->playSE("SE_katya");
        // The choice must come first, since the two refreshes below read the equipment anew.
        list.selectSyori(cell->kisekaeNo, cell->kisekaeStat);
        changeKisekaeDisp();
        soubiInfoText->setText(soubiInfoOf(tabNo));
        cell->buttonFlg = 0;
        return;
    }
}

void KisekaePop::_delete() {
    // The list needs its own _delete before the pointer is released; a repeated call skips it.
    if (kisekaeContainersMC) kisekaeContainersMC->_delete();
    kisekaeContainersMC.reset();
    mainScene = nullptr;
    BasePop::_delete();
}

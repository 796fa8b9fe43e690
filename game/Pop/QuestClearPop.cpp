#include "Pop/QuestClearPop.h"

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/MobuAnimHelper.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/ExpBarMC.h"
#include "mc/PlayerMC.h"
#include "mc/QuestContainerMC.h"
#include "npc/NpcFriendKame_001.h"
#include "npc/NpcMCBase.h"
#include "system/Ad/AdManager.h"

RT_BIND_CLASS(QuestClearPop, "QuestClearPop");

QuestClearPop::QuestClearPop() : BasePop("QuestClearPop") {
    expBarMC = mcChild<ExpBarMC>("expBarMC");
    lvText = mcChild<rt::TextField>("lvText");
    closeBtn = mcChild<rt::DisplayObjectContainer>("closeBtn");
    hoshuMC = mcChild<rt::DisplayObjectContainer>("hoshuMC");
    atamaMC = mcChild<rt::DisplayObjectContainer>("atamaMC");
    adDummy = childByName("adDummy");
    playerMC = mcChild<PlayerMC>("playerMC");
    friendMC = mcChild<NpcFriendKame_001>("friendMC");
    mobuMC = mcChild<NpcMCBase>("mobuMC");
    if (!expBarMC || !lvText || !closeBtn || !hoshuMC || !playerMC || !friendMC || !mobuMC)
        throw std::logic_error("QuestClearPop: a part is missing");
    if (adDummy) adDummy->setVisible(false);
    // The diver stands still on his own timeline; the three are pictures, not buttons.
    playerMC->stop();
    for (rt::DisplayObjectContainer* figure :
         std::initializer_list<rt::DisplayObjectContainer*>{playerMC.get(), friendMC.get(), mobuMC.get()}) {
        figure->setMouseEnabled(false);
        figure->setMouseChildren(false);
    }
    registButton("closeBtn", 0.9, BTN_CLOSE);
    if (atamaMC) {
        Main& root = Main::root();
        atamaMC->removeChildren();
        if (auto head = root.bitmapDataMaster->getSoubiHeadSh(root.pro->statusManager.playerSoubiHead, 1)) {
            auto pic = std::make_shared<rt::Bitmap>(head);
            pic->setX(-head->width() / 2.0);
            pic->setY(-head->height() / 2.0);
            atamaMC->addChild(pic);
        }
    }
}

QuestClearPop::~QuestClearPop() = default;

void QuestClearPop::startPop(int orderQuestNoTemp, int tutorialFlgTemp,
                             std::function<void(int)> openLevelUp) {
    orderQuestNo = orderQuestNoTemp;
    tutorialFlg = tutorialFlgTemp;
    openLevelUp_ = std::move(openLevelUp);
    BasePop::startPop();
    setElement();
    Main& root = Main::root();
    root.pro->statusManager.checkZissekiQuestClear();
    root.adManager->closeFooter();
    root.adManager->showRectan(adDummy.get());
}

void QuestClearPop::setElement() {
    Main& root = Main::root();
    StatusManager& sm = root.pro->statusManager;
    Tables& t = root.pro->dataTables;
    const auto& v = sm.orderQuestVec;
    const std::vector<int> none(StatusManager::ORDER_QUEST_ELEMENT_NUM_MAX, 0);
    const auto& slot = orderQuestNo >= 1 && static_cast<std::size_t>(orderQuestNo) < v.size()
                           ? v[static_cast<std::size_t>(orderQuestNo)]
                           : none;
    questNo = slot[1];
    tasseiLv = slot[8];
    const auto threshold = [&t](int level) { return t.getRankDataNextLevelUpExp(level); };
    firstDispLevel = sm.playerLevel;
    currentExp = sm.playerKeikenRui;
    nextLevelUpExp = threshold(firstDispLevel);
    beforeLevelUpExp = firstDispLevel > 1 ? threshold(firstDispLevel - 1) : 0;
    lvText->setText(std::to_string(firstDispLevel));
    expBarMC->setFirstDisp(currentExp, nextLevelUpExp, beforeLevelUpExp, firstDispLevel);
    getExp = tasseiLv * EXP_PER_LEVEL;
    sm.addKeikenVal(getExp);
    levelUps = 0;
    for (;;) {
        const int next = threshold(sm.playerLevel);
        if (next == -1 || sm.playerKeikenRui < next) break;
        if (levelUps == 2) {
            // A third threshold: the level stays, the excess goes, and the bar ends there.
            sm.setLevelUpMaxStoper();
            getExp = threshold(sm.playerLevel - 1) - currentExp;
            break;
        }
        sm.levelUp();
        ++levelUps;
    }
    expBarMC->setGetExp(getExp);
    closeBtn->setVisible(false);
    playerMC->changeVectorTaiki();
    friendMC->changeVectorTaiki();
    QuestContainerMC::showClient(*mobuMC, slot[5], slot[6]);
    resultStat = 0;
    delayCnt = 0;
    // Endless hops; the speeds given do not change a hop.
    playerMC->mobuAnimHelper->setAnimJump(playerMC, -1, 2, 1);
    friendMC->motion().setAnimJump(friendMC, -1, 3, 1);
    mobuMC->motion().setAnimJump(mobuMC, -1, 4, 1);
    hoshuMC->removeChildren();
    const std::string icon = QuestContainerMC::hosyuIconOf(slot[9]);
    if (!icon.empty()) hoshuMC->addChild(rt::Library::current().create(icon));
    sm.onFlush("questClear");
}

void QuestClearPop::closePop() {
    BasePop::closePop();
    auto& ad = *Main::root().adManager;
    ad.showFooter();
    ad.closeRectan();
}

void QuestClearPop::play_loop() {
    BasePop::play_loop();
    if (stat == 0) return;
    const int fps = Main::root().fps;
    playerMC->play_loop();
    friendMC->play_loop();
    mobuMC->play_loop();
    switch (resultStat) {
        case 0:
            if (++delayCnt > fps * 2) {
                delayCnt = 0;
                playerMC->changeVectorUdeAge();
                friendMC->changeVectorUdeAge();
                Main::root().soundMaster->playSE("SE_kugiri");
                resultStat = 1;
            }
            break;
        case 1:
            expBarMC->play_loop();
            if (lvText->text() != std::to_string(expBarMC->level))
                lvText->setText(std::to_string(expBarMC->level));
            if (expBarMC->barAnimStat == ExpBarMC::STAT_END) {
                if (expBarMC->levelUpFlg > 0) {
                    resultStat = 2;
                } else {
                    closeBtn->setVisible(true);
                    resultStat = 3;
                }
            }
            break;
        case 2:
            if (++delayCnt > fps * 0.5) {
                if (openLevelUp_) openLevelUp_(expBarMC->levelUpFlg);
                delayCnt = 0;
                resultStat = 3;
            }
            break;
        case 3:
            if (++delayCnt > fps) {
                closeBtn->setVisible(true);
                resultStat = 4;
            }
            break;
        default:
            break;
    }
}

void QuestClearPop::_delete() {
    openLevelUp_ = nullptr;
    if (playerMC) playerMC->mobuAnimHelper->remove();
    if (friendMC) friendMC->motion().remove();
    if (mobuMC) mobuMC->motion().remove();
    playerMC.reset();
    friendMC.reset();
    mobuMC.reset();
    if (expBarMC) expBarMC->_delete();
    BasePop::_delete();
}

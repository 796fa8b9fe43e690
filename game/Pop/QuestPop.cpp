#include "Pop/QuestPop.h"

#include "Main.h"
#include "Pop/QuestScene.h"
#include "engine/assets/Library.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/QuestContainerMC.h"

RT_BIND_CLASS(QuestPop, "QuestPop");

namespace {

using SM = StatusManager;

StatusManager& status() {
    return Main::root().pro->statusManager;
}

// The record of slot 1 to 3; a save that lacks it reads as an empty offered slot.
std::vector<int>& slotOf(int orderQuestNo) {
    static std::vector<int> none;
    auto& v = status().orderQuestVec;
    const auto n = static_cast<std::size_t>(orderQuestNo);
    if (orderQuestNo >= 1 && n < v.size() &&
        v[n].size() >= static_cast<std::size_t>(SM::ORDER_QUEST_ELEMENT_NUM_MAX))
        return v[n];
    none.assign(SM::ORDER_QUEST_ELEMENT_NUM_MAX, 0);
    return none;
}

void setTappable(rt::DisplayObjectContainer& c, bool on) {
    c.setMouseEnabled(on);
    c.setMouseChildren(on);
}

}  // namespace

QuestPop::QuestPop() : BasePop("QuestPop") {
    questContainersMC = mcChild<QuestContainersMC>("questContainersMC");
    closeBtn = mcChild<rt::DisplayObjectContainer>("closeBtn");
    resetBtn = mcChild<rt::DisplayObjectContainer>("resetBtn");
    rouletteNumMC = mcChild<rt::DisplayObjectContainer>("rouletteNumMC");
    questCutInMC = mcChild<rt::DisplayObjectContainer>("questCutInMC");
    stumpAnimMC = _mc ? _mc->childByName("stumpAnimMC") : nullptr;
    stump1MC = _mc ? _mc->childByName("stump1MC") : nullptr;
    stump2MC = _mc ? _mc->childByName("stump2MC") : nullptr;
    stump3MC = _mc ? _mc->childByName("stump3MC") : nullptr;
    if (!questContainersMC || !closeBtn || !resetBtn || !rouletteNumMC || !questCutInMC || !stumpAnimMC ||
        !stump1MC || !stump2MC || !stump3MC)
        throw std::logic_error("QuestPop: the board lacks a part");
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registButton("resetBtn", 0.9, BTN_RESET);
    questCutInMC->setVisible(false);
    setTappable(*questCutInMC, false);
    stumpAnimMC->setVisible(false);
    reloadStumpDisp();
}

double QuestPop::stumpX() const {
    static constexpr double xs[] = {STUMP_X_1, STUMP_X_2, STUMP_X_3};
    const int stock = status().rouletteStumpStock;
    return stock >= 1 && stock <= STUMP_MAX ? xs[stock - 1] : STUMP_REST_X;
}

void QuestPop::startPop(QuestScene* scene, int firstFlgTemp) {
    scene_ = scene;
    firstFlg = firstFlgTemp;
    BasePop::startPop();
    StatusManager& sm = status();
    const bool tutorial = sm.questTutorialFlg == SM::STAT_QUEST_TUT_HASSEICHU;
    if (tutorial) resetBtn->setVisible(false);
    for (int k = 1; k <= SM::ORDER_QUEST_NUM_MAX; ++k) {
        const int state = slotOf(k)[0];
        if (state == SM::QUEST_STAT_TASSEIMAE) {
            // A full stock takes no stamp: the slot waits, handed over, for a later opening.
            if (sm.rouletteStumpStock >= STUMP_MAX) continue;
            animChuDisp(false);
            animStat = ANIM_STAT_DELAY;
            sm.addRouletteStumpStock();
            sm.changeQuestStat(k, SM::QUEST_STAT_HOUSYU);
        } else if (state == SM::QUEST_STAT_CHUSEN) {
            sm.changeQuestStat(k, SM::QUEST_STAT_HOUSYU);
            questContainersMC->questConteinerVec[static_cast<std::size_t>(k)]->setQuest(k);
        } else if (state == SM::QUEST_STAT_CHUSEN_END) {
            sm.changeQuestStat(k, SM::QUEST_STAT_IRAIMAE);
            questContainersMC->questConteinerVec[static_cast<std::size_t>(k)]->setQuest(k);
        }
    }
    if (firstFlg == 1) {
        closeBtn->setVisible(false);
        setTappable(*questContainersMC, false);
        questContainersMC->endTutrial();
    } else if (tutorial && slotOf(1)[0] == SM::QUEST_STAT_IRAIMAE) {
        firstFlg = 2;
        closeBtn->setVisible(true);
        setTappable(*questContainersMC, true);
        questContainersMC->startTutrial();
    }
}

void QuestPop::play_loop() {
    BasePop::play_loop();
    if (stat == 0) return;
    if (firstFlg == 1 && ++delayCnt2 >= Main::root().fps * 0.5) {
        firstFlg = 2;
        if (scene_)
            scene_->questKaiwaStartStory(KAIWA_TUT_1, life_.wrap([this] { firstQuestTutFunction(); }));
        questContainersMC->startTutrial();
    }
    stumpSequence();
    fades();
    cardButtons();
}

void QuestPop::stumpSequence() {
    const int fps = Main::root().fps;
    const bool video = scene_ && scene_->videoAdPlaying();
    switch (animStat) {
        case ANIM_STAT_DELAY:
            if (video || ++delayCnt <= fps * 0.5) break;
            delayCnt = 0;
            stumpAnimMC->setVisible(true);
            animStat = ANIM_STAT_STUMP;
            if (stumpX() == STUMP_REST_X) {
                animStat = ANIM_STAT_CHK_ROULETTE;
                break;
            }
            stumpEasing_.resetAnim();
            stumpEasing_.setEaseOutSine(
                stumpAnimMC, STUMP_FLY_FRAMES, {STUMP_REST_X, STUMP_Y}, {stumpX(), STUMP_Y}, [this] {
                    stumpEasing_.resetAnim();
                    stumpEasing_.setEaseLine(stumpAnimMC, STUMP_PUSH_FRAMES, {stumpX(), STUMP_Y},
                                             {stumpX(), STUMP_Y_PUSH}, [this] { stumpLanded(); });
                });
            break;
        case ANIM_STAT_STUMP:
            stumpEasing_.play_loop();
            break;
        case ANIM_STAT_CHK_ROULETTE:
            if (status().rouletteStumpStock == STUMP_MAX) {
                animStat = ANIM_STAT_ROULETTE_START;
                questCutInMC->setVisible(true);
                questCutInMC->setScale(0);
                cutInEasing_.resetAnim();
                cutInEasing_.setScaleEaseOutBounce(questCutInMC, CUT_IN_FRAMES, 0, 1);
                Main::root().soundMaster->playSE("SE_jan");
                delayCnt = 0;
            } else {
                animStat = ANIM_STAT_TAIKI;
                animChuDisp(true);
            }
            break;
        case ANIM_STAT_ROULETTE_START:
            cutInEasing_.play_loop();
            if (++delayCnt > fps * 2) {
                animStat = ANIM_STAT_ROULETTE_CHU;
                if (scene_) scene_->questRouletteStart();
            }
            break;
        case ANIM_STAT_DELAY_2:
            if (video || ++delayCnt <= fps) break;
            delayCnt = 0;
            animStat = ANIM_STAT_CHK_ROULETTE;
            break;
        default:
            break;
    }
}

void QuestPop::stumpLanded() {
    Main::root().soundMaster->playSE("SE_pon");
    const int stock = status().rouletteStumpStock;
    for (auto [mark, n] : {std::pair{stump1MC, 1}, std::pair{stump2MC, 2}, std::pair{stump3MC, 3}})
        if (n == stock) mark->setVisible(true);
    changeDispRouletteNum(STUMP_MAX - stock);
    const double x = stumpX();
    stumpEasing_.resetAnim();
    stumpEasing_.setEaseLine(stumpAnimMC, STUMP_PUSH_FRAMES, {x, STUMP_Y_PUSH}, {x, STUMP_Y}, [this, x] {
        stumpEasing_.resetAnim();
        stumpEasing_.setEaseInSine(stumpAnimMC, STUMP_FLY_FRAMES, {x, STUMP_Y}, {STUMP_REST_X, STUMP_Y},
                                   [this] {
                                       stumpEasing_.resetAnim();
                                       animStat = ANIM_STAT_CHK_ROULETTE;
                                   });
    });
}

void QuestPop::fades() {
    auto& cards = questContainersMC->questConteinerVec;
    auto fade = [](QuestContainerMC& c, int& state, int slot) {
        if (state == 1) {
            c.setAlpha(c.alpha() - 0.2);
            if (c.alpha() <= 0) {
                c.setAlpha(0);
                c.setQuest(slot);
                state = 2;
            }
        } else if (state == 2) {
            c.setAlpha(c.alpha() + 0.2);
            if (c.alpha() >= 1) {
                c.setAlpha(1);
                setTappable(c, true);
                state = 0;
            }
        }
    };
    if (refreshStat != 0 && refreshNo >= 1 && refreshNo <= 3)
        fade(*cards[static_cast<std::size_t>(refreshNo)], refreshStat, refreshNo);
    if (refreshAllStat != 0) {
        // All three move together; the first card's alpha decides.
        const int before = refreshAllStat;
        for (int k = 1; k <= 3; ++k) {
            int state = before;
            fade(*cards[static_cast<std::size_t>(k)], state, k);
            if (k == 1) refreshAllStat = state;
        }
    }
}

void QuestPop::cardButtons() {
    for (int k = 1; k <= 3; ++k) {
        auto& card = *questContainersMC->questConteinerVec[static_cast<std::size_t>(k)];
        const int b = card.buttonFlg;
        card.buttonFlg = 0;
        if (b & QuestContainerMC::BTN_UKERU) {
            questStart(k);
        } else if (b & QuestContainerMC::BTN_CLEAR) {
            if (slotOf(k)[0] == SM::QUEST_STAT_HOUSYU) questHoushuGet(k);
        } else if (b & QuestContainerMC::BTN_SYOUSAI) {
            if (scene_) scene_->questSyousaiStart(k);
        }
    }
}

void QuestPop::questStart(int orderQuestNo) {
    if (orderQuestNo < 1 || orderQuestNo > 3) return;
    questContainersMC->questStart(orderQuestNo);
    if (scene_) scene_->questMokutekitiSyori();
    if (questContainersMC->tutYajirushiMC && questContainersMC->tutYajirushiMC->visible()) {
        questContainersMC->endTutrial();
        if (scene_) scene_->questKaiwaStartStory(KAIWA_TUT_2, {});
    }
}

void QuestPop::questHoushuGet(int orderQuestNo) {
    StatusManager& sm = status();
    const auto& slot = slotOf(orderQuestNo);
    const int code = slot[9];
    const int amount = slot[10];
    auto& sound = *Main::root().soundMaster;
    if (code >= SM::QUE_HOSHU_POWUP_SUTAMINA && code <= SM::QUE_HOSHU_POWUP_SELL) {
        // The receipt decides: taken, the scene redraws this slot at the power-up's end.
        reloadQuestIndex = orderQuestNo;
        if (scene_) scene_->questPowerUpReceiptStart(code);
        return;
    }
    switch (code) {
        case SM::QUE_HOSHU_MONEY:
        case SM::QUE_HOSHU_MONEY_2:
            sm.addMoney(amount);
            sound.playSE("SE_baikyaku");
            break;
        case SM::QUE_HOSHU_SINZYU:
            sm.addPearl(amount);
            sound.playSE("SE_itemget");
            break;
        case SM::QUE_HOSHU_UOBITAN_2:
        case SM::QUE_HOSHU_UOBITAN_3:
        case SM::QUE_HOSHU_HERU_2:
        case SM::QUE_HOSHU_HERU_3: {
            static constexpr int items[] = {SM::ITEM_BATTLE_UOBITAN_2, SM::ITEM_BATTLE_UOBITAN_3,
                                            SM::ITEM_BATTLE_HERU_2, SM::ITEM_BATTLE_HERU_3};
            sm.addItem2(items[code - SM::QUE_HOSHU_UOBITAN_2], amount);
            sound.playSE("SE_itemget");
            break;
        }
        case SM::QUE_HOSHU_ESA_2:
        case SM::QUE_HOSHU_ESA_3:
        case SM::QUE_HOSHU_LOUPE_2:
        case SM::QUE_HOSHU_LOUPE_3: {
            static constexpr int items[] = {SM::ITEM_BENRI_ESA_2, SM::ITEM_BENRI_ESA_3,
                                            SM::ITEM_BENRI_LOUPE_2, SM::ITEM_BENRI_LOUPE_3};
            sm.addItem1(items[code - SM::QUE_HOSHU_ESA_2], amount);
            sound.playSE("SE_itemget");
            break;
        }
        default:
            return;
    }
    sm.changeQuestStat(orderQuestNo, SM::QUEST_STAT_IRAIMAE);
    sm.reloadQuestOne(orderQuestNo);
    setRefresh(orderQuestNo);
    if (scene_) scene_->questHudCurrency();
}

void QuestPop::setRefresh(int orderQuestNo) {
    if (orderQuestNo < 1 || orderQuestNo > 3) return;
    refreshNo = orderQuestNo;
    refreshStat = 1;
    setTappable(*questContainersMC->questConteinerVec[static_cast<std::size_t>(orderQuestNo)], false);
}

void QuestPop::setRefreshAll() {
    refreshAllStat = 1;
    for (int k = 1; k <= 3; ++k)
        setTappable(*questContainersMC->questConteinerVec[static_cast<std::size_t>(k)], false);
}

void QuestPop::reloadStumpDisp() {
    const int stock = status().rouletteStumpStock;
    if (stock < 0 || stock > STUMP_MAX) return;
    if (stock == STUMP_MAX) {
        changeDispRouletteNum(0);
        animStat = ANIM_STAT_DELAY_2;
        delayCnt = 0;
        animChuDisp(false);
        return;
    }
    stump1MC->setVisible(stock >= 1);
    stump2MC->setVisible(stock >= 2);
    stump3MC->setVisible(false);
    changeDispRouletteNum(STUMP_MAX - stock);
}

void QuestPop::animChuDisp(bool on) {
    for (auto* b : {closeBtn.get(), resetBtn.get()}) {
        b->setVisible(on);
        setTappable(*b, on);
    }
    setTappable(*questContainersMC, on);
    // The redraw stays hidden through the quest tutorial.
    if (status().questTutorialFlg == SM::STAT_QUEST_TUT_HASSEICHU) resetBtn->setVisible(false);
}

void QuestPop::changeDispRouletteNum(int n) {
    for (int k = 0; k <= 3; ++k)
        if (auto c = rouletteNumMC->childByName("_" + std::to_string(k))) c->setVisible(k == n);
}

void QuestPop::firstQuestTutFunction() {
    closeBtn->setVisible(true);
    setTappable(*closeBtn, true);
    setTappable(*questContainersMC, true);
    questContainersMC->startTutrial();
}

void QuestPop::_delete() {
    life_.end();
    scene_ = nullptr;
    stumpEasing_.resetAnim();
    cutInEasing_.resetAnim();
    if (questContainersMC) questContainersMC->_delete();
    questContainersMC.reset();
    BasePop::_delete();
}

/*
 * Runs a battle as a cycle of throws held in hanteiStat. In HANTEI_TAIKI the field moves and
 * startAttack may judge a throw; it applies the damage at once and starts the throw animation.
 * play_loop waits for that animation, then for a short pause in HANTEI_DELAY_TIME, and only then
 * tests the player's life and returns to HANTEI_TAIKI. A beaten enemy sets victoryFlg at the throw
 * itself, a fallen player sets loseFlg after the pause. Items change the damage through charges
 * counted per throw. startPop must come before the first step, as it sets the levels.
 */
#include "Pop/BattlePop.h"

#include <cmath>

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/core/Weak.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/BattleButtonMC.h"
#include "mc/DamageMC.h"
#include "mc/StatusEnemyMC.h"
#include "mc/StatusPlayerMC.h"
#include "system/MyClickManager.h"

namespace {
constexpr int HERU_ANIM_FRAMES = 24;
constexpr double HERU_RISE = 50;

// Halves go up, for negative values too: 7.5 gives 8 and -2.5 gives -2, where std::round would
// give -3.
int roundHalfUp(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}
int atLeastOne(int v) {
    return v <= 0 ? 1 : v;
}
bool eventStarted(const StatusManager& sm, int key) {
    return sm.getEventStat(key) == StatusManager::EVENT_STAT_KAISHI;
}
}  // namespace

// P and E are the levels of player and enemy. With both at 10 and factors of 1, critical gives 0
// to the player and 30 to the enemy, good 8 (from 7.5) and 20, nice 10 and 15, and any other
// judgement 18 (from 17.5) and 0.
BattlePop::Damage BattlePop::damageOf(int hantei, int P, int E, double playerFactor, double enemyFactor) {
    // The factor is applied before rounding, and the player's damage is rounded while the enemy's
    // is cut: 16.5 costs the enemy 16. Both are raised to at least 1, so a good throw at level 1
    // against 50, worth -38, still takes 1. The plain zeros below bypass this and stay 0.
    auto player = [&](double raw) { return atLeastOne(roundHalfUp(raw * playerFactor)); };
    auto enemy = [&](double raw) { return atLeastOne(static_cast<int>(raw * enemyFactor)); };
    switch (hantei) {
        case HANTEI_CRITICAL:
            return {0, enemy(3.0 * P - E + 10), "SE_batoru_critical", "red"};
        case HANTEI_GOOD:
            return {player((1.5 * E - P + 10) / 2), enemy(2.0 * P - E + 10), "SE_batoru_good", "yellow"};
        case HANTEI_NICE:
            return {player((2.0 * E - P + 10) / 2), enemy(1.5 * P - E + 10), "SE_batoru_good", "green"};
        default:
            return {player((3.5 * E - P + 10) / 2), 0, "SE_batoru_bad", "green"};
    }
}

// Levels and item factors play no part here. Every throw costs the player a fifth of the maximum,
// cut to a whole number, however well it was judged: with 52 it is 10, so from full life five
// throws leave 2 and the sixth ends it.
BattlePop::Damage BattlePop::loseEventDamageOf(int hantei, int playerLifeMax) {
    const int player = playerLifeMax / 5;
    switch (hantei) {
        case HANTEI_CRITICAL:
            return {player, 2, "SE_batoru_critical", "red"};
        case HANTEI_GOOD:
            return {player, 1, "SE_batoru_good", "yellow"};
        case HANTEI_NICE:
            return {player, 0, "SE_batoru_good", "green"};
        default:
            return {player, 0, "SE_batoru_bad", "green"};
    }
}

// d is the player's level minus the enemy's, and the enemy speaks: the weaker the player, the
// prouder the line. Level 12 against 20 gives -8 and the second line; -4 to 4 counts as even.
std::string BattlePop::tauntOf(int d) {
    if (d <= -10) return "完全勝利";
    if (d <= -5) return "よゆーだわ";
    if (d <= 4) return "いい勝負";
    if (d <= 9) return "なんか負けそう…";
    return "に、にげろ～～";
}

BattlePop::BattlePop(const std::string& className) : BasePop("BattlePop") {
    auto& root = Main::root();
    const StatusManager& sm = root.pro->statusManager;
    yameruBtn = mcChild<rt::DisplayObjectContainer>("yameruBtn");
    itemBtn = mcChild<rt::DisplayObjectContainer>("itemBtn");
    tapBtn = mcChild<BattleButtonMC>("tapBtn");
    battleFieldMC = mcChild<BattleFieldMC>("battleFieldMC");
    statusPlayerMC = mcChild<StatusPlayerMC>("statusPlayerMC");
    statusEnemyMC = mcChild<StatusEnemyMC>("statusEnemyMC");
    damagePlayerMC = mcChild<DamageMC>("damagePlayerMC");
    damageEnemyMC = mcChild<DamageMC>("damageEnemyMC");
    enemySerifuMC = mcChild<rt::MovieClip>("enemySerifuMC");
    enemySerifuText = std::dynamic_pointer_cast<rt::TextField>(enemySerifuMC->childByName("enemySerifuText"));
    herumetto1MC = mcChild<rt::MovieClip>("herumetto1MC");
    herumetto2MC = mcChild<rt::MovieClip>("herumetto2MC");
    herumetto3MC = mcChild<rt::MovieClip>("herumetto3MC");
    omamori1MC = mcChild<rt::MovieClip>("omamori1MC");
    omamori2MC = mcChild<rt::MovieClip>("omamori2MC");
    powerUpDispMC = mcChild<rt::MovieClip>("powerUpDispMC");
    useLoupeDispMC = mcChild<rt::MovieClip>("useLoupeDispMC");
    // These clips appear only when their item is used, and they never take taps meant for what
    // lies under them.
    for (auto* m :
         {herumetto1MC.get(), herumetto2MC.get(), herumetto3MC.get(), omamori1MC.get(), omamori2MC.get()}) {
        m->setVisible(false);
        Tutility::toEnabled(*m, false);
    }
    Tutility::toEnabled(*battleFieldMC, false);

    setBackGround(className);

    // The judgement word is drawn above everything.
    addChild(battleFieldMC->battleMoziMC);

    // The interval is read once, as the dialog is built; startAttack tests the flag, not the
    // interval.
    if (sm.powerUpMamoriInterval > 0) {
        powerUpMamoriFlg = 1;
        powerUpDispMC->setVisible(true);
    } else {
        powerUpDispMC->setVisible(false);
    }
    if (sm.loupeInterval > 0 && sm.usingLoupeNo > 0) {
        loupeEnabledFlg = sm.usingLoupeNo;
        useLoupeDispMC->setVisible(true);
        // Loupe numbers 4 to 6 match the icons _1 to _3, so number 5 shows _2 alone.
        for (int i = 1; i <= 3; ++i)
            useLoupeDispMC->getChildByName("_" + std::to_string(i))->setVisible(sm.usingLoupeNo == i + 3);
        // With no power-up mark on show, the loupe mark takes its place in the row.
        if (!powerUpDispMC->visible()) useLoupeDispMC->setX(powerUpDispMC->x());
    } else {
        useLoupeDispMC->setVisible(false);
    }

    registButton("yameruBtn", 0.9, BTN_YAMERU);
    registButton("itemBtn", 0.9, BTN_ITEM);
    // The throw is latched on the press, not on the release, because its timing decides the
    // judgement.
    root.myClickManager->addEventListenerDown(tapBtn.get(), latch(BTN_TAP));
    root.myClickManager->setDownMeido(tapBtn.get(), 0);
}

// Also called again from startPop for some bosses, so an earlier background is taken out first.
// Index 0 keeps the new one beneath everything else in _mc.
void BattlePop::setBackGround(const std::string& className) {
    if (backGroundMC && backGroundMC->parent()) _mc->removeChild(backGroundMC.get());
    backGroundMC = std::make_shared<rt::MovieClip>(className);
    backGroundMC->setY(BACKGROUND_Y);
    _mc->addChildAt(backGroundMC, 0);
}

void BattlePop::showButtons(bool shown) {
    yameruBtn->setVisible(shown);
    itemBtn->setVisible(shown);
}

void BattlePop::startPop(int enemyNoTemp, int bossFlgTemp, int loseEventFlgTemp) {
    auto& root = Main::root();
    StatusManager& sm = root.pro->statusManager;
    Tables& tables = root.pro->dataTables;
    enemyNo = enemyNoTemp;
    bossFlg = bossFlgTemp;
    loseEventFlg = loseEventFlgTemp;
    BasePop::startPop();

    // Both levels are copied for the whole battle; damageOf works from these copies.
    playerLevel_ = sm.playerLevel;
    // This boss has a fixed level in place of the one in the fish table.
    if (bossFlg == StatusManager::BOSS_UOGAMI_2) {
        enemyLevel_ = StatusManager::UOGAMI_2_LEVEL;
        statusEnemyMC->setElement(enemyNo, bossFlg, 1);
    } else {
        enemyLevel_ = tables.getFishDataLevel(enemyNo);
        statusEnemyMC->setElement(enemyNo, bossFlg);
    }

    // A line of the fish's own wins over the one chosen by level.
    const std::string own = tables.getFishDataKoyuSerifu(enemyNo);
    enemySerifuText->setText(own.empty() ? tauntOf(playerLevel_ - enemyLevel_) : own);

    // Either event makes this a tutorial battle, without the quit and item buttons. Only event 4
    // also opens the help, and taps on the throw button are held off until play_loop has done so.
    if (eventStarted(sm, 4)) {
        tutBattleFlg = 1;
        showButtons(false);
        firstDispHelpFlg = true;
        tutHelpStart();
    } else if (eventStarted(sm, 6)) {
        tutBattleFlg = 1;
        showButtons(false);
    }

    // Must follow the event tests above, since the field is given tutBattleFlg.
    battleFieldMC->setBattle(enemyNo, tutBattleFlg, bossFlg);

    if (bossFlg > 0) {
        root.soundMaster->playBGM(tables.getBattleEventDataBGM(bossFlg));
        switch (bossFlg) {
            case StatusManager::BOSS_HOKORA_1:
                setBackGround("haikei_004");
                break;
            case StatusManager::BOSS_HOKORA_2:
                setBackGround("haikei_005");
                break;
            case StatusManager::BOSS_HOKORA_3:
                setBackGround("haikei_006");
                break;
            case StatusManager::BOSS_HOKORA_4:
                setBackGround("haikei_008");
                break;
            default:
                break;
        }
        // A boss number beyond the stored list counts as having no life kept.
        const int stored = bossFlg < static_cast<int>(sm.bossLifeVec.size())
                               ? sm.bossLifeVec[static_cast<std::size_t>(bossFlg)]
                               : StatusManager::BOSS_LIFE_STANDBY;
        // Damage carries over from an earlier battle only for bosses whose table entry says so,
        // and only when a life has been stored; otherwise the enemy keeps the life setElement gave
        // it.
        if (tables.getBattleEventDataDamageKeizoku(bossFlg) == 1 &&
            stored != StatusManager::BOSS_LIFE_STANDBY)
            statusEnemyMC->setTotyuLife(stored);
    } else if (loseEventFlg == 1) {
        root.soundMaster->playBGM("BGM_nusi01");
        // play_loop does not bring the buttons back while loseEventFlg is 1, so this battle cannot
        // be left by them.
        showButtons(false);
    } else if (enemyNo >= StatusManager::MIDBOSS_1 && enemyNo <= StatusManager::MIDBOSS_1 + 4) {
        // The five enemy numbers from MIDBOSS_1 on share this music.
        root.soundMaster->playBGM("BGM_batoru02");
    } else {
        root.soundMaster->playBGM("BGM_batoru01");
    }
}

void BattlePop::play_loop() {
    BasePop::play_loop();
    const int fps = Main::root().fps;
    const StatusManager& sm = Main::root().pro->statusManager;

    // The tweens only latch their end; the icon is put away here, outside the tween's own step.
    if (heruAnimHelper && animHeruElementMC) {
        heruAnimHelper->play_loop();
        // The fade runs by the frame rate, not by the length of the rise: at 30 fps the 24 steps
        // take off 0.8, and endIcon hides the rest.
        animHeruElementMC->setAlpha(animHeruElementMC->alpha() - 1.0 / fps);
        if (heruEnded_) heruCallBack();
    }
    if (omaAnimHelper && animOmaElementMC) {
        omaAnimHelper->play_loop();
        animOmaElementMC->setAlpha(animOmaElementMC->alpha() - 1.0 / fps);
        if (omaEnded_) omaCallBack();
    }

    // Waits half a second before the help: at 30 fps the count must pass 15. Setting it to -1
    // makes this happen once, and taps return even when no openHelp was given.
    if (tutBattleFlg == 1 && firstDispHelpFlg && tutDelayCnt != -1) {
        ++tutDelayCnt;
        if (tutDelayCnt > fps * 0.5) {
            tutDelayCnt = -1;
            if (openHelp) openHelp(HELP_CATEGORY_BATTLE);
            tutHelpEnd();
        }
    }

    if (hanteiStat == HANTEI_DELAY_TIME) {
        ++delayCnt;
        // A fifth of a second, or 6 frames at 30 fps.
        if (delayCnt >= fps * 0.2) {
            delayCnt = 0;
            hanteiStat = HANTEI_TAIKI;
            // The life is tested here and not at the throw, so that the animation plays out before
            // a defeat shows. The lose event turns off all taps and goes to its own state; an
            // ordinary defeat only raises loseFlg for the owner.
            if (sm.playerLife <= 0) {
                if (loseEventFlg == 1) {
                    Tutility::toEnabled(*this, false);
                    hanteiStat = HANTEI_LOSE_EVENT;
                } else {
                    loseFlg = 1;
                }
            }
            battleFieldMC->battleMoriMC->setVisible(true);
            tapBtn->setScale(1);
            tapBtn->changeThrowMori();
            // The switch below takes this 5 in the same step, puts the weapon back in hand and
            // returns to 0.
            tapBtn->throwFlg = 5;
            // The worn helmet stays until its last charge is spent.
            if (itemUseHeruFlg && heruSyouhiCnt >= heruCnt) tapBtn->herumettoMC->setVisible(false);
        }
    }

    if (hanteiStat == HANTEI_TAIKI) enemySerifuMC->setVisible(true);

    statusPlayerMC->play_loop();
    statusEnemyMC->play_loop();
    damagePlayerMC->play_loop();
    damageEnemyMC->play_loop();

    // startAttack sets 1; the following steps go to 2, 3 and then 4, where the second throwing
    // picture is set. It rests at 4 until the end of the pause sets 5.
    switch (tapBtn->throwFlg) {
        case 5:
            tapBtn->changeHaveMori();
            tapBtn->throwFlg = 0;
            break;
        case 1:
        case 2:
            ++tapBtn->throwFlg;
            break;
        case 3:
            tapBtn->throwFlg = 4;
            tapBtn->changeThrowMori2();
            break;
        default:
            break;
    }

    // The field also moves during the pause, and the buttons return with it, except in a tutorial
    // or lose event.
    if ((hanteiStat == HANTEI_TAIKI || hanteiStat == HANTEI_DELAY_TIME) && loseFlg == 0) {
        battleFieldMC->play_loop();
        if (!yameruBtn->visible() && tutBattleFlg == 0 && loseEventFlg == 0) showButtons(true);
    } else if (victoryFlg == 1) {
        // A won battle starts no pause from here, so the life test above is not reached: when one
        // throw brings both sides to 0, the player wins.
        showButtons(false);
        battleFieldMC->playAnimMori();
        if (battleFieldMC->victoryEnsyutuStat == 1 && battleFieldMC->moriAnimCnt == 9)
            statusEnemyMC->alphaDownFlg = 1;
        if (battleFieldMC->victoryEnsyutuStat == 2 && tapBtn->throwFlg == 4) tapBtn->changeVictory();
    } else if (hanteiStat != HANTEI_FUKKATSU) {
        battleFieldMC->playAnimMori();
        if (hanteiStat != HANTEI_LOSE_EVENT && hanteiStat != HANTEI_LOSE_EVENT_WAIT &&
            battleFieldMC->battleMoriFlg == 0) {
            // The throw animation has ended, so the pause begins. While loseFlg is 1, HANTEI_TAIKI
            // also leads here, so the pause repeats and the life is tested anew; once the player
            // is revived and loseFlg cleared, its end lets the battle go on.
            hanteiStat = HANTEI_DELAY_TIME;
            battleFieldMC->battleMoriMC->setVisible(false);
        }
    }
}

void BattlePop::startAttack() {
    // A tap during a throw, the pause or a defeat is dropped. Storing the judgement in hanteiStat
    // below is what shuts out further taps until play_loop returns to HANTEI_TAIKI.
    if (hanteiStat != HANTEI_TAIKI || loseFlg == 1) return;
    auto& root = Main::root();
    StatusManager& sm = root.pro->statusManager;
    tapBtn->setScale(0.9);
    showButtons(false);
    hanteiStat = battleFieldMC->checkHantei();
    enemySerifuMC->setVisible(false);
    // A tutorial throw cannot miss; this must come before the damage is worked out.
    if (tutBattleFlg == 1 && hanteiStat == HANTEI_BAD) hanteiStat = HANTEI_NICE;

    const bool helmetLeft = itemUseHeruFlg && heruSyouhiCnt < heruCnt;
    // The lose event comes first, so neither helmet nor charm can soften its damage or lose a
    // charge to it.
    if (loseEventFlg == 1) {
        const Damage d = loseEventDamageOf(hanteiStat, sm.playerLifeMax);
        root.soundMaster->playSE(d.sound);
        damagePlayerMC->setDamage(d.player, hanteiStat);
        damageEnemyMC->setDamage(d.enemy, hanteiStat);
        statusPlayerMC->addDamage(d.player, "green");
        statusEnemyMC->addDamage(d.enemy, d.enemyColor);
    } else if (hanteiStat == HANTEI_BAD && helmetLeft) {
        absorbBad();
    } else {
        // A charm acts only while it has charges. The defence charm multiplies with the power-up,
        // so both can lower or raise the same damage.
        const bool charm = omamoriFlg > 0 && omaSyouhiCnt < omaCnt;
        double playerFactor = powerUpMamoriFlg == 1 ? POWER_UP_MAMORI_BAIRITU : 1;
        double enemyFactor = 1;
        if (charm && omamoriFlg == 1) playerFactor *= ITEM_OMAMORI_BAIRITU_BOGYO;
        if (charm && omamoriFlg == 2) enemyFactor *= ITEM_OMAMORI_BAIRITU_KOUGEKI;
        const Damage d = damageOf(hanteiStat, playerLevel_, enemyLevel_, playerFactor, enemyFactor);
        root.soundMaster->playSE(d.sound);
        damagePlayerMC->setDamage(d.player, hanteiStat);
        damageEnemyMC->setDamage(d.enemy, hanteiStat);
        statusPlayerMC->addDamage(d.player, "green");
        statusEnemyMC->addDamage(d.enemy, d.enemyColor);
        // A charge goes only on a throw the charm acted on.
        if (charm && ((omamoriFlg == 1 && d.player > 0) || (omamoriFlg == 2 && d.enemy > 0))) {
            // A critical throw costs the player 0 and so keeps a defence charge; a bad one costs
            // the enemy 0 and keeps an attack charge.
            ++omaSyouhiCnt;
            if (animOmaElementMC) omaCallBack();
            animOmaElementMC = useOmamoriMC->childByName("_" + std::to_string(omaSyouhiCnt));
            riseIcon(omaAnimHelper, animOmaElementMC, alive_.wrap([this] { omaEnded_ = true; }));
        }
    }
    // Tested after the damage and before animMoriStart, which needs to know whether this throw
    // wins.
    if (statusEnemyMC->enemyHp <= 0) victoryFlg = 1;
    battleFieldMC->animMoriStart(hanteiStat, victoryFlg);
    tapBtn->changeThrowMori();
    tapBtn->throwFlg = 1;
}

// The icon climbs HERU_RISE from where it stands, from y 100 to 50 for example. end should only
// set a flag, because it runs inside the helper's own step and endIcon destroys the helper. With
// no icon the helper is left as it was.
void BattlePop::riseIcon(std::unique_ptr<EasingAnimHelper>& helper, std::shared_ptr<rt::DisplayObject>& icon,
                         std::function<void()> end) {
    if (!icon) return;
    helper = std::make_unique<EasingAnimHelper>();
    helper->setEaseInOutSine(icon, HERU_ANIM_FRAMES, {icon->x(), icon->y()},
                             {icon->x(), icon->y() - HERU_RISE}, std::move(end));
}

void BattlePop::endIcon(std::unique_ptr<EasingAnimHelper>& helper, std::shared_ptr<rt::DisplayObject>& icon) {
    if (helper) {
        helper->resetAnim();
        helper.reset();
    }
    if (icon) {
        // Full alpha is restored under cover of hiding, so that useHeru can show the same icon
        // again for the next helmet.
        icon->setAlpha(1);
        icon->setVisible(false);
    }
    icon.reset();
}

// Takes the place of all damage for a bad throw: neither side loses life and one helmet charge
// goes. The caller has checked that a charge is left.
void BattlePop::absorbBad() {
    auto& root = Main::root();
    // A second absorbed throw ends the icon still rising from the first.
    if (animHeruElementMC) heruCallBack();
    ++heruSyouhiCnt;
    // The count is raised first, so the first charge spent lifts icon _1.
    animHeruElementMC = useHerumettoMC->childByName("_" + std::to_string(heruSyouhiCnt));
    riseIcon(heruAnimHelper, animHeruElementMC, alive_.wrap([this] { heruEnded_ = true; }));
    root.soundMaster->playSE("SE_item_use_heru");
    tapBtn->herumettoMC->gotoAndPlay(2);
}

void BattlePop::heruCallBack() {
    heruEnded_ = false;
    endIcon(heruAnimHelper, animHeruElementMC);
}

// Beyond ending the icon, this hides the whole charm clip once all charges are counted as spent.
void BattlePop::omaCallBack() {
    omaEnded_ = false;
    endIcon(omaAnimHelper, animOmaElementMC);
    if (useOmamoriMC && omaSyouhiCnt >= omaCnt) useOmamoriMC->setVisible(false);
}

int BattlePop::getEnemyHp() const {
    return statusEnemyMC->enemyHp;
}

void BattlePop::reLoadStatus() {
    statusPlayerMC->reLoadStatus();
}

void BattlePop::tutHelpStart() {
    Tutility::toEnabled(*tapBtn, false);
}

void BattlePop::tutHelpEnd() {
    Tutility::toEnabled(*tapBtn, true);
}

void BattlePop::closePop() {
    BasePop::closePop();
}

void BattlePop::tapEnabled(bool tapFlg) {
    for (auto* b : {yameruBtn.get(), static_cast<rt::DisplayObjectContainer*>(tapBtn.get()), itemBtn.get()})
        Tutility::toEnabled(*b, tapFlg);
}

// Starts the item's effect, then takes one from the stock. The held count is not tested here, so
// the caller must offer only items the player has.
void BattlePop::useItem(int itemNo) {
    StatusManager& sm = Main::root().pro->statusManager;
    switch (itemNo) {
        case StatusManager::ITEM_BATTLE_UOBITAN_1:
        case StatusManager::ITEM_BATTLE_UOBITAN_2:
        case StatusManager::ITEM_BATTLE_UOBITAN_3:
            itemUseUobitanFlg = true;
            battleFieldMC->useUobitan(itemNo);
            break;
        case StatusManager::ITEM_BATTLE_HERU_1:
        case StatusManager::ITEM_BATTLE_HERU_2:
        case StatusManager::ITEM_BATTLE_HERU_3:
            itemUseHeruFlg = true;
            // The helmets' item numbers 4, 5 and 6 become ranks 1, 2 and 3.
            useHeru(itemNo - 3);
            tapBtn->useHeru(itemNo - 3);
            break;
        case StatusManager::ITEM_BATTLE_OMAMORI_1:
            omamoriFlg = 1;
            itemUseOmamoriFlg = true;
            useOmamori(1);
            break;
        case StatusManager::ITEM_BATTLE_OMAMORI_2:
            omamoriFlg = 2;
            itemUseOmamoriFlg = true;
            useOmamori(2);
            break;
        case StatusManager::ITEM_BATTLE_OMAMORI_3:
            omamoriFukkatuFlg = 1;
            useOmamori(3);
            break;
        default:
            // Returns before the stock is touched, so an item with no effect in battle costs
            // nothing.
            return;
    }
    sm.addItem2(itemNo, -1);
}

void BattlePop::useHeru(int rank) {
    Main::root().soundMaster->playSE("SE_item_use_uo");
    // A new helmet starts its own count; charges left on an earlier one are not added.
    heruSyouhiCnt = 0;
    heruCnt = rank == 1   ? StatusManager::ITEM_HERU_1
              : rank == 2 ? StatusManager::ITEM_HERU_2
                          : StatusManager::ITEM_HERU_3;
    useHerumettoMC = rank == 1 ? herumetto1MC : rank == 2 ? herumetto2MC : herumetto3MC;
    useHerumettoMC->setVisible(true);
    for (int i = 1; i <= heruCnt; ++i)
        if (auto* icon = useHerumettoMC->getChildByName("_" + std::to_string(i))) icon->setVisible(true);
}

void BattlePop::useOmamori(int rank) {
    auto& root = Main::root();
    StatusManager& sm = root.pro->statusManager;
    root.soundMaster->playSE("SE_omamori");
    if (rank == 1 || rank == 2) {
        // Both charms share this count, the limit and the clip, so the one used last is the one in
        // force.
        omaSyouhiCnt = 0;
        omaCnt = rank == 1 ? StatusManager::ITEM_OMAMORI_BOGYO : StatusManager::ITEM_OMAMORI_KOUGEKI;
        useOmamoriMC = rank == 1 ? omamori1MC : omamori2MC;
        useOmamoriMC->setVisible(true);
    } else if (rank == 3) {
        // The revival enters at the pause, whose end tests the life again; the life added below
        // must be there by then.
        hanteiStat = HANTEI_DELAY_TIME;
        tapEnabled(true);
        // Half the maximum with halves going up: 25 gives 13. The panel is refreshed after it to
        // show the new value.
        sm.addPlayerDamage(static_cast<int>(std::floor(sm.playerLifeMax / 2.0 + 0.5)));
        reLoadStatus();
    }
}

void BattlePop::_delete() {
    // The life the battle left is kept by the next save.
    Main::root().pro->statusManager.onFlush("battle");
    Tutility::_stopAllMovieClips(*this);
    Main::root().myClickManager->removeEventListenerAll(this);
    // The parts clean up while the tree still stands; BasePop::_delete then empties it and lets go
    // of _mc. The pointers are dropped last.
    if (statusPlayerMC) statusPlayerMC->_delete();
    if (statusEnemyMC) statusEnemyMC->_delete();
    if (damagePlayerMC) damagePlayerMC->_delete();
    if (damageEnemyMC) damageEnemyMC->_delete();
    if (battleFieldMC) battleFieldMC->_delete();
    if (tapBtn) tapBtn->_delete();
    heruAnimHelper.reset();
    omaAnimHelper.reset();
    animHeruElementMC.reset();
    animOmaElementMC.reset();
    if (backGroundMC) backGroundMC->removeChildren();
    BasePop::_delete();
    backGroundMC.reset();
    statusPlayerMC.reset();
    statusEnemyMC.reset();
    damagePlayerMC.reset();
    damageEnemyMC.reset();
    battleFieldMC.reset();
    tapBtn.reset();
}

/*
 * Runs the level-up notice as a short sequence held in animStat: a half-second wait, the timeline
 * with the spinning diver, then a resting state in which the close button is shown. startPop fills
 * in the figures and takes down a rectangle advert that is showing; closePop puts it back only in
 * that case. The waits are counted in calls of play_loop, so it has to run once a frame.
 */
#include "Pop/LevelUpPop.h"

#include "Main.h"
#include "Tables.h"
#include "engine/display/TextField.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/LevelUpPlayerMC.h"
#include "system/Ad/AdManager.h"
#include "system/MyClickManager.h"

LevelUpPop::LevelUpPop() : BasePop("LevelUpPop") {
    closeBtn = mcChild<rt::DisplayObjectContainer>("closeBtn");
    closeBtnAnim = _mc->childByName("closeBtnAnim");
    lightMC = _mc->childByName("lightMC");
    playerTapAreaMC = _mc->childByName("playerTapAreaMC");
    levelMC = mcChild<rt::MovieClip>("levelMC");
    levelText = std::dynamic_pointer_cast<rt::TextField>(
        levelMC->getChild<rt::MovieClip>("_in")->childByName("level"));
    auto* status = _mc->getChild<rt::MovieClip>("statusMC");
    beforeHP = std::dynamic_pointer_cast<rt::TextField>(status->childByName("beforeHP"));
    afterHP = std::dynamic_pointer_cast<rt::TextField>(status->childByName("afterHP"));
    levelUpPlayerMC = mcChild<LevelUpPlayerMC>("levelUpPlayerMC");
    // The real button stays hidden until the timeline has ended; closeBtnAnim is seen in its place
    // and state 3 begins with the swap.
    closeBtn->setVisible(false);
    Tutility::toEnabled(*closeBtnAnim, false);
    registButton("closeBtn", 0.9, BTN_CLOSE);
    registClick("playerTapAreaMC", BTN_PLAYER);
    Main::root().myClickManager->setDownMeido(playerTapAreaMC.get(), 0);
}

void LevelUpPop::startPop(int levelUpTemp) {
    auto& root = Main::root();
    const StatusManager& sm = root.pro->statusManager;
    Tables& tables = root.pro->dataTables;
    BasePop::startPop();
    levelText->setText(std::to_string(sm.playerLevel));
    // The stored level is already the new one here, so the old one is found by subtraction: level
    // 7 after 2 level-ups compares the base HP of levels 5 and 7.
    beforeHP->setText(std::to_string(tables.getRankDataBaseHP(sm.playerLevel - levelUpTemp)));
    afterHP->setText(std::to_string(tables.getRankDataBaseHP(sm.playerLevel)));
    firstLevelUpFlg = sm.playerLevel == 2 ? 1 : 0;
    if (root.adManager->isShownRectan()) {
        rectanMode = 1;
        root.adManager->closeRectan();
    }
}

void LevelUpPop::closePop() {
    BasePop::closePop();
    if (rectanMode == 1) Main::root().adManager->showRectan();
}

void LevelUpPop::play_loop() {
    BasePop::play_loop();
    auto& root = Main::root();
    const int fps = root.fps;
    lightMC->setRotation(lightMC->rotation() + LIGHT_TURN);
    switch (animStat) {
        case 1:
            // At 30 frames a second the count has to pass 15, so the 16th visit starts the
            // timeline.
            if (++delayCnt > fps * 0.5) {
                delayCnt = 0;
                animStat = 2;
                _mc->gotoAndPlay(2);
                levelUpPlayerMC->startAnim();
            }
            break;
        case 2:
            levelUpPlayerMC->animSyori();
            if (_mc->currentFrame() == LEVEL_SE_FRAME) root.soundMaster->playSE("SE_levelup");
            if (_mc->currentFrame() >= _mc->totalFrames()) {
                // Asked for once at most, since the state moves on in the same visit.
                if (firstLevelUpFlg == 1 && root.pro->statusManager.gachaKaihouStat == 1)
                    kaiwaRequest = FIRST_LEVEL_UP_KAIWA;
                animStat = 3;
                closeBtn->setVisible(true);
                closeBtnAnim->setVisible(false);
            }
            break;
        case 3:
            levelUpPlayerMC->animSyori();
            // State 1 left the count at 0; at 30 frames a second the level clip replays on every
            // 181st visit.
            if (++delayCnt > fps * 6) {
                delayCnt = 0;
                levelMC->gotoAndPlay(2);
            }
            break;
        default:
            break;
    }
}

void LevelUpPop::animPlay() {
    // A tap during a spin is ignored; only a diver resting on the last frame starts again.
    if (levelUpPlayerMC->animFrame == LevelUpPlayerMC::ANIM_LAST) levelUpPlayerMC->startAnim();
}

void LevelUpPop::_delete() {
    if (levelUpPlayerMC) levelUpPlayerMC->_delete();
    BasePop::_delete();
    levelUpPlayerMC.reset();
    levelText.reset();
    beforeHP.reset();
    afterHP.reset();
}

#include "mc/StatusEnemyMC.h"

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/HpGageMC.h"
#include "system/MyClickManager.h"

RT_BIND_CLASS(StatusEnemyMC, "StatusEnemyMC");

StatusEnemyMC::StatusEnemyMC() : rt::MovieClip("StatusEnemyMC") {
    level = std::dynamic_pointer_cast<rt::TextField>(childByName("level"));
    gageMC = std::dynamic_pointer_cast<HpGageMC>(childByName("gageMC"));
    enemyMC = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(childByName("enemyMC"));
}

void StatusEnemyMC::setElement(int enemyNoTemp, int bossFlgTemp, int saisyukeitaiFlgTemp) {
    auto& root = Main::root();
    Tables& tables = root.pro->dataTables;
    const StatusManager& sm = root.pro->statusManager;
    enemyNo = enemyNoTemp;
    bossFlg = bossFlgTemp;
    saisyukeitaiFlg = saisyukeitaiFlgTemp;
    enemyKey = tables.getFishDataFishKey(enemyNo);
    if (enemyKey == ICON_KEY_REPLACED) enemyKey = ICON_KEY_SHOWN;
    int life = 0;
    if (saisyukeitaiFlg == 1) {
        enemyLevel = StatusManager::UOGAMI_2_LEVEL;
        life = StatusManager::UOGAMI_2_LIFE;
    } else {
        enemyLevel = tables.getFishDataLevel(enemyNo);
        life = tables.getFishDataLife(enemyNo);
    }
    enemyHp = life;
    level->setText(std::to_string(enemyLevel));
    gageMC->setHp(life, life);
    gageMC->hiddenHpText();

    enemyMC->removeChildren();
    auto icon = std::make_shared<rt::Bitmap>(root.bitmapDataMaster->getFishIcon(enemyKey));
    if (const auto& d = icon->bitmapData()) {
        icon->setX(-d->width() / 2.0);
        icon->setY(-d->height() / 2.0);
    }
    enemyMC->addChild(icon);

    const bool caught = enemyNo >= 0 && enemyNo < static_cast<int>(sm.watchFishVec.size()) &&
                        sm.watchFishVec[static_cast<std::size_t>(enemyNo)] > 0;
    const bool shownBoss =
        bossFlg == StatusManager::BOSS_HOKORA_1 || bossFlg == StatusManager::BOSS_HOKORA_2 ||
        bossFlg == StatusManager::BOSS_HOKORA_3 || bossFlg == StatusManager::BOSS_HOKORA_4 ||
        bossFlg == StatusManager::BOSS_UOGAMI || bossFlg == StatusManager::BOSS_UOGAMI_2 ||
        bossFlg == StatusManager::BOSS_LAST_KAME;
    shadowed = !caught && !shownBoss;
    if (shadowed) root.pro->changeShadow(*enemyMC);
}

void StatusEnemyMC::addDamage(int damageNum, const std::string& damageColor) {
    gageMC->addDamage(damageNum, damageColor);
    enemyHp = gageMC->hp;
}

void StatusEnemyMC::setTotyuLife(int lifeTemp) {
    enemyHp = lifeTemp;
    const int max = saisyukeitaiFlg == 1 ? StatusManager::UOGAMI_2_LIFE
                                         : Main::root().pro->dataTables.getFishDataLife(enemyNo);
    gageMC->setHp(max, lifeTemp);
}

void StatusEnemyMC::play_loop() {
    gageMC->play_loop();
}

void StatusEnemyMC::_delete() {
    Tutility::_stopAllMovieClips(*this);
    Main::root().myClickManager->removeEventListenerAll(this);
    if (gageMC) gageMC->_delete();
    if (enemyMC) enemyMC->removeChildren();
    removeChildren();
    gageMC.reset();
    enemyMC.reset();
    level.reset();
}

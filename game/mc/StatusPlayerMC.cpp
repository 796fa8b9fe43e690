#include "mc/StatusPlayerMC.h"

#include "Main.h"
#include "engine/assets/Library.h"
#include "engine/display/Bitmap.h"
#include "engine/display/TextField.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"
#include "mc/HpGageMC.h"
#include "system/MyClickManager.h"

RT_BIND_CLASS(StatusPlayerMC, "StatusPlayerMC");

StatusPlayerMC::StatusPlayerMC() : rt::MovieClip("StatusPlayerMC") {
    auto& root = Main::root();
    const StatusManager& sm = root.pro->statusManager;
    level = std::dynamic_pointer_cast<rt::TextField>(childByName("level"));
    gageMC = std::dynamic_pointer_cast<HpGageMC>(childByName("gageMC"));
    playerMC = std::dynamic_pointer_cast<rt::MovieClip>(childByName("playerMC"));
    auto* head = playerMC->getChildByName("head")->asContainer();
    head->removeChildren();
    auto bmp = std::make_shared<rt::Bitmap>(root.bitmapDataMaster->getSoubiHeadSh(sm.playerSoubiHead, 1));
    if (const auto& d = bmp->bitmapData()) {
        bmp->setX(-d->width() / 2.0);
        bmp->setY(-d->height() / 2.0);
    }
    head->addChild(bmp);
    level->setText(std::to_string(sm.playerLevel));
    gageMC->setHp(sm.playerLifeMax, sm.playerLife);
    gageMC->hiddenHpText();
}

void StatusPlayerMC::reLoadStatus() {
    const StatusManager& sm = Main::root().pro->statusManager;
    gageMC->setHp(sm.playerLifeMax, sm.playerLife);
}

void StatusPlayerMC::addDamage(int damageNum, const std::string& damageColor) {
    Main::root().pro->statusManager.addPlayerDamage(-damageNum);
    gageMC->addDamage(damageNum, damageColor);
}

void StatusPlayerMC::play_loop() {
    gageMC->play_loop();
}

void StatusPlayerMC::_delete() {
    Tutility::_stopAllMovieClips(*this);
    Main::root().myClickManager->removeEventListenerAll(this);
    if (gageMC) gageMC->_delete();
    if (playerMC) playerMC->removeChildren();
    removeChildren();
    gageMC.reset();
    playerMC.reset();
    level.reset();
}

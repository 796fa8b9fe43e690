#include "mc/BattleButtonMC.h"

#include <string>

#include "Main.h"
#include "engine/assets/Library.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"

RT_BIND_CLASS(BattleButtonMC, "BattleButtonMC");

namespace {
std::shared_ptr<rt::Bitmap> holderBitmap(rt::MovieClip& parent, const char* name) {
    auto* holder = parent.getChildByName(name)->asContainer();
    holder->removeChildren();
    auto bmp = std::make_shared<rt::Bitmap>();
    holder->addChild(bmp);
    return bmp;
}

void centre(rt::Bitmap& b, const std::shared_ptr<rt::BitmapData>& d) {
    b.setBitmapData(d);
    if (!d) return;
    b.setX(-d->width() / 2.0);
    b.setY(-d->height() / 2.0);
}
}  // namespace

BattleButtonMC::BattleButtonMC() : rt::MovieClip("BattleButtonMC") {
    auto& root = Main::root();
    const StatusManager& sm = root.pro->statusManager;
    auto& bitmaps = *root.bitmapDataMaster;
    playerMC = std::dynamic_pointer_cast<rt::MovieClip>(childByName("playerMC"));
    herumettoMC = std::dynamic_pointer_cast<rt::MovieClip>(childByName("herumettoMC"));
    head = holderBitmap(*playerMC, "head");
    body = holderBitmap(*playerMC, "body");
    body2 = holderBitmap(*playerMC, "body2");
    Tutility::toEnabled(*playerMC, false);
    bmpHead = bitmaps.getSoubiHeadSh(sm.playerSoubiHead, POSE_HEAD);
    bmpBodyHave = bitmaps.getSoubiBodySh(sm.playerSoubiBody, POSE_HAVE);
    bmpBodyThrow = bitmaps.getSoubiBodySh(sm.playerSoubiBody, POSE_THROW);
    bmpBodyAfter = bitmaps.getSoubiBodySh(sm.playerSoubiBody, POSE_AFTER);
    bmp2Body = bitmaps.getSoubiBody2Sh(sm.playerSoubiBody, POSE_BODY2);
    centre(*head, bmpHead);
    centre(*body, bmpBodyHave);
    centre(*body2, bmp2Body);
    Tutility::toEnabled(*herumettoMC, false);
    auto* in = herumettoMC->getChild<rt::MovieClip>("_in");
    for (int r = 1; r <= 3; ++r) in->getChildByName("heru" + std::to_string(r))->setVisible(false);
}

void BattleButtonMC::showBody(const std::shared_ptr<rt::BitmapData>& d) {
    centre(*body, d);
}

void BattleButtonMC::changeThrowMori() {
    showBody(bmpBodyThrow);
}
void BattleButtonMC::changeThrowMori2() {
    showBody(bmpBodyAfter);
}
void BattleButtonMC::changeVictory() {
    showBody(bmpBodyAfter);
}
void BattleButtonMC::changeHaveMori() {
    showBody(bmpBodyHave);
}

void BattleButtonMC::useHeru(int rank) {
    herumettoMC->setVisible(true);
    auto* in = herumettoMC->getChild<rt::MovieClip>("_in");
    for (int r = 1; r <= 3; ++r) in->getChildByName("heru" + std::to_string(r))->setVisible(r == rank);
}

void BattleButtonMC::_delete() {
    if (playerMC) {
        for (const char* n : {"head", "body", "body2"})
            if (auto* c = playerMC->getChildByName(n)) c->asContainer()->removeChildren();
        playerMC->removeChildren();
    }
    if (herumettoMC) herumettoMC->removeChildren();
    removeChildren();
    head.reset();
    body.reset();
    body2.reset();
    bmpHead.reset();
    bmpBodyHave.reset();
    bmpBodyThrow.reset();
    bmpBodyAfter.reset();
    bmp2Body.reset();
    playerMC.reset();
    herumettoMC.reset();
}

/*
 * Animates a fish as a strip of pictures shown in turn, with a sight over it when targeted and an
 * eye for its shadow form. setElement or resetFish loads the strip through fillStrip; animSyori
 * then steps through it whatever the facing, moving the eye along with the picture. changeShadow
 * and endShadow work as a pair around the saved colour transform. Table rows are found by fishNo,
 * pictures by fishKey.
 */
#include "npc/NpcFriendFishBase.h"

#include <string>

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "engine/core/Log.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"

NpcFriendFishBase::NpcFriendFishBase(std::string_view symbolName) : NpcFriendClip(symbolName) {
    npcStatus = NPC_FRIEND_FISH;
    auto& lib = rt::Library::current();
    // An empty clip is used when there is no such symbol, so setTarget and endTarget need no null
    // test.
    if (lib.hasSymbol("ScopeDispMC") || rt::ClassRegistry::instance().find("ScopeDispMC"))
        scopeDispMC = lib.create("ScopeDispMC");
    else
        scopeDispMC = std::make_shared<rt::MovieClip>();
    // The sight shown over the fish while it is in reach.
    scopeDispMC->setName("scopeDispMC");
    scopeDispMC->setVisible(false);
}

void NpcFriendFishBase::placedInField() {
    NpcFriendClip::placedInField();
    // charaNo is known only after the base call; a setElement run from a constructor still reads
    // the facing with charaNo 0.
    setDefHoukou(Main::root().pro->dataTables.getFieldCharacterDataDefHoukou(charaNo));
}

void NpcFriendFishBase::fillStrip() {
    BitmapDataMaster& bitmaps = *Main::root().bitmapDataMaster;
    bmpFishVec.clear();
    // Pictures are numbered from 1 and end at the first missing one: if 1 to 4 exist and 5 does
    // not, komaNum is 4 and the indexes are 0 to 3.
    for (int k = 1;; ++k) {
        auto b = bitmaps.getFishBitMap(fishKey, k);
        if (!b) break;
        bmpFishVec.push_back(b);
    }
    komaNum = static_cast<int>(bmpFishVec.size());
    if (komaNum == 0)
        rt::Log::warning("NpcFriendFishBase: " + name() + " has no picture of fish key " +
                         std::to_string(fishKey));
}

void NpcFriendFishBase::setElement(int fishNoTemp, rt::DisplayObjectContainer* friendMCTemp,
                                   int uogamiYamiochiFlgTemp) {
    Tables& tables = Main::root().pro->dataTables;
    fishNo = fishNoTemp;
    friend_ = friendMCTemp;
    fishKey = tables.getFishDataFishKey(fishNo);
    uogamiYamiochiFlg = uogamiYamiochiFlgTemp;
    // This must come before fillStrip. fishNo stays, so eye lookups still use the fish's own rows.
    if (uogamiYamiochiFlg == 1) fishKey = FALLEN_GOD_KEY;
    friendBmp = std::make_shared<rt::Bitmap>();
    fillStrip();
    if (friend_) {
        friend_->removeChildren();
        friend_->addChild(friendBmp);
    }
    if (komaNum > 0) friendBmp->setBitmapData(bmpFishVec[0]);
    setDefHoukou(tables.getFieldCharacterDataDefHoukou(charaNo));
}

void NpcFriendFishBase::placeEye(int frame) {
    if (!fishEyeMC) return;
    Tables& tables = Main::root().pro->dataTables;
    fishEyeMC->setX(-tables.getFishEyeDataEyeX(fishNo, frame));
    fishEyeMC->setY(tables.getFishEyeDataEyeY(fishNo, frame));
}

void NpcFriendFishBase::animSyori() {
    if (++frameCnt < animFrameNum) return;
    frameCnt = 0;
    if (komaNum == 0) return;
    friendBmp->setBitmapData(bmpFishVec[static_cast<std::size_t>(komaCnt)]);
    if (fishEyeMC && currentEyeKomaCnt != komaCnt) {
        currentEyeKomaCnt = komaCnt;
        // The eye table counts frames from 1 while komaCnt counts from 0. Placing the eye before
        // the increment keeps it with the picture just shown.
        placeEye(komaCnt + 1);
    }
    if (++komaCnt >= komaNum) komaCnt = 0;
}

void NpcFriendFishBase::setTarget() {
    scopeDispMC->setVisible(true);
    if (scopeDispMC->parent() == this) removeChild(scopeDispMC.get());
    addChild(scopeDispMC);
}

void NpcFriendFishBase::endTarget() {
    if (!scopeDispMC->visible()) return;
    scopeDispMC->setVisible(false);
    if (scopeDispMC->parent() == this) removeChild(scopeDispMC.get());
}

void NpcFriendFishBase::resetFish(int fishNoTemp) {
    fishNo = fishNoTemp;
    fishKey = Main::root().pro->dataTables.getFishDataFishKey(fishNo);
    if (fishEyeMC) {
        if (fishEyeMC->parent() == this) removeChild(fishEyeMC.get());
        fishEyeMC.reset();
    }
    currentEyeKomaCnt = 1;
    if (friend_ && friendBmp && friendBmp->parent() == friend_) friend_->removeChild(friendBmp.get());
    friendBmp = std::make_shared<rt::Bitmap>();
    fillStrip();
    if (komaNum > 0) {
        friendBmp->setBitmapData(bmpFishVec[0]);
        // A picture 120 wide and 80 high is placed at -60, -40, which centres it on the clip's
        // origin.
        friendBmp->setX(-bmpFishVec[0]->width() / 2.0);
        friendBmp->setY(-bmpFishVec[0]->height() / 2.0);
    }
    if (friend_) {
        friend_->addChild(friendBmp);
        friend_->setX(0);
        friend_->setY(0);
    }
    // komaCnt survives the change of fish, so a count of 5 with a new strip of 4 goes back to 0;
    // animSyori would otherwise index past the end.
    if (komaCnt >= komaNum) komaCnt = 0;
}

void NpcFriendFishBase::changeShadow() {
    if (!friend_) return;
    Main& root = Main::root();
    // The colours are saved before Pro changes them, since endShadow hands them back.
    currentColorTransform = friend_->colorTransform();
    root.pro->changeShadow(*friend_);
    Tables& tables = root.pro->dataTables;
    if (tables.getFishEyeDataBlankEye(fishNo) == 1) return;
    const std::string eye = "fishEyeMC" + std::to_string(tables.getFishEyeDataSyurui(fishNo));
    auto& lib = rt::Library::current();
    if (!lib.hasSymbol(eye) && !rt::ClassRegistry::instance().find(eye)) {
        rt::Log::warning("NpcFriendFishBase: no eye clip " + eye + "; " + name() + " stays without an eye");
        return;
    }
    if (fishEyeMC && fishEyeMC->parent() == this) removeChild(fishEyeMC.get());
    fishEyeMC = lib.create(eye);
    placeEye(1);
    fishEyeMC->setScaleX(-1);
    // The eye goes just above the fish and so below a sight already showing; if friend_ is not a
    // direct child, it goes on top.
    addChildAt(fishEyeMC, friend_->parent() == this ? getChildIndex(friend_) + 1 : numChildren());
}

void NpcFriendFishBase::endShadow() {
    if (!currentColorTransform || !friend_) return;
    Main::root().pro->endShadow(*friend_, *currentColorTransform);
    currentColorTransform.reset();
}

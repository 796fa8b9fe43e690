/*
 * Gives a human figure its identity, its pictures and its default motion. The constructor takes
 * kind, sprite number and child size from the class name; placedInField then reads the table row
 * and builds the look again through setUpElement, which in this class ends in setElement.
 * changeElement swaps the pictures later without touching the stored sprite numbers. Each frame
 * play_loop steps the motion first and the pose second, and the moveStart methods and moveStop
 * choose which pose sequence that second step draws.
 */
#include "npc/NpcMCBase.h"

#include <string>

#include "Main.h"
#include "Tables.h"
#include "engine/core/Log.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"

namespace {
using SM = StatusManager;

bool isChildSprite(int status, int n) {
    // The two kinds number their sprites separately: 13 is a child in both lists, 1 only among the
    // crowd figures.
    if (status == NpcCharacter::NPC_MOBU)
        return n == 1 || n == 2 || n == 12 || n == 13 || n == 21 || n == 22 || n == 29 || n == 30;
    return n == 6 || n == 8 || n == 13 || n == 14;
}
}  // namespace

NpcMCBase::NpcMCBase() = default;

NpcMCBase::NpcMCBase(std::string_view symbolName) : rt::MovieClip(symbolName) {
    const std::string cls(symbolName);
    npcStatus = cls.find("mobu") != std::string::npos ? NPC_MOBU : NPC_NAMED;
    headNo = bodyNo = spriteNoOfClassName(cls);
    // Needs npcStatus and headNo from the lines above, since the kind selects the list of child
    // numbers.
    childFlg = isChildSprite(npcStatus, headNo) ? 1 : 0;
    charaNo = charaNoOfName(name());
    moriNo = -1;
}

rt::DisplayObjectContainer* NpcMCBase::layer(std::string_view layerName) const {
    auto* node = getChildByName(layerName);
    return node ? node->asContainer() : nullptr;
}

void NpcMCBase::setUpElement() {
    setElement(headNo, bodyNo, layer("head"), layer("body"), moriNo, layer("mori"));
}

void NpcMCBase::placedInField() {
    placeOnTile();
    // Has to come before setUpElement, which passes moriNo on. A charaNo of 0 or less has no table
    // row, so the figure gets no harpoon.
    moriNo = charaNo <= 0 ? -1 : Main::root().pro->dataTables.getFieldCharacterDataMori(charaNo);
    setUpElement();
    if (changeNameFlg == 1) nameReload();
}

void NpcMCBase::setElement(int headNoTemp, int bodyNoTemp, rt::DisplayObjectContainer* headMCTemp,
                           rt::DisplayObjectContainer* bodyMCTemp, int moriNoTemp,
                           rt::DisplayObjectContainer* moriMCTemp) {
    Main& root = Main::root();
    BitmapDataMaster& bitmaps = *root.bitmapDataMaster;
    head = headMCTemp;
    body = bodyMCTemp;
    headNo = headNoTemp;
    bodyNo = bodyNoTemp;
    moriNo = moriNoTemp;
    moriFlg = moriNoTemp;
    headBmp = std::make_shared<rt::Bitmap>();
    bodyBmp = std::make_shared<rt::Bitmap>();
    // Slots count from 1 to match the frame numbers given to show(); slot 0 stays unused.
    for (int k = 1; k <= PLAYER_BMP_BODY_BUNKAI_MAX; ++k)
        bmpBodyVec[static_cast<std::size_t>(k)] =
            npcStatus == NPC_MOBU ? bitmaps.getSoubiBodyMob(bodyNo, k) : bitmaps.getSoubiBodyNamed(bodyNo, k);
    // The head slots are not filled here, because these figures carry their head in the body
    // pictures. Only changeElement with NPC_PLAYER fills them.
    headBmp->setBitmapData(bmpHeadVec[1]);
    bodyBmp->setBitmapData(bmpBodyVec[1]);
    if (body) {
        body->removeChildren();
        body->addChild(bodyBmp);
    } else {
        rt::Log::warning("NpcMCBase: " + name() + " has no body layer");
    }
    if (head) {
        head->removeChildren();
        head->addChild(headBmp);
    }
    moriHolder_ = moriMCTemp;
    // Without a layer the harpoon is dropped even if a number was given; the branch below uses the
    // layer unchecked and relies on this.
    if (!moriMCTemp) moriFlg = -1;
    if (moriFlg != -1) {
        mori = moriMCTemp;
        bmpMori = bitmaps.getSoubiMori(moriFlg);
        moriBmp = std::make_shared<rt::Bitmap>(bmpMori);
        moriBmp->setX(SM::MORI_BMP_X);
        moriBmp->setY(SM::MORI_BMP_Y);
        mori->removeChildren();
        mori->addChild(moriBmp);
        mori->setAlpha(1);
    } else if (moriMCTemp) {
        mori = moriMCTemp;
        mori->setAlpha(0);
    }
    // A figure without a table row keeps the facing and motion it has.
    if (charaNo <= 0) return;
    Tables& tables = root.pro->dataTables;
    setDefHoukou(tables.getFieldCharacterDataDefHoukou(charaNo));
    const std::string pattern = tables.getFieldCharacterDataDefAnimPattern(charaNo);
    // animSyori holds a pose only for stopFlg_ 1, so -1 leaves the animation running. A pattern
    // other than these three changes nothing.
    if (pattern == "none")
        stopFlg_ = -1;
    else if (pattern == "random")
        setDefAnimationRandom(tables.getFieldCharacterDataDefAnimMaxRadius(charaNo));
    else if (pattern == "sayu")
        setDefAnimationSayu(tables.getFieldCharacterDataDefAnimMaxRadius(charaNo),
                            tables.getFieldCharacterDataDefAnimSpeed(charaNo));
}

void NpcMCBase::changeElement(int headNoTemp, int bodyNoTemp, rt::DisplayObjectContainer* headMCTemp,
                              rt::DisplayObjectContainer* bodyMCTemp, int moriNoTemp,
                              rt::DisplayObjectContainer* moriMCTemp, int npcMode) {
    // headNo, bodyNo and moriNo stay as they were, so a later setUpElement brings back the
    // figure's own look.
    BitmapDataMaster& bitmaps = *Main::root().bitmapDataMaster;
    head = headMCTemp;
    body = bodyMCTemp;
    moriFlg = moriNoTemp;
    headBmp = std::make_shared<rt::Bitmap>();
    bodyBmp = std::make_shared<rt::Bitmap>();
    if (npcMode == NPC_PLAYER) {
        for (int k = 1; k <= PLAYER_BMP_HEAD_BUNKAI_MAX; ++k)
            bmpHeadVec[static_cast<std::size_t>(k)] = bitmaps.getSoubiHeadSh(headNoTemp, k);
        for (int k = 1; k <= PLAYER_BMP_BODY_BUNKAI_MAX; ++k)
            bmpBodyVec[static_cast<std::size_t>(k)] = bitmaps.getSoubiBodySh(bodyNoTemp, k);
    } else if (npcMode == NPC_NAMED || npcMode == NPC_MOBU) {
        for (int k = 1; k <= PLAYER_BMP_BODY_BUNKAI_MAX; ++k)
            bmpBodyVec[static_cast<std::size_t>(k)] = npcMode == NPC_MOBU
                                                          ? bitmaps.getSoubiBodyMob(bodyNoTemp, k)
                                                          : bitmaps.getSoubiBodyNamed(bodyNoTemp, k);
    }
    headBmp->setBitmapData(bmpHeadVec[1]);
    bodyBmp->setBitmapData(bmpBodyVec[1]);
    if (head) {
        head->removeChildren();
        head->addChild(headBmp);
    }
    if (body) {
        body->removeChildren();
        body->addChild(bodyBmp);
    }
    // The old layer is emptied and forgotten first; with moriFlg -1 nothing refills it and mori
    // stays null.
    if (mori) {
        mori->removeChildren();
        mori = nullptr;
    }
    if (moriFlg != -1) {
        mori = moriMCTemp;
        if (!mori) {
            rt::Log::warning("NpcMCBase::changeElement: a harpoon without its layer on " + name());
            moriFlg = -1;
        } else {
            bmpMori = bitmaps.getSoubiMori(moriNoTemp);
            moriBmp = std::make_shared<rt::Bitmap>(bmpMori);
            moriBmp->setX(SM::MORI_BMP_X);
            moriBmp->setY(SM::MORI_BMP_Y);
            mori->addChild(moriBmp);
            mori->setAlpha(1);
        }
    }
    // A figure lying down by its table row keeps its harpoon hidden through a change of look.
    if (mori && charactetTaoreteiru > 0) mori->setAlpha(0);
}

void NpcMCBase::play_loop() {
    // Runs before animSyori, so a pose change made by the motion or the arrival is drawn in the
    // same frame.
    if (stepMotion()) checkArrival();
    animSyori();
}

void NpcMCBase::moveStartYoko() {
    moveFlg = STEP_YOKO;
    // animSyori raises the count before drawing, so the swim starts at count 1 of its cycle.
    frameCnt = 0;
    animSyori();
}

void NpcMCBase::moveStartUe() {
    moveFlg = STEP_UE;
    frameCnt = 0;
    animSyori();
}

void NpcMCBase::moveStartShita() {
    moveFlg = STEP_SHITA;
    frameCnt = 0;
    animSyori();
}

void NpcMCBase::moveStop() {
    if (moveFlg == STEP_YOKO) {
        moveFlg = STEP_YOKO_TAIKI;
    } else if (moveFlg == STEP_UE) {
        // The upward swim returns early: its count runs on and the standing picture comes at the
        // next key count. The other cases restart the count and step at once.
        moveFlg = STEP_UE_TAIKI;
        return;
    } else {
        // Any other state ends here, also a figure that already stands sideways or with its back
        // turned: a second call turns it to the front.
        moveFlg = STEP_TAIKI;
    }
    frameCnt = 0;
    animSyori();
}

void NpcMCBase::setDefAnimationRandom(int maxRadiusTemp) {
    motion().setAnimRandom(sharedSelf(), maxRadiusTemp);
}

void NpcMCBase::setDefAnimationSayu(int maxRadiusTemp, int speedTemp) {
    motion().setAnimSayu(sharedSelf(), maxRadiusTemp, speedTemp);
}

void NpcMCBase::setPropertyInfo(int index) {
    copyRow(index);
    charactetTaoreteiru = Main::root().pro->dataTables.getFieldCharacterDataTaoreteiru(index);
    // Lying down rotates the current bodyBmp, which setElement and changeElement replace, so the
    // look must be built before this runs.
    if (charactetTaoreteiru == 1)
        taoreStartLeft();
    else if (charactetTaoreteiru == 2)
        taoreStartRight();
    if (changeNameFlg == 1) nameReload();
}

/*
 * Draws the figure from separate head, body, body2 and mori pictures, restacked and moved to form
 * each pose. The state is moveFlg: the start methods set it, and each animSyori call hands it to
 * the cyclic, turning or attack code. frameCnt paces the cycles and attacks, kaitenCnt the turns.
 * reloadKisekae fills the picture tables from the equipment numbers, and a pose has to be set
 * afterwards before new pictures show. Attacks and the counted turns go back to a waiting step by
 * themselves, while the endless turns run until another step is set.
 */
#include "mc/PlayerMC.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Main.h"
#include "engine/assets/Library.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "lib/Tutility.h"

RT_BIND_CLASS(PlayerMC, "PlayerMC");

// Position and rotation of the mori on each frame of an attack, read at row frameCnt - 1. The
// fourth row is the farthest reach, 80 against 50 at both ends, and attackStep sets attackFlg on
// that same frame, so moving the peak means moving that test.
const std::array<PlayerMC::MoriPos, PlayerMC::ATTACK_FRAME_MAX> PlayerMC::ATTACK_TAIKI_VEC = {{
    {-7.2, 50, 180},
    {-7.2, 60, 180},
    {-7.2, 70, 180},
    {-7.2, 80, 180},
    {-7.2, 70, 180},
    {-7.2, 60, 180},
    {-7.2, 50, 180},
}};
const std::array<PlayerMC::MoriPos, PlayerMC::ATTACK_FRAME_MAX> PlayerMC::ATTACK_YOKO_VEC = {{
    {-86.05, -17, -90},
    {-96.05, -17, -90},
    {-106.05, -17, -90},
    {-116.05, -17, -90},
    {-106.05, -17, -90},
    {-96.05, -17, -90},
    {-86.05, -17, -90},
}};
const std::array<PlayerMC::MoriPos, PlayerMC::ATTACK_FRAME_MAX> PlayerMC::ATTACK_UE_VEC = {{
    {10, -132, 0},
    {10, -137.35, 0},
    {10, -142.7, 0},
    {10, -148.05, 0},
    {10, -142.7, 0},
    {10, -137.35, 0},
    {10, -132, 0},
}};

namespace {
constexpr int KEEP = StatusManager::BLANK_NO;

// Throws both when the child is missing and when it can't hold children, so the layer pointers
// need no null test later.
rt::DisplayObjectContainer* layer(rt::DisplayObjectContainer& parent, const char* name) {
    auto* node = parent.getChildByName(name);
    auto* c = node ? node->asContainer() : nullptr;
    if (!c) throw std::logic_error(std::string("PlayerMC: the drawing has no layer ") + name);
    return c;
}
}  // namespace

PlayerMC::PlayerMC() : FigureMC("PlayerMC") {
    in_ = layer(*this, "_in");
    head_ = layer(*in_, "head");
    body_ = layer(*in_, "body");
    body2_ = layer(*in_, "body2");
    mori_ = layer(*in_, "mori");

    if (auto* hantei = getChildByName("enemyHantei")) {
        hantei->setMouseEnabled(false);
        if (auto* c = hantei->asContainer()) c->setMouseChildren(false);
    }

    for (auto* l : {head_, body_, body2_, mori_}) l->removeChildren();

    reloadKisekae();

    headBmp_ = holder(head_, PICTURE_X, PICTURE_Y);
    bodyBmp_ = holder(body_, PICTURE_X, PICTURE_Y);
    body2Bmp_ = holder(body2_, PICTURE_X, PICTURE_Y);
    moriBmp_ = holder(mori_, StatusManager::MORI_BMP_X, StatusManager::MORI_BMP_Y);
    headBmp_->setBitmapData(bmpHeadVec[1]);
    bodyBmp_->setBitmapData(bmpBodyVec[1]);
    moriBmp_->setBitmapData(bmpMori);
}

std::shared_ptr<rt::Bitmap> PlayerMC::holder(rt::DisplayObjectContainer* l, double x, double y) {
    auto bmp = std::make_shared<rt::Bitmap>(nullptr, true);
    bmp->setX(x);
    bmp->setY(y);
    l->addChild(bmp);
    return bmp;
}

// frameCnt is raised before the dispatch and wraps from ONE_ANIM_FRAME to 1, so a start method
// that leaves it at 0 gets count 1 on the next call.
void PlayerMC::animSyori() {
    if (++frameCnt > ONE_ANIM_FRAME) frameCnt = 1;
    switch (moveFlg) {
        case STEP_TAIKI:
        case STEP_YOKO_TAIKI:
        case STEP_UE_TAIKI:
        case STEP_START:
        case STEP_YOKO:
        case STEP_UE:
        case STEP_SHITA:
            cyclicPose(frameCnt);
            break;
        case STEP_UDE_AGE:
            body2_->setVisible(false);
            setPictures(1, 16);
            moriToFront();
            placeMori(-40, -130.65);
            break;
        case STEP_KAITEN_CHANGE:
        case STEP_KAITEN_POSE:
        case STEP_KAITEN_1:
        case STEP_KAITEN_2:
        case STEP_KAITEN_3:
        case STEP_KAITEN_MUGEN:
        case STEP_KAITEN_DRUM:
        case STEP_KYORO_MUGEN:
        case STEP_KAITEN_CLEAR:
            turnStep();
            break;
        case STEP_ATTACK_TAIKI:
        case STEP_ATTACK_MIGI:
        case STEP_ATTACK_HIDARI:
        case STEP_ATTACK_UE:
            attackStep();
            break;
        default:  // the warp pose holds, and an unknown step changes nothing
            break;
    }
}

// Changes pictures only on the key counts; on the counts between them it returns early and the
// last pose stays up. It reads moveFlg, so a caller that switches steps must set that first.
void PlayerMC::cyclicPose(int count) {
    const bool first = count == ANIM_STEP_1 || count == ANIM_STEP_2;
    const bool second = count == ANIM_STEP_3;
    const bool third = count == ANIM_STEP_4;
    switch (moveFlg) {
        case STEP_TAIKI:
        case STEP_START:
            body2_->setVisible(false);
            if (first) {
                setPictures(1, 1);
                placeMori(-40, -115.35);
            } else if (taoreFlg == 1) {
                return;  // a fallen figure keeps body picture 1
            } else if (second) {
                setPictures(1, 2);
                placeMori(-40, -118.85);
            } else if (third) {
                setPictures(1, 3);
                placeMori(-40, -118.85);
            } else {
                return;
            }
            moriToFront();
            break;
        case STEP_YOKO_TAIKI:
        case STEP_YOKO: {
            const bool yoko = moveFlg == STEP_YOKO;
            body2_->setVisible(true);
            // First of three consecutive body pictures: 13 to 15 while moving, 4 to 6 while
            // waiting. The mori is placed on the first pose only and keeps that place for the
            // other two.
            const int base = yoko ? 13 : 4;
            if (first) {
                setPictures(3, base);
                if (yoko)
                    placeMori(-7, -123);
                else
                    placeMori(-13.9, -122.85);
            } else if (second) {
                setPictures(3, base + 1);
            } else if (third) {
                setPictures(3, base + 2);
            } else {
                return;
            }
            showBody2(yoko ? 2 : 1);
            body2BelowHead();
            moriToBack();
            break;
        }
        case STEP_UE_TAIKI:
        case STEP_UE:
            body2_->setVisible(true);
            if (first) {
                setPictures(2, 10);
                placeMori(10, -126);
            } else if (second) {
                setPictures(2, 11);
                placeMori(10, -132);
            } else if (third) {
                setPictures(2, 12);
                placeMori(10, -124);
            } else {
                return;
            }
            showBody2(3);
            body2AboveHead();
            moriToBack();
            break;
        case STEP_SHITA:
            body2_->setVisible(false);
            if (first) {
                setPictures(1, 7);
                placeMori(-44, -134);
            } else if (second) {
                setPictures(1, 8);
                placeMori(-44, -129);
            } else if (third) {
                setPictures(1, 9);
                placeMori(-44, -140);
            } else {
                return;
            }
            moriToFront();
            break;
        default:
            break;
    }
}

void PlayerMC::turnStep() {
    ++kaitenCnt;
    const int c = kaitenCnt;
    static constexpr Turn ROUND[] = {Turn::F, Turn::L, Turn::B, Turn::R};
    // The pose of count c within `turns` whole turns of 8 counts, F again at the end.
    auto inTurns = [&](int turns, Turn front) -> bool {
        // Odd counts change the pose and even ones hold it: count 5 gives index (5 - 1) / 2 = 2,
        // the back, and count 9 gives 4 % 4 = 0, the front that closes the first turn. Past turns
        // * 8 + 1 nothing is drawn, so the last pose stays.
        if (c < 1 || c > turns * 8 + 1 || c % 2 == 0) return false;
        const Turn pose = ROUND[((c - 1) / 2) % 4];
        turnPose(pose == Turn::F ? front : pose);
        return true;
    };
    switch (moveFlg) {
        case STEP_KAITEN_1:
        case STEP_KAITEN_2:
        case STEP_KAITEN_3: {
            // Relies on the three step codes being consecutive: STEP_KAITEN_3 gives 3 turns, which
            // end on count 25.
            const int turns = moveFlg - STEP_KAITEN_1 + 1;
            inTurns(turns, Turn::F);
            if (c == turns * 8 + 1) {
                kaitenCnt = 0;
                changeVectorTaiki();
            }
            break;
        }
        case STEP_KAITEN_MUGEN:
            inTurns(1, Turn::F);
            // Count 9 has just drawn the front that opens the next turn, so it stands for count 1.
            // A reset to 0 would draw the front again and hold it one count too long.
            if (c == 9) kaitenCnt = 1;
            break;
        case STEP_KAITEN_POSE:
        case STEP_KAITEN_CLEAR:
            // Two turns end on count 17; pose A follows on 19 and then stays, as no later count
            // matches.
            if (c == 19)
                turnPose(Turn::A);
            else
                inTurns(2, moveFlg == STEP_KAITEN_CLEAR ? Turn::F2 : Turn::F);
            break;
        case STEP_KAITEN_DRUM:
        case STEP_KAITEN_CHANGE:
            // Swapped before inTurns draws the front of count 9, so that pose already shows the
            // new outfit.
            if (moveFlg == STEP_KAITEN_CHANGE && c == 9) changeOutfit();
            // Three turns end on count 25 and the front holds until 30. The count isn't reset
            // here, so the sounds change over once.
            if (c == 30) {
                turnPose(Turn::A);
                Main& root = Main::root();
                root.soundMaster->stopSE("SE_doramuroru");
                root.soundMaster->playSE("SE_doramuroru_02");
            } else {
                inTurns(3, Turn::F);
            }
            break;
        case STEP_KYORO_MUGEN:
            if (c == 1) {
                turnPose(Turn::R);
            } else if (c == 12) {
                turnPose(Turn::L);
            } else if (c == 24) {
                turnPose(Turn::R);
                // Goes on as if from count 1, so each round shows R for 11 counts and L for 12.
                kaitenCnt = 1;
            }
            break;
        default:
            break;
    }
}

void PlayerMC::turnPose(Turn pose) {
    switch (pose) {
        case Turn::F:
        case Turn::F2:
        case Turn::A:
            setMirror(1);
            // F and F2 share their pictures and differ only in the height of the mori; A also
            // takes body picture 16, as STEP_UDE_AGE does.
            setPictures(1, pose == Turn::A ? 16 : 1);
            body2_->setVisible(false);
            moriToFront();
            placeMori(-40, pose == Turn::F ? -115.85 : -130.65);
            break;
        case Turn::L:
        case Turn::R:
            setMirror(pose == Turn::L ? 1 : -1);
            setPictures(3, 4);
            showBody2(1);
            body2_->setVisible(true);
            if (pose == Turn::L)
                moriToBack();
            else
                moriToFront();
            placeMori(-18.5, -115.85);
            break;
        case Turn::B:
            setMirror(1);
            setPictures(2, 10);
            showBody2(2);
            body2_->setVisible(true);
            moriToBack();
            placeMori(4.7, -121.9);
            break;
    }
}

// Puts on the standby outfit, then clears it. The reload has to follow setSoubi because it reads
// the numbers from the status manager.
void PlayerMC::changeOutfit() {
    StatusManager& sm = Main::root().pro->statusManager;
    sm.setSoubi(standbySoubiHeadNo, standbySoubiBodyNo, standbySoubiMoriNo, KEEP);
    standbySoubiHeadNo = KEEP;
    standbySoubiBodyNo = KEEP;
    standbySoubiMoriNo = KEEP;
    reloadKisekae();
}

void PlayerMC::attackStep() {
    if (frameCnt < 1 || frameCnt > ATTACK_FRAME_MAX) return;
    const auto row = static_cast<std::size_t>(frameCnt - 1);
    MoriPos p{};
    switch (moveFlg) {
        case STEP_ATTACK_TAIKI:
            setPictures(1, 1);
            moriToFront();
            p = ATTACK_TAIKI_VEC[row];
            break;
        case STEP_ATTACK_MIGI:
        case STEP_ATTACK_HIDARI:
            setPictures(3, 4);
            showBody2(1);
            body2_->setVisible(true);
            body2BelowHead();
            moriToBack();
            p = ATTACK_YOKO_VEC[row];
            break;
        default:
            setPictures(2, 11);
            showBody2(3);
            body2_->setVisible(true);
            body2AboveHead();
            moriToBack();
            p = ATTACK_UE_VEC[row];
            break;
    }
    placeMori(p.x, p.y, p.rotation);
    if (frameCnt == 4) attackFlg = moveFlg;
    if (frameCnt != ATTACK_FRAME_MAX) return;
    // The thrust is over: the figure already stands in the step it returns to.
    switch (moveFlg) {
        case STEP_ATTACK_TAIKI:
            moveFlg = STEP_TAIKI;
            frameCnt = 1;
            break;
        case STEP_ATTACK_UE:
            moveFlg = STEP_UE_TAIKI;
            frameCnt = ANIM_STEP_4;
            break;
        default:
            moveFlg = STEP_YOKO_TAIKI;
            frameCnt = 1;
            break;
    }
    cyclicPose(frameCnt);
}

// Picture numbers start at 1, as in the tables reloadKisekae fills. The mori is set again as well,
// so a newly loaded one shows from the next pose on.
void PlayerMC::setPictures(int headNo, int bodyNo) {
    headBmp_->setBitmapData(bmpHeadVec[static_cast<std::size_t>(headNo)]);
    bodyBmp_->setBitmapData(bmpBodyVec[static_cast<std::size_t>(bodyNo)]);
    moriBmp_->setBitmapData(bmpMori);
}

void PlayerMC::showBody2(int picture) {
    body2Bmp_->setBitmapData(bmpBody2Vec[static_cast<std::size_t>(picture)]);
}

void PlayerMC::body2BelowHead() {
    const int at = in_->getChildIndex(head_);
    // With the head at index 0 the target would be -1, which isn't a valid index; 0 pushes the
    // head up and still leaves body2 beneath it.
    in_->setChildIndex(body2_, std::max(0, at - 1));
}

void PlayerMC::body2AboveHead() {
    const int at = in_->getChildIndex(head_);
    in_->setChildIndex(body2_, std::min(at + 1, in_->numChildren() - 1));
}

void PlayerMC::moriToBack() {
    in_->setChildIndex(mori_, 0);
}

void PlayerMC::moriToFront() {
    in_->setChildIndex(mori_, in_->numChildren() - 1);
}

void PlayerMC::placeMori(double x, double y, double rotation) {
    mori_->setX(x);
    mori_->setY(y);
    mori_->setRotation(rotation);
}

void PlayerMC::moveStartYoko() {
    moveFlg = STEP_YOKO;
    gotoAndStop(1);
    body2BelowHead();
    poseAtOnce();
}

void PlayerMC::moveStartUe() {
    moveFlg = STEP_UE;
    gotoAndStop(1);
    body2AboveHead();
    poseAtOnce();
}

void PlayerMC::moveStop() {
    if (moveFlg == STEP_YOKO) {
        moveFlg = STEP_YOKO_TAIKI;
        poseAtOnce();
    } else if (moveFlg == STEP_UE) {
        // Both steps show the same pictures: the cycle runs on unseen.
        moveFlg = STEP_UE_TAIKI;
    } else {
        moveFlg = STEP_TAIKI;
        poseAtOnce();
    }
    if (!isPlaying()) gotoAndPlay(1);
}

void PlayerMC::changeVectorUdeAge() {
    setMirror(1);
    moveFlg = STEP_UDE_AGE;
    poseAtOnce();
}

void PlayerMC::changeVectorAttackTaiki() {
    setMirror(1);
    moveFlg = STEP_ATTACK_TAIKI;
    poseAtOnce();
}

void PlayerMC::changeVectorAttackUe() {
    setMirror(1);
    moveFlg = STEP_ATTACK_UE;
    poseAtOnce();
}

// The mirror set here outlasts the attack: attackStep doesn't touch it, so the figure goes back to
// waiting on the side it struck.
void PlayerMC::changeVectorAttackRight() {
    setMirror(-1);
    moveFlg = STEP_ATTACK_MIGI;
    poseAtOnce();
}

void PlayerMC::changeVectorAttackLeft() {
    setMirror(1);
    moveFlg = STEP_ATTACK_HIDARI;
    poseAtOnce();
}

// Draws nothing itself. With both counts at 0, the next animSyori call makes kaitenCnt 1 and shows
// the first pose; until then the previous pictures stay.
void PlayerMC::startTurn(int step) {
    setMirror(1);
    moveFlg = step;
    frameCnt = 0;
    kaitenCnt = 0;
}

void PlayerMC::changeKaitenPose() {
    startTurn(STEP_KAITEN_POSE);
}
void PlayerMC::changeKaitenClear() {
    startTurn(STEP_KAITEN_CLEAR);
}
void PlayerMC::changeKaitenDrum() {
    startTurn(STEP_KAITEN_DRUM);
}
void PlayerMC::changeKaiten1() {
    startTurn(STEP_KAITEN_1);
}
void PlayerMC::changeKaiten2() {
    startTurn(STEP_KAITEN_2);
}
void PlayerMC::changeKaiten3() {
    startTurn(STEP_KAITEN_3);
}
void PlayerMC::changeKaitenMugen() {
    startTurn(STEP_KAITEN_MUGEN);
}
void PlayerMC::changeKyoroMugen() {
    startTurn(STEP_KYORO_MUGEN);
}

// The numbers only wait here; turnStep puts them on at count 9, when the first full turn closes.
void PlayerMC::changeKaitenChange(int soubiHeadNoTemp, int soubiBodyNoTemp, int soubiMoriNoTemp) {
    startTurn(STEP_KAITEN_CHANGE);
    standbySoubiHeadNo = soubiHeadNoTemp;
    standbySoubiBodyNo = soubiBodyNoTemp;
    standbySoubiMoriNo = soubiMoriNoTemp;
}

void PlayerMC::changeWarpMode() {
    setMirror(1);
    moveFlg = STEP_WARP_MODE;
    headBmp_->setBitmapData(bmpHeadVec[2]);
    bodyBmp_->setBitmapData(bmpBodyVec[11]);
    showBody2(3);
    body2AboveHead();
    moriBmp_->setBitmapData(bmpMori);
    moriToBack();
    placeMori(10, -122);
    frameCnt = 0;
}

// Lays the standing figure on its side. The mori is hidden through its alpha, which setPictures
// and placeMori leave alone, so later poses don't bring it back.
void PlayerMC::taoreStartRight() {
    changeVectorTaiki();
    setRotation(90);
    taoreFlg = 1;
    mori_->setAlpha(0);
    Tutility::_stopAllMovieClips(*this);
}

void PlayerMC::taoreStartLeft() {
    changeVectorTaiki();
    setRotation(-90);
    taoreFlg = 1;
    mori_->setAlpha(0);
    Tutility::_stopAllMovieClips(*this);
}

// Undoes the whole fall: with taoreFlg left at 1 the standing cycle would stay on its first pose,
// and with alpha left at 0 the mori would stay unseen.
void PlayerMC::taoreEnd() {
    changeVectorTaiki();
    setRotation(0);
    taoreFlg = 0;
    mori_->setAlpha(1);
    Tutility::_playAllMovieClips(*this);
}

// The flag is inverted: true hides the figure, false shows it.
void PlayerMC::nonDisp(bool disp) {
    setVisible(!disp);
}

// Refills the tables from index 1 and leaves the bitmaps on show alone. The body2 pictures go by
// the body's number, and a mori number of -1 keeps the mori picture loaded before.
void PlayerMC::reloadKisekae() {
    Main& root = Main::root();
    const StatusManager& sm = root.pro->statusManager;
    BitmapDataMaster& store = *root.bitmapDataMaster;
    for (int i = 1; i <= StatusManager::PLAYER_BMP_HEAD_BUNKAI_MAX; ++i)
        bmpHeadVec[static_cast<std::size_t>(i)] = store.getSoubiHeadSh(sm.playerSoubiHead, i);
    for (int i = 1; i <= StatusManager::PLAYER_BMP_BODY_BUNKAI_MAX; ++i)
        bmpBodyVec[static_cast<std::size_t>(i)] = store.getSoubiBodySh(sm.playerSoubiBody, i);
    for (int i = 1; i <= StatusManager::PLAYER_BMP_BODY2_BUNKAI_MAX; ++i)
        bmpBody2Vec[static_cast<std::size_t>(i)] = store.getSoubiBody2Sh(sm.playerSoubiBody, i);
    if (sm.playerSoubiMori != -1) bmpMori = store.getSoubiMori(sm.playerSoubiMori);
}

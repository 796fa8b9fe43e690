/*
 * Draws a character from thirteen picture slots, choosing the slot by moveFlg and two counters.
 * setElement fills the slots and must run before a picture can show. animSyori then advances
 * frameCnt for the standing and walking cycles, or kaitenCnt for turns, which it passes on to
 * turnStep. Slots 1 to 3 are the front, 4 to 6 the side, 7 to 9 the back, 10 to 12 the turning and
 * shell poses and 13 the raised arm.
 */
#include "npc/NpcFriendBase.h"

#include "Main.h"
#include "lib/BitmapDataMaster.h"
#include "lib/SoundMaster.h"

NpcFriendBase::NpcFriendBase(std::string_view symbolName) : NpcFriendClip(symbolName) {
    npcStatus = NPC_FRIEND;
    // setElement selects the pictures by friendNo, so it is set here first; a name ending in 012
    // gives 12.
    friendNo = spriteNoOfClassName(symbolName);
}

void NpcFriendBase::setElement(rt::DisplayObjectContainer* friendMCTemp, int friendSyubetu) {
    BitmapDataMaster& bitmaps = *Main::root().bitmapDataMaster;
    friend_ = friendMCTemp;
    friendBmp = std::make_shared<rt::Bitmap>();
    if (friend_) friend_->removeChildren();
    bmpFriendVec.fill(nullptr);
    if (friendSyubetu == FRIEND_SYUBETU_SH) {
        for (int k = 1; k <= 13; ++k)
            bmpFriendVec[static_cast<std::size_t>(k)] = bitmaps.getSoubiFriendSh(friendNo, k);
    } else if (friendSyubetu == FRIEND_SYUBETU_NONE) {
        for (int k = 1; k <= 9; ++k)
            bmpFriendVec[static_cast<std::size_t>(k)] = bitmaps.getSoubiFriend(friendNo, k);
        // The first front, side and back pictures fill the shell slots here, so turns and shell
        // poses still have something to show.
        bmpFriendVec[10] = bitmaps.getSoubiFriend(friendNo, 1);
        bmpFriendVec[11] = bitmaps.getSoubiFriend(friendNo, 4);
        bmpFriendVec[12] = bitmaps.getSoubiFriend(friendNo, 7);
        bmpFriendVec[13] = bitmaps.getSoubiFriend(friendNo, 13);
    } else {
        return;
    }
    if (friend_) friend_->addChild(friendBmp);
    showSlot(1);
}

void NpcFriendBase::showSlot(int slot) {
    shownSlot = slot;
    if (friendBmp) friendBmp->setBitmapData(bmpFriendVec[static_cast<std::size_t>(slot)]);
}

void NpcFriendBase::animSyori() {
    if (++frameCnt > ONE_ANIM_FRAME) frameCnt = 1;
    int first = 0;
    switch (moveFlg) {
        case STEP_TAIKI:
        case STEP_START:
        case STEP_SHITA:
            first = 1;
            break;
        case STEP_YOKO_TAIKI:
        case STEP_YOKO:
            first = 4;
            break;
        case STEP_UE_TAIKI:
        case STEP_UE:
            first = 7;
            break;
        case STEP_KAITEN_POSE:
        case STEP_KAITEN_1:
        case STEP_KAITEN_2:
        case STEP_KAITEN_3:
        case STEP_KAITEN_MUGEN:
        case STEP_KAITEN_DRUM:
        case STEP_KAITEN_CLEAR:
            ++kaitenCnt;
            turnStep();
            return;
        default:
            return;
    }
    if (frameCnt == ANIM_STEP_1 || frameCnt == ANIM_STEP_2)
        showSlot(first);
    else if (frameCnt == ANIM_STEP_3)
        showSlot(first + 1);
    else if (frameCnt == ANIM_STEP_4)
        showSlot(first + 2);
}

void NpcFriendBase::turnStep() {
    const int c = kaitenCnt;
    int last = 0;  // the count of the last turning pose
    switch (moveFlg) {
        case STEP_KAITEN_2:
            last = 15;
            break;
        case STEP_KAITEN_POSE:
        case STEP_KAITEN_CLEAR:
            last = 17;
            break;
        case STEP_KAITEN_3:
            last = 23;
            break;
        case STEP_KAITEN_DRUM:
            last = 25;
            break;
        default:
            last = 7;
            break;
    }
    // Poses change on odd counts: 1, 3, 5 and 7 show front, side, back and the side mirrored, so
    // count 7 gives i = 3, slot 11 and scale -1. A last of 7 is one full turn, 15 two and 23
    // three; 17 and 25 add a closing front pose.
    if (c % 2 == 1 && c <= last) {
        static constexpr int SLOT[4] = {10, 11, 12, 11};
        const int i = ((c - 1) / 2) % 4;
        setScaleX(i == 3 ? -1 : 1);
        showSlot(SLOT[i]);
        return;
    }
    const int end = last + 2;
    if (moveFlg == STEP_KAITEN_MUGEN && c == 9) {
        setScaleX(1);
        showSlot(10);
        // The pose of count 1 has just been shown, so the loop goes on from 1; a 0 would hold the
        // front one frame longer on each round.
        kaitenCnt = 1;
    } else if ((moveFlg == STEP_KAITEN_1 || moveFlg == STEP_KAITEN_2 || moveFlg == STEP_KAITEN_3) &&
               c == end) {
        setScaleX(1);
        showSlot(1);
        kaitenCnt = 0;
        // This leaves the turning state, so animSyori stops calling turnStep. It happens at count
        // 9, 17 or 25 for one, two or three turns.
        changeVectorTaiki();
    } else if ((moveFlg == STEP_KAITEN_POSE || moveFlg == STEP_KAITEN_CLEAR) && c == 19) {
        setScaleX(1);
        // moveFlg and kaitenCnt are left alone, so the arm stays up while the count goes on
        // rising.
        showSlot(13);
    } else if (moveFlg == STEP_KAITEN_DRUM && c == 30) {
        // The front pose of count 25 holds until 30, when the raised arm and the second sound
        // start together.
        setScaleX(1);
        showSlot(13);
        auto& sound = *Main::root().soundMaster;
        sound.stopSE("SE_doramuroru");
        sound.playSE("SE_doramuroru_02");
    }
}

void NpcFriendBase::held(int state, int slot) {
    moveFlg = state;
    showSlot(slot);
    // For these states animSyori only raises frameCnt to 1, so the slot set above stays.
    frameCnt = 0;
    animSyori();
}

void NpcFriendBase::changeVectorKouraTaiki() {
    held(STEP_KOURA_TAIKI, 10);
}
void NpcFriendBase::changeVectorKouraUe() {
    held(STEP_KOURA_UE_TAIKI, 12);
}
void NpcFriendBase::changeVectorKouraRight() {
    setScaleX(-1);
    held(STEP_KOURA_YOKO_TAIKI, 11);
}
void NpcFriendBase::changeVectorKouraLeft() {
    setScaleX(1);
    held(STEP_KOURA_YOKO_TAIKI, 11);
}
void NpcFriendBase::changeVectorUdeAge() {
    setScaleX(1);
    held(STEP_UDE_AGE, 13);
}

// Nothing is drawn here: the next animSyori raises kaitenCnt to 1 and shows the first turning
// pose.
void NpcFriendBase::startTurn(int state, bool resetScale) {
    if (resetScale) setScaleX(1);
    moveFlg = state;
    frameCnt = 0;
    kaitenCnt = 0;
}

void NpcFriendBase::changeKaitenPose() {
    startTurn(STEP_KAITEN_POSE, true);
}
void NpcFriendBase::changeKaitenDrum() {
    startTurn(STEP_KAITEN_DRUM, true);
}
void NpcFriendBase::changeKaitenClear() {
    startTurn(STEP_KAITEN_CLEAR, true);
}
void NpcFriendBase::changeKaiten1() {
    startTurn(STEP_KAITEN_1, false);
}
void NpcFriendBase::changeKaiten2() {
    startTurn(STEP_KAITEN_2, false);
}
void NpcFriendBase::changeKaiten3() {
    startTurn(STEP_KAITEN_3, false);
}

void NpcFriendBase::autoMovePose(int kaoHoukou, int charaStat) {
    if (charaStat != MOTION_KOURA) {
        NpcCharacter::autoMovePose(kaoHoukou, charaStat);
        return;
    }
    switch (kaoHoukou) {
        case HOUKOU_TEMAE:
            changeVectorKouraTaiki();
            break;
        case HOUKOU_HIDARI:
            changeVectorKouraLeft();
            break;
        case HOUKOU_UE:
            changeVectorKouraUe();
            break;
        case HOUKOU_MIGI:
            changeVectorKouraRight();
            break;
        default:
            break;
    }
}

// The drawing of the human figure: the 24-count animation step, the standing poses, the arm up,
// the turning sequences and lying on the ground. Everything here swaps the bitmap data of the
// two picture objects, mirrors the figure and moves or re-stacks the harpoon layer.
#include "Main.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "npc/NpcMCBase.h"

namespace {
// Stands in for Hold, which is private to the class and cannot be named out here. The values are
// positions of the harpoon layer inside the figure, with negative y upwards.
struct P {
    double x, y;
};
constexpr P FRONT_HOLD{-40, -115.35}, FRONT_HOLD_CHILD{-35, -122};
constexpr P BACK_HOLD{10, -126}, BACK_HOLD_CHILD{4.3, -121.85};
constexpr P SIDE_HOLD{-13.9, -122.85};
constexpr P ARM_UP_HOLD{-40, -127.35}, ARM_UP_HOLD_CHILD{-35, -132};
// The turning poses have their own positions, slightly off the standing ones. The side and back
// ones serve adults and children alike.
constexpr P TURN_SIDE_HOLD{-18.5, -115.85};
constexpr P TURN_BACK_HOLD{4.7, -121.9};
constexpr P TURN_ARM_UP_HOLD{-40, -130.65}, TURN_ARM_UP_HOLD_CHILD{-35, -130.65};
constexpr P CLEAR_FRONT_HOLD{-40, -115.85}, CLEAR_ARM_UP_HOLD{-40, -130.65};

// Two of the four counts of a cycle share one picture, so a swim needs three pictures: the
// downward one uses 7 here, then 8 and 9 at the other two counts.
bool keyPosition(int c) {
    return c == NpcMCBase::ANIM_STEP_1 || c == NpcMCBase::ANIM_STEP_2;
}
}  // namespace

// The frames index the arrays directly, so callers must keep headFrame within 1 to 3 and bodyFrame
// within 1 to 16.
void NpcMCBase::show(int headFrame, int bodyFrame) {
    if (headBmp) headBmp->setBitmapData(bmpHeadVec[static_cast<std::size_t>(headFrame)]);
    if (bodyBmp) bodyBmp->setBitmapData(bmpBodyVec[static_cast<std::size_t>(bodyFrame)]);
}

void NpcMCBase::placeMori(const Hold& at) {
    // moriFlg -1 means no harpoon is carried, even if mori still points to a transparent layer.
    if (moriFlg == -1 || !mori) return;
    mori->setX(at.x);
    mori->setY(at.y);
}

void NpcMCBase::moriToFront() {
    if (moriFlg == -1 || !mori || !mori->parent()) return;
    auto* p = mori->parent();
    // The last child is drawn on top, so the harpoon covers the body.
    p->setChildIndex(mori, p->numChildren() - 1);
}

void NpcMCBase::moriToBack() {
    if (moriFlg == -1 || !mori || !mori->parent()) return;
    mori->parent()->setChildIndex(mori, 0);
}

void NpcMCBase::animSyori() {
    // The count runs from 1 to ONE_ANIM_FRAME and wraps to 1, never showing 0 to the cases below.
    // Setting frameCnt to 0 therefore restarts the cycle with this step.
    if (++frameCnt > ONE_ANIM_FRAME) frameCnt = 1;
    const int c = frameCnt;
    const bool stopped = stopFlg_ == 1;
    auto h = [this](P a, P b) { return hold({a.x, a.y}, {b.x, b.y}); };
    switch (moveFlg) {
        case STEP_TAIKI:
        case STEP_START:
            // The standing states redraw only at key counts. Setting moveFlg alone shows nothing
            // until then, which is why standing() draws for itself.
            if (keyPosition(c)) {
                show(1, 1);
                placeMori(h(FRONT_HOLD, FRONT_HOLD_CHILD));
                moriToFront();
            }
            break;
        case STEP_YOKO_TAIKI:
            if (keyPosition(c)) {
                show(3, 4);
                placeMori({SIDE_HOLD.x, SIDE_HOLD.y});
                moriToBack();
            }
            break;
        case STEP_UE_TAIKI:
            if (keyPosition(c)) {
                show(2, 10);
                placeMori(h(BACK_HOLD, BACK_HOLD_CHILD));
                moriToBack();
            }
            break;
        case STEP_SHITA:
            // A held swimmer shows the standing picture in each frame but keeps its moveFlg, so
            // the swim goes on by itself once the hold ends.
            if (stopped) {
                show(1, 1);
                placeMori(h(FRONT_HOLD, FRONT_HOLD_CHILD));
                moriToFront();
            } else if (keyPosition(c)) {
                show(1, 7);
                placeMori(h({-44, -129}, {-38.75, -131.25}));
                moriToFront();
            } else if (c == ANIM_STEP_3) {
                show(1, 8);
                placeMori(h({-44, -129}, {-38.75, -128.25}));
                moriToFront();
            } else if (c == ANIM_STEP_4) {
                show(1, 9);
                placeMori(h({-44, -133}, {-38.75, -133.25}));
                moriToFront();
            }
            break;
        case STEP_UE:
            // The first picture of the upward swim is also the standing back view, so the held
            // case and the key counts share one branch.
            if (stopped || keyPosition(c)) {
                show(2, 10);
                placeMori(h(BACK_HOLD, BACK_HOLD_CHILD));
                moriToBack();
            } else if (c == ANIM_STEP_3) {
                show(2, 11);
                placeMori(h({10, -132}, {4.3, -124.85}));
                moriToBack();
            } else if (c == ANIM_STEP_4) {
                show(2, 12);
                placeMori(h({10, -124}, {4.3, -118.85}));
                moriToBack();
            }
            break;
        case STEP_YOKO:
            if (stopped) {
                show(3, 4);
                placeMori({SIDE_HOLD.x, SIDE_HOLD.y});
                moriToBack();
            } else if (keyPosition(c)) {
                show(3, 13);
                placeMori({-7, -123});
                moriToBack();
            } else if (c == ANIM_STEP_3) {
                // Pictures 14 and 15 leave the harpoon where the key picture put it, at (-7,
                // -123).
                show(3, 14);
                moriToBack();
            } else if (c == ANIM_STEP_4) {
                show(3, 15);
                moriToBack();
            }
            break;
        case STEP_UDE_AGE:
            // Drawn in each frame without a key count, because changeVectorUdeAge sets the state
            // and draws nothing.
            show(1, 16);
            placeMori(h(ARM_UP_HOLD, ARM_UP_HOLD_CHILD));
            moriToFront();
            break;
        case STEP_KAITEN_CHANGE:
        case STEP_KAITEN_1:
        case STEP_KAITEN_2:
        case STEP_KAITEN_3:
        case STEP_KAITEN_MUGEN:
        case STEP_KAITEN_DRUM:
        case STEP_KYORO_MUGEN:
        case STEP_KAITEN_CLEAR:
            // Turns run on their own counter, not on the wrapping frameCnt. It is raised first, so
            // the first frame of a turn is count 1.
            ++kaitenCnt;
            turnStep();
            break;
        default:
            break;
    }
}

// Draws the pose at once instead of waiting for a key count. The side picture looks left, and a
// scale of -1 mirrors it to the right. The harpoon's depth is not set here; animSyori does that at
// the next key count.
void NpcMCBase::standing(int step, double scale, int headFrame, int bodyFrame, const Hold& at) {
    moveFlg = step;
    setScaleX(scale);
    frameCnt = 0;
    show(headFrame, bodyFrame);
    placeMori(at);
}

void NpcMCBase::changeVectorTaiki() {
    standing(STEP_TAIKI, 1, 1, 1,
             hold({FRONT_HOLD.x, FRONT_HOLD.y}, {FRONT_HOLD_CHILD.x, FRONT_HOLD_CHILD.y}));
}

void NpcMCBase::changeVectorUe() {
    standing(STEP_UE_TAIKI, 1, 2, 10,
             hold({BACK_HOLD.x, BACK_HOLD.y}, {BACK_HOLD_CHILD.x, BACK_HOLD_CHILD.y}));
}

void NpcMCBase::changeVectorRight() {
    standing(STEP_YOKO_TAIKI, -1, 3, 4, {SIDE_HOLD.x, SIDE_HOLD.y});
}

void NpcMCBase::changeVectorLeft() {
    standing(STEP_YOKO_TAIKI, 1, 3, 4, {SIDE_HOLD.x, SIDE_HOLD.y});
}

void NpcMCBase::changeVectorUdeAge() {
    setScaleX(1);
    moveFlg = STEP_UDE_AGE;
    frameCnt = 0;
}

void NpcMCBase::startTurn(int step) {
    setScaleX(1);
    moveFlg = step;
    // Both counters go back to 0 so that the turn opens with its front pose at count 1, even if
    // another turn was running. Nothing is drawn until the next animSyori.
    frameCnt = 0;
    kaitenCnt = 0;
}

void NpcMCBase::changeKaiten() {
    startTurn(STEP_KAITEN_CHANGE);
}
void NpcMCBase::changeKaitenDrum() {
    startTurn(STEP_KAITEN_DRUM);
}
void NpcMCBase::changeKaitenClear() {
    startTurn(STEP_KAITEN_CLEAR);
}
void NpcMCBase::changeKaiten1() {
    startTurn(STEP_KAITEN_1);
}
void NpcMCBase::changeKaiten2() {
    startTurn(STEP_KAITEN_2);
}
void NpcMCBase::changeKaiten3() {
    startTurn(STEP_KAITEN_3);
}
void NpcMCBase::changeKaitenMugen() {
    startTurn(STEP_KAITEN_MUGEN);
}
void NpcMCBase::changeKyoroMugen() {
    startTurn(STEP_KYORO_MUGEN);
}

void NpcMCBase::turnPose(Turn pose, bool celebration) {
    switch (pose) {
        case Turn::Front:
            setScaleX(1);
            show(1, 1);
            // The celebration turn uses one position for adults and children.
            placeMori(celebration
                          ? Hold{CLEAR_FRONT_HOLD.x, CLEAR_FRONT_HOLD.y}
                          : hold({FRONT_HOLD.x, FRONT_HOLD.y}, {FRONT_HOLD_CHILD.x, FRONT_HOLD_CHILD.y}));
            moriToFront();
            break;
        case Turn::Left:
            setScaleX(1);
            show(3, 4);
            placeMori({TURN_SIDE_HOLD.x, TURN_SIDE_HOLD.y});
            moriToBack();
            break;
        case Turn::Back:
            setScaleX(1);
            show(2, 10);
            placeMori({TURN_BACK_HOLD.x, TURN_BACK_HOLD.y});
            moriToBack();
            break;
        case Turn::Right:
            // Right is the left picture mirrored; here the harpoon goes in front of the body,
            // while the left pose has it behind.
            setScaleX(-1);
            show(3, 4);
            placeMori({TURN_SIDE_HOLD.x, TURN_SIDE_HOLD.y});
            moriToFront();
            break;
        case Turn::ArmUp:
            setScaleX(1);
            show(1, 16);
            placeMori(celebration ? Hold{CLEAR_ARM_UP_HOLD.x, CLEAR_ARM_UP_HOLD.y}
                                  : hold({TURN_ARM_UP_HOLD.x, TURN_ARM_UP_HOLD.y},
                                         {TURN_ARM_UP_HOLD_CHILD.x, TURN_ARM_UP_HOLD_CHILD.y}));
            moriToFront();
            break;
    }
}

void NpcMCBase::dress() {
    const StatusManager& sm = Main::root().pro->statusManager;
    // Passes moriHolder_ and not mori, because changeElement sets mori to null when no harpoon is
    // worn, while the holder keeps the layer for the next one.
    changeElement(sm.playerSoubiHead, sm.playerSoubiBody, head, body, sm.playerSoubiMori, moriHolder_,
                  NPC_PLAYER);
}

void NpcMCBase::turnStep() {
    const int c = kaitenCnt;
    if (moveFlg == STEP_KYORO_MUGEN) {
        // Looks right at 1, left at 12 and right again at 24, where the count goes back to 1.
        // Since 24 stands for 1, the loop takes 23 frames.
        if (c == 1 || c == 12 || c == 24) {
            setScaleX(c == 12 ? 1 : -1);
            show(3, 4);
            placeMori({TURN_SIDE_HOLD.x, TURN_SIDE_HOLD.y});
            moriToFront();
            if (c == 24) kaitenCnt = 1;
        }
        return;
    }
    const bool clear = moveFlg == STEP_KAITEN_CLEAR;
    // A full turn takes 8 counts, so one turn ends at 9, two at 17 and three at 25. Each of these
    // falls on the front pose.
    int last = 25;  // the count of the last turning pose
    if (moveFlg == STEP_KAITEN_1 || moveFlg == STEP_KAITEN_MUGEN) last = 9;
    if (moveFlg == STEP_KAITEN_2 || clear) last = 17;
    // The pose changes at odd counts: 1 front, 3 left, 5 back, 7 right, and at 9 the index (9 - 1)
    // / 2 % 4 is 0, front again.
    if (c % 2 == 1 && c <= last) {
        static constexpr Turn ORDER[4] = {Turn::Front, Turn::Left, Turn::Back, Turn::Right};
        // Dressing happens as a front view comes up. It must precede turnPose, because
        // changeElement makes new bitmap objects that still have to be posed.
        if (moveFlg == STEP_KAITEN_CHANGE && (c == 9 || c == 17)) dress();
        turnPose(ORDER[((c - 1) / 2) % 4], clear);
        if (c == last) {
            if (moveFlg == STEP_KAITEN_1 || moveFlg == STEP_KAITEN_2 || moveFlg == STEP_KAITEN_3) {
                kaitenCnt = 0;
                // Leaves the turning state, so the counter stops and the figure stands.
                changeVectorTaiki();
            } else if (moveFlg == STEP_KAITEN_MUGEN) {
                // The front pose at 9 counts as the one at 1, so the left pose follows at 3 and
                // the turn runs on without a jump.
                kaitenCnt = 1;
            }
        }
        return;
    }
    // After the front pose at 25 the figure waits until 30 and then raises its arm; the
    // celebration does so at 19, two counts after its last pose. No later count matches, so the
    // arm stays up until another state is set.
    const bool drumEnd = (moveFlg == STEP_KAITEN_CHANGE || moveFlg == STEP_KAITEN_DRUM) && c == 30;
    if (drumEnd || (clear && c == 19)) {
        turnPose(Turn::ArmUp, clear);
        if (drumEnd) {
            auto& sound = *Main::root().soundMaster;
            sound.stopSE("SE_doramuroru");
            sound.playSE("SE_doramuroru_02");
        }
    }
}

void NpcMCBase::taoreStartRight() {
    // Must come first: it sets the scale to 1, and a figure still mirrored by -1 would fall to the
    // other side.
    changeVectorTaiki();
    if (bodyBmp) {
        bodyBmp->setRotation(90);
        // The offsets make up for the rotation about the bitmap's own origin; taoreEnd sets them
        // back to 0.
        bodyBmp->setX(80);
        bodyBmp->setY(10);
    }
    taoreFlg = 1;
    if (moriHolder_) moriHolder_->setAlpha(0);
}

void NpcMCBase::taoreStartLeft() {
    changeVectorTaiki();
    if (bodyBmp) {
        bodyBmp->setRotation(-90);
        bodyBmp->setY(100);
    }
    taoreFlg = 1;
    if (moriHolder_) moriHolder_->setAlpha(0);
}

void NpcMCBase::taoreEnd() {
    changeVectorTaiki();
    if (bodyBmp) {
        bodyBmp->setRotation(0);
        bodyBmp->setX(0);
        bodyBmp->setY(0);
    }
    taoreFlg = 0;
    // The layer is shown again only if a harpoon is carried.
    if (moriHolder_ && moriFlg != -1) moriHolder_->setAlpha(1);
}

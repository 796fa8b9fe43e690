#include "mc/FriendMC.h"

#include <stdexcept>

#include "Main.h"
#include "Tables.h"
#include "engine/assets/Library.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"

RT_BIND_CLASS(FriendMC, "FriendMC");

namespace {
constexpr int PICTURE_SHELL_FRONT = 10;
constexpr int PICTURE_SHELL_SIDE = 11;
constexpr int PICTURE_SHELL_BACK = 12;
constexpr int PICTURE_UDE_AGE = 13;
constexpr int PICTURE_WARP = 8;
}  // namespace

FriendMC::FriendMC() : FigureMC("FriendMC") {
    Main& root = Main::root();
    auto* in = getChildByName("_in");
    auto* layer = in && in->asContainer() ? in->asContainer()->getChildByName("friend") : nullptr;
    friend_ = layer ? layer->asContainer() : nullptr;
    if (!friend_) throw std::logic_error("FriendMC: the drawing has no _in.friend");
    friend_->removeChildren();
    fetch(root.pro->statusManager.playerSoubiFriend, katugiByStory());
    newHolder();
}

bool FriendMC::katugiByStory() const {
    Main& root = Main::root();
    const int row = root.pro->statusManager.getCurrentEventHassei();
    return row != StatusManager::BLANK_NO && root.pro->dataTables.getEventDataKey(row) == KATUGI_EVENT_KEY;
}

void FriendMC::fetch(int soubiNo, bool katugi) {
    BitmapDataMaster& store = *Main::root().bitmapDataMaster;
    katugi_ = katugi;
    for (int i = 1; i <= StatusManager::PLAYER_BMP_FRIEND_BUNKAI_MAX; ++i)
        bmpFriendVec[static_cast<std::size_t>(i)] =
            katugi ? store.getSoubiFriendShKatugi(i) : store.getSoubiFriendSh(soubiNo, i);
}

void FriendMC::newHolder() {
    if (friendBmp_) friend_->removeChild(friendBmp_.get());
    friendBmp_ = std::make_shared<rt::Bitmap>(nullptr, true);
    friend_->addChild(friendBmp_);
    show(1);
}

void FriendMC::show(int picture) {
    friendBmp_->setBitmapData(bmpFriendVec[static_cast<std::size_t>(picture)]);
}

void FriendMC::reloadKisekae(int soubiNo, int katugiMode) {
    fetch(soubiNo, katugiMode == 1 || katugiByStory());
    newHolder();
}

void FriendMC::setDefHoukou(const std::string& defHoukouTemp) {
    defHoukou = defHoukouTemp;
    faceByCode(this, facingCodeOfTag(defHoukou));
}

void FriendMC::animSyori() {
    if (++frameCnt > ONE_ANIM_FRAME) frameCnt = 1;
    switch (moveFlg) {
        case STEP_TAIKI:
        case STEP_YOKO_TAIKI:
        case STEP_UE_TAIKI:
        case STEP_START:
        case STEP_YOKO:
        case STEP_UE:
        case STEP_SHITA:
            cyclicPose();
            break;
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
        default:  // the shell, arms-up and warp poses hold what their operation set
            break;
    }
}

void FriendMC::cyclicPose() {
    int first = 1;
    if (moveFlg == STEP_YOKO_TAIKI || moveFlg == STEP_YOKO) first = 4;
    if (moveFlg == STEP_UE_TAIKI || moveFlg == STEP_UE) first = 7;
    if (frameCnt == ANIM_STEP_1 || frameCnt == ANIM_STEP_2)
        show(first);
    else if (frameCnt == ANIM_STEP_3)
        show(first + 1);
    else if (frameCnt == ANIM_STEP_4)
        show(first + 2);
}

void FriendMC::view(View v) {
    switch (v) {
        case View::Front:
            setMirror(1);
            show(PICTURE_SHELL_FRONT);
            break;
        case View::Side:
            setMirror(1);
            show(PICTURE_SHELL_SIDE);
            break;
        case View::Back:
            setMirror(1);
            show(PICTURE_SHELL_BACK);
            break;
        case View::SideMirrored:
            setMirror(-1);
            show(PICTURE_SHELL_SIDE);
            break;
    }
}

void FriendMC::turnStep() {
    ++kaitenCnt;
    const int c = kaitenCnt;
    static constexpr View ROUND[] = {View::Front, View::Side, View::Back, View::SideMirrored};
    auto inTurns = [&](int turns) {
        if (c >= 1 && c <= turns * 8 + 1 && c % 2 == 1) view(ROUND[((c - 1) / 2) % 4]);
    };
    auto armsUp = [&] {
        setMirror(1);
        show(PICTURE_UDE_AGE);
    };
    switch (moveFlg) {
        case STEP_KAITEN_POSE:
        case STEP_KAITEN_CLEAR:
            if (c == 19)
                armsUp();
            else
                inTurns(2);
            break;
        case STEP_KAITEN_DRUM:
            if (c == 30) {
                armsUp();
                Main& root = Main::root();
                root.soundMaster->stopSE("SE_doramuroru");
                root.soundMaster->playSE("SE_doramuroru_02");
            } else {
                inTurns(3);
            }
            break;
        case STEP_KAITEN_1:
        case STEP_KAITEN_2:
        case STEP_KAITEN_3: {
            const int last = (moveFlg - STEP_KAITEN_1 + 1) * 8 + 1;
            if (c == last) {
                setMirror(1);
                show(1);
                kaitenCnt = 0;
                changeVectorTaiki();
            } else {
                inTurns(moveFlg - STEP_KAITEN_1 + 1);
            }
            break;
        }
        case STEP_KAITEN_MUGEN:
            inTurns(1);
            if (c == 9) kaitenCnt = 1;
            break;
        case STEP_KYORO_MUGEN:
            if (c == 1) {
                view(View::SideMirrored);
            } else if (c == 12) {
                view(View::Side);
            } else if (c == 24) {
                view(View::SideMirrored);
                kaitenCnt = 1;
            }
            break;
        default:
            break;
    }
}

void FriendMC::moveStop() {
    if (moveFlg == STEP_YOKO) {
        moveFlg = STEP_YOKO_TAIKI;
        frameCnt = 1;
        animSyori();
    } else if (moveFlg == STEP_UE) {
        moveFlg = STEP_UE_TAIKI;
    } else {
        moveFlg = STEP_TAIKI;
        frameCnt = 1;
        animSyori();
    }
    if (!isPlaying()) gotoAndPlay(1);
}

void FriendMC::autoMovePose(int kaoHoukou, int charaStat) {
    if (charaStat == MOTION_KOURA) {
        if (kaoHoukou >= HOUKOU_UE && kaoHoukou <= HOUKOU_HIDARI) changeKaitenMugen();
        return;
    }
    if (charaStat == MOTION_OYOGI && (kaoHoukou == HOUKOU_HIDARI || kaoHoukou == HOUKOU_MIGI))
        faceByCode(this, kaoHoukou);
    FigureMC::autoMovePose(kaoHoukou, charaStat);
}

void FriendMC::shellAtOnce(int step, int picture) {
    show(picture);
    moveFlg = step;
    poseAtOnce();
}

void FriendMC::changeVectorKouraTaiki() {
    shellAtOnce(STEP_KOURA_TAIKI, PICTURE_SHELL_FRONT);
}

void FriendMC::changeVectorKouraUe() {
    shellAtOnce(STEP_KOURA_UE_TAIKI, PICTURE_SHELL_BACK);
}

void FriendMC::changeVectorKouraRight() {
    setMirror(-1);
    shellAtOnce(STEP_KOURA_YOKO_TAIKI, PICTURE_SHELL_SIDE);
}

void FriendMC::changeVectorKouraLeft() {
    setMirror(1);
    shellAtOnce(STEP_KOURA_YOKO_TAIKI, PICTURE_SHELL_SIDE);
}

void FriendMC::changeVectorUdeAge() {
    setMirror(1);
    shellAtOnce(STEP_UDE_AGE, PICTURE_UDE_AGE);
}

void FriendMC::startTurn(int step, bool front) {
    if (front) setMirror(1);
    moveFlg = step;
    frameCnt = 0;
    kaitenCnt = 0;
}

void FriendMC::changeKaitenPose() {
    startTurn(STEP_KAITEN_POSE, true);
}
void FriendMC::changeKaitenDrum() {
    startTurn(STEP_KAITEN_DRUM, true);
}
void FriendMC::changeKaitenClear() {
    startTurn(STEP_KAITEN_CLEAR, true);
}
void FriendMC::changeKyoroMugen() {
    startTurn(STEP_KYORO_MUGEN, true);
}
void FriendMC::changeKaiten1() {
    startTurn(STEP_KAITEN_1, false);
}
void FriendMC::changeKaiten2() {
    startTurn(STEP_KAITEN_2, false);
}
void FriendMC::changeKaiten3() {
    startTurn(STEP_KAITEN_3, false);
}
void FriendMC::changeKaitenMugen() {
    startTurn(STEP_KAITEN_MUGEN, false);
}

void FriendMC::changeWarpMode() {
    setMirror(1);
    moveFlg = STEP_WARP_MODE;
    show(PICTURE_WARP);
    frameCnt = 0;
}

#include "Pop/QuestRoulettePop.h"

#include "Main.h"
#include "Pop/RewardScene.h"
#include "engine/assets/Library.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/RouletteMC.h"

RT_BIND_CLASS(QuestRoulettePop, "QuestRoulettePop");

QuestRoulettePop::QuestRoulettePop() : BasePop("QuestRoulettePop") {
    rouletteMC = mcChild<RouletteMC>("rouletteMC");
    mawasuBtn = mcChild<rt::DisplayObjectContainer>("mawasuBtn");
    keihinBtn = mcChild<rt::DisplayObjectContainer>("keihinBtn");
    if (!rouletteMC) throw std::logic_error("QuestRoulettePop: no wheel rouletteMC");
    registButton("mawasuBtn", 0.9, BTN_MAWASU);
    registClick("keihinBtn", BTN_KEIHIN);
}

void QuestRoulettePop::startPop(RewardScene* scene) {
    scene_ = scene;
    BasePop::startPop();
    rouletteMC->setHousyu();
}

void QuestRoulettePop::kaitenStart() {
    if (chusenStat != 0) return;
    chusenStat = CHUSEN_STAT_KAITEN;
    StatusManager& sm = Main::root().pro->statusManager;
    rt::Random& random = sm.randomSource ? *sm.randomSource : rt::Runtime::current().random();
    rotateSecMode = Tutility::getRandom(random, 1, 3);
    Main::root().soundMaster->playSE("SE_doramuroru");
    mawasuBtn->setVisible(false);
}

void QuestRoulettePop::play_loop() {
    BasePop::play_loop();
    const int fps = Main::root().fps;
    switch (chusenStat) {
        case CHUSEN_STAT_KAITEN:
            rouletteMC->turn(STEP_DEG);
            if (++cntTime >= fps * rotateSecMode) {
                cntTime = 0;
                chusenStat = CHUSEN_STAT_STANBY;
            }
            break;
        case CHUSEN_STAT_STANBY:
            rouletteMC->turn(STEP_DEG);
            if (rouletteMC->checkStop(STEP_DEG)) stopSyori();
            break;
        case CHUSEN_STAT_STOP:
            ++cntTime;
            if (cntTime == fps) Main::root().soundMaster->playSE("SE_kugiri");
            if (cntTime >= fps) elementAnim();
            if (cntTime >= fps * 2) {
                chusenStat = CHUSEN_STAT_END;
                if (scene_) scene_->questHousyuGetStart(rouletteMC->kakuteiNo, 0);
            }
            break;
        default:
            break;
    }
}

void QuestRoulettePop::stopSyori() {
    chusenStat = CHUSEN_STAT_STOP;
    auto& sound = *Main::root().soundMaster;
    sound.stopSE("SE_doramuroru");
    sound.playSE("SE_doramuroru_02");
    rouletteMC->setAngle(rouletteMC->perElementRotate);
    Main::root().pro->statusManager.rouletteStopSyori(rouletteMC->kakuteiNo);
}

void QuestRoulettePop::elementAnim() {
    ++elementAnimCnt;
    auto& holder = rouletteMC->hosyuElementVec[static_cast<std::size_t>(rouletteMC->perElementNo - 1)];
    if (!holder) return;
    if (elementAnimCnt <= 5) {
        holder->setScaleX(holder->scaleX() + 0.03);
        holder->setScaleY(holder->scaleY() + 0.03);
    } else if (elementAnimCnt <= 10) {
        holder->setScaleX(holder->scaleX() - 0.03);
        holder->setScaleY(holder->scaleY() - 0.03);
    } else if (elementAnimCnt == 11) {
        holder->setScale(1);
    }
}

void QuestRoulettePop::_delete() {
    scene_ = nullptr;
    if (rouletteMC) rouletteMC->_delete();
    BasePop::_delete();
}

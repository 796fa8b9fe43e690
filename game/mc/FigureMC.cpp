#include "mc/FigureMC.h"

#include <cmath>

#include "Main.h"
#include "engine/core/Runtime.h"

FigureMC::FigureMC(std::string_view symbolName)
    : rt::MovieClip(symbolName),
      mobuAnimHelper(std::make_unique<MobuAnimHelper>(rt::Runtime::current().random(), Main::root().fps)) {}

void FigureMC::play_loop() {
    mobuAnimHelper->play_loop();
    animSyori();
    if (mobuAnimHelper->setAnimNo == MobuAnimHelper::ANIM_MOVE_SHITEI && mobuAnimHelper->modeFlg == 1) {
        autoMoveFlg = 2;
        mobuAnimHelper->endAnimMoveShitei();
    }
}

void FigureMC::setMirror(int sign) {
    const double size = scaleX() != 0 ? std::abs(scaleX()) : std::abs(scaleY());
    setScaleX(sign < 0 ? -size : size);
}

void FigureMC::poseAtOnce() {
    frameCnt = 0;
    animSyori();
}

void FigureMC::face(int step, int sign) {
    setMirror(sign);
    moveFlg = step;
    poseAtOnce();
}

void FigureMC::changeVectorTaiki() {
    face(STEP_TAIKI, 1);
}
void FigureMC::changeVectorUe() {
    face(STEP_UE_TAIKI, 1);
}
void FigureMC::changeVectorRight() {
    face(STEP_YOKO_TAIKI, -1);
}
void FigureMC::changeVectorLeft() {
    face(STEP_YOKO_TAIKI, 1);
}

void FigureMC::moveStartFirst() {
    gotoAndPlay(1);
}

void FigureMC::swim(int step) {
    moveFlg = step;
    gotoAndStop(1);
    poseAtOnce();
}

void FigureMC::moveStartYoko() {
    swim(STEP_YOKO);
}
void FigureMC::moveStartUe() {
    swim(STEP_UE);
}
void FigureMC::moveStartShita() {
    swim(STEP_SHITA);
}

void FigureMC::setAutoMove(int moveHoukou, int kaoHoukou, int charaStat, double movePixcel, int time) {
    beginAutoMove(moveHoukou, movePixcel);
    autoMovePose(kaoHoukou, charaStat);
    mobuAnimHelper->setAnimMoveShitei(sharedSelf(), autoMoveStartPoint, autoMoveMokuhyouPoint, time);
}

void FigureMC::autoMovePose(int kaoHoukou, int charaStat) {
    if (charaStat == MOTION_TACHI)
        faceByCode(this, kaoHoukou);
    else if (charaStat == MOTION_OYOGI)
        swimByCode(this, kaoHoukou);
}

void FigureMC::beginAutoMove(int moveHoukou, double movePixcel) {
    autoMoveFlg = 1;
    autoMoveStartPoint = rt::Point{x(), y()};
    autoMoveMokuhyouPoint = autoMoveStartPoint;
    switch (moveHoukou) {
        case HOUKOU_TEMAE:
            autoMoveMokuhyouPoint.y += movePixcel;
            break;
        case HOUKOU_HIDARI:
            autoMoveMokuhyouPoint.x -= movePixcel;
            break;
        case HOUKOU_UE:
            autoMoveMokuhyouPoint.y -= movePixcel;
            break;
        case HOUKOU_MIGI:
            autoMoveMokuhyouPoint.x += movePixcel;
            break;
        default:
            break;
    }
}

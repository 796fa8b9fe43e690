#include "mc/FigureMC.h"

#include <cmath>

void FigureMC::play_loop() {
    mobuAnimHelper->play_loop();
    animSyori();
    if (mobuAnimHelper->setAnimNo == MobuAnimHelper::ANIM_MOVE_SHITEI && mobuAnimHelper->modeFlg == 1) {
        autoMoveFlg = 2;
        mobuAnimHelper->endAnimMoveShitei();
    }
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

void FigureMC::setMirror(int sign) {
    const double size = scaleX() != 0 ? std::abs(scaleX()) : std::abs(scaleY());
    setScaleX(sign < 0 ? -size : size);
}

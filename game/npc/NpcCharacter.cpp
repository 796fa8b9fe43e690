/*
 * Keeps the state and the frame order that the field characters share. Each play_loop call steps
 * the motion helper, then looks for the end of a scripted move, then draws the pose. A scripted
 * move goes through setAutoMove, which stores start and target, takes a pose, hands the points to
 * the helper and lifts the hold until checkArrival sees the end. Halts, conversations and scripted
 * moves meet in stopFlg_, kaiwaChuMoveFlg and moveFlg.
 */
#include "npc/NpcCharacter.h"

#include <cmath>

#include "Main.h"
#include "Tables.h"
#include "engine/core/Runtime.h"
#include "engine/display/DisplayObject.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"

// The first ten characters are skipped without being compared, so "character_12" gives 12 and a
// name of ten characters or fewer gives 0.
int NpcCharacter::charaNoOfName(std::string_view instanceName) {
    if (instanceName.size() <= 10) return 0;
    const std::string_view rest = instanceName.substr(10);
    int n = 0;
    for (const char c : rest) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
        // The cap returns before the next multiplication by ten could overflow an int.
        if (n > 1000000) return 0;
    }
    return n;
}

int NpcCharacter::spriteNoOfClassName(std::string_view className) {
    if (className.size() < 3) return 0;
    int n = 0;
    for (const char c : className.substr(className.size() - 3)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

void NpcCharacter::setDefHoukou(std::string_view defHoukouTemp) {
    defHoukou = std::string(defHoukouTemp);
    changeDefHoukou();
}

void NpcCharacter::changeDefHoukou() {
    faceByCode(this, facingCodeOfTag(defHoukou));
}

void NpcCharacter::placeOnTile() {
    const rt::DisplayObject& self = figure();
    charaNo = charaNoOfName(self.name());
    // Rounding up gives tile 3 for an x from just over two tile widths up to exactly three; an x
    // of 0 gives tile 0.
    xIndex = static_cast<int>(std::ceil(self.x() / StatusManager::HAIKEI_WIDTH));
    yIndex = static_cast<int>(std::ceil(self.y() / StatusManager::HAIKEI_HEIGHT));
}

// A value of 1 leaves the character as it is. Other values store moveFlg for setMove, which gives
// it back only for 0 and only once a step has been stored, as stopAnimTemp starts at -1.
void NpcCharacter::setStop(int kaiwaChuFlg) {
    if (kaiwaChuFlg == 1) return;
    stopFlg_ = 1;
    stopAnimTemp = moveFlg;
}

void NpcCharacter::setMove(int kaiwaChuFlg) {
    stopFlg_ = 0;
    if (kaiwaChuFlg == 0 && stopAnimTemp >= 0) moveFlg = stopAnimTemp;
}

bool NpcCharacter::stepMotion() {
    // A jump under way and a conversation move both go on while stopFlg_ is 1.
    const bool jumping = mobuAnimHelper && mobuAnimHelper->setAnimNo == MobuAnimHelper::ANIM_JUMP;
    if (!mobuAnimHelper || !(kaiwaChuMoveFlg == 1 || stopFlg_ != 1 || jumping)) return false;
    mobuAnimHelper->play_loop();
    return true;
}

void NpcCharacter::play_loop() {
    stepMotion();
    checkArrival();
    animSyori();
}

void NpcCharacter::setPropertyInfo(int index) {
    copyRow(index);
}

void NpcCharacter::setAutoMove(int moveHoukou, int kaoHoukou, int charaStat, double movePixcel, int time) {
    beginAutoMove(moveHoukou, movePixcel);
    // The pose comes after beginAutoMove because it may set the scale again, so the facing asked
    // for wins over the travel direction.
    autoMovePose(kaoHoukou, charaStat);
    runAutoMove(time);
    setMoveItiziSyori();
}

void NpcCharacter::autoMovePose(int kaoHoukou, int charaStat) {
    if (charaStat == MOTION_TACHI)
        faceByCode(this, kaoHoukou);
    else if (charaStat == MOTION_OYOGI)
        swimByCode(this, kaoHoukou);
}

void NpcCharacter::setMoveItiziSyori() {
    stopFlg_ = 0;
    kaiwaChuMoveFlg = 1;
}

void NpcCharacter::nonDisp(bool temp) {
    figure().setVisible(!temp);
    nonDispFlg = temp;
}

void NpcCharacter::nonStop(bool temp) {
    nonStopFlg_ = temp;
    stopFlg_ = 0;
}

MobuAnimHelper& NpcCharacter::motion() {
    // stepMotion and checkArrival test the pointer instead of calling this, so they never create a
    // helper themselves.
    if (!mobuAnimHelper)
        mobuAnimHelper = std::make_unique<MobuAnimHelper>(rt::Runtime::current().random(),
                                                          Main::running() ? Main::root().fps : 24);
    return *mobuAnimHelper;
}

void NpcCharacter::copyRow(int index) {
    Tables& t = Main::root().pro->dataTables;
    kaiwaTukaimawashiFlg = t.getFieldCharacterDataTukaimawashi(index);
    kaiwaPatternFlg[2] = t.getFieldCharacterDataKaiwaPatternNo2Flg(index);
    kaiwaPatternFlg[3] = t.getFieldCharacterDataKaiwaPatternNo3Flg(index);
    kaiwaPatternFlg[4] = t.getFieldCharacterDataKaiwaPatternNo4Flg(index);
    kaiwaPatternFlg[5] = t.getFieldCharacterDataKaiwaPatternNo5Flg(index);
    kaiwaPatternFlg[6] = t.getFieldCharacterDataKaiwaPatternNo6Flg(index);
    kaiwaPatternFlg[7] = t.getFieldCharacterDataKaiwaPatternNo7Flg(index);
    kaiwaPatternFlg[8] = t.getFieldCharacterDataKaiwaPatternNo8Flg(index);
    kaiwaPatternFlg[9] = t.getFieldCharacterDataKaiwaPatternNo9Flg(index);
    kaiwaPatternFlg[10] = t.getFieldCharacterDataKaiwaPatternNo10Flg(index);
    kaiwaPatternFlg[11] = t.getFieldCharacterDataKaiwaPatternNo11Flg(index);
    syutugenEventFlg = t.getFieldCharacterDataSyutugenNoFlg(index);
    kieruEventFlg = t.getFieldCharacterDataKieruNoFlg(index);
    animationShitei = t.getFieldCharacterDataAnimationTaisyou(index);
    ataranaiFlg = t.getFieldCharacterDataAtariNashi(index);
    hurimukanaiFlg = t.getFieldCharacterDataFurimukiNashi(index);
    characterSyubetu_ = t.getFieldCharacterDataCharacterSyubetu(index);
    // This must follow the read of the ataranaiFlg column, which would otherwise overwrite the 1.
    if (characterSyubetu_ == 2) ataranaiFlg = 1;
}

void NpcCharacter::beginAutoMove(int moveHoukou, double movePixcel) {
    auto& self = figure();
    autoMoveFlg = 1;
    autoMoveStartPoint = {self.x(), self.y()};
    switch (moveHoukou) {
        case HOUKOU_TEMAE:
            // y grows downward, so with movePixcel 48 a start at y 100 gives a target of 148 here
            // and 52 for HOUKOU_UE.
            autoMoveMokuhyouPoint = {autoMoveStartPoint.x, autoMoveStartPoint.y + movePixcel};
            break;
        case HOUKOU_HIDARI:
            autoMoveMokuhyouPoint = {autoMoveStartPoint.x - movePixcel, autoMoveStartPoint.y};
            self.setScaleX(1);
            break;
        case HOUKOU_UE:
            autoMoveMokuhyouPoint = {autoMoveStartPoint.x, autoMoveStartPoint.y - movePixcel};
            break;
        case HOUKOU_MIGI:
            autoMoveMokuhyouPoint = {autoMoveStartPoint.x + movePixcel, autoMoveStartPoint.y};
            self.setScaleX(-1);
            break;
        default:  // the target of the previous move stays
            break;
    }
}

void NpcCharacter::runAutoMove(int time) {
    motion().setAnimMoveShitei(figure().sharedSelf(), autoMoveStartPoint, autoMoveMokuhyouPoint, time);
}

bool NpcCharacter::checkArrival() {
    if (!mobuAnimHelper) return false;
    if (mobuAnimHelper->setAnimNo != MobuAnimHelper::ANIM_MOVE_SHITEI || mobuAnimHelper->modeFlg != 1)
        return false;
    // autoMoveFlg goes from 1 while moving to 2 on arrival. Clearing kaiwaChuMoveFlg makes
    // stepMotion obey stopFlg_ again.
    autoMoveFlg = 2;
    kaiwaChuMoveFlg = 0;
    mobuAnimHelper->endAnimMoveShitei();
    return true;
}

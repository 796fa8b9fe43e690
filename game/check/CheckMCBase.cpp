/*
 * Fills an examinable object from its table row and keeps its visibility in step with the flag
 * that storyHidden() reports. Subclasses use showOneOf to switch between two drawn looks.
 */
#include "check/CheckMCBase.h"

#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"

CheckMCBase::CheckMCBase(std::string_view symbolName) : rt::MovieClip(symbolName) {}

void CheckMCBase::setPropertyInfo(int index) {
    Tables& t = Main::root().pro->dataTables;
    // Slots 0 and 1 stay zero: pattern 1 is the starting one and has no key here.
    kaiwaPatternFlg[2] = t.getFieldCheckObjectDataKaiwaPatternNo2Flg(index);
    kaiwaPatternFlg[3] = t.getFieldCheckObjectDataKaiwaPatternNo3Flg(index);
    kaiwaPatternFlg[4] = t.getFieldCheckObjectDataKaiwaPatternNo4Flg(index);
    kaiwaPatternFlg[5] = t.getFieldCheckObjectDataKaiwaPatternNo5Flg(index);
    kaiwaPatternFlg[6] = t.getFieldCheckObjectDataKaiwaPatternNo6Flg(index);
    kaiwaPatternFlg[7] = t.getFieldCheckObjectDataKaiwaPatternNo7Flg(index);
    syutugenEventFlg = t.getFieldCheckObjectDataSyutugenNoFlg(index);
    kieruEventFlg = t.getFieldCheckObjectDataKieruNoFlg(index);
    animationShitei = t.getFieldCheckObjectDataAnimationTaisyou(index);
    // Rubbish keeps the value given through setNonCheck, so loading the row cannot undo it.
    if (gomiFlg != 1) nonCheck_ = t.getFieldCheckObjectDataNonCheck(index);
}

void CheckMCBase::nonDisp(bool hide) {
    // Picture and flag must change together, since storyHidden() reads only the flag.
    setVisible(!hide);
    nonDispFlg = hide;
}

void CheckMCBase::showOneOf(std::string_view shown, std::string_view hidden) {
    if (auto* a = getChildByName(shown)) a->setVisible(true);
    if (auto* b = getChildByName(hidden)) b->setVisible(false);
}

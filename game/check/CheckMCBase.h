#pragma once
// The base of every examinable object: a drawn thing the diver walks up to and examines with the
// action button. It holds the fallback name and button label, the conversation pattern in force,
// the keys of its row in the field check-object table, the story's hide flag, whether it can be
// examined, and how its reach is measured.
#include <string>
#include <string_view>

#include "engine/display/MovieClip.h"
#include "field/FieldFigures.h"

class CheckMCBase : public rt::MovieClip, public FieldCheckObject, public FieldPlaced {
  public:
    explicit CheckMCBase(std::string_view symbolName);

    bool storyHidden() const override { return nonDispFlg; }
    int hanteiMode() const override { return hanteiMode_; }
    int nonCheck() const override { return nonCheck_; }
    void placedInField() override {}

    // Copies the row of the selected field whose object number is index: patterns 2 to 7, the
    // appear and vanish keys, the animation text and (unless rubbish) the not-examinable flag.
    virtual void setPropertyInfo(int index);
    // Nothing but in the crowd groups.
    virtual void play_loop() {}
    virtual void nonDisp(bool hide);
    virtual void setNonCheck(bool flag) { nonCheck_ = flag ? 1 : 0; }

    std::string nameStr;
    std::string checkStr = "調べる";
    int currentKaiwaPatternNo = 1;
    int kaiwaPatternFlg[8] = {};  // [2] to [7]: keys of conversation patterns 2 to 7
    int syutugenEventFlg = 0;
    int kieruEventFlg = 0;
    std::string animationShitei;
    int nonCheck_ = 0;
    int gomiFlg = 0;
    bool nonDispFlg = false;
    int hanteiMode_ = HANTEI_MODE_NORMAL;

  protected:
    // Shows one of two placed children and hides the other.
    void showOneOf(std::string_view shown, std::string_view hidden);
};

#pragma once
// What the first set-up dialogs (the diver's name and the first outfit) ask of the scene that
// hosts them, beyond the button bits it polls. The scene of play implements it; tests give a
// small stand-in. The scene's per-frame reactions to the bits are in FirstSetupActs.h.
#include <string>

class SetupScene {
  public:
    virtual ~SetupScene() = default;
    // Whether the name confirmation is open; creates it at the dialog layer and opens it with
    // startPop(name).
    virtual bool hasFirstSetupKakuninPop() const = 0;
    virtual void openFirstSetupKakuninPop(const std::string& name) = 0;
    // The scene's fade of the given type with a hold of `seconds`, above every dialog.
    virtual void fadeStart(int type, double seconds) = 0;
    // Whether the outfit confirmation is open; creates it and opens it with startPop(setNo).
    virtual bool hasFirstSoubiKakuninPop() const = 0;
    virtual void openFirstSoubiKakuninPop(int setNo) = 0;
    // The conversation box's end of its outfit wait (the second figure's spin, then the next row).
    virtual void soubiPopEnd() = 0;
};

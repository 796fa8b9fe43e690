#pragma once
// The scene of play as the first set-up dialogs see it: a small adapter the scene owns, so each
// dialog reaches only the operations it needs.
#include <string>

#include "Pop/SetupScene.h"

class MainScene;

class MainSceneSetup : public SetupScene {
  public:
    explicit MainSceneSetup(MainScene& scene) : scene_(scene) {}

    bool hasFirstSetupKakuninPop() const override;
    void openFirstSetupKakuninPop(const std::string& name) override;
    // The black fade over every dialog: its middle closes both name dialogs and shows the
    // opening's fish, its end starts the opening.
    void fadeStart(int type, double seconds) override;
    bool hasFirstSoubiKakuninPop() const override;
    void openFirstSoubiKakuninPop(int setNo) override;
    // The conversation's outfit wait ends; the chosen outfit goes into the save.
    void soubiPopEnd() override;

    // After the name: while the opening's descent and sea-surface clips are not drawn, the
    // road goes straight on at the conversation of story event 1 on the sea surface, which
    // carries the first outfit, and ends the opening when it ends.
    void openingAfterName();

  private:
    MainScene& scene_;
};

// The first set-up dialogs drawn headless, each in a state worth looking at, saved as pictures
// for review under the test folder (menus/*.png).
#include "support/SetupWorld.h"

namespace {

class FirstSetupRenderTest : public testsupport::SetupWorld {
  protected:
    void SetUp() override { start(true); }
};

TEST_F(FirstSetupRenderTest, NameEntryPlaceholderErrorAndConfirmation) {
    FirstSetupPop& pop = openNameEntry();
    shot("first-setup-placeholder");
    pop.softKeyboardActivate();
    pop.inputText("ａｂｃｄｅｆｇ");
    pop.buttonFlg |= FirstSetupPop::BTN_KETTEI;
    frames(8);
    EXPECT_EQ(pop.errorMessage(), FirstSetupPop::MSG_TOO_LONG);
    shot("first-setup-error");
    pop.softKeyboardActivate();
    pop.inputText("ナギサ");
    pop.softKeyboardDeactivate();
    pop.buttonFlg |= FirstSetupPop::BTN_KETTEI;
    frames(8);
    ASSERT_TRUE(nameKakunin);
    shot("first-setup-kakunin");
}

TEST_F(FirstSetupRenderTest, OutfitChoiceAndConfirmation) {
    FirstSoubiPop& pop = openOutfit();
    pop.containerNo = 4;
    pop.buttonFlg |= FirstSoubiPop::BTN_CONTAINER;
    frames(3);
    shot("first-soubi");
    pop.buttonFlg |= FirstSoubiPop::BTN_KETTEI;
    frames(8);
    ASSERT_TRUE(outfitKakunin);
    shot("first-soubi-kakunin");
}

}  // namespace

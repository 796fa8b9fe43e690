// The first set-up dialogs drawn headless, each in a state worth looking at, saved as pictures
// for review under the test folder (menus/*.png).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/display/BitmapData.h"
#include "engine/display/TextField.h"
#include "mc/PlayerMC.h"
#include "support/SetupWorld.h"

namespace {

// The colour a caption of the first outfits names, told from a pixel (0xAARRGGBB); empty when
// the pixel is none of the six.
std::string colourName(uint32_t argb) {
    const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
    if (lo >= 0xE0) return "ホワイト";
    if (hi <= 0x50) return "ブラック";
    if (hi - lo <= 0x30 && hi >= 0x70 && hi <= 0xC8) return "グレー";
    if (r >= 0xB0 && g <= 0x70 && b <= 0x70) return "レッド";
    if (r >= 0xD0 && b >= 0x90 && g <= r - 0x30) return "ピンク";
    if (r >= 0xC0 && g >= 0xA0 && b <= 0x80) return "イエロー";
    return "";
}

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

// Each cell of the first outfit choice wears the colour its caption names: the swatch beside
// the caption, the figure's mask and its suit. The six captions are six different colours.
TEST_F(FirstSetupRenderTest, EachOutfitCellWearsTheColourItsCaptionNames) {
    FirstSoubiPop& pop = openOutfit();
    std::vector<std::string> captions;
    for (std::size_t i = 0; i < FirstSoubiPop::CELLS; ++i) {
        // Selected, so that the cell is not dimmed.
        pop.containerNo = static_cast<int>(i + 1);
        pop.buttonFlg |= FirstSoubiPop::BTN_CONTAINER;
        frames(2);
        renderer->renderFrame();
        const FirstSoubiPop::Cell& cell = pop.playerContainerVec[i];
        ASSERT_FALSE(cell.none->visible());
        auto caption = std::dynamic_pointer_cast<rt::TextField>(cell.container->childByName("setName"));
        ASSERT_NE(caption, nullptr);
        const std::string name = caption->text();
        SCOPED_TRACE(name);
        captions.push_back(name);
        const rt::Point swatch = cell.container->localToGlobal({-59, 212});
        EXPECT_EQ(colourName(renderer->pixel(static_cast<int>(swatch.x), static_cast<int>(swatch.y))), name);
        ASSERT_NE(cell.player->bmpHeadVec[1], nullptr);
        ASSERT_NE(cell.player->bmpBodyVec[1], nullptr);
        EXPECT_EQ(colourName(cell.player->bmpHeadVec[1]->getPixel32(48, 25)), name) << "the mask";
        EXPECT_EQ(colourName(cell.player->bmpBodyVec[1]->getPixel32(48, 95)), name) << "the suit";
    }
    std::sort(captions.begin(), captions.end());
    EXPECT_EQ(std::unique(captions.begin(), captions.end()), captions.end());
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>

#include "common/TextWrite.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/StatusManager.h"
#include "mc/KaiwaBoxMC.h"
#include "mc/KaiwaPictureMC.h"
#include "support/GameWorld.h"
#include "support/KaiwaWorld.h"

namespace {

using namespace testsupport;

// The box drawn with the game's fonts: a row half typed, then a picture and the two choices.
TEST(KaiwaBoxRender, ARowMidTypingDrawsItsTextInTheBox) {
    GameWorld world;
    world.tables["KaiwaStory1Data.txt"] =
        kaiwaTable({{{{K_FIELD, "1"},
                      {K_ID, "1001"},
                      {K_NAME, "博士"},
                      {K_ICON, "1"},
                      {K_TEXT, "やあ$player$くん！@$海の底$へようこそ。ここは^深い^所だ"},
                      {K_SELECT1, "行く"},
                      {K_SELECT2, "player@はやめる"}}},
                    {{{K_FIELD, "1"}, {K_ID, "1002"}, {K_TEXT, "x"}}}});
    world.start();
    auto renderer = std::make_unique<rt::SdlRenderer>(world.h.runtime(), 640, 1120);
    world.sm().playerName = "ナギ";
    KaiwaOwnerDouble owner;
    auto box = std::make_shared<KaiwaBoxPop>();
    world.root->addChild(box);
    box->startPop(1001, &owner, {}, KaiwaBoxPop::KAIWA_STORY);
    EXPECT_EQ(box->textWrite->getLineMax(), 2);  // measured with the real font
    for (int i = 0; i < 16; ++i) {
        world.h.step();
        owner.poll(box);
    }
    const std::string dir = std::string(VELMORA_TEST_TMP) + "/kaiwa";
    std::filesystem::create_directories(dir);
    renderer->renderFrame();
    ASSERT_TRUE(renderer->savePng(dir + "/typing.png"));
    // "<br>" types as four characters, a step each.
    EXPECT_EQ(box->kaiwaBoxMC->honbunText->text(), "やあナギくん！\r海の底へ");

    // Text pixels differ from the box's plain background inside the text area.
    const uint32_t bg = renderer->pixel(600, 1060) & 0xffffff;
    int inked = 0;
    for (int x = 160; x < 460; x += 2)
        for (int y = 925; y < 955; y += 2)
            if ((renderer->pixel(x, y) & 0xffffff) != bg) ++inked;
    EXPECT_GT(inked, 20);

    box->kaiwaPictureMC->setPicture(1, 1);
    box->setChoises();
    for (auto& b : {box->choices1Btn, box->choices2Btn}) b->setAlpha(1);
    box->choicesHaikei->setAlpha(0.2);
    renderer->renderFrame();
    ASSERT_TRUE(renderer->savePng(dir + "/picture_choices.png"));
}

}  // namespace

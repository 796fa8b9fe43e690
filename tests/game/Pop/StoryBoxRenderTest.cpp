// The shipped story in the conversation box, drawn with the game's fonts: every line fits the
// box's two lines with the longest name, and three scenes are drawn to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Tables.h"
#include "common/TextWrite.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/KaiwaBoxMC.h"
#include "support/GameWorld.h"
#include "support/KaiwaWorld.h"

namespace {

using namespace testsupport;

// The longest name the set-up takes, in the widest characters.
constexpr const char* LONGEST_NAME = "ＷＷＷＷＷＷ";

void playFrames(GameWorld& world, KaiwaOwnerDouble& owner, std::shared_ptr<KaiwaBoxPop>& box, int n) {
    for (int i = 0; i < n && box; ++i) {
        world.h.step();
        owner.poll(box);
    }
}

// Taps the box on until it stands on the first row of the conversation whose text contains
// `text`, or on a choice.
void tapUntil(GameWorld& world, KaiwaOwnerDouble& owner, std::shared_ptr<KaiwaBoxPop>& box, int stat) {
    for (int i = 0; i < 600 && box && box->storyStat != stat; ++i) {
        world.h.step();
        if (box->storyStat == KaiwaBoxPop::STAT_TAIKI && !box->textWrite->isStart())
            box->buttonFlg |= KaiwaBoxPop::BTN_NEXT;
        owner.poll(box);
    }
}

// The widest text a line can become: the longest name, and for the quest placeholders the
// widest fish and goods names and a two-digit count.
std::string widest(std::string text, const std::string& fish, const std::string& item) {
    auto put = [&](const std::string& what, const std::string& by) {
        if (auto p = text.find(what); p != std::string::npos) text.replace(p, what.size(), by);
    };
    put("$sakana$", fish);
    put("$item$", item);
    put("$num$", "99");
    put("player", LONGEST_NAME);
    for (char mark : {'$', '^', '*'}) std::erase(text, mark);
    return text;
}

TEST(StoryBoxRender, EveryConversationLineFitsTwoBoxLinesWithTheLongestName) {
    GameWorld world;
    world.start();
    auto mc = std::make_shared<KaiwaBoxMC>();
    auto field = mc->honbunText;
    ASSERT_NE(field, nullptr);
    const double room = field->width() - 3;
    Tables& t = world.pro().dataTables;
    // The widest fish a quest asks for and the widest goods, measured in the box's font.
    auto widestOf = [&](const std::vector<std::string>& names) {
        std::string best;
        double w = -1;
        for (const auto& n : names) {
            field->setText(n);
            if (field->textWidth() > w) w = field->textWidth(), best = n;
        }
        return best;
    };
    std::vector<std::string> fish, items;
    for (int f = 1; !t.getFishDataName(f).empty(); ++f) fish.push_back(t.getFishDataName(f));
    for (int i = 1; i <= 9; ++i)
        for (auto name : {t.getItem1DataItemName(i), t.getItem2DataItemName(i)})
            if (!name.empty()) items.push_back(name);
    const std::string longFish = widestOf(fish), longItem = widestOf(items);

    int checked = 0;
    auto check = [&](const std::string& where, const std::string& raw) {
        if (raw.empty()) return;
        const std::string text = widest(raw, longFish, longItem);
        const auto br = text.find('@');
        for (const std::string& line :
             {text.substr(0, br), br == std::string::npos ? "" : text.substr(br + 1)}) {
            field->setText(line);
            EXPECT_LE(field->textWidth(), room) << where << ": " << raw;
        }
        ++checked;
    };
    for (int stage = 1; stage <= 6; ++stage) {
        world.sm().gachaKaihouStat = stage;
        for (int r = 1; r < 10000 && t.getKaiwaStoryDataKaiwaId(r) != 0; ++r)
            check("story " + std::to_string(stage) + " row " + std::to_string(r),
                  t.getKaiwaStoryDataHonbun(r));
    }
    for (int r = 1; r < 10000 && t.getKaiwaMobuDataKaiwaId(r) != 0; ++r)
        check("crowd row " + std::to_string(r), t.getKaiwaMobuDataHonbun(r));
    for (int r = 1; r < 10000 && t.getKaiwaCheckDataKaiwaId(r) != 0; ++r)
        check("examine row " + std::to_string(r), t.getKaiwaCheckDataHonbun(r));
    for (int r = 1; r < 10000 && t.getKaiwaQuestDataKaiwaId(r) != 0; ++r)
        check("quest row " + std::to_string(r), t.getKaiwaQuestDataHonbun(r));
    EXPECT_GT(checked, 1000);
}

TEST(StoryBoxRender, TheDoctorsTalkAFadesAftermathAndABossChallenge) {
    GameWorld world;
    world.start();
    world.sm().playerName = "ナギ";
    auto renderer = std::make_unique<rt::SdlRenderer>(world.h.runtime(), 640, 1120);
    const std::string dir = std::string(VELMORA_TEST_TMP) + "/story";
    std::filesystem::create_directories(dir);
    KaiwaOwnerDouble owner;

    // Chapter 1: the doctor's first words after the first swim (conversation 1003), typed out.
    auto box = std::make_shared<KaiwaBoxPop>();
    world.root->addChild(box);
    box->startPop(1003, &owner, {}, KaiwaBoxPop::KAIWA_STORY);
    playFrames(world, owner, box, 60);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->textWrite->isStart());
    renderer->renderFrame();
    ASSERT_TRUE(renderer->savePng(dir + "/doctor.png"));
    box->closePop();
    playFrames(world, owner, box, 20);

    // A staged fade's aftermath: the clerk's lines after the first fade of conversation 1017.
    int fadeEnds = 0;
    owner.fadeChukanStep = [&] {};
    owner.fadeEndStep = [&] { ++fadeEnds; };
    box = std::make_shared<KaiwaBoxPop>();
    world.root->addChild(box);
    box->startPop(1017, &owner, {}, KaiwaBoxPop::KAIWA_STORY);
    tapUntil(world, owner, box, KaiwaBoxPop::STAT_START_FADE);
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(owner.fades.empty());
    owner.fades.front().chukan();
    owner.fades.front().end();
    box->otherStep = 1;
    playFrames(world, owner, box, 60);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getKaiwaDataNpcNameDisp(box->currentKaiwaNo),
              "店員さん");  // character 6, shown as the clerk
    renderer->renderFrame();
    ASSERT_TRUE(renderer->savePng(dir + "/after_fade.png"));
    box->closePop();
    playFrames(world, owner, box, 20);

    // The master of the level-1 shrine asks for the challenge: the two choices shown.
    box = std::make_shared<KaiwaBoxPop>();
    world.root->addChild(box);
    box->startPop(1029, &owner, {}, KaiwaBoxPop::KAIWA_STORY);
    tapUntil(world, owner, box, KaiwaBoxPop::STAT_CHOICES);
    ASSERT_NE(box, nullptr);
    playFrames(world, owner, box, 10);
    EXPECT_TRUE(box->choices1Btn->visible());
    EXPECT_TRUE(box->choices2Btn->visible());
    renderer->renderFrame();
    ASSERT_TRUE(renderer->savePng(dir + "/boss_choices.png"));
}

}  // namespace

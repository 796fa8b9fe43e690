// The conversation box's showing tags that the shipped story does not lean on yet: the header
// copy with the money and pearls, the still picture faded in and out, and the text box faded out
// and back; each goes on to the next row without a tap.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Pop/KaiwaBoxPop.h"
#include "common/TextWrite.h"
#include "engine/display/TextField.h"
#include "lib/StatusManager.h"
#include "mc/KaiwaBoxMC.h"
#include "mc/KaiwaPictureMC.h"
#include "support/GameWorld.h"
#include "support/KaiwaBoxWorld.h"
#include "support/KaiwaWorld.h"

namespace {

using namespace testsupport;
using SM = StatusManager;

class KaiwaShowTag : public KaiwaBoxWorld<> {
  protected:
    // The box opens over a diver who holds 1,234,567 in money and 89 pearls.
    void open(std::vector<KaiwaRow> rows) {
        KaiwaBoxWorld::open(std::move(rows), [](SM& sm) {
            sm.money = 1234567;
            sm.pearl = 89;
        });
    }
    std::string headerText(const char* name) {
        auto* t = dynamic_cast<rt::TextField*>(
            dynamic_cast<rt::DisplayObjectContainer*>(box->headerDummyMC->getChildByName("moneyDaiya"))
                ->getChildByName(name));
        return t ? t->text() : "";
    }
};

TEST_F(KaiwaShowTag, TheHeaderCopyShowsTheMoneyInThreesAndThePearlsThenHidesWithItsText) {
    open({storyRow("header_disp", "お金をはらう？"), storyRow("header_hide", "やめておこう")});
    EXPECT_TRUE(box->headerDummyMC->visible());
    EXPECT_EQ(headerText("moneyText"), "1,234,567");
    EXPECT_EQ(headerText("daiyaText"), "89");
    EXPECT_EQ(typed(), "お金をはらう？") << "the header tag shows its own row's text";
    tapNext();
    EXPECT_FALSE(box->headerDummyMC->visible());
    EXPECT_EQ(typed(), "やめておこう");
    tapNext();
    EXPECT_EQ(ends, 1);
}

TEST_F(KaiwaShowTag, APictureFadesInByATenthWhileTheNextRowTypesAndFadesOutOnItsHideRow) {
    open({storyRow("picture_disp", "見えない", "1"), storyRow("", "これが写真じゃ"),
          storyRow("picture_hide", "見えない"), storyRow("", "しまっておこう")});
    // The tag goes on at once: the next row types in the same frame.
    EXPECT_EQ(box->currentKaiwaNo, 2);
    ASSERT_TRUE(box->kaiwaPictureMC->visible());
    const double first = box->kaiwaPictureMC->alpha();
    EXPECT_LE(first, 0.1 + 1e-9);
    frames(5);
    EXPECT_NEAR(box->kaiwaPictureMC->alpha(), first + 0.5, 1e-6);
    EXPECT_EQ(typed(), "これが写真じゃ");
    frames(10);
    EXPECT_DOUBLE_EQ(box->kaiwaPictureMC->alpha(), 1.0);
    tapNext();
    // The hide row closes the picture in the tap's frame; from the next it fades by a tenth.
    EXPECT_TRUE(box->kaiwaPictureMC->visible());
    const double closing = box->kaiwaPictureMC->alpha();
    frames(4);
    EXPECT_NEAR(box->kaiwaPictureMC->alpha(), closing - 0.4, 1e-6) << "fading out";
    EXPECT_EQ(typed(), "しまっておこう") << "the hide tag's own text is never shown";
    frames(10);
    EXPECT_FALSE(box->kaiwaPictureMC->visible()) << "faded out and put away";
    tapNext();
    EXPECT_EQ(ends, 1);
}

TEST_F(KaiwaShowTag, TheTextBoxFadesOutOnItsHideRowAndBackInOnItsShowRowWithoutATap) {
    open({storyRow("", "いくぞ"), storyRow("textbox_hide", "見えない"), storyRow("delay_6f"),
          storyRow("textbox_disp", "見えない"), storyRow("delay_6f"), storyRow("", "もどった")});
    EXPECT_EQ(typed(), "いくぞ");
    const int clicks = world->soundsPlayed("SE_BUTTON");
    tapNext();
    EXPECT_EQ(box->kaiwaBoxMC->kaiwaBoxDispFlg, KaiwaBoxMC::DISP_STOP);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_DELAY) << "the hide row went on to the pause";
    frames(5);
    EXPECT_DOUBLE_EQ(box->kaiwaBoxMC->alpha(), 0.0);
    // The pause ends, the show row fades the box back in and goes on to the second pause.
    frames(3);
    EXPECT_EQ(box->storyStat, KaiwaBoxPop::STAT_DELAY);
    frames(5);
    EXPECT_DOUBLE_EQ(box->kaiwaBoxMC->alpha(), 1.0);
    for (int i = 0; i < 10 && box->storyStat == KaiwaBoxPop::STAT_DELAY; ++i) frames(1);
    EXPECT_EQ(typed(), "もどった");
    EXPECT_EQ(world->soundsPlayed("SE_BUTTON"), clicks + 1) << "only the tap sounds; the tags are silent";
    tapNext();
    EXPECT_EQ(ends, 1);
}

}  // namespace

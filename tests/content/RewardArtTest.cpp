// The reward dialogs' offers from the shipped library read as two lines of words, their line
// break taken as a break and never shown as markup.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Library.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "engine/platform/headless/Headless.h"

TEST(RewardArt, TheVideoOffersOfTheGoldChestAndTheBonusesBreakIntoTwoLines) {
    rt::Headless h;
    auto& lib = rt::Library::of(h.runtime());
    for (const char* body : {"TakarabakoKakuninBoxMC", "TeikiBonusMoneyBoxMC", "TeikiBonusPearlBoxMC"}) {
        SCOPED_TRACE(body);
        ASSERT_TRUE(lib.hasSymbol(body));
        auto clip = lib.createAs<rt::MovieClip>(body);
        auto* offer = dynamic_cast<rt::TextField*>(clip->getChildByName("honbunText"));
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->text().find('<'), std::string::npos) << offer->text();
        EXPECT_EQ(offer->numLines(), 2) << offer->text();
        EXPECT_EQ(offer->text().rfind("動画を見ると", 0), 0u) << offer->text();
    }
}

// The drawn title and dialogs hold what the code reaches by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Library.h"
#include "engine/display/Symbol.h"
#include "engine/platform/headless/Headless.h"

namespace {

// Looks at direct children only, so a button nested one clip deeper than expected counts as
// missing.
bool hasChild(const rt::Symbol& s, const std::string& name) {
    for (auto& c : s.children)
        if (c.name == name) return true;
    return false;
}

TEST(TitleContentTest, DialogsStandOnTheSharedTimelineWithTheirButtonsInsideMc) {
    rt::Headless h;
    auto& lib = rt::Library::of(h.runtime());
    struct Case {
        std::string dialog;
        std::vector<std::string> inMc;
    };
    const Case cases[] = {
        {"RiyouKiyakuKakuninPop", {"closeBtn", "douiBtn", "kiyakuBtn"}},
        {"RiyouKiyakuPop",
         {"tojiruBtn", "kiyakuBtn", "tokusyouBtn", "kiyakuTabMC", "tokusyouTabMC",
          "riyouKiyakuTextContainerMC"}},
        {"TitleMsgErrorRetryPop", {"closeBtn", "retryBtn", "errorCodeText"}},
        {"BackKeyMsgPop", {"closeBtn", "yesBtn", "inText"}},
    };
    // The trace names the dialog in a failure message, since the same checks run for four dialogs.
    for (auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        auto s = lib.symbol(c.dialog);
        EXPECT_EQ(s->frames, 13);
        // With close starting at 7, the open segment covers frames 2 to 6, which is why the scene
        // tests find an open dialog resting on frame 6.
        EXPECT_EQ(s->labels.at("open"), 2);
        EXPECT_EQ(s->labels.at("close"), 7);
        std::string body;
        // The dialog's timeline places its body as the instance _mc. The ref of that child names
        // the symbol that holds the buttons, so a second library lookup is needed.
        for (auto& ch : s->children)
            if (ch.name == "_mc") body = ch.ref;
        // An empty name cannot be looked up, so this ends the whole test and not just the current
        // dialog.
        ASSERT_FALSE(body.empty());
        auto mc = lib.symbol(body);
        for (auto& n : c.inMc) EXPECT_TRUE(hasChild(*mc, n)) << n;
    }
    auto text = lib.symbol("RiyouKiyakuTextContainerMC");
    for (const char* n : {"containerRiyouKiyakuMC", "containerTokusyouMC", "scrollMask"})
        EXPECT_TRUE(hasChild(*text, n)) << n;
}

TEST(TitleContentTest, TitleHoldsItsPlacedChildrenAndTheFiveSeabeds) {
    rt::Headless h;
    auto& lib = rt::Library::of(h.runtime());
    auto title = lib.symbol("TitleMC");
    for (const char* n : {"haikeiMC", "enemyPointMC", "playerMC", "kameMC", "effectParticle3MC", "popDummy",
                          "startButton", "privacyPolicyButton", "lineAtBtn", "shareBtn"})
        EXPECT_TRUE(hasChild(*title, n)) << n;
    EXPECT_EQ(title->children.back().name, "popDummy");  // dialogs go below it, above everything else
    // The title picks one of these pictures from the saved field, so each number needs its symbol.
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(lib.hasSymbol("title_field_" + std::to_string(i))) << i;
}

}  // namespace

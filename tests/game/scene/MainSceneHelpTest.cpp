// The scene of play's help and ending over the real root: one help viewer at a time, the index
// opening a category over itself, the conversation hand-back at the close, and the ending's
// close behind a white fade that stays, with the conversation told to go on; and the opening's
// clips talking through the scene.
#include <gtest/gtest.h>

#include "Main.h"
#include "Pop/EndingPop.h"
#include "Pop/HelpIchiranPop.h"
#include "Pop/HelpPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/MenuPop.h"
#include "Pop/MenuSonotaPop.h"
#include "Pop/SharePop.h"
#include "engine/assets/Library.h"
#include "field/MainSceneField.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/FadeMC.h"
#include "mc/Op2MC.h"
#include "mc/Op3MC.h"
#include "npc/NpcFriendKame_001.h"
#include "scene/MainScene.h"
#include "scene/hosting/MainSceneOpScene.h"
#include "support/GameWorld.h"
#include "support/LibraryWithoutFields.h"
#include "support/SeabedSceneWorld.h"
#include "support/SmallSeabed.h"

namespace {

using SM = StatusManager;

// Opens help, the ending and conversations through the scene's own methods, then checks the slots
// the scene holds for them, such as helpPop, endingPop, fadeMC and kaiwaBoxPop. A slot fills on
// opening and empties only once the closing animation has run, so the tests step frames until it
// is null, with a bound that turns a stuck dialog into a failure instead of a hang. Button presses
// are bits handled in a frame. The last two tests call the clips' loops by hand and reach the
// scene through a bridge object.
class MainSceneHelp : public testsupport::SeabedSceneWorld {
  protected:
    void SetUp() override {
        restart({});
        build();
    }
};

TEST_F(MainSceneHelp, TheIndexOpensACategoryOverItselfAndAViewerOpenIgnoresFurtherRequests) {
    MainScene& s = *scene;
    s.helpIchiranStart();
    ASSERT_NE(s.helpIchiranPop, nullptr);
    w.h.step(8);
    // Sounds are compared with this count, so whatever was played while the scene was set up does
    // not matter.
    const int sounds = w.soundsPlayed("SE_BUTTON");
    press(*s.helpIchiranPop, HelpIchiranPop::BTN_HUNT);
    ASSERT_NE(s.helpPop, nullptr);
    EXPECT_EQ(s.helpPop->categoryNo, HelpPop::HELP_CATEGORY_HUNT);
    EXPECT_FALSE(s.helpPop->allReadFlg);
    EXPECT_EQ(w.soundsPlayed("SE_BUTTON"), sounds + 1);
    // A lower child index is drawn first, so the viewer covers the index that opened it.
    EXPECT_LT(s.layout->getChildIndex(s.helpIchiranPop.get()), s.layout->getChildIndex(s.helpPop.get()));
    // A card reaching the index under the open viewer sounds and opens nothing.
    HelpPop* viewer = s.helpPop.get();
    press(*s.helpIchiranPop, HelpIchiranPop::BTN_QUEST);
    EXPECT_EQ(w.soundsPlayed("SE_BUTTON"), sounds + 2);
    EXPECT_EQ(s.helpPop.get(), viewer);
    EXPECT_EQ(s.helpPop->categoryNo, HelpPop::HELP_CATEGORY_HUNT);
    // A direct request with another category is dropped whole: the same viewer stays, and no end
    // callback may be left on it.
    s.helpStart(HelpPop::HELP_CATEGORY_UROKO, true, 1);
    EXPECT_EQ(s.helpPop.get(), viewer);
    EXPECT_FALSE(s.helpPop->endCallbackFunction);
    // Right, then close: both bits in one frame are each acted on.
    press(*s.helpPop, HelpPop::BTN_RIGHT | HelpPop::BTN_CLOSE);
    // The raw pointer can still be read here because the viewer is only closing; the loop below
    // runs until the slot lets it go.
    EXPECT_EQ(viewer->currentPageNo, 2);
    for (int i = 0; i < 20 && s.helpPop; ++i) w.h.step();
    EXPECT_EQ(s.helpPop, nullptr);
    EXPECT_NE(s.helpIchiranPop, nullptr);  // the index stays
    press(*s.helpIchiranPop, HelpIchiranPop::BTN_CLOSE | HelpIchiranPop::BTN_IKIMONO);
    EXPECT_EQ(s.helpPop, nullptr);  // the close alone
    for (int i = 0; i < 20 && s.helpIchiranPop; ++i) w.h.step();
    EXPECT_EQ(s.helpIchiranPop, nullptr);
}

TEST_F(MainSceneHelp, TheOthersPageOpensTheIndexAndTheBattleOpensItsHelpInReadAll) {
    MainScene& s = *scene;
    s.openMenuPop();
    w.h.step(8);
    // The bit is set by hand and handled in a later frame, hence the longer step before the next
    // page is expected.
    s.menuPop->buttonFlg |= MenuPop::BTN_SONOTA;
    w.h.step(9);
    ASSERT_NE(s.menuSonotaPop, nullptr);
    s.menuSonotaPop->buttonFlg |= MenuSonotaPop::BTN_ASOBIKATA;
    w.h.step();
    ASSERT_NE(s.helpIchiranPop, nullptr);
    EXPECT_EQ(s.helpIchiranPop->stat, 1);
    EXPECT_EQ(s.helpIchiranPop->currentLabel(), "open");
    // Opens over the index, which is still up. In read-all mode the viewer starts with its close
    // button hidden.
    s.openHelpPop(HelpPop::HELP_CATEGORY_BATTLE);
    ASSERT_NE(s.helpPop, nullptr);
    EXPECT_EQ(s.helpPop->categoryNo, HelpPop::HELP_CATEGORY_BATTLE);
    EXPECT_TRUE(s.helpPop->allReadFlg);
    EXPECT_FALSE(s.helpPop->closeBtn->visible());
}

TEST_F(MainSceneHelp, ClosingHelpOpenedByAConversationLetsItGoOnAtOnce) {
    MainScene& s = *scene;
    s.kaiwaStartStory(1001);
    ASSERT_NE(s.kaiwaBoxPop, nullptr);
    s.helpStart(HelpPop::HELP_CATEGORY_QUE, true, 1);
    ASSERT_NE(s.helpPop, nullptr);
    w.h.step(8);
    // Cleared so that the 1 expected below can only come from the close.
    s.kaiwaBoxPop->otherStep = 0;
    // This viewer is in read-all mode too, so it is paged right twice before the close is pressed.
    s.helpPop->moveRight();
    s.helpPop->moveRight();
    press(*s.helpPop, HelpPop::BTN_CLOSE);
    EXPECT_EQ(s.kaiwaBoxPop->otherStep, 1);
    ASSERT_NE(s.helpPop, nullptr);  // still closing
    // Cleared a second time: if the end of the closing animation handed back again, this would no
    // longer be 0 after the loop.
    s.kaiwaBoxPop->otherStep = 0;
    for (int i = 0; i < 20 && s.helpPop; ++i) w.h.step();
    EXPECT_EQ(s.helpPop, nullptr);
    EXPECT_EQ(s.kaiwaBoxPop->otherStep, 0);  // once
}

TEST_F(MainSceneHelp, EndingCloseTurnsWhiteAboveItClosesBehindTheWhiteAndHandsBack) {
    MainScene& s = *scene;
    s.kaiwaStartStory(1001);
    ASSERT_NE(s.kaiwaBoxPop, nullptr);
    s.EndingStart();
    ASSERT_NE(s.endingPop, nullptr);
    EndingPop* ending = s.endingPop.get();
    // A second start while the ending is open must keep the same object rather than replace it.
    s.EndingStart();
    EXPECT_EQ(s.endingPop.get(), ending);
    w.h.step(8);
    // Share opens over the ending and leaves it as it is.
    const int state = ending->animStat;
    press(*ending, EndingPop::BTN_SHARE);
    ASSERT_NE(s.sharePop, nullptr);
    EXPECT_EQ(s.sharePop->shareMode, SharePop::SHARE_TAG_ENDING);
    EXPECT_FALSE(s.sharePop->rectanVisible);
    EXPECT_EQ(s.sharePop->polls, 0);  // its slot came earlier this frame
    EXPECT_EQ(ending->animStat, state);
    EXPECT_EQ(ending->stat, 1);

    press(*ending, EndingPop::BTN_CLOSE);
    ASSERT_NE(s.fadeMC, nullptr);
    EXPECT_GT(s.layout->getChildIndex(s.fadeMC.get()), s.layout->getChildIndex(ending));
    EXPECT_EQ(ending->currentLabel(), "");  // not closing yet: the white first rises
    int n = 0;
    // Counts the frames until the ending is gone. At 0.05 a frame the white needs 1 / 0.05 = 20
    // frames to cover, so a smaller count would mean the dialog vanished in plain view.
    while (s.endingPop && n < 80) {
        w.h.step();
        ++n;
    }
    EXPECT_EQ(s.endingPop, nullptr);
    EXPECT_GE(n, 20);  // the white rises by 0.05 a frame before the dialog starts closing
    EXPECT_EQ(s.kaiwaBoxPop->endEndingPopFlg, 1);
    ASSERT_NE(s.fadeMC, nullptr);  // the white stays until the story clears it
    // Forty more frames show that the white does not release itself once the ending is gone.
    w.h.step(40);
    EXPECT_NE(s.fadeMC, nullptr);
}

TEST_F(MainSceneHelp, TheSurfaceClipOpensItsTalkInTheSceneAndMovesTheSceneField) {
    MainScene& s = *scene;
    // Declared before the clip, because the clip keeps working through this address until the test
    // ends.
    MainSceneOpScene bridge(s);
    auto op2 = rt::Library::current().createAs<Op2MC>("Op2MC");
    op2->setOp2(&bridge);
    op2->setStart();
    // Only the clip's loop runs here, not the world's frames, so the talk that appears was opened
    // by the clip through the bridge.
    for (int i = 0; i < 50; ++i) op2->play_loop();
    ASSERT_NE(s.kaiwaBoxPop, nullptr);
    EXPECT_EQ(s.kaiwaBoxPop->kaiwaId, 1002);
    EXPECT_EQ(s.kaiwaBoxPop->syutokusakiNo, KaiwaBoxPop::KAIWA_STORY);
    EXPECT_FALSE(s.kaiwaBoxPop->headerFooterDispFlg);
    // The talk refers to its speakers weakly; they must be the clip's own figures, not copies.
    EXPECT_EQ(s.kaiwaBoxPop->npc[1].lock(), op2->hakase);
    EXPECT_EQ(s.kaiwaBoxPop->npc[2].lock(), op2->player);
    const double y0 = s.fieldMC->y();
    op2->umiMieruStart();
    for (int i = 0; i < 120; ++i) op2->play_loop();
    // The way out is allowed a small remainder after 120 calls, while the way back must land
    // exactly on the starting height.
    EXPECT_NEAR(s.fieldMC->y(), y0 - 600, 0.05);
    op2->umiModoruStart();
    for (int i = 0; i < 120; ++i) op2->play_loop();
    EXPECT_DOUBLE_EQ(s.fieldMC->y(), y0);
}

TEST_F(MainSceneHelp, TheTurtleClipsTalkEndsTheStartedStoryEvent) {
    MainScene& s = *scene;
    StatusManager& sm = w.sm();
    // Status rows are indexed by position, not by key, so each key goes through getEventNoIndex
    // first.
    for (int key : {2, 3})
        sm.eventStatusVec[static_cast<std::size_t>(sm.getEventNoIndex(key))] = SM::EVENT_STAT_END;
    sm.setStoryEvent(sm.getEventNoIndex(4), SM::EVENT_STAT_KAISHI, 1);
    MainSceneOpScene bridge(s);
    auto op3 = rt::Library::current().createAs<Op3MC>("Op3MC");
    op3->setOp3(&bridge);
    op3->setBattleAfter();
    op3->setBattleAfter2();
    for (int i = 0; i < 100 && !s.kaiwaBoxPop; ++i) op3->play_loop();
    ASSERT_NE(s.kaiwaBoxPop, nullptr);
    EXPECT_EQ(s.kaiwaBoxPop->kaiwaId, 1007);
    // Here the first speaker is the figure standing in the scene's field, unlike the surface clip,
    // which brings its own player.
    EXPECT_EQ(s.kaiwaBoxPop->npc[1].lock(), s.fieldMC->playerFigure());
    EXPECT_EQ(s.kaiwaBoxPop->npc[2].lock().get(), static_cast<rt::DisplayObject*>(op3->friendMC.get()));
    // Ends the talk directly instead of tapping through it; this call alone must take key 4 from
    // started to ended.
    s.kaiwaBoxPop->endSyori();
    EXPECT_EQ(sm.eventStatusVec[static_cast<std::size_t>(sm.getEventNoIndex(4))], SM::EVENT_STAT_END);
}

}  // namespace

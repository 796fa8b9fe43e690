// The client's own overlay and error dialog on the application root, frame by frame.
#include <gtest/gtest.h>

#include "corvane/pop/ConnectingPop.h"
#include "corvane/pop/ErrorPop.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/input/MouseEvent.h"
#include "support/PopFixture.h"
#include "support/ServerAccessDoubles.h"
#include "system/ServerAccess/Api.h"
#include "system/ServerAccess/ServerAccessManager.h"

namespace {

using satest::Answer;

// Tests that script no answer for this address exercise the failure path.
constexpr const char* LAUNCH = "https://api.example.test/api_v1/app_launch.php";

class ServerAccessPopsTest : public ::testing::Test {
  protected:
    rt::Headless h;
    // Members are built in declaration order, so h must come first: loadPops and install both work
    // on it. Destruction runs in reverse, so sam goes before the root, save and transport it was
    // given.
    rt::Library& lib = poptest::loadPops(h);
    std::shared_ptr<rt::ScriptedTransport> server = rt::ScriptedTransport::install(h.runtime());
    satest::MemorySave save;
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    int titles = 0;
    std::shared_ptr<ServerAccessManager> sam;
    std::vector<std::string> results;

    void SetUp() override {
        // This child also keeps top() valid when no pop is up, and makes numChildren() == 1 the
        // sign that overlay and dialog have both left the root.
        root->addChild(std::make_shared<rt::Sprite>());  // the scene below
        ServerAccessSettings s;
        s.domain = "api.example.test";
        // The manager gets the root only as a weak pointer; the fixture stays its owner.
        sam = ServerAccessManager::create(
            h.runtime(), s, save.access(), [this] { ++titles; },
            std::weak_ptr<rt::DisplayObjectContainer>(root));
    }

    void launch() {
        // Success and failure append to one vector, so its contents show how often a call reported
        // and in what order.
        sam->appLaunchApiRequest(
            [this](const std::string& r) { results.push_back(r); },
            [this](const std::string& r, const ApiRequestInfo&) { results.push_back(r); });
    }
    // Needs at least one child: on an empty root the index would be -1.
    rt::DisplayObject* top() const { return root->getChildAt(root->numChildren() - 1); }
    template <class T>
    T* topAs() const {
        return dynamic_cast<T*>(top());
    }
    static void release(rt::DisplayObject* btn) {
        // Dispatched straight to the button, so neither its position nor what lies over it
        // matters.
        rt::MouseEvent e(rt::MouseEvent::MOUSE_UP, btn->shared_from_this(), {0, 0});
        btn->dispatchEvent(e);
    }
};

TEST_F(ServerAccessPopsTest, QuickAnswerNeverShowsTheOverlayAndTakesItOffTheRoot) {
    server->answer(LAUNCH, Answer::ok("result=OK1"));
    launch();
    auto* overlay = topAs<corvane::ConnectingPop>();
    ASSERT_NE(overlay, nullptr);
    auto* bg = overlay->timelineChild("bg");
    // Ten frames of 20 ms make 200 ms, during which the overlay must stay transparent although
    // launch() has already put it on the root.
    for (int i = 0; i < 10; ++i) {
        h.stepWithMs(1, 20);
        EXPECT_EQ(bg->alpha(), 0) << "frame " << i;
    }
    EXPECT_EQ(results, std::vector<std::string>{"success"});
    EXPECT_EQ(root->numChildren(), 1);
}

TEST_F(ServerAccessPopsTest, SlowAnswerFadesTheOverlayInThenOut) {
    server->answer(LAUNCH, Answer::ok("result=OK1", 2000));
    launch();
    auto* overlay = topAs<corvane::ConnectingPop>();
    ASSERT_NE(overlay, nullptr);
    // Six frames of 50 ms reach 300 ms, long before the 2000 ms answer, and catch the fade halfway
    // at alpha 0.5.
    h.stepWithMs(6, 50);
    EXPECT_DOUBLE_EQ(overlay->timelineChild("bg")->alpha(), 0.5);
    satest::runFor(h, 2000);
    EXPECT_EQ(root->numChildren(), 1);
}

TEST_F(ServerAccessPopsTest, NetworkFailureShowsTheRetryDialogOnTopAndRetryRunsTheCallAgain) {
    launch();
    satest::runFor(h, 25000);
    auto* dialog = topAs<corvane::ErrorPop>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->retryBtn()->visible());
    EXPECT_FALSE(dialog->centerTitleBtn()->visible());
    // The failure is reported while the dialog is still up, before the player chooses anything.
    EXPECT_EQ(results, std::vector<std::string>{"network_error"});

    // The 3000 ms delay keeps the second call pending after the 100 ms stepped below, so the
    // overlay can be seen in place of the dialog.
    server->answer(LAUNCH, Answer::ok("result=OK1", 3000));
    release(dialog->retryBtn());
    h.stepWithMs(5, 20);
    EXPECT_EQ(dynamic_cast<corvane::ErrorPop*>(top()), nullptr);
    EXPECT_NE(topAs<corvane::ConnectingPop>(), nullptr);
    satest::runFor(h, 15000);
    // The retry reports through the callbacks of the first launch(); the test passes none again.
    EXPECT_EQ(results, (std::vector<std::string>{"network_error", "success"}));
    EXPECT_EQ(root->numChildren(), 1);
    EXPECT_EQ(titles, 0);
}

TEST_F(ServerAccessPopsTest, UnreadableAnswerShowsTheTitleDialogWhoseButtonGoesToTheTitle) {
    server->answer(LAUNCH, Answer::ok(""));
    launch();
    satest::runFor(h, 500);
    auto* dialog = topAs<corvane::ErrorPop>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->centerTitleBtn()->visible());
    EXPECT_FALSE(dialog->retryBtn()->visible());
    // The request has already ended while its dialog waits for the button.
    EXPECT_FALSE(sam->isRequestAlive(Api::APP_LAUNCH));
    release(dialog->centerTitleBtn());
    h.stepWithMs(5, 20);
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(root->numChildren(), 1);
}

}  // namespace

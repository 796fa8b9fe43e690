// The error dialog's kinds, its buttons' reports and its fades.
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "corvane/pop/ErrorPop.h"
#include "engine/input/MouseEvent.h"
#include "support/PopFixture.h"

namespace {

class ErrorPopTest : public ::testing::Test {
  protected:
    rt::Headless h;
    rt::Library& lib = poptest::loadPops(h);
    std::shared_ptr<corvane::ErrorPop> pop = std::make_shared<corvane::ErrorPop>(3);
    std::vector<std::pair<std::optional<std::string>, int>> reports;

    // Stores the button and the data of a report. A report without data is kept as -1, and data of
    // a type other than int would make any_cast throw.
    corvane::ErrorPop::ClosedCallback record() {
        return [this](const std::optional<std::string>& b, const std::any& d) {
            reports.emplace_back(b, d.has_value() ? std::any_cast<int>(d) : -1);
        };
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) pop->playLoop();
    }
    // Dispatches the release straight to the button, with no press before it and no hit test, so
    // the button's place on the screen plays no part.
    void release(rt::DisplayObject* btn) {
        rt::MouseEvent e(rt::MouseEvent::MOUSE_UP, btn->shared_from_this(), {0, 0});
        btn->dispatchEvent(e);
    }
};

TEST_F(ErrorPopTest, KindsShowTheirButtons) {
    struct Case {
        const char* kind;
        bool retry, title, center;
    };
    // The same dialog is shown four times without being closed, so a kind must also hide the
    // buttons the one before it left visible: go_title has to take away the pair of
    // retry_or_title.
    for (const Case& c : {Case{"retry_or_title", true, true, false}, Case{"go_title", false, false, true},
                          Case{"reboot", false, false, true}, Case{"unexpected_error", false, false, true}}) {
        pop->show(c.kind, record());
        EXPECT_EQ(pop->retryBtn()->visible(), c.retry) << c.kind;
        EXPECT_EQ(pop->titleBtn()->visible(), c.title) << c.kind;
        EXPECT_EQ(pop->centerTitleBtn()->visible(), c.center) << c.kind;
        EXPECT_TRUE(pop->visible());
    }
}

TEST_F(ErrorPopTest, UnknownKindFailsBeforeShowing) {
    EXPECT_THROW(pop->show("no_such_kind", record()), std::exception);
    EXPECT_FALSE(pop->visible());
}

TEST_F(ErrorPopTest, ButtonsReportAfterTheFadeOutWithTheData) {
    struct Case {
        const char* kind;
        // A pointer to the accessor, not to a button, since the table is written without a dialog
        // at hand; it is applied to pop further down.
        rt::DisplayObject* (corvane::ErrorPop::*btn)() const;
        const char* report;
    };
    for (const Case& c : {Case{"retry_or_title", &corvane::ErrorPop::retryBtn, "btn:retry"},
                          Case{"retry_or_title", &corvane::ErrorPop::titleBtn, "btn:title"},
                          Case{"go_title", &corvane::ErrorPop::centerTitleBtn, "btn:title"}}) {
        // The cases share one dialog and one list, so old reports must go or the size check would
        // count them.
        reports.clear();
        pop->show(c.kind, record(), 7);
        tick(4);
        release(((*pop).*c.btn)());
        // With a fade of 3 the list is still empty three ticks after the release; the report comes
        // on the fourth, when the dialog is hidden too.
        tick(3);
        EXPECT_TRUE(reports.empty());
        tick();
        ASSERT_EQ(reports.size(), 1u) << c.report;
        EXPECT_EQ(reports[0].first, c.report);
        EXPECT_EQ(reports[0].second, 7);
        EXPECT_FALSE(pop->visible());
    }
}

TEST_F(ErrorPopTest, SecondPressDuringTheFadeOutReportsOnceWithTheNewButton) {
    pop->show("retry_or_title", record(), 1);
    tick(4);
    release(pop->retryBtn());
    tick(1);
    release(pop->titleBtn());
    // No tick lies between the second release and this check, so that press itself delivers the
    // report, under the new button's name. The ten ticks below show that the interrupted fade adds
    // no second one.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, "btn:title");
    tick(10);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ErrorPopTest, FadesInToTheDrawnOpacity) {
    auto* bg = pop->timelineChild("bg");
    pop->show("go_title", record());
    EXPECT_EQ(bg->alpha(), 0);
    // Unlike a fade that waits first, this one starts at once: opacity 0 right after show(), the
    // full 0.6 after three ticks.
    tick(3);
    EXPECT_DOUBLE_EQ(bg->alpha(), 0.6);
}

}  // namespace

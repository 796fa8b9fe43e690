/*
 * Checks the logging and the active flag of corvane::BaseClass from outside. A probe subclass
 * makes the log methods callable, rt::LogCapture collects the printed lines, and a sink handed to
 * the constructor records what reaches an IFLogger. The cases share no state.
 */
#include <gtest/gtest.h>

#include "corvane/core/BaseClass.h"
#include "engine/core/Log.h"

namespace {

struct Probe : corvane::BaseClass {
    using BaseClass::BaseClass;
    using BaseClass::logDebug;
    using BaseClass::logError;
    using BaseClass::logInfo;
    using BaseClass::logWarning;
};

// Entries begin with the level method that was called, and info() also keeps the name. log() drops
// its arguments, so a line sent that way would leave no trace in got.
struct Sink : corvane::IFLogger {
    std::vector<std::string> got;
    void debug(std::string_view t, std::string_view) override { got.push_back("debug:" + std::string(t)); }
    void info(std::string_view t, std::string_view n) override {
        got.push_back("info:" + std::string(n) + ":" + std::string(t));
    }
    void warning(std::string_view t, std::string_view) override {
        got.push_back("warning:" + std::string(t));
    }
    void error(std::string_view t, std::string_view) override { got.push_back("error:" + std::string(t)); }
    void log(std::string_view, std::string_view, std::string_view) override {}
};

TEST(BaseClass, LinesCarryTheNameAndTheirLevelMark) {
    rt::LogCapture cap;
    Probe p("MainShori");
    p.logInfo("init() @ ok");
    p.logWarning("w");
    p.logError("e");
    EXPECT_EQ(cap.lines(), (std::vector<std::string>{"[MainShori] init() @ ok", "[MainShori] <WARNING> w",
                                                     "[MainShori] <ERROR> e"}));
}

TEST(BaseClass, DebugLinesOnlyWhileEnabledAndThenLikeInfo) {
    rt::LogCapture cap;
    Sink sink;
    Probe p("Delay", false, &sink);
    p.logDebug("hidden");
    EXPECT_TRUE(cap.lines().empty());
    EXPECT_TRUE(sink.got.empty());
    p.setDebugLogEnabled();
    p.logDebug("shown");
    EXPECT_EQ(cap.lines(), (std::vector<std::string>{"[Delay] shown"}));
    // An enabled debug line reaches the sink through info(). Had it gone through debug(), the
    // entry would read "debug:shown" and fail here.
    EXPECT_EQ(sink.got, (std::vector<std::string>{"info:Delay:shown"}));
}

TEST(BaseClass, SuspendAndResumeToggleTheActiveFlag) {
    Probe p("X");
    EXPECT_TRUE(p.isActive);
    p.onDeactivate();
    EXPECT_FALSE(p.isActive);
    p.onActivate();
    EXPECT_TRUE(p.isActive);
}

}  // namespace

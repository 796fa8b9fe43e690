// The content check over the push buttons' drawings: every clip the game registers as a button
// is drawn centred on its origin in the shipped library, and a drawing laid out from its corner,
// or a hidden part reaching out on one side, is reported by name with its box.
#include <gtest/gtest.h>

#include <string>

#include "support/LibraryCopy.h"

namespace {

TEST(ButtonContent, EveryShippedButtonIsDrawnCentredOnItsOrigin) {
    const std::string report = testsupport::contentReport(testsupport::LibraryCopy::shipped());
    EXPECT_EQ(report.find("NG library: the button"), std::string::npos) << report;
}

TEST(ButtonContent, AButtonDrawnBesideItsOriginIsNamedWithItsBox) {
    struct Case {
        const char* what;
        const char* file;
        std::string from, to;
        const char* reported;
    };
    const Case cases[] = {
        {"the bag's tab drawn from its corner", "shops.json",
         R"("name": "ItemTabHitAreaMC", "frames": 1, "draw": [{"fill": "#FFFFFF", "alpha": 0.01}, {"rect": [-75, -32, 150, 64]}])",
         R"("name": "ItemTabHitAreaMC", "frames": 1, "draw": [{"fill": "#FFFFFF", "alpha": 0.01}, {"rect": [0, 0, 150, 64]}])",
         "the button ItemTabHitAreaMC is drawn over (0.0, 0.0)-(150.0, 64.0), centred on (75.0, 32.0)"},
        {"a hidden trial mark above the face", "rewards.json",
         R"({"name": "otamesi", "symbol": "TeikiBonusMoneyOtamesiMC", "x": -141.0, "y": 1})",
         R"({"name": "otamesi", "symbol": "TeikiBonusMoneyOtamesiMC", "x": -141.0, "y": -70, "visible": false})",
         "the button TeikiBonusMoneyTicketBtn is drawn over"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::LibraryCopy copy;
        ASSERT_TRUE(copy.replace(c.file, c.from, c.to)) << "the shipped drawing changed: " << c.from;
        const std::string report = copy.report();
        EXPECT_NE(report.find(c.reported), std::string::npos) << report;
    }
}

}  // namespace

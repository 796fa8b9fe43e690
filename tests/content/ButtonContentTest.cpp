// The content check over the push buttons' drawings: every clip the game registers as a button
// is drawn centred on its origin in the shipped library, and a drawing laid out from its corner,
// or a hidden part reaching out on one side, is reported by name with its box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TextManager.h"
#include "content/ContentValidator.h"
#include "engine/storage/Storage.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string check(const fs::path& root) {
    std::ostringstream report;
    validateContent(report, TextManager::installationDirectoryReader(), root.string());
    return report.str();
}

TEST(ButtonContent, EveryShippedButtonIsDrawnCentredOnItsOrigin) {
    const std::string report = check(rt::Storage::defaultApplicationDirectory());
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
         R"({"name": "otamesi", "symbol": "TeikiBonusMoneyOtamesiMC", "x": -141.0, "y": 7})",
         R"({"name": "otamesi", "symbol": "TeikiBonusMoneyOtamesiMC", "x": -141.0, "y": -70, "visible": false})",
         "the button TeikiBonusMoneyTicketBtn is drawn over"},
    };
    const fs::path shipped = rt::Storage::defaultApplicationDirectory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storage_test::TempDir dir;
        fs::copy(shipped / "library", dir.path() / "library", fs::copy_options::recursive);
        const fs::path file = dir.path() / "library" / c.file;
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        in.close();
        const auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << "the shipped drawing changed: " << c.from;
        text.replace(at, c.from.size(), c.to);
        std::ofstream(file) << text;
        const std::string report = check(dir.path());
        EXPECT_NE(report.find(c.reported), std::string::npos) << report;
    }
}

}  // namespace

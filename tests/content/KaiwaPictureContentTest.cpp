// The still pictures the shipped conversations show: a picture the library lacks is reported with
// the file and row of the conversation that shows or gives it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "TextManager.h"
#include "contentcheck/ContentValidator.h"
#include "support/LibraryCopy.h"

namespace {

TEST(KaiwaPictureContent, APictureTheLibraryLacksIsNamedWithTheRowThatShowsIt) {
    struct Case {
        const char* file;     // the library file that draws the picture
        const char* picture;  // the bitmap taken away
        std::string reported;
    };
    const Case cases[] = {
        {"bitmaps.json", "episode_picture_072", "KaiwaMobuData.txt: row "},
        {"bitmaps.json", "episode_picture_072", "event_okikae_highLow fades in episode_picture_072"},
        {"menus.json", "episode_picture_064", "KaiwaStory5Data.txt: row "},
        {"menus.json", "episode_picture_064", "picture_disp shows episode_picture_064"},
        {"menus.json", "episode_picture_067",
         "event_get_picture_zizou gives the photograph episode_picture_067"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " gone from " + c.file);
        testsupport::LibraryCopy copy;
        ASSERT_TRUE(copy.replace(c.file, std::string("\"") + c.picture + "\"", "\"episode_picture_gone\""));

        std::ostringstream report;
        EXPECT_FALSE(
            validateContent(report, TextManager::installationDirectoryReader(), copy.root().string()));
        const std::string out = report.str();
        const auto line = out.find(c.reported);
        ASSERT_NE(line, std::string::npos) << out;
        const std::size_t from = out.rfind('\n', line) == std::string::npos ? 0 : out.rfind('\n', line) + 1;
        EXPECT_NE(out.substr(from, out.find('\n', line) - from).find(c.picture), std::string::npos)
            << "the line names the picture";
    }
}

}  // namespace

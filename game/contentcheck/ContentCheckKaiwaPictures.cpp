// The still pictures conversations show: every "picture_disp" row's picture, the prize picture
// that "event_okikae_highLow" fades in, and the statue photographs that "event_get_picture_zizou"
// hands over (the bag's viewer shows them) are bitmaps of the library.
#include <cstdio>
#include <filesystem>
#include <string>

#include "contentcheck/ContentChecker.h"
#include "engine/assets/Library.h"

namespace contentCheck {
namespace {

// The same tag and argument columns that ContentCheckKaiwa.cpp uses for conversation rows; both
// files must change together if the tables' layout changes.
constexpr int C_TAG = 9, C_ARG = 18;
constexpr int HIGH_LOW_PICTURE = 72;
// The photographs have consecutive numbers, 64 to 67.
constexpr int STATUE_PICTURE_1 = 64, STATUE_PICTURES = 4;

// Pads the number with zeros to three digits, so 72 gives "episode_picture_072". A longer number
// is not cut, and the buffer has room for any int.
std::string stillPicture(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "episode_picture_%03d", n);
    return name;
}

}  // namespace

void checkKaiwaPictures(Checker& c, const std::string& contentRoot) {
    const std::filesystem::path root(contentRoot);
    // Without a library directory the check ends with no failure, so a copy of the content that
    // holds only tables still passes.
    if (contentRoot.empty() || !std::filesystem::is_directory(root / "library")) return;
    const rt::Library* shared = c.library(root);
    if (!shared) return;
    const rt::Library& lib = *shared;
    for (Table tb : {Table::KAIWA_MOBU, Table::KAIWA_STORY1, Table::KAIWA_STORY2, Table::KAIWA_STORY3,
                     Table::KAIWA_STORY4, Table::KAIWA_STORY5, Table::KAIWA_STORY6, Table::KAIWA_CHECK,
                     Table::KAIWA_QUEST}) {
        for (int r = 1; r <= c.last(tb); ++r) {
            const std::string tag = c.s(tb, r, C_TAG);
            const std::string at = "row " + str(r) + ": " + tag;
            if (tag == "picture_disp") {
                // The number is the row's own argument. That the argument is a number at all is
                // tested by lintTable in ContentCheckKaiwa.cpp.
                const std::string name = stillPicture(c.i(tb, r, C_ARG));
                c.expect(lib.hasBitmap(name), tb, at + " shows " + name + ", which the library lacks");
            } else if (tag == "event_okikae_highLow") {
                // The picture is fixed for this tag; the row's argument plays no part.
                const std::string name = stillPicture(HIGH_LOW_PICTURE);
                c.expect(lib.hasBitmap(name), tb, at + " fades in " + name + ", which the library lacks");
            } else if (tag == "event_get_picture_zizou") {
                for (int k = 0; k < STATUE_PICTURES; ++k) {
                    const std::string name = stillPicture(STATUE_PICTURE_1 + k);
                    c.expect(lib.hasBitmap(name), tb,
                             at + " gives the photograph " + name + ", which the library lacks");
                }
            }
        }
    }
}

}  // namespace contentCheck

// The key of the stored code hashes: made once with owner-only permissions, then reused;
// a key file others may read, or one that holds no key, is refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "ServerTestSupport.h"
#include "server/CodeKey.h"

namespace velmora::server {
namespace {

namespace fs = std::filesystem;

TEST(CodeKey, IsMadeOnceReadableByTheOwnerOnlyAndThenReused) {
    auto file = test::testDir() / "code-key";
    OpenSslRandomBytes random;
    CodeKeyFile made = ensureCodeKey(file, random);
    EXPECT_TRUE(made.created);
    EXPECT_EQ(made.key.size(), 32u);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    CodeKeyFile again = ensureCodeKey(file, random);
    EXPECT_FALSE(again.created);
    EXPECT_EQ(again.key, made.key);

    // Two data directories get two keys.
    EXPECT_NE(ensureCodeKey(test::testDir() / "other-key", random).key, made.key);
}

TEST(CodeKey, UnfitKeyFilesAreRefused) {
    struct Case {
        const char* what;
        std::string content;
        fs::perms mode;
    };
    const std::string good(64, 'a');
    const std::vector<Case> cases = {
        {"readable by the group", good + "\n",
         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read},
        {"readable by anyone", good, fs::perms::owner_read | fs::perms::others_read},
        {"too short", std::string(62, 'a') + "\n", fs::perms::owner_read},
        {"not hex", std::string(63, 'a') + "g\n", fs::perms::owner_read},
        {"odd length", std::string(65, 'a'), fs::perms::owner_read},
        {"empty", "", fs::perms::owner_read},
    };
    OpenSslRandomBytes random;
    for (const auto& c : cases) {
        auto file = test::testDir() / "code-key";
        {
            std::ofstream out(file);
            out << c.content;
        }
        fs::permissions(file, c.mode);
        EXPECT_THROW(ensureCodeKey(file, random), std::runtime_error) << c.what;
        // Refused, not replaced.
        fs::permissions(file, fs::perms::owner_all);
        std::ifstream in(file);
        std::string kept((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(kept, c.content) << c.what;
    }
    auto dir = test::testDir() / "a-directory";
    fs::create_directories(dir);
    EXPECT_THROW(ensureCodeKey(dir, random), std::runtime_error);
}

}  // namespace
}  // namespace velmora::server

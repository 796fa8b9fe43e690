// The game program started on a copy of its content (`--content DIR`) whose tables or master copy
// of the database are damaged: it refuses to start, saying in one line which file and which row,
// and writes no save; the same copy undamaged starts and plays.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/SqlConnection.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int code = -1;
    std::vector<std::string> errorLines;  // what the program wrote to its error stream
};

// The game, headless, for a few frames on the content copy and a storage folder of its own.
GameRun runGame(const fs::path& content, const fs::path& storage) {
    const fs::path game = testsupport::gameBinary();
    const fs::path err = storage.parent_path() / "stderr.txt";
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + game.string() +
                                "' --headless --frames 24 --content '" + content.string() + "' --storage '" +
                                storage.string() + "' >/dev/null 2>'" + err.string() + "'";
    GameRun run;
    const int status = std::system(command.c_str());
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(storage_test::readFile(err));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) run.errorLines.push_back(line);
    return run;
}

// A copy of the shipped content: its own tables and master copy, the drawings and sounds shared.
fs::path contentCopy(const fs::path& base) {
    const fs::path shipped = VELMORA_CONTENT_DIR;
    const fs::path copy = base / "content";
    fs::create_directories(copy);
    fs::copy(shipped / "textfile", copy / "textfile", fs::copy_options::recursive);
    fs::copy_file(shipped / "vemoDB_Master.db", copy / "vemoDB_Master.db");
    for (const char* shared : {"library", "sounds", "app"})
        fs::create_directory_symlink(shipped / shared, copy / shared);
    return copy;
}

void editFile(const fs::path& file, const std::function<std::string(std::string)>& edit) {
    storage_test::writeFile(file, edit(storage_test::readFile(file)));
}

// A master copy that is a database of a few pages, cut short.
void masterCutShort(const fs::path& master) {
    fs::remove(master);
    {
        rt::SqlConnection c;
        ASSERT_TRUE(c.open(master, rt::SqlConnection::Mode::ReadWriteCreate).ok());
        ASSERT_TRUE(c.execute("CREATE TABLE t (v TEXT)").ok());
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(
                c.execute("INSERT INTO t VALUES (?)", rt::SqlPositionalParams{std::string(200, 'v')}).ok());
    }
    fs::resize_file(master, fs::file_size(master) / 2);
}

TEST(DamagedContentStart, ADamagedTableOrMasterCopyRefusesToStartNamingTheFileAndRow) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& content)> damage;
        std::string says;
    };
    const std::vector<Case> cases = {
        {"a negative tile count",
         [](const fs::path& c) {
             editFile(c / "textfile" / "FieldData.txt", [](std::string t) {
                 // Row 5's width in tiles, the fifth cell of its line.
                 const auto row = t.find("\n5\tHOKORA_01\t") + 1;
                 std::size_t cell = row;
                 for (int k = 0; k < 4; ++k) cell = t.find('\t', cell) + 1;
                 t.replace(cell, t.find('\t', cell) - cell, "-3");
                 return t;
             });
         },
         "FieldData.txt: field 5 has no size"},
        {"a table cut short",
         [](const fs::path& c) {
             const fs::path fish = c / "textfile" / "FishData.txt";
             fs::resize_file(fish, fs::file_size(fish) / 2);
         },
         "FishData.txt: row "},
        {"a table of binary bytes",
         [](const fs::path& c) {
             std::string bytes(2048, '\0');
             std::mt19937 random(7);
             for (auto& b : bytes) b = static_cast<char>(random());
             storage_test::writeFile(c / "textfile" / "ShopData.txt", bytes);
         },
         "ShopData.txt: row "},
        {"a master copy of binary bytes",
         [](const fs::path& c) {
             storage_test::writeFile(c / "vemoDB_Master.db", std::string(4096, '\x01'));
         },
         "vemoDB_Master.db: not a sound database"},
        {"a master copy cut short", [](const fs::path& c) { masterCutShort(c / "vemoDB_Master.db"); },
         "vemoDB_Master.db: not a sound database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storage_test::TempDir base;
        const fs::path content = contentCopy(base.path());
        c.damage(content);
        const GameRun run = runGame(content, base.path() / "storage");
        EXPECT_EQ(run.code, 1);
        ASSERT_EQ(run.errorLines.size(), 1u) << (run.errorLines.empty() ? "" : run.errorLines.back());
        const std::string& line = run.errorLines[0];
        EXPECT_EQ(line.rfind("velmora: the content is damaged: ", 0), 0u) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        EXPECT_FALSE(fs::exists(base.path() / "storage" / "vemoDB.db")) << "nothing was played";
    }
}

TEST(DamagedContentStart, AnUndamagedCopyStartsAndPlays) {
    storage_test::TempDir base;
    const GameRun run = runGame(contentCopy(base.path()), base.path() / "storage");
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(fs::exists(base.path() / "storage" / "vemoDB.db"));
}

}  // namespace

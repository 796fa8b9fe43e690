#pragma once
// A save store on its own temporary application and storage directories, with the master
// copy in place, and helpers to look at the save files as another program would.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/storage/SqlConnection.h"
#include "engine/storage/Storage.h"
#include "support/TempDir.h"
#include "system/MySqlLite.h"

namespace save_test {

namespace fs = std::filesystem;

class SaveStoreTest : public ::testing::Test {
  protected:
    SaveStoreTest() {
        fs::create_directories(dir.path() / "app");
        storage_test::writeFile(appDir() / "vemoDB_Master.db", "");
        storage = std::make_unique<rt::Storage>(rt::StorageSettings{appDir(), storageDir()},
                                                [](std::function<void()> f) { f(); });
    }

    fs::path appDir() const { return dir.path() / "app"; }
    fs::path storageDir() const { return dir.path() / "storage"; }
    fs::path savePath() const { return storageDir() / "vemoDB.db"; }
    fs::path backupPath() const { return storageDir() / "vemoDB_BACKUP.db"; }

    OneSQL::Environment environment() {
        OneSQL::Environment env;
        env.storage = storage.get();
        env.calendar = rt::Calendar("Asia/Tokyo");
        return env;
    }
    std::unique_ptr<MySqlLite> open() { return std::make_unique<MySqlLite>("vemo", environment()); }

    // The rows of a database file as (key -> type, value), read by a plain connection.
    static std::map<std::string, std::pair<std::string, std::string>> rowsOf(const fs::path& file) {
        std::map<std::string, std::pair<std::string, std::string>> rows;
        rt::SqlConnection c;
        auto opened = c.open(file, rt::SqlConnection::Mode::ReadOnly);
        EXPECT_TRUE(opened.ok()) << opened.error().text();
        if (!opened) return rows;
        // A backup taken before the first write has no table yet.
        auto table = c.execute("SELECT name FROM sqlite_master WHERE name = 'etc_data_vemo'");
        if (!table || table->empty()) return rows;
        auto r = c.execute("SELECT key, value, type FROM etc_data_vemo");
        EXPECT_TRUE(r.ok()) << r.error().text();
        if (!r) return rows;
        for (const auto& row : *r) rows[row.text("key")] = {row.text("type"), row.text("value")};
        return rows;
    }

    // Moves a file's modification time by ms (negative: into the past).
    static void shiftTime(const fs::path& file, int ms) {
        fs::last_write_time(file, fs::last_write_time(file) + std::chrono::milliseconds(ms));
    }

    storage_test::TempDir dir;
    std::unique_ptr<rt::Storage> storage;
};

}  // namespace save_test

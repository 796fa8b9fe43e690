/*
 * Gives each test object its own directory, named from process id and a counter, and deletes it
 * with the object; two free functions write and read whole files byte for byte.
 */
#pragma once
// A fresh directory for one test under the build tree, removed afterwards.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

namespace storage_test {

class TempDir {
  public:
    TempDir() {
#ifdef VELMORA_TEST_TMP
        std::filesystem::path base = VELMORA_TEST_TMP;
#else
        std::filesystem::path base = std::filesystem::temp_directory_path();
#endif
        static std::atomic<int> counter{0};
        // The pid separates test processes running at once, the counter the objects within one:
        // process 42 gets storage-42-0, then storage-42-1.
        path_ = base / ("storage-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A reused pid could meet an earlier run's leftovers.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // A test may have made the directory read-only, which would block deleting its entries;
        // errors land in ec, so the destructor doesn't throw.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const {
        return path_;
    }
    std::filesystem::path operator/(const std::string& name) const {
        return path_ / name;
    }

  private:
    std::filesystem::path path_;
};

inline void writeFile(const std::filesystem::path& p, const std::string& content) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << content;
}

inline std::string readFile(const std::filesystem::path& p) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace storage_test

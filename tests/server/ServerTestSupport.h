#pragma once
// What the server tests share: a settable clock, scripted random bytes, request
// builders and a private temporary directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/Clock.h"
#include "server/FormCodec.h"
#include "server/HttpTypes.h"
#include "server/RandomBytes.h"
#include "server/ServerCore.h"
#include "server/ServerStore.h"

namespace velmora::server::test {

class FixedClock final : public Clock {
  public:
    explicit FixedClock(int64_t now = 1'700'000'000) : now_(now) {}
    int64_t nowSeconds() override { return now_; }
    void advance(int64_t seconds) { now_ += seconds; }

  private:
    int64_t now_;
};

// Hands out the scripted bytes in order, then starts over.
class ScriptedBytes final : public RandomBytes {
  public:
    explicit ScriptedBytes(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    void fill(std::span<uint8_t> out) override {
        for (auto& b : out) {
            b = bytes_[index_];
            index_ = (index_ + 1) % bytes_.size();
        }
    }

  private:
    std::vector<uint8_t> bytes_;
    std::size_t index_ = 0;
};

inline HttpRequest get(std::string path, std::string query = {}) {
    return {"GET", std::move(path), std::move(query), "", "", "127.0.0.1"};
}

inline HttpRequest post(std::string path, std::string query, std::string body,
                        std::string contentType = "application/x-www-form-urlencoded") {
    return {"POST", std::move(path), std::move(query), std::move(contentType), std::move(body), "127.0.0.1"};
}

// The answer's pairs by name; fails the test when the body is not a form.
inline std::map<std::string, std::string> pairs(const HttpResponse& res) {
    std::map<std::string, std::string> out;
    auto form = parseForm(res.body);
    EXPECT_TRUE(form.has_value()) << "not form-encoded: " << res.body;
    if (form) {
        for (auto& f : *form) out[f.name] = f.value;
    }
    return out;
}

// Enough of a database file to pass the server's format check.
inline std::vector<uint8_t> fakeSave(std::size_t size = 4096, uint8_t fill = 0x5a) {
    std::vector<uint8_t> bytes(size, fill);
    const char magic[] = "SQLite format 3";
    std::copy(magic, magic + 16, bytes.begin());
    return bytes;
}

// A fresh directory under the build tree for the running test.
inline std::filesystem::path testDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "server" /
               (std::string(info->test_suite_name()) + "." + info->name() + "." + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline constexpr const char* kCodeKey = "the tests' key of the code hashes";

// A core over an in-memory store with a fixed clock and the real random source.
struct CoreFixture {
    explicit CoreFixture(ServerSettings settings = {}, const std::string& dbPath = ":memory:")
        : store(dbPath), core(store, clock, random, withKey(std::move(settings))) {}

    static ServerSettings withKey(ServerSettings settings) {
        if (settings.codeKey.empty()) settings.codeKey = kCodeKey;
        return settings;
    }
    // The name the core stores a transfer under.
    static std::string codeHash(const std::string& code) { return SaveTransfer::hashCode(kCodeKey, code); }

    FixedClock clock;
    OpenSslRandomBytes random;
    ServerStore store;
    ServerCore core;
};

}  // namespace velmora::server::test

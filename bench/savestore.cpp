// The save store's frame cost: a flush of 10 changed keys in a save of 2,000 keys, with the
// store's own durability (WAL, synchronous FULL: the flush returns after its log is synced).
// For scale, the cost of one 4 KiB write and sync on the same disk, the floor of any
// durable commit, and the cost of a flush that finds nothing changed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "system/MySqlLite.h"

namespace {

namespace fs = std::filesystem;

constexpr int PLAIN_KEYS = 1800;
constexpr int VECTOR_KEYS = 200;
constexpr int VECTOR_LENGTH = 201;

class BenchSave {
  public:
    BenchSave() : dir_(fs::temp_directory_path() / ("velmora-bench-" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "app");
        std::ofstream(dir_ / "app" / "vemoDB_Master.db").close();
        storage_ = std::make_unique<rt::Storage>(rt::StorageSettings{dir_ / "app", dir_ / "storage"},
                                                 [](std::function<void()> f) { f(); });
        OneSQL::Environment env;
        env.storage = storage_.get();
        so_ = std::make_unique<MySqlLite>("vemo", env);
        for (int i = 0; i < PLAIN_KEYS; ++i)
            so_->data.set("plain" + std::to_string(i),
                          i % 3 ? SaveValue(i * 7) : SaveValue("text" + std::to_string(i)));
        for (int i = 0; i < VECTOR_KEYS; ++i)
            so_->data.set("vector" + std::to_string(i), SaveValue::VI(VECTOR_LENGTH, i));
        if (!so_->flush()) throw std::runtime_error("the first flush failed");
    }
    ~BenchSave() {
        so_.reset();
        storage_.reset();
        fs::remove_all(dir_);
    }
    MySqlLite& store() { return *so_; }
    const fs::path& dir() const { return dir_; }

  private:
    fs::path dir_;
    std::unique_ptr<rt::Storage> storage_;
    std::unique_ptr<MySqlLite> so_;
};

// Five plain keys and five elements of vectors, as a frame of play changes them.
void changeTenKeys(MySqlLite& so, std::int64_t round) {
    for (int k = 0; k < 5; ++k) so.data.set("plain" + std::to_string(k * 311 % PLAIN_KEYS), round * 10 + k);
    for (int k = 0; k < 5; ++k)
        so.data.find("vector" + std::to_string(k * 37 % VECTOR_KEYS))->as<SaveValue::VI>()[k * 40] =
            static_cast<std::int32_t>(round);
}

void BM_FlushTenChangedKeysOfTwoThousand(benchmark::State& state) {
    BenchSave save;
    std::int64_t round = 0;
    for (auto _ : state) {
        changeTenKeys(save.store(), ++round);
        if (!save.store().flush() || save.store().lastFlushStats().updated != 10) {
            state.SkipWithError("the flush did not write the ten keys");
            break;
        }
    }
}
BENCHMARK(BM_FlushTenChangedKeysOfTwoThousand)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FlushWithNothingChanged(benchmark::State& state) {
    BenchSave save;
    for (auto _ : state) benchmark::DoNotOptimize(save.store().flush());
}
BENCHMARK(BM_FlushWithNothingChanged)->Unit(benchmark::kMillisecond);

void BM_SyncedWriteOfOnePage(benchmark::State& state) {
    BenchSave save;
    const fs::path file = save.dir() / "sync-probe";
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    char page[4096] = {};
    for (auto _ : state) {
        if (::pwrite(fd, page, sizeof page, 0) != sizeof page || ::fdatasync(fd) != 0) {
            state.SkipWithError("write failed");
            break;
        }
    }
    ::close(fd);
}
BENCHMARK(BM_SyncedWriteOfOnePage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BackupAtASceneChange(benchmark::State& state) {
    BenchSave save;
    std::int64_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        changeTenKeys(save.store(), ++round);
        save.store().flush();
        state.ResumeTiming();
        if (!save.store().backupEXE()) {
            state.SkipWithError("the backup failed");
            break;
        }
    }
}
BENCHMARK(BM_BackupAtASceneChange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

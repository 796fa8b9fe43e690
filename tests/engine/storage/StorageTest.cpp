#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/storage/Storage.h"
#include "support/TempDir.h"

namespace {

using storage_test::readFile;
using storage_test::TempDir;
using storage_test::writeFile;

std::string text(const rt::Bytes& b) {
    return std::string(b.begin(), b.end());
}

// Stands in for the runtime's queue of finished work: the reading thread pushes, the test
// (the game thread) runs what arrived.
class DeliveryQueue {
  public:
    rt::Storage::Deliver deliver() {
        return [this](std::function<void()> f) {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(f));
            arrived_.notify_all();
        };
    }
    // Waits until count completions are queued (reads take real time on the worker).
    bool waitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        return arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return queue_.size() >= count; });
    }
    std::size_t size() {
        std::lock_guard lock(mutex_);
        return queue_.size();
    }
    void runAll() {
        std::deque<std::function<void()>> ready;
        {
            std::lock_guard lock(mutex_);
            ready.swap(queue_);
        }
        for (auto& f : ready) f();
    }

  private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::function<void()>> queue_;
};

class StorageTest : public ::testing::Test {
  protected:
    StorageTest() {
        std::filesystem::create_directories(dir / "content" / "textfile");
        storage = std::make_unique<rt::Storage>(
            rt::StorageSettings{dir / "content", dir / "user" / "velmora"}, queue.deliver());
    }
    rt::FileRef saved(const std::string& name) { return storage->file(rt::FileRoot::Storage, name).value(); }

    TempDir dir;
    DeliveryQueue queue;
    std::unique_ptr<rt::Storage> storage;
};

TEST_F(StorageTest, NamesThatWouldBePathsAreRejected) {
    const std::string withNul("save\0.db", 8);
    for (std::string name : {std::string(""), std::string("."), std::string(".."),
                             std::string("../vemoDB.db"), std::string("a/b"), std::string("/etc/passwd"),
                             std::string("a\\b"), std::string("..\\x"), std::string("dir/"), withNul}) {
        for (auto root : {rt::FileRoot::Storage, rt::FileRoot::Application}) {
            auto r = storage->file(root, name);
            ASSERT_FALSE(r.ok()) << "accepted \"" << name << "\"";
            EXPECT_NE(r.error().message.find("invalid file name"), std::string::npos) << r.error().message;
        }
        EXPECT_FALSE(storage->file(rt::FileRoot::Application, "textfile", name).ok()) << name;
    }
}

TEST_F(StorageTest, PlainNamesAreAcceptedAsTheyStand) {
    for (std::string name : {"vemoDB.db", "vemoDB.dbtmp", "..hidden", ".profile", "a..b", "魚の図鑑.txt"}) {
        auto r = storage->file(rt::FileRoot::Storage, name);
        ASSERT_TRUE(r.ok()) << r.error().message;
        EXPECT_EQ(r->name(), name);
        EXPECT_EQ(r->path(), storage->storageDirectory() / name);
    }
}

TEST_F(StorageTest, FixedFolderIsPartOfThePathButNotOfTheCheckedName) {
    writeFile(dir / "content" / "textfile" / "fish.txt", "1\t2\n");
    auto f = storage->file(rt::FileRoot::Application, "textfile", "fish.txt");
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(f->name(), "textfile/fish.txt");
    ASSERT_TRUE(f->read().ok());
    EXPECT_EQ(text(*f->read()), "1\t2\n");
    // The folder is the game's own constant; a path there is a programmer error.
    EXPECT_THROW((void)storage->file(rt::FileRoot::Application, "../x", "fish.txt"), std::invalid_argument);
    EXPECT_THROW((void)storage->file(rt::FileRoot::Application, "", "fish.txt"), std::invalid_argument);
}

TEST(StorageDirectory, DefaultFollowsXdgThenHome) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string expected;  // empty: an error
    } cases[] = {
        {{{"XDG_DATA_HOME", "/data/u"}, {"HOME", "/home/u"}}, "/data/u/tidepool"},
        {{{"HOME", "/home/u"}}, "/home/u/.local/share/tidepool"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}}, "/home/u/.local/share/tidepool"},
        {{{"XDG_DATA_HOME", "relative/dir"}, {"HOME", "/home/u"}}, "/home/u/.local/share/tidepool"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        auto r = rt::Storage::defaultStorageDirectory("tidepool", [&](const char* n) -> const char* {
            auto it = c.env.find(n);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        if (c.expected.empty()) {
            EXPECT_FALSE(r.ok());
        } else {
            ASSERT_TRUE(r.ok()) << r.error().message;
            EXPECT_EQ(r->string(), c.expected);
        }
    }
}

TEST(StorageDirectory, TheProgramsFolderMustBeAPlainName) {
    auto env = [](const char* n) -> const char* {
        return std::string_view(n) == "HOME" ? "/home/u" : nullptr;
    };
    for (const char* folder : {"", "..", "a/b", "/abs"})
        EXPECT_THROW(rt::Storage::defaultStorageDirectory(folder, env), std::invalid_argument) << folder;
}

TEST_F(StorageTest, StorageDirectoryIsCreatedOnFirstWrite) {
    EXPECT_FALSE(std::filesystem::exists(storage->storageDirectory()));
    auto f = saved("vemoDB_BACKUP.db");
    EXPECT_FALSE(f.exists());
    ASSERT_TRUE(f.write("abc").ok());
    EXPECT_TRUE(f.exists());
    EXPECT_EQ(readFile(f.path()), "abc");
}

TEST_F(StorageTest, WriteReplacesAppendExtendsAndReadGivesBytes) {
    auto f = saved("log.txt");
    ASSERT_TRUE(f.write("first version, longer").ok());
    ASSERT_TRUE(f.write("second").ok());
    ASSERT_TRUE(f.append("+more").ok());
    const rt::Bytes binary{0, 255, 10, 13, 0};
    ASSERT_TRUE(f.append(binary).ok());
    auto r = f.read();
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(text(*r), std::string("second+more") + std::string("\0\xff\n\r\0", 5));
    EXPECT_EQ(f.size().valueOr(0), 16u);
    // Nothing is left beside the file by the replacing writes.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(storage->storageDirectory()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(StorageTest, FailedWriteKeepsTheOldContent) {
    auto f = saved("vemoDB.db");
    ASSERT_TRUE(f.write("old save").ok());
    storage->setFaults(rt::StorageFaults{{}, {"vemoDB.db"}, {}});
    auto w = f.write("new save that never lands");
    ASSERT_FALSE(w.ok());
    EXPECT_NE(w.error().message.find("vemoDB.db"), std::string::npos);
    EXPECT_EQ(readFile(f.path()), "old save");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(storage->storageDirectory()),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_FALSE(f.append("x").ok());
    EXPECT_EQ(readFile(f.path()), "old save");
}

TEST_F(StorageTest, WriteThatRunsOutOfSpaceKeepsTheOldContent) {
    auto f = saved("vemoDB.db");
    ASSERT_TRUE(f.write("old save").ok());
    // A file-size limit makes the disk "full" part way through the write, even for root.
    struct rlimit previous {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    auto w = f.write(std::string(100000, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_FALSE(w.ok());
    EXPECT_EQ(readFile(f.path()), "old save");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(storage->storageDirectory()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(StorageTest, WriteIntoAnUnwritableDirectoryKeepsTheOldContent) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
    auto f = saved("vemoDB.db");
    ASSERT_TRUE(f.write("old save").ok());
    std::filesystem::permissions(storage->storageDirectory(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    auto w = f.write("new save");
    std::filesystem::permissions(storage->storageDirectory(), std::filesystem::perms::owner_all);
    EXPECT_FALSE(w.ok());
    EXPECT_EQ(readFile(f.path()), "old save");
}

TEST_F(StorageTest, ApplicationDirectoryIsNeverWritten) {
    writeFile(dir / "content" / "vemoDB_Master.db", "master");
    auto master = storage->file(rt::FileRoot::Application, "vemoDB_Master.db").value();
    EXPECT_TRUE(master.exists());
    EXPECT_FALSE(master.write("x").ok());
    EXPECT_FALSE(master.append("x").ok());
    EXPECT_FALSE(master.remove().ok());
    auto copy = saved("copy.db");
    ASSERT_TRUE(copy.write("y").ok());
    EXPECT_FALSE(copy.copyTo(master, true).ok());
    EXPECT_EQ(readFile(master.path()), "master");
    // Reading from it and copying out of it are fine.
    ASSERT_TRUE(master.copyTo(saved("copy.db"), true).ok());
    EXPECT_EQ(readFile(saved("copy.db").path()), "master");
}

TEST_F(StorageTest, CopyOverwritesOnlyWhenAsked) {
    auto save = saved("vemoDB.db");
    auto backup = saved("vemoDB_BACKUP.db");
    ASSERT_TRUE(save.write("progress 2").ok());
    ASSERT_TRUE(backup.write("progress 1").ok());

    auto refused = save.copyTo(backup, false);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(readFile(backup.path()), "progress 1");

    ASSERT_TRUE(save.copyTo(backup, true).ok());
    EXPECT_EQ(readFile(backup.path()), "progress 2");
    EXPECT_EQ(readFile(save.path()), "progress 2");

    auto fresh = saved("new.db");
    ASSERT_TRUE(save.copyTo(fresh, false).ok());
    EXPECT_EQ(readFile(fresh.path()), "progress 2");
}

TEST_F(StorageTest, FailedCopyKeepsTheDestination) {
    auto save = saved("vemoDB.db");
    auto backup = saved("vemoDB_BACKUP.db");
    ASSERT_TRUE(save.write("progress 2").ok());
    ASSERT_TRUE(backup.write("progress 1").ok());

    EXPECT_FALSE(saved("missing.db").copyTo(backup, true).ok());
    EXPECT_EQ(readFile(backup.path()), "progress 1");

    storage->setFaults(rt::StorageFaults{{}, {"vemoDB_BACKUP.db"}, {}});
    EXPECT_FALSE(save.copyTo(backup, true).ok());
    EXPECT_EQ(readFile(backup.path()), "progress 1");

    storage->setFaults(rt::StorageFaults{{}, {}, {"vemoDB.db"}});
    EXPECT_FALSE(save.copyTo(backup, true).ok());
    EXPECT_EQ(readFile(backup.path()), "progress 1");
}

TEST_F(StorageTest, SizeTimeAndRemoveReportMissingFiles) {
    auto f = saved("vemoDB.db");
    EXPECT_FALSE(f.size().ok());
    EXPECT_FALSE(f.modificationTimeMs().ok());
    EXPECT_FALSE(f.read().ok());
    auto none = f.remove();
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(*none);

    const auto before = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    ASSERT_TRUE(f.write(std::string(1234, 'x')).ok());
    EXPECT_EQ(f.size().valueOr(0), 1234u);
    auto t = f.modificationTimeMs();
    ASSERT_TRUE(t.ok());
    EXPECT_GE(*t, before - 2000);  // file systems keep coarse times
    EXPECT_LE(*t, before + 60000);

    auto removed = f.remove();
    ASSERT_TRUE(removed.ok());
    EXPECT_TRUE(*removed);
    EXPECT_FALSE(f.exists());
}

TEST_F(StorageTest, FreeSpaceIsMeasuredOrInjected) {
    auto real = storage->freeSpace();
    ASSERT_TRUE(real.ok()) << real.error().message;
    EXPECT_GT(*real, 0u);
    storage->setFaults(rt::StorageFaults{49999999, {}, {}});
    EXPECT_EQ(storage->freeSpace().valueOr(0), 49999999u);
}

TEST_F(StorageTest, AsyncReadsArriveOnlyThroughDeliverInOrder) {
    const auto gameThread = std::this_thread::get_id();
    std::vector<std::string> seen;
    std::vector<rt::AsyncRead> reads;
    for (int i = 0; i < 5; ++i) {
        auto f = saved("part" + std::to_string(i));
        ASSERT_TRUE(f.write(std::string(i == 2 ? 3000000 : 10, static_cast<char>('a' + i))).ok());
        reads.push_back(storage->readAsync(f, [&, i](rt::FileResult<rt::Bytes> r) {
            EXPECT_EQ(std::this_thread::get_id(), gameThread);
            ASSERT_TRUE(r.ok());
            seen.push_back(std::to_string(i) + ":" + std::to_string(r->size()));
        }));
    }
    reads.push_back(storage->readAsync(saved("absent"), [&](rt::FileResult<rt::Bytes> r) {
        EXPECT_FALSE(r.ok());
        seen.push_back("absent");
    }));
    ASSERT_TRUE(queue.waitFor(6));
    EXPECT_TRUE(seen.empty());  // nothing runs until the game thread runs the queue
    for (auto& r : reads) EXPECT_TRUE(r.pending());
    queue.runAll();
    EXPECT_EQ(seen, (std::vector<std::string>{"0:10", "1:10", "2:3000000", "3:10", "4:10", "absent"}));
    for (auto& r : reads) EXPECT_FALSE(r.pending());
}

TEST_F(StorageTest, AsyncReadNeverCallsBackAfterItsOwnerIsGone) {
    auto f = saved("vemoDB_BACKUP.db");
    ASSERT_TRUE(f.write("backup").ok());
    int calls = 0;
    std::string kept;
    auto dropped =
        std::make_unique<rt::AsyncRead>(storage->readAsync(f, [&](rt::FileResult<rt::Bytes>) { ++calls; }));
    auto cancelled = storage->readAsync(f, [&](rt::FileResult<rt::Bytes>) { ++calls; });
    auto held = storage->readAsync(f, [&](rt::FileResult<rt::Bytes> r) { kept = text(r.value()); });
    ASSERT_TRUE(queue.waitFor(3));  // all three are read and queued for the game thread
    dropped.reset();
    cancelled.cancel();
    EXPECT_FALSE(cancelled.pending());
    EXPECT_TRUE(held.pending());
    queue.runAll();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(kept, "backup");
}

TEST_F(StorageTest, AsyncReadDroppedByAnEarlierCallbackNeverRuns) {
    auto f = saved("vemoDB.db");
    ASSERT_TRUE(f.write("save").ok());
    bool secondRan = false;
    std::unique_ptr<rt::AsyncRead> second;
    auto first = storage->readAsync(f, [&](rt::FileResult<rt::Bytes>) { second.reset(); });
    second = std::make_unique<rt::AsyncRead>(
        storage->readAsync(f, [&](rt::FileResult<rt::Bytes>) { secondRan = true; }));
    ASSERT_TRUE(queue.waitFor(2));
    queue.runAll();
    EXPECT_FALSE(secondRan);
}

TEST_F(StorageTest, AsyncReadDroppedAtOnceNeverRuns) {
    auto f = saved("vemoDB.db");
    ASSERT_TRUE(f.write("save").ok());
    bool droppedRan = false;
    std::string kept;
    {
        auto dropped = storage->readAsync(f, [&](rt::FileResult<rt::Bytes>) { droppedRan = true; });
    }
    auto held = storage->readAsync(f, [&](rt::FileResult<rt::Bytes> r) { kept = text(r.value()); });
    // The worker may skip the dropped read or deliver it; either way it must not run.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (kept.empty() && std::chrono::steady_clock::now() < deadline) {
        queue.waitFor(1);
        queue.runAll();
    }
    EXPECT_EQ(kept, "save");
    EXPECT_FALSE(droppedRan);
}

TEST_F(StorageTest, AsyncReadOutlivingTheStorageIsHarmless) {
    auto f = saved("vemoDB.db");
    ASSERT_TRUE(f.write("save").ok());
    std::string got;
    auto read = storage->readAsync(f, [&](rt::FileResult<rt::Bytes> r) { got = text(r.value()); });
    ASSERT_TRUE(queue.waitFor(1));
    std::vector<rt::AsyncRead> orphans;
    for (int i = 0; i < 20; ++i) orphans.push_back(storage->readAsync(f, [](rt::FileResult<rt::Bytes>) {}));
    storage.reset();  // joins the worker; reads not yet done are dropped
    queue.runAll();   // what was already handed over still arrives safely
    EXPECT_EQ(got, "save");
}

TEST_F(StorageTest, InjectedReadFailureReachesBothReads) {
    auto f = saved("vemoDB.dbtmp");
    ASSERT_TRUE(f.write("downloaded").ok());
    storage->setFaults(rt::StorageFaults{{}, {}, {"vemoDB.dbtmp"}});
    EXPECT_FALSE(f.read().ok());
    bool failed = false;
    auto read = storage->readAsync(f, [&](rt::FileResult<rt::Bytes> r) { failed = !r.ok(); });
    ASSERT_TRUE(queue.waitFor(1));
    queue.runAll();
    EXPECT_TRUE(failed);
}

}  // namespace

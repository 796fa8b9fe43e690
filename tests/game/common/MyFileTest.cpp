/*
 * Checks that values written through MyFile come back unchanged and that bad names, damaged bytes
 * and storage errors end in exceptions. The encoding is tested on bare byte vectors, then the file
 * operations run on an in-memory map, and last on a real directory provided by the headless
 * runtime. A file can hold several encoded values one after another, of which a read returns the
 * first. A missing file reads as no value, while a damaged one throws, so callers can tell the two
 * apart.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "common/MyFile.h"
#include "engine/platform/headless/Headless.h"
#include "engine/storage/Storage.h"
#include "support/TempDir.h"

namespace {

using Value = MyFile::Value;

// The storage directory in memory.
class MemoryStorage : public MyFile::Storage {
  public:
    bool exists(const std::string& name) const override { return files.count(name) > 0; }
    std::optional<MyFile::Bytes> read(const std::string& name) const override {
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    void write(const std::string& name, const MyFile::Bytes& bytes) override { files[name] = bytes; }
    void append(const std::string& name, const MyFile::Bytes& bytes) override {
        // Indexing the map creates an empty entry for an unknown name, which is how an append
        // makes a missing file.
        auto& f = files[name];
        f.insert(f.end(), bytes.begin(), bytes.end());
    }
    void remove(const std::string& name) override { files.erase(name); }

    // Open to the tests, so that damaged bytes can be planted without going through the encoder.
    std::map<std::string, MyFile::Bytes> files;
};

// Taking a double turns integer literals such as 12 into numbers before a Value is made of them.
Value number(double v) {
    return Value{v};
}
Value text(std::string s) {
    return Value{std::move(s)};
}

// A nested value with the awkward cases in it: text outside ASCII, an empty value, bytes ending in
// zero, a negative fraction and an empty text.
Value sample() {
    MyFile::Record record;
    record.emplace_back("name", text("ダイバー"));
    record.emplace_back("level", number(12));
    record.emplace_back("flags", Value{MyFile::List{Value{true}, Value{false}, Value{}}});
    record.emplace_back("png", Value{MyFile::Bytes{0x89, 'P', 'N', 'G', 0}});
    return Value{MyFile::List{Value{std::move(record)}, number(-2.5), text("")}};
}

TEST(MyFile, ValuesSurviveEncodingUnchanged) {
    const Value v = sample();
    std::size_t used = 0;
    const auto bytes = MyFile::encode(v);
    EXPECT_EQ(MyFile::decode(bytes, &used), v);
    // The decoder reports how many bytes it consumed, which must be all of them here. That figure
    // marks where a following value would begin.
    EXPECT_EQ(used, bytes.size());
}

// Literal bytes pin the stored form, since a round trip would still pass if encoder and decoder
// changed together. A one-byte tag comes first; texts and lists follow it with a four-byte length
// or count, lowest byte first. The list's last two bytes are its elements, true as 2 and the empty
// value as 0.
TEST(MyFile, EncodedFormIsTaggedLittleEndian) {
    EXPECT_EQ(MyFile::encode(number(1.0)), (MyFile::Bytes{3, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    EXPECT_EQ(MyFile::encode(text("ab")), (MyFile::Bytes{4, 2, 0, 0, 0, 'a', 'b'}));
    EXPECT_EQ(MyFile::encode(Value{MyFile::List{Value{true}, Value{}}}),
              (MyFile::Bytes{6, 2, 0, 0, 0, 2, 0}));
}

TEST(MyFile, ReadGivesTheFirstValueWrittenAndNoneForAMissingFile) {
    MemoryStorage storage;
    MyFile file("vemo_1.png", storage);
    EXPECT_FALSE(file.exists());
    EXPECT_EQ(file.read(), std::nullopt);
    file.write_new(text("a"));
    file.write_append(text("b"));
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.read(), text("a"));
    // Replaces both values written before, not just the first.
    file.write_new(sample());
    EXPECT_EQ(file.read(), sample());
    file._delete();
    EXPECT_FALSE(file.exists());
    file._delete();  // deleting a missing file is no error
    EXPECT_EQ(file.read(), std::nullopt);
}

TEST(MyFile, AppendCreatesAMissingFile) {
    MemoryStorage storage;
    MyFile file("log.dat", storage);
    file.write_append(number(7));
    EXPECT_EQ(file.read(), number(7));
}

TEST(MyFile, FileNamesMustBeBareNames) {
    MemoryStorage storage;
    // Separators, a drive colon and the dot names are refused, and so is a double dot inside a
    // name such as x..y. A single dot before an extension is allowed.
    for (const char* bad : {"", ".", "..", "../save.db", "a/b", "a\\b", "c:x", "x..y"})
        EXPECT_THROW(MyFile(bad, storage), std::invalid_argument) << bad;
    EXPECT_NO_THROW(MyFile("vemo_12.png", storage));
}

TEST(MyFile, DamagedDataIsRefused) {
    const auto good = MyFile::encode(sample());
    // Each entry breaks the form at another point. The huge count has to be refused by comparing
    // it with the bytes left: trying to reserve that much would end in another exception type than
    // the one expected.
    std::vector<MyFile::Bytes> bad = {
        {},                                // nothing
        {9},                               // unknown tag
        {3, 0, 0, 0},                      // number cut short
        {4, 5, 0, 0, 0, 'a'},              // text longer than the data
        {6, 0xFF, 0xFF, 0xFF, 0xFF},       // count far beyond the data
        {7, 1, 0, 0, 0, 1, 0, 0, 0, 'k'},  // record entry without a value
        MyFile::Bytes(good.begin(), good.end() - 1),
    };
    for (const auto& b : bad) EXPECT_THROW(MyFile::decode(b), std::runtime_error) << b.size() << " bytes";
}

TEST(MyFile, DeepNestingIsRefused) {
    // Wraps an empty value in the given number of lists. 64 levels are accepted and 65 refused, so
    // the limit is tested on both sides.
    auto nested = [](int depth) {
        Value v;
        for (int i = 0; i < depth; ++i) v = Value{MyFile::List{std::move(v)}};
        return MyFile::encode(v);
    };
    EXPECT_NO_THROW(MyFile::decode(nested(64)));
    EXPECT_THROW(MyFile::decode(nested(65)), std::runtime_error);
}

TEST(MyFile, ReadingADamagedFileThrows) {
    MemoryStorage storage;
    // A text that announces nine bytes and has none.
    storage.files["x.dat"] = {4, 9, 0, 0, 0};
    EXPECT_THROW(MyFile("x.dat", storage).read(), std::runtime_error);
}

// MyFile over the runtime's storage directory, on disk under the build tree.
class MyFileOnDisk : public ::testing::Test {
  protected:
    MyFileOnDisk() {
        // The runtime shares ownership of the module, and the pointer kept here only borrows it.
        // The last argument runs each task at once, so nothing is left pending when a call
        // returns.
        storage = &h.runtime().provide(std::make_shared<rt::Storage>(
            rt::StorageSettings{dir / "app", dir / "store"}, [](std::function<void()> t) { t(); }));
    }
    // Declared before the runtime and so destroyed after it: the directory outlives the storage
    // that works in it.
    storage_test::TempDir dir;
    rt::Headless h;
    rt::Storage* storage = nullptr;
};

TEST_F(MyFileOnDisk, WritesAppendsReadsAndDeletesInTheStorageDirectory) {
    MyFile file("vemo_1.png");
    EXPECT_FALSE(file.exists());
    EXPECT_EQ(file.read(), std::nullopt);
    EXPECT_NO_THROW(file._delete());  // deleting a missing file is no error

    file.write_new(sample());
    file.write_append(text("second"));
    EXPECT_TRUE(std::filesystem::exists(dir / "store" / "vemo_1.png"));
    // A fresh object reads the same content, so it comes from the disk and not from the first
    // object's memory.
    EXPECT_EQ(MyFile("vemo_1.png").read(), sample());

    file.write_new(number(7));  // write_new empties the file first
    EXPECT_EQ(std::filesystem::file_size(dir / "store" / "vemo_1.png"), MyFile::encode(number(7)).size());
    EXPECT_EQ(file.read(), number(7));

    file._delete();
    EXPECT_FALSE(file.exists());
    EXPECT_FALSE(std::filesystem::exists(dir / "store" / "vemo_1.png"));
}

TEST_F(MyFileOnDisk, NamesThatWouldBePathsAreRefusedBeforeTouchingTheDisk) {
    for (const char* name : {"", "..", "../save.db", "a/b", "a\\b", "/etc/passwd", "."})
        EXPECT_THROW(MyFile{name}, std::invalid_argument) << name;
    // The name is checked in the constructor, so not even the storage directory has been created.
    EXPECT_FALSE(std::filesystem::exists(dir / "store"));
}

TEST_F(MyFileOnDisk, StorageErrorsReachTheCaller) {
    MyFile file("album.dat");
    file.write_new(number(1));
    // Makes both writing and reading of this one file fail until the faults are cleared again.
    storage->setFaults(rt::StorageFaults{{}, {"album.dat"}, {"album.dat"}});
    EXPECT_THROW(file.write_new(number(2)), std::runtime_error);
    EXPECT_THROW(file.write_append(number(2)), std::runtime_error);
    EXPECT_THROW(file.read(), std::runtime_error);
    storage->setFaults({});
    EXPECT_EQ(file.read(), number(1));  // the failed write left the old content
}

TEST(MyFileWithoutStorage, NeedsTheRuntimesStorageModule) {
    rt::Headless h;
    // A missing module is reported as a logic error, unlike the runtime errors for bad data or
    // failed access.
    EXPECT_THROW(MyFile{"x.dat"}, std::logic_error);
}

}  // namespace

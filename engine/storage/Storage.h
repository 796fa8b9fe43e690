#pragma once
// The game's two directories: the read-only application directory (shipped content) and
// the private storage directory (the save and its companions). Hands out FileRefs for
// checked file names and reads files in the background.
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/storage/FileRef.h"
#include "engine/storage/StorageFaults.h"

namespace rt {

struct StorageSettings {
    std::filesystem::path applicationDirectory;
    // Created when first written to.
    std::filesystem::path storageDirectory;
};

// The pending completion of Storage::readAsync. Dropping or cancelling it drops the
// completion, so an owner that holds it never hears from a read after it is gone.
class AsyncRead {
  public:
    AsyncRead() = default;
    AsyncRead(AsyncRead&&) noexcept = default;
    AsyncRead& operator=(AsyncRead&& other) noexcept;
    AsyncRead(const AsyncRead&) = delete;
    AsyncRead& operator=(const AsyncRead&) = delete;
    ~AsyncRead() { cancel(); }

    // True until the completion has run or the read was cancelled.
    bool pending() const;
    void cancel();

  private:
    friend class Storage;
    struct State {
        std::function<void(FileResult<Bytes>)> done;
    };
    std::shared_ptr<State> state_;
};

class Storage {
  public:
    // Hands a finished read to the game thread. It is called on the reading thread and must
    // only queue the function, which the runtime then runs in its frame loop.
    using Deliver = std::function<void(std::function<void()>)>;

    Storage(StorageSettings settings, Deliver deliver);
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    // The content folder the build points at.
    static std::filesystem::path defaultApplicationDirectory();
    // The per-user data directory of a program: $XDG_DATA_HOME/<folder>, else
    // ~/.local/share/<folder>. The folder is a plain name (checkName), else invalid_argument.
    static FileResult<std::filesystem::path> defaultStorageDirectory(
        std::string_view folder, const std::function<const char*(const char*)>& environment =
                                     [](const char* n) { return std::getenv(n); });

    // Rejects what would make a name a path: empty, "." or "..", a separator, a NUL, a root.
    static FileStatus checkName(std::string_view name);

    const std::filesystem::path& applicationDirectory() const;
    const std::filesystem::path& storageDirectory() const;
    // For callers that hand a storage path to another library (the database), which does
    // not create directories.
    FileStatus ensureStorageDirectory() const;

    // A file directly in the root, by a name that may come from outside.
    FileResult<FileRef> file(FileRoot root, std::string_view name) const;
    // A file in a fixed folder of the root ("textfile"). The folder is the game's own
    // constant: a folder that is not a plain name is a programmer error and throws.
    FileResult<FileRef> file(FileRoot root, std::string_view folder, std::string_view name) const;

    // Free bytes on the storage directory's file system, for this user.
    FileResult<std::uint64_t> freeSpace() const;

    // Reads the whole file on a worker thread. The completion runs through deliver, in the
    // order the reads were asked for, and only while the returned handle is kept.
    [[nodiscard]] AsyncRead readAsync(const FileRef& file, std::function<void(FileResult<Bytes>)> done);

    void setFaults(StorageFaults faults);

  private:
    struct Job {
        std::filesystem::path path;
        std::string name;
        bool injectFailure = false;
        std::weak_ptr<AsyncRead::State> owner;
    };
    void work();

    std::shared_ptr<detail::StorageContext> context_;
    Deliver deliver_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace rt

/*
 * Reads, writes, appends, copies and deletes files for the storage layer, reporting failures as
 * FileError text that carries the file's display name. Calls that change a file first pass
 * checkWritable, which refuses the application root and, except for deletion, makes sure the
 * storage directory exists. Whole-file writes and copies then share one path: a producer fills a
 * temporary, which is synced, closed and renamed over the target, so a failure before the rename
 * leaves the old content in place. Appends go straight to the file instead. The shared context
 * holds sets of names whose reads or writes are made to fail, looked up by display name and not by
 * path.
 */
#include "engine/storage/FileRef.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <system_error>
#include <utility>

#include "engine/storage/StorageContext.h"

namespace rt {

namespace {

namespace fs = std::filesystem;

Failure<FileError> failure(std::string text) {
    return fail(FileError{std::move(text)});
}

// Takes the error number as a value because cleanup such as unlink or close may overwrite errno
// before the text is built; callers that clean up first save it beforehand.
Failure<FileError> errnoFailure(std::string_view action, const std::string& name, int error) {
    return failure(std::string(action) + " " + name + ": " + std::strerror(error));
}

// Closes a POSIX descriptor on every path out.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and reports the outcome; a failing close can mean lost data.
    int release() {
        // The descriptor is forgotten even when close fails, so the destructor can't close the
        // same number a second time, by when it may belong to another open file.
        int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

  private:
    int fd_;
};

// Starts the open again when a signal interrupts it. The mode matters only with O_CREAT, and
// O_CLOEXEC keeps the descriptor from leaking into programs the process executes.
int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do fd = ::open(path, flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// One write may accept less than asked, so the loop advances by what was taken: of 100 bytes, a
// first call taking 60 leaves 40 for the next. On false, errno still holds the cause for the
// caller. A size of zero succeeds without writing.
bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Fills the temporary file through its descriptor.
using Producer = std::function<FileStatus(int fd)>;

// The temporary sits beside the target so the rename stays on one file system.
fs::path temporaryPath(const fs::path& target) {
    // For a target named save.dat this gives .save.dat.part in the same directory. The name is
    // fixed per target, so a leftover from an interrupted write is truncated and reused by the
    // next one.
    return target.parent_path() / ("." + target.filename().string() + ".part");
}

// Makes the rename itself durable, since syncing a file does not cover its directory entry.
// Failure is ignored: the new content is already in place by then.
void syncDirectory(const fs::path& dir) {
    Descriptor d(openRetrying(dir.c_str(), O_RDONLY | O_DIRECTORY));
    if (d.valid()) ::fsync(d.get());
}

FileStatus writeAtomically(const fs::path& target, const std::string& name, bool injectFailure,
                           const Producer& produce) {
    const fs::path temp = temporaryPath(target);
    auto discard = [&] { ::unlink(temp.c_str()); };
    {
        Descriptor out(openRetrying(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
        if (!out.valid()) return errnoFailure("cannot write", name, errno);
        // The producer has already turned errno into text, so discarding the temporary here can't
        // change the reported cause.
        if (auto s = produce(out.get()); !s) {
            discard();
            return s;
        }
        // Without the sync a crash right after the rename can leave an empty file behind.
        if (::fsync(out.get()) != 0 || out.release() != 0) {
            int e = errno;
            discard();
            return errnoFailure("cannot write", name, e);
        }
    }
    // Injected only after the temporary is complete, so the simulated failure exercises the
    // cleanup and leaves the target as it was.
    if (injectFailure) {
        discard();
        return failure("cannot write " + name + ": injected failure");
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        int e = errno;
        discard();
        return errnoFailure("cannot replace", name, e);
    }
    syncDirectory(target.parent_path());
    return {};
}

}  // namespace

namespace detail {

// A directory that already exists is no error here, so this can run before each write.
FileStatus StorageContext::ensureStorageDirectory() const {
    std::error_code ec;
    fs::create_directories(storageDirectory, ec);
    if (ec) return failure("cannot create the storage directory: " + ec.message());
    return {};
}

FileResult<Bytes> readWholeFile(const fs::path& path, const std::string& name) {
    Descriptor in(openRetrying(path.c_str(), O_RDONLY));
    if (!in.valid()) return errnoFailure("cannot read", name, errno);
    struct stat st {};
    if (::fstat(in.get(), &st) != 0) return errnoFailure("cannot read", name, errno);
    // Opening a directory read-only succeeds, so it has to be turned away here.
    if (!S_ISREG(st.st_mode)) return failure("cannot read " + name + ": not a regular file");
    Bytes bytes;
    // The size is only a hint for the allocation; the loop reads until end of file, so a file that
    // grows or shrinks meanwhile still yields what was read. An empty file gives empty bytes, not
    // an error.
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buffer[65536];
    for (;;) {
        ssize_t n = ::read(in.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errnoFailure("cannot read", name, errno);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

}  // namespace detail

FileRef::FileRef(std::shared_ptr<detail::StorageContext> context, FileRoot root, std::string name,
                 fs::path path)
    : context_(std::move(context)), root_(root), name_(std::move(name)), path_(std::move(path)) {}

// An error during the lookup also counts as not existing.
bool FileRef::exists() const {
    std::error_code ec;
    return fs::exists(path_, ec);
}

FileResult<std::uint64_t> FileRef::size() const {
    std::error_code ec;
    auto n = fs::file_size(path_, ec);
    if (ec) return failure("cannot size " + name_ + ": " + ec.message());
    return static_cast<std::uint64_t>(n);
}

FileResult<std::int64_t> FileRef::modificationTimeMs() const {
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) return errnoFailure("cannot stat", name_, errno);
    // Whole milliseconds, the remainder dropped: 5 s and 250,999,999 ns give 5250.
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

FileResult<Bytes> FileRef::read() const {
    if (context_->faults.failReads.count(name_))
        return failure("cannot read " + name_ + ": injected failure");
    return detail::readWholeFile(path_, name_);
}

FileStatus FileRef::checkWritable(std::string_view action, bool createDirectory) const {
    if (root_ == FileRoot::Application)
        return failure(std::string("cannot ") + std::string(action) + " " + name_ +
                       ": the application directory is read-only");
    if (createDirectory) return context_->ensureStorageDirectory();
    return {};
}

FileStatus FileRef::write(std::span<const std::uint8_t> bytes) const {
    if (auto s = checkWritable("write", true); !s) return s;
    return writeAtomically(path_, name_, context_->faults.failWrites.count(name_) > 0,
                           [&](int fd) -> FileStatus {
                               if (!writeAll(fd, bytes.data(), bytes.size()))
                                   return errnoFailure("cannot write", name_, errno);
                               return {};
                           });
}

FileStatus FileRef::write(std::string_view text) const {
    return write(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Adds to the file in place, creating it if absent. There is no temporary to discard, so a failure
// midway can leave part of the new bytes at the end.
FileStatus FileRef::append(std::span<const std::uint8_t> bytes) const {
    if (auto s = checkWritable("append to", true); !s) return s;
    if (context_->faults.failWrites.count(name_))
        return failure("cannot append to " + name_ + ": injected failure");
    Descriptor out(openRetrying(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644));
    if (!out.valid()) return errnoFailure("cannot append to", name_, errno);
    if (!writeAll(out.get(), bytes.data(), bytes.size()))
        return errnoFailure("cannot append to", name_, errno);
    if (out.release() != 0) return errnoFailure("cannot append to", name_, errno);
    return {};
}

FileStatus FileRef::append(std::string_view text) const {
    return append(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Only the destination must be writable, so files of the application root can be copied out. The
// source is opened before the temporary is made, and stays readable through its descriptor until
// the rename, so copying a file onto itself with overwrite keeps its content.
FileStatus FileRef::copyTo(const FileRef& destination, bool overwrite) const {
    if (auto s = destination.checkWritable("copy to", true); !s) return s;
    if (!overwrite && destination.exists())
        return failure("cannot copy to " + destination.name_ + ": the file exists");
    if (context_->faults.failReads.count(name_))
        return failure("cannot read " + name_ + ": injected failure");

    Descriptor in(openRetrying(path_.c_str(), O_RDONLY));
    if (!in.valid()) return errnoFailure("cannot read", name_, errno);
    struct stat st {};
    if (::fstat(in.get(), &st) != 0) return errnoFailure("cannot read", name_, errno);
    if (!S_ISREG(st.st_mode)) return failure("cannot read " + name_ + ": not a regular file");

    const bool inject = destination.context_->faults.failWrites.count(destination.name_) > 0;
    return writeAtomically(destination.path_, destination.name_, inject, [&](int fd) -> FileStatus {
        std::uint8_t buffer[65536];
        for (;;) {
            ssize_t n = ::read(in.get(), buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                return errnoFailure("cannot read", name_, errno);
            }
            if (n == 0) return {};
            if (!writeAll(fd, buffer, static_cast<std::size_t>(n)))
                return errnoFailure("cannot write", destination.name_, errno);
        }
    });
}

// True if something was deleted, false if nothing was there; a missing file is not a failure. The
// storage directory is not created just to delete from it.
FileResult<bool> FileRef::remove() const {
    if (auto s = checkWritable("delete", false); !s) return fail(s.error());
    std::error_code ec;
    bool removed = fs::remove(path_, ec);
    if (ec) return failure("cannot delete " + name_ + ": " + ec.message());
    return removed;
}

}  // namespace rt

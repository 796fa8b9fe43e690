#include "engine/storage/Storage.h"

#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/storage/StorageContext.h"

namespace rt {

namespace fs = std::filesystem;

AsyncRead& AsyncRead::operator=(AsyncRead&& other) noexcept {
    if (this != &other) {
        cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

bool AsyncRead::pending() const {
    return state_ && state_->done;
}

void AsyncRead::cancel() {
    state_.reset();
}

Storage::Storage(StorageSettings settings, Deliver deliver)
    : context_(std::make_shared<detail::StorageContext>()), deliver_(std::move(deliver)) {
    if (!deliver_) throw std::invalid_argument("Storage needs a deliver function");
    std::error_code ec;
    // Fixed now, so a later change of the working directory does not move the save.
    context_->applicationDirectory = fs::absolute(settings.applicationDirectory, ec);
    if (ec) context_->applicationDirectory = settings.applicationDirectory;
    context_->storageDirectory = fs::absolute(settings.storageDirectory, ec);
    if (ec) context_->storageDirectory = settings.storageDirectory;
}

Storage::~Storage() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

fs::path Storage::defaultApplicationDirectory() {
    return fs::path(VELMORA_CONTENT_DIR);
}

FileResult<fs::path> Storage::defaultStorageDirectory(
    std::string_view folder, const std::function<const char*(const char*)>& environment) {
    if (auto name = checkName(folder); !name)
        throw std::invalid_argument("data folder: " + name.error().message);
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = environment("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / folder;
    if (const char* home = environment("HOME"); home && *home && fs::path(home).is_absolute())
        return fs::path(home) / ".local" / "share" / folder;
    return fail(FileError{"no per-user data directory: neither XDG_DATA_HOME nor HOME is set"});
}

FileStatus Storage::checkName(std::string_view name) {
    auto reject = [&](std::string_view why) {
        return fail(FileError{"invalid file name \"" + std::string(name) + "\": " + std::string(why)});
    };
    if (name.empty()) return reject("empty");
    if (name.find('\0') != std::string_view::npos) return reject("contains a NUL character");
    if (name.find_first_of("/\\") != std::string_view::npos) return reject("contains a path separator");
    if (name == "." || name == "..") return reject("names a directory");
    fs::path p{std::string(name)};
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return reject("is an absolute path");
    return {};
}

const fs::path& Storage::applicationDirectory() const {
    return context_->applicationDirectory;
}

const fs::path& Storage::storageDirectory() const {
    return context_->storageDirectory;
}

FileStatus Storage::ensureStorageDirectory() const {
    return context_->ensureStorageDirectory();
}

FileResult<FileRef> Storage::file(FileRoot root, std::string_view name) const {
    if (auto s = checkName(name); !s) return fail(s.error());
    const fs::path& dir =
        root == FileRoot::Application ? context_->applicationDirectory : context_->storageDirectory;
    return FileRef(context_, root, std::string(name), dir / std::string(name));
}

FileResult<FileRef> Storage::file(FileRoot root, std::string_view folder, std::string_view name) const {
    if (auto s = checkName(folder); !s) throw std::invalid_argument("file folder: " + s.error().message);
    if (auto s = checkName(name); !s) return fail(s.error());
    const fs::path& dir =
        root == FileRoot::Application ? context_->applicationDirectory : context_->storageDirectory;
    std::string shown = std::string(folder) + "/" + std::string(name);
    return FileRef(context_, root, std::move(shown), dir / std::string(folder) / std::string(name));
}

FileResult<std::uint64_t> Storage::freeSpace() const {
    if (context_->faults.freeBytes) return *context_->faults.freeBytes;
    if (auto s = context_->ensureStorageDirectory(); !s) return fail(s.error());
    std::error_code ec;
    auto info = fs::space(context_->storageDirectory, ec);
    if (ec) return fail(FileError{"cannot measure the free space: " + ec.message()});
    return static_cast<std::uint64_t>(info.available);
}

AsyncRead Storage::readAsync(const FileRef& file, std::function<void(FileResult<Bytes>)> done) {
    AsyncRead handle;
    handle.state_ = std::make_shared<AsyncRead::State>();
    handle.state_->done = std::move(done);
    Job job{file.path(), file.name(), context_->faults.failReads.count(file.name()) > 0, handle.state_};
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
    return handle;
}

void Storage::setFaults(StorageFaults faults) {
    context_->faults = std::move(faults);
}

void Storage::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Nobody waits for a read whose handle is gone: skip the disk.
        if (job.owner.expired()) continue;
        auto result =
            job.injectFailure
                ? FileResult<Bytes>(fail(FileError{"cannot read " + job.name + ": injected failure"}))
                : detail::readWholeFile(job.path, job.name);
        // Runs on the game thread; the handle is checked there, where it is dropped.
        deliver_([owner = std::move(job.owner), result = std::move(result)]() mutable {
            auto state = owner.lock();
            if (!state || !state->done) return;
            auto done = std::move(state->done);
            state->done = nullptr;
            done(std::move(result));
        });
    }
}

}  // namespace rt

#pragma once
// A file of the application directory or of the private storage directory, named by a
// checked file name (never a path). Made by Storage::file; cheap to copy; every operation
// reports failure as a value. Used on the game thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/StorageResult.h"

namespace rt {

struct FileError {
    std::string message;
    const std::string& text() const { return message; }
};

template <class T>
using FileResult = StorageResult<T, FileError>;
using FileStatus = FileResult<void>;
using Bytes = std::vector<std::uint8_t>;

// The application directory holds the shipped content and is never written; the storage
// directory is the game's own.
enum class FileRoot { Application, Storage };

namespace detail {
struct StorageContext;
}

class FileRef {
  public:
    FileRoot root() const { return root_; }
    // The name as given, with its fixed folder if any ("textfile/fish.txt").
    const std::string& name() const { return name_; }
    const std::filesystem::path& path() const { return path_; }
    // The platform's path text, for the database layer and for messages.
    std::string nativePath() const { return path_.string(); }

    bool exists() const;
    FileResult<std::uint64_t> size() const;
    // Last modification, in milliseconds since the Unix epoch.
    FileResult<std::int64_t> modificationTimeMs() const;

    FileResult<Bytes> read() const;
    // Replaces the whole file. The new content goes to a temporary file that is renamed
    // over the old one, so a failed write leaves the old content as it was.
    FileStatus write(std::span<const std::uint8_t> bytes) const;
    FileStatus write(std::string_view text) const;
    FileStatus append(std::span<const std::uint8_t> bytes) const;
    FileStatus append(std::string_view text) const;
    // Copies this file to destination, replacing it as write does. Without overwrite an
    // existing destination is an error and stays untouched.
    FileStatus copyTo(const FileRef& destination, bool overwrite) const;
    // Gives true when a file was removed, false when there was none.
    FileResult<bool> remove() const;

  private:
    friend class Storage;
    FileRef(std::shared_ptr<detail::StorageContext> context, FileRoot root, std::string name,
            std::filesystem::path path);
    FileStatus checkWritable(std::string_view action, bool createDirectory) const;

    std::shared_ptr<detail::StorageContext> context_;
    FileRoot root_;
    std::string name_;
    std::filesystem::path path_;
};

}  // namespace rt

#pragma once
// The registry of the data files: one TextLoader per file name, each read when it is registered,
// so every table's text is there before the first table read.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "TextLoader.h"

class TextManager {
  public:
    // The 39 data files, in the order in which the game registers them.
    static const std::array<std::string_view, 39> DATA_FILES;

    // Reads from the application's installation directory.
    static TextLoader::Reader installationDirectoryReader();
    // Reads from another copy of the content (paths relative to contentDir, as in the installation).
    static TextLoader::Reader directoryReader(std::string contentDir);

    explicit TextManager(TextLoader::Reader reader = installationDirectoryReader());

    // Reads the file now; a second registration of a name replaces the first loader.
    // Throws std::runtime_error naming the file when it is missing or unreadable.
    void addFile(const std::string& fileName);

    // The file's normalised text; "" for a name that was never registered.
    const std::string& getLoadText(const std::string& fileName) const;

    std::map<std::string, TextLoader, std::less<>> textLoaderArr;

  private:
    TextLoader::Reader reader_;
};

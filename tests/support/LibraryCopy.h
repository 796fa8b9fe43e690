#pragma once
// A copy of the shipped symbol library in a fresh directory, to break on purpose and check: the
// content check over the copy reads the shipped tables with it.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "TextManager.h"
#include "contentcheck/ContentValidator.h"
#include "engine/storage/Storage.h"
#include "support/TempDir.h"

namespace testsupport {

// The content check's report over the shipped tables and the library (and sounds) under `root`.
inline std::string contentReport(const std::filesystem::path& root) {
    std::ostringstream report;
    validateContent(report, TextManager::installationDirectoryReader(), root.string());
    return report.str();
}

class LibraryCopy {
  public:
    LibraryCopy() {
        std::filesystem::copy(shipped() / "library", root() / "library",
                              std::filesystem::copy_options::recursive);
    }

    static std::filesystem::path shipped() { return rt::Storage::defaultApplicationDirectory(); }
    const std::filesystem::path& root() const { return dir_.path(); }

    // The text of a library file of the copy.
    std::string read(const std::string& file) const {
        std::ifstream in(root() / "library" / file);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    void write(const std::string& file, const std::string& text) const {
        std::ofstream(root() / "library" / file) << text;
    }
    // Replaces the first `from` of a library file with `to`; false when the file holds none.
    bool replace(const std::string& file, const std::string& from, const std::string& to) const {
        std::string text = read(file);
        const auto at = text.find(from);
        if (at == std::string::npos) return false;
        text.replace(at, from.size(), to);
        write(file, text);
        return true;
    }
    // A shipped sound catalogue copied beside the library.
    void copySounds(const std::string& file) const {
        std::filesystem::create_directories(root() / "sounds");
        std::filesystem::copy(shipped() / "sounds" / file, root() / "sounds" / file);
    }

    std::string report() const { return contentReport(root()); }

  private:
    storage_test::TempDir dir_;
};

}  // namespace testsupport

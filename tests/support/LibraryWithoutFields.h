#pragma once
// The shipped library without the drawn field layouts, for tests that play the scene on the small
// seabed (SmallSeabed.h) or draw small layouts of their own under the shipped names. Provide it
// before anything reads the runtime's library (before the root starts).
#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/assets/Library.h"
#include "engine/core/Runtime.h"

namespace testsupport {

inline rt::Library& provideLibraryWithoutFields(rt::Runtime& rt) {
    namespace fs = std::filesystem;
    auto lib = std::make_shared<rt::Library>();
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(rt::Library::defaultDirectory()))
        if (e.is_regular_file() && e.path().extension() == ".json" && e.path().filename() != "fields.json")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) lib->loadFile(f.string());
    return rt.provide(std::move(lib));
}

}  // namespace testsupport

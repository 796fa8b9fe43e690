#pragma once
// Checks the shipped data tables against every fact the game's code relies on: row counts and
// capacities, column counts, numbers equal to their rows, the keys, rows and numbers the code names,
// the lists inside cells, and how the tables point at one another. Each broken fact is one line
// "NG <file>: <what>" in the report, followed by a summary line. The facts are checked by table
// family, one source file each (see ContentChecker.h).
#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "TextLoader.h"

namespace rt {
class Library;
}

// The fields whose drawn people and objects the content check holds to their rows, both ways:
// every place of the world, field numbers 1 to 49.
inline constexpr auto CAST_CHECKED_FIELDS = [] {
    std::array<int, 49> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = static_cast<int>(i) + 1;
    return fields;
}();

// Reads the tables from the installation directory.
bool validateContent(std::ostream& report);

// Reads the tables through the given reader (paths "textfile/<name>").
bool validateContent(std::ostream& report, const TextLoader::Reader& reader);
// Also checks the symbol library and the sound catalogue under contentRoot (skipped when empty).
bool validateContent(std::ostream& report, const TextLoader::Reader& reader, const std::string& contentRoot);
// The same over a library already read from contentRoot.
bool validateContent(std::ostream& report, const TextLoader::Reader& reader, const std::string& contentRoot,
                     const rt::Library* library);

// The tables through the given reader against the people and objects that `library` draws in
// the layouts of `fields`: every row that names a numbered child of a field names a placed one,
// and every placed person and object has its row.
bool validateFieldCasts(std::ostream& report, const TextLoader::Reader& reader, const rt::Library& library,
                        std::span<const int> fields = CAST_CHECKED_FIELDS);

// What the program checks before it starts the game: the tables' facts and the master copy of
// the database in contentDir (the installation directory when empty). Gives the first broken
// fact as one line naming the file (and the row, for a table), with a count of the others;
// nothing when the content holds.
std::optional<std::string> contentDamage(const std::string& contentDir);

// The program's content check: the tables of contentDir (an author's copy of the content), or
// of the installation directory when it is empty, and its master copy of the database. Gives
// the program's exit code: 0 when every fact holds, 1 when any is broken or a table is missing.
int runContentCheck(const std::string& contentDir, std::ostream& report);

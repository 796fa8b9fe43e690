#pragma once
// Checks the shipped data tables against every fact the game's code relies on: row counts and
// capacities, column counts, numbers equal to their rows, the keys, rows and numbers the code names,
// the lists inside cells, and how the tables point at one another. Each broken fact is one line
// "NG <file>: <what>" in the report, followed by a summary line. The facts are checked by table
// family, one source file each (see ContentChecker.h).
#include <ostream>
#include <string>

#include "TextLoader.h"

namespace rt {
class Library;
}

// Reads the tables from the installation directory.
bool validateContent(std::ostream& report);

// Reads the tables through the given reader (paths "textfile/<name>").
bool validateContent(std::ostream& report, const TextLoader::Reader& reader);
// Also checks the symbol library and the sound catalogue under contentRoot (skipped when empty).
bool validateContent(std::ostream& report, const TextLoader::Reader& reader, const std::string& contentRoot);
// The same over a library already read from contentRoot.
bool validateContent(std::ostream& report, const TextLoader::Reader& reader, const std::string& contentRoot,
                     const rt::Library* library);

// The program's content check: the tables of contentDir (an author's copy of the content), or
// of the installation directory when it is empty. Gives the program's exit code: 0 when every
// fact holds, 1 when any is broken or a table is missing.
int runContentCheck(const std::string& contentDir, std::ostream& report);

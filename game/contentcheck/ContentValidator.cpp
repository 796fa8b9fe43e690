/*
 * Runs the content checks over one set of data files and turns the outcome into a bool, a one-line
 * damage summary or an exit code. A reader feeds a TextManager, Tables reads from that, and a
 * Checker over those tables counts facts while the check families run through it. Broken facts
 * don't stop a run; they go to the report as lines starting with "NG ", which contentDamage later
 * picks out. A data file that fails to load does stop the table checks, since they need the full
 * set. runContentCheck adds the master database and the drawn field layouts, reading the library
 * once for both uses.
 */
#include "contentcheck/ContentValidator.h"

#include <exception>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Tables.h"
#include "TextManager.h"
#include "contentcheck/ContentChecker.h"
#include "contentcheck/FieldLayoutCheck.h"
#include "contentcheck/FieldMovesCheck.h"
#include "contentcheck/FieldWalkCheck.h"
#include "engine/assets/Library.h"
#include "engine/storage/Storage.h"
#include "system/OneSQL.h"

bool validateContent(std::ostream& report) {
    return validateContent(report, TextManager::installationDirectoryReader());
}

bool validateContent(std::ostream& report, const TextLoader::Reader& reader) {
    return validateContent(report, reader, "");
}

namespace {

constexpr const char* MASTER_FILE = "vemoDB_Master.db";

// Every data file through the reader; each missing one is reported.
bool loadDataFiles(TextManager& textManager, std::ostream& report) {
    // The loop goes on after a failure so that one run names every file that can't be loaded. Only
    // std::runtime_error counts as missing; another kind of exception leaves the function.
    int missing = 0;
    for (std::string_view name : TextManager::DATA_FILES) {
        try {
            textManager.addFile(std::string(name));
        } catch (const std::runtime_error& e) {
            report << "NG " << name << ": " << e.what() << "\n";
            ++missing;
        }
    }
    if (missing > 0) report << "content check: " << missing << " data files missing\n";
    return missing == 0;
}

// The master copy of the save database that ships beside the tables. The desktop build runs
// without one; one that is there must be a sound database.
bool checkMaster(std::ostream& report, const std::filesystem::path& contentRoot) {
    const std::filesystem::path master = contentRoot / MASTER_FILE;
    if (!std::filesystem::exists(master)) return true;
    // An empty answer means no problem was found; other text becomes the reason in the report.
    const std::string why = OneSQL::masterProblem(master);
    if (why.empty()) return true;
    report << "NG " << MASTER_FILE << ": not a sound database (" << why << ")\n";
    return false;
}

// Must treat an empty directory the same way as readerOf, so that the tables and the files beside
// them come from one installation.
std::string contentRootOf(const std::string& contentDir) {
    return contentDir.empty() ? rt::Storage::defaultApplicationDirectory().string() : contentDir;
}

TextLoader::Reader readerOf(const std::string& contentDir) {
    return contentDir.empty() ? TextManager::installationDirectoryReader()
                              : TextManager::directoryReader(contentDir);
}

}  // namespace

// Gives no value when the content passes, otherwise the first broken fact without its "NG "
// prefix. With three "NG " lines the text is the first one followed by "(and 2 more; ...)".
std::optional<std::string> contentDamage(const std::string& contentDir) {
    std::ostringstream report;
    // The empty root leaves out checkScene, while the master file below is still looked up under
    // the real root. Both checks run before either result is tested, so the count covers both.
    const bool tables = validateContent(report, readerOf(contentDir), "");
    const bool master = checkMaster(report, contentRootOf(contentDir));
    if (tables && master) return std::nullopt;
    std::istringstream lines(report.str());
    std::string first;
    int broken = 0;
    for (std::string line; std::getline(lines, line);) {
        // Skips the summary lines, which would otherwise be counted as broken facts.
        if (!line.starts_with("NG ")) continue;
        if (++broken == 1) first = line.substr(3);
    }
    if (broken > 1) first += " (and " + std::to_string(broken - 1) + " more; --check-content lists them)";
    return first;
}

bool validateContent(std::ostream& report, const TextLoader::Reader& reader, const std::string& contentRoot) {
    return validateContent(report, reader, contentRoot, nullptr);
}

// Does the work for the other overloads. A null library leaves the checker to read the one under
// contentRoot when a check first asks for it.
bool validateContent(std::ostream& report, const TextLoader::Reader& reader, const std::string& contentRoot,
                     const rt::Library* library) {
    TextManager textManager(reader);
    // Returns before a Checker exists, so no facts line is written in this case.
    if (!loadDataFiles(textManager, report)) return false;
    // Field and chapter only matter to keyed reads, which the checks make through their own searches.
    Tables tables(
        textManager, [] { return 1; }, [] { return 1; });
    contentCheck::Checker c(tables, report);
    // Has to come before the checks: the checker prefers a library handed to it, and a check that
    // asked earlier would have made it read the directory itself.
    if (library) c.useLibrary(*library);
    contentCheck::checkShapes(c, textManager);
    contentCheck::checkFields(c);
    contentCheck::checkAreas(c);
    contentCheck::checkLocks(c);
    contentCheck::checkRanks(c);
    contentCheck::checkCharacters(c);
    contentCheck::checkBuildings(c);
    contentCheck::checkObjects(c);
    contentCheck::checkGoods(c);
    contentCheck::checkFish(c);
    contentCheck::checkFigureFacts(c);
    contentCheck::checkEncounters(c);
    contentCheck::checkEvents(c);
    contentCheck::checkBattles(c);
    contentCheck::checkQuests(c);
    contentCheck::checkConversations(c);
    contentCheck::checkKaiwaLint(c);
    contentCheck::checkStoryConversations(c);
    contentCheck::checkSelectableConversations(c);
    contentCheck::checkKaiwaPictures(c, contentRoot);
    contentCheck::checkPoints(c);
    if (!contentRoot.empty()) contentCheck::checkScene(c, contentRoot);
    contentCheck::checkHud(c);
    contentCheck::checkCollections(c, contentRoot);
    contentCheck::checkGacha(c);
    contentCheck::checkSurround(c, contentRoot);
    contentCheck::checkAdverts(c, contentRoot);
    contentCheck::checkButtons(c, contentRoot);
    contentCheck::checkNotices(c);
    report << "content check: " << c.facts() << " facts, " << c.failed() << " broken\n";
    return c.failed() == 0;
}

// Uses a Checker of its own, so its facts and failures are counted apart from those of
// validateContent.
bool validateFieldCasts(std::ostream& report, const TextLoader::Reader& reader, const rt::Library& library,
                        std::span<const int> fields) {
    TextManager textManager(reader);
    if (!loadDataFiles(textManager, report)) return false;
    Tables tables(
        textManager, [] { return 1; }, [] { return 1; });
    contentCheck::Checker c(tables, report);
    contentCheck::checkFieldCast(c, library, fields);
    report << "field casts: " << fields.size() << " fields, " << c.facts() << " facts, " << c.failed()
           << " broken\n";
    return c.failed() == 0;
}

// Returns 0 when all the checks pass and 1 otherwise.
int runContentCheck(const std::string& contentDir, std::ostream& report) {
    const TextLoader::Reader reader = readerOf(contentDir);
    const std::string root = contentRootOf(contentDir);
    const bool master = checkMaster(report, root);
    // The drawn field layouts against the same tables: the copy's library when it holds one (a
    // copy of the tables alone is checked against the installed drawings). The library is read
    // once, for the tables' facts about it and for the layouts.
    const std::filesystem::path ownLibrary = std::filesystem::path(root) / "library";
    const bool own = std::filesystem::is_directory(ownLibrary);
    rt::Library library;
    try {
        library.loadDirectory(own ? ownLibrary.string() : rt::Library::defaultDirectory());
        library.decodeAll();
    } catch (const std::exception& e) {
        report << "NG library: " << e.what() << '\n';
        // The layout checks can't run without a library, but the tables are still checked so their
        // faults reach the report. The result is dropped because the run has failed already.
        validateContent(report, reader, root);
        return 1;
    }
    // The library is handed over only when it came from this root. With the installed drawings the
    // checker gets null and looks under the root itself.
    const bool tables = validateContent(report, reader, root, own ? &library : nullptr);
    // Each result is stored before they are combined; calling the checks inside the && chain would
    // skip the later ones after the first failure and shorten the report.
    const bool layouts = checkFieldLayouts(report, reader, library);
    const bool walks = checkFieldWalks(report, reader, library, fieldArrivalsFromTables(reader));
    const bool moves = checkFieldMoves(report, reader, library);
    const bool casts = validateFieldCasts(report, reader, library);
    return master && tables && layouts && walks && moves && casts ? 0 : 1;
}

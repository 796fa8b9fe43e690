#pragma once
// What the content check's table families share: the checker that counts facts and reports each
// broken one, cell readers, and the families themselves, one source file each.
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Tables.h"
#include "TextManager.h"
#include "engine/assets/Library.h"

namespace rt {
struct ChildSpec;
}  // namespace rt

namespace contentCheck {

using Table = Tables::Table;

// The fields of the five seabed layers.
inline constexpr int LAYERS[] = {1, 8, 16, 26, 35};

class Checker {
  public:
    Checker(Tables& tables, std::ostream& report) : t_(tables), out_(report) {}

    void expect(bool ok, Table tb, const std::string& what) {
        ++facts_;
        if (!ok) {
            ++failed_;
            out_ << "NG " << Tables::fileName(tb) << ": " << what << "\n";
        }
    }

    // A fact of a file that is not a data table (the symbol library, the sound catalogue).
    void expectIn(bool ok, const std::string& file, const std::string& what) {
        ++facts_;
        if (!ok) {
            ++failed_;
            out_ << "NG " << file << ": " << what << "\n";
        }
    }
    // The symbol library under a content root, read once for all the families that check it;
    // null (reported once) when it cannot be read.
    const rt::Library* library(const std::filesystem::path& contentRoot) {
        if (preset_) return preset_;
        if (!libraryRead_) {
            libraryRead_ = true;
            auto lib = std::make_unique<rt::Library>();
            try {
                lib->loadDirectory((contentRoot / "library").string());
                lib->decodeAll();
                library_ = std::move(lib);
            } catch (const std::exception& e) {
                expectIn(false, "library", std::string("unreadable: ") + e.what());
            }
        }
        return library_.get();
    }

    // A library the caller has read already from the content root.
    void useLibrary(const rt::Library& lib) { preset_ = &lib; }

    int facts() const { return facts_; }
    int failed() const { return failed_; }

    const std::vector<Tables::Row>& rows(Table tb) { return t_.rows(tb); }
    int last(Table tb) { return static_cast<int>(rows(tb).size()) - 1; }
    std::string s(Table tb, int r, int c) {
        const auto& rs = rows(tb);
        if (r < 0 || r >= static_cast<int>(rs.size()) || c < 0 || c >= static_cast<int>(rs[r].size()))
            return {};
        return rs[r][c];
    }
    int i(Table tb, int r, int c) { return Tables::cellToInt(s(tb, r, c)); }
    double d(Table tb, int r, int c) { return Tables::cellToReal(s(tb, r, c)); }

    // The first data row whose two integer columns hold the values, or 0.
    int find(Table tb, int colA, int a, int colB, int b) {
        for (int r = 1; r <= last(tb); ++r)
            if (i(tb, r, colA) == a && i(tb, r, colB) == b) return r;
        return 0;
    }
    int find(Table tb, int col, int v) {
        for (int r = 1; r <= last(tb); ++r)
            if (i(tb, r, col) == v) return r;
        return 0;
    }

    Tables& t_;

  private:
    std::unique_ptr<rt::Library> library_;
    const rt::Library* preset_ = nullptr;
    bool libraryRead_ = false;
    std::ostream& out_;
    int facts_ = 0;
    int failed_ = 0;
};

inline std::string str(int v) {
    return std::to_string(v);
}

// A comma list of whole numbers; nothing when a piece is not one.
std::optional<std::vector<int>> numberList(std::string_view cell);
// An event key from 1 to 9999 that a row names must have its EventData row; other values name
// no event.
void checkEventKey(Checker& c, Table tb, int key, const std::string& where);

// ContentCheckShapes.cpp
void checkShapes(Checker& c, const TextManager& tm);
// ContentCheckWorld.cpp
void checkFields(Checker& c);
void checkAreas(Checker& c);
void checkLocks(Checker& c);
void checkCharacters(Checker& c);
void checkBuildings(Checker& c);
void checkObjects(Checker& c);
void checkPoints(Checker& c);
void checkFigureFacts(Checker& c);
// ContentCheckGoods.cpp
void checkGoods(Checker& c);
// ContentCheckBattle.cpp
void checkRanks(Checker& c);
void checkFish(Checker& c);
void checkEncounters(Checker& c);
void checkBattles(Checker& c);
// ContentCheckStory.cpp
void checkEvents(Checker& c);
void checkQuests(Checker& c);
void checkConversations(Checker& c);
void checkNotices(Checker& c);
// ContentCheckKaiwa.cpp: every conversation row's tag, arguments, labels, fades, sounds and text
// width; the story's conversations in the stage files where they play.
void checkKaiwaLint(Checker& c);
void checkStoryConversations(Checker& c);
// Every conversation a character, an object or a quest can select.
void checkSelectableConversations(Checker& c);
// ContentCheckKaiwaPictures.cpp: the still pictures the conversations show are in the library
// of `contentRoot`.
void checkKaiwaPictures(Checker& c, const std::string& contentRoot);
// ContentCheckScene.cpp: the scene of play's symbols in the library of `contentRoot`, and the
// facts across files it relies on (unique field tags, area music in the sound catalogue).
void checkScene(Checker& c, const std::string& contentRoot);
// ContentCheckHud.cpp: the table facts the heads-up display relies on (shop buildings, gate
// destinations and doors, the story keys of its names and icons).
void checkHud(Checker& c);
// The child at a path of a symbol (parts separated by '.'), or null.
const rt::ChildSpec* childAt(const rt::Library& lib, const std::string& symbol, const std::string& path);
// ContentCheckCollections.cpp: the preserve, bag, shop and encyclopedia symbols (children,
// labels and stops), the fish targets and layers, and every shop entry's item with its price.
void checkCollections(Checker& c, const std::string& contentRoot);
// ContentCheckCast.cpp: the people and objects placed in the drawn layouts of `fields` against the
// rows that name them, both ways (fields without a layout are reported).
void checkFieldCast(Checker& c, const rt::Library& lib, std::span<const int> fields);
// ContentCheckGacha.cpp: the free machine's prize names and the dress-up machine's pools.
void checkGacha(Checker& c);
// ContentCheckSurround.cpp: the help, ending and opening clips' symbols, children and frames.
void checkSurround(Checker& c, const std::string& contentRoot);
// ContentCheckButtons.cpp: every clip the game registers as a push button (buttonSymbols) is in
// the library of `contentRoot` and drawn centred on its origin, within a pixel.
const std::vector<std::string_view>& buttonSymbols();
void checkButtons(Checker& c, const std::string& contentRoot);
// ContentCheckAdverts.cpp: the advert screens' symbols (children, pages, animations), the own
// wall's bitmaps and the 13 tips of the still interstitial.
void checkAdverts(Checker& c, const std::string& contentRoot);

}  // namespace contentCheck

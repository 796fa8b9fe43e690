// The advert screens' content: the loading overlay, the still interstitial and the two own-advert
// frames with the children, labels and frames their code binds, the own wall's three bitmaps,
// and the tips the still interstitial draws from.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "contentcheck/ContentChecker.h"
#include "engine/assets/Library.h"
#include "engine/display/Symbol.h"

namespace contentCheck {
namespace {

// Checks the tips table and the library symbols of the advert screens, reporting each broken fact
// through the Checker. checkAdverts goes through the tips first, then calls checkSymbols only when
// the content root holds a library directory. checkSymbols walks fixed lists of symbols, children,
// page labels and bitmaps, and carries on after a broken fact instead of stopping at the first.
// Where a check needs the clip behind a child path, placed follows the child's reference to the
// symbol it shows.
struct AdvertNeeds {
    const char* symbol;
    std::vector<const char*> children;  // paths, parts separated by '.'
    int minFrames = 1;
};

const std::vector<AdvertNeeds>& advertSymbols() {
    static const std::vector<AdvertNeeds> list{
        {"DefaultVideoLoading", {"bg", "popBase", "cancelButton"}, 2},
        {"InterAdMC", {"waku", "adDummy", "closeButton", "tipsText"}},
        {"Appjisha", {"mc_haikei", "mc_blackCover", "mc_moji", "mc_in", "button_close", "anim_loading"}},
        {"Zengamen", {"mc_adDummy", "mc_adFrame", "mc_adFrame.button_close", "mc_haikei", "anim_loading"}},
    };
    return list;
}

// The symbol placed at a child path, or null.
std::shared_ptr<const rt::Symbol> placed(const rt::Library& lib, const std::string& symbol,
                                         const char* path) {
    // Gives null in three cases: no child at the path, a child that is not a symbol, or a
    // reference the library does not hold. Callers must test the result before reading its frames
    // or labels.
    const rt::ChildSpec* ch = childAt(lib, symbol, path);
    if (!ch || ch->kind != rt::ChildSpec::Kind::Symbol || !lib.hasSymbol(ch->ref)) return nullptr;
    return lib.symbol(ch->ref);
}

void checkSymbols(Checker& c, const std::filesystem::path& root) {
    const std::string libFile = "library";
    const rt::Library* shared = c.library(root);
    if (!shared) return;
    const rt::Library& lib = *shared;
    for (const AdvertNeeds& need : advertSymbols()) {
        const std::string name = need.symbol;
        if (!lib.hasSymbol(name)) {
            c.expectIn(false, libFile, "no symbol " + name);
            // A missing symbol gets one line; going on here keeps lib.symbol from being asked for
            // it and spares a further line for each child.
            continue;
        }
        c.expectIn(lib.symbol(name)->frames >= need.minFrames, libFile,
                   name + " has fewer than " + str(need.minFrames) + " frames (its waiting animation)");
        for (const char* path : need.children)
            c.expectIn(childAt(lib, name, path) != nullptr, libFile, name + " has no child " + path);
    }
    struct Pages {
        const char* symbol;
        const char* child;
        std::vector<std::pair<const char*, int>> labels;  // label, frame (0: any)
    };
    // Frame 0 accepts the label anywhere, as for popBase, while mc_adFrame needs ja on 1 and en on
    // 2: en on frame 3 would be reported as a missing page.
    for (const Pages& p : {Pages{"DefaultVideoLoading", "popBase", {{"ja", 0}, {"en", 0}}},
                           Pages{"Zengamen", "mc_adFrame", {{"ja", 1}, {"en", 2}}}}) {
        // Both symbols are also in advertSymbols, so their absence has already been reported by
        // the loop above.
        if (!lib.hasSymbol(p.symbol)) continue;
        auto sym = placed(lib, p.symbol, p.child);
        c.expectIn(sym != nullptr, libFile, std::string(p.symbol) + "." + p.child + " is not a placed clip");
        if (!sym) continue;
        for (const auto& [label, frame] : p.labels) {
            auto it = sym->labels.find(label);
            c.expectIn(it != sym->labels.end() && (frame == 0 || it->second == frame), libFile,
                       std::string(p.symbol) + "." + p.child + " has no page \"" + label + "\"" +
                           (frame ? " on frame " + str(frame) : std::string()));
        }
    }
    for (const char* symbol : {"Appjisha", "Zengamen"}) {
        if (!lib.hasSymbol(symbol)) continue;
        auto anim = placed(lib, symbol, "anim_loading");
        // A null anim and a clip of one frame give the same line; the null test has to come first.
        c.expectIn(anim && anim->frames > 1, libFile, std::string(symbol) + ".anim_loading does not animate");
    }
    for (const char* bitmap : {"JishaHaikei", "JishaCloseBtn", "JishaTitle"})
        c.expectIn(lib.hasBitmap(bitmap), libFile, std::string("no bitmap ") + bitmap);
}

}  // namespace

void checkAdverts(Checker& c, const std::string& contentRoot) {
    const Table T = Table::TIPS;
    for (int r = 1; r <= Tables::TIPS_DATA_ROW; ++r) {
        const std::string tip = c.s(T, r, 1);
        c.expect(!tip.empty(), T, "tip " + str(r) + " is empty");
        // Drawn as markup in a field of four lines: "@" breaks a line, and "<" would start a tag.
        c.expect(std::count(tip.begin(), tip.end(), '@') <= 3, T,
                 "tip " + str(r) + " has more than four lines");
        c.expect(tip.find('<') == std::string::npos, T, "tip " + str(r) + " holds markup");
    }
    const std::filesystem::path root(contentRoot);
    if (!contentRoot.empty() && std::filesystem::is_directory(root / "library")) checkSymbols(c, root);
}

}  // namespace contentCheck

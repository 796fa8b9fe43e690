// The symbols around play: the help viewer, its index and its fourteen pages, the ending with
// its slide show, and the opening's descent, sea-surface and turtle clips and their places in
// the first seabed layer, with every child, frame count and label their code reads.
#include <filesystem>
#include <string>
#include <vector>

#include "contentcheck/ContentChecker.h"
#include "engine/assets/Library.h"
#include "engine/display/Symbol.h"

namespace contentCheck {

namespace {

struct Needs {
    const char* symbol;
    int frames;  // 0: any
    std::vector<const char*> children;
    std::vector<const char*> labels;
};

const std::vector<Needs>& surroundSymbols() {
    static const std::vector<Needs> list{
        {"HelpPop",
         13,
         {"_mc.closeBtn", "_mc.leftBtn", "_mc.rightBtn", "_mc.helpMCDummy", "_mc.pageNoText"},
         {"open", "close"}},
        {"HelpIchiranPop",
         13,
         {"_mc.closeBtn", "_mc.kihonSousaBtn", "_mc.huntBtn", "_mc.ikimonoBtn", "_mc.questBtn"},
         {"open", "close"}},
        {"EndingPop",
         13,
         {"_mc.closeBtn", "_mc.shareBtn", "_mc.endHonbunText", "_mc.endHonbun2Text", "_mc.dateText",
          "_mc.titleLogoMC", "_mc.endRollMC.inText", "_mc.slideShowMC", "_mc.whiteFadeMC"},
         {"open", "close"}},
        {"SlideShowMC",
         0,
         {"picture1", "picture2", "picture3", "picture4", "picture5", "picture6", "picture7",
          "picture7.playerMC", "picture7.kameMC"},
         {}},
        {"Op2MC",
         0,
         {"hakase", "player", "futa", "fish1", "fish2", "fish3", "fish4", "fish5", "fish6.ore", "fish6.ao",
          "fish7.ore", "fish7.ao"},
         {}},
        {"Op3MC", 0, {"friend", "fish1", "yajirushi"}, {}},
        {"OpMC",
         0,
         {"haikei",
          "hikariMC",
          "awaMC",
          "moziAnim1MC",
          "moziAnim2MC",
          "moziAnim3MC",
          "sensuikanMC",
          "sensuikanMC.player",
          "sensuikanMC.hakase",
          "sameMC",
          "fish1",
          "fish2",
          "fish3",
          "fish4",
          "fish5",
          "fish6",
          "fish7",
          "fish8",
          "fish9",
          "fish10",
          "fish11",
          "fish12",
          "fishMure1",
          "fishMure2",
          "fishMure3"},
         {}},
        // The first seabed layer places the opening's clips.
        {"FIELD_KAITEI",
         0,
         {"op2MC", "op3MC", "op3MoriMC", "op4MC", "op4MC.fish1", "turizaoAnimMC21", "turizaoAnimMC22",
          "turizaoAnimMC23", "turizaoAnimMC24", "turizaoAnimMC28"},
         {}},
        // The rod of the fishing scenes: it rests on frame 1, pulls up from 2 and stops on 72,
        // plays the way back from "modori" and rests on its last frame.
        {"map_turizao_01_b", 120, {"ito", "hari", "player", "player._in"}, {"kaizyou", "mizunaka", "modori"}},
    };
    return list;
}

}  // namespace

void checkSurround(Checker& c, const std::string& contentRoot) {
    const std::filesystem::path root(contentRoot);
    if (contentRoot.empty() || !std::filesystem::is_directory(root / "library")) return;
    const std::string libFile = "library";
    const rt::Library* shared = c.library(root);
    if (!shared) return;
    const rt::Library& lib = *shared;
    for (const Needs& need : surroundSymbols()) {
        const std::string name = need.symbol;
        if (!lib.hasSymbol(name)) {
            c.expectIn(false, libFile, "no symbol " + name);
            continue;
        }
        auto sym = lib.symbol(name);
        if (need.frames)
            c.expectIn(sym->frames == need.frames, libFile,
                       name + " is not " + std::to_string(need.frames) + " frames long");
        for (const char* label : need.labels)
            c.expectIn(sym->labels.count(label) > 0, libFile, name + " has no label " + label);
        for (const char* path : need.children)
            c.expectIn(childAt(lib, name, path) != nullptr, libFile, name + " has no child " + path);
    }
    // The help pages: 1 to 15 but 8, which no category shows.
    for (int p = 1; p <= 15; ++p) {
        const std::string page = std::string("help_page_") + (p < 10 ? "0" : "") + std::to_string(p);
        if (p == 8) continue;
        c.expectIn(lib.hasSymbol(page), libFile, "no symbol " + page);
    }
    // The first title plays from its second frame; the layer's clips are the opening's classes.
    if (const rt::ChildSpec* title = lib.hasSymbol("OpMC") ? childAt(lib, "OpMC", "moziAnim1MC") : nullptr)
        c.expectIn(lib.hasSymbol(title->ref) && lib.symbol(title->ref)->frames >= 2, libFile,
                   "OpMC's first title has no animation after its first frame");
    struct Placed {
        const char* path;
        const char* symbol;
    };
    for (const Placed& p :
         {Placed{"op2MC", "Op2MC"}, Placed{"op3MC", "Op3MC"}, Placed{"op4MC.fish1", "FishElementMC"},
          Placed{"turizaoAnimMC21", "map_turizao_01_b"}, Placed{"turizaoAnimMC22", "map_turizao_01_b"},
          Placed{"turizaoAnimMC23", "map_turizao_01_b"}, Placed{"turizaoAnimMC24", "map_turizao_01_b"},
          Placed{"turizaoAnimMC28", "map_turizao_01_b"}})
        if (const rt::ChildSpec* child =
                lib.hasSymbol("FIELD_KAITEI") ? childAt(lib, "FIELD_KAITEI", p.path) : nullptr)
            c.expectIn(child->ref == p.symbol, libFile,
                       std::string("FIELD_KAITEI's ") + p.path + " is not a " + p.symbol);
    if (lib.hasSymbol("Op2MC") && childAt(lib, "Op2MC", "futa")) {
        const rt::ChildSpec* futa = childAt(lib, "Op2MC", "futa");
        c.expectIn(lib.hasSymbol(futa->ref) && lib.symbol(futa->ref)->frames == 2, libFile,
                   "Op2MC's hatch has not its two frames");
    }
}

}  // namespace contentCheck

// The scene of play's symbols: each symbol the code creates or binds, with the children (by
// path), labels and frame counts it relies on, in one list that later symbols extend; and the
// facts across files (unique field tags, every area's music in the sound catalogue, the story
// keys the scene reads).
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "contentcheck/ContentChecker.h"
#include "engine/assets/Library.h"
#include "engine/media/SoundLibrary.h"
#include "lib/SoundMaster.h"

namespace contentCheck {
namespace {

// Entries in sceneSymbols fill these fields by position, so an entry that names labels must also
// give its frame count, and one without children still needs an empty list before its count. An
// entry that stops after the children asks for one frame and no labels.
struct SymbolNeeds {
    const char* symbol;
    std::vector<const char*> children;  // paths, parts separated by '.'
    // A lower bound, not an exact count: a symbol with more frames passes.
    int minFrames = 1;
    std::vector<const char*> labels{};
};

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. To make the check cover another symbol, or another child of one, only this list
// needs to grow.
const std::vector<SymbolNeeds>& sceneSymbols() {
    static const std::vector<SymbolNeeds> list{
        {"MainScene",
         {"fieldDummy",
          "fieldMCDummy",
          "particleDummy",
          "popDummyUnderHeader",
          "popDummy",
          "popDummy2",
          "backGroundMC",
          "backGroundMC.frontHaikei._in",
          "backGroundMC.backHaikei._in",
          "effectAwaCenterMC._first",
          "effectAwaLeftMC._first",
          "effectAwaRightMC._first",
          "effectAwaCenter2MC._first",
          "effectAwaLeft2MC._first",
          "effectAwaRight2MC._first",
          "effectFilterMC",
          "effectHikariMC",
          "itemTojoEnsyutuMC.light",
          "itemTojoEnsyutuMC.itemElement",
          "itemGetTutiMC",
          "zissekiTutiMC",
          "currentLocationMC",
          "zukanMihonBtn",
          "passportMihonBtn",
          "questMihonBtn",
          "gachaMihonBtn",
          "huntMihonBtn",
          "mapYajirushi",
          "headerMC.menuBtn",
          "headerMC.gameBtn",
          "headerMC.licenseBtn",
          "headerMC.zukanBtn",
          "headerMC.questBtn",
          "headerMC.questTuchi.numText",
          "headerMC.gachaBtn",
          "headerMC.gachaTuchi",
          "headerMC.completeTextMC.completeText",
          "headerMC.urokoHeaderMC.uroko1Num",
          "headerMC.urokoHeaderMC.uroko2Num",
          "headerMC.usingItemDispEsaMC",
          "headerMC.usingItemDispLoupeMC",
          "headerMC.usingPowDispMamoriMC",
          "headerMC.usingPowDispTuriunMC",
          "headerMC.usingPowDispTakarabakoMC",
          "headerMC.usingPowDispSellMC",
          "headerMC.mapDispMC.miniMap",
          "headerMC.mapDispMC.pinMC",
          "headerMC.mapDispMC.areaNameText",
          "headerMC.moneyDaiya.moneyText",
          "headerMC.moneyDaiya.daiyaText",
          "headerMC.mokutekiMC.inText",
          "headerMC.guideDispBtn.disp",
          "headerMC.guideDispBtn.hidden",
          "footerMC.ketteiBtn.checkHaikei",
          "footerMC.ketteiBtn.huntHaikei",
          "footerMC.ketteiBtn.huntStatus.moriMC",
          "footerMC.ketteiBtn.huntStatus.hpGageMC",
          "footerMC.ketteiBtn.huntStatus.levelGageMC",
          "footerMC.ketteiBtn.targetName",
          "footerMC.ketteiBtn.ketteiText",
          "footerMC.ketteiBtn.tapArea",
          "footerMC.ketteiBtn.hpTapArea",
          "footerMC.ikesuBtn",
          "footerMC.itemBtn",
          "footerMC.tutHuntyajirushiMC"}},
        {"YubiPadMC", {"circle", "yubipad"}},
        {"mc.EncountMarkMC", {}, 2},
        {"effect_hikari_anime_1", {}},
        {"effect_hikari_anime_3", {}},
        {"effect_particle_anime_3_all", {}, 2},
        {"mokutekitiMC",
         {"typeA", "typeB.fish", "typeB.wakame", "typeB.gomi", "typeB.fishNumText",
          "typeB.fishNazonazoText"}},
        // The gate unlock: its confirmation and its show with the effect and the open gate art.
        {"KaihouKakuninPop",
         {"_mc.kaihouSyousaiBoxMC.nameText", "_mc.kaihouSyousaiBoxMC.moneyText", "_mc.yesBtn",
          "_mc.disnabledBtn", "_mc.noBtn"},
         9,
         {"open", "close"}},
        {"KaihouEnsyutuPop",
         {"_mc.kaihouObjectDummy", "_mc._hikari", "_mc.sakana1", "_mc.sakana2"},
         9,
         {"open", "close"}},
        {"KaihouEnsyutuPop_mc", {}, 106, {"SE_mokumoku", "SE_pan", "SE_kiraan", "hidden_obj"}},
        // The heads-up display and the field markers.
        {"KetteiBtnMC",
         {"checkHaikei", "huntHaikei", "huntStatus.moriMC", "huntStatus.hpGageMC", "huntStatus.levelGageMC",
          "targetName", "ketteiText", "targetElement._in", "targetElementFriend", "tapArea", "hpTapArea"}},
        {"LevelGageMC", {"levelText", "gage.migiMask", "gage.hidariMask"}},
        {"HpGageMC", {"hpText", "hpBar", "hpBarHeruMC"}},
        {"UsingItemDispMC", {"itemElement", "timeText"}},
        {"ItemGetTutiMC", {"numText", "elementPearl", "elementUroko"}},
        {"ZissekiTutiMC", {"_in.zissekiContainerMC"}, 86},
        {"FadeMC", {"white", "dark"}},
        {"EncountAntenMC", {}},
        {"MapDispMC", {"miniMap", "pinMC", "areaNameText"}},
        {"MiniMapIconEventMC", {}},
        {"MiniMapIconQuestMC", {}},
        {"CheckDispMC", {"_mc.normal", "_mc.big"}},
        {"GuideYajirushiMC", {"guide"}},
        {"MokutekitiQuestMC", {"titleText"}},
        {"HukidashiTatemonoMC", {"_hitArea", "_in"}, 20},
        // The quest board and its dialogs.
        {"QuestPop",
         {"_mc.closeBtn", "_mc.resetBtn", "_mc.questContainersMC.container1",
          "_mc.questContainersMC.container2", "_mc.questContainersMC.container3",
          "_mc.questContainersMC.tutYajirushiMC", "_mc.stump1MC", "_mc.stump2MC", "_mc.stump3MC",
          "_mc.rouletteNumMC._3", "_mc.rouletteNumMC._2", "_mc.rouletteNumMC._1", "_mc.rouletteNumMC._0",
          "_mc.stumpAnimMC", "_mc.questCutInMC"},
         13,
         {"open", "close"}},
        {"QuestContainerMC",
         {"titleText", "suisyouMC.suisyouText", "setumeiText", "setumeiNumText", "mokuhyouElementDummy",
          "charaMC", "ukeruBtn", "clearBtn", "syousaiBtn", "questSinkouBar.sinkouText",
          "questSinkouBar.blueBar", "questExplanationMC", "hosyuIconMC"}},
        {"QuestShosaiPop",
         {"_mc.closeBtn", "_mc.zyutakuBtn", "_mc.mapBtn", "_mc.suisyouMC.suisyouText", "_mc.charaMC",
          "_mc.elementDummy", "_mc.titleText", "_mc.iraininSyozaiText", "_mc.osusumeAreaText",
          "_mc.hoshuNameText", "_mc.setumeiText", "_mc.honbunText", "_mc.hoshuIconMC"},
         13,
         {"open", "close"}},
        {"QuestClearPop",
         {"adDummy", "_mc.closeBtn", "_mc.atamaMC", "_mc.expBarMC", "_mc.lvText", "_mc.mobuMC",
          "_mc.friendMC", "_mc.playerMC", "_mc.hoshuMC"},
         13,
         {"open", "close"}},
        {"QuestResetPop",
         {"_mc.closeBtn", "_mc.adWatchBtn", "_mc.ticketBtn.otamesi", "_mc.ticketBtn.ticketNumText",
          "_mc.skipTicketCounterMC", "_mc.skipTicketTextMC", "_mc.adTextMC"},
         13,
         {"open", "close"}},
    };
    return list;
}

}  // namespace

// Follows a dotted path down from a symbol and returns the child its last part names, or null if a
// step fails. For "headerMC.mapDispMC.miniMap" in MainScene it finds headerMC, moves to the symbol
// that child refers to, finds mapDispMC there, moves on again and returns miniMap. The starting
// symbol must exist, as it is used without a test; checkLibrary asks hasSymbol first. The result
// points into a symbol's own list of children and is not a copy.
const rt::ChildSpec* childAt(const rt::Library& lib, const std::string& symbol, const std::string& path) {
    std::shared_ptr<const rt::Symbol> sym = lib.symbol(symbol);
    const rt::ChildSpec* found = nullptr;
    std::size_t start = 0;
    while (true) {
        // With "circle" there is no dot, so the whole path is the one part. With "_mc.yesBtn" the
        // first part ends at index 3, and the next search starts at 4.
        const std::size_t dot = path.find('.', start);
        const std::string part =
            path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // Cleared for each part, so that a part with no match does not keep the child found one
        // level up.
        found = nullptr;
        // The loop does not stop at a match, so if two children share a name the later one is
        // taken.
        for (const auto& ch : sym->children)
            if (ch.name == part) found = &ch;
        // The last part may be a child of whatever kind; only the parts before it have to lead to
        // a symbol.
        if (!found || dot == std::string::npos) return found;
        // A child that is not a symbol has nothing below it to search, and a reference to a symbol
        // the library lacks cannot be followed. Both make the path count as missing.
        if (found->kind != rt::ChildSpec::Kind::Symbol || !lib.hasSymbol(found->ref)) return nullptr;
        // After this, found still points into the children of the symbol just left; it is cleared
        // at the top of the loop before it is read again.
        sym = lib.symbol(found->ref);
        start = dot + 1;
    }
}

namespace {

// Failures go under the name "library" through expectIn, since they belong to no table. If the
// library cannot be had, the function ends without a report of its own.
void checkLibrary(Checker& c, const std::filesystem::path& root) {
    const std::string libFile = "library";
    const rt::Library* shared = c.library(root);
    if (!shared) return;
    const rt::Library& lib = *shared;
    for (const SymbolNeeds& need : sceneSymbols()) {
        if (!lib.hasSymbol(need.symbol)) {
            c.expectIn(false, libFile, std::string("no symbol ") + need.symbol);
            // One message is enough for a missing symbol. Going on would fetch a symbol that is
            // not there, and childAt needs one that is.
            continue;
        }
        auto sym = lib.symbol(need.symbol);
        c.expectIn(sym->frames >= need.minFrames, libFile,
                   std::string(need.symbol) + " has fewer than " + str(need.minFrames) + " frames");
        for (const char* label : need.labels)
            c.expectIn(sym->labels.count(label) > 0, libFile,
                       std::string(need.symbol) + " has no label " + label);
        // Each path is walked afresh from the top symbol, so a missing container is reported once
        // for each path below it: without mapDispMC in MainScene's headerMC, three messages
        // appear.
        for (const char* path : need.children)
            c.expectIn(childAt(lib, need.symbol, path) != nullptr, libFile,
                       std::string(need.symbol) + " has no child " + path);
    }
}

}  // namespace

// The table checks run whatever the content root holds; the library and the sound files are looked
// at only if their directories exist.
void checkScene(Checker& c, const std::string& contentRoot) {
    const std::filesystem::path root(contentRoot);
    // A copy of the content may hold only its tables; the library is checked where it is.
    if (std::filesystem::is_directory(root / "library")) checkLibrary(c, root);

    // Field tags are unique: the field class is found by its tag.
    std::set<std::string> tags;
    for (int r = 1; r <= c.last(Table::FIELD); ++r) {
        const std::string tag = c.s(Table::FIELD, r, 1);
        // Rows without a tag are passed over, so several of them do not count as a repeated tag.
        if (tag.empty()) continue;
        // insert reports false when the tag is already in the set, so the first row with a tag
        // passes and each later one is named.
        c.expect(tags.insert(tag).second, Table::FIELD, "row " + str(r) + ": tag " + tag + " used twice");
    }

    // Every area's music is a registered music whose sound the catalogue declares.
    std::map<std::string, std::string> music;
    // Maps a music's registered name to its asset, because the tables use the name while the sound
    // files are looked up by asset.
    for (const auto& e : SoundMaster::music()) music[e.name] = e.asset;
    // Unset means there is no catalogue to compare with, and the asset test is skipped. A set that
    // is present but empty is different: it fails every music.
    std::optional<std::set<std::string>> sounds;
    if (std::filesystem::is_directory(root / "sounds")) {
        try {
            const rt::SoundLibrary catalogue = rt::SoundLibrary::loadDirectory(root / "sounds");
            sounds.emplace(catalogue.names().begin(), catalogue.names().end());
        } catch (const std::exception& e) {
            // A catalogue that cannot be loaded costs one failure and leaves sounds unset, so the
            // music names below are still tested against SoundMaster.
            c.expectIn(false, "sounds", std::string("unreadable: ") + e.what());
        }
    }
    // Two steps: the name must be registered in SoundMaster, and, if a catalogue was loaded, the
    // asset behind that name must be declared there.
    auto registered = [&](const std::string& bgm) {
        auto it = music.find(bgm);
        return it != music.end() && (!sounds || sounds->count(it->second) > 0);
    };
    // Tested by itself, so it is required even if no area row names it.
    c.expectIn(registered("BGM_MAIN"), "sounds", "no music BGM_MAIN");
    for (int r = 1; r <= c.last(Table::FIELD_AREA); ++r) {
        const std::string bgm = c.s(Table::FIELD_AREA, r, 13);
        // An area may leave its music empty; only a name that is given has to be registered.
        if (bgm.empty()) continue;
        c.expect(registered(bgm), Table::FIELD_AREA,
                 "row " + str(r) + ": music " + bgm + " is no registered music");
    }

    // The story keys the scene of play reads.
    for (int key : {1, 3, 4, 6, 10, 15, 16, 17, 19})
        c.expect(c.find(Table::EVENT, 1, key) > 0, Table::EVENT, "no row for event key " + str(key));
}

}  // namespace contentCheck

// The collection screens' content: each symbol the preserve, the bag, the shops and the
// encyclopedia bind, with the children (by path), labels and stops they rely on; the fish's
// hunt targets and layers; and every shop entry's item with its price or scale cost.
#include <filesystem>
#include <string>
#include <vector>

#include "contentcheck/ContentChecker.h"
#include "engine/assets/Library.h"
#include "engine/display/Symbol.h"

namespace contentCheck {
namespace {

// One screen symbol and what has to be inside it. A popup that opens and closes keeps the default
// lastFrame or gives its own; a container or list element gives 0, and checkSymbols then tests its
// children but none of its timeline.
struct DialogNeeds {
    // Looked up by exact name in the library, and also the root from which the child paths start.
    const char* symbol;
    std::vector<const char*> children;  // paths, parts separated by '.'
    int lastFrame = 13;                 // 0: not a dialog (no timeline facts)
};

// The table checkSymbols walks. It is built on the first call and handed out by reference, so the
// caller must not outlive or change it. An entry is the symbol, its child paths and, where 13 does
// not fit, the last frame: IkesuIppaiPop ends at 9, and IkesuContainerMC has 0. A child renamed in
// the library, or newly relied on by a screen, has to be updated here as well, since the paths are
// plain strings that the compiler cannot check.
const std::vector<DialogNeeds>& collectionSymbols() {
    static const std::vector<DialogNeeds> list{
        {"IkesuPop",
         {"_mc.closeBtn", "_mc.hantenBtn", "_mc.allSelectBtn.checkMark.check",
          "_mc.allSelectBtn.checkMark.none", "_mc.saleBtn", "_mc.saleGrayBtn",
          "_mc.narabikaeBtn.narabikaeText", "_mc.ikesuContainerMC", "_mc.fishNumText"}},
        {"IkesuSalePop", {"_mc.closeBtn", "_mc.saleBtn", "_mc.fishNumText", "_mc.moneyText"}},
        {"IkesuNarabikaePop",
         {"_mc.closeBtn", "_mc.priceZyunBtn", "_mc.hiraganaZyunBtn", "_mc.rareZyunBtn", "_mc.nyusyuZyunBtn"}},
        {"IkesuIppaiPop", {"_mc.closeBtn"}, 9},
        {"IkesuContainerMC", {"container.containerBaseMC", "scrollMask"}, 0},
        {"IkesuContainerElementMC",
         {"checkMC.check", "checkMC.none", "checkBoxTapAreaMC", "flameMC.normal", "flameMC.select",
          "nameText", "moneyText", "fishMC.fishInMC", "rareMC", "lockMC.lock", "lockMC.unLock", "lockDispMC"},
         0},
        {"ItemPop",
         {"_mc.closeBtn", "_mc.itemTabMC.select", "_mc.tab1HitAreaMC", "_mc.tab2HitAreaMC",
          "_mc.tab3HitAreaMC", "_mc.tab4HitAreaMC", "_mc.itemContainerMC", "_mc.nonItemMC"}},
        {"ItemContainerMC", {"container", "scrollMask", "scrollCurrentPosition", "scrollBar"}, 0},
        {"ItemContainerElementMC",
         {"itemElement", "itemNameText", "itemNumText", "itemSetumeiText", "useBtn.inText"},
         0},
        {"ItemUsePop",
         {"_mc.yameruBtn", "_mc.useBtn", "_mc.itemElement", "_mc.itemNameText", "_mc.itemSetumeiText"}},
        {"HpKaihukuPop",
         {"_mc.closeBtn", "_mc.watchBtn", "_mc.daiyaUseBtn", "_mc.nonDaiyaUseBtn", "_mc.itemBtn",
          "_mc.ticketBtn.otamesi", "_mc.ticketBtn.ticketNumText", "_mc.hpBarMC.hpText",
          "_mc.hpBarMC.bar._red", "_mc.hpBarMC.bar._blue", "_mc.skipTicketCounterMC", "_mc.hpKaihukuTextAdMC",
          "_mc.hpKaihukuTextTicketMC"}},
        {"ItemShopPop",
         {"_mc.closeBtn", "_mc.shopItemContainersMC", "_mc.shopHaikeiMC.hunt", "_mc.shopHaikeiMC.drug",
          "_mc.shopHaikeiMC.uroko"}},
        {"ShopItemContainersMC",
         {"scrollMask", "container", "containerBaseMC", "marginDummy", "margin2Dummy"},
         0},
        {"ShopItemContainerMC",
         {"hunt",
          "drug",
          "uroko",
          "itemNameText",
          "itemNameLongText",
          "itemPriceText",
          "priceIconMC.money",
          "priceIconMC.uroko1",
          "priceIconMC.uroko2",
          "priceIconMC.uroko3",
          "syojisuText",
          "syojisuHaikei",
          "uroko1NumText",
          "uroko1IconMC",
          "uroko2NumText",
          "uroko2IconMC",
          "urikireFlameMC",
          "lvUpDisp",
          "tutYajirushiMC",
          "itemElement"},
         0},
        {"ItemShopKakuninPop",
         {"_mc.buyBtn._text",
          "_mc.buyBtn.emoji.money",
          "_mc.buyBtn.emoji.uroko3",
          "_mc.buyBtnDisabled._text",
          "_mc.buyBtnDisabled.emoji.uroko1",
          "_mc.closeBtn",
          "_mc.priceText",
          "_mc.priceHaikei",
          "_mc.priceEmojiMC.uroko2",
          "_mc.msgTarinaiText",
          "_mc.urokoKingakuMC.uroko1EmojiMC",
          "_mc.urokoKingakuMC.uroko1Num",
          "_mc.urokoKingakuMC.uroko2EmojiMC",
          "_mc.urokoKingakuMC.uroko2Num",
          "_mc.detailNormalMC.normalNameText",
          "_mc.detailNormalMC.normalSetumeiText",
          "_mc.detailNormalMC.normalSyozisuText",
          "_mc.detailNormalMC.normalBuyNumText",
          "_mc.detailNormalMC.normalMinusBtn",
          "_mc.detailNormalMC.normalPlusBtn",
          "_mc.detailNormalMC.normalItemElementMC",
          "_mc.detailNormalUroMC.normalUroNameText",
          "_mc.detailNormalUroMC.normalUroSetumeiText",
          "_mc.detailNormalUroMC.normalUroItemElementMC",
          "_mc.detailMoriMC.moriBeforeLvText",
          "_mc.detailMoriMC.moriAfterLvText",
          "_mc.detailMoriMC.moriNameText",
          "_mc.detailMoriMC.moriSetumeiText",
          "_mc.detailMoriMC.moriItemElementMC",
          "_mc.detailMoriMC.moriShMC.mori",
          "_mc.detailMoriUroMC.moriUroBeforeLvText",
          "_mc.detailMoriUroMC.moriUroAfterLvText",
          "_mc.detailMoriUroMC.moriUroNameText",
          "_mc.detailMoriUroMC.moriUroSetumeiText",
          "_mc.detailMoriUroMC.moriUroItemElementMC",
          "_mc.detailMoriUroMC.moriUroShMC.head",
          "_mc.detailKisekaeMC.kisekaeNameText",
          "_mc.detailKisekaeMC.kisekaeSetumeiText",
          "_mc.detailKisekaeMC.kisekaeItemElementMC",
          "_mc.detailKisekaeMC.kisekaeShMC",
          "_mc.detailKisekaeMC.kisekaeFriendMC"}},
        {"ItemShopMoriKakuninPop",
         {"_mc.soubiBtn", "_mc.closeBtn", "_mc.moriItemElementMC", "_mc.moriNameText", "_mc.lvUpNumText",
          "_mc.currentLvText", "_mc.expInfoMC.keikenBar", "_mc.expInfoMC.tugiLvExpText"}},
        {"ZukanPop",
         {"_mc.closeBtn", "_mc.leftBtn", "_mc.left5Btn", "_mc.rightBtn", "_mc.right5Btn",
          "_mc.completePerText", "_mc.pageNoText", "_mc.zukanContainerListMCDummy"}},
        {"ZukanContainerListMC",
         {"container1", "container2", "container3", "container4", "container5", "container6", "container7",
          "container8", "container9", "container10", "container11", "container12"},
         0},
        {"ZukanContainerMC",
         {"zukanNoText", "fishDummy", "flame1", "flame2", "flame3", "flame4", "flame5"},
         0},
        {"ZukanSyousaiPop",
         {"_mc.closeBtn",
          "_mc.leftBtn",
          "_mc.rightBtn",
          "_mc.shareBtn",
          "_mc.mapBtn",
          "_mc.dispFishMC.rareDispMC",
          "_mc.dispFishMC.fishDummy",
          "_mc.dispFishMC.firstHuntDateText",
          "_mc.dispFishMC.flameKakushiMC",
          "_mc.dispFishMC.dummy",
          "_mc.mihakkenKabuseMC",
          "_mc.mihakkenInfoMC.seisokuText",
          "_mc.oukanDef1MC",
          "_mc.oukanDef2MC",
          "_mc.oukanDef3MC",
          "_mc.oukanKakutoku1MC",
          "_mc.oukanKakutoku2MC",
          "_mc.oukanKakutoku3MC",
          "_mc.fishNoText",
          "_mc.fishNameText",
          "_mc.fishSetumeiText",
          "_mc.huntNumText",
          "_mc.mokuhyou1Text",
          "_mc.mokuhyou2Text",
          "_mc.mokuhyou3Text",
          "_mc.saleValueText",
          "_mc.seisokuText",
          "_mc.noneDataText",
          "_mc.noneDataText2"}},
    };
    return list;
}

// Whether the script of a frame holds a Stop action. Frames count from 1 while the scripts vector
// counts from 0, so frame 6 is read from scripts[5].
bool stopsAt(const rt::Symbol& sym, int frame) {
    // Frame 0 would turn into a huge index after the cast, and a frame past the end has no script
    // to read; both count as not stopping, so a timeline that is too short is reported by the
    // caller instead of being read out of bounds.
    if (frame < 1 || frame > static_cast<int>(sym.scripts.size())) return false;
    for (const auto& a : sym.scripts[static_cast<std::size_t>(frame - 1)])
        if (a.kind == rt::FrameAction::Kind::Stop) return true;
    return false;
}

// Whether the first frame's script holds a gotoAndStop to frame 2. A plain Stop on frame 1, or a
// jump to another frame, does not count. The other actions on the frame are ignored, so they may
// stand before or after the jump.
bool goesToTwo(const rt::Symbol& sym) {
    // scripts[0] below needs at least one entry; a symbol without scripts simply has no jump.
    if (sym.scripts.empty()) return false;
    for (const auto& a : sym.scripts[0])
        if (a.kind == rt::FrameAction::Kind::GotoAndStop && a.frame == 2) return true;
    return false;
}

// Compares the drawn library under root with the table above and then looks for the item icons.
// Failures go to the checker under the name "library", because they belong to no table. The work
// goes on after a failure, so one run lists the missing parts of all the dialogs together.
void checkSymbols(Checker& c, const std::filesystem::path& root) {
    const std::string libFile = "library";
    const rt::Library* shared = c.library(root);
    // Without a library there is nothing to compare, so the function leaves here and adds no
    // failure of its own.
    if (!shared) return;
    const rt::Library& lib = *shared;
    for (const DialogNeeds& need : collectionSymbols()) {
        // A missing symbol is reported once and skipped. Going on would dereference a symbol that
        // is not there and add a failure for each of its children.
        if (!lib.hasSymbol(need.symbol)) {
            c.expectIn(false, libFile, std::string("no symbol ") + need.symbol);
            continue;
        }
        auto sym = lib.symbol(need.symbol);
        const std::string name = need.symbol;
        // A path is resolved from the symbol downwards, part by part: "_mc.hpBarMC.hpText" needs
        // _mc, hpBarMC inside it and hpText inside that. A null result means that some part of the
        // path was not found, and the message gives the whole path.
        for (const char* path : need.children)
            c.expectIn(childAt(lib, need.symbol, path) != nullptr, libFile, name + " has no child " + path);
        // Containers and list elements are done here; the timeline rules below hold for dialogs.
        if (need.lastFrame == 0) continue;
        // The length has to match exactly, not just reach the frame. With the default, a dialog of
        // 12 or 14 frames fails, while IkesuIppaiPop must have 9.
        c.expectIn(sym->frames == need.lastFrame, libFile,
                   name + " does not end at frame " + str(need.lastFrame));
        // A dialog comes to rest on frame 2 by way of frame 1, before either of its labels is
        // played.
        c.expectIn(goesToTwo(*sym), libFile, name + ": frame 1 does not go to 2 and stop");
        // Both labels are looked up by name, and each missing one gets its own message.
        for (const char* label : {"open", "close"})
            c.expectIn(sym->labels.count(label) > 0, libFile, name + " has no label " + label);
        // The stop of "open" is at frame 6 for short and long dialogs alike, while the stop of
        // "close" follows lastFrame: 6 and 13 by default, 6 and 9 for IkesuIppaiPop. A dialog
        // drawn with a longer opening therefore needs a change here, not just in its entry.
        c.expectIn(stopsAt(*sym, 6), libFile, name + ": \"open\" does not stop at 6");
        c.expectIn(stopsAt(*sym, need.lastFrame), libFile,
                   name + ": \"close\" does not stop at its last frame");
    }
    // The icon names carry a two-digit number, so the loop asks for item_benri_01 to item_benri_09
    // and item_batoru_01 to item_batoru_09, 18 bitmaps in all. Raising the limit to 10 or more
    // works as it stands, since the zero is added below 10.
    for (int n = 1; n <= 9; ++n)
        for (const char* prefix : {"item_benri_", "item_batoru_"})
            c.expectIn(lib.hasBitmap(prefix + std::string(n < 10 ? "0" : "") + str(n)), libFile,
                       std::string("no bitmap ") + prefix + str(n));
}

}  // namespace

// Runs in two parts: the drawn symbols when a library folder exists, then the fish and shop
// tables, which need no files under contentRoot. With an empty contentRoot, or one without a
// "library" folder, the first part is skipped without a failure and the table checks still run.
void checkCollections(Checker& c, const std::string& contentRoot) {
    if (!contentRoot.empty() && std::filesystem::is_directory(std::filesystem::path(contentRoot) / "library"))
        checkSymbols(c, contentRoot);

    // Hunt targets rise and stay reachable under the hunt count's cap; layers name a place.
    for (int r = 1; r <= c.last(Table::FISH); ++r) {
        // A fish row whose column 0 is empty is treated as unused, so its blank targets and layer
        // are not reported.
        if (c.s(Table::FISH, r, 0).empty()) continue;
        const int t1 = c.i(Table::FISH, r, 20), t2 = c.i(Table::FISH, r, 21), t3 = c.i(Table::FISH, r, 22);
        // Equal neighbours are allowed, falling ones are not: 10, 30, 99 and 5, 5, 5 pass, while
        // 30, 10, 50 fails on the second step and 10, 50, 100 on the cap. Testing the first
        // against 1 and the last against 99 bounds the middle one too.
        c.expect(t1 >= 1 && t1 <= t2 && t2 <= t3 && t3 <= 99, Table::FISH,
                 "row " + str(r) + ": hunt targets " + str(t1) + ", " + str(t2) + ", " + str(t3));
        const int layer = c.i(Table::FISH, r, 27);
        c.expect(layer >= 0 && layer <= 5, Table::FISH, "row " + str(r) + ": layer " + str(layer));
    }

    // Every shop entry names an item of its table with a price, or scale costs in a scale shop.
    struct Column {
        // How one list column of a shop row is read: the column itself, the table its numbers are
        // rows of, and where that table keeps its costs. A cost column of -1 means the table has
        // no scale costs.
        int col;
        Table table;
        int priceCol, uroko1Col, uroko2Col;
    };
    // Harpoons keep their price in column 2 and the item tables in column 3, and the scale costs
    // also sit one column apart between ITEM4 and MORI. A column moved in one of these tables has
    // to be moved here too.
    const Column columns[] = {{2, Table::ITEM1, 3, -1, -1},
                              {3, Table::ITEM2, 3, -1, -1},
                              {4, Table::ITEM3, 3, -1, -1},
                              {5, Table::ITEM4, 3, 5, 6},
                              {6, Table::MORI, 2, 6, 7}};
    for (int shop = 1; shop <= c.last(Table::SHOP); ++shop) {
        const std::string kind = c.s(Table::SHOP, shop, 1);
        // An unknown kind is reported, and its items are then held to the money rule below, since
        // only "uroko" takes the other branch.
        c.expect(kind == "hunt" || kind == "drug" || kind == "uroko", Table::SHOP,
                 "shop " + str(shop) + ": kind " + kind);
        for (const Column& col : columns) {
            const std::string cell = c.s(Table::SHOP, shop, col.col);
            // A lone "0" is how a shop says that it sells nothing from this table; read as a list
            // it would be item 0, which has no row.
            if (cell == "0") continue;
            const auto items = numberList(cell);
            c.expect(items.has_value(), Table::SHOP,
                     "shop " + str(shop) + ": column " + str(col.col) + " " + cell);
            // The list is dereferenced below, so a cell that could not be read has to end here,
            // after its one failure.
            if (!items) continue;
            for (int item : *items) {
                const std::string where = "shop " + str(shop) + ": item " + str(item);
                c.expect(item >= 1 && item <= c.last(col.table), Table::SHOP, where + " has no row");
                // The number has been reported as having no row; the skip keeps the cost lookups
                // below from reading outside the table.
                if (item < 1 || item > c.last(col.table)) continue;
                if (kind == "uroko") {
                    // The column test comes first so that -1 is never used as a column. The two
                    // costs are added, so either may be zero: 10 and 0 passes, 0 and 0 fails. An
                    // item from ITEM1, ITEM2 or ITEM3 in a scale shop fails at once, as those
                    // tables have no scale columns.
                    c.expect(
                        col.uroko1Col >= 0 &&
                            c.i(col.table, item, col.uroko1Col) + c.i(col.table, item, col.uroko2Col) > 0,
                        Table::SHOP, where + " has no scale cost");
                } else {
                    c.expect(c.i(col.table, item, col.priceCol) > 0, Table::SHOP, where + " has no price");
                }
            }
        }
    }
}

}  // namespace contentCheck

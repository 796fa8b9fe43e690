// The push buttons' drawings. The button manager lays a button's hit rectangle over the clip
// centred on the clip's origin, sized to its drawn box, so a clip drawn beside its origin takes
// no tap on part of its face and takes taps beside it. Every clip the game registers as a
// button is therefore drawn centred on its origin; its drawn box is read here from the
// library's description as the runtime measures a built clip: drawings by their points,
// strokes widened by half their thickness, text fields and bitmaps by their boxes, placed
// symbols under their placement, hidden parts included.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "contentcheck/ContentChecker.h"
#include "engine/assets/Library.h"
#include "engine/display/Symbol.h"

namespace contentCheck {

const std::vector<std::string_view>& buttonSymbols() {
    static const std::vector<std::string_view> list{
        // The scene of play's header and footer.
        "hud_gachaBtn", "hud_gameBtn", "hud_guideDispBtn", "hud_ikesuBtn", "hud_itemBtn", "hud_licenseBtn",
        "hud_menuBtn", "hud_questBtn", "hud_zukanBtn",
        // The title, its dialogs and the back key's question.
        "title_lineat_btn", "title_share_btn", "pop_kiyaku_link_btn", "pop_doui_btn", "pop_close_x_btn",
        "pop_title_back_btn", "pop_retry_btn", "pop_tojiru_btn", "pop_no_btn", "pop_yes_btn",
        // The menus, the world map, sharing, the review question and the first set-up.
        "MnAsobikataBtn", "MnCloseBtn", "MnGameSyokaiBtn", "MnHaveTicketBtn", "MnKiyakuBtn", "MnLineAtBtn",
        "MnLineBtn", "MnOtoiawaseBtn", "MnReviewBtn", "MnShareBtn", "MnSonotaBtn", "ShShareBtn", "RvIiyoBtn",
        "RvMaaBtn", "RvOmoBtn", "RvTumaBtn", "RvYametokuBtn", "WmCloseBtn", "WmCurrentPosBtn", "WmEventBtn",
        "WmIdouBtn", "SetupKetteiBtn", "SetupNoBtn", "SetupYesBtn",
        // Battle, its result and its loss, the level-up and the ending.
        "BattleItemBtn", "BattleYameruBtn", "BattleLoseAkirameruBtn", "BattleLoseFukkatuBtn",
        "BattleLoseTicketBtn", "BattleLoseWatchBtn", "BattleResultCloseBtn", "BattleResultShareBtn",
        "LevelUpCloseBtn", "EndingCloseBtn", "EndingShareBtn",
        // Conversations and gates.
        "KaiwaBoxPop_choicesBtn", "KaihouKakuninNoBtn", "KaihouKakuninYesBtn",
        // The preserve, the bag, recovery, the shops and the encyclopedia.
        "IkesuAllSelectBtn", "IkesuHantenBtn", "IkesuHiraganaZyunBtn", "IkesuNarabikaeBtn",
        "IkesuNyusyuZyunBtn", "IkesuPriceZyunBtn", "IkesuRareZyunBtn", "IkesuSaleBtn", "IkesuSaleOkBtn",
        "ItemTabHitAreaMC", "ItemUseBtn", "ItemYameruBtn", "HpKaihukuDaiyaUseBtn", "HpKaihukuItemBtn",
        "HpKaihukuTicketBtn", "HpKaihukuWatchBtn", "ShopBuyBtn", "ShopCloseXBtn", "ShopMinusBtn",
        "ShopPlusBtn", "ShopSoubiBtn", "ShopsCloseBtn", "ShopsCloseXBtn", "ZukanLeft5Btn", "ZukanLeftBtn",
        "ZukanMapBtn", "ZukanRight5Btn", "ZukanRightBtn", "ZukanShareBtn", "ZukanSyousaiLeftBtn",
        "ZukanSyousaiRightBtn",
        // Help.
        "HelpCloseBtn", "HelpIchiranCloseBtn", "HelpLeftBtn", "HelpRightBtn",
        // Dress-up and the licence card.
        "KisekaeKaitenBtn", "LicenseKigaeruBtn", "ZissekiArrowL", "ZissekiArrowR", "ZissekiShareBtn",
        // The gacha machines.
        "GachaAdBtn", "GachaAdWatchBtn", "GachaCloseBtn", "GachaMawasuBtn", "GachaMiracleAdBtn",
        "GachaNoWatchBtn", "GachaNormalSpinBtn", "GachaPearlBtn", "GachaSyousaiBtn", "GachaTabHitAreaMC",
        "GachaTicketBtn", "GachaTicketUseBtn",
        // Quests, the roulette, chests and bonuses.
        "QuestClearBtn", "QuestCloseBtn", "QuestMapBtn", "QuestResetAdWatchBtn", "QuestResetBtn",
        "QuestResetTicketBtn", "QuestRouletteCloseBtn", "QuestRouletteMawasuBtn", "QuestSyousaiBtn",
        "QuestUkeruBtn", "QuestZyutakuBtn", "RouletteHoshuGetBtn", "RouletteHoshuYametokuBtn",
        "TakarabakoCloseBtn", "TakarabakoKakuninNoWatchBtn", "TakarabakoKakuninTicketBtn",
        "TakarabakoKakuninWatchAdBtn", "TakarabakoLeftBtn", "TakarabakoRightBtn", "TakarabakoSyousaiBtn",
        "TakarabakoSyousaiCloseBtn", "TeikiBonusMoneyCloseBtn", "TeikiBonusMoneyNoWatchBtn",
        "TeikiBonusMoneyOkBtn", "TeikiBonusMoneyTicketBtn", "TeikiBonusMoneyWatchAdBtn",
        "TeikiBonusPearlCloseBtn", "TeikiBonusPearlNoWatchBtn", "TeikiBonusPearlOkBtn",
        "TeikiBonusPearlTicketBtn", "TeikiBonusPearlWatchAdBtn"};
    return list;
}

namespace {

struct Box {
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0;
    double x1 = -std::numeric_limits<double>::infinity(), y1 = x1;
    bool empty() const { return !(x1 >= x0 && y1 >= y0); }
    void add(double x, double y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y);
        x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    void add(const Box& b) {
        if (!b.empty()) add(b.x0, b.y0), add(b.x1, b.y1);
    }
};

// A child's placement at its first keyframe.
struct Placement {
    double x = 0, y = 0, sx = 1, sy = 1, degrees = 0;
    Box apply(const Box& b) const {
        Box out;
        if (b.empty()) return out;
        const double r = degrees * std::numbers::pi / 180, co = std::cos(r), si = std::sin(r);
        for (double px : {b.x0, b.x1})
            for (double py : {b.y0, b.y1}) {
                const double u = px * sx, v = py * sy;
                out.add(x + u * co - v * si, y + u * si + v * co);
            }
        return out;
    }
};

Placement placementOf(const rt::ChildSpec& c) {
    Placement p;
    if (c.keys.empty()) return p;
    const rt::KeyFrame& k = c.keys.front();
    p.x = k.x.value_or(0), p.y = k.y.value_or(0);
    p.sx = k.scaleX.value_or(1), p.sy = k.scaleY.value_or(1);
    p.degrees = k.rotation.value_or(0);
    return p;
}

// The box a drawing covers, strokes widened by half their thickness.
Box drawn(const rt::Graphics& g) {
    Box b;
    if (!g.hitBounds()) return b;
    const rt::Rectangle r = g.bounds();
    b.add(r.x, r.y);
    b.add(r.right(), r.bottom());
    return b;
}

// The drawn box of a symbol in its own space, on its first frame.
Box symbolBox(const rt::Library& lib, std::string_view name, int depth = 0) {
    Box b;
    if (depth > 16 || !lib.hasSymbol(name)) return b;
    const auto s = lib.symbol(name);
    b.add(drawn(s->graphics));
    for (const rt::ChildSpec& c : s->children) {
        if (c.firstFrame > 1) continue;
        Box own;
        switch (c.kind) {
            case rt::ChildSpec::Kind::Symbol:
                own = symbolBox(lib, c.ref, depth + 1);
                break;
            case rt::ChildSpec::Kind::Shape:
                own = drawn(c.shape);
                break;
            case rt::ChildSpec::Kind::Text:
                own.add(0, 0);
                if (c.text) own.add(c.text->width.value_or(0), c.text->height.value_or(0));
                break;
            case rt::ChildSpec::Kind::Bitmap:
                if (const rt::BitmapSpec* bmp = lib.bitmap(c.ref)) {
                    own.add(0, 0);
                    own.add(bmp->width, bmp->height);
                }
                break;
            case rt::ChildSpec::Kind::Empty:
                break;
        }
        b.add(placementOf(c).apply(own));
    }
    return b;
}

std::string fixed1(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

}  // namespace

void checkButtons(Checker& c, const std::string& contentRoot) {
    // A copy of the tables alone holds no library of its own to check.
    if (contentRoot.empty() || !std::filesystem::is_directory(std::filesystem::path(contentRoot) / "library"))
        return;
    const rt::Library* lib = c.library(contentRoot);
    if (!lib) return;
    for (std::string_view name : buttonSymbols()) {
        const std::string n(name);
        if (!lib->hasSymbol(name)) {
            c.expectIn(false, "library", "no button symbol " + n);
            continue;
        }
        const Box b = symbolBox(*lib, name);
        if (b.empty()) {
            c.expectIn(false, "library", "the button " + n + " draws nothing");
            continue;
        }
        const double cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
        c.expectIn(std::abs(cx) <= 1 && std::abs(cy) <= 1, "library",
                   "the button " + n + " is drawn over (" + fixed1(b.x0) + ", " + fixed1(b.y0) + ")-(" +
                       fixed1(b.x1) + ", " + fixed1(b.y1) + "), centred on (" + fixed1(cx) + ", " +
                       fixed1(cy) + ") and not on its origin, where its hit rectangle is centred");
    }
}

}  // namespace contentCheck

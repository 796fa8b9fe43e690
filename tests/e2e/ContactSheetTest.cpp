// The contact sheet: every field of the game as the scene of play shows it on arrival, and every
// dialog of the scene of play opened over the first layer, one PNG each under
// build/test-tmp/screens/, and grids of them (screens/fields.png, screens/dialogs.png) to look
// over at a glance, the game started as its window starts it, with the desktop's banner advert.
// Each field must show a drawn place: many colours, not one flat fill; each dialog must stand on
// the screen and draw something of its own there. Every button of a dialog takes a press on the
// middle of what it draws and none beside it; no button hides a text, and nothing to tap or to
// read lies under the banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/BackKeyMsgPop.h"
#include "Pop/BattleLosePop.h"
#include "Pop/BattlePop.h"
#include "Pop/BattleResultPop.h"
#include "Pop/EndingPop.h"
#include "Pop/FirstSetupKakuninPop.h"
#include "Pop/FirstSetupPop.h"
#include "Pop/FirstSoubiKakuninPop.h"
#include "Pop/FirstSoubiPop.h"
#include "Pop/GachaItemGetPop.h"
#include "Pop/GachaKisekaeGetPop.h"
#include "Pop/GachaKisekaeResultPop.h"
#include "Pop/GachaKisekaeRewordPop.h"
#include "Pop/GachaMiraclePop.h"
#include "Pop/GachaPop.h"
#include "Pop/HelpIchiranPop.h"
#include "Pop/HelpPop.h"
#include "Pop/HpKaihukuPop.h"
#include "Pop/IkesuIppaiPop.h"
#include "Pop/IkesuNarabikaePop.h"
#include "Pop/IkesuPop.h"
#include "Pop/IkesuSalePop.h"
#include "Pop/ItemPop.h"
#include "Pop/ItemShopKakuninPop.h"
#include "Pop/ItemShopMoriKakuninPop.h"
#include "Pop/ItemShopPop.h"
#include "Pop/ItemUsePop.h"
#include "Pop/KaihouKakuninPop.h"
#include "Pop/KaiwaBoxPop.h"
#include "Pop/KisekaePop.h"
#include "Pop/LevelUpPop.h"
#include "Pop/LicensePop.h"
#include "Pop/LineAtPop.h"
#include "Pop/MenuHaveTicketPop.h"
#include "Pop/MenuPop.h"
#include "Pop/MenuSonotaPop.h"
#include "Pop/NoAdPop.h"
#include "Pop/QuestClearPop.h"
#include "Pop/QuestPop.h"
#include "Pop/QuestResetPop.h"
#include "Pop/QuestRoulettePop.h"
#include "Pop/QuestRouletteSyousaiPop.h"
#include "Pop/QuestShosaiPop.h"
#include "Pop/ReviewPop.h"
#include "Pop/RiyouKiyakuPop.h"
#include "Pop/RouletteHoshuGetPop.h"
#include "Pop/SharePop.h"
#include "Pop/SkipTicketSyoukaiPop.h"
#include "Pop/TakarabakoKakuninPop.h"
#include "Pop/TakarabakoPop.h"
#include "Pop/TakarabakoSyousaiPop.h"
#include "Pop/TeikiBonusPop.h"
#include "Pop/WatchPicPop.h"
#include "Pop/WorldMapKakuninPop.h"
#include "Pop/WorldMapPop.h"
#include "Pop/ZukanPop.h"
#include "Pop/ZukanSyousaiPop.h"
#include "contentcheck/ContentChecker.h"
#include "engine/display/BitmapData.h"
#include "engine/display/MovieClip.h"
#include "engine/display/PngCodec.h"
#include "engine/display/Stage.h"
#include "engine/display/Symbol.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "field/FieldStart.h"
#include "field/FieldTags.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "mc/ProfileMC.h"
#include "scene/MainScene.h"
#include "support/ButtonFaces.h"
#include "support/DesktopBanner.h"
#include "support/GameWorld.h"
#include "support/Taps.h"
#include "system/SceneController.h"

namespace {

namespace fs = std::filesystem;

constexpr int SCREEN_W = 640, SCREEN_H = 1120;
constexpr int THUMB_W = 160, THUMB_H = 280, COLUMNS = 7;

class ContactSheet : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::path(VELMORA_TEST_TMP) / "screens";
        fs::create_directories(dir);
    }
    fs::path dir;
};

// A button's place for a failure message: the instance names from the dialog down, and its
// symbol.
std::string describe(const rt::DisplayObject& button, const rt::DisplayObject* top) {
    std::string path;
    for (const rt::DisplayObject* n = &button; n && n != top; n = n->parent())
        path = n->name() + (path.empty() ? "" : ".") + path;
    if (auto* clip = dynamic_cast<const rt::MovieClip*>(&button); clip && clip->symbol())
        path += " (" + clip->symbol()->name + ")";
    return path;
}

std::string str(const rt::Rectangle& r) {
    char b[96];
    std::snprintf(b, sizeof b, "(%.1f, %.1f)-(%.1f, %.1f)", r.x, r.y, r.x + r.width, r.y + r.height);
    return b;
}

bool meets(const rt::Rectangle& a, const rt::Rectangle& b) {
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.x < b.x + b.width &&
           b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Seen by a player: shown, not faded out, all the way up.
bool seen(const rt::DisplayObject& node) {
    double alpha = 1;
    for (const rt::DisplayObject* n = &node; n; n = n->parent()) {
        if (!n->visible()) return false;
        alpha *= n->alpha();
    }
    return alpha > 0.01 && node.stage() != nullptr;
}

// What of a rectangle on the stage the masks above a node let show; empty when none.
rt::Rectangle unmasked(const rt::DisplayObject& node, rt::Rectangle r) {
    for (const rt::DisplayObject* n = &node; n; n = n->parent()) {
        if (!n->mask()) continue;
        const rt::Rectangle m = testsupport::stageBounds(*n->mask());
        const double x0 = std::max(r.x, m.x), y0 = std::max(r.y, m.y);
        const double x1 = std::min(r.x + r.width, m.x + m.width),
                     y1 = std::min(r.y + r.height, m.y + m.height);
        r = {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
    }
    return r;
}

// The lines a text field shows, on the stage (its box's width, as high as its lines), as far as
// the masks above it let them show.
rt::Rectangle linesOf(const rt::TextField& t) {
    const double h = std::min(t.boxHeight(), t.textHeight() + 4);
    return unmasked(t, t.concatenatedMatrix().transformRect({0, 0, t.boxWidth(), h}));
}

// Every text with something to read at or below `under`, seen by a player.
void shownTexts(const rt::DisplayObject& under, std::vector<const rt::TextField*>& out) {
    if (const rt::TextField* t = under.asTextField()) {
        if (!t->text().empty() && seen(*t)) out.push_back(t);
        return;
    }
    if (const auto* c = under.asContainer())
        for (int i = 0; i < c->numChildren(); ++i) shownTexts(*c->getChildAt(i), out);
}

// The points of the box where `text` draws something: where the screen as drawn now differs
// with the text away.
std::vector<bool> drawnBy(rt::SdlRenderer& r, rt::DisplayObject& text, const rt::Rectangle& box) {
    std::vector<uint32_t> with, without;
    for (auto* into : {&with, &without}) {
        text.setVisible(into == &with);
        r.renderFrame();
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x)
                into->push_back(r.pixel(x, y));
    }
    text.setVisible(true);
    std::vector<bool> out;
    for (std::size_t i = 0; i < with.size(); ++i) out.push_back(with[i] != without[i]);
    return out;
}

// How many points of the text's lines a button hides where the two meet: points the text draws
// with the button away and no longer with it shown.
int hiddenPoints(rt::SdlRenderer& r, rt::DisplayObject& button, rt::TextField& text,
                 const rt::Rectangle& face, const rt::Rectangle& lines) {
    const double x0 = std::max(face.x, lines.x), y0 = std::max(face.y, lines.y);
    const double x1 = std::min(face.x + face.width, lines.x + lines.width);
    const double y1 = std::min(face.y + face.height, lines.y + lines.height);
    const rt::Rectangle both{std::floor(x0), std::floor(y0), std::ceil(x1) - std::floor(x0),
                             std::ceil(y1) - std::floor(y0)};
    button.setVisible(false);
    const std::vector<bool> alone = drawnBy(r, text, both);
    button.setVisible(true);
    const std::vector<bool> shown = drawnBy(r, text, both);
    int hidden = 0;
    for (std::size_t i = 0; i < alone.size(); ++i) hidden += alone[i] && !shown[i];
    return hidden;
}

// A text inside a button is the button's own.
bool inside(const rt::DisplayObject& node, const rt::DisplayObject& container) {
    for (const rt::DisplayObject* n = &node; n; n = n->parent())
        if (n == &container) return true;
    return false;
}

// Where the desktop's banner shows: that no button (of `buttons`, shown and taking taps) and no
// text (of `texts`) lies under it. Whether it shows.
bool expectClearOfTheBanner(rt::Runtime& rt, const std::vector<testsupport::RegisteredButton>& buttons,
                            const std::vector<const rt::TextField*>& texts, const rt::DisplayObject* top) {
    const rt::DisplayObject* banner = testsupport::shownBanner(rt);
    if (!banner) return false;
    const rt::Rectangle ad = testsupport::stageBounds(*banner);
    for (const auto& b : buttons) {
        const rt::Rectangle face = testsupport::drawnFace(*b.button);
        EXPECT_FALSE(meets(face, ad))
            << describe(*b.button, nullptr) << " at " << str(face) << " lies under the banner at " << str(ad);
    }
    for (const rt::TextField* t : texts) {
        const rt::Rectangle lines = linesOf(*t);
        EXPECT_FALSE(meets(lines, ad)) << describe(*t, top) << " \"" << t->text() << "\" at " << str(lines)
                                       << " lies under the banner at " << str(ad);
    }
    return true;
}

// The scene's buttons that a player can press now, and the texts of its header and footer.
std::vector<testsupport::RegisteredButton> pressableButtons(rt::Runtime& rt) {
    std::vector<testsupport::RegisteredButton> out;
    for (const auto& b : testsupport::registeredButtons(rt::Stage::of(rt)))
        if (testsupport::shownAndTappable(*b.hitArea) && seen(*b.button)) out.push_back(b);
    return out;
}

void hudTexts(MainScene& scene, std::vector<const rt::TextField*>& out) {
    for (const rt::DisplayObject* hud : {scene.headerMC.get(), scene.footerMC.get()})
        if (hud) shownTexts(*hud, out);
}

// A quarter-size copy of a screen at (left, top) of the sheet: each pixel the mean of 4 × 4.
void shrinkInto(const rt::BitmapData& screen, rt::BitmapData& sheet, int left, int top) {
    constexpr int K = SCREEN_W / THUMB_W;
    for (int y = 0; y < THUMB_H; ++y)
        for (int x = 0; x < THUMB_W; ++x) {
            uint32_t r = 0, g = 0, b = 0;
            for (int dy = 0; dy < K; ++dy)
                for (int dx = 0; dx < K; ++dx) {
                    const uint32_t p = screen.getPixel32(x * K + dx, y * K + dy);
                    r += (p >> 16) & 0xFF;
                    g += (p >> 8) & 0xFF;
                    b += p & 0xFF;
                }
            constexpr uint32_t n = K * K;
            sheet.setPixel32(left + x, top + y, 0xFF000000 | (r / n) << 16 | (g / n) << 8 | (b / n));
        }
}

TEST_F(ContactSheet, EveryFieldShowsADrawnPlaceOnArrivalAndItsHudAboveTheBanner) {
#if defined(__SANITIZE_ADDRESS__)
    // 49 scenes drawn in full take many minutes under the address checker; the plain build draws
    // the sheet, and the scenes' construction is checked there by the other scene tests.
    GTEST_SKIP() << "drawn by the plain build";
#endif
    const int fields = static_cast<int>(std::size(FIELD_TAGS));
    const int rows = (fields + COLUMNS - 1) / COLUMNS;
    auto grid = std::make_shared<rt::BitmapData>(COLUMNS * THUMB_W, rows * THUMB_H, false, 0xFF101820);
    for (int fieldNo = 1; fieldNo <= fields; ++fieldNo) {
        const std::string tag(FIELD_TAGS[static_cast<std::size_t>(fieldNo - 1)]);
        SCOPED_TRACE("field " + std::to_string(fieldNo) + " " + tag);
        testsupport::GameWorld w;
        rt::SdlRenderer renderer(w.h.runtime(), SCREEN_W, SCREEN_H);
        MainSettings s;
        s.mainSceneClass = Main::gameMainScene();
        w.startWithDesktopAdverts(s);
        // A diver past the opening, so nothing stands in front of the place.
        w.passTheOpening();
        // Placed as the game's --field switch places it, so its screenshots and the sheet agree.
        fieldstart::placeOn(*w.root, fieldNo);
        w.root->sceneController->toScene(w.root->mainSceneClass);
        ASSERT_NE(w.startedScene<MainScene>(), nullptr);
        w.h.step(30);
        renderer.renderFrame();
        char name[64];
        std::snprintf(name, sizeof name, "field-%02d-%s.png", fieldNo, tag.c_str());
        EXPECT_TRUE(renderer.savePng((dir / name).string()));

        // A drawn place: the middle of the screen (under the header, above the footer) has
        // many colours.
        std::set<uint32_t> colours;
        for (int y = 200; y < 900; y += 7)
            for (int x = 0; x < SCREEN_W; x += 7) colours.insert(renderer.pixel(x, y) & 0xFFF0F0F0);
        EXPECT_GT(colours.size(), 12u);

        // The heads-up display keeps its buttons and texts above the banner advert.
        MainScene* scene = w.startedScene<MainScene>();
        std::vector<const rt::TextField*> texts;
        hudTexts(*scene, texts);
        EXPECT_TRUE(expectClearOfTheBanner(w.h.runtime(), pressableButtons(w.h.runtime()), texts, scene))
            << "the banner does not show";

        // Its thumbnail in the grid, from the PNG as written.
        std::ifstream png(dir / name, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(png)),
                                         std::istreambuf_iterator<char>());
        auto shot = rt::decodePng(bytes);
        ASSERT_EQ(shot->width(), SCREEN_W);
        const int i = fieldNo - 1;
        shrinkInto(*shot, *grid, (i % COLUMNS) * THUMB_W, (i / COLUMNS) * THUMB_H);
    }
    const auto sheet = rt::encodePng(*grid);
    std::ofstream out(dir / "fields.png", std::ios::binary);
    out.write(reinterpret_cast<const char*>(sheet.data()), static_cast<std::streamsize>(sheet.size()));
    EXPECT_TRUE(out.good());
}

// A dialog the scene opens only from inside another dialog, opened on its own in its slot where
// the scene places dialogs, started as its first screen shows it.
template <class P>
void placeAlone(MainScene& s, std::shared_ptr<P>& slot, std::function<void(P&)> start = {}) {
    slot = std::make_shared<P>();
    s.layout->addChildAt(slot, s.layout->getChildIndex(s.popDummy.get()));
    if (start)
        start(*slot);
    else
        static_cast<BasePop&>(*slot).startPop();
}

// The first layer's backdrop behind a battle.
constexpr const char* BATTLE_BACKDROP = "haikei_005";

struct DialogCase {
    const char* name;
    std::function<void(MainScene&)> open;
    std::function<BasePop*(MainScene&)> shown;
    int frames = 40;  // until its opening has played
    // A screen opened from another: the button of the first that a player taps, then as many
    // frames again.
    std::function<rt::DisplayObject*(MainScene&)> via = {};
};

template <class P>
std::function<BasePop*(MainScene&)> slotOf(std::shared_ptr<P> MainScene::*slot) {
    return [slot](MainScene& s) -> BasePop* { return (s.*slot).get(); };
}

const std::vector<DialogCase>& dialogCases() {
    using S = MainScene;
    static const std::vector<DialogCase> cases = {
        {"menu", [](S& s) { s.openMenuPop(); }, slotOf(&S::menuPop)},
        {"menu-other", [](S& s) { placeAlone(s, s.menuSonotaPop); }, slotOf(&S::menuSonotaPop)},
        {"menu-tickets", [](S& s) { s.openHaveTicketPop(); }, slotOf(&S::menuHaveTiketPop)},
        {"line", [](S& s) { placeAlone(s, s.lineAtPop); }, slotOf(&S::lineAtPop)},
        {"world-map", [](S& s) { s.openWorldMapPop(); }, slotOf(&S::worldMapPop)},
        {"preserve", [](S& s) { s.ikesuPopStart(); }, slotOf(&S::ikesuPop)},
        {"preserve-sale",
         [](S& s) {
             placeAlone<IkesuSalePop>(s, s.ikesuSalePop, [](IkesuSalePop& p) { p.startPop(3, 1200); });
         },
         slotOf(&S::ikesuSalePop)},
        {"preserve-order", [](S& s) { placeAlone(s, s.ikesuNarabikaePop); }, slotOf(&S::ikesuNarabikaePop)},
        {"preserve-full", [](S& s) { s.ikesuIppaiPopStart(); }, slotOf(&S::ikesuIppaiPop)},
        {"life", [](S& s) { s.hpKaihukuPopStart(); }, slotOf(&S::hpKaihukuPop)},
        {"bag", [](S& s) { s.itemPopStart(0); }, slotOf(&S::itemPop)},
        {"bag-use",
         [](S& s) { placeAlone<ItemUsePop>(s, s.itemUsePop, [](ItemUsePop& p) { p.startPop(1, 1); }); },
         slotOf(&S::itemUsePop)},
        {"encyclopedia", [](S& s) { s.zukanPopStart(); }, slotOf(&S::zukanPop)},
        {"encyclopedia-page",
         [](S& s) {
             placeAlone<ZukanSyousaiPop>(s, s.zukanSyousaiPop, [](ZukanSyousaiPop& p) { p.startPop(1, 0); });
         },
         slotOf(&S::zukanSyousaiPop)},
        {"shop-hunt", [](S& s) { s.shopStart(1); }, slotOf(&S::itemShopPop)},
        {"shop-drug", [](S& s) { s.shopStart(2); }, slotOf(&S::itemShopPop)},
        {"shop-buy",
         [](S& s) {
             s.shopStart(2);
             s.shopBuyKakuninStart(1, 1, 1);
         },
         slotOf(&S::itemShopKakuninPop)},
        {"shop-harpoon", [](S& s) { placeAlone(s, s.itemShopMoriKakuninPop); },
         slotOf(&S::itemShopMoriKakuninPop)},
        {"level-up", [](S& s) { s.openLevelUpPop(2); }, slotOf(&S::levelUpPop)},
        {"share", [](S& s) { s.openSharePop(SharePop::SHARE_TAG_MENU, true, 0); }, slotOf(&S::sharePop)},
        {"no-adverts", [](S& s) { s.openNoAdPop(true); }, slotOf(&S::noAdPop)},
        {"review", [](S& s) { s.openReviewPop(); }, slotOf(&S::reviewPop)},
        {"picture", [](S& s) { s.openWatchPic(WatchPicPop::FIRST_ITEM); }, slotOf(&S::watchPicPop)},
        {"skip-ticket", [](S& s) { s.startSkipTicketSyoukai(); }, slotOf(&S::skipTicketSyoukaiPop)},
        {"help", [](S& s) { s.helpStart(1); }, slotOf(&S::helpPop)},
        {"help-list", [](S& s) { s.helpIchiranStart(); }, slotOf(&S::helpIchiranPop)},
        {"quest-board", [](S& s) { s.openQuestPop(); }, slotOf(&S::questPop)},
        {"quest-order",
         [](S& s) {
             placeAlone<QuestShosaiPop>(s, s.questShosaiPop, [](QuestShosaiPop& p) { p.startPop(1); });
         },
         slotOf(&S::questShosaiPop)},
        {"quest-reset", [](S& s) { placeAlone(s, s.questResetPop); }, slotOf(&S::questResetPop)},
        {"roulette", [](S& s) { s.questRouletteStart(); }, slotOf(&S::questRoulettePop)},
        {"roulette-prizes", [](S& s) { placeAlone(s, s.questRouletteSyousaiPop); },
         slotOf(&S::questRouletteSyousaiPop)},
        {"chest", [](S& s) { s.takarabakoPopStart(0, 1); }, slotOf(&S::takarabakoPop)},
        {"chest-gold", [](S& s) { s.takarabakoPopStart(1, 1); }, slotOf(&S::takarabakoPop)},
        {"chest-confirm", [](S& s) { s.openTakarabakoPop(1); }, slotOf(&S::takarabakoKakuninPop)},
        {"chest-contents",
         [](S& s) {
             placeAlone<TakarabakoSyousaiPop>(s, s.takarabakoSyousaiPop, [](TakarabakoSyousaiPop& p) {
                 p.startPop({1, 2, 3}, 0, 1);
             });
         },
         slotOf(&S::takarabakoSyousaiPop)},
        {"bonus-pearls", [](S& s) { s.openTeikiBonusPearlPop(1); }, slotOf(&S::teikiBonusPearlPop)},
        {"bonus-money", [](S& s) { s.openTeikiBonusMoneyPop(1); }, slotOf(&S::teikiBonusMoneyPop)},
        {"terms", [](S& s) { s.kiyakuStart(1); }, slotOf(&S::riyouKiyakuPop)},
        {"licence", [](S& s) { s.openLicensePop(0); }, slotOf(&S::licensePop)},
        {"gacha", [](S& s) { s.openGachaPop(0); }, slotOf(&S::gachaPop)},
        {"gacha-outfits", [](S& s) { s.openGachaKisekaeStart(); }, slotOf(&S::gachaPop)},
        {"gacha-item", [](S& s) { s.gachaNormalStart(0); }, slotOf(&S::gachaItemGetPop), 90},
        {"gacha-outfit", [](S& s) { s.gachaKisekaeStart(0); }, slotOf(&S::gachaKisekaeGetPop), 90},
        {"gacha-miracle", [](S& s) { placeAlone(s, s.gachaMiraclePop); }, slotOf(&S::gachaMiraclePop)},
        {"gacha-outfit-list", [](S& s) { placeAlone(s, s.gachaKisekaeResultPop); },
         slotOf(&S::gachaKisekaeResultPop)},
        {"gacha-outfit-reward", [](S& s) { placeAlone(s, s.gachaKisekaeRewordPop); },
         slotOf(&S::gachaKisekaeRewordPop)},
        {"name-entry", [](S& s) { s.openFirstSetupPop(); }, slotOf(&S::firstSetupPop)},
        {"first-outfit", [](S& s) { s.openFirstSoubiPop(); }, slotOf(&S::firstSoubiPop)},
        {"gate", [](S& s) { s.kaihouKakuninStart(1, 1); }, slotOf(&S::kaihouKakuninPop)},
        {"conversation", [](S& s) { s.kaiwaStart(41); }, slotOf(&S::kaiwaBoxPop)},
        {"boss-battle", [](S& s) { s.battleStartBoss(1); }, slotOf(&S::battlePop), 160},
        {"back-key", [](S& s) { s.onBackKey(); }, slotOf(&S::backKeyMsgPop)},
        {"battle-result",
         [](S& s) {
             placeAlone<BattleResultPop>(s, s.battleResultPop, [](BattleResultPop& p) {
                 const auto battle = std::make_shared<BattlePop>(BATTLE_BACKDROP);
                 p.startPop(1, *battle, BATTLE_BACKDROP, 1);
             });
         },
         slotOf(&S::battleResultPop), 90},
        {"battle-lost",
         [](S& s) {
             placeAlone<BattleLosePop>(s, s.battleLosePop, [](BattleLosePop& p) {
                 const auto battle = std::make_shared<BattlePop>(BATTLE_BACKDROP);
                 p.startPop(*battle);
             });
         },
         slotOf(&S::battleLosePop)},
        {"quest-clear", [](S& s) { s.questClearStart(1); }, slotOf(&S::questClearPop), 90},
        {"prize", [](S& s) { s.questHousyuGetStart(1, 0); }, slotOf(&S::rouletteHoshuGetPop)},
        {"world-map-warp",
         [](S& s) {
             if (s.openWorldMapPop()) s.openWorldMapKakunin(3);
         },
         slotOf(&S::worldMapKakuninPop)},
        {"dress-up", [](S& s) { s.openLicensePop(0); }, slotOf(&S::kisekaePop), 40,
         [](S& s) -> rt::DisplayObject* {
             return s.licensePop ? s.licensePop->profileMC->kigaeruBtn.get() : nullptr;
         }},
        {"licence-achievements", [](S& s) { s.openLicensePop(0); }, slotOf(&S::licensePop), 40,
         [](S& s) -> rt::DisplayObject* {
             return s.licensePop ? s.licensePop->_mc->getChildByName("zissekiBtn") : nullptr;
         }},
        {"name-confirm",
         [](S& s) {
             placeAlone<FirstSetupKakuninPop>(s, s.firstSetupKakuninPop,
                                              [](FirstSetupKakuninPop& p) { p.startPop("ミナモ"); });
         },
         slotOf(&S::firstSetupKakuninPop)},
        {"outfit-confirm", [](S& s) { placeAlone(s, s.firstSoubiKakuninPop); },
         slotOf(&S::firstSoubiKakuninPop)},
        {"ending", [](S& s) { s.EndingStart(); }, slotOf(&S::endingPop), 120},
    };
    return cases;
}

// The game started as its window starts it, with the desktop's adverts, a diver past the
// opening on the first layer, and the case's screen opened there: the screen, or null.
BasePop* openOverTheFirstLayer(testsupport::GameWorld& w, const DialogCase& c) {
    MainSettings s;
    s.mainSceneClass = Main::gameMainScene();
    w.startWithDesktopAdverts(s);
    w.passTheOpening();
    fieldstart::placeOn(*w.root, 1);
    w.root->sceneController->toScene(w.root->mainSceneClass);
    MainScene* scene = w.startedScene<MainScene>();
    if (!scene) return nullptr;
    w.h.step(30);
    c.open(*scene);
    w.h.step(c.frames);
    if (c.via) {
        rt::DisplayObject* button = c.via(*scene);
        if (!button) return nullptr;
        testsupport::tapOn(w.h, *button);
        w.h.step(c.frames);
    }
    return c.shown(*scene);
}

// How many colours (to 4 bits a channel) the screen shows inside a box.
std::size_t coloursIn(rt::SdlRenderer& renderer, const rt::Rectangle& box) {
    std::set<uint32_t> colours;
    const int x0 = std::max(0, static_cast<int>(box.x)), y0 = std::max(0, static_cast<int>(box.y));
    const int x1 = std::min(SCREEN_W, static_cast<int>(box.x + box.width));
    const int y1 = std::min(SCREEN_H, static_cast<int>(box.y + box.height));
    for (int y = y0; y < y1; y += 5)
        for (int x = x0; x < x1; x += 5) colours.insert(renderer.pixel(x, y) & 0xFFF0F0F0);
    return colours.size();
}

TEST_F(ContactSheet, EveryDialogOfTheSceneOfPlayStandsOnTheScreenAndDrawsItsParts) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "drawn by the plain build";
#endif
    const auto& cases = dialogCases();
    const int count = static_cast<int>(cases.size());
    const int rows = (count + COLUMNS - 1) / COLUMNS;
    auto grid = std::make_shared<rt::BitmapData>(COLUMNS * THUMB_W, rows * THUMB_H, false, 0xFF101820);
    std::set<std::string> names;
    for (int i = 0; i < count; ++i) {
        const DialogCase& c = cases[static_cast<std::size_t>(i)];
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(names.insert(c.name).second) << "two screens named alike";
        testsupport::GameWorld w;
        rt::SdlRenderer renderer(w.h.runtime(), SCREEN_W, SCREEN_H);
        BasePop* pop = openOverTheFirstLayer(w, c);
        ASSERT_NE(pop, nullptr) << "the dialog did not open";
        EXPECT_GT(pop->stat, 0) << "the dialog closed by itself";
        renderer.renderFrame();
        char file[80];
        std::snprintf(file, sizeof file, "dialog-%02d-%s.png", i + 1, c.name);
        EXPECT_TRUE(renderer.savePng((dir / file).string()));

        // On the stage, shown, and drawing more than a flat panel where it stands.
        bool shownChain = pop->stage() != nullptr;
        for (const rt::DisplayObject* n = pop; shownChain && n; n = n->parent())
            shownChain = n->visible() && n->alpha() > 0.01;
        EXPECT_TRUE(shownChain) << "the dialog is hidden";
        const rt::Rectangle box = pop->getBounds(&rt::Stage::of(w.h.runtime()));
        EXPECT_GT(box.width * box.height, 0.0);
        EXPECT_TRUE(box.x < SCREEN_W && box.y < SCREEN_H && box.x + box.width > 0 && box.y + box.height > 0)
            << "the dialog is off the screen";
        EXPECT_GT(coloursIn(renderer, box), 6u) << "the dialog draws nothing of its own";

        std::ifstream png(dir / file, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(png)),
                                         std::istreambuf_iterator<char>());
        auto shot = rt::decodePng(bytes);
        ASSERT_EQ(shot->width(), SCREEN_W);
        shrinkInto(*shot, *grid, (i % COLUMNS) * THUMB_W, (i / COLUMNS) * THUMB_H);
    }
    const auto sheet = rt::encodePng(*grid);
    std::ofstream out(dir / "dialogs.png", std::ios::binary);
    out.write(reinterpret_cast<const char*>(sheet.data()), static_cast<std::streamsize>(sheet.size()));
    EXPECT_TRUE(out.good());
}

TEST_F(ContactSheet, EveryButtonOfEveryDialogTakesAPressOnItsFaceAndNoneBesideIt) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "played over every dialog by the plain build";
#endif
    for (const DialogCase& c : dialogCases()) {
        SCOPED_TRACE(c.name);
        testsupport::GameWorld w;
        BasePop* pop = openOverTheFirstLayer(w, c);
        ASSERT_NE(pop, nullptr) << "the dialog did not open";
        // The content check holds every button's drawing to its origin: it knows each clip the
        // screen registers as a button, the scene's own included.
        const auto& checked = contentCheck::buttonSymbols();
        for (const auto& b : testsupport::registeredButtons(rt::Stage::of(w.h.runtime()))) {
            const auto* clip = dynamic_cast<const rt::MovieClip*>(b.button);
            ASSERT_TRUE(clip && clip->symbol()) << describe(*b.button, nullptr) << " is no drawn clip";
            EXPECT_NE(std::find(checked.begin(), checked.end(), clip->symbol()->name), checked.end())
                << "the content check does not know the button " << describe(*b.button, nullptr);
        }
        std::vector<testsupport::RegisteredButton> all = testsupport::registeredButtons(*pop);
        testsupport::PressProbe probe(w.h, all);
        for (const auto& b : all) {
            if (!testsupport::shownAndTappable(*b.hitArea)) continue;
            const std::string where = describe(*b.button, pop);
            const rt::Rectangle face = testsupport::drawnFace(*b.button);
            const rt::Rectangle hit = testsupport::stageBounds(*b.hitArea);
            SCOPED_TRACE(where + " face " + str(face) + " hit " + str(hit));
            const double cx = face.x + face.width / 2, cy = face.y + face.height / 2;
            const auto reached = probe.press(cx, cy);
            EXPECT_TRUE(reached.contains(b.hitArea)) << "a press on the middle of its face misses it";
            for (const auto& other : all) {
                if (other.button != b.button) {
                    EXPECT_FALSE(reached.contains(other.hitArea))
                        << "a press on its face reaches " << describe(*other.button, pop);
                }
            }
            constexpr double D = 2;
            const rt::Point beside[] = {{face.x - D, cy},
                                        {face.x + face.width + D, cy},
                                        {cx, face.y - D},
                                        {cx, face.y + face.height + D}};
            for (const rt::Point& p : beside) {
                const auto near = probe.press(p.x, p.y);
                for (const auto& mine : all) {
                    if (mine.button == b.button) {
                        EXPECT_FALSE(near.contains(mine.hitArea))
                            << "a press beside its face at (" << p.x << ", " << p.y << ") reaches it";
                    }
                }
            }
        }
    }
}

TEST_F(ContactSheet, EveryDialogKeepsItsButtonsAndTextsClearOfTheBannerAndOfEachOther) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "played over every dialog by the plain build";
#endif
    int withBanner = 0;
    for (const DialogCase& c : dialogCases()) {
        SCOPED_TRACE(c.name);
        testsupport::GameWorld w;
        BasePop* pop = openOverTheFirstLayer(w, c);
        ASSERT_NE(pop, nullptr) << "the dialog did not open";
        MainScene* scene = w.startedScene<MainScene>();
        ASSERT_NE(scene, nullptr);
        const std::vector<testsupport::RegisteredButton> buttons = pressableButtons(w.h.runtime());
        std::vector<const rt::TextField*> texts;
        shownTexts(*pop, texts);
        hudTexts(*scene, texts);

        // No button of the dialog hides a part of a text that is not its own: where a button's
        // face meets a text's lines, every point the text draws there with the button away it
        // still draws with the button shown.
        rt::SdlRenderer renderer(w.h.runtime(), SCREEN_W, SCREEN_H);
        for (const auto& b : buttons) {
            if (!inside(*b.button, *pop)) continue;
            const rt::Rectangle face = testsupport::drawnFace(*b.button);
            for (const rt::TextField* t : texts) {
                if (inside(*t, *b.button) || !inside(*t, *pop)) continue;
                const rt::Rectangle lines = linesOf(*t);
                if (!meets(face, lines)) continue;
                const int hidden =
                    hiddenPoints(renderer, *b.button, const_cast<rt::TextField&>(*t), face, lines);
                EXPECT_EQ(hidden, 0) << describe(*b.button, pop) << " at " << str(face) << " hides " << hidden
                                     << " points of " << describe(*t, pop) << " \"" << t->text() << "\" at "
                                     << str(lines);
            }
        }

        // Where the banner shows, nothing to tap or to read lies under it.
        if (expectClearOfTheBanner(w.h.runtime(), buttons, texts, pop)) ++withBanner;
    }
    EXPECT_GT(withBanner, 0) << "the banner never showed";
}

}  // namespace

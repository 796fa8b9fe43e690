// The contact sheet: every field of the game as the scene of play shows it on arrival, and every
// dialog of the scene of play opened over the first layer, one PNG each under
// build/test-tmp/screens/, and grids of them (screens/fields.png, screens/dialogs.png) to look
// over at a glance. Each field must show a drawn place: many colours, not one flat fill; each
// dialog must stand on the screen and draw something of its own there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "FieldStart.h"
#include "Main.h"
#include "MainScene.h"
#include "Pop/BackKeyMsgPop.h"
#include "Pop/BattlePop.h"
#include "Pop/EndingPop.h"
#include "Pop/FirstSetupPop.h"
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
#include "Pop/LevelUpPop.h"
#include "Pop/LicensePop.h"
#include "Pop/LineAtPop.h"
#include "Pop/MainScenePop.h"
#include "Pop/MenuHaveTicketPop.h"
#include "Pop/MenuPop.h"
#include "Pop/MenuSonotaPop.h"
#include "Pop/NoAdPop.h"
#include "Pop/QuestPop.h"
#include "Pop/QuestResetPop.h"
#include "Pop/QuestRoulettePop.h"
#include "Pop/QuestRouletteSyousaiPop.h"
#include "Pop/QuestShosaiPop.h"
#include "Pop/ReviewPop.h"
#include "Pop/RiyouKiyakuPop.h"
#include "Pop/SharePop.h"
#include "Pop/SkipTicketSyoukaiPop.h"
#include "Pop/TakarabakoKakuninPop.h"
#include "Pop/TakarabakoPop.h"
#include "Pop/TakarabakoSyousaiPop.h"
#include "Pop/TeikiBonusPop.h"
#include "Pop/WatchPicPop.h"
#include "Pop/WorldMapPop.h"
#include "Pop/ZukanPop.h"
#include "Pop/ZukanSyousaiPop.h"
#include "engine/display/BitmapData.h"
#include "engine/display/PngCodec.h"
#include "engine/display/Stage.h"
#include "engine/platform/render/SdlRenderer.h"
#include "field/FieldTags.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "support/GameWorld.h"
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

TEST_F(ContactSheet, EveryFieldShowsADrawnPlaceOnArrival) {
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
        w.start(s);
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

struct DialogCase {
    const char* name;
    std::function<void(MainScene&)> open;
    std::function<BasePop*(MainScene&)> shown;
    int frames = 40;  // until its opening has played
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
        {"ending", [](S& s) { s.EndingStart(); }, slotOf(&S::endingPop), 120},
    };
    return cases;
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
        MainSettings s;
        s.mainSceneClass = Main::gameMainScene();
        w.start(s);
        w.passTheOpening();
        fieldstart::placeOn(*w.root, 1);
        w.root->sceneController->toScene(w.root->mainSceneClass);
        MainScene* scene = w.startedScene<MainScene>();
        ASSERT_NE(scene, nullptr);
        w.h.step(30);
        c.open(*scene);
        w.h.step(c.frames);
        BasePop* pop = c.shown(*scene);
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

}  // namespace

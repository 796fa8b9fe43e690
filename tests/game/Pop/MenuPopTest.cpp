// The menus and the small service dialogs: the sound switches with their sliders, the entry
// order, the ticket counts and the advert notice, over the real root.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Main.h"
#include "Pop/LineAtPop.h"
#include "Pop/MenuHaveTicketPop.h"
#include "Pop/MenuPop.h"
#include "Pop/MenuSonotaPop.h"
#include "Pop/NoAdPop.h"
#include "Pop/SkipTicketSyoukaiPop.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "mc/BaseSoundSlider.h"
#include "mc/SoundBgmSlider.h"
#include "mc/SoundSeSlider.h"
#include "support/GameWorld.h"
#include "support/ShownTexts.h"
#include "support/Taps.h"

namespace {

using testsupport::tapNamed;

// With several bits latched, firstEntry() returns a single one: share and line together give line,
// music and effects give music. Close is not an entry, so alone it gives 0, and beside another bit
// it is passed over.
TEST(MenuEntryOrder, TheFirstSetEntryActs) {
    struct Case {
        int flags, first;
    };
    const Case cases[] = {
        {0, 0},
        {MenuPop::BTN_CLOSE, 0},
        {MenuPop::BTN_REVIEW | MenuPop::BTN_SHARE, MenuPop::BTN_REVIEW},
        {MenuPop::BTN_SHARE | MenuPop::BTN_LINE, MenuPop::BTN_LINE},
        {MenuPop::BTN_CLOSE | MenuPop::BTN_SONOTA, MenuPop::BTN_SONOTA},
        {MenuPop::BTN_SE | MenuPop::BTN_BGM, MenuPop::BTN_BGM},
        {MenuPop::BTN_GAME_SYOKAI | MenuPop::BTN_SHARE, MenuPop::BTN_GAME_SYOKAI},
        {MenuPop::BTN_SHARE, MenuPop::BTN_SHARE},
    };
    for (const auto& c : cases) EXPECT_EQ(MenuPop::firstEntry(c.flags), c.first) << c.flags;
}

// The stock comes first and the maximum second, so 3 and 10 read "3/10枚". Zero counts are written
// out, not left blank.
TEST(MenuTicketTexts, Counts) {
    EXPECT_EQ(MenuHaveTicketPop::otameshiText(0), "0枚");
    EXPECT_EQ(MenuHaveTicketPop::stockText(0, 0), "0/0枚");
    EXPECT_EQ(MenuHaveTicketPop::otameshiText(2), "2枚");
    EXPECT_EQ(MenuHaveTicketPop::stockText(3, 10), "3/10枚");
}

// Holds the world and the dialogs a test opens. A test calls start() first, then sets the flags,
// volumes or counts it needs, and only then open(), so that the dialog starts from those values.
class MenuWorld : public ::testing::Test {
  protected:
    // shot() uses the renderer without checking it, so a test that takes pictures must pass true
    // here.
    void start(bool pictures = false) {
        if (pictures) renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
        w.start();
    }
    void TearDown() override {
        // Each dialog is deleted while the root is still alive, the ones a test has merely hidden
        // included; the renderer goes after them.
        for (auto& p : pops) p->_delete();
        pops.clear();
        renderer.reset();
    }
    // Puts the dialog on the root before startPop() and keeps it for TearDown. The eight frames
    // that follow let it run for a while before a test taps or measures it.
    template <class P>
    std::shared_ptr<P> open() {
        auto p = std::make_shared<P>();
        w.root->addChild(p);
        p->startPop();
        pops.push_back(p);
        frames(*p, 8);
        return p;
    }
    template <class P>
    void frames(P& p, int n) {
        // The world steps first and the dialog's loop follows, so the loop sees whatever input
        // that step delivered.
        for (int i = 0; i < n; ++i) {
            w.h.step();
            p.play_loop();
        }
    }
    void shot(const std::string& name) {
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "menus";
        std::filesystem::create_directories(dir);
        renderer->renderFrame();
        EXPECT_TRUE(renderer->savePng((dir / (name + ".png")).string()));
    }
    testsupport::GameWorld w;
    std::unique_ptr<rt::SdlRenderer> renderer;
    std::vector<std::shared_ptr<BasePop>> pops;
};

TEST_F(MenuWorld, TheButtonsLatchTheirBits) {
    start();
    auto menu = open<MenuPop>();
    const std::pair<const char*, int> buttons[] = {
        {"closeBtn", MenuPop::BTN_CLOSE},   {"sonotaBtn", MenuPop::BTN_SONOTA},
        {"reviewBtn", MenuPop::BTN_REVIEW}, {"gameSyokaiBtn", MenuPop::BTN_GAME_SYOKAI},
        {"lineBtn", MenuPop::BTN_LINE},     {"shareBtn", MenuPop::BTN_SHARE},
        {"bgmSwitchBtn", MenuPop::BTN_BGM}, {"seSwitchBtn", MenuPop::BTN_SE}};
    for (auto [name, bit] : buttons) {
        // The bits are latched, so the last round's bit has to go; the comparison then demands
        // exactly one bit, not just that the expected one is among them.
        menu->buttonFlg = 0;
        tapNamed(w.h, *menu->_mc, name);
        // Only the world steps here, not the dialog's loop, so the flag is read as the tap left
        // it.
        w.h.step();
        EXPECT_EQ(menu->buttonFlg, bit) << name;
    }
}

TEST_F(MenuWorld, TheMusicSwitchTurnsTheMusicAndItsSliderOff) {
    start();
    // The flag is set before opening because the switch and the bar are checked as the dialog
    // first shows them.
    w.sm().soundBgmFlg = StatusManager::SOUND_ON;
    auto menu = open<MenuPop>();
    auto bar = menu->soundBgmSlider->childByName("disabledBar");
    EXPECT_FALSE(bar->visible());
    EXPECT_TRUE(menu->bgmSwitchBtn->childByName("_on")->visible());
    // Sounds are counted from here, so the check below asks for exactly one more click, whatever
    // was played earlier.
    const int clicks = w.soundsPlayed("SE_BUTTON");
    // The handler is called directly, without a tap. One call has to change the stored flag, the
    // bar over the slider and the pair of switch pictures together; the second call below brings
    // the music back.
    menu->bgmSwitchSyori();
    EXPECT_EQ(w.sm().soundBgmFlg, StatusManager::SOUND_OFF);
    EXPECT_TRUE(bar->visible());
    EXPECT_TRUE(menu->bgmSwitchBtn->childByName("_off")->visible());
    EXPECT_FALSE(menu->bgmSwitchBtn->childByName("_on")->visible());
    EXPECT_EQ(w.soundsPlayed("SE_BUTTON"), clicks + 1);
    // A drag on the switched-off slider leaves the volume.
    const double vol = w.root->soundMaster->bgmVol();
    // The track's bounds are taken in stage coordinates, the ones the pointer calls use. The drag
    // runs from nine tenths of the track to two units from its left end, so a slider that still
    // followed would pull the volume almost to zero.
    const rt::Rectangle b = testsupport::stageBounds(*menu->soundBgmSlider->dummyWidthMC());
    w.h.pointerDown(b.x + b.width * 0.9, b.y + b.height / 2);
    frames(*menu, 2);
    w.h.pointerMove(b.x + 2, b.y + b.height / 2);
    frames(*menu, 2);
    w.h.pointerUp(b.x + 2, b.y + b.height / 2);
    frames(*menu, 2);
    EXPECT_DOUBLE_EQ(w.root->soundMaster->bgmVol(), vol);
    menu->bgmSwitchSyori();
    EXPECT_EQ(w.sm().soundBgmFlg, StatusManager::SOUND_ON);
    EXPECT_FALSE(bar->visible());
}

TEST_F(MenuWorld, AnOnSliderSetsTheVolume) {
    start();
    w.sm().soundSeFlg = StatusManager::SOUND_ON;
    auto menu = open<MenuPop>();
    const rt::Rectangle b = testsupport::stageBounds(*menu->soundSeSlider->dummyWidthMC());
    // A press without any move is enough to set the volume: a quarter of the way along the track
    // gives about 0.25.
    w.h.pointerDown(b.x + b.width * 0.25, b.y + b.height / 2);
    frames(*menu, 3);
    w.h.pointerUp(b.x + b.width * 0.25, b.y + b.height / 2);
    frames(*menu, 3);
    EXPECT_NEAR(w.root->soundMaster->seVol(), 0.25, 0.03);
}

TEST_F(MenuWorld, SlidersShowTheStoredVolumeByHandleAndFillAndNoFigure) {
    start(true);
    w.sm().soundBgmFlg = StatusManager::SOUND_ON;
    w.sm().soundSeFlg = StatusManager::SOUND_ON;
    // Both volumes are set before the dialog opens, so the sliders have to take their positions
    // from the sound master and not from a drag.
    w.root->soundMaster->setBgmVol(0.5);
    w.root->soundMaster->setSeVol(0.5);
    auto menu = open<MenuPop>();
    shot("menu-sliders-half");
    // Gives the handle's centre as a share of the track: on a track from 100 to 300, a centre at
    // 200 gives (200 - 100) / 200 = 0.5. The track's own bounds serve as the scale, so the result
    // doesn't depend on where the slider stands.
    auto drawnAt = [](BaseSoundSlider& slider) {
        const rt::Rectangle bar = testsupport::stageBounds(*slider.dummyWidthMC());
        const rt::Point handle = testsupport::centreOf(*slider.handlerMC());
        return (handle.x - bar.x) / bar.width;
    };
    for (BaseSoundSlider* slider :
         std::initializer_list<BaseSoundSlider*>{menu->soundBgmSlider.get(), menu->soundSeSlider.get()}) {
        SCOPED_TRACE(slider->name());
        EXPECT_NEAR(drawnAt(*slider), 0.5, 0.01);
        // The fill is uncovered by a mask whose horizontal scale is the volume itself, so half
        // volume is a scale of 0.5.
        EXPECT_DOUBLE_EQ(slider->getChildByName("_mask")->scaleX(), 0.5);
        // The handle and the fill tell the volume; nothing on the slider reads as a figure.
        for (const std::string& text : testsupport::shownTexts(*slider))
            EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos) << text;
    }
    // Dragged to a fifth, the music slider shows a fifth and still no figure.
    const rt::Rectangle b = testsupport::stageBounds(*menu->soundBgmSlider->dummyWidthMC());
    w.h.pointerDown(b.x + b.width / 2, b.y + b.height / 2);
    frames(*menu, 2);
    w.h.pointerMove(b.x + b.width / 5, b.y + b.height / 2);
    frames(*menu, 2);
    w.h.pointerUp(b.x + b.width / 5, b.y + b.height / 2);
    frames(*menu, 2);
    EXPECT_NEAR(w.root->soundMaster->bgmVol(), 0.2, 0.011);
    // The handle is compared with the volume actually stored, not with 0.2, so a small rounding in
    // the drag doesn't count against the drawing.
    EXPECT_NEAR(drawnAt(*menu->soundBgmSlider), w.root->soundMaster->bgmVol(), 0.01);
    EXPECT_TRUE(testsupport::shownTexts(*menu->soundBgmSlider).empty());
}

TEST_F(MenuWorld, SmallDialogsLatchAndShowTheirCounts) {
    start();
    // With no tickets and no maximum the dialog still shows its zeros, "0枚" and "0/0枚".
    w.sm().adSkipTicketOtameshi = 0;
    w.sm().adSkipTicketStock = 0;
    w.sm().adSkipTicketMax = 0;
    auto tickets = open<MenuHaveTicketPop>();
    EXPECT_EQ(tickets->otameshiNumText->text(), "0枚");
    EXPECT_EQ(tickets->skipTicketNumText->text(), "0/0枚");
    tapNamed(w.h, *tickets->_mc, "closeBtn");
    w.h.step();
    EXPECT_EQ(tickets->buttonFlg, MenuHaveTicketPop::BTN_CLOSE);
    // The dialog stays on the root until TearDown; hiding it keeps it out of the way of the taps
    // meant for the next one.
    tickets->setVisible(false);

    auto line = open<LineAtPop>();
    tapNamed(w.h, *line->_mc, "lineAtBtn");
    w.h.step();
    EXPECT_EQ(line->buttonFlg, LineAtPop::BTN_LINE_AT);
    line->setVisible(false);

    auto sonota = open<MenuSonotaPop>();
    const std::pair<const char*, int> buttons[] = {
        {"closeBtn", 1}, {"asobikataBtn", 2}, {"kiyakuBtn", 4}, {"haveTicketBtn", 8}, {"otoiawaseBtn", 16}};
    for (auto [name, bit] : buttons) {
        sonota->buttonFlg = 0;
        tapNamed(w.h, *sonota->_mc, name);
        w.h.step();
        EXPECT_EQ(sonota->buttonFlg, bit) << name;
    }
}

// The pictures are for looking at: the test itself checks only that each file could be saved. Each
// dialog is hidden before the next opens, or it would show in the following picture.
TEST_F(MenuWorld, Drawn) {
    start(true);
    w.sm().soundBgmFlg = StatusManager::SOUND_OFF;
    auto menu = open<MenuPop>();
    shot("menu-music-off");
    menu->setVisible(false);
    auto sonota = open<MenuSonotaPop>();
    shot("menu-sonota");
    sonota->setVisible(false);
    // The counts differ from each other (2, 1 and 5), so a swapped figure would be visible in the
    // picture.
    w.sm().adSkipTicketOtameshi = 2;
    w.sm().adSkipTicketStock = 1;
    w.sm().adSkipTicketMax = 5;
    auto t = open<MenuHaveTicketPop>();
    shot("menu-tickets");
    t->setVisible(false);
    auto l = open<LineAtPop>();
    shot("line-at");
    l->setVisible(false);
    auto n = open<NoAdPop>();
    shot("no-ad");
    n->setVisible(false);
    auto s = open<SkipTicketSyoukaiPop>();
    shot("skip-ticket-syoukai");
}

}  // namespace

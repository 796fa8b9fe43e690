// The save error screen as the player sees it: drawn from the shipped library over the
// game, tapped through the headless runtime's pointer input, and rendered once to a PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/input/MouseEvent.h"
#include "engine/platform/headless/Headless.h"
#include "engine/platform/render/SdlRenderer.h"
#include "support/SaveStoreFixture.h"
#include "support/Taps.h"
#include "support/TempDir.h"
#include "system/SaveErrorDisplay.h"

namespace {

using storage_test::writeFile;

constexpr const char* USE_BACKUP = "バックアップデータを使う";
constexpr const char* RESTORED =
    "バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。";

// The lines of a message as a text field holds them.
std::string fieldText(const SaveErrorScreen& screen) {
    // The separator goes before every line but the first, so the lines a and b become "a\rb" and
    // an empty list gives an empty string. This matches how the field hands back its own line
    // breaks.
    std::string out;
    const auto lines = screen.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "\r" : "") + lines[i];
    return out;
}

// Sizes fitted by scaling land within a hair of the asked ones.
void expectCovers(const rt::Rectangle& actual, const rt::Rectangle& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

using testsupport::centreOf;

// Adds a headless runtime and a root sprite on its stage to the save store fixture. Tests change
// suspended or size and step a frame; the view sees the new values because it gets them through
// callbacks that read these fields.
class SaveErrorDisplayScreenTest : public save_test::SaveStoreTest {
  protected:
    rt::Headless h;
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    bool suspended = false;
    // Taller than the 640x1120 area of the layout: 1270 - 1120 = 150 extra, shared as 75 above and
    // 75 below, so the visible part runs from y = -75 to 1195.
    SaveErrorDisplay::DisplaySize size{640, 1270};

    SaveErrorDisplayScreenTest() { rt::Stage::of(h.runtime()).addChild(root); }

    std::shared_ptr<SaveErrorDisplay> display() {
        return std::make_shared<SaveErrorDisplay>(
            root, [this] { return suspended; }, [this] { return size; });
    }

    // A save that will not open and is newer than its backup: the screen asks to use the backup.
    std::unique_ptr<MySqlLite> openBrokenSave(const std::shared_ptr<SaveErrorDisplay>& view) {
        {
            // This store lives in its own block so that it is closed before the file under it is
            // overwritten. The backup is taken after the flush, so it holds level 7, which a later
            // restore has to bring back.
            auto so = open();
            so->data.set("level", 7);
            EXPECT_TRUE(so->flush());
            EXPECT_TRUE(so->backupEXE());
        }
        // 4096 bytes of 'x' carry no database header, so the save cannot be opened, while the
        // backup stays whole. Moving the file's time forward afterwards is what makes the save the
        // newer of the two.
        writeFile(savePath(), std::string(4096, 'x'));
        shiftTime(savePath(), 5000);
        auto env = environment();
        // The view has to be in the environment before the store is built, since the constructor
        // opens the save and callers expect the screen to be up as soon as it returns.
        env.errorView = view;
        return std::make_unique<MySqlLite>("vemo", env);
    }

    // One frame runs after the press and another after the release, so the two fall into different
    // frames, as with a real finger.
    void tapAt(const rt::Point& p) {
        h.pointerDown(p.x, p.y);
        h.step();
        h.pointerUp(p.x, p.y);
        h.step();
    }
};

TEST_F(SaveErrorDisplayScreenTest, TheScreenShowsTheMessageAndTheButtonOverTheWholeDisplay) {
    auto view = display();
    rt::LogCapture quiet;
    auto so = openBrokenSave(view);
    const auto& screen = so->oneSQL().errorScreen();
    ASSERT_TRUE(screen.shown());
    ASSERT_EQ(screen.buttonLabel(), USE_BACKUP);

    ASSERT_EQ(view->node()->parent(), root.get());
    EXPECT_TRUE(view->node()->visible());
    EXPECT_EQ(root->getChildIndex(view->node().get()), root->numChildren() - 1);
    // The field shows the lines of the message, markup taken out.
    EXPECT_EQ(view->messageField()->text(), fieldText(screen));
    EXPECT_EQ(view->messageField()->defaultTextFormat().size, 24);
    EXPECT_EQ(view->messageField()->defaultTextFormat().font, "_ゴシック");
    EXPECT_TRUE(view->button()->visible());
    EXPECT_EQ(view->buttonLabel()->text(), USE_BACKUP);

    // An opaque background over everything the window shows.
    auto* bg = dynamic_cast<rt::Shape*>(view->background());
    ASSERT_NE(bg, nullptr);
    expectCovers(bg->getBounds(root.get()), {0, -75, 640, 1270});
    // An empty list would let the loop below pass without looking at anything, so it is ruled out
    // first.
    ASSERT_FALSE(bg->graphics().fills().empty());
    for (const auto& fill : bg->graphics().fills()) EXPECT_EQ(fill.alpha, 1);

    // The message is 540 wide with 50 on either side; the button lies under it, 20 larger
    // than its label each way.
    const rt::Rectangle text = view->messageField()->getBounds(root.get());
    EXPECT_EQ(text.x, 50);
    EXPECT_EQ(text.width, 540);
    EXPECT_GE(text.height, view->messageField()->textHeight());
    const rt::Rectangle button = view->button()->getBounds(root.get());
    EXPECT_GT(button.y, text.y + text.height);
    EXPECT_LE(button.y + button.height, 1120 + 75);
    EXPECT_NEAR(button.width, view->buttonLabel()->boxWidth() + 20, 1e-3);
    EXPECT_NEAR(button.height, view->buttonLabel()->boxHeight() + 20, 1e-3);
    EXPECT_GE(view->buttonLabel()->boxWidth(), view->buttonLabel()->textWidth());
    EXPECT_NEAR(button.x + button.width / 2, 320, 0.05);
}

TEST_F(SaveErrorDisplayScreenTest, TheBackgroundFollowsTheDisplaySizeOnceItIsKnown) {
    struct Case {
        SaveErrorDisplay::DisplaySize size;
        rt::Rectangle bounds;
    };
    // The background stays centred on the 640x1120 area: 840 wide leaves 200 over, so x starts at
    // -100; 1270 high leaves 150 over, so y starts at -75.
    const Case cases[] = {
        {{640, 1120}, {0, 0, 640, 1120}},
        {{640, 1270}, {0, -75, 640, 1270}},
        {{840, 1120}, {-100, 0, 840, 1120}},
    };
    // Shown at start-up, before the display's size is known; each frame fits it again.
    size = {640, 1120};
    auto view = display();
    SaveErrorScreen screen;
    screen.setView(view);
    screen.show("マスターデータが存在しません");
    EXPECT_FALSE(view->button()->visible());
    for (const auto& c : cases) {
        size = c.size;
        h.step();
        SCOPED_TRACE(std::to_string(c.size.width) + "x" + std::to_string(c.size.height));
        expectCovers(view->background()->getBounds(root.get()), c.bounds);
    }
}

TEST_F(SaveErrorDisplayScreenTest, TappingTheButtonRestoresTheBackupAndShowsTheOutcome) {
    auto view = display();
    rt::LogCapture quiet;
    auto so = openBrokenSave(view);
    const auto& screen = so->oneSQL().errorScreen();
    ASSERT_TRUE(view->button()->visible());

    tapAt(centreOf(*view->button()));
    EXPECT_EQ(so->oneSQL().backFlg(), 1);
    EXPECT_EQ(screen.message(), RESTORED);
    EXPECT_EQ(view->messageField()->text(), fieldText(screen));
    EXPECT_FALSE(view->button()->visible());
    // rowsOf gives type and value per key. The 7 is what openBrokenSave stored before its backup,
    // so finding it in the save file shows that the restore reached the disk and not just the
    // screen.
    EXPECT_EQ(rowsOf(savePath())["level"], (std::pair<std::string, std::string>{"P", "7"}));
}

TEST_F(SaveErrorDisplayScreenTest, APressThatSlidesOffTheButtonDoesNothing) {
    auto view = display();
    rt::LogCapture quiet;
    auto so = openBrokenSave(view);
    const rt::Point on = centreOf(*view->button());
    h.pointerDown(on.x, on.y);
    h.step();
    // The release keeps the x of the press but lies at y 20, away from the button. Press and
    // release on different objects make no click, so neither the restore nor a change of screen
    // may follow.
    h.pointerUp(on.x, 20);
    h.step();
    EXPECT_EQ(so->oneSQL().backFlg(), 0);
    EXPECT_EQ(so->oneSQL().errorScreen().buttonLabel(), USE_BACKUP);
}

TEST_F(SaveErrorDisplayScreenTest, TheScreenTakesEveryTapMeantForTheGameBeneath) {
    auto gameButton = std::make_shared<rt::Sprite>();
    gameButton->graphics().beginFill(0xff0000);
    // The game's button fills the whole visible display, so a tap that gets past the screen
    // anywhere is counted.
    gameButton->graphics().drawRect(0, -75, 640, 1270);
    int gameTaps = 0;
    gameButton->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++gameTaps; });
    root->addChild(gameButton);

    auto view = display();
    SaveErrorScreen screen;
    screen.setView(view);
    screen.show("データの書き込みに失敗しました。");
    for (const rt::Point p : {rt::Point{5, -70}, rt::Point{320, 560}, rt::Point{630, 1190}}) tapAt(p);
    EXPECT_EQ(gameTaps, 0);
}

TEST_F(SaveErrorDisplayScreenTest, ItIsRaisedAboveLaterDialogsEveryFrameExceptWhileSuspended) {
    auto view = display();
    SaveErrorScreen screen;
    screen.setView(view);
    screen.show("マスターデータが存在しません");
    auto isOnTop = [&] { return root->getChildIndex(view->node().get()) == root->numChildren() - 1; };
    ASSERT_TRUE(isOnTop());

    // The new sprite plays a dialog opened after the screen. addChild puts it last, so the screen
    // is covered until the next frame raises it again.
    root->addChild(std::make_shared<rt::Sprite>());
    EXPECT_FALSE(isOnTop());
    h.step();
    EXPECT_TRUE(isOnTop());

    suspended = true;
    root->addChild(std::make_shared<rt::Sprite>());
    h.step(3);
    EXPECT_FALSE(isOnTop());
    suspended = false;
    h.step();
    EXPECT_TRUE(isOnTop());
}

TEST_F(SaveErrorDisplayScreenTest, NothingShowsWhileTheSaveIsFine) {
    auto view = display();
    auto env = environment();
    env.errorView = view;
    MySqlLite so("vemo", env);
    h.step(2);
    // The node joins the root only once there is something to show, so with a sound save the
    // display adds no child at all.
    EXPECT_EQ(view->node()->parent(), nullptr);
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_FALSE(view->node()->visible());
}

TEST_F(SaveErrorDisplayScreenTest, AStatementErrorShowsNoSqlText) {
    auto view = display();
    auto env = environment();
    env.errorView = view;
    MySqlLite so("vemo", env);
    rt::LogCapture log;
    EXPECT_FALSE(so.selectAction("SELECT secret_column FROM no_such_table"));
    // The player gets a heading, a ruled line, an empty line and a number; the table's name from
    // the failing statement is found in the log instead.
    EXPECT_EQ(view->messageField()->text(), "SQLエラー\r-------------------\r\r1");
    EXPECT_TRUE(log.contains("no_such_table"));
}

TEST_F(SaveErrorDisplayScreenTest, AButtonOutlivingItsScreenDoesNothingWhenTapped) {
    auto view = display();
    int presses = 0;
    {
        SaveErrorScreen screen;
        screen.setView(view);
        screen.show("one", "押す", [&] { ++presses; });
        tapAt(centreOf(*view->button()));
        EXPECT_EQ(presses, 1);
    }
    // The view and its button are still there, but the screen that was given the handler was
    // destroyed at the end of the block. The count stays 1, so the button no longer reaches the
    // handler.
    tapAt(centreOf(*view->button()));
    EXPECT_EQ(presses, 1);
}

TEST_F(SaveErrorDisplayScreenTest, AScreenLeftOnTheRootByItsDisplayStaysInert) {
    int presses = 0;
    SaveErrorScreen screen;
    auto view = display();
    screen.setView(view);
    screen.show("one", "押す", [&] { ++presses; });
    // The position and the node are taken while the view exists, because both are needed after it
    // is released. The screen is then detached before the test drops its own pointer.
    const rt::Point button = centreOf(*view->button());
    std::shared_ptr<rt::MovieClip> node = view->node();
    screen.setView(nullptr);
    view.reset();
    ASSERT_EQ(node->parent(), root.get());
    tapAt(button);
    h.step(2);
    EXPECT_EQ(presses, 0);
}

TEST_F(SaveErrorDisplayScreenTest, TheTabAfterTheErrorCodeIsDrawnAsRoomNotAsAGlyph) {
    // The renderer's fonts measure the text, as in the window.
    rt::SdlRenderer renderer(h.runtime(), 640, 1120);
    auto view = display();
    rt::LogCapture quiet;
    auto so = openBrokenSave(view);
    // Guards the premise: the message really holds a full-width space followed by a tab, or the
    // checks below would prove nothing.
    ASSERT_NE(so->oneSQL().errorScreen().message().find("\u3000\t"), std::string::npos);
    h.step();
    renderer.renderFrame();

    const rt::TextLine* codeLine = nullptr;
    for (const auto& line : view->messageField()->lines()) {
        for (const auto& piece : line.pieces)
            EXPECT_EQ(piece.text.find('\t'), std::string::npos) << piece.text;
        if (!line.pieces.empty() && line.pieces[0].text.find("エラーコード") != std::string::npos)
            codeLine = &line;
    }
    ASSERT_NE(codeLine, nullptr);
    ASSERT_GE(codeLine->pieces.size(), 2u);
    const auto& code = codeLine->pieces[0];
    const auto& after = codeLine->pieces[1];
    EXPECT_TRUE(code.text.ends_with("\u3000"));
    EXPECT_TRUE(after.text.starts_with("セーブデータ"));
    // What follows the tab starts at the next stop (every two characters of the 24 size).
    const double fromLineStart = after.x - codeLine->x;
    // Stops lie 2 x 24 = 48 apart, and an offset of 0 would also pass the check for whole stops,
    // so this first makes sure the second piece starts beyond the end of the first.
    EXPECT_GT(fromLineStart, code.width);
    EXPECT_NEAR(std::fmod(fromLineStart, 48), 0, 1e-6);
}

TEST_F(SaveErrorDisplayScreenTest, RendersOverTheGame) {
    const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "save-error";
    std::filesystem::create_directories(dir);
    rt::SdlRenderer renderer(h.runtime(), 640, 1120);
    // Something of the game underneath, which must not show through.
    auto game = std::make_shared<rt::Sprite>();
    game->graphics().beginFill(0xff0000);
    game->graphics().drawRect(0, 0, 640, 1120);
    root->addChild(game);

    auto view = display();
    rt::LogCapture quiet;
    auto so = openBrokenSave(view);
    h.step();
    renderer.renderFrame();
    ASSERT_TRUE(renderer.savePng((dir / "screen.png").string()));

    EXPECT_EQ(renderer.pixel(2, 2), 0xff0e1a2bu);
    EXPECT_EQ(renderer.pixel(637, 1117), 0xff0e1a2bu);
    const rt::Rectangle button = view->button()->getBounds(root.get());
    // Three pixels in from the button's corner lies in the margin around its label, so this reads
    // the button's fill and not a letter.
    EXPECT_EQ(renderer.pixel(static_cast<int>(button.x) + 3, static_cast<int>(button.y) + 3), 0xff2f80c8u);
    // The message is drawn: some of its pixels are light.
    const rt::Rectangle text = view->messageField()->getBounds(root.get());
    // Every second pixel in both directions is sampled across the 540 wide text. The low byte of
    // the background is 0x2b, far below 0xc0, so plain background is not counted as light.
    int light = 0;
    for (int y = static_cast<int>(text.y); y < static_cast<int>(text.y + text.height); y += 2)
        for (int x = 50; x < 590; x += 2)
            if ((renderer.pixel(x, y) & 0xff) > 0xc0) ++light;
    EXPECT_GT(light, 500);
    EXPECT_LE(text.y + text.height, button.y);
    EXPECT_LE(button.y + button.height, 1120);
}

}  // namespace

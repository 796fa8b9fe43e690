/*
 * Checks that the clipboard keeps its text in memory while SDL video is down and goes through the
 * system clipboard in both directions once video is up.
 */
#include "engine/device/Clipboard.h"

// The test suite is not given SDL's include path; the engine links SDL for it.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

TEST(Clipboard, WithoutVideoTheTextIsKeptInMemory) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    rt::Clipboard c;
    EXPECT_EQ(c.text(), "");
    c.setText("ベルモラ\nhttps://example.com/qm-vemo");
    EXPECT_EQ(c.text(), "ベルモラ\nhttps://example.com/qm-vemo");
    c.setText("");
    EXPECT_EQ(c.text(), "");
}

TEST(Clipboard, WithVideoUpTheSystemClipboardIsUsed) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video driver: " << SDL_GetError();
    struct Quit {
        // Runs on every way out of the test, a failed ASSERT included, so video does not stay up
        // for a test that requires it down.
        ~Quit() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    } quit;
    rt::Clipboard c;
    c.setText("copied by the game");
    char* sys = SDL_GetClipboardText();
    ASSERT_NE(sys, nullptr);
    EXPECT_STREQ(sys, "copied by the game");
    SDL_free(sys);
    SDL_SetClipboardText("copied elsewhere");
    EXPECT_EQ(c.text(), "copied elsewhere");
}

}  // namespace

#pragma once
// The first set-up dialogs over the real root, hosted by a small scene that opens the
// confirmations the way the scene of play does and records what the dialogs ask of it. A
// renderer made before the root draws the recipe bitmaps, so that pictures can be saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Main.h"
#include "Pop/FirstSetupActs.h"
#include "Pop/FirstSetupKakuninPop.h"
#include "Pop/FirstSetupPop.h"
#include "Pop/FirstSoubiKakuninPop.h"
#include "Pop/FirstSoubiPop.h"
#include "Pop/PopHost.h"
#include "Pop/SetupScene.h"
#include "engine/platform/render/SdlRenderer.h"
#include "lib/Pro.h"
#include "lib/StatusManager.h"
#include "support/GameWorld.h"
#include "support/Taps.h"

namespace testsupport {

class SetupWorld : public ::testing::Test, public SetupScene {
  protected:
    Main& start(bool pictures = false) {
        if (pictures) renderer = std::make_unique<rt::SdlRenderer>(w.h.runtime(), 640, 1120);
        Main& root = w.start();
        host = std::make_unique<PopHost>(
            [this](const std::shared_ptr<rt::DisplayObject>& p) { w.root->addChild(p); });
        host->add(nameEntry, {.act = [this](FirstSetupPop& p) { FirstSetupActs::nameEntry(p, *this); }});
        host->add(nameKakunin,
                  {.act = [this](FirstSetupKakuninPop& p) { FirstSetupActs::nameKakunin(p, *this); }});
        host->add(outfitChoice, {.act = [this](FirstSoubiPop& p) { FirstSetupActs::outfit(p, *this); }});
        host->add(outfitKakunin, {.act = [this](FirstSoubiKakuninPop& p) {
                      FirstSetupActs::outfitKakunin(p, outfitChoice.get(), *this);
                  }});
        return root;
    }
    void TearDown() override {
        host.reset();
        renderer.reset();
    }

    // SetupScene.
    bool hasFirstSetupKakuninPop() const override { return nameKakunin != nullptr; }
    void openFirstSetupKakuninPop(const std::string& name) override {
        ++nameKakuninOpened;
        if (auto* p = host->open(nameKakunin, [] { return std::make_shared<FirstSetupKakuninPop>(); }))
            p->startPop(name);
        opening = true;
    }
    void fadeStart(int type, double seconds) override { fades.push_back({type, seconds}); }
    bool hasFirstSoubiKakuninPop() const override { return outfitKakunin != nullptr; }
    void openFirstSoubiKakuninPop(int setNo) override {
        if (auto* p = host->open(outfitKakunin, [] { return std::make_shared<FirstSoubiKakuninPop>(); }))
            p->startPop(setNo);
        opening = true;
    }
    void soubiPopEnd() override { ++soubiEnds; }

    FirstSetupPop& openNameEntry() {
        host->open(nameEntry, [] { return std::make_shared<FirstSetupPop>(); });
        nameEntry->startPop();
        settle();
        return *nameEntry;
    }
    FirstSoubiPop& openOutfit() {
        host->open(outfitChoice, [] { return std::make_shared<FirstSoubiPop>(); });
        outfitChoice->startPop();
        settle();
        return *outfitChoice;
    }
    // One frame of the runtime, then the host's visit of the dialogs.
    void frame() {
        w.h.step();
        host->poll();
        // A dialog opened in this frame is let play its open run, as a player sees it open.
        if (opening) {
            opening = false;
            frames(7);
        }
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // The open runs played out.
    void settle() { frames(8); }
    // Presses decide of the open name entry as the player does.
    void decideName() {
        tapNamed(w.h, *nameEntry->_mc, "ketteiBtn");
        frame();
    }
    // Text committed by the keyboard, delivered in the next frame.
    void type(const std::string& utf8) {
        w.h.runtime().queueInput(rt::TextInput{utf8});
        frame();
    }
    std::string shot(const std::string& name) {
        const auto dir = std::filesystem::path(VELMORA_TEST_TMP) / "menus";
        std::filesystem::create_directories(dir);
        const auto path = (dir / (name + ".png")).string();
        renderer->renderFrame();
        EXPECT_TRUE(renderer->savePng(path));
        return path;
    }

    struct Fade {
        int type;
        double seconds;
    };
    GameWorld w;
    std::unique_ptr<rt::SdlRenderer> renderer;
    std::unique_ptr<PopHost> host;
    std::shared_ptr<FirstSetupPop> nameEntry;
    std::shared_ptr<FirstSetupKakuninPop> nameKakunin;
    std::shared_ptr<FirstSoubiPop> outfitChoice;
    std::shared_ptr<FirstSoubiKakuninPop> outfitKakunin;
    int nameKakuninOpened = 0;
    std::vector<Fade> fades;
    int soubiEnds = 0;
    bool opening = false;
};

}  // namespace testsupport

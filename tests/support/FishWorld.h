#pragma once
// The real application root started headless up to its title, so fish figures read the shipped
// fish tables, bitmaps and symbols, and a fresh save where no fish was ever caught.
#include <gtest/gtest.h>

#include <memory>

#include "Main.h"
#include "TitleScene.h"
#include "engine/display/Stage.h"
#include "engine/net/ScriptedTransport.h"
#include "lib/Pro.h"
#include "scene/MainScene.h"
#include "support/ShellWorld.h"
#include "system/SceneController.h"

namespace fishtest {

class FishWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        server = rt::ScriptedTransport::install(w.h.runtime());
        server->answer("/api_v1/get_time.php",
                       rt::ScriptedTransport::Answer::ok("result=OK1&time=1767225600"));
        MainSettings s;
        s.titleSceneClass = Main::gameTitleScene();
        s.mainSceneClass = Main::gameMainScene();
        adjust(s);
        root = Main::create(s);
        rt::Stage::of(w.h.runtime()).addChild(root);
        for (int i = 0; i < 400 && !title; ++i) {
            title = dynamic_cast<TitleScene*>(root->sceneController->getStartScene());
            if (!title) w.h.step();
        }
        ASSERT_NE(title, nullptr);
    }
    // A fixture may change the settings, such as the tables read, before the root starts.
    virtual void adjust(MainSettings&) {}
    Tables& tables() { return root->pro->dataTables; }
    StatusManager& status() { return root->pro->statusManager; }

    testsupport::ShellWorld w;
    std::shared_ptr<rt::ScriptedTransport> server;
    std::shared_ptr<Main> root;
    TitleScene* title = nullptr;
};

}  // namespace fishtest

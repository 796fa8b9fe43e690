#pragma once
// The least world the application root starts in with its save on disk: a headless runtime with
// a private storage folder, the shipped content (or another application directory: its tables and
// master copy) and the shipped sounds on the virtual backend.
#include <filesystem>
#include <memory>
#include <random>
#include <utility>

#include "Main.h"
#include "engine/display/Stage.h"
#include "engine/media/SoundLibrary.h"
#include "engine/media/SoundMixer.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/headless/Headless.h"
#include "engine/storage/Storage.h"
#include "scene/MainScene.h"
#include "support/StubScene.h"
#include "system/Loading.h"
#include "system/MainShori.h"
#include "system/SceneController.h"

namespace testsupport {

class ShellWorld {
  public:
    explicit ShellWorld(std::filesystem::path dir = {}, std::filesystem::path applicationDir = {}) {
        if (dir.empty()) {
            dir = std::filesystem::temp_directory_path() /
                  ("velmora-shell-" + std::to_string(std::random_device{}()));
            ownsDir_ = true;
        }
        dir_ = dir;
        std::filesystem::create_directories(dir_);
        rt::Runtime* rtp = &h.runtime();
        if (applicationDir.empty()) applicationDir = rt::Storage::defaultApplicationDirectory();
        h.runtime().provide(
            std::make_shared<rt::Storage>(rt::StorageSettings{applicationDir, dir_},
                                          [rtp](std::function<void()> t) { rtp->post(std::move(t)); }));
        auto sounds = std::make_shared<rt::SoundLibrary>(
            rt::SoundLibrary::loadDirectory(rt::Storage::defaultApplicationDirectory() / "sounds"));
        rt::SoundMixer::install(h.runtime(), sounds, rt::SoundBackendKind::Virtual);
        MainShori::chudanSystemFlg = false;
        MainShori::kuroobiFlg = false;
    }
    ~ShellWorld() {
        root.reset();
        if (ownsDir_) std::filesystem::remove_all(dir_);
    }
    // The game's own root on the stage: its title and its scene of play, against a scripted
    // server that answers the title's launch check, the server time and the install ping; the
    // scene of play makes its fields with `makeField` (the game's own field classes when empty).
    std::shared_ptr<Main> startTheGame(MainSettings::FieldMaker makeField = {}) {
        using Answer = rt::ScriptedTransport::Answer;
        server = rt::ScriptedTransport::install(h.runtime());
        server->answer("/api_v1/app_launch.php",
                       Answer::ok("result=OK1&time=1767225600&qm_user_id=AbCdEfGh12345678&send_debug=0"));
        server->answer("/api_v1/get_time.php", Answer::ok("result=OK1&time=1767225600"));
        server->answer("/install/vemo_install.php", Answer::ok("result=OK1"));
        MainSettings s;
        s.titleSceneClass = Main::gameTitleScene();
        s.mainSceneClass = Main::gameMainScene();
        s.makeField = std::move(makeField);
        root = Main::create(s);
        rt::Stage::of(h.runtime()).addChild(root);
        return root;
    }
    std::shared_ptr<Main> start() {
        MainSettings s;
        s.titleSceneClass = SceneClass::of<StubScene>("TitleScene");
        s.mainSceneClass = SceneClass::of<MainScene>("MainScene");
        root = Main::create(s);
        return root;
    }
    const std::filesystem::path& dir() const { return dir_; }

    // The scene of play `app` starts next, other than `before`, once its loading has gone; null
    // when none comes within `frames`. The old scene is known by a weak reference, not by its
    // address alone: the new one may be built where the old one stood.
    MainScene* nextPlayScene(Main& app, MainScene* before, int frames = 900) {
        std::weak_ptr<rt::DisplayObject> old;
        if (before) old = before->weak_from_this();
        for (int i = 0; i < frames; ++i) {
            auto* s = dynamic_cast<MainScene*>(app.sceneController->getStartScene());
            const bool isNew = s && (!before || old.expired() || s != before);
            if (isNew && !app.sceneController->loading().isShown()) return s;
            h.step(1);
        }
        return nullptr;
    }

    rt::Headless h;
    std::shared_ptr<Main> root;
    std::shared_ptr<rt::ScriptedTransport> server;  // made by startTheGame

  private:
    std::filesystem::path dir_;
    bool ownsDir_ = false;
};

}  // namespace testsupport

// The game program: parses the command line, builds the runtime and starts the game's root.
#include <array>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Main.h"
#include "content/ContentValidator.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "engine/platform/App.h"

namespace {

rt::AppIdentity gameIdentity() {
    rt::AppIdentity id;
    id.programName = "velmora";
    id.windowTitle = "Velmora";
    id.dataFolder = "velmora";
    return id;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        bool checkContent = false;
        MainSettings settings;
        const std::array<rt::AppSwitch, 2> switches{{
            {"--server", "HOST:PORT",
             [&](std::string_view v) {
                 if (v.empty()) throw std::invalid_argument("--server: expected HOST:PORT");
                 settings.domain = std::string(v);
             }},
            {"--check-content", "", [&](std::string_view) { checkContent = true; }},
        }};
        rt::AppOptions options = rt::parseAppOptions(argc, argv, gameIdentity(), switches);
        if (checkContent) return runContentCheck(options.contentDir, std::cout);
        settings.titleSceneClass = Main::gameTitleScene();
        settings.mainSceneClass = Main::gameMainScene();
        rt::App app(std::move(options));
        std::shared_ptr<Main> root;
        int code = app.run([&](rt::Runtime& rt) {
            root = Main::create(settings);
            rt::Stage::of(rt).addChild(root);
        });
        // The root goes before the runtime it stands on.
        if (root && root->parent()) root->parent()->removeChild(root.get());
        root.reset();
        return code;
    } catch (const std::invalid_argument& e) {
        std::cerr << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        rt::Log::error(std::string("[Main] ") + e.what());
        return 1;
    }
}

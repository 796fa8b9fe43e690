// The game program: parses the command line, builds the runtime and starts the game's root.
#include "Main.h"

#include <exception>
#include <iostream>

#include "TextManager.h"
#include "engine/assets/Library.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "engine/platform/App.h"
#include "field/FieldLayoutCheck.h"
#include "lib/ContentValidator.h"

int main(int argc, char** argv) {
    try {
        rt::AppOptions options = rt::parseAppOptions(argc, argv);
        if (options.checkContent) {
            const bool tables = validateContent(std::cout);
            rt::Library library;
            library.loadDirectory(rt::Library::defaultDirectory());
            const bool layouts =
                checkFieldLayouts(std::cout, TextManager::installationDirectoryReader(), library);
            return tables && layouts ? 0 : 1;
        }
        MainSettings settings;
        if (!options.server.empty()) settings.domain = options.server;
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

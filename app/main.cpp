// The game program: parses the command line, builds the runtime and starts the game's root.
#include "Main.h"

#include <array>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "InputScript.h"
#include "Route.h"
#include "contentcheck/ContentValidator.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "engine/geom/Geom.h"
#include "engine/platform/App.h"
#include "field/FieldStart.h"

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
        int startField = 0;
        int startArea = 0;
        MainSettings settings;
        auto number = [](std::string_view name, std::string_view v) {
            int n = 0;
            for (char c : v) {
                if (c < '0' || c > '9' || n > 9999)
                    throw std::invalid_argument(std::string(name) + ": expected a number");
                n = n * 10 + (c - '0');
            }
            if (v.empty() || n == 0)
                throw std::invalid_argument(std::string(name) + ": expected a number above 0");
            return n;
        };
        std::string inputFile;
        std::string routeFile, routeFrom;
        RoutePlayer::Settings routeSettings;
        std::optional<rt::Point> startAt;
        const std::array<rt::AppSwitch, 11> switches{{
            {"--server", "HOST:PORT",
             [&](std::string_view v) {
                 if (v.empty()) throw std::invalid_argument("--server: expected HOST:PORT");
                 settings.domain = std::string(v);
             }},
            {"--check-content", "", [&](std::string_view) { checkContent = true; }},
            {"--field", "N", [&](std::string_view v) { startField = number("--field", v); }},
            {"--area", "A", [&](std::string_view v) { startArea = number("--area", v); }},
            {"--input", "FILE", [&](std::string_view v) { inputFile = std::string(v); }},
            {"--route", "FILE", [&](std::string_view v) { routeFile = std::string(v); }},
            {"--route-from", "CHECKPOINT", [&](std::string_view v) { routeFrom = std::string(v); }},
            {"--route-progress", "FILE",
             [&](std::string_view v) { routeSettings.progressFile = std::string(v); }},
            {"--route-shot", "FILE", [&](std::string_view v) { routeSettings.failureShot = std::string(v); }},
            {"--route-kill-at", "FRAME",
             [&](std::string_view v) { routeSettings.killAtFrame = number("--route-kill-at", v); }},
            {"--at", "X,Y",
             [&](std::string_view v) {
                 const auto comma = v.find(',');
                 if (comma == std::string_view::npos)
                     throw std::invalid_argument("--at: expected X,Y (field coordinates)");
                 startAt = rt::Point{static_cast<double>(number("--at", v.substr(0, comma))),
                                     static_cast<double>(number("--at", v.substr(comma + 1)))};
             }},
        }};
        rt::AppOptions options = rt::parseAppOptions(argc, argv, gameIdentity(), switches);
        if (checkContent) return runContentCheck(options.contentDir, std::cout);
        // The game is not played on tables or a master copy it cannot trust.
        if (auto damage = contentDamage(options.contentDir)) {
            std::cerr << "velmora: the content is damaged: " << *damage << '\n';
            return 1;
        }
        if (startArea && !startField) throw std::invalid_argument("--area: needs --field");
        if (startAt && !startField) throw std::invalid_argument("--at: needs --field");
        // --field skips the title: the first scene is the scene of play on that field.
        settings.titleSceneClass = startField ? Main::gameMainScene() : Main::gameTitleScene();
        settings.mainSceneClass = Main::gameMainScene();
        InputScript input;
        if (!inputFile.empty()) {
            std::ifstream in(inputFile);
            if (!in) throw std::invalid_argument("--input: cannot read " + inputFile);
            input = InputScript::parse(in);
        }
        if (!routeFrom.empty() && routeFile.empty())
            throw std::invalid_argument("--route-from: needs --route");
        std::vector<RouteStep> route;
        if (!routeFile.empty()) {
            std::ifstream in(routeFile);
            if (!in) throw std::invalid_argument("--route: cannot read " + routeFile);
            route = Route::parse(in).stepsFrom(routeFrom);
        }
        RoutePlayer routePlayer(std::move(route), routeSettings);
        rt::App app(std::move(options));
        std::shared_ptr<Main> root;
        int code = app.run([&](rt::Runtime& rt) {
            if (!routeFile.empty()) routePlayer.prepare(rt);
            root = Main::create(settings);
            rt::Stage::of(rt).addChild(root);
            if (startField) fieldstart::placeOn(*root, startField, startArea, startAt);
            if (!inputFile.empty()) input.play(rt, rt::Stage::of(rt));
            if (!routeFile.empty()) routePlayer.play(rt, rt::Stage::of(rt));
        });
        // The root goes before the runtime it stands on.
        if (root && root->parent()) root->parent()->removeChild(root.get());
        root.reset();
        routePlayer.release();
        return code;
    } catch (const std::invalid_argument& e) {
        std::cerr << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        rt::Log::error(std::string("[Main] ") + e.what());
        return 1;
    }
}

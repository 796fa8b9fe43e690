#pragma once
// Command-line settings of a program built on the engine: the shell's own switches, and
// the ones a game adds (AppSwitch), parsed together.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// What the program tells the shell about itself.
struct AppIdentity {
    std::string programName = "app";  // in the usage text and in messages
    std::string windowTitle;
    std::string dataFolder = "app";  // the per-user data directory's name
};

// A switch of the program's own, parsed with the shell's switches.
struct AppSwitch {
    std::string name;       // "--server"
    std::string valueName;  // "HOST:PORT"; empty for a switch that takes no value
    // Takes the value (empty for a switch without one); throws std::invalid_argument on bad input.
    std::function<void(std::string_view value)> apply;
};

struct AppOptions {
    AppIdentity identity;
    bool headless = false;
    int frames = -1;                  // frames to run (headless default 48); -1: until exit
    std::string screenshot;           // PNG of the last frame
    std::vector<int> screenshotAt;    // frames to capture…
    std::string screenshotDir = ".";  // …into DIR/frame-F.png
    std::string storageDir;           // private storage (default: the per-user data directory)
    std::string contentDir;           // application directory (default: the build's content/)
    std::string caFile;               // CA file that signs the servers' certificates
    int windowWidth = 405;
    int windowHeight = 720;
    std::optional<uint64_t> seed;
    std::string timeZone;  // empty: the machine's zone
};

// Parses argv; throws std::invalid_argument with a readable message on bad input.
AppOptions parseAppOptions(int argc, const char* const* argv, AppIdentity identity = {},
                           std::span<const AppSwitch> extra = {});
std::string appUsage(const AppIdentity& identity, std::span<const AppSwitch> extra = {});

}  // namespace rt

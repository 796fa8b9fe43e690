#pragma once
// The game program's shell: builds the runtime and its services from the command line,
// then runs frames — in a window paced at the stage's frame rate, or headless on a
// virtual clock as fast as it can (held in real time while a web request is in flight),
// writing screenshots when asked.
#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/platform/AppOptions.h"
#include "engine/platform/DisplayCheck.h"

namespace rt {

class SdlRenderer;
class SoundLibrary;

class App {
  public:
    // A windowed start looks for its display in the environment (DisplayCheck.h); when no
    // window can show, no device is opened and run() says so in one line and returns 1.
    explicit App(
        AppOptions options, EnvironmentLookup environment = [](const char* n) { return std::getenv(n); });
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Runtime& runtime() { return *runtime_; }
    const AppOptions& options() const { return options_; }

    // Calls start once the runtime is ready, then runs until the game exits or for the
    // asked number of frames. Returns the exit code.
    int run(const std::function<void(Runtime&)>& start);

  private:
    void prepareHeadless();
    int runHeadless();
    int runWindow(const std::function<void(Runtime&)>& start);
    void installServices();
    void openSoundDevice();

    AppOptions options_;
    EnvironmentLookup environment_;
    DisplayChoice display_;
    VirtualClock* virtualClock_ = nullptr;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::shared_ptr<SoundLibrary> sounds_;  // prefetched once a device opens
};

}  // namespace rt

#pragma once
// The game program's shell: builds the runtime and its services from the command line,
// then runs frames — in a window paced at the stage's frame rate, or headless on a
// virtual clock as fast as it can (held in real time while a web request is in flight),
// writing screenshots when asked.
#include <functional>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/platform/AppOptions.h"

namespace rt {

class SdlRenderer;

class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Runtime& runtime() { return *runtime_; }
    const AppOptions& options() const { return options_; }

    // Calls start once the runtime is ready, then runs until the game exits (window) or
    // for the asked number of frames (headless). Returns the exit code.
    int run(const std::function<void(Runtime&)>& start);

private:
    void prepareHeadless();
    int runHeadless();
    int runWindow(const std::function<void(Runtime&)>& start);
    void installServices();

    AppOptions options_;
    VirtualClock* virtualClock_ = nullptr;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace rt

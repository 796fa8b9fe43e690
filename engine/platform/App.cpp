#include "engine/platform/App.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <thread>

#include "engine/assets/Library.h"
#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/input/PointerRouter.h"
#include "engine/media/SoundLibrary.h"
#include "engine/media/SoundMixer.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/WebService.h"
#include "engine/platform/QuietAudioDriver.h"
#include "engine/platform/render/Fonts.h"
#include "engine/platform/render/SdlRenderer.h"
#include "engine/storage/Storage.h"

namespace rt {

App::App(AppOptions options, EnvironmentLookup environment)
    : options_(std::move(options)), environment_(std::move(environment)) {
    if (!options_.headless) display_ = chooseDisplay(environment_);
    std::unique_ptr<Clock> clock;
    if (options_.headless) {
        auto vc = std::make_unique<VirtualClock>(SystemClock().unixMs());
        virtualClock_ = vc.get();
        clock = std::move(vc);
    } else {
        clock = std::make_unique<SystemClock>();
    }
    std::unique_ptr<Random> random =
        options_.seed ? std::make_unique<SeededRandom>(*options_.seed) : std::make_unique<SeededRandom>();
    runtime_ = std::make_unique<Runtime>(std::move(clock), std::move(random), Calendar(options_.timeZone));
    installServices();
}

App::~App() {
    renderer_.reset();
    runtime_.reset();
    if (SDL_WasInit(0)) SDL_Quit();
}

void App::installServices() {
    Runtime& rt = *runtime_;
    std::filesystem::path content = options_.contentDir.empty() ? Storage::defaultApplicationDirectory()
                                                                : std::filesystem::path(options_.contentDir);
    Library::setDefaultDirectory((content / "library").string());
    std::filesystem::path storage;
    if (!options_.storageDir.empty()) {
        storage = options_.storageDir;
    } else {
        auto dir = Storage::defaultStorageDirectory(options_.identity.dataFolder);
        if (!dir)
            throw std::runtime_error("no storage directory: " + dir.error().message + "; use --storage DIR");
        storage = dir.value();
    }
    Runtime* rtp = &rt;
    rt.provide(std::make_shared<Storage>(StorageSettings{content, storage},
                                         [rtp](std::function<void()> task) { rtp->post(std::move(task)); }));
    PointerRouter::install(Stage::of(rt));
    Library::wire(rt);
    // Text is measured with the game's font in every mode, so layout never depends on
    // whether frames are drawn.
    rt.provide<TextMeasurer>(std::make_shared<Fonts>());
    rt.setBackKeyDefault([rtp] { rtp->requestExit(0); });
    // Sound: the virtual backend (positions on the clock) headless; a window opens the audio
    // device once it is up (openSoundDevice).
    sounds_ = std::make_shared<SoundLibrary>(SoundLibrary::loadDirectory(content / "sounds"));
    SoundMixer::install(rt, sounds_, SoundBackendKind::Virtual);
    CurlOptions web;
    web.caFile = options_.caFile;
    CurlTransport::install(rt, web);
}

void App::openSoundDevice() {
    // Without a device the mixer says in one line that sounds are silent; the driver
    // library's own messages are kept off the terminal.
    quietAudioDriverMessages();
    SoundMixer& mixer = SoundMixer::install(*runtime_, sounds_, SoundBackendKind::Sdl);
    // Synthesised sounds are rendered when first played; on a device the rest are rendered
    // ahead of need, in idle time, in catalogue order. The virtual backend needs none.
    if (mixer.kind() == SoundBackendKind::Sdl) sounds_->prefetch();
}

int App::run(const std::function<void(Runtime&)>& start) {
    if (!options_.headless) return runWindow(start);
    prepareHeadless();
    start(*runtime_);
    return runHeadless();
}

void App::prepareHeadless() {
    Runtime& rt = *runtime_;
    if (options_.screenshotAt.empty() && options_.screenshot.empty()) return;
    if (SDL_Init(0) != 0) throw std::runtime_error(std::string("SDL_Init: ") + SDL_GetError());
    int w = options_.windowWidth == 405 ? 640 : options_.windowWidth;
    int h = options_.windowHeight == 720 ? 1120 : options_.windowHeight;
    renderer_ = std::make_unique<SdlRenderer>(rt, w, h);
    if (!options_.screenshotAt.empty()) std::filesystem::create_directories(options_.screenshotDir);
    if (!options_.screenshot.empty()) {
        auto parent = std::filesystem::path(options_.screenshot).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent);
    }
}

int App::runHeadless() {
    Runtime& rt = *runtime_;
    const std::set<int> at(options_.screenshotAt.begin(), options_.screenshotAt.end());
    double rate = 24;
    for (int f = 1; f <= options_.frames && !rt.exitRequested(); ++f) {
        if (rt.frameRate() > 0) rate = rt.frameRate();
        const auto frameMs = static_cast<int64_t>(std::llround(1000.0 / rate));
        // A real request in flight holds the clock, so its answer lands on the frame it
        // would in a window.
        WebService::holdClock(rt, virtualClock_->monotonicMs() + frameMs);
        virtualClock_->advance(frameMs);
        const bool capture = at.count(f) || (f == options_.frames && !options_.screenshot.empty());
        rt.setRenderer(capture ? renderer_.get() : nullptr);
        rt.step();
        if (at.count(f)) {
            std::string path =
                (std::filesystem::path(options_.screenshotDir) / ("frame-" + std::to_string(f) + ".png"))
                    .string();
            if (!renderer_->savePng(path)) return 1;
        }
        if (f == options_.frames && !options_.screenshot.empty() && !renderer_->savePng(options_.screenshot))
            return 1;
    }
    rt.setRenderer(nullptr);
    return rt.exitCode();
}

namespace {

uint32_t mapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Keyboard::BACK;
        case SDLK_RETURN:
            return Keyboard::ENTER;
        case SDLK_LEFT:
            return Keyboard::LEFT;
        case SDLK_RIGHT:
            return Keyboard::RIGHT;
        case SDLK_UP:
            return Keyboard::UP;
        case SDLK_DOWN:
            return Keyboard::DOWN;
        case SDLK_MENU:
            return Keyboard::MENU;
        default:
            break;
    }
    if (k >= 'a' && k <= 'z') return static_cast<uint32_t>(k - 'a' + 'A');
    if (k >= 0 && k < 128) return static_cast<uint32_t>(k);
    return 0;
}

}  // namespace

int App::runWindow(const std::function<void(Runtime&)>& start) {
    Runtime& rt = *runtime_;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (display_.missing) {
        Log::error(noDisplayMessage(options_.identity, *display_.missing));
        return 1;
    }
    if (!display_.drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, display_.drivers.c_str());
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        const std::string why = unreachableDisplayReason(environment_, SDL_GetError());
        Log::error(noDisplayMessage(options_.identity, why));
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow(options_.identity.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options_.windowWidth, options_.windowHeight,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(std::string("SDL_CreateWindow: ") + SDL_GetError());
    openSoundDevice();
    renderer_ = std::make_unique<SdlRenderer>(rt, window);
    rt.setRenderer(renderer_.get());
    SDL_StartTextInput();
    start(rt);

    bool active = true;
    std::map<SDL_FingerID, int> fingers;  // finger -> touch id
    auto toStage = [&](double wx, double wy) {
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetWindowSizeInPixels(window, &ow, &oh);
        return renderer_->view().toStage(wx * ow / ww, wy * oh / wh);
    };
    auto lifecycle = [&](bool nowActive) {
        if (nowActive == active) return;
        active = nowActive;
        rt.queueLifecycle(active ? EventType::ACTIVATE : EventType::DEACTIVATE);
    };
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    for (int frame = 1; !rt.exitRequested() && (options_.frames < 0 || frame <= options_.frames); ++frame) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            switch (ev.type) {
                case SDL_QUIT:
                    rt.queueLifecycle(EventType::EXITING);
                    rt.requestExit(0);
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (ev.button.button == SDL_BUTTON_LEFT) {
                        Point p = toStage(ev.button.x, ev.button.y);
                        rt.queueInput(PointerInput{ev.type == SDL_MOUSEBUTTONDOWN ? PointerInput::Kind::Down
                                                                                  : PointerInput::Kind::Up,
                                                   0, p.x, p.y});
                    }
                    break;
                case SDL_MOUSEMOTION: {
                    Point p = toStage(ev.motion.x, ev.motion.y);
                    rt.queueInput(PointerInput{PointerInput::Kind::Move, 0, p.x, p.y});
                    break;
                }
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    int ww = 1, wh = 1;
                    SDL_GetWindowSize(window, &ww, &wh);
                    Point p = toStage(ev.tfinger.x * ww, ev.tfinger.y * wh);
                    if (ev.type == SDL_FINGERDOWN) {
                        int id = 0;
                        std::set<int> used;
                        for (auto& [f, t] : fingers) used.insert(t);
                        while (used.count(id)) ++id;
                        fingers[ev.tfinger.fingerId] = id;
                    }
                    auto it = fingers.find(ev.tfinger.fingerId);
                    if (it == fingers.end()) break;
                    auto kind = ev.type == SDL_FINGERDOWN ? PointerInput::Kind::Down
                                : ev.type == SDL_FINGERUP ? PointerInput::Kind::Up
                                                          : PointerInput::Kind::Move;
                    rt.queueInput(PointerInput{kind, it->second, p.x, p.y});
                    if (ev.type == SDL_FINGERUP) fingers.erase(it);
                    break;
                }
                case SDL_KEYDOWN:
                case SDL_KEYUP:
                    if (uint32_t code = mapKey(ev.key.keysym.sym))
                        rt.queueInput(KeyInput{ev.type == SDL_KEYDOWN, code, 0});
                    break;
                case SDL_TEXTINPUT:
                    rt.queueInput(TextInput{ev.text.text});
                    break;
                case SDL_WINDOWEVENT:
                    switch (ev.window.event) {
                        case SDL_WINDOWEVENT_MINIMIZED:
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                            lifecycle(false);
                            break;
                        case SDL_WINDOWEVENT_RESTORED:
                        case SDL_WINDOWEVENT_FOCUS_GAINED:
                            lifecycle(true);
                            break;
                        case SDL_WINDOWEVENT_LEAVE:
                            rt.queueInput(PointerInput{PointerInput::Kind::Leave, 0, -1, -1});
                            break;
                        case SDL_WINDOWEVENT_EXPOSED:
                        case SDL_WINDOWEVENT_SIZE_CHANGED:
                            // What the window showed may be lost: the next frame is drawn whole.
                            renderer_->invalidate();
                            break;
                        default:
                            break;
                    }
                    break;
                default:
                    break;
            }
        }
        rt.step();
        // At frame rate 0 the game is suspended: keep stepping slowly for input and timers.
        double fps = rt.frameRate() > 0 ? rt.frameRate() : 10;
        next += std::chrono::microseconds(static_cast<int64_t>(1e6 / fps));
        auto now = clock::now();
        if (next > now) {
            // Transfers in flight move on while the frame waits (not once a frame), so an
            // answer lands on the first frame after it came, as it does headless.
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - now).count();
            WebService::holdClock(rt, rt.clock().monotonicMs() + wait);
            std::this_thread::sleep_until(next);
        } else {
            next = now;  // late: don't try to catch up
        }
    }
    rt.setRenderer(nullptr);
    renderer_.reset();
    SDL_DestroyWindow(window);
    return rt.exitCode();
}

}  // namespace rt

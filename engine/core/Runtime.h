#pragma once
// The runtime: one thread, frame by frame. step() runs one frame in a fixed order:
//   1. read the clock;
//   2. deliver queued input (pointers through the input router, keys to application());
//   3. deliver lifecycle events and completed asynchronous work in arrival order
//      (pollers run first, so work they complete is delivered in the same frame);
//   4. run due timers;
//   5. advance every playing timeline one frame and run the scripts of the frames entered;
//   6. dispatch the frame event to every listener, on or off the display list;
//      then the end-of-frame tasks (work deferred to just before drawing);
//   7. render.
// At frame rate 0 (suspension) steps 5 and 6 do not happen; the others go on.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Calendar.h"
#include "engine/core/Clock.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Timers.h"

namespace rt {

// Something with a timeline, stepped once per frame in step 5: first every playhead
// moves, then the scripts of the frames entered run, so a script's goto is never
// followed by another advance in the same frame.
class FrameAdvancer {
  public:
    virtual ~FrameAdvancer() = default;
    virtual void advanceFrame() = 0;
    virtual void runFrameScripts() {}
};

// Draws the current frame (the platform's renderer).
class FrameRenderer {
  public:
    virtual ~FrameRenderer() = default;
    virtual void renderFrame() = 0;
};

class Runtime {
  public:
    Runtime(std::unique_ptr<Clock> clock, std::unique_ptr<Random> random, Calendar calendar = Calendar());
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime the game runs on (the most recently created one still alive).
    static Runtime& current();
    static Runtime* currentOrNull();

    void step();

    Clock& clock() { return *clock_; }
    Random& random() { return *random_; }
    Calendar& calendar() { return calendar_; }
    TimerQueue& timers() { return timers_; }
    int64_t now() const { return now_; }  // monotonic ms read in step 1

    // Frames stepped so far (the frame being stepped during step()).
    uint64_t frameIndex() const { return frameIndex_; }
    // Whether step() is running; work done between steps belongs to the next frame.
    bool inStep() const { return inStep_; }
    // The frame that work done now belongs to.
    uint64_t currentFrameIndex() const { return inStep_ ? frameIndex_ : frameIndex_ + 1; }
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps) { frameRate_ = fps < 0 ? 0 : fps; }

    // Lifecycle and key events ("activate", "deactivate", "exiting", "keyDown", "keyUp").
    EventDispatcher& application() { return application_; }
    // Listeners of the frame event.
    EventDispatcher& frameEvents() { return frameEvents_; }

    // Input (step 2).
    void queueInput(InputRecord r);
    void setInputRouter(InputRouter* router) { inputRouter_ = router; }
    // Called for a back key whose default was not prevented.
    void setBackKeyDefault(std::function<void()> fn) { backDefault_ = std::move(fn); }

    // Asynchronous completions (step 3). post() may be called from any thread.
    void post(std::function<void()> task);
    void queueLifecycle(std::string_view type);
    using PollerId = uint64_t;
    PollerId addPoller(std::function<void()> poll);
    void removePoller(PollerId id);

    // Timelines (step 5). Registration by raw pointer: the advancer unregisters in its
    // destructor; a registration made during step 5 is first advanced the next frame.
    void registerAdvancer(FrameAdvancer* a);
    void unregisterAdvancer(FrameAdvancer* a);

    // Runs once after the frame event of this frame (before rendering), even at frame rate 0.
    void deferToEndOfFrame(std::function<void()> task);

    void setRenderer(FrameRenderer* r) { renderer_ = r; }

    // Exit request (by the game or the back key's default); the app loop reads it.
    void requestExit(int code) {
        exitRequested_ = true;
        exitCode_ = code;
    }
    bool exitRequested() const { return exitRequested_; }
    int exitCode() const { return exitCode_; }

    // Services of the engine's modules, one object per type.
    template <class T>
    T& service() {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it == services_.end()) missingService(typeid(T).name());
        return *static_cast<T*>(it->second.get());
    }
    template <class T>
    T* findService() {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    void withdraw() {
        services_.erase(std::type_index(typeid(T)));
    }
    template <class T>
    T& provide(std::shared_ptr<T> s) {
        if (!s) throw std::logic_error("Runtime::provide: null service");
        T& ref = *s;
        services_[std::type_index(typeid(T))] = std::move(s);
        return ref;
    }

  private:
    [[noreturn]] static void missingService(const char* name);
    void deliverInput();
    void deliverAsync();
    void advanceTimelines();

    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Random> random_;
    Calendar calendar_;
    TimerQueue timers_;
    EventDispatcher application_;
    EventDispatcher frameEvents_;
    int64_t now_ = 0;
    uint64_t frameIndex_ = 0;
    bool inStep_ = false;
    double frameRate_ = 24;

    std::vector<InputRecord> input_;
    InputRouter* inputRouter_ = nullptr;
    std::function<void()> backDefault_;

    std::mutex postMutex_;
    std::deque<std::function<void()>> posted_;
    std::vector<std::pair<PollerId, std::function<void()>>> pollers_;
    PollerId nextPoller_ = 1;

    std::vector<FrameAdvancer*> advancers_;
    bool advancing_ = false;
    bool advancersDirty_ = false;

    std::vector<std::function<void()>> endOfFrame_;
    FrameRenderer* renderer_ = nullptr;
    bool exitRequested_ = false;
    int exitCode_ = 0;

    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    Runtime* previous_ = nullptr;
};

}  // namespace rt

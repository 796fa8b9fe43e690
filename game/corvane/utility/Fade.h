#pragma once
// Moves the opacity of displayed objects from a start to an end value over a number of ticks
// along a quadratic ease-out, then calls back; one object has at most one fade in a runner.
// A fade of d ticks shows its start opacity at once, its end opacity in tick d and calls back
// in tick d + 1.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corvane/utility/FadeProcess.h"
#include "corvane/utility/FadeTarget.h"
#include "corvane/utility/FrameSubscription.h"

namespace rt {
class DisplayObject;
class Event;
class Random;
}  // namespace rt

namespace corvane {

class Fade {
  public:
    static constexpr std::string_view VERSION = "1.0.1";

    // As Delay: a stand-alone runner ticks on the current runtime's frame event until dispose
    // or destruction; a stepped one (standalone false) when its owner calls playLoop.
    explicit Fade(rt::Random& random, bool standalone = true, bool debugLog = false);
    Fade(const Fade&) = delete;
    Fade& operator=(const Fade&) = delete;

    // Both end a running fade of the same object first, running its callback. A duration of 0
    // sets the end opacity, calls back and returns 0 at once.
    uint32_t fadeIn(const std::shared_ptr<FadeTarget>& object, unsigned duration = 10, double startAlpha = 0,
                    double endAlpha = 1, std::function<void()> callback = {});
    uint32_t fadeOut(const std::shared_ptr<FadeTarget>& object, unsigned duration = 10, double startAlpha = 1,
                     double endAlpha = 0, std::function<void()> callback = {});
    // A displayed object, through a DisplayFadeTarget that the fade holds while it runs. Two
    // targets of the same node are the same object for the one-fade-per-object rule.
    uint32_t fadeIn(const std::shared_ptr<rt::DisplayObject>& object, unsigned duration = 10,
                    double startAlpha = 0, double endAlpha = 1, std::function<void()> callback = {});
    uint32_t fadeOut(const std::shared_ptr<rt::DisplayObject>& object, unsigned duration = 10,
                     double startAlpha = 1, double endAlpha = 0, std::function<void()> callback = {});
    void playLoop();
    // As a frame handler.
    void playLoop(rt::Event&) { playLoop(); }
    void dispose();

  private:
    uint32_t start(bool isFadeOut, const std::shared_ptr<FadeTarget>& object, unsigned duration,
                   double startAlpha, double endAlpha, std::function<void()> callback, bool hold = false);
    void logDebug(std::string_view text) const;
    static std::string nameOf(const FadeProcess& p);

    rt::Random& random_;
    std::string name = "Fade";
    bool isEnabledDebugLog;
    std::optional<std::vector<FadeProcess>> _processList;
    std::optional<std::vector<std::size_t>> _deleteIndexes;
    FrameSubscription frame_;
};

}  // namespace corvane

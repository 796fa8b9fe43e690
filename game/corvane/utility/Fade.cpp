#include "corvane/utility/Fade.h"

#include <algorithm>
#include <stdexcept>

#include "corvane/utility/DisplayFadeTarget.h"
#include "corvane/utility/Easing.h"
#include "corvane/utility/Random.h"
#include "engine/core/Log.h"
#include "engine/text/NumberText.h"
#include "engine/text/Utf16.h"

namespace corvane {

namespace {
std::string tag(uint32_t id) {
    std::string out = "[";
    out += std::to_string(id);
    out += "] ";
    return out;
}
}  // namespace

Fade::Fade(rt::Random& random, bool standalone, bool debugLog)
    : random_(random),
      isEnabledDebugLog(debugLog),
      _processList(std::in_place),
      _deleteIndexes(std::in_place) {
    _processList->reserve(8);
    _deleteIndexes->reserve(8);
    if (standalone) frame_.start([this] { playLoop(); });
}

void Fade::logDebug(std::string_view text) const {
    if (!isEnabledDebugLog) return;
    std::string line = "[" + name + "] ";
    line += text;
    rt::Log::info(line);
}

std::string Fade::nameOf(const FadeProcess& p) {
    const auto obj = p.obj.lock();
    return obj ? obj->name() : std::string();
}

uint32_t Fade::fadeIn(const std::shared_ptr<FadeTarget>& object, unsigned duration, double startAlpha,
                      double endAlpha, std::function<void()> callback) {
    return start(false, object, duration, startAlpha, endAlpha, std::move(callback));
}

uint32_t Fade::fadeOut(const std::shared_ptr<FadeTarget>& object, unsigned duration, double startAlpha,
                       double endAlpha, std::function<void()> callback) {
    return start(true, object, duration, startAlpha, endAlpha, std::move(callback));
}

uint32_t Fade::fadeIn(const std::shared_ptr<rt::DisplayObject>& object, unsigned duration, double startAlpha,
                      double endAlpha, std::function<void()> callback) {
    if (!object) throw std::invalid_argument("fadeIn() @ object is none");
    return start(false, std::make_shared<DisplayFadeTarget>(object), duration, startAlpha, endAlpha,
                 std::move(callback), true);
}

uint32_t Fade::fadeOut(const std::shared_ptr<rt::DisplayObject>& object, unsigned duration, double startAlpha,
                       double endAlpha, std::function<void()> callback) {
    if (!object) throw std::invalid_argument("fadeOut() @ object is none");
    return start(true, std::make_shared<DisplayFadeTarget>(object), duration, startAlpha, endAlpha,
                 std::move(callback), true);
}

uint32_t Fade::start(bool isFadeOut, const std::shared_ptr<FadeTarget>& object, unsigned duration,
                     double startAlpha, double endAlpha, std::function<void()> callback, bool hold) {
    if (!_processList)
        throw std::logic_error(isFadeOut ? "fadeOut() @ dispose 済み" : "fadeIn() @ dispose 済み");
    if (!object)
        throw std::invalid_argument(isFadeOut ? "fadeOut() @ object is none" : "fadeIn() @ object is none");
    auto& list = *_processList;

    // The running fade of this object ends where it stands, its callback forced.
    const void* subject = object->subject();
    auto running = std::find_if(list.begin(), list.end(), [&](const FadeProcess& p) {
        const auto obj = p.obj.lock();
        return obj && obj->subject() == subject;
    });
    if (running != list.end()) {
        FadeProcess old = std::move(*running);
        list.erase(running);
        if (old.callback) {
            if (isEnabledDebugLog) logDebug(tag(old.id) + object->name() + " => フェード後の処理を強制実行");
            auto cb = std::move(old.callback);
            cb();
        }
    }

    if (duration == 0) {
        if (isEnabledDebugLog) logDebug("[0] " + object->name() + " => duration が 0 なので即時完了を実行。");
        object->setAlpha(endAlpha);
        if (callback) callback();
        return 0;
    }

    FadeProcess p;
    p.id = Random::rangeUint(random_, 1, 4294967295u);
    p.isFadeOut = isFadeOut;
    p.obj = object;
    if (hold) p.held = object;
    p.duration = duration;
    p.startAlpha = startAlpha;
    p.endAlpha = endAlpha;
    p.diffAlpha = isFadeOut ? startAlpha - endAlpha : endAlpha - startAlpha;
    p.callback = std::move(callback);
    const uint32_t id = p.id;
    list.push_back(std::move(p));
    object->setAlpha(startAlpha);
    if (isEnabledDebugLog)
        logDebug(tag(id) + "生成 @ " + object->name() + " => " +
                 (isFadeOut ? "フェードアウト" : "フェードイン"));
    return id;
}

void Fade::playLoop() {
    if (!_processList || _processList->empty()) return;
    auto& list = *_processList;
    auto& gathered = *_deleteIndexes;
    // A callback may start fades of other objects; they are visited in this same tick. list[i]
    // is read afresh after every call out, since the list may have grown.
    for (std::size_t i = 0; i < list.size(); ++i) {
        FadeProcess& p = list[i];
        if (p.current >= p.duration) {
            auto cb = std::move(p.callback);
            p.callback = nullptr;
            if (cb && isEnabledDebugLog) logDebug(tag(p.id) + nameOf(p) + " => フェード後の処理を実行");
            p.obj.reset();
            p.held.reset();
            gathered.push_back(i);
            if (cb) cb();
            continue;
        }
        ++p.current;
        const double e = Easing::easeOut(p.current, p.duration, 0, 1, Easing::QUADRATIC);
        const double alpha = p.isFadeOut ? p.startAlpha - e * p.diffAlpha : p.startAlpha + e * p.diffAlpha;
        if (auto obj = p.obj.lock()) obj->setAlpha(alpha);
        if (isEnabledDebugLog) {
            logDebug(tag(p.id) + nameOf(p) + " => " + (p.isFadeOut ? "フェードアウト" : "フェードイン") +
                     "(" + std::to_string(p.current) + "/" + std::to_string(p.duration) +
                     "), alpha: " + rt::numberToString(alpha) + " (" + rt::numberToString(p.startAlpha) +
                     " > " + rt::numberToString(p.endAlpha) + ")");
        }
    }
    for (auto it = gathered.rbegin(); it != gathered.rend(); ++it)
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(*it));
    gathered.clear();
}

void Fade::dispose() {
    logDebug("dispose()");
    frame_.end();
    _processList.reset();
    _deleteIndexes.reset();
}

}  // namespace corvane

/*
 * Plays a symbol's timeline: puts children on and off the display list, sets their keyed
 * properties and runs frame scripts. The children are built once and held in placed_, so one that
 * leaves its span is detached, not destroyed. A goto applies its frame and runs the scripts at
 * once, while advanceFrame applies the next frame and leaves the scripts to a later
 * runFrameScripts. entrySerial_ links these two steps, so that a goto between them cancels the
 * waiting scripts.
 */
#include "engine/display/MovieClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/display/Symbol.h"
#include "engine/display/SymbolSource.h"

namespace rt {

namespace {
// A goto chain deeper than this is a script loop in content.
constexpr int kMaxEntryDepth = 64;
// More transforms than this for one child are not listed for its hit region.
constexpr std::size_t kMaxListedTransforms = 1024;
// currentLabel returns a reference, so the empty answer needs a string that outlives the call.
const std::string kNoLabel;

bool tweensAt(const ChildSpec& spec, int k, int frame) {
    const KeyFrame& key = spec.keys[k];
    // On the keyframe itself the exact values apply, and the last keyframe has nothing to tween
    // toward, so it holds.
    return key.tween && k + 1 < static_cast<int>(spec.keys.size()) && frame > key.frame;
}

// The properties a keyframe may set, in the order they are set; the first MOVES of
// them place the child.
enum Prop { X, Y, SCALE_X, SCALE_Y, ROTATION, ALPHA, MOVES = ALPHA };

// Calls set(prop, value) for what keyframe k of a child sets at a frame from it on,
// tweened toward the next key.
template <class Set>
void keyedValues(const ChildSpec& spec, int k, int frame, Set&& set) {
    const KeyFrame& key = spec.keys[k];
    if (!tweensAt(spec, k, frame)) {
        if (key.x) set(X, *key.x);
        if (key.y) set(Y, *key.y);
        if (key.scaleX) set(SCALE_X, *key.scaleX);
        if (key.scaleY) set(SCALE_Y, *key.scaleY);
        if (key.rotation) set(ROTATION, *key.rotation);
        if (key.alpha) set(ALPHA, *key.alpha);
        return;
    }
    const KeyFrame& to = spec.keys[k + 1];
    // With keys at frames 1 and 11 and x going from 0 to 100, frame 6 gives t = 5/10 and x = 50.
    // For a k from keyAt, t stays below 1, because the next key takes over at its own frame.
    const double t = double(frame - key.frame) / double(to.frame - key.frame);
    auto lerp = [&](Prop p, const std::optional<double>& a, const std::optional<double>& b) {
        // A property set only in the starting key holds its value; one set only in the next key
        // stays untouched until that key is reached.
        if (a) set(p, b ? *a + (*b - *a) * t : *a);
    };
    lerp(X, key.x, to.x);
    lerp(Y, key.y, to.y);
    lerp(SCALE_X, key.scaleX, to.scaleX);
    lerp(SCALE_Y, key.scaleY, to.scaleY);
    lerp(ROTATION, key.rotation, to.rotation);
    lerp(ALPHA, key.alpha, to.alpha);
}

// The keyframe in force at a frame of the child's span.
int keyAt(const ChildSpec& spec, int frame) {
    // The scan stops at the first later key, so keys must be in ascending frame order. Keys at 1,
    // 5 and 9 give index 1 for frame 6; -1 means no key has been reached yet.
    int k = -1;
    for (std::size_t n = 0; n < spec.keys.size() && spec.keys[n].frame <= frame; ++n) k = static_cast<int>(n);
    return k;
}
}  // namespace

MovieClip::MovieClip() : MovieClip(std::shared_ptr<const Symbol>()) {}

MovieClip::MovieClip(std::string_view symbolName) : MovieClip(SymbolSource::current().symbol(symbolName)) {}

MovieClip::MovieClip(std::shared_ptr<const Symbol> symbol) : symbol_(std::move(symbol)) {
    // When deferred, the creation scripts wait for a later runCreationScripts call, as build()
    // makes for its placed clips.
    const bool deferred = detail::takeDeferCreationScripts();
    Runtime& rt = Runtime::current();
    createdFrame_ = rt.currentFrameIndex();
    rt.registerAdvancer(this);
    try {
        if (symbol_) {
            // A symbol that states no frames still gets one, so frame 1 exists and has a slot in
            // codeScripts_.
            totalFrames_ = std::max(1, symbol_->frames);
            codeScripts_.resize(totalFrames_);
            build();
        } else {
            codeScripts_.resize(1);
        }
        if (!deferred) runCreationScripts();
    } catch (...) {
        // A clip that fails to build is never destroyed as a clip: the runtime must not step it.
        rt.unregisterAdvancer(this);
        throw;
    }
}

MovieClip::~MovieClip() {
    // The callback deferred by addFrameScript captures a bare this and is wrapped by alive_, whose
    // life ends here with the clip.
    alive_.end();
    if (Runtime* rt = Runtime::currentOrNull()) rt->unregisterAdvancer(this);
}

void MovieClip::build() {
    const SymbolSource& lib = SymbolSource::current();
    if (!symbol_->graphics.empty()) graphics() = symbol_->graphics;
    // placed_, appliedKey_ and the symbol's children share one index. All children must be built
    // before applyTimeline runs, since it looks at siblings on both sides to find a depth.
    placed_.reserve(symbol_->children.size());
    appliedKey_.assign(symbol_->children.size(), -1);
    for (const ChildSpec& spec : symbol_->children) placed_.push_back(lib.buildChild(spec));
    applyTimeline(1, true);
    // Placed clips run their first frame's scripts once they stand in their parent.
    for (auto& child : placed_)
        if (auto* clip = dynamic_cast<MovieClip*>(child.get())) clip->runCreationScripts();
}

void MovieClip::runCreationScripts() {
    if (creationScriptsRun_) return;
    creationScriptsRun_ = true;
    // If a goto has already moved the clip, that goto ran the scripts of the frame it entered, and
    // frame 1 is no longer current.
    if (!symbol_ || currentFrame_ != 1) return;
    // Holds the clip through its own scripts. During construction no shared pointer owns it yet,
    // so this is null then.
    auto keep = weak_from_this().lock();
    ++entering_;
    runContentScripts(1);
    --entering_;
}

const std::string& MovieClip::currentLabel() const {
    // The label list may be shorter than the timeline; frames past its end have no label.
    if (!symbol_ || currentFrame_ < 1 || currentFrame_ > static_cast<int>(symbol_->frameLabels.size()))
        return kNoLabel;
    return symbol_->frameLabels[currentFrame_ - 1];
}

int MovieClip::frameOfLabel(std::string_view label) const {
    if (!symbol_) return 0;
    auto it = symbol_->labels.find(label);
    // Frames count from 1, so 0 can stand for an unknown label.
    return it == symbol_->labels.end() ? 0 : it->second;
}

int MovieClip::resolve(std::string_view label) const {
    int f = frameOfLabel(label);
    // The label overloads resolve first, so an unknown label throws before the playhead or the
    // playing state changes.
    if (f == 0)
        throw std::invalid_argument("MovieClip: no frame labelled \"" + std::string(label) + "\" in " +
                                    (symbol_ ? symbol_->name : std::string("an empty clip")));
    return f;
}

void MovieClip::gotoAndStop(int frame) {
    // Set before the frame is entered, so the frame's scripts have the last word: a play() there
    // leaves the clip running after gotoAndStop.
    playing_ = false;
    // Out-of-range frames go to the nearest end: in a clip of 10 frames, 0 becomes 1 and 99
    // becomes 10.
    frame = std::clamp(frame, 1, totalFrames_);
    if (frame != currentFrame_) enterFrame(frame, true);
}

void MovieClip::gotoAndPlay(int frame) {
    playing_ = true;
    frame = std::clamp(frame, 1, totalFrames_);
    if (frame != currentFrame_) enterFrame(frame, true);
}

void MovieClip::gotoAndStop(std::string_view label) {
    gotoAndStop(resolve(label));
}
void MovieClip::gotoAndPlay(std::string_view label) {
    gotoAndPlay(resolve(label));
}

void MovieClip::nextFrame() {
    // Stops the clip as well, and at the last frame stays there instead of wrapping.
    gotoAndStop(std::min(currentFrame_ + 1, totalFrames_));
}
void MovieClip::prevFrame() {
    gotoAndStop(std::max(currentFrame_ - 1, 1));
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    if (frame < 1 || frame > totalFrames_) throw std::out_of_range("addFrameScript: no such frame");
    codeScripts_[frame - 1] = std::move(script);
    // A new clip's first frame has been entered already; its code script still runs
    // before that frame is drawn.
    Runtime& rt = Runtime::current();
    if (frame == currentFrame_ && createdFrame_ == rt.currentFrameIndex() && codeScripts_[frame - 1]) {
        uint64_t created = createdFrame_;
        rt.deferToEndOfFrame(alive_.wrap([this, frame, created] {
            // A goto may have moved the playhead before the end of the frame; the script belongs
            // only to the frame it was added for.
            if (currentFrame_ != frame || created != createdFrame_) return;
            if (Runtime::current().frameIndex() != created) return;
            auto keep = weak_from_this().lock();
            if (auto& s = codeScripts_[frame - 1]) {
                // Runs a copy, because the script may replace or clear its own slot while it runs.
                auto fn = s;
                fn();
            }
        }));
    }
}

DisplayObject* MovieClip::timelineChild(std::string_view name) const {
    // Searches the built children, not the display list, so a child outside its span is found too.
    // With duplicate names the first in timeline order wins.
    for (const auto& c : placed_)
        if (c->name() == name) return c.get();
    return nullptr;
}

void MovieClip::advanceFrame() {
    // A one-frame clip never re-enters its frame, so its scripts do not repeat.
    if (!playing_ || totalFrames_ <= 1) return;
    if (createdFrame_ >= Runtime::current().frameIndex()) return;  // new this frame
    int next = currentFrame_ >= totalFrames_ ? 1 : currentFrame_ + 1;
    currentFrame_ = next;
    ++entrySerial_;
    applyTimeline(next, false);
    // The serial was just raised and so is not 0, the value for nothing waiting. If a goto raises
    // it again, runFrameScripts finds no match.
    pendingScripts_ = entrySerial_;
}

void MovieClip::runFrameScripts() {
    if (pendingScripts_ == 0) return;
    // A goto since the advance has entered (and scripted) another frame already.
    const bool still = pendingScripts_ == entrySerial_;
    pendingScripts_ = 0;
    if (!still || !hasScripts(currentFrame_)) return;
    auto keep = weak_from_this().lock();
    ++entering_;
    runScripts(currentFrame_);
    --entering_;
}

bool MovieClip::hasScripts(int frame) const {
    if (symbol_ && frame <= static_cast<int>(symbol_->scripts.size()) && !symbol_->scripts[frame - 1].empty())
        return true;
    return frame <= static_cast<int>(codeScripts_.size()) && codeScripts_[frame - 1];
}

void MovieClip::enterFrame(int frame, bool jumped) {
    // Counts entries nested within each other on this clip. Two frames whose scripts jump to each
    // other nest until the limit; then the jump is refused, and the clip stops on the frame it
    // has.
    if (entering_ >= kMaxEntryDepth) {
        Log::error("[MovieClip] enterFrame @ script loop in " + (symbol_ ? symbol_->name : std::string("?")));
        playing_ = false;
        return;
    }
    auto keep = weak_from_this().lock();  // a script may remove the clip from its parent
    currentFrame_ = frame;
    ++entrySerial_;
    pendingScripts_ = 0;
    ++entering_;
    applyTimeline(frame, jumped);
    // Scripts run after the timeline is applied, so they find this frame's children in place.
    runScripts(frame);
    --entering_;
}

// Works from the target frame alone, so advances and jumps in either direction take the same path.
// Properties the keyframe leaves unset keep whatever the child held before.
void MovieClip::applyTimeline(int frame, bool) {
    if (!symbol_) return;
    const auto& specs = symbol_->children;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const ChildSpec& spec = specs[i];
        DisplayObject* inst = placed_[i].get();
        // A lastFrame of 0 means the child stays to the end of the timeline.
        const int last = spec.lastFrame > 0 ? spec.lastFrame : totalFrames_;
        const bool present = frame >= spec.firstFrame && frame <= last;
        const bool attached = inst->parent() == this;
        if (!present) {
            if (attached) removeChild(inst);
            // Forgetting the key makes the child be attached and its keyframe applied afresh when
            // its span is entered again.
            appliedKey_[i] = -1;
            continue;
        }
        // A child that is off the list although a key is applied was taken away by other code
        // during its span; it is not put back until the span is left and entered again.
        if (!attached && appliedKey_[i] == -1) {
            // Timeline children keep their depth order among themselves.
            int index = 0;
            // Goes just above the nearest earlier sibling that is present, or failing that just
            // below the nearest later one. With siblings A, B and C, A at index 0 and C at 2
            // behind a child added by code, B enters at 1.
            for (std::size_t j = i; j-- > 0;) {
                if (placed_[j]->parent() == this) {
                    index = getChildIndex(placed_[j].get()) + 1;
                    break;
                }
            }
            // Still 0 only when no earlier sibling is present, since a found one gives at least 1.
            if (index == 0) {
                for (std::size_t j = i + 1; j < specs.size(); ++j)
                    if (placed_[j]->parent() == this) {
                        index = getChildIndex(placed_[j].get());
                        break;
                    }
            }
            addChildAt(placed_[i], index);
        }
        const int k = keyAt(spec, frame);
        if (k < 0) continue;
        const KeyFrame& key = spec.keys[k];
        // A held keyframe is applied once, so changes other code makes to the child last until the
        // next key. During a tween the keyed properties are written again on each frame.
        if (k == appliedKey_[i] && !tweensAt(spec, k, frame)) continue;
        appliedKey_[i] = k;
        {
            TimelineMove move(*inst, inst->parent() == this);
            keyedValues(spec, k, frame, [inst](int p, double v) {
                switch (p) {
                    case X:
                        inst->setX(v);
                        break;
                    case Y:
                        inst->setY(v);
                        break;
                    case SCALE_X:
                        inst->setScaleX(v);
                        break;
                    case SCALE_Y:
                        inst->setScaleY(v);
                        break;
                    case ROTATION:
                        inst->setRotation(v);
                        break;
                    default:
                        inst->setAlpha(v);
                        break;
                }
            });
        }
        // Visibility is not tweened; it comes from the key in force.
        if (key.visible) inst->setVisible(*key.visible);
    }
}

// Lists the matrices the timeline can give a child over its span. The result counts only when this
// returns true: on false, out may already hold part of the list.
bool MovieClip::timelineTransforms(const DisplayObject& child, std::vector<Matrix>& out) const {
    if (!symbol_) return false;
    std::size_t i = 0;
    while (i < placed_.size() && placed_[i].get() != &child) ++i;
    if (i == placed_.size()) return false;
    const ChildSpec& spec = symbol_->children[i];
    const int last = spec.lastFrame > 0 ? spec.lastFrame : totalFrames_;
    // Per frame of the child's span, the stored x, y, scaleX, scaleY and rotation its
    // keyframe sets there. A value a keyframe leaves unset is whatever the child held
    // before, which after goto jumps may be any value some frame sets, or the one it has.
    using Values = std::array<std::optional<double>, MOVES>;
    std::vector<Values> frames;
    std::array<std::vector<double>, MOVES> held;
    const std::array<double, MOVES> present{child.x(), child.y(), child.scaleX(), child.scaleY(),
                                            child.rotation()};
    for (int p = 0; p < MOVES; ++p) {
        // NaN has no place in an ordering, so the sorting below could not work with it.
        if (std::isnan(present[p])) return false;
        // The present value also ensures that no held list is empty, so index 0 can be picked
        // below.
        held[p].push_back(present[p]);
    }
    for (int f = spec.firstFrame; f <= last; ++f) {
        const int k = keyAt(spec, f);
        if (k < 0) continue;
        Values stored;
        // Alpha is dropped here: it does not move the child, and Values has slots only for the
        // five placing properties.
        keyedValues(spec, k, f, [&stored](int p, double v) {
            if (p == X || p == Y)
                stored[p] = roundTwips(v);
            else if (p == SCALE_X || p == SCALE_Y)
                stored[p] = roundFine(v);
            else if (p == ROTATION)
                stored[p] = storedRotation(v);
        });
        for (int p = 0; p < MOVES; ++p)
            if (stored[p]) held[p].push_back(*stored[p]);
        frames.push_back(stored);
    }
    // Duplicates would multiply the combinations, while a child that stands still for 100 frames
    // needs just one entry.
    for (auto& h : held) {
        std::sort(h.begin(), h.end());
        h.erase(std::unique(h.begin(), h.end()), h.end());
    }
    std::sort(frames.begin(), frames.end());
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    for (const Values& stored : frames) {
        // If scaleX, scaleY and rotation are unset with 2, 1 and 3 held values, this entry gives 2
        // * 1 * 3 = 6 matrices.
        std::size_t count = 1;
        for (int p = 0; p < MOVES; ++p)
            if (!stored[p]) count *= held[p].size();
        if (out.size() + count > kMaxListedTransforms) return false;
        // Every combination of the values left unset with the ones set.
        std::array<std::size_t, MOVES> pick{};
        for (std::size_t n = 0; n < count; ++n) {
            std::array<double, MOVES> v;
            for (int p = 0; p < MOVES; ++p) v[p] = stored[p] ? *stored[p] : held[p][pick[p]];
            out.push_back(transformMatrix(v[0], v[1], v[2], v[3], v[4]));
            // Steps pick like an odometer with the lowest property turning fastest. For 2 values
            // of scaleX and 3 of rotation the index pairs run (0,0), (1,0), (0,1), (1,1), (0,2),
            // (1,2).
            for (int p = 0; p < MOVES; ++p) {
                if (stored[p]) continue;
                if (++pick[p] < held[p].size()) break;
                pick[p] = 0;
            }
        }
    }
    return true;
}

void MovieClip::runScripts(int frame) {
    runContentScripts(frame);
    // A content script that jumped has already run the scripts of the new frame, so the code
    // script of the frame left behind is skipped.
    if (currentFrame_ == frame && frame <= static_cast<int>(codeScripts_.size()) && codeScripts_[frame - 1]) {
        auto fn = codeScripts_[frame - 1];
        fn();
    }
}

void MovieClip::runContentScripts(int frame) {
    {
        if (!symbol_ || frame > static_cast<int>(symbol_->scripts.size())) return;
        // A symbol never changes once built; holding it keeps the actions alive through scripts.
        const std::shared_ptr<const Symbol> symbol = symbol_;
        const std::vector<FrameAction>& actions = symbol->scripts[frame - 1];
        if (actions.empty()) return;
        // A goto among the actions runs the target frame's scripts inside this loop; the remaining
        // actions of this frame follow afterwards.
        for (const FrameAction& a : actions) {
            switch (a.kind) {
                case FrameAction::Kind::Stop:
                    stop();
                    break;
                case FrameAction::Kind::Play:
                    play();
                    break;
                case FrameAction::Kind::Hide:
                    setVisible(false);
                    break;
                case FrameAction::Kind::Show:
                    setVisible(true);
                    break;
                case FrameAction::Kind::Alpha:
                    setAlpha(a.value);
                    break;
                case FrameAction::Kind::GotoAndStop:
                    if (a.label.empty())
                        gotoAndStop(a.frame);
                    else
                        gotoAndStop(a.label);
                    break;
                case FrameAction::Kind::GotoAndPlay:
                    if (a.label.empty())
                        gotoAndPlay(a.frame);
                    else
                        gotoAndPlay(a.label);
                    break;
                case FrameAction::Kind::PlayChild:
                case FrameAction::Kind::StopChild: {
                    // The cast also gives null for a missing child, so a wrong name and a child
                    // that is not a clip both end in the warning, and the script goes on.
                    auto* clip = dynamic_cast<MovieClip*>(timelineChild(a.child));
                    if (!clip) {
                        Log::warning("[MovieClip] frame script @ no child clip \"" + a.child + "\" in " +
                                     symbol->name);
                        break;
                    }
                    if (a.kind == FrameAction::Kind::PlayChild) {
                        // Starting over from the frame re-enters it even when the child stands there.
                        if (clip->currentFrame() == a.frame) {
                            clip->playing_ = true;
                            clip->enterFrame(a.frame, true);
                        } else {
                            clip->gotoAndPlay(a.frame);
                        }
                    } else {
                        clip->gotoAndStop(a.frame);
                    }
                    break;
                }
                case FrameAction::Kind::RemoveFromParent:
                    // This may drop the parent's last hold on the clip; the keep pointer in the
                    // calling methods carries it to the end of its scripts.
                    if (DisplayObjectContainer* p = parent()) p->removeChild(this);
                    break;
            }
        }
    }
}

}  // namespace rt

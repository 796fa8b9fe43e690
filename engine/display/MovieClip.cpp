#include "engine/display/MovieClip.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/display/Symbol.h"
#include "engine/display/SymbolSource.h"

namespace rt {

namespace {
// A goto chain deeper than this is a script loop in content.
constexpr int kMaxEntryDepth = 64;
const std::string kNoLabel;
}  // namespace

MovieClip::MovieClip() : MovieClip(std::shared_ptr<const Symbol>()) {}

MovieClip::MovieClip(std::string_view symbolName) : MovieClip(SymbolSource::current().symbol(symbolName)) {}

MovieClip::MovieClip(std::shared_ptr<const Symbol> symbol) : symbol_(std::move(symbol)) {
    const bool deferred = detail::takeDeferCreationScripts();
    Runtime& rt = Runtime::current();
    createdFrame_ = rt.currentFrameIndex();
    rt.registerAdvancer(this);
    try {
        if (symbol_) {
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
    alive_.end();
    if (Runtime* rt = Runtime::currentOrNull()) rt->unregisterAdvancer(this);
}

void MovieClip::build() {
    const SymbolSource& lib = SymbolSource::current();
    if (!symbol_->graphics.is_null()) lib.draw(graphics(), symbol_->graphics, symbol_->name);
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
    if (!symbol_ || currentFrame_ != 1) return;
    auto keep = weak_from_this().lock();
    ++entering_;
    runContentScripts(1);
    --entering_;
}

const std::string& MovieClip::currentLabel() const {
    if (!symbol_ || currentFrame_ < 1 || currentFrame_ > static_cast<int>(symbol_->frameLabels.size()))
        return kNoLabel;
    return symbol_->frameLabels[currentFrame_ - 1];
}

int MovieClip::frameOfLabel(std::string_view label) const {
    if (!symbol_) return 0;
    auto it = symbol_->labels.find(label);
    return it == symbol_->labels.end() ? 0 : it->second;
}

int MovieClip::resolve(std::string_view label) const {
    int f = frameOfLabel(label);
    if (f == 0)
        throw std::invalid_argument("MovieClip: no frame labelled \"" + std::string(label) + "\" in " +
                                    (symbol_ ? symbol_->name : std::string("an empty clip")));
    return f;
}

void MovieClip::gotoAndStop(int frame) {
    playing_ = false;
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
            if (currentFrame_ != frame || created != createdFrame_) return;
            if (Runtime::current().frameIndex() != created) return;
            auto keep = weak_from_this().lock();
            if (auto& s = codeScripts_[frame - 1]) {
                auto fn = s;
                fn();
            }
        }));
    }
}

DisplayObject* MovieClip::timelineChild(std::string_view name) const {
    for (const auto& c : placed_)
        if (c->name() == name) return c.get();
    return nullptr;
}

void MovieClip::advanceFrame() {
    if (!playing_ || totalFrames_ <= 1) return;
    if (createdFrame_ >= Runtime::current().frameIndex()) return;  // new this frame
    int next = currentFrame_ >= totalFrames_ ? 1 : currentFrame_ + 1;
    currentFrame_ = next;
    ++entrySerial_;
    applyTimeline(next, false);
    pendingScripts_ = entrySerial_;
}

void MovieClip::runFrameScripts() {
    if (pendingScripts_ == 0) return;
    // A goto since the advance has entered (and scripted) another frame already.
    const bool still = pendingScripts_ == entrySerial_;
    pendingScripts_ = 0;
    if (!still) return;
    auto keep = weak_from_this().lock();
    ++entering_;
    runScripts(currentFrame_);
    --entering_;
}

void MovieClip::enterFrame(int frame, bool jumped) {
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
    runScripts(frame);
    --entering_;
}

void MovieClip::applyTimeline(int frame, bool) {
    if (!symbol_) return;
    const auto& specs = symbol_->children;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const ChildSpec& spec = specs[i];
        DisplayObject* inst = placed_[i].get();
        const int last = spec.lastFrame > 0 ? spec.lastFrame : totalFrames_;
        const bool present = frame >= spec.firstFrame && frame <= last;
        const bool attached = inst->parent() == this;
        if (!present) {
            if (attached) removeChild(inst);
            appliedKey_[i] = -1;
            continue;
        }
        if (!attached && appliedKey_[i] == -1) {
            // Timeline children keep their depth order among themselves.
            int index = 0;
            for (std::size_t j = i; j-- > 0;) {
                if (placed_[j]->parent() == this) {
                    index = getChildIndex(placed_[j].get()) + 1;
                    break;
                }
            }
            if (index == 0) {
                for (std::size_t j = i + 1; j < specs.size(); ++j)
                    if (placed_[j]->parent() == this) {
                        index = getChildIndex(placed_[j].get());
                        break;
                    }
            }
            addChildAt(placed_[i], index);
        }
        int k = -1;
        for (std::size_t n = 0; n < spec.keys.size() && spec.keys[n].frame <= frame; ++n)
            k = static_cast<int>(n);
        if (k < 0) continue;
        const KeyFrame& key = spec.keys[k];
        const bool tweening = key.tween && k + 1 < static_cast<int>(spec.keys.size()) && frame > key.frame;
        if (k == appliedKey_[i] && !tweening) continue;
        appliedKey_[i] = k;
        if (tweening) {
            const KeyFrame& to = spec.keys[k + 1];
            double t = double(frame - key.frame) / double(to.frame - key.frame);
            auto lerp = [&](const std::optional<double>& a, const std::optional<double>& b, auto set) {
                if (a && b)
                    set(*a + (*b - *a) * t);
                else if (a)
                    set(*a);
            };
            lerp(key.x, to.x, [&](double v) { inst->setX(v); });
            lerp(key.y, to.y, [&](double v) { inst->setY(v); });
            lerp(key.scaleX, to.scaleX, [&](double v) { inst->setScaleX(v); });
            lerp(key.scaleY, to.scaleY, [&](double v) { inst->setScaleY(v); });
            lerp(key.rotation, to.rotation, [&](double v) { inst->setRotation(v); });
            lerp(key.alpha, to.alpha, [&](double v) { inst->setAlpha(v); });
        } else {
            if (key.x) inst->setX(*key.x);
            if (key.y) inst->setY(*key.y);
            if (key.scaleX) inst->setScaleX(*key.scaleX);
            if (key.scaleY) inst->setScaleY(*key.scaleY);
            if (key.rotation) inst->setRotation(*key.rotation);
            if (key.alpha) inst->setAlpha(*key.alpha);
        }
        if (key.visible) inst->setVisible(*key.visible);
    }
}

void MovieClip::runScripts(int frame) {
    runContentScripts(frame);
    if (currentFrame_ == frame && frame <= static_cast<int>(codeScripts_.size()) && codeScripts_[frame - 1]) {
        auto fn = codeScripts_[frame - 1];
        fn();
    }
}

void MovieClip::runContentScripts(int frame) {
    {
        if (!symbol_ || frame > static_cast<int>(symbol_->scripts.size())) return;
        // Copy: a script may change what the clip holds.
        const std::vector<FrameAction> actions = symbol_->scripts[frame - 1];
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
                    auto* clip = dynamic_cast<MovieClip*>(timelineChild(a.child));
                    if (!clip) {
                        Log::warning("[MovieClip] frame script @ no child clip \"" + a.child + "\" in " +
                                     symbol_->name);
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
                    if (DisplayObjectContainer* p = parent()) p->removeChild(this);
                    break;
            }
        }
    }
}

}  // namespace rt

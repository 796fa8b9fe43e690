#include "engine/native/ScriptedExtension.h"

#include <stdexcept>

#include "engine/native/ExtensionRegistry.h"

namespace rt {

class ScriptedExtension::Session : public NativeExtension {
  public:
    Session(std::weak_ptr<ScriptedExtension> owner, const ExtensionSetup& setup)
        : owner_(std::move(owner)), setup_(setup) {}

    ExtensionValue call(std::string_view name, const ExtensionArgs& args) override {
        if (auto o = owner_.lock()) return o->handle(*this, name, args);
        return {};
    }
    void dispose() override {
        if (disposed_) return;
        disposed_ = true;
        if (auto o = owner_.lock()) ++o->disposed_;
    }

    bool live() const { return !disposed_ && setup_.status.open(); }
    const ExtensionSetup& setup() const { return setup_; }

  private:
    std::weak_ptr<ScriptedExtension> owner_;
    ExtensionSetup setup_;
    bool disposed_ = false;
};

std::shared_ptr<ScriptedExtension> ScriptedExtension::install(Runtime& rt, std::string extensionId) {
    auto ext = std::make_shared<ScriptedExtension>(Key(), rt, extensionId);
    std::weak_ptr<ScriptedExtension> weak = ext;
    ext->poller_ = rt.addPoller([weak] {
        if (auto e = weak.lock()) e->poll();
    });
    ExtensionRegistry::of(rt).install(std::move(extensionId),
                                      [ext](const ExtensionSetup& setup) { return ext->makeSession(setup); });
    return ext;
}

ScriptedExtension::ScriptedExtension(Key, Runtime& rt, std::string extensionId)
    : rt_(rt), extensionId_(std::move(extensionId)) {}

ScriptedExtension::~ScriptedExtension() {
    if (poller_) rt_.removePoller(poller_);
}

void ScriptedExtension::answer(std::string name, ExtensionValue result) {
    answers_.insert_or_assign(std::move(name), [result](const ExtensionArgs&) { return result; });
}

void ScriptedExtension::answer(std::string name, Handler handler) {
    answers_.insert_or_assign(std::move(name), std::move(handler));
}

void ScriptedExtension::emitOnCall(std::string name, std::string code, std::string level) {
    onCall_.emplace(std::move(name), std::make_pair(std::move(code), std::move(level)));
}

void ScriptedExtension::emitAtFrame(uint64_t frame, std::string code, std::string level) {
    scheduled_.push_back({frame, std::move(code), std::move(level)});
}

void ScriptedExtension::emit(std::string code, std::string level) {
    for (auto& weak : sessions_)
        if (auto s = weak.lock(); s && s->live()) s->setup().status.status(code, level);
}

std::vector<std::string> ScriptedExtension::callNames() const {
    std::vector<std::string> names;
    for (const auto& c : calls_) names.push_back(c.name);
    return names;
}

int ScriptedExtension::callCount(std::string_view name) const {
    int n = 0;
    for (const auto& c : calls_)
        if (c.name == name) ++n;
    return n;
}

int ScriptedExtension::liveContexts() const {
    int n = 0;
    for (const auto& weak : sessions_)
        if (auto s = weak.lock(); s && s->live()) ++n;
    return n;
}

std::shared_ptr<NativeExtension> ScriptedExtension::makeSession(const ExtensionSetup& setup) {
    if (creationFailure_) throw std::runtime_error(*creationFailure_);
    std::erase_if(sessions_, [](const auto& w) { return w.expired(); });
    auto session = std::make_shared<Session>(weak_from_this(), setup);
    sessions_.push_back(session);
    ++created_;
    return session;
}

ExtensionValue ScriptedExtension::handle(Session& session, std::string_view name, const ExtensionArgs& args) {
    calls_.push_back({std::string(name), args, rt_.currentFrameIndex(), session.setup().contextType});
    auto [first, last] = onCall_.equal_range(name);
    for (auto it = first; it != last; ++it)
        session.setup().status.status(it->second.first, it->second.second);
    auto a = answers_.find(name);
    if (a == answers_.end()) return {};
    Handler handler = a->second;  // the handler may replace its own answer
    return handler(args);
}

void ScriptedExtension::poll() {
    // Runs in step 3 before the posted work, so what it reports is delivered this frame.
    std::vector<Scheduled> due;
    std::erase_if(scheduled_, [&](Scheduled& s) {
        if (s.frame > rt_.frameIndex()) return false;
        due.push_back(std::move(s));
        return true;
    });
    for (auto& s : due) emit(s.code, s.level);
}

}  // namespace rt

#pragma once
// A native extension for tests, installed under any id: it records every call, answers
// what the test told it, and reports status events when the test says so (after a given
// call, at a chosen frame, or now). Reports go through the same status channel as a real
// extension's, so they arrive in step 3 of a later frame.
//
//   auto max = rt::ScriptedExtension::install(runtime, "com.example.Ads");
//   max->answer("com.example.Ads.IsReadyRewardedAd", true);
//   max->emitOnCall("com.example.Ads.LoadRewardedAd", "didLoad", "AdUnitID:rv");
//   max->emitAtFrame(30, "didHide", "AdUnitID:rv");
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/native/NativeExtension.h"

namespace rt {

class ScriptedExtension : public std::enable_shared_from_this<ScriptedExtension> {
    class Key {
        Key() = default;
        friend class ScriptedExtension;
    };

  public:
    struct Call {
        std::string name;
        ExtensionArgs args;
        uint64_t frame = 0;  // Runtime::currentFrameIndex() when called
        std::string contextType;
    };
    using Handler = std::function<ExtensionValue(const ExtensionArgs&)>;

    // Installs a new double for the id in the runtime's registry (replacing what was
    // there); the registry keeps it alive while it stays installed.
    static std::shared_ptr<ScriptedExtension> install(Runtime& rt, std::string extensionId);

    ScriptedExtension(Key, Runtime& rt, std::string extensionId);
    ~ScriptedExtension();
    ScriptedExtension(const ScriptedExtension&) = delete;
    ScriptedExtension& operator=(const ScriptedExtension&) = delete;

    const std::string& extensionId() const { return extensionId_; }

    // What a function answers (null until told); a later answer replaces the earlier one.
    void answer(std::string name, ExtensionValue result);
    void answer(std::string name, Handler handler);

    // A status event reported by each later call of the function, to the calling context.
    void emitOnCall(std::string name, std::string code, std::string level = {});
    // A status event to every live context, delivered in step 3 of that frame (numbered as
    // Runtime::frameIndex()); a frame already stepped means the next one.
    void emitAtFrame(uint64_t frame, std::string code, std::string level = {});
    // A status event to every live context, reported now (delivered in the next step 3).
    void emit(std::string code, std::string level = {});

    // While set, creating a context fails with a std::runtime_error of this message.
    void failCreation(std::optional<std::string> message) { creationFailure_ = std::move(message); }

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<std::string> callNames() const;
    int callCount(std::string_view name) const;
    void clearCalls() { calls_.clear(); }

    int contextsCreated() const { return created_; }
    int contextsDisposed() const { return disposed_; }
    int liveContexts() const;

  private:
    class Session;
    struct Scheduled {
        uint64_t frame;
        std::string code;
        std::string level;
    };

    std::shared_ptr<NativeExtension> makeSession(const ExtensionSetup& setup);
    ExtensionValue handle(Session& session, std::string_view name, const ExtensionArgs& args);
    void poll();

    Runtime& rt_;
    std::string extensionId_;
    std::map<std::string, Handler, std::less<>> answers_;
    std::multimap<std::string, std::pair<std::string, std::string>, std::less<>> onCall_;
    std::vector<Scheduled> scheduled_;
    std::vector<std::weak_ptr<Session>> sessions_;
    std::vector<Call> calls_;
    std::optional<std::string> creationFailure_;
    int created_ = 0;
    int disposed_ = 0;
    Runtime::PollerId poller_ = 0;
};

}  // namespace rt

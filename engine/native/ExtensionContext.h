#pragma once
// A connection to one native extension, by extension id: functions are called by name with
// their arguments in order and give one value back; the extension's own reports arrive as
// StatusEvents (type EventType::STATUS, with code and level) dispatched on the context in
// step 3 of a later frame, never inside call().
//
// A context for an id with nothing installed still works: every call answers null and one
// line is logged when it is created, so the game goes on without the extension.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/EventDispatcher.h"
#include "engine/native/ExtensionValue.h"
#include "engine/native/NativeExtension.h"

namespace rt {

class ExtensionRegistry;
class Runtime;

class ExtensionContext : public EventDispatcher, public std::enable_shared_from_this<ExtensionContext> {
    class Key {
        Key() = default;
        friend class ExtensionRegistry;
    };

  public:
    // A new context from the registry of the current runtime. Throws what the extension's
    // factory throws when the extension cannot be started.
    static std::shared_ptr<ExtensionContext> create(std::string_view extensionId,
                                                    std::string_view contextType = {});
    static std::shared_ptr<ExtensionContext> create(Runtime& rt, std::string_view extensionId,
                                                    std::string_view contextType = {});

    ExtensionContext(Key, std::string extensionId, std::string contextType);
    ~ExtensionContext() override;

    const std::string& extensionId() const { return extensionId_; }
    const std::string& contextType() const { return contextType_; }
    // Whether an implementation stands behind the context (false for an id with nothing
    // installed, and after dispose).
    bool isInstalled() const { return impl_ != nullptr; }
    bool isDisposed() const { return disposed_; }

    // call("com.example.Ads.UpdateMRecPosition", unitId, 0.5, 320, 900): each argument
    // becomes an ExtensionValue (bool, number, text, array, object or null).
    template <class... A>
    ExtensionValue call(std::string_view name, A&&... args) {
        return callWith(name, ExtensionArgs{ExtensionValue(std::forward<A>(args))...});
    }
    ExtensionValue callWith(std::string_view name, const ExtensionArgs& args);

    // Ends the connection: the implementation is told, listeners are dropped, reports not
    // yet delivered are never delivered, and later calls answer null.
    void dispose();

  private:
    friend class ExtensionRegistry;
    friend class StatusChannel;

    void attach(std::shared_ptr<NativeExtension> impl) { impl_ = std::move(impl); }
    void deliverStatus(const std::string& code, const std::string& level);

    std::string extensionId_;
    std::string contextType_;
    std::shared_ptr<NativeExtension> impl_;
    bool disposed_ = false;
    bool warnedAfterDispose_ = false;
};

}  // namespace rt

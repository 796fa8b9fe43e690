/*
 * Forwards attribution calls from the game to a native extension context that exists only between
 * a successful setup() and dispose(). Without a context a call is dropped, so callers need no
 * platform check of their own. setup() must therefore come before any call that is meant to
 * arrive; earlier ones are not queued.
 */
#include "jp/quillmaren/tenjin/TenjinExtension.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/native/ExtensionContext.h"
#include "system/GameDevice.h"

namespace quillmaren::tenjin {

namespace {

void log(std::string_view line) {
    rt::Log::info(std::string("[TenjinExtension] ").append(line));
}

}  // namespace

// Makes the instance on first request and leaves it with the runtime. This does not connect, so
// setup() is still the caller's task.
TenjinExtension& TenjinExtension::service(rt::Runtime& rt) {
    if (auto* found = rt.findService<TenjinExtension>()) return *found;
    return rt.provide(std::make_shared<TenjinExtension>(rt));
}

// Looks at the current runtime's device and accepts the platform name anywhere within the
// manufacturer text.
bool TenjinExtension::isSupported() {
    const std::string& m = GameDevice::of(rt::Runtime::current()).manufacturer();
    return m.find("iOS") != std::string::npos || m.find("Android") != std::string::npos;
}

std::string TenjinExtension::extensionVersion() {
    // No extension package is installed beside the game, so there is no descriptor to read.
    return "ERROR";
}

TenjinExtension::TenjinExtension(rt::Runtime& rt) : rt_(rt) {
    if (!isSupported()) log("Unsupported platform. All calls will be ignored.");
}

TenjinExtension::~TenjinExtension() {
    dispose();
}

template <class... A>
void TenjinExtension::callNative(const char* function, A&&... args) {
    if (context_) context_->call(function, std::forward<A>(args)...);
}

void TenjinExtension::setup(const std::string& apiKey) {
    // A repeated call is ignored along with its key. After a failed creation context_ is still
    // empty, so setup() can be tried again.
    if (context_) return;
    try {
        context_ = rt::ExtensionContext::create(rt_, EXTENSION_ID);
    } catch (const std::exception& e) {
        log(std::string("<ERROR> setup() @ ") + e.what());
        return;
    }
    callNative("QMNTenjinSetup", apiKey);
}

void TenjinExtension::setAppStoreType(const std::string& storeType) {
    callNative("QMNTenjinSetAppStoreType", storeType);
}
void TenjinExtension::debugLogs() {
    callNative("QMNTenjinDebugLogs");
}
void TenjinExtension::optIn() {
    callNative("QMNTenjinOptIn");
}
void TenjinExtension::optOut() {
    callNative("QMNTenjinOptOut");
}
bool TenjinExtension::optInOutUsingCMP() {
    return context_ && context_->call("QMNTenjinOptInOutUsingCMP").boolOr(false);
}
void TenjinExtension::connect() {
    callNative("QMNTenjinConnect");
}
void TenjinExtension::eventWithName(const std::string& name) {
    // The extension registers the plain event under this name.
    callNative("QMNTenjinEventWithValue", name);
}
void TenjinExtension::eventWithNameAndValue(const std::string& name, int value) {
    // The value travels as text, so 5 is sent as "5".
    callNative("QMNTenjinEventWithNameAndValue", name, std::to_string(value));
}
void TenjinExtension::updatePostbackConversionValue(int value, const std::string& coarseValue,
                                                    bool lockWindow) {
    callNative("QMNTenjinUpdatePostbackConversionValue", value, coarseValue, lockWindow);
}

void TenjinExtension::dispose() {
    if (context_) {
        context_->dispose();
        // Clearing the pointer makes later calls do nothing, lets setup() connect again, and keeps
        // the destructor from disposing the same context twice.
        context_.reset();
    }
}

}  // namespace quillmaren::tenjin

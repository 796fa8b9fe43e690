/*
 * Hands log lines to the base library under one class name shared by all callers.
 */
#include "jp/quillmaren/ump/Log.h"

#include "corvane/core/Log.h"

namespace quillmaren::ump {

namespace {

std::string& name() {
    // A local static is built on first use, so the name is ready even while other globals are
    // still being initialised.
    static std::string className = "unknown";
    return className;
}

}  // namespace

void Log::setClassName(std::string className) {
    name() = std::move(className);
}

const std::string& Log::className() {
    return name();
}

void Log::i(std::string_view text) {
    corvane::Log::logInfo(name(), text);
}

void Log::w(std::string_view text) {
    corvane::Log::logWarning(name(), text);
}

void Log::e(std::string_view text) {
    corvane::Log::logError(name(), text);
}

}  // namespace quillmaren::ump

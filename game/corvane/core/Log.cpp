/*
 * Joins a component's name, a severity mark and the text into one string, then passes it to the
 * engine log's function for that level.
 */
#include "corvane/core/Log.h"

#include "engine/core/Log.h"

namespace corvane {

namespace {
std::string line(std::string_view className, std::string_view mark, std::string_view text) {
    std::string s;
    // The 3 counts "[" and "] ", so the appends below never outgrow the reserved space.
    s.reserve(className.size() + mark.size() + text.size() + 3);
    s += '[';
    s += className;
    s += "] ";
    s += mark;
    s += text;
    return s;
}
}  // namespace

void Log::logInfo(std::string_view c, std::string_view t) {
    rt::Log::info(line(c, "", t));
}
void Log::logWarning(std::string_view c, std::string_view t) {
    rt::Log::warning(line(c, "<WARNING> ", t));
}
void Log::logError(std::string_view c, std::string_view t) {
    rt::Log::error(line(c, "<ERROR> ", t));
}

}  // namespace corvane

/*
 * Passes log lines to one replaceable sink, kept in a function-local static so it exists by the
 * first write; LogCapture swaps in its own and gives the earlier one back when destroyed.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace rt {

namespace {
Log::Sink& sink() {
    static Log::Sink s = [](LogLevel, std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    };
    return s;
}
}  // namespace

void Log::write(LogLevel level, std::string_view line) {
    if (sink()) sink()(level, line);
}

Log::Sink Log::setSink(Sink s) {
    Sink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

LogCapture::LogCapture() {
    previous_ = Log::setSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() {
    // Overlapping captures must end in reverse order of creation, since each restores the sink it
    // found.
    Log::setSink(std::move(previous_));
}

bool LogCapture::contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace rt

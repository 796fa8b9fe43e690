#include "engine/display/StatsOverlay.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/display/TextField.h"

namespace rt {

MemoryUse processMemory() {
    MemoryUse m;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream in(line);
        std::string key;
        double kb = 0;
        in >> key >> kb;
        if (key == "VmRSS:")
            m.currentMb = kb / 1024;
        else if (key == "VmHWM:")
            m.peakMb = kb / 1024;
    }
    return m;
}

StatsOverlay::StatsOverlay() {
    field_ = std::make_shared<TextField>();
    TextFormat format;
    format.size = 14;
    format.color = 0x00FF66;
    field_->setDefaultTextFormat(format);
    field_->setMultiline(true);
    field_->setWidth(160);
    field_->setHeight(72);
    field_->setText(describe(0, Runtime::current().frameRate(), 0, processMemory()));
    addChild(field_);
    Runtime::current().frameEvents().addEventListener(
        EventType::ENTER_FRAME, [this](Event& e) { onFrame(e); },
        ListenerOptions::keyed(ListenerKey::of(this, &StatsOverlay::onFrame)));
}

StatsOverlay::~StatsOverlay() {
    if (Runtime* rt = Runtime::currentOrNull())
        rt->frameEvents().removeEventListener(EventType::ENTER_FRAME,
                                              ListenerKey::of(this, &StatsOverlay::onFrame));
}

std::string StatsOverlay::describe(double fps, double setFps, double msPerFrame, const MemoryUse& memory) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "FPS %.1f/%g\rMS %.1f\rMEM %.1fMB\rMAX %.1fMB", fps, setFps, msPerFrame,
                  memory.currentMb, memory.peakMb);
    return buf;
}

const std::string& StatsOverlay::text() const {
    return field_->text();
}

void StatsOverlay::onFrame(Event&) {
    Runtime& rt = Runtime::current();
    const int64_t now = rt.clock().monotonicMs();
    if (windowStart_ < 0) {
        windowStart_ = now;
        return;
    }
    ++frames_;
    const int64_t elapsed = now - windowStart_;
    if (elapsed < 1000) return;
    const double fps = frames_ * 1000.0 / static_cast<double>(elapsed);
    field_->setText(describe(fps, rt.frameRate(), static_cast<double>(elapsed) / frames_, processMemory()));
    frames_ = 0;
    windowStart_ = now;
}

}  // namespace rt

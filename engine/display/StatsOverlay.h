#pragma once
// A development overlay: the frame rate measured over the last second against the set one,
// the time per frame, and this process's memory in use with its peak. It measures from its
// own frame-event listener and refreshes its text once a second.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/display/DisplayObjectContainer.h"

namespace rt {

class TextField;

struct MemoryUse {
    double currentMb = 0;
    double peakMb = 0;
};

// Resident memory of this process, from /proc on Linux; zeros where it cannot be read.
MemoryUse processMemory();

class StatsOverlay : public Sprite {
  public:
    StatsOverlay();
    ~StatsOverlay() override;

    // "FPS 23.9/24\rMS 41.8\rMEM 85.2MB\rMAX 90.0MB"
    static std::string describe(double fps, double setFps, double msPerFrame, const MemoryUse& memory);
    const std::string& text() const;

  private:
    void onFrame(Event&);

    std::shared_ptr<TextField> field_;
    int frames_ = 0;
    int64_t windowStart_ = -1;
};

}  // namespace rt

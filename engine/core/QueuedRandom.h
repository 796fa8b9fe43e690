#pragma once
// The runtime's random source gives queued values first, in order, then its own draws: a test
// decides the next draws of code that reaches the source through the runtime, or holds it.
#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Random.h"

namespace rt {

class Runtime;

class QueuedRandom final : public Random {
  public:
    explicit QueuedRandom(std::unique_ptr<Random> inner);
    double next() override;
    // Values must lie in [0, 1).
    void queue(const std::vector<double>& values);
    std::size_t queued() const { return queued_.size(); }

  private:
    std::unique_ptr<Random> inner_;
    std::deque<double> queued_;
};

// The runtime's source (every runtime draws through one).
QueuedRandom& queuedRandom(Runtime& runtime);

}  // namespace rt

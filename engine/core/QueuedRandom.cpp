/*
 * Hands out queued values first and draws from the wrapped source when none are left.
 */
#include "engine/core/QueuedRandom.h"

#include <stdexcept>

#include "engine/core/Runtime.h"

namespace rt {

QueuedRandom::QueuedRandom(std::unique_ptr<Random> inner) : inner_(std::move(inner)) {
    if (!inner_) inner_ = std::make_unique<SeededRandom>();
}

double QueuedRandom::next() {
    if (queued_.empty()) return inner_->next();
    const double v = queued_.front();
    queued_.pop_front();
    return v;
}

void QueuedRandom::queue(const std::vector<double>& values) {
    // The whole list is checked before anything is queued, so a throw leaves the queue unchanged;
    // the negated test also rejects NaN.
    for (double v : values)
        if (!(v >= 0.0 && v < 1.0)) throw std::invalid_argument("QueuedRandom: value outside [0, 1)");
    queued_.insert(queued_.end(), values.begin(), values.end());
}

QueuedRandom& queuedRandom(Runtime& runtime) {
    // Holds because Runtime's constructor wraps its source in a QueuedRandom.
    return static_cast<QueuedRandom&>(runtime.random());
}

}  // namespace rt

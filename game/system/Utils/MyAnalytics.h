#pragma once
// The analytics event queue as the lifecycle drives it. Events wait in the queue until the
// native analytics service takes them.
#include <string>
#include <vector>

class MyAnalytics {
  public:
    void onActivate() { active_ = true; }
    void onDeactivate() { active_ = false; }
    bool isActive() const { return active_; }

    // Queues a named event.
    void logEvent(std::string name) {
        if (queued.size() >= QUEUE_MAX) queued.erase(queued.begin(), queued.begin() + QUEUE_MAX / 4);
        queued.push_back(std::move(name));
    }
    std::vector<std::string> queued;
    static constexpr std::size_t QUEUE_MAX = 1024;

  private:
    bool active_ = true;
};

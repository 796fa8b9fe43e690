#pragma once
// The opt-in chain: works out which opt-ins the device needs (push permission, tracking
// authorisation, consent form), runs them once, then calls the completion callback. The
// desktop needs none, so the callback runs as soon as the chain is created.
#include <functional>

class MyOptIn {
  public:
    explicit MyOptIn(std::function<void()> completion);
    // Runs the needed opt-ins one after another; only the first call does anything.
    void call();
    bool optInCompleted() const { return completed_; }
    void onActivate() { active_ = true; }
    void onDeactivate() { active_ = false; }

  private:
    void complete();

    std::function<void()> completion_;
    bool called_ = false;
    bool completed_ = false;
    bool active_ = true;
};

#pragma once
// The analytics event queue as the lifecycle drives it: active flag only until the
// analytics subsystem is in place.
class MyAnalytics {
  public:
    void onActivate() { active_ = true; }
    void onDeactivate() { active_ = false; }
    bool isActive() const { return active_; }

  private:
    bool active_ = true;
};

#pragma once
// Local notifications: inactive until initialised, which the game never does.
class MyNotifications {
  public:
    bool isActive() const { return active_; }
    void cancelReservedNotifications();
    void dispose();

  private:
    bool active_ = false;
};

#pragma once
// Remote notifications. Not available on the desktop: set-up and registration do nothing.
class MyPushNotifications {
  public:
    void initialize(bool whileActive = false, bool sandbox = false);
    void checkAuthStatusUpdate();
    bool isInitialized() const { return initialized_; }

  private:
    bool initialized_ = false;
};

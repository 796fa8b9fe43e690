#pragma once
// Remote notifications as the opt-in chain and the lifecycle use them: whether permission is
// given or still to be asked, asking for it, and registering for pushes. No device this build
// runs on offers them, so the service answers as a device without push: nothing to ask, nothing
// given, each request ending at once.
#include <functional>

class MyPushNotifications {
  public:
    virtual ~MyPushNotifications() = default;
    virtual void initialize(bool whileActive = false, bool sandbox = false);
    virtual void checkAuthStatusUpdate() {}
    virtual bool isSupported() const { return false; }
    virtual bool hasAuthorisation() const { return false; }
    virtual bool isAuthorisationRequired() const { return false; }
    // Calls back once, when the question has ended.
    virtual void requestAuthorisation(std::function<void()> callback);
    // Calls back once, when the registration has ended.
    virtual void registerPush(std::function<void()> callback);
    bool isInitialized() const { return initialized_; }

  private:
    bool initialized_ = false;
};

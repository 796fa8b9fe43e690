#pragma once
// Firebase Analytics: initialised once where the device supports it (not on the desktop).
class MyFirebase {
  public:
    void initialize();
    bool initialized() const { return initialized_; }

  private:
    bool initialized_ = false;
};

#pragma once
// Attribution. The desktop build does not start the attribution SDK; the calls keep the
// consent answer and the active flag.
class MyTenjin {
  public:
    void updatePostbackConversionValue() {}
    void setOptInOut(bool optIn) { optIn_ = optIn; }
    bool optIn() const { return optIn_; }
    void onActivate() { active_ = true; }
    void onDeactivate() { active_ = false; }
    bool isActive() const { return active_; }

  private:
    bool optIn_ = false;
    bool active_ = true;
};

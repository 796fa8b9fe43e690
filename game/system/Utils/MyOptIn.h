#pragma once
// The opt-in chain: asks, one question at a time and at most once per run, for push permission,
// tracking authorisation and consent, each only where the device needs it, then runs the
// completion, which starts what depends on the answers. Creating it starts the consent update;
// the questions wait for call(), made once a scene after the title is up. A call() that comes
// before the update has ended builds the chain without the consent answer; the update's end then
// runs the completion with the consent result now known. The completion may run more than once
// (again when the identifier arrives, and on every advance of the empty chain): what it starts
// starts once.
#include <deque>
#include <functional>
#include <optional>

#include "system/SystemBaseClass.h"

class MyIDFA;
class MyPushNotifications;
class MyUMP;

class MyOptIn : public SystemBaseClass {
  public:
    enum class Step { Push, IDFA, UMP };

    MyOptIn(MyPushNotifications& push, MyIDFA& idfa, MyUMP& ump, std::function<void()> completion);

    void call();
    void onActivate() override;
    bool optInCompleted() const { return optInCompleted_; }

    bool hasAuthorisationPush() const;
    bool isRequiredOptInPush() const;
    bool isRequiredOptInIDFA() const;
    bool hasAuthorisationIDFA() const;
    bool isRequiredOptInUMP() const;

    // What the chain holds now (tests and the log).
    const std::deque<Step>& chain() const { return optInChain_; }
    bool isUmpSetupCompleted() const { return isUmpSetupCompleted_; }

  private:
    void onUmpUpdated(bool success);
    void setupRequiredOptIn();
    void next();
    void run(Step step);
    void registerPush();
    void optInPush();
    void optInIDFA();
    void optInUMP();

    MyPushNotifications& push_;
    MyIDFA& idfa_;
    MyUMP& ump_;
    std::function<void()> completionCallback_;
    std::deque<Step> optInChain_;
    bool isAlreadySetupRequiredOptIn_ = false;
    bool isAlreadyCalledOptInFlow_ = false;
    bool canCallNextOptIn_ = false;
    bool blockNextOptIn_ = false;
    std::optional<Step> waitingOptIn_;
    bool optInCompleted_ = false;
    bool isUmpSetupCompleted_ = false;
};

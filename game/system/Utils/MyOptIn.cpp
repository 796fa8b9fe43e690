/*
 * Builds a queue of the questions the device still needs and works through it by callbacks.
 * setupRequiredOptIn() fills the queue, next() takes the front step and run() hands it to its
 * service, whose callback leads back to next(). Until canCallNextOptIn_ is set, a filled queue
 * waits; an empty one goes straight to the completion.
 */
#include "system/Utils/MyOptIn.h"

#include "corvane/utility/Device.h"
#include "system/Utils/MyIDFA.h"
#include "system/Utils/MyPushNotifications.h"
#include "system/Utils/MyUMP.h"

MyOptIn::MyOptIn(MyPushNotifications& push, MyIDFA& idfa, MyUMP& ump, std::function<void()> completion)
    : SystemBaseClass("MyOptIn"),
      push_(push),
      idfa_(idfa),
      ump_(ump),
      completionCallback_(std::move(completion)) {
    // The desktop makes no consent update: it counts as done at once.
    if (corvane::Device::isWindows()) {
        // The completion can run inside this constructor: with no question to ask, the chain is
        // empty and next() goes straight to it.
        onUmpUpdated(true);
        return;
    }
    ump_.requestConsentInfoUpdate([this](bool success) { onUmpUpdated(success); });
}

bool MyOptIn::hasAuthorisationPush() const {
    return push_.hasAuthorisation();
}
bool MyOptIn::isRequiredOptInPush() const {
    return push_.isAuthorisationRequired();
}
bool MyOptIn::isRequiredOptInIDFA() const {
    return idfa_.isAuthorisationRequired();
}
bool MyOptIn::hasAuthorisationIDFA() const {
    return idfa_.hasAuthorisation();
}
bool MyOptIn::isRequiredOptInUMP() const {
    return ump_.isConsentRequired();
}

// A failed update goes on like a successful one; the result is only kept for
// isUmpSetupCompleted().
void MyOptIn::onUmpUpdated(bool success) {
    isUmpSetupCompleted_ = success;
    if (isAlreadyCalledOptInFlow_) {
        // call() came first and built the chain without the consent answer: the services are
        // handed the consent result now known.
        if (completionCallback_) completionCallback_();
        return;
    }
    setupRequiredOptIn();
}

void MyOptIn::registerPush() {
    logInfo("registerPush @ プッシュ通知サービス登録開始...");
    push_.registerPush([this] { logInfo("registerPush @ プッシュ通知サービス登録完了"); });
}

void MyOptIn::setupRequiredOptIn() {
    // An answer from getIDFA that arrives during this method would reach next(); the block keeps
    // it from acting on a half-built chain.
    blockNextOptIn_ = true;
    if (hasAuthorisationPush()) registerPush();
    if (!isRequiredOptInIDFA()) idfa_.getIDFA([this] { next(); });
    if (isRequiredOptInPush()) optInChain_.push_back(Step::Push);
    if (isRequiredOptInIDFA()) optInChain_.push_back(Step::IDFA);
    if (isRequiredOptInUMP()) optInChain_.push_back(Step::UMP);
    isAlreadySetupRequiredOptIn_ = true;
    blockNextOptIn_ = false;
    // With Push and IDFA in the chain this is false, and the next() below does nothing until
    // call() opens the way.
    canCallNextOptIn_ = optInChain_.empty();
    next();
}

void MyOptIn::call() {
    if (isAlreadyCalledOptInFlow_ || optInCompleted_) return;
    logInfo("call() @ オプトイン開始");
    if (!isAlreadySetupRequiredOptIn_) {
        setupRequiredOptIn();
        // The second pass finds the setup done and goes no deeper. If the setup has just completed
        // an empty chain, optInCompleted_ stops this pass at the guard.
        call();
        return;
    }
    isAlreadyCalledOptInFlow_ = true;
    canCallNextOptIn_ = true;
    next();
}

void MyOptIn::next() {
    if (blockNextOptIn_ || !canCallNextOptIn_) return;
    if (optInChain_.empty()) {
        if (completionCallback_) completionCallback_();
        // Set after the completion, which on its first run therefore still reads optInCompleted()
        // as false.
        optInCompleted_ = true;
        return;
    }
    const Step step = optInChain_.front();
    optInChain_.pop_front();
    if (!isActive) {
        // The step is already off the chain, so without this its question would be lost;
        // onActivate() runs it.
        waitingOptIn_ = step;
        return;
    }
    run(step);
}

void MyOptIn::run(Step step) {
    switch (step) {
        case Step::Push:
            optInPush();
            break;
        case Step::IDFA:
            optInIDFA();
            break;
        case Step::UMP:
            optInUMP();
            break;
    }
}

void MyOptIn::optInPush() {
    logInfo("optInPush() @ プッシュ通知オプトイン開始");
    push_.requestAuthorisation([this] {
        // The chain moves on first, so the next question does not wait for the registration.
        next();
        registerPush();
    });
}

void MyOptIn::optInIDFA() {
    logInfo("optInIDFA() @ IDFA オプトイン開始");
    idfa_.requestAuthorisation([this] { idfa_.getIDFA([this] { next(); }); });
}

void MyOptIn::optInUMP() {
    logInfo("optInUMP() @ UMP オプトイン開始");
    const bool idfaAuth = idfa_.hasAuthorisation();
    const bool required = isRequiredOptInUMP();
    // Both are read now, not when the chain was built: an IDFA refusal one step earlier gives
    // false here, and the form is skipped even if consent is required.
    if (!idfaAuth || !required) {
        logInfo(std::string("optInUMP() @ スキップ: 同意確認が不要 (IDFA Auth: ") +
                (idfaAuth ? "true" : "false") + ", UMP Required: " + (required ? "true" : "false") + ")");
        next();
        return;
    }
    ump_.showConsentForm([this] { next(); });
}

void MyOptIn::onActivate() {
    SystemBaseClass::onActivate();
    // The exchange empties the slot before the step runs, so a later activation does not ask the
    // same question again.
    if (auto step = std::exchange(waitingOptIn_, std::nullopt)) run(*step);
}

#pragma once
// Tracking authorisation, asked once, and the device's advertising identifier, which the advert
// manager needs before the mediation SDK starts. Both come from the platform's tracking facility,
// an extension of our own; the desktop has a decided status and a dummy identifier one second
// after it is asked for. Each operation calls back exactly once. One callback of each kind is
// kept: a second request or fetch while one is pending takes its place, and the first's caller is
// answered at once with the state as it is.
//
// The extension: "GetAuthorisationStatus" answers a status text; "RequestAuthorisation" and
// "GetIDFA" answer later as status reports "authorisationRequestComplete" (level: the status),
// "authorisationChanged" (level: the status), "idfaComplete" (level: the identifier) and
// "idfaError" (level: the reason).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Timers.h"
#include "engine/core/Weak.h"
#include "system/SystemBaseClass.h"

namespace rt {
class Event;
class ExtensionContext;
}  // namespace rt

class MyIDFA : public SystemBaseClass {
  public:
    static constexpr const char* NOT_DETERMINED = "not_determined";
    static constexpr const char* AUTHORISED = "authorised";
    static constexpr const char* DESKTOP_STATUS = "not_available";
    static constexpr const char* DUMMY_IDFA = "dummy-idfa";
    static constexpr int64_t DUMMY_DELAY_MS = 1000;

    MyIDFA();
    ~MyIDFA() override;
    MyIDFA(const MyIDFA&) = delete;
    MyIDFA& operator=(const MyIDFA&) = delete;

    const std::optional<std::string>& idfa() const { return idfa_; }
    std::string authorisationStatus() const;
    bool hasAuthorisation() const { return authorisationStatus() == AUTHORISED; }
    bool isAuthorisationRequired() const { return authorisationStatus() == NOT_DETERMINED; }
    bool hasIDFA() const { return idfa_.has_value(); }
    bool hasValidIDFA() const;

    void requestAuthorisation(std::function<void()> callback);
    void getIDFA(std::function<void()> callback);

  private:
    void onStatus(rt::Event& e);

    std::shared_ptr<rt::ExtensionContext> context_;
    bool desktop_ = false;
    std::optional<std::string> idfa_;
    std::optional<rt::TimerId> dummyGetIDFATimer_;
    std::function<void()> authorisationCallback_;
    std::function<void()> idfaCallback_;
    bool watchingChange_ = false;
    rt::Liveness alive_;
};

#pragma once
// The game's own event counting: named events (plain, unique once per installation, and stage
// progress) queued and sent one request at a time to the maker's event API, retried without
// limit. The waiting queue is stored whenever it changes, with the event in flight at its head,
// so a killed process loses nothing and sends at most that one event again; the names of unique
// and first-time stage events that went through are kept so they never go twice. Only iOS and
// Android send; elsewhere every event counts as sent at once.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Weak.h"
#include "system/SystemBaseClass.h"

class ApiHelper;

class MyAnalyticsEvent {
  public:
    MyAnalyticsEvent(std::string eventName, bool isUnique, bool isStageEvent = false);
    // Reads one stored form: "*name" unique, "#short" stage, else plain.
    static MyAnalyticsEvent createFrom(std::string_view text);
    std::string toString() const;
    std::string toLogString() const;

    std::string eventName;
    std::string shortName;
    bool isUnique = false;
    bool isStageEvent = false;
};

class MyAnalytics : public SystemBaseClass {
  public:
    static constexpr const char* KEY_WAITING = "System.SendWaitingEvents";
    static constexpr const char* KEY_SENT_UNIQUE = "System.SentUniqueEvents";
    static constexpr const char* KEY_SENT_STAGE = "System.SentUniqueStageEvents";
    static constexpr const char* PATH = "/api_v1/send_event_ver2.php";
    static constexpr int TIMEOUT_SEC = 30;
    static constexpr double RETRY_DELAY_SEC = 30;

    explicit MyAnalytics(bool enableDebugLog = false);
    ~MyAnalytics() override;
    MyAnalytics(const MyAnalytics&) = delete;
    MyAnalytics& operator=(const MyAnalytics&) = delete;

    void sendEvent(std::string eventName);
    void sendEventUnique(std::string eventName);
    void sendStageEvent(int stageNo, bool isClearEvent, bool sendTotalEvent);
    void onActivate() override;
    void onDeactivate() override;
    void exit() override;

    // ASCII letters, digits and "-", at least one.
    static bool isValidEventName(std::string_view name);
    bool isActiveNow() const { return isActive; }

    void DEBUG_validateTest();
    std::string DEBUG_getSendingEventName() const { return sending_ ? sending_->eventName : std::string(); }
    size_t DEBUG_getWaitingQueueCount() const { return queue_.size(); }
    const std::vector<std::string>& DEBUG_getSentUniqueEventList() const { return sentUnique_; }
    const std::vector<std::string>& DEBUG_getSentUniqueStageEventList() const { return sentStage_; }
    void DEBUG_delSentUniqueEventList() { sentUnique_.clear(); }
    void DEBUG_delSentUniqueStageEventList() { sentStage_.clear(); }

  private:
    void queue(std::string eventName, bool unique, std::string_view caller);
    void sendEventLoop();
    void onResponse();
    void sent();
    std::string requestUrl(const MyAnalyticsEvent& event) const;
    void storeQueue(bool flush);
    void stopListening();

    std::shared_ptr<ApiHelper> api_;
    std::optional<MyAnalyticsEvent> sending_;
    std::deque<MyAnalyticsEvent> queue_;
    std::vector<std::string> sentUnique_;
    std::vector<std::string> sentStage_;
    bool production_ = false;
    bool listening_ = false;
    rt::Liveness alive_;
};

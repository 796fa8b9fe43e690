#pragma once
// The game's own event counting: named events (plain, unique once per installation, and stage
// progress) queued and sent one request at a time to the maker's event API, retried without
// limit. The waiting queue is stored whenever an event joins it, with the event in flight at its
// head, so a killed process loses nothing queued; while it drains it is stored once every
// STORE_EVERY_SENT events and when it runs empty, so a killed process sends at most that many
// events again. The names of unique and first-time stage events that went through are kept so
// they never go twice. The queue holds at most MAX_WAITING_EVENTS: past that the oldest go, as
// they do from a stored queue that holds more (or events this game never writes) when it is
// read. Only iOS and Android send; elsewhere every event counts as sent at once.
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
    // Far above what a long time offline gathers (a few events a scene change), and small
    // enough that storing the whole queue costs next to nothing.
    static constexpr std::size_t MAX_WAITING_EVENTS = 500;
    // The longest name this game sends is some 30 characters.
    static constexpr std::size_t MAX_EVENT_NAME_LENGTH = 64;
    static constexpr int STORE_EVERY_SENT = 24;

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
    // The queue has lost an event at its head: stored now and then, not for every event.
    void queueShrank();
    // Drops the oldest events past MAX_WAITING_EVENTS; gives how many went.
    std::size_t capQueue();
    void stopListening();

    std::shared_ptr<ApiHelper> api_;
    std::optional<MyAnalyticsEvent> sending_;
    std::deque<MyAnalyticsEvent> queue_;
    std::vector<std::string> sentUnique_;
    std::vector<std::string> sentStage_;
    bool production_ = false;
    bool listening_ = false;
    int sentSinceStored_ = 0;
    rt::Liveness alive_;
};

/*
 * Each send call appends to queue_ and stores it, while a per-frame listener moves the head event
 * into sending_ and hands its URL to the API helper. The response handler then either retries the
 * event or finishes it, which frees sending_ for the next. Storage holds one comma-joined list
 * whose leading "*" or "#" gives the kind, so it depends on names never containing those
 * characters. Duplicates are filtered when an event is taken from the queue, not when it joins, so
 * they can wait there. Going inactive puts the event in flight back at the head.
 */
#include "system/Utils/MyAnalytics.h"

#include <algorithm>

#include "Main.h"
#include "corvane/utility/Device.h"
#include "engine/core/Runtime.h"
#include "engine/net/URLVariables.h"
#include "system/MainShori.h"
#include "system/ServerAccess/ApiHelper.h"

namespace {

// Replaces the first occurrence of from, if any.
std::string replaceFirst(std::string text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Empty pieces are skipped: "a,,b," gives "a" and "b", and empty text gives an empty list, so a
// key that was never stored needs no special case.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const size_t end = comma == std::string::npos ? text.size() : comma;
        if (end > start) items.push_back(text.substr(start, end - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return items;
}

std::string joinList(const std::vector<std::string>& items) {
    std::string text;
    for (const auto& item : items) {
        if (!text.empty()) text += ',';
        text += item;
    }
    return text;
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// 7 with three digits becomes "007"; a number that is already longer, such as 1234, is kept whole.
std::string zeroFill(int number, int digits) {
    std::string text = std::to_string(number);
    if (static_cast<int>(text.size()) < digits)
        text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
    return text;
}

}  // namespace

// shortName is copied from the member eventName, not from the moved-from parameter, so eventName
// must stay declared before shortName in the class. For a stage event, "Stage-First-001-Clear" is
// then cut down to "F001C", the form that is stored and compared with sentStage_.
MyAnalyticsEvent::MyAnalyticsEvent(std::string name, bool unique, bool stage)
    : eventName(std::move(name)), shortName(eventName), isUnique(unique), isStageEvent(stage) {
    if (!isStageEvent) return;
    shortName = replaceFirst(shortName, "Stage-First-", "F");
    shortName = replaceFirst(shortName, "Stage-Total-", "T");
    shortName = replaceFirst(shortName, "-Begin", "B");
    shortName = replaceFirst(shortName, "-Clear", "C");
}

// Reverses toString(): the mark is removed and the kind is set from it, with "*" tested before
// "#". Only the first mark goes, so "*a*" leaves the name "a*", which the constructor's name check
// then rejects.
MyAnalyticsEvent MyAnalyticsEvent::createFrom(std::string_view text) {
    std::string t(text);
    if (t.find('*') != std::string::npos) return MyAnalyticsEvent(replaceFirst(t, "*", ""), true);
    if (t.find('#') != std::string::npos) {
        const std::string shortName = replaceFirst(t, "#", "");
        std::string name = shortName;
        // "F001C" grows to "Stage-First-001C" and then "Stage-First-001-Clear". The searches are
        // case-sensitive, and no inserted text holds a capital that a later step looks for, so an
        // expansion is not expanded again.
        if (name.find("Stage-") == std::string::npos) {
            name = replaceFirst(name, "F", "Stage-First-");
            name = replaceFirst(name, "T", "Stage-Total-");
            name = replaceFirst(name, "B", "-Begin");
            name = replaceFirst(name, "C", "-Clear");
        }
        MyAnalyticsEvent e(name, false, true);
        // The text as it was stored replaces the short name the constructor derived, so toString()
        // gives back exactly what was read.
        e.shortName = shortName;
        return e;
    }
    return MyAnalyticsEvent(t, false);
}

std::string MyAnalyticsEvent::toString() const {
    if (isUnique) return "*" + eventName;
    if (isStageEvent) return "#" + shortName;
    return eventName;
}

std::string MyAnalyticsEvent::toLogString() const {
    if (isUnique) return eventName + "(Unique)";
    if (isStageEvent) return eventName + "(Stage)";
    return eventName;
}

MyAnalytics::MyAnalytics(bool enableDebugLog)
    : SystemBaseClass("MyAnalytics", enableDebugLog),
      production_(corvane::Device::isIos() || corvane::Device::isAndroid()) {
    rt::Runtime& rt = rt::Runtime::current();
    api_ = ApiHelper::create(rt, "MyAnalytics_API", enableDebugLog);
    api_->successHandler = alive_.wrap([this](const std::string&) { onResponse(); });
    // Both sent lists and the queue are restored before the frame listener is added, so the first
    // pass of sendEventLoop() already knows what went out in earlier runs.
    sentUnique_ = splitList(getFromDB(KEY_SENT_UNIQUE, std::string()).toText());
    sentStage_ = splitList(getFromDB(KEY_SENT_STAGE, std::string()).toText());
    // The stored queue may come from another device: only what this game queues is read.
    std::size_t unreadable = 0;
    for (const auto& item : splitList(getFromDB(KEY_WAITING, std::string()).toText())) {
        MyAnalyticsEvent event = MyAnalyticsEvent::createFrom(item);
        // The check is on the expanded name, not the stored text: a stage event is measured as
        // "Stage-First-001-Clear", and a lone "*" fails because its name is empty.
        if (event.eventName.size() > MAX_EVENT_NAME_LENGTH || !isValidEventName(event.eventName)) {
            ++unreadable;
            continue;
        }
        queue_.push_back(std::move(event));
    }
    const std::size_t dropped = capQueue();
    if (unreadable || dropped) {
        logWarning("MyAnalytics() @ " + std::to_string(unreadable) + " unreadable and " +
                   std::to_string(dropped) + " oldest waiting events left out, " +
                   std::to_string(queue_.size()) + " kept");
        storeQueue(true);
    }
    // The key is built from this object and the method, so stopListening() can name the same
    // listener again without keeping the wrapped callable.
    rt.frameEvents().addEventListener(
        rt::EventType::ENTER_FRAME, alive_.wrap([this](rt::Event&) { sendEventLoop(); }),
        rt::ListenerOptions::keyed(rt::ListenerKey::of(this, &MyAnalytics::sendEventLoop)));
    listening_ = true;
}

MyAnalytics::~MyAnalytics() {
    // The wrapped callbacks capture this, so their guard is ended before anything they would use
    // is taken down.
    alive_.end();
    stopListening();
    if (api_) api_->dispose();
}

// Both exit() and the destructor come here, and the flag lets only the first call through. The
// runtime may already be gone by then, hence currentOrNull().
void MyAnalytics::stopListening() {
    if (!listening_) return;
    listening_ = false;
    if (rt::Runtime* rt = rt::Runtime::currentOrNull())
        rt->frameEvents().removeEventListener(rt::EventType::ENTER_FRAME,
                                              rt::ListenerKey::of(this, &MyAnalytics::sendEventLoop));
}

bool MyAnalytics::isValidEventName(std::string_view name) {
    if (name.empty()) return false;
    // Explicit ASCII ranges keep the result independent of the locale. They also shut out ",", "*"
    // and "#", which have a meaning in the stored list.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    });
}

void MyAnalytics::queue(std::string eventName, bool unique, std::string_view caller) {
    // Must come before the check, which refuses underscores: "Stage_Clear_001" is accepted here as
    // "Stage-Clear-001".
    std::replace(eventName.begin(), eventName.end(), '_', '-');
    const std::string prefix = std::string(caller) + "() @ ";
    if (!isValidEventName(eventName)) {
        logWarning(prefix +
                   "使用不可の文字が含まれているためイベントのため送信しません。 Event: " + eventName);
        return;
    }
    logInfo(prefix + "Event: " + eventName);
    queue_.emplace_back(std::move(eventName), unique);
    capQueue();
    storeQueue(true);
}

// The event in flight counts towards the limit but is never dropped: with one in flight at most
// 499 wait. That keeps the stored list within 500 and leaves room for onDeactivate() to put the
// event back.
std::size_t MyAnalytics::capQueue() {
    std::size_t dropped = 0;
    while (queue_.size() + (sending_ ? 1 : 0) > MAX_WAITING_EVENTS && !queue_.empty()) {
        queue_.pop_front();
        ++dropped;
    }
    return dropped;
}

void MyAnalytics::sendEvent(std::string eventName) {
    queue(std::move(eventName), false, "sendEvent");
}

void MyAnalytics::sendEventUnique(std::string eventName) {
    queue(std::move(eventName), true, "sendEventUnique");
}

// Stage 7 cleared gives "Stage-First-007-Clear" and, if asked for, "Stage-Total-007-Clear". The
// first form is queued even when it went out before, as sendEventLoop() filters it; the total form
// is sent every time. Both are capped and stored together in one write.
void MyAnalytics::sendStageEvent(int stageNo, bool isClearEvent, bool sendTotalEvent) {
    const std::string tail = zeroFill(stageNo, 3) + (isClearEvent ? "-Clear" : "-Begin");
    queue_.emplace_back("Stage-First-" + tail, false, true);
    if (sendTotalEvent) queue_.emplace_back("Stage-Total-" + tail, false, true);
    capQueue();
    storeQueue(true);
}

void MyAnalytics::onActivate() {
    SystemBaseClass::onActivate();
}

void MyAnalytics::onDeactivate() {
    SystemBaseClass::onDeactivate();
    // The request is aborted before its event returns to the queue. Placing it at the head keeps
    // the sending order, and emptying sending_ lets the loop pick it up again once active.
    if (api_) api_->abortRequest();
    if (sending_) {
        queue_.push_front(std::move(*sending_));
        sending_.reset();
    }
    storeQueue(true);
}

void MyAnalytics::exit() {
    stopListening();
    if (api_) api_->dispose();
    SystemBaseClass::exit();
}

// Handles at most one event a frame; a skipped duplicate uses up its frame too. A filled sending_
// acts as the lock that keeps requests from overlapping.
void MyAnalytics::sendEventLoop() {
    if (!isActive) {
        logDebug("sendEventLoop() @ 非アクティブのためスキップ。");
        return;
    }
    if (sending_ || queue_.empty()) return;
    MyAnalyticsEvent event = std::move(queue_.front());
    queue_.pop_front();
    const bool firstStage = event.isStageEvent && event.eventName.find("First") != std::string::npos;
    // The two lists use different keys: unique events are matched by full name, first-time stage
    // events by short name such as "F001C".
    if ((event.isUnique && contains(sentUnique_, event.eventName)) ||
        (firstStage && contains(sentStage_, event.shortName))) {
        logDebug("sendEventLoop() @ すでに送信済みのユニークイベントのため送信しません。 Event: " +
                 event.eventName);
        queueShrank();
        return;
    }
    // Has to be set before the request or the call to sent(), since both sent() and onResponse()
    // read the event from here.
    sending_ = std::move(event);
    // The stored queue keeps the event in flight at its head, so nothing changes on disk here.
    api_->setUrl(requestUrl(*sending_), true, TIMEOUT_SEC, RETRY_DELAY_SEC, true);
    if (!production_) {
        logInfo("iOS または Android 環境ではないので実際には送信しません。");
        sent();
        return;
    }
    api_->sendRequest();
}

std::string MyAnalytics::requestUrl(const MyAnalyticsEvent& event) const {
    // Without a main object the URL is still built, with an empty domain and app_id 0. The os
    // value is 2 for everything that is not iOS, the desktop included.
    const std::string domain = main ? main->domain : std::string();
    const int appId = main ? main->appID : 0;
    std::string url = "https://" + domain + PATH + "?app_id=" + std::to_string(appId) +
                      "&os=" + (corvane::Device::isIos() ? "1" : "2") +
                      "&v_no=" + rt::percentEncode(MainShori::vNo) +
                      "&event_user_kubun=" + std::to_string(getFromDB("System.EventUserKubun", 0).toInt());
    if (getFromDB("install", 0).toInt() == 1)
        url += "&install_date=" + rt::percentEncode(getFromDB("install_date_label", std::string()).toText());
    url += "&prefix=" + rt::percentEncode(event.eventName);
    return url;
}

void MyAnalytics::onResponse() {
    // onDeactivate() empties sending_, so an answer arriving after that has no event to settle and
    // is ignored.
    if (!sending_) return;
    // Only a 2xx answer counts; a status the transport could not tell is taken as delivered.
    const int status = api_->httpStatusCode();
    // A 204 or an unknown status (-1) finishes the event; a 503 is retried. During the retry
    // sending_ stays filled, so the events behind it wait and the order is kept.
    if (status != -1 && (status < 200 || status > 299)) {
        logWarning("onResponse() @ HTTP " + std::to_string(status) +
                   " のため再送します。 Event: " + sending_->eventName);
        api_->retryRequest();
        return;
    }
    sent();
}

void MyAnalytics::sent() {
    // Requires a filled sending_. It is emptied before queueShrank() below, or the finished event
    // would be stored again at the head of the queue.
    MyAnalyticsEvent event = std::move(*sending_);
    sending_.reset();
    logInfo("イベント送信完了 @ Event: " + event.toLogString());
    // The name is recorded before the queue is stored. Since storing is put off, a stored queue
    // may still hold this event at the next start, and the sent list is what stops it from going
    // twice.
    if (event.isUnique) {
        if (contains(sentUnique_, event.eventName)) {
            logDebug("addSentUniqueEventList() @ 既に含まれているので追加しない。");
        } else {
            sentUnique_.push_back(event.eventName);
            setForDB(KEY_SENT_UNIQUE, joinList(sentUnique_));
        }
    }
    if (event.isStageEvent && event.eventName.find("First") != std::string::npos) {
        if (contains(sentStage_, event.shortName)) {
            logDebug("addSentUniqueEventList() @ 既に含まれているので追加しない。");
        } else {
            sentStage_.push_back(event.shortName);
            setForDB(KEY_SENT_STAGE, joinList(sentStage_));
        }
    }
    queueShrank();
}

void MyAnalytics::queueShrank() {
    // The count goes up first, so 23 removals pass unwritten and the 24th stores the queue. An
    // empty queue is stored at once, and any other store restarts the count.
    if (++sentSinceStored_ < STORE_EVERY_SENT && !queue_.empty()) return;
    storeQueue(true);
}

void MyAnalytics::storeQueue(bool flush) {
    sentSinceStored_ = 0;
    std::vector<std::string> items;
    items.reserve(queue_.size() + 1);
    if (sending_) items.push_back(sending_->toString());
    for (const auto& e : queue_) items.push_back(e.toString());
    setForDB(KEY_WAITING, joinList(items), flush);
}

void MyAnalytics::DEBUG_validateTest() {
    logInfo("---------- DEBUG_ValidateTest ----------");
    // The names go straight to the check, without the underscore replacement of queue(), so only
    // "Stage-Clear-001" gives true.
    for (const char* name :
         {"StageClear_001", "Stage_Clear_001", "Stage-Clear-001", "event 01", "event&01", "event@01"})
        logInfo(std::string(name) + " : " + (isValidEventName(name) ? "true" : "false"));
    logInfo("---------- DEBUG_ValidateTest ----------");
}

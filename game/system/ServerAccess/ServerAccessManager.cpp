#include "system/ServerAccess/ServerAccessManager.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include "corvane/pop/ConnectingPop.h"
#include "corvane/pop/ErrorPop.h"
#include "corvane/utility/Str.h"
#include "engine/net/URLVariables.h"
#include "system/ServerAccess/Api.h"
#include "system/ServerAccess/ApiResult.h"
#include "system/ServerAccess/ServerAccessEvent.h"

namespace {

constexpr std::string_view APP_LAUNCH_PATH = "/api_v1/app_launch.php";
constexpr std::string_view GET_TIME_PATH = "/api_v1/get_time.php";
constexpr std::string_view SEND_DEBUG_DATA_PATH = "/api_v1/send_debug_data.php";

// The ids the server assigns: 16 letters and digits. Anything else is not kept, so a
// broken or hostile answer cannot plant text in the save or in later requests.
// The server's id is kept whatever its format, within bounds that keep it one printable word of
// the save: 1 to 64 printable ASCII characters. It is percent-encoded wherever it is sent.
bool isValidUserId(std::string_view id) {
    constexpr std::size_t MAX_USER_ID_LENGTH = 64;
    if (id.empty() || id.size() > MAX_USER_ID_LENGTH) return false;
    for (char c : id) {
        if (c < 0x20 || c > 0x7e) return false;
    }
    return true;
}

// Whole decimal digits, in 64 bits; anything else throws.
int64_t parseInteger(std::string_view text, std::string_view what) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::runtime_error(std::string(what) + " が整数でない。");
    return v;
}

const std::string* pairValue(const std::map<std::string, std::string>& res, const std::string& key) {
    auto it = res.find(key);
    return it == res.end() || it->second.empty() ? nullptr : &it->second;
}

// The overlay (a wait of 3 ticks before its fade-in, fades of 3) and the dialog (fades of 3),
// built once and put on top of the root's children each time they are shown.
class RootPops : public ServerAccessPops {
  public:
    explicit RootPops(std::weak_ptr<rt::DisplayObjectContainer> root)
        : root_(std::move(root)),
          connecting_(std::make_shared<corvane::ConnectingPop>(3, 3)),
          error_(std::make_shared<corvane::ErrorPop>(3)) {}

    void showConnectingPop() override {
        std::weak_ptr<rt::DisplayObjectContainer> root = root_;
        std::weak_ptr<corvane::ConnectingPop> pop = connecting_;
        connecting_->setCloseCallback([root, pop] { removeFrom(root, pop.lock().get()); });
        connecting_->show();
        putOnTop(connecting_);
    }
    void closeConnectingPop() override {
        auto root = root_.lock();
        if (root && connecting_->parent() == root.get()) connecting_->close();
    }
    void showErrorPop(std::string_view kind, std::function<void(const std::string&)> closed) override {
        std::weak_ptr<rt::DisplayObjectContainer> root = root_;
        std::weak_ptr<corvane::ErrorPop> pop = error_;
        error_->show(kind, [root, pop, closed](const std::optional<std::string>& button, const std::any&) {
            removeFrom(root, pop.lock().get());
            if (closed) closed(button.value_or(std::string()));
        });
        putOnTop(error_);
    }
    void playLoop() override {
        connecting_->playLoop();
        error_->playLoop();
    }

  private:
    static void removeFrom(const std::weak_ptr<rt::DisplayObjectContainer>& root, rt::DisplayObject* node) {
        auto r = root.lock();
        if (r && node && node->parent() == r.get()) r->removeChild(node);
    }
    void putOnTop(const std::shared_ptr<rt::DisplayObject>& node) {
        auto root = root_.lock();
        if (!root) return;
        if (node->parent() == root.get()) {
            root->setChildIndex(node.get(), root->numChildren() - 1);
        } else {
            root->addChild(node);
        }
    }

    std::weak_ptr<rt::DisplayObjectContainer> root_;
    std::shared_ptr<corvane::ConnectingPop> connecting_;
    std::shared_ptr<corvane::ErrorPop> error_;
};

}  // namespace

std::shared_ptr<ServerAccessManager> ServerAccessManager::create(
    rt::Runtime& rt, ServerAccessSettings settings, SaveKeyAccess save, std::function<void()> toTitle,
    std::weak_ptr<rt::DisplayObjectContainer> root, bool enableDebugLog, corvane::IFLogger* logger) {
    return create(rt, std::move(settings), std::move(save), std::move(toTitle),
                  std::make_shared<RootPops>(std::move(root)), enableDebugLog, logger);
}

std::shared_ptr<ServerAccessManager> ServerAccessManager::create(
    rt::Runtime& rt, ServerAccessSettings settings, SaveKeyAccess save, std::function<void()> toTitle,
    std::shared_ptr<ServerAccessPops> pops, bool enableDebugLog, corvane::IFLogger* logger) {
    auto m =
        std::make_shared<ServerAccessManager>(Private{}, rt, std::move(settings), std::move(save),
                                              std::move(toTitle), std::move(pops), enableDebugLog, logger);
    m->startListening();
    return m;
}

ServerAccessManager::ServerAccessManager(Private, rt::Runtime& rt, ServerAccessSettings settings,
                                         SaveKeyAccess save, std::function<void()> toTitle,
                                         std::shared_ptr<ServerAccessPops> pops, bool enableDebugLog,
                                         corvane::IFLogger* logger)
    : corvane::BaseClass("ServerAccessManager", enableDebugLog, logger),
      rt_(rt),
      settings_(std::move(settings)),
      save_(std::move(save)),
      toTitle_(std::move(toTitle)),
      pops_(std::move(pops)) {
    userId();
}

ServerAccessManager::~ServerAccessManager() {
    rt_.frameEvents().removeEventListener(frameListener_);
    for (auto& [api, r] : requests_) r->dispose();
}

void ServerAccessManager::startListening() {
    std::weak_ptr<ServerAccessManager> weak = shared_from_this();
    rt::ListenerOptions o;
    o.lifetime(weak);
    frameListener_ = rt_.frameEvents().addEventListener(
        rt::EventType::ENTER_FRAME,
        [weak](rt::Event&) {
            if (auto self = weak.lock(); self && self->pops_) self->pops_->playLoop();
        },
        std::move(o));
}

std::string ServerAccessManager::address(std::string_view path, std::string_view query) const {
    std::string url = "https://" + settings_.domain + std::string(path);
    if (!query.empty()) url += "?" + std::string(query);
    return url;
}

// Every value is percent-encoded: the user id may come from an imported save and the event
// name from any caller, and neither may change the shape of the request.
std::string ServerAccessManager::baseQuery(std::optional<std::string_view> event) {
    rt::URLVariables q;
    q.append("app_id", std::to_string(settings_.appId));
    q.append("app_ver", settings_.vNo);
    q.append("os", std::to_string(settings_.os));
    if (event) q.append("event", *event);
    if (auto id = userId()) q.append("qm_user_id", *id);
    return q.toString();
}

void ServerAccessManager::appLaunchApiRequest(SuccessCallback successCallback,
                                              FailureCallback failureCallback, bool useConnecting,
                                              bool useErrorPop) {
    simpleRequest(Api::APP_LAUNCH, rt::URLRequestMethod::GET,
                  address(APP_LAUNCH_PATH, baseQuery(std::nullopt)), std::nullopt, std::move(successCallback),
                  std::move(failureCallback), useConnecting, useErrorPop, 2, 10, 10);
}

void ServerAccessManager::getTimeApiRequest() {
    simpleRequest(Api::GET_TIME, rt::URLRequestMethod::GET, address(GET_TIME_PATH, {}), std::nullopt, {}, {},
                  false, false, 0, 10, 10);
}

void ServerAccessManager::sendDebugData(std::string_view event, const JsonValue& postData) {
    if (!enableSendDebug_) return;
    logWarning("sendDebugData() @ デバッグデータ送信 => Event: " + std::string(event));
    simpleRequest(Api::SEND_DEBUG_DATA, rt::URLRequestMethod::POST,
                  address(SEND_DEBUG_DATA_PATH, baseQuery(event)), postData, {}, {}, false, false, 10, 10,
                  10);
}

void ServerAccessManager::simpleRequest(std::string_view api, std::string_view method, std::string url,
                                        const std::optional<JsonValue>& postData,
                                        SuccessCallback successCallback, FailureCallback failureCallback,
                                        bool useConnecting, bool useErrorPop, int autoRetryLimit,
                                        int timeoutSec, double retryDelaySec) {
    rt::URLRequest r(std::move(url));
    r.method = std::string(method);
    if (postData) {
        r.data = postData->dump();
        r.contentType = "application/json";
    }
    request(api, r, std::move(successCallback), std::move(failureCallback), useConnecting, useErrorPop,
            autoRetryLimit, timeoutSec, retryDelaySec);
}

void ServerAccessManager::request(std::string_view api, const rt::URLRequest& request,
                                  SuccessCallback successCallback, FailureCallback failureCallback,
                                  bool useConnecting, bool useErrorPop, int autoRetryLimit, int timeoutSec,
                                  double retryDelaySec) {
    std::string name(api);
    if (requests_.count(name)) {
        logError("既に同じ API が実行中です。API: " + name);
        return;
    }
    if (useConnecting) showConnectingPop();
    auto r = ServerAccessRequest::create(rt_, weak_from_this(), isEnabledDebugLog, logger);
    // Filed before sending, so that a try failing at once finds its request.
    requests_[name] = r;
    r->doRequest(name, request, std::move(successCallback), std::move(failureCallback), useConnecting,
                 useErrorPop, autoRetryLimit, timeoutSec, retryDelaySec);
}

void ServerAccessManager::destroyRequest(const std::string& api) {
    auto it = requests_.find(api);
    if (it == requests_.end()) return;
    auto r = std::move(it->second);
    requests_.erase(it);
    r->dispose();
}

void ServerAccessManager::apiSuccessCallback(ServerAccessRequest& request) {
    auto keep = request.shared_from_this();
    closeConnectingPop();
    const std::string api = request.api();
    const std::string result = request.apiResult();
    if (result == ApiResult::SUCCESS) {
        static const std::map<std::string, std::string> none;
        const auto& res = request.apiResponse() ? *request.apiResponse() : none;
        if (api == Api::APP_LAUNCH) {
            appLaunchApiProcess(res);
        } else if (api == Api::GET_TIME) {
            getTimeApiProcess(res);
        } else if (api != Api::SEND_DEBUG_DATA) {
            throw std::runtime_error("ServerAccessManager 側では実装していない。Api: " + api);
        }
        if (auto cb = request.successCallback()) {
            // A caller's failure is its own: it does not turn a received answer into a failed
            // call, which would report the same call twice.
            try {
                cb(result);
            } catch (const std::exception& e) {
                logError("apiSuccessCallback() @ 成功時の処理でエラー。Api: " + api + ", " + e.what());
            }
        }
    } else if (auto cb = request.failureCallback()) {
        try {
            cb(result, request.getLastRequestInfo().value_or(ApiRequestInfo{}));
        } catch (const std::exception& e) {
            logError("apiSuccessCallback() @ 失敗時の処理でエラー。Api: " + api + ", " + e.what());
        }
    }
    destroyRequest(api);
}

void ServerAccessManager::apiFailureCallback(ServerAccessRequest& request) {
    auto keep = request.shared_from_this();
    closeConnectingPop();
    const std::string api = request.api();
    const std::string result = request.apiResult();
    if (auto cb = request.failureCallback()) {
        try {
            cb(result, request.getLastRequestInfo().value_or(ApiRequestInfo{}));
        } catch (const std::exception& e) {
            logError("apiFailureCallback() @ 失敗時の処理でエラー。Api: " + api + ", " + e.what());
        }
    }
    if (!request.useErrorPop() || !pops_) {
        destroyRequest(api);
        return;
    }
    if (result == ApiResult::NETWORK_ERROR) {
        showErrorPop(ErrorPopKind::ERR_RETRY_OR_TITLE, keep);
    } else {
        showErrorPop(ErrorPopKind::ERR_GO_TITLE, nullptr);
        destroyRequest(api);
    }
}

void ServerAccessManager::showErrorPop(std::string_view kind, std::shared_ptr<ServerAccessRequest> held) {
    std::weak_ptr<ServerAccessManager> weak = weak_from_this();
    pops_->showErrorPop(kind, [weak, held](const std::string& button) {
        if (auto self = weak.lock()) self->errorPopClosed(button, held);
    });
}

void ServerAccessManager::errorPopClosed(const std::string& button,
                                         const std::shared_ptr<ServerAccessRequest>& held) {
    if (button == ErrorPopKind::BTN_TITLE) {
        if (held) destroyRequest(held->api());
        if (toTitle_) toTitle_();
    } else if (button == ErrorPopKind::BTN_RETRY && held) {
        if (held->useConnecting()) showConnectingPop();
        held->retryRequest();
    }
}

void ServerAccessManager::storeServerTime(const std::map<std::string, std::string>& res) {
    const std::string* time = pairValue(res, "time");
    if (!time) return;
    int64_t seconds = parseInteger(*time, "time");
    if (seconds < 0 || seconds > std::numeric_limits<int64_t>::max() / 1000 / 2)
        throw std::runtime_error("time が範囲外。");
    receivedServerTime_ = seconds;
    serverTimeReceivedTime_ = rt_.clock().monotonicMs();
}

void ServerAccessManager::appLaunchApiProcess(const std::map<std::string, std::string>& res) {
    try {
        storeServerTime(res);
        if (const std::string* id = pairValue(res, "qm_user_id")) {
            if (isValidUserId(*id)) {
                userId_ = *id;
                if (save_.setText) save_.setText(QM_USER_ID_KEY, *id);
                if (save_.flush) save_.flush();
            } else {
                logWarning("appLaunchApiProcess() @ qm_user_id の形式が不正なため保存しない。");
            }
        }
        if (const std::string* sd = pairValue(res, "send_debug")) {
            int64_t v = 0;
            auto [end, ec] = std::from_chars(sd->data(), sd->data() + sd->size(), v);
            if (ec == std::errc() && end == sd->data() + sd->size() && v == 1) enableSendDebug_ = true;
        }
        const std::string rule(92, '-');
        // The user id is a login of sorts: the log says only whether one is held.
        logInfo("アプリ起動 API データ取得成功\n\n" + rule + "\n ServerTime: " + formattedServerTime() +
                ", UserId: " + (userId_ ? "(held)" : "(none)") +
                ", SendDebug: " + (enableSendDebug_ ? "true" : "false") + "\n" + rule);
        if (serverTime()) {
            ServerAccessEvent e(ServerAccessEvent::ServerTimeUpdated, formattedServerTime());
            dispatchEvent(e);
        }
    } catch (const std::exception& e) {
        logError(std::string("appLaunchApiProcess() @ 何らかの問題発生。") + e.what());
    }
}

void ServerAccessManager::getTimeApiProcess(const std::map<std::string, std::string>& res) {
    try {
        storeServerTime(res);
        logInfo("サーバー時刻取得成功: " + formattedServerTime());
        if (serverTime()) {
            ServerAccessEvent e(ServerAccessEvent::ServerTimeUpdated, formattedServerTime());
            dispatchEvent(e);
        }
    } catch (const std::exception& e) {
        logError(std::string("getTimeApiProcess() @ 何らかの問題発生。") + e.what());
    }
}

std::optional<int64_t> ServerAccessManager::serverTime() const {
    if (!receivedServerTime_ || !serverTimeReceivedTime_) return std::nullopt;
    return *receivedServerTime_ * 1000 + (rt_.clock().monotonicMs() - *serverTimeReceivedTime_);
}

std::string ServerAccessManager::formattedServerTime() const {
    auto t = serverTime();
    return t ? corvane::Str::dateFormat(rt_.calendar(), *t) : std::string("-");
}

std::optional<std::string> ServerAccessManager::userId() {
    if (userId_) return userId_;
    if (save_.get) {
        if (auto v = save_.get(QM_USER_ID_KEY); v && !v->empty()) userId_ = *v;
    }
    return userId_;
}

void ServerAccessManager::showConnectingPop() {
    if (pops_) pops_->showConnectingPop();
}

void ServerAccessManager::closeConnectingPop() {
    if (pops_) pops_->closeConnectingPop();
}

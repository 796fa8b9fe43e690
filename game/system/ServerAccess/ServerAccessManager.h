#pragma once
// The game's client of the maker's server API: the launch check, the server time and debug
// data. It runs at most one request per API name, shows the connecting overlay while a
// request that asked for it is open, offers the error dialog after a final failure, keeps the
// server time and the user id the server assigns, and sends debug data only after the server
// switched that on. The application root makes one and keeps it for the run.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "corvane/core/BaseClass.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Runtime.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/net/URLRequest.h"
#include "system/ServerAccess/JsonValue.h"
#include "system/ServerAccess/ServerAccessRequest.h"
#include "system/ServerAccess/ServerAccessSettings.h"

class ServerAccessManager : public corvane::BaseClass,
                            public rt::EventDispatcher,
                            public ServerAccessRequest::Owner,
                            public std::enable_shared_from_this<ServerAccessManager> {
    struct Private {
        explicit Private() = default;
    };

  public:
    using SuccessCallback = ServerAccessRequest::SuccessCallback;
    using FailureCallback = ServerAccessRequest::FailureCallback;

    // The save store gives the user id under "System.QMUserId"; toTitle switches to the title
    // scene; pops may be null (no overlay, no dialog).
    static std::shared_ptr<ServerAccessManager> create(rt::Runtime& rt, ServerAccessSettings settings,
                                                       SaveKeyAccess save, std::function<void()> toTitle,
                                                       std::shared_ptr<ServerAccessPops> pops,
                                                       bool enableDebugLog = false,
                                                       corvane::IFLogger* logger = nullptr);
    // The same, with the game's own overlay and error dialog (the library symbols
    // "ConnectingPop" and "ErrorPop"), shown on top of root's children.
    static std::shared_ptr<ServerAccessManager> create(rt::Runtime& rt, ServerAccessSettings settings,
                                                       SaveKeyAccess save, std::function<void()> toTitle,
                                                       std::weak_ptr<rt::DisplayObjectContainer> root,
                                                       bool enableDebugLog = false,
                                                       corvane::IFLogger* logger = nullptr);
    ServerAccessManager(Private, rt::Runtime& rt, ServerAccessSettings settings, SaveKeyAccess save,
                        std::function<void()> toTitle, std::shared_ptr<ServerAccessPops> pops,
                        bool enableDebugLog, corvane::IFLogger* logger);
    ~ServerAccessManager() override;

    static constexpr std::string_view QM_USER_ID_KEY = "System.QMUserId";

    void appLaunchApiRequest(SuccessCallback successCallback = {}, FailureCallback failureCallback = {},
                             bool useConnecting = true, bool useErrorPop = true);
    void getTimeApiRequest();
    void sendDebugData(std::string_view event, const JsonValue& postData);

    // The server's time now, in Unix ms; none before any time was received. It follows the
    // runtime's monotonic clock from the receipt, so changing the device's clock does not move it.
    std::optional<int64_t> serverTime() const;
    std::optional<std::string> userId();
    bool enableSendDebug() const { return enableSendDebug_; }

    void simpleRequest(std::string_view api, std::string_view method, std::string url,
                       const std::optional<JsonValue>& postData = std::nullopt,
                       SuccessCallback successCallback = {}, FailureCallback failureCallback = {},
                       bool useConnecting = true, bool useErrorPop = true, int autoRetryLimit = 0,
                       int timeoutSec = 10, double retryDelaySec = 10);
    void request(std::string_view api, const rt::URLRequest& request, SuccessCallback successCallback,
                 FailureCallback failureCallback, bool useConnecting, bool useErrorPop, int autoRetryLimit,
                 int timeoutSec, double retryDelaySec);

    void showConnectingPop();
    void closeConnectingPop();

    // Whether a request of that API is alive (in flight, waiting, or held by the dialog).
    bool isRequestAlive(std::string_view api) const { return requests_.count(std::string(api)) != 0; }

    void apiSuccessCallback(ServerAccessRequest& request) override;
    void apiFailureCallback(ServerAccessRequest& request) override;

  private:
    void startListening();
    void destroyRequest(const std::string& api);
    void showErrorPop(std::string_view kind, std::shared_ptr<ServerAccessRequest> held);
    void errorPopClosed(const std::string& button, const std::shared_ptr<ServerAccessRequest>& held);
    void appLaunchApiProcess(const std::map<std::string, std::string>& res);
    void getTimeApiProcess(const std::map<std::string, std::string>& res);
    void storeServerTime(const std::map<std::string, std::string>& res);
    std::string formattedServerTime() const;
    std::string baseQuery(std::optional<std::string_view> event);
    std::string address(std::string_view path, std::string_view query) const;

    rt::Runtime& rt_;
    ServerAccessSettings settings_;
    SaveKeyAccess save_;
    std::function<void()> toTitle_;
    std::shared_ptr<ServerAccessPops> pops_;
    std::optional<std::string> userId_;
    std::optional<int64_t> receivedServerTime_;      // Unix s
    std::optional<int64_t> serverTimeReceivedTime_;  // monotonic ms at the receipt
    bool enableSendDebug_ = false;
    std::map<std::string, std::shared_ptr<ServerAccessRequest>> requests_;
    rt::ListenerId frameListener_ = 0;
};

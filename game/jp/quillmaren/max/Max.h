#pragma once
// The game's face of the ad-mediation extension: each operation calls one extension
// function by name, each status report of the extension comes back as a MaxEvent. On iOS
// and Android it talks to the native extension; everywhere else it hands the same
// operations to MaxStub, which draws dummy adverts. It holds no advert policy.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/EventDispatcher.h"
#include "jp/quillmaren/max/MaxAdViewPosition.h"

namespace rt {
class DisplayObjectContainer;
class ExtensionContext;
class Runtime;
}  // namespace rt

namespace quillmaren::max {

class MaxStub;

class Max : public rt::EventDispatcher, public std::enable_shared_from_this<Max> {
  public:
    static constexpr std::string_view EXTENSION_ID = "jp.quillmaren.Max";
    static constexpr std::string_view CLASS_NAME = "Max";

    // The one instance of the current runtime, made on first use. Holders that must outlive a
    // dispose keep it through shared_from_this(): a disposed instance does nothing.
    static Max& service();
    static Max& service(rt::Runtime& rt);
    // True on iOS, Android and the desktop ("Windows").
    static bool isSupported();
    // The installed extension's version, or "ERROR" when none can be read (always on the desktop).
    static std::string extensionVersion();

    explicit Max(rt::Runtime& rt);
    ~Max() override;

    // Connects once: the native extension on iOS and Android, the stub on the stage elsewhere.
    // Throws what the extension's start throws; no connection remains then.
    void setup(rt::DisplayObjectContainer& stage, int stubRVDelaySec = 5, double stubAdScale = 2);
    // Stops listening, ends the connection or the stub, and forgets this instance.
    void dispose();

    bool isUseStub() const { return isUseStub_; }
    bool isConnected() const { return context_ != nullptr || stub_ != nullptr; }
    bool isDisposed() const { return disposed_; }
    MaxStub* stub() const { return stub_.get(); }

    void initializeSdk(bool enableVerboseLogging = false);
    bool isInitializedSdk();
    void setHasUserConsent(bool hasUserConsent);
    void setIsAgeRestrictedUser(bool isAgeRestrictedUser);
    void setDoNotSell(bool doNotSell);
    void setConsentFlowSettings(bool showFlow, const std::string& privacyPolicyUrl,
                                const std::string& termsOfServiceUrl = "");
    void setDebugUserGeographyGDPR();
    bool isMuted();
    void setMute(bool enable);
    void showMediationDebugger();
    void setCreativeDebuggerEnabled(bool enable);

    void initInterstitialAd(const std::string& adUnitID);
    bool isReadyInterstitialAd();
    void loadInterstitialAd();
    bool showInterstitialAd();

    void initRewardedAd(const std::string& adUnitID);
    bool isReadyRewardedAd();
    void loadRewardedAd();
    bool showRewardedAd();

    void createBanner(const std::string& adUnitId, const MaxAdViewPosition& bannerPosition);
    void showBanner(const std::string& adUnitId);
    void hideBanner(const std::string& adUnitId);
    void destroyBanner(const std::string& adUnitId);

    void createMRec(const std::string& adUnitId);
    void updateMRecPosition(const std::string& adUnitId, double pctWidth, int centerX, int centerY);
    void showMRec(const std::string& adUnitId);
    void hideMRec(const std::string& adUnitId);
    void destroyMRec(const std::string& adUnitId);

  private:
    void onStatus(rt::Event& e);
    template <class... A>
    bool callNative(std::string_view function, A&&... args);

    rt::Runtime& rt_;
    std::shared_ptr<rt::ExtensionContext> context_;
    std::unique_ptr<MaxStub> stub_;
    bool isUseStub_ = false;
    bool disposed_ = false;
};

}  // namespace quillmaren::max

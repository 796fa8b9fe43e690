#include "system/MainShori.h"

#include <cmath>
#include <regex>

#include "Main.h"
#include "corvane/utility/Device.h"
#include "engine/core/Runtime.h"
#include "engine/display/Stage.h"
#include "engine/media/SoundMixer.h"
#include "lib/SoundMaster.h"
#include "system/Ad/AdManager.h"
#include "system/BaseSharedObject.h"
#include "system/GameDevice.h"
#include "system/Loading.h"
#include "system/MyClickManager.h"
#include "system/SaveMigration/Migration.h"
#include "system/SceneController.h"
#include "system/ServerAccess/ServerAccessManager.h"
#include "system/Utils/MyAnalytics.h"
#include "system/Utils/MyFirebase.h"
#include "system/Utils/MyIDFA.h"
#include "system/Utils/MyNotifications.h"
#include "system/Utils/MyOptIn.h"
#include "system/Utils/MyPushNotifications.h"
#include "system/Utils/MyShare.h"
#include "system/Utils/MyTenjin.h"
#include "system/Utils/MyUMP.h"

MainShori* MainShori::instance = nullptr;
bool MainShori::chudanSystemFlg = false;
bool MainShori::kuroobiFlg = false;
bool MainShori::USE_FILL_BLACK = false;
double MainShori::STAGE_WIDTH = 0, MainShori::STAGE_HEIGHT = 0;
double MainShori::screenResolutionX = 0, MainShori::screenResolutionY = 0;
double MainShori::originalDisplayWidth = 0, MainShori::originalDisplayHeight = 0;
double MainShori::screenScale = 0;
std::string MainShori::vNo;
std::string MainShori::airVer;

MainShori::MainShori() : SystemBaseClass("MainShori") {
    activatedDate = nowMs();
    if (!instance) instance = this;
}

MainShori::~MainShori() {
    if (auto* rt = rt::Runtime::currentOrNull()) {
        rt->application().removeEventListener(rt::EventType::ACTIVATE, rt::ListenerKey::of(this, 1));
        rt->application().removeEventListener(rt::EventType::DEACTIVATE, rt::ListenerKey::of(this, 2));
        rt->application().removeEventListener(rt::EventType::EXITING, rt::ListenerKey::of(this, 3));
        rt->frameEvents().removeEventListener(rt::EventType::ENTER_FRAME,
                                              rt::ListenerKey::of(this, &MainShori::soundStop));
    }
    if (instance == this) instance = nullptr;
}

int64_t MainShori::nowMs() const {
    return rt::Runtime::current().clock().unixMs();
}

MainShori::Geometry MainShori::computeGeometry(double W, double H, bool desktop, bool dynamicIsland,
                                               int stageHeight, bool useFillBlack) {
    Geometry g;
    if (H / W != 1120.0 / 640.0) {
        if (H / W < 1120.0 / 640.0)
            g.displayWidth = static_cast<int>(1120 * W / H);
        else
            g.displayHeight = static_cast<int>(640 * H / W);
    }
    g.originalDisplayWidth = g.displayWidth;
    g.originalDisplayHeight = g.displayHeight;
    if (desktop) {
        g.displayHeight = static_cast<int>(H);
        g.displayWidth = 640;
    }
    if (g.displayHeight > 1270) {
        g.displayHeight = 1270;
        if (stageHeight == 960 || useFillBlack) g.kuroobiFlg = true;
    }
    g.screenScale = g.displayWidth > g.displayHeight ? H / g.displayHeight : W / g.displayWidth;
    g.adjY = std::min(static_cast<int>((g.displayHeight - 1120) / 2), dynamicIsland ? 50 : 80);
    return g;
}

void MainShori::init(const std::string& language, bool debugLog) {
    main = Main::running() ? &Main::root() : nullptr;
    if (debugLog) setDebugLogEnabled();
    rt::Runtime& rt = rt::Runtime::current();
    // Save migration.
    if (main && main->so) {
        migration = std::make_unique<Migration>();
        migration->migrate(main->so->data);
        main->so->flush();
    }
    rt::Stage& stage = rt::Stage::of(rt);
    stage.setColor(0x000000);
    if (getFromDB("install", 0).toInt() == 0) setForDB("System.EventUserKubun", 1, true);
    airVer = getAirVerFromManifest();
    vNo = getAppVerFromManifest();
    if (corvane::Device::isIos()) GameDevice::of(rt).setKeepAwake(true);

    // Stage scaling: the 640 × 1120 design area shown whole, centred, with what lies
    // around it drawn (the renderer's show-all view).
    auto& device = GameDevice::of(rt);
    STAGE_WIDTH = device.windowWidth();
    STAGE_HEIGHT = device.windowHeight();
    if (main) main->fps = static_cast<int>(stage.frameRate());

    double W = corvane::Device::isWindows() ? stage.stageWidth() : device.screenResolutionX();
    double H = corvane::Device::isWindows() ? stage.stageHeight() : device.screenResolutionY();
    screenResolutionX = W;
    screenResolutionY = H;
    Geometry g = computeGeometry(W, H, corvane::Device::isWindows(),
                                 corvane::Device::isIos() && corvane::Device::hasDynamicIsland(),
                                 Main::stageHeight, USE_FILL_BLACK);
    originalDisplayWidth = g.originalDisplayWidth;
    originalDisplayHeight = g.originalDisplayHeight;
    screenScale = g.screenScale;
    kuroobiFlg = g.kuroobiFlg;
    if (kuroobiFlg) logInfo("init() @ 黒帯を使用します。");
    if (main) {
        main->displayWidth = g.displayWidth;
        main->displayHeight = g.displayHeight;
        main->adjY = g.adjY;
        main->adManager = std::make_unique<AdManager>(language);
    }

    share = std::make_unique<MyShare>();
    pushNotification = std::make_unique<MyPushNotifications>();
    pushNotification->initialize();
    notification = std::make_unique<MyNotifications>();
    analytics = std::make_unique<MyAnalytics>();
    firebase = std::make_unique<MyFirebase>();
    tenjin = std::make_unique<MyTenjin>();
    tenjin->updatePostbackConversionValue();
    idfa = std::make_unique<MyIDFA>();
    ump = std::make_unique<MyUMP>();
    optIn = std::make_unique<MyOptIn>(*pushNotification, *idfa, *ump, [this] { initAfterOptIn(); });

    auto& app = rt.application();
    app.addEventListener(
        rt::EventType::ACTIVATE, [this](rt::Event&) { activate(false); },
        rt::ListenerOptions::keyed(rt::ListenerKey::of(this, 1)));
    app.addEventListener(
        rt::EventType::DEACTIVATE, [this](rt::Event&) { deactivate(false); },
        rt::ListenerOptions::keyed(rt::ListenerKey::of(this, 2)));
    app.addEventListener(
        rt::EventType::EXITING, [this](rt::Event&) { exit(); },
        rt::ListenerOptions::keyed(rt::ListenerKey::of(this, 3)));
}

void MainShori::initAfterOptIn() {
    // Runs again whenever the chain completes anew (the identifier may arrive later): each
    // service it starts starts once, and the advert manager keeps the latest answers.
    logInfo(std::string("initAfterOptIn() @ オプトイン完了後の初期化処理 (IDFA: ") +
            (idfa && idfa->idfa() ? "あり" : "なし") + ")");
    if (firebase) firebase->initialize();
    if (tenjin && ump) tenjin->setOptInOut(ump->isConsentObtained());
    Main* root = main ? main : (Main::running() ? &Main::root() : nullptr);
    if (root && root->adManager)
        root->adManager->setup(idfa ? idfa->idfa() : std::nullopt, ump && ump->canRequestAds());
}

std::string MainShori::getAppVerFromManifest() {
    if (auto* rt = rt::Runtime::currentOrNull())
        if (auto v = GameDevice::of(*rt).descriptor().versionNumber()) return *v;
    return "";
}

std::string MainShori::getAirVerFromManifest() {
    if (auto* rt = rt::Runtime::currentOrNull())
        if (auto v = GameDevice::of(*rt).descriptor().namespaceVersion()) return *v;
    return "0";
}

void MainShori::addPlayTime() {
    const int64_t now = nowMs();
    if (activatedDate > now) return;  // the clock was set back
    int64_t total = getFromDB("System.PlayTimeSec", 0).toInt();
    setForDB("System.PlayTimeSec", static_cast<double>(total + (now - activatedDate) / 1000));
}

void MainShori::deactivate(bool fromSystem) {
    onDeactivate();
    if (fromSystem) chudanSystemFlg = true;
    Main* root = main;
    if (!root || root->chudanFlg == 1) return;
    root->chudanFlg = 1;
    rt::Runtime& rt = rt::Runtime::current();
    if (corvane::Device::isIos()) GameDevice::of(rt).setKeepAwake(false);
    if (root->so) {
        addPlayTime();
        setForDB("System.LastLaunch", static_cast<double>(nowMs() / 1000));
        root->so->flush();
    }
    if (root->myClickManager) root->myClickManager->moveTimerStopAll();
    if (root->sceneController) root->sceneController->_chudan();
    if (root->soundMaster) {
        root->soundMaster->chudanBGM(true);
        root->soundMaster->chudanSEAll(true);
    }
    if (root->adManager) root->adManager->hideAllAds();
    if (analytics) analytics->onDeactivate();
    if (optIn) optIn->onDeactivate();
    if (tenjin) tenjin->onDeactivate();
    root->deactivateCallback();
    rt::SoundMixer::stopAll();
    rt.frameEvents().removeEventListener(rt::EventType::ENTER_FRAME,
                                         rt::ListenerKey::of(this, &MainShori::soundStop));
    rt.frameEvents().addEventListener(
        rt::EventType::ENTER_FRAME, [this](rt::Event& e) { soundStop(e); },
        rt::ListenerOptions::keyed(rt::ListenerKey::of(this, &MainShori::soundStop)));
    root->fps = static_cast<int>(rt::Stage::of(rt).frameRate());
    rt::Stage::of(rt).setFrameRate(0);
}

void MainShori::soundStop(rt::Event&) {
    rt::SoundMixer::stopAll();
}

void MainShori::activate(bool fromSystem) {
    onActivate();
    if (chudanSystemFlg && !fromSystem) return;
    Main* root = main;
    if (!root || root->chudanFlg == 0) return;
    root->chudanFlg = 0;
    rt::Runtime& rt = rt::Runtime::current();
    if (corvane::Device::isIos()) GameDevice::of(rt).setKeepAwake(true);
    rt.frameEvents().removeEventListener(rt::EventType::ENTER_FRAME,
                                         rt::ListenerKey::of(this, &MainShori::soundStop));
    rt::Stage::of(rt).setFrameRate(root->fps);
    activatedDate = nowMs();
    root->activateCallback();
    if (optIn) optIn->onActivate();
    if (analytics) analytics->onActivate();
    if (tenjin) tenjin->onActivate();
    if (pushNotification) pushNotification->checkAuthStatusUpdate();
    if (notification) notification->cancelReservedNotifications();
    if (root->soundMaster) {
        root->soundMaster->rePlayBGM(true);
        root->soundMaster->rePlaySEAll(true);
    }
    if (root->adManager) {
        root->adManager->onActivate();
        root->adManager->unHideAllAds();
    }
    if (root->sceneController) root->sceneController->_active();
    if (rebootCheck()) {
        reboot(*root);
        return;
    }
    resumeInterstitial();
    if (fromSystem) chudanSystemFlg = false;
}

bool MainShori::rebootCheck() const {
    if (chudanSystemFlg) return false;
    const int64_t now = nowMs() / 1000;
    const int64_t last = getFromDB("System.LastLaunch", 0).toInt();
    if (last == 0) return false;
    Main* root = main;
    const int64_t limit = int64_t(root ? root->rebootMinutes : 15) * 60;
    return now - last >= limit;
}

void MainShori::reboot(Main& root) {
    root.rebootCallback();
    chudanSystemFlg = false;
    if (root.adManager) {
        root.adManager->closeAllAdsAndJisha();
        root.adManager->reset();
    }
    if (root.soundMaster) {
        root.soundMaster->stopBGM();
        root.soundMaster->stopSEAll();
    }
    if (root.sceneController && !root.titleSceneClass.empty())
        root.sceneController->toScene(root.titleSceneClass);
}

void MainShori::resumeInterstitial() {
    Main* root = main;
    if (chudanSystemFlg || !optIn || !optIn->optInCompleted() || !root || !root->adManager) return;
    AdManager& ad = *root->adManager;
    if (!ad.getChudanFukkiOn() || !ad.isReadyInterAdRectan() || ad.isShownJishaZengamen()) return;
    if (root->sceneController && root->sceneController->loading().isShown()) return;
    ad.showInterAdMC(InterAdType::CHUDAN);
    if (root->sceneController) root->sceneController->blackObiDisplay();
}

void MainShori::exit() {
    Main* root = main;
    if (notification) notification->dispose();
    SystemBaseClass::exit();
    if (root) root->exitCallback();
    GameDevice::of(rt::Runtime::current()).exit(0);
}

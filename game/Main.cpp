/*
 * Brings the application up, ties its managers together and takes it down. create makes one root,
 * and startUp then builds the managers in an order set by what each needs: the save store first,
 * then server access, scenes, touches, progress, sound and buttons, and at the end the title
 * scene. The callbacks given to managers read the root's members when called, so several test for
 * a manager that is built later or already gone. The destructor releases managers in roughly the
 * opposite order. After start-up, control comes back through key events, lifecycle calls and the
 * interstitial check.
 */
#include "Main.h"

#include <cmath>
#include <stdexcept>

#include "ButtonManager.h"
#include "SoundDG.h"
#include "TitleScene.h"
#include "corvane/core/Log.h"
#include "corvane/utility/Device.h"
#include "engine/assets/Library.h"
#include "engine/core/Runtime.h"
#include "engine/display/Stage.h"
#include "engine/storage/Storage.h"
#include "engine/text/NumberText.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/StatusManager.h"
#include "scene/MainScene.h"
#include "system/Ad/AdManager.h"
#include "system/DataIkouPop.h"
#include "system/GameDevice.h"
#include "system/Loading.h"
#include "system/MainShori.h"
#include "system/MyClickManager.h"
#include "system/MySqlLite.h"
#include "system/SaveErrorDisplay.h"
#include "system/SaveTransfer.h"
#include "system/SceneController.h"
#include "system/ServerAccess/MyDB.h"
#include "system/ServerAccess/ServerAccessEvent.h"
#include "system/ServerAccess/ServerAccessManager.h"
#include "system/TapEffectManager.h"
#include "system/Utils/MyOptIn.h"
#include "system/Utils/SysUtil.h"

namespace {
// Set at the start of startUp and cleared at the end of the destructor; a plain pointer, so it
// does not keep the root alive.
Main* theRoot = nullptr;

void logMain(std::string_view text) {
    corvane::Log::logInfo("Main", text);
}
}  // namespace

Main::Main(MainSettings settings)
    : domain(std::move(settings.domain)),
      push_domain(std::move(settings.push_domain)),
      push_token_domain(std::move(settings.push_token_domain)),
      web_domain(std::move(settings.web_domain)),
      ad_network_domain(std::move(settings.ad_network_domain)),
      official_twitter_url(std::move(settings.official_twitter_url)),
      titleSceneClass(std::move(settings.titleSceneClass)),
      mainSceneClass(std::move(settings.mainSceneClass)),
      makeField(std::move(settings.makeField)),
      tables_(std::move(settings.tables)),
      saveStore_(std::move(settings.saveStore)) {
    // appPrefix has its value from the class by now, so both become qm-vemo.
    scheme = "qm-" + appPrefix;
    push_app_id = scheme;
    // The start-up worker and the install and activity report exist before the root registers itself.
    mainShori = std::make_unique<MainShori>();
    myDB = MyDB::create(rt::Runtime::current(), MyDB::Settings{domain, appPrefix, appID});
}

Main::~Main() {
    // The listener captures this and SoundDG was given a plain pointer to the sound master, so
    // both are withdrawn while their targets live.
    if (keyListener_) rt::Runtime::current().application().removeEventListener(keyListener_);
    if (soundMaster) SoundDG::unregist(soundMaster.get());
    // The dialog holds parts of this root's display; it goes with the root.
    DataIkouPop::reset();
    saveTransfer.reset();
    // buttonManager holds a reference to myClickManager and so goes first. The store in so is not
    // reset here: it goes with the members after the body, when pro, built on a reference to it,
    // is gone.
    buttonManager.reset();
    bitmapDataMaster.reset();
    soundMaster.reset();
    tapEffectManager.reset();
    sceneController.reset();
    pro.reset();
    myClickManager.reset();
    serverAccess.reset();
    mainShori.reset();
    // Cleared last, so root() still answers while the managers go down. The test keeps a root that
    // never ran startUp from clearing another's registration.
    if (theRoot == this) theRoot = nullptr;
}

Main& Main::root() {
    if (!theRoot) throw std::logic_error("Main::root() @ no application root runs");
    return *theRoot;
}

bool Main::running() {
    return theRoot != nullptr;
}

std::shared_ptr<Main> Main::create(MainSettings settings) {
    if (theRoot) {
        // A second root has no effect: the first and its managers stay the only ones.
        return std::static_pointer_cast<Main>(theRoot->shared_from_this());
    }
    // startUp needs shared_from_this, which works only once a shared_ptr owns the object, so it
    // cannot run in the constructor.
    auto root = std::make_shared<Main>(std::move(settings));
    root->startUp();
    return root;
}

// The functions look at so on each call, so they may be taken before the store opens: reads then
// give nothing and writes are dropped. They capture this and must not be called after the root is
// gone.
SaveKeyAccess Main::saveKeys() {
    SaveKeyAccess k;
    k.get = [this](std::string_view key) -> std::optional<std::string> {
        if (!so) return std::nullopt;
        const SaveValue& v = so->data.get(key);
        if (v.isNullish()) return std::nullopt;
        return v.toText();
    };
    k.setText = [this](std::string_view key, std::string_view text) {
        if (so) so->data.set(key, std::string(text));
    };
    k.setInt = [this](std::string_view key, int64_t n) {
        // Numbers are kept as double: whole numbers stay exact up to 2^53.
        if (so) so->data.set(key, static_cast<double>(n));
    };
    k.flush = [this] {
        if (so) so->flush();
    };
    return k;
}

void Main::startUp() {
    rt::Runtime& rt = rt::Runtime::current();
    // The root registers itself, then the device facts and the save store it opens.
    theRoot = this;
    corvane::Device::setSource([&rt] { return GameDevice::of(rt).os(); },
                               [&rt] { return GameDevice::of(rt).manufacturer(); });
    {
        OneSQL::Environment env;
        env.storage = rt.findService<rt::Storage>();
        env.calendar = rt.calendar();
        env.clock = &rt.clock();
        env.timers = &rt.timers();
        env.masterRequired = !corvane::Device::isWindows();
        // Weak, so that the error view does not keep the root alive.
        std::weak_ptr<rt::DisplayObjectContainer> rootNode =
            std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this());
        // The flag and the size are read at each call, so later changes to them count.
        env.errorView = std::make_shared<SaveErrorDisplay>(
            rootNode, [this] { return chudanFlg == 1; },
            [this] {
                return SaveErrorDisplay::DisplaySize{displayWidth, displayHeight};
            });
        // A store given in the settings replaces the database; env then goes unused.
        so = saveStore_ ? saveStore_ : MySqlLite::getLocal(appPrefix, env);
    }
    // Start-up work: save migration, stage scaling, versions, the platform services.
    mainShori->init();
    // Key presses (the back key) reach the root.
    KeyDownEventEnable();
    // Adverts: the house full-screen advert and wall, interstitials, the time-away and resume adverts.
    if (adManager) {
        adManager->useJishaZengamen();
        const rt::Library& lib = rt::Library::of(rt);
        // A name the library does not declare gives null in place of a picture.
        auto bitmap = [&lib](std::string_view name) {
            return lib.hasBitmap(name) ? lib.bitmapData(name) : nullptr;
        };
        adManager->useJishaWall(bitmap("JishaHaikei"), bitmap("JishaCloseBtn"), bitmap("JishaTitle"));
        adManager->useInterAdMC([this](bool v, const std::string& k) { interAdStartCallback(v, k); },
                                [this](bool v, const std::string& k) { interAdEndCallback(v, k); });
        adManager->setHouchiOn(true);
        adManager->setChudanFukkiOn(true);
    }
    // The server access, which sends the player back to the title when it asks to.
    std::weak_ptr<rt::DisplayObjectContainer> self =
        std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this());
    // Made before the scene switcher, hence the test for it when the title is asked for.
    serverAccess = ServerAccessManager::create(
        rt, ServerAccessSettings{domain, appID, MainShori::vNo}, saveKeys(),
        [this] {
            if (sceneController && !titleSceneClass.empty()) sceneController->toScene(titleSceneClass);
        },
        self);
    serverAccess->addEventListener(ServerAccessEvent::ServerTimeUpdated,
                                   [this](rt::Event& e) { serverTimeUpdatedCallback(e); });
    // The scene switcher, with the title and main scenes registered.
    sceneController = std::make_unique<SceneController>(*this);
    sceneController->set_fps_ok_per(80);
    sceneController->set_fps_ok_sec(1);
    // With an empty titleSceneClass no title is registered, and neither start-up nor the server
    // access switches to one.
    if (!titleSceneClass.empty()) sceneController->registScence(titleSceneClass);
    if (!mainSceneClass.empty()) sceneController->registScence(mainSceneClass);
    // The touch registry and the tap effects.
    myClickManager = std::make_unique<MyClickManager>([this](const rt::DisplayObject& o) {
        // True for the root itself and for a scene, false for other display objects.
        return &o == this || dynamic_cast<const IFScene*>(&o) != nullptr;
    });
    TapEffectManager::Covers covers;
    // The covers ask the managers at call time and answer false for one that does not exist.
    covers.isLoadingShown = [this] { return sceneController && sceneController->loading().isShown(); };
    covers.isShownInterAdMC = [this] { return adManager && adManager->isShownInterAdMC(); };
    covers.isShownJishaZengamen = [this] { return adManager && adManager->isShownJishaZengamen(); };
    covers.isShownJishaWall = [this] { return adManager && adManager->isShownJishaWall(); };
    covers.isPlayingVideoAd = [this] { return adManager && adManager->isPlayingVideoAd(); };
    tapEffectManager = std::make_unique<TapEffectManager>(*this, std::move(covers));
    tapEffectManager->effectDisable();
    // The game-state hub: tables and the player's progress.
    if (!tables_) {
        const rt::Storage* storage = rt.findService<rt::Storage>();
        tables_ = storage ? TextManager::directoryReader(storage->applicationDirectory().string())
                          : TextManager::installationDirectoryReader();
    }
    // pro takes the store by reference, so this cannot come before the store is opened.
    pro = std::make_unique<Pro>(*so, tables_);
    // The sound master, and the progress's sound switches wired to it.
    MySoundManager::Host host;
    host.chudanFlg = [this] { return chudanFlg; };
    host.readNumber = [this](const std::string& key) {
        // A value that is not a number reads as 0 rather than NaN.
        const double v = so->data.get(key).toNumber();
        return std::isnan(v) ? 0.0 : v;
    };
    host.writeNumber = [this](const std::string& key, double v) { so->data.set(key, v); };
    host.flush = [this] { so->flush(); };
    host.fps = fps;
    soundMaster = std::make_unique<SoundMaster>(std::move(host));
    SoundDG::regist(soundMaster.get());
    soundMaster->muteSet();
    soundMaster->initMasterVolume();
    // pro is built before the sound master, so its switches can be wired only here, once both
    // exist.
    pro->statusManager.bgmVolumeSwitch = [this](bool on) {
        on ? soundMaster->volOnBGM() : soundMaster->volOffBGM();
    };
    pro->statusManager.seVolumeSwitch = [this](bool on) {
        on ? soundMaster->volOnSE() : soundMaster->volOffSE();
    };
    // The bitmap cache and the button manager.
    bitmapDataMaster = std::make_unique<BitmapDataMaster>(rt::Library::of(rt));
    buttonManager = std::make_unique<ButtonManager>(*myClickManager, [this](const std::string& n) {
        if (soundMaster) soundMaster->playSE(n);
    });
    // First-run defaults of the save.
    if (so && so->data.get("ini").toInt() == 0) {
        // Setting ini to 1 makes this run once per save; a later start keeps the flags the game
        // has changed since.
        so->data.set("ini", 1);
        so->data.set("op", 0);
        so->data.set("ed", 0);
        so->data.set("review", 0);
        so->data.set("soundNg", 0);
        so->flush();
    }
    // The save-transfer dialog, which the scene switcher shows at openings, sends and receives
    // the save in the database.
    if (auto sql = std::dynamic_pointer_cast<MySqlLite>(so))
        saveTransfer = SaveTransfer::create(
            rt, sql, SaveTransfer::Settings{domain, appID, rt.findService<rt::Storage>()});
    // The install or daily-activity report.
    if (myDB) myDB->_install(saveKeys());
    // The title scene, with a lenient frame-rate check for its first moment.
    sceneController->onetime_set_fps_ok_per(60);
    sceneController->onetime_set_fps_ok_sec(0.1);
    if (!titleSceneClass.empty()) sceneController->toScene(titleSceneClass);
}

// Does nothing when no root runs, where root() would throw, so code used outside the game may call
// it.
void Main::playSE(const std::string& name) {
    if (theRoot && theRoot->soundMaster) theRoot->soundMaster->playSE(name);
}

void Main::playBGM(const std::string& name) {
    if (theRoot && theRoot->soundMaster) theRoot->soundMaster->playBGM(name);
}

// Allows an interstitial only when the one-shot flag was set, the last one is at least
// DOUGA_INTER_INTERVAL seconds back and event 10 has ended. A first scene, with none before it,
// and changes to or from the title are refused. With no advert manager the time test fails.
bool Main::interAdCheckCallback(const SceneClass& before, const SceneClass& next) {
    logMain("************** interAdCheckCallback ***************");
    logMain("前のシーン: " + (before.empty() ? std::string("null") : before.name));
    logMain("次のシーン: " + next.name);
    if (adManager) {
        logMain("前回インステ表示してからのシーンチェンジ数: " +
                std::to_string(adManager->getLastInterChangeCnt()));
        logMain("前回インステ表示してから経過した秒数: " + std::to_string(adManager->getLastInterSec()));
        logMain("前回リワード表示してから経過した秒数: " +
                std::to_string(adManager->getLastRewardVideoSec()));
    }
    // The one-shot permission is read and cleared on every call, whatever the answer.
    const bool flag = pro && pro->interFlg;
    if (pro) pro->interFlg = false;
    if (before.empty()) return false;
    if (before == titleSceneClass || next == titleSceneClass) return false;
    const bool timeOk = adManager && adManager->getLastInterSec() >= StatusManager::DOUGA_INTER_INTERVAL;
    bool event10 = false;
    if (pro) {
        const auto& sm = pro->statusManager;
        event10 = sm.getEventStat(10) == StatusManager::EVENT_STAT_END;
    }
    if (timeOk && event10 && flag) {
        // flag is true only when pro exists, so pro needs no test here; only an allowed change is
        // counted.
        pro->statusManager.addLogCntInsute(1);
        return true;
    }
    return false;
}

void Main::KeyDownEventEnable() {
    // A keyListener_ of 0 means none is registered. Without this test a second call would add
    // another listener and lose the first one's id, so one press would act twice.
    if (keyListener_) return;
    keyListener_ = rt::Runtime::current().application().addEventListener(
        rt::EventType::KEY_DOWN, [this](rt::Event& e) { keyDown(e); });
}

void Main::KeyDownEventDisable() {
    if (!keyListener_) return;
    rt::Runtime::current().application().removeEventListener(keyListener_);
    keyListener_ = 0;
}

void Main::keyDown(rt::Event& e) {
    e.preventDefault();  // the application never closes on the back key by itself
    // KeyDownEventEnable registers this for KEY_DOWN alone, so the event is a KeyboardEvent.
    auto& k = static_cast<rt::KeyboardEvent&>(e);
    if (k.keyCode != rt::Keyboard::BACK) return;
    // An advert on screen takes the key, so the scene under it does not also go back; with several
    // open, one press closes one, in this order.
    if (adManager) {
        if (adManager->isShownJishaZengamen()) return adManager->closeJishaZengamen();
        if (adManager->isShownJishaWall()) return adManager->closeJishaWall();
        if (adManager->isShownInterAdMC()) return adManager->closeInterAdMC();
    }
    if (!sceneController) return;
    // With no scene started the key does nothing.
    if (IFScene* scene = sceneController->getStartScene()) scene->onBackKey();
}

void Main::appStartCallback() {
    logMain("appStartCallback() @ アプリ起動。");
}

void Main::activateCallback() {
    logMain("activateCallback() @ アプリ復帰。");
    // Time passed while the application was away, so the server time is asked for again.
    if (serverAccess) serverAccess->getTimeApiRequest();
}

void Main::deactivateCallback() {
    logMain("deactivateCallback() @ アプリ中断。");
}
void Main::exitCallback() {
    logMain("exitCallback() @ アプリ終了。");
}
void Main::rebootCallback() {
    logMain("rebootCallback() @ ゲーム再起動。");
}

void Main::interAdStartCallback(bool isVideoAd, const std::string& kind) {
    logMain(std::string("interAdStartCallback() @ ") + (isVideoAd ? "動画" : "静止") +
            "インステ開始。 区分: " + kind);
}

void Main::interAdEndCallback(bool isVideoAd, const std::string& kind) {
    logMain(std::string("interAdEndCallback() @ ") + (isVideoAd ? "動画" : "静止") +
            "インステ終了。 区分: " + kind);
}

// An event of another class is logged with an empty text; the time itself is not applied here.
void Main::serverTimeUpdatedCallback(rt::Event& e) {
    std::string data;
    if (auto* ev = dynamic_cast<ServerAccessEvent*>(&e)) data = ev->data;
    logMain("serverTimeUpdatedCallback() @ サーバー時刻更新: " + data);
}

SceneClass Main::gameTitleScene() {
    return SceneClass::of<TitleScene>("TitleScene");
}

SceneClass Main::gameMainScene() {
    return SceneClass::of<MainScene>("MainScene");
}

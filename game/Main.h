#pragma once
// The application root: the one object the game starts from. It is the root display
// container of every scene, curtain and overlay, holds the settings and every
// application-wide manager (built in a fixed order at start-up), routes the back key,
// decides whether a scene change may carry an interstitial, and hears the lifecycle.
#include <functional>
#include <memory>
#include <string>

#include "TextManager.h"
#include "engine/core/Event.h"
#include "engine/display/DisplayObjectContainer.h"
#include "system/IFScene.h"

class AdManager;
class BaseSharedObject;
class BitmapDataMaster;
class ButtonManager;
class MyClickManager;
class Pro;
class SoundMaster;
class TapEffectManager;
class MainSceneField;
class MainShori;
class MyDB;
class SaveTransfer;
class SceneController;
class ServerAccessManager;
struct SaveKeyAccess;

// Settings of the build that the root takes at start.
struct MainSettings {
    std::string domain = "127.0.0.1:8443";        // the maker's API server host
    std::string push_domain = "127.0.0.1";        // the iOS push registration host
    std::string push_token_domain = "127.0.0.1";  // the push-token server host (other platforms)
    std::string web_domain = "127.0.0.1";         // the maker's web site (privacy policy)
    SceneClass titleSceneClass;                   // the scene the game starts on and reboots to
    SceneClass mainSceneClass;                    // the scene of play
    // Where the data tables are read; when empty, the textfile folder of the application
    // directory that the runtime's storage names (the installation's, or --content's).
    TextLoader::Reader tables;
    // The save store; the database in the storage directory when null.
    std::shared_ptr<BaseSharedObject> saveStore;
    // The outside advert network whose pages the own adverts' web views follow.
    std::string ad_network_domain = "applovin.com";
    // The maker's own account page on Twitter.
    std::string official_twitter_url = "https://twitter.com/quillmaren";
    // How the scene of play makes the field of a tag; the game's field class over the tag's drawn
    // layout when empty.
    using FieldMaker = std::function<std::shared_ptr<MainSceneField>(const std::string& tag)>;
    FieldMaker makeField;
};

class Main : public rt::Sprite {
  public:
    // Creates the root and runs the start-up sequence; a second root is refused (the
    // first stays the only one).
    static std::shared_ptr<Main> create(MainSettings settings);
    explicit Main(MainSettings settings);
    ~Main() override;

    // How every scene, dialog and figure reaches the game: the running root and the hub it owns.
    // Start-up builds every manager below before the first scene, so none is tested for null:
    //     Main& root = Main::root();
    //     StatusManager& sm = root.pro->statusManager;   // rules and saved state
    //     Tables& tables = root.pro->dataTables;         // data tables
    //     root.soundMaster->playSE("SE_BUTTON");         // sound catalogue
    //     root.sceneController->toScene(root.mainSceneClass);
    // also buttonManager, myClickManager, adManager and serverAccess. Keep std::function for real
    // callbacks only (a request's answer, wrapped in an rt::Liveness of the caller). A dialog
    // derives from BasePop, which binds its buttons through the root; its owner polls it with
    // a PopHost. A class built with no root running is a programmer error: root() throws
    // std::logic_error.
    static Main& root();
    // Whether a root runs; only for helpers that also serve outside the game.
    static bool running();
    static void playSE(const std::string& name);
    static void playBGM(const std::string& name);

    // The interstitial check of a scene change.
    bool interAdCheckCallback(const SceneClass& before, const SceneClass& next);
    void KeyDownEventEnable();
    void KeyDownEventDisable();
    void keyDown(rt::Event& e);

    void appStartCallback();
    void activateCallback();
    void deactivateCallback();
    void exitCallback();
    void rebootCallback();
    void interAdStartCallback(bool isVideoAd, const std::string& kind);
    void interAdEndCallback(bool isVideoAd, const std::string& kind);
    void serverTimeUpdatedCallback(rt::Event& e);

    // The save store as the services take it.
    SaveKeyAccess saveKeys();
    // The game's two scene classes, wired to this root.
    static SceneClass gameTitleScene();
    static SceneClass gameMainScene();

    // Settings.
    int appID = 201;
    std::string appName = "Velmora";
    std::string appPrefix = "vemo";
    std::string domain;
    std::string push_domain;
    std::string push_token_domain;
    std::string web_domain;
    std::string ad_network_domain;
    std::string official_twitter_url;
    std::string push_client_id = "1";
    std::string scheme;
    std::string push_app_id;
    int fps = 24;
    unsigned rebootMinutes = 15;
    static constexpr int stageWidth = 640;
    static constexpr int stageHeight = 1120;
    int displayWidth = 640;
    int displayHeight = 1120;
    int displayHeightMax = 1270;
    int adjY = 0;
    int chudanFlg = 0;
    SceneClass titleSceneClass;
    SceneClass mainSceneClass;
    MainSettings::FieldMaker makeField;

    // Managers, in the order of creation.
    std::unique_ptr<MainShori> mainShori;
    std::shared_ptr<MyDB> myDB;
    std::shared_ptr<BaseSharedObject> so;
    std::unique_ptr<AdManager> adManager;
    std::shared_ptr<ServerAccessManager> serverAccess;
    std::unique_ptr<SceneController> sceneController;
    std::unique_ptr<MyClickManager> myClickManager;
    std::unique_ptr<TapEffectManager> tapEffectManager;
    std::unique_ptr<Pro> pro;
    std::unique_ptr<SoundMaster> soundMaster;
    std::unique_ptr<BitmapDataMaster> bitmapDataMaster;
    std::unique_ptr<ButtonManager> buttonManager;
    std::shared_ptr<SaveTransfer> saveTransfer;

  private:
    void startUp();

    rt::ListenerId keyListener_ = 0;
    TextLoader::Reader tables_;
    std::shared_ptr<BaseSharedObject> saveStore_;
};

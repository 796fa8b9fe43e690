#pragma once
// The lifecycle service of the application root: at start-up it migrates the save, sets
// up the stage and the display geometry, reads the version and creates the advert manager
// and the device services; while the game runs it turns the runtime's activate,
// deactivate and exiting events — and the suspensions that video adverts and the share
// sheet mark around themselves — into one consistent suspend and resume.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "system/SystemBaseClass.h"

class Migration;
class MyShare;
class MyPushNotifications;
class MyNotifications;
class MyAnalytics;
class MyFirebase;
class MyTenjin;
class MyIDFA;
class MyUMP;
class MyOptIn;

class MainShori : public SystemBaseClass {
  public:
    MainShori();
    ~MainShori() override;

    static MainShori* instance;

    static bool chudanSystemFlg;
    static bool kuroobiFlg;
    static bool USE_FILL_BLACK;
    static double STAGE_WIDTH, STAGE_HEIGHT;
    static double screenResolutionX, screenResolutionY;
    static double originalDisplayWidth, originalDisplayHeight;
    static double screenScale;
    static std::string vNo;
    static std::string airVer;

    void init(const std::string& language = "ja", bool debugLog = false);
    void initAfterOptIn();
    void activate(bool fromSystem = true);
    void deactivate(bool fromSystem = true);
    void exit() override;
    void reboot(Main& root);

    static std::string getAppVerFromManifest();
    static std::string getAirVerFromManifest();

    // The display geometry for a screen of W × H pixels (desktop: the stage's size), as
    // init works it out; kept apart so that it can be checked for any device.
    struct Geometry {
        int displayWidth = 640, displayHeight = 1120, adjY = 0;
        double originalDisplayWidth = 640, originalDisplayHeight = 1120, screenScale = 1;
        bool kuroobiFlg = false;
    };
    static Geometry computeGeometry(double W, double H, bool desktop, bool dynamicIsland,
                                    int stageHeight = 1120, bool useFillBlack = false);

    std::unique_ptr<MyShare> share;
    std::unique_ptr<MyPushNotifications> pushNotification;
    std::unique_ptr<MyNotifications> notification;
    std::unique_ptr<MyAnalytics> analytics;
    std::unique_ptr<MyFirebase> firebase;
    std::unique_ptr<MyTenjin> tenjin;
    std::unique_ptr<MyIDFA> idfa;
    std::unique_ptr<MyUMP> ump;
    std::unique_ptr<MyOptIn> optIn;
    std::unique_ptr<Migration> migration;
    int64_t activatedDate = 0;  // Unix ms

  private:
    void addPlayTime();
    bool rebootCheck() const;
    void resumeInterstitial();
    void soundStop(rt::Event&);
    int64_t nowMs() const;

    bool soundStopListening_ = false;
};

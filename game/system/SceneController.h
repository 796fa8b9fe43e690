#pragma once
// Switches scenes behind the loading curtain: decodes the library symbols of the new scene a
// few each frame while the curtain closes, tears the old scene down and builds the new one
// while it is closed, backs up the save, holds the curtain until the
// frame rate has passed its gate, shows an interstitial when the root's check allows,
// then reopens and starts the new scene. It listens to the frame event itself.
//
// It belongs to the application root and reads the game through it, as the game holds it at
// each use: the frame rate and the suspension, the save store and its pending transfer, the
// advert manager in service, the touch registry, the sound master, the opt-in and the title's
// scene class.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "system/IFScene.h"

class AdManager;
class LibraryPreload;
class Loading;
class Main;

namespace rt {
class StatsOverlay;
}

class SceneController {
  public:
    explicit SceneController(Main& game);
    ~SceneController();
    SceneController(const SceneController&) = delete;
    SceneController& operator=(const SceneController&) = delete;

    void set_fps_ok_per(int percent = 80) { defPer_ = percent / 100.0; }
    void set_fps_ok_sec(double sec = 0.5) { defSec_ = sec; }
    void onetime_set_fps_ok_per(int percent = 80) { onePer_ = percent / 100.0; }
    void onetime_set_fps_ok_sec(double sec = 0.5) { oneSec_ = sec; }

    void registScence(SceneClass c) { registered_.push_back(std::move(c)); }
    void toScene(const SceneClass& c);

    // The stand-by stack: at most two scenes wait, kept alive off the display list.
    // Pushes the current scene to stand-by (_taiki) and builds a new scene of the class; a
    // third push throws std::logic_error.
    void addScene(const SceneClass& c);
    // Deletes the current scene and returns to the first stand-by scene (_fukki at the
    // opening); the second moves up. Nothing happens without a current and a waiting scene.
    void toTaikiFukki();
    // Deletes the current scene and the first stand-by scene and returns to the second.
    void toTaikiAndTaikiFukki();
    const SceneClass* getTaikiClass() const { return taikiClass_.empty() ? nullptr : &taikiClass_; }
    IFScene* getTaikiScene() const { return taikiScene_.get(); }
    const SceneClass* getTaikiAndTaikiClass() const { return taikiClass2_.empty() ? nullptr : &taikiClass2_; }
    IFScene* getTaikiAndTaikiScene() const { return taikiScene2_.get(); }
    // The first stand-by class, else the class of the last scene left, else nothing.
    const SceneClass* getBeforeClass() const;
    // The nearest ancestor of obj that is a scene of the current target class.
    IFScene* getParentScene(const rt::DisplayObject& obj) const;
    void showInterNow(const std::string& eventName);
    void interstitialFinishedCallback(const std::string& result);

    // The started scene and its class; nothing while a change runs.
    const SceneClass* getStartClass() const { return isStart_ ? &targetClass_ : nullptr; }
    IFScene* getStartScene() const { return isStart_ ? targetScene_.get() : nullptr; }

    void _chudan();
    void _active();
    void blackObiDisplay();

    // Releases the bitmap data of a deleted scene's bitmaps during the deep teardown.
    void set_scene_change_dispose(bool flag) { disposeFlg = flag; }
    // Shows the frame-rate and memory statistics at (x, y), kept above every new scene.
    void set_debug_on(double x, double y);

    // Development options, all off in the game. autoDelFlg takes every child of a deleted
    // scene apart (clips stopped, bitmaps emptied); USE_TRACE_FLG writes progress lines.
    bool autoDelFlg = false;
    bool disposeFlg = false;
    bool USE_TRACE_FLG = false;

    Loading& loading() { return *loading_; }
    std::shared_ptr<Loading> loadingShared() { return loading_; }
    bool changing() const { return changeListening_; }

  private:
    void startChange();
    void changeStep(rt::Event&);
    void preloadStep();
    void interStep(rt::Event&);
    void deleteScenes();
    void build();
    bool readiness() const;
    bool startInterstitial();
    void openCurtain(bool change);
    void teardown(IFScene& s);
    void deepTeardown(IFScene& s);
    void removeRecursive(rt::DisplayObject& obj);
    void trace(const std::string& text) const;
    const SceneClass* classOf(const IFScene* s) const;
    int fps() const;
    bool suspended() const;
    int64_t nowMs() const;
    // The advert manager in service (the root may replace it).
    AdManager* ads() const;

    Main& game_;
    std::shared_ptr<Loading> loading_;

    std::vector<SceneClass> registered_;
    std::shared_ptr<IFScene> targetScene_;
    SceneClass targetClass_;
    std::shared_ptr<IFScene> beforeScene_;
    SceneClass beforeClass_;
    std::shared_ptr<IFScene> chudanScene_;
    std::shared_ptr<IFScene> taikiScene_, taikiScene2_;
    SceneClass taikiClass_, taikiClass2_;
    int changeDiv_ = 0;  // 0 replace, 1 push to stand-by, 2 return from stand-by
    bool returnTwoLevels_ = false;
    bool debugOn_ = false;
    std::shared_ptr<rt::StatsOverlay> debugOverlay_;
    bool isStart_ = false;
    bool everBuilt_ = false;

    double defPer_ = 0.8, defSec_ = 0.5, onePer_ = 0, oneSec_ = 0;
    double usePer_ = 0.8, useSec_ = 0.5;
    int fpsCnt_ = 0;
    int64_t fpsCheckTime_ = 0;
    bool fpsOk_ = false;

    bool showInterFlg_ = false;
    std::string eventTag_;
    bool cmDispCheckFlg_ = false;
    int interHairuFlg_ = 0;
    int interHairuCnt_ = 0;
    bool changeListening_ = false;
    bool interListening_ = false;
    std::shared_ptr<rt::Sprite> obiTop_, obiBottom_;
    std::unique_ptr<LibraryPreload> preload_;  // the new scene's symbols, while the curtain closes
};

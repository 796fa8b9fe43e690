#include "system/SceneController.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "Main.h"
#include "corvane/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"
#include "engine/display/StatsOverlay.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "system/Ad/AdManager.h"
#include "system/BaseSharedObject.h"
#include "system/DataIkouPop.h"
#include "system/LibraryPreload.h"
#include "system/Loading.h"
#include "system/MainShori.h"
#include "system/MyClickManager.h"
#include "system/MySqlLite.h"
#include "system/Utils/MyOptIn.h"

SceneController::SceneController(Main& game) : game_(game) {
    // The curtain's turtle is away while the story keeps him away.
    loading_ = std::make_shared<Loading>([&game] { return game.pro && game.pro->checkKameFuzai(); });
    loading_->changeToLoading();
    blackObiDisplay();
}

SceneController::~SceneController() {
    auto& fe = rt::Runtime::current().frameEvents();
    fe.removeEventListener(rt::EventType::ENTER_FRAME,
                           rt::ListenerKey::of(this, &SceneController::changeStep));
    fe.removeEventListener(rt::EventType::ENTER_FRAME,
                           rt::ListenerKey::of(this, &SceneController::interStep));
}

int SceneController::fps() const {
    return game_.fps;
}

bool SceneController::suspended() const {
    return game_.chudanFlg == 1;
}

AdManager* SceneController::ads() const {
    return game_.adManager.get();
}

int64_t SceneController::nowMs() const {
    return rt::Runtime::current().clock().monotonicMs();
}

void SceneController::toScene(const SceneClass& c) {
    trace("toScene() @ " + c.name);
    changeDiv_ = 0;
    returnTwoLevels_ = false;
    if (targetScene_) {
        beforeScene_ = targetScene_;
        beforeClass_ = targetClass_;
        beforeScene_->_remove();
    }
    if (taikiScene_) taikiScene_->_remove();
    if (taikiScene2_) taikiScene2_->_remove();
    targetClass_ = c;
    targetScene_ = nullptr;
    startChange();
}

void SceneController::addScene(const SceneClass& c) {
    if (taikiScene2_) throw std::logic_error("★ERROR:addSceneは二回まで！！！");
    trace("addScene() @ " + c.name);
    changeDiv_ = 1;
    returnTwoLevels_ = false;
    if (taikiScene_) {
        taikiScene2_ = std::move(taikiScene_);
        taikiClass2_ = std::move(taikiClass_);
        taikiClass_ = {};
    }
    if (targetScene_) {
        taikiScene_ = targetScene_;
        taikiClass_ = targetClass_;
        taikiScene_->_taiki();
    }
    beforeClass_ = targetClass_;
    targetClass_ = c;
    targetScene_ = nullptr;
    startChange();
}

void SceneController::toTaikiFukki() {
    if (!targetScene_ || !taikiScene_) return;
    trace("toTaikiFukki() @ " + taikiClass_.name);
    changeDiv_ = 2;
    returnTwoLevels_ = false;
    beforeScene_ = targetScene_;
    beforeClass_ = targetClass_;
    beforeScene_->_remove();
    targetScene_ = std::move(taikiScene_);
    targetClass_ = std::move(taikiClass_);
    taikiScene_ = std::move(taikiScene2_);
    taikiClass_ = std::move(taikiClass2_);
    taikiClass2_ = {};
    startChange();
}

void SceneController::toTaikiAndTaikiFukki() {
    if (!targetScene_ || !taikiScene2_) return;
    trace("toTaikiAndTaikiFukki() @ " + taikiClass2_.name);
    changeDiv_ = 2;
    returnTwoLevels_ = true;
    beforeScene_ = targetScene_;
    beforeClass_ = targetClass_;
    beforeScene_->_remove();
    if (taikiScene_) taikiScene_->_remove();
    // The first stand-by scene waits for its deletion in the build frame; the second is the
    // target now and leaves the stack at once.
    targetScene_ = std::move(taikiScene2_);
    targetClass_ = std::move(taikiClass2_);
    taikiClass2_ = {};
    startChange();
}

const SceneClass* SceneController::getBeforeClass() const {
    if (!taikiClass_.empty()) return &taikiClass_;
    if (!beforeClass_.empty()) return &beforeClass_;
    return nullptr;
}

const SceneClass* SceneController::classOf(const IFScene* s) const {
    if (!s) return nullptr;
    if (s == targetScene_.get()) return &targetClass_;
    if (s == beforeScene_.get()) return &beforeClass_;
    if (s == taikiScene_.get()) return &taikiClass_;
    if (s == taikiScene2_.get()) return &taikiClass2_;
    return nullptr;
}

IFScene* SceneController::getParentScene(const rt::DisplayObject& obj) const {
    const bool registered =
        std::find(registered_.begin(), registered_.end(), targetClass_) != registered_.end();
    if (!registered) return nullptr;
    for (rt::DisplayObjectContainer* p = obj.parent(); p; p = p->parent()) {
        auto* scene = dynamic_cast<IFScene*>(p);
        const SceneClass* c = classOf(scene);
        if (c && *c == targetClass_) return scene;
    }
    return nullptr;
}

void SceneController::startChange() {
    preload_.reset();
    cmDispCheckFlg_ = true;
    eventTag_ = InterAdType::SCENE_CHANGE;
    isStart_ = false;
    if (!beforeClass_.empty() && ads()) ads()->addSceneChangeCnt();
    showInterFlg_ = false;
    if (game_.interAdCheckCallback(beforeClass_, targetClass_)) showInterFlg_ = readiness();
    if (ads()) ads()->closeAllAdsAndJisha();
    fpsCheckTime_ = nowMs();
    fpsCnt_ = 0;
    usePer_ = onePer_ > 0 ? onePer_ : defPer_;
    useSec_ = oneSec_ > 0 ? oneSec_ : defSec_;
    fpsOk_ = false;
    // The change restarts even while an interstitial during play was running.
    interHairuFlg_ = 0;
    interHairuCnt_ = 0;
    if (!changeListening_) {
        rt::Runtime::current().frameEvents().addEventListener(
            rt::EventType::ENTER_FRAME, [this](rt::Event& e) { changeStep(e); },
            rt::ListenerOptions::keyed(rt::ListenerKey::of(this, &SceneController::changeStep)));
        changeListening_ = true;
    }
    if (showInterFlg_)
        loading_->changeToPreInter();
    else
        loading_->changeToLoading();
    game_.addChild(loading_);
    game_.setChildIndex(loading_.get(), game_.numChildren() - 1);
    loading_->startFadeOut();
    if (game_.soundMaster) game_.soundMaster->sm.no_play_del_all();
    blackObiDisplay();
}

bool SceneController::readiness() const {
    if (!ads()) return false;
    if (ads()->isSinsaMode() || ads()->isNoAdMode()) return false;
    if (ads()->isShownInterAdMC()) return false;
    return ads()->isReadyInterstitial() || ads()->isReadyInterAdRectan();
}

void SceneController::changeStep(rt::Event&) {
    if (suspended()) return;
    ++fpsCnt_;
    if (loading_->isFadingOut()) {
        preloadStep();
        return;
    }
    if (loading_->isFinishedFadeOut()) {
        preload_.reset();
        deleteScenes();
        build();
        if (auto* sql = dynamic_cast<MySqlLite*>(game_.so.get())) sql->backupEXE();
        game_.setChildIndex(loading_.get(), game_.numChildren() - 1);
        blackObiDisplay();
        loading_->keepFadeOut();
        if (ads() && ads()->isShownInterAdMC()) ads()->keepTopInterAdMC();
        // Leaving the title starts the opt-in.
        if (!game_.titleSceneClass.empty() && beforeClass_ == game_.titleSceneClass && game_.mainShori &&
            game_.mainShori->optIn)
            game_.mainShori->optIn->call();
        if (debugOn_ && debugOverlay_) game_.setChildIndex(debugOverlay_.get(), game_.numChildren() - 1);
    }
    if (!fpsOk_) {
        const double threshold = std::floor(fps() * useSec_) * usePer_;
        if (fpsCnt_ >= threshold) {
            if (nowMs() - fpsCheckTime_ <= 1000 * useSec_) {
                fpsOk_ = true;
                trace("changeStep() @ the frame rate has passed its gate.");
            } else {
                fpsCnt_ = 0;
                fpsCheckTime_ = nowMs();
            }
        }
        return;
    }
    if (ads() && (ads()->isShownInterAdMC() || ads()->isPlayingInterstitial())) {
        loading_->keepFadeOut();
        return;
    }
    if (showInterFlg_) {
        if (interHairuFlg_ == 0) {
            interHairuFlg_ = 2;
            interHairuCnt_ = 0;
            return;
        }
        if (interHairuFlg_ == 2) {
            if (++interHairuCnt_ >= fps() / 2.5) interHairuFlg_ = 3;
            return;
        }
        if (interHairuFlg_ == 3 && cmDispCheckFlg_) {
            cmDispCheckFlg_ = false;
            if (startInterstitial()) {
                loading_->keepFadeOut();
                return;
            }
        }
    }
    openCurtain(true);
}

namespace {

// What a frame of the closing curtain may spend decoding the new scene's symbols: the closing
// frames draw the old scene under the curtain and nothing else.
constexpr std::chrono::microseconds kPreloadPerFrame{4000};

}  // namespace

void SceneController::preloadStep() {
    if (changeDiv_ == 2 || !targetClass_.librarySymbols) return;  // a return builds nothing
    if (!preload_) preload_ = std::make_unique<LibraryPreload>(targetClass_.librarySymbols());
    preload_->step(kPreloadPerFrame);
}

void SceneController::openCurtain(bool change) {
    interHairuFlg_ = 0;
    interHairuCnt_ = 0;
    AdManager* ad = ads();
    loading_->startFadeIn([ad] {
        if (ad) ad->unHideAllAds();
    });
    auto& fe = rt::Runtime::current().frameEvents();
    if (!change) {
        fe.removeEventListener(rt::EventType::ENTER_FRAME,
                               rt::ListenerKey::of(this, &SceneController::interStep));
        interListening_ = false;
        return;
    }
    fe.removeEventListener(rt::EventType::ENTER_FRAME,
                           rt::ListenerKey::of(this, &SceneController::changeStep));
    changeListening_ = false;
    // The save-transfer dialog shows at the opening while an imported save waits for the restart
    // or a transfer is pending (save key "dataikou").
    const BaseSharedObject* save = game_.so.get();
    if (save && (save->torikomiSaikidou || save->data.get("dataikou").toInt() == 1))
        DataIkouPop::show();
    else
        DataIkouPop::close();
    isStart_ = true;
    onePer_ = 0;
    oneSec_ = 0;
    trace("openCurtain() @ " + targetClass_.name + (changeDiv_ == 2 ? " returns." : " starts."));
    if (!targetScene_) return;
    if (changeDiv_ == 2)
        targetScene_->_fukki();
    else
        targetScene_->_start();
}

void SceneController::teardown(IFScene& s) {
    if (game_.myClickManager) game_.myClickManager->removeEventListenerAll(&s);
    if (autoDelFlg) deepTeardown(s);
}

namespace {

constexpr int kMaxRemovals = 500;

}  // namespace

void SceneController::deepTeardown(IFScene& s) {
    try {
        if (auto* mc = dynamic_cast<rt::MovieClip*>(static_cast<rt::DisplayObject*>(&s))) mc->stop();
        for (int attempt = 1; s.numChildren() > 0; ++attempt) {
            if (attempt > kMaxRemovals) {
                trace("deepTeardown() @ warning: " + std::to_string(s.numChildren()) + " children are left.");
                return;
            }
            removeRecursive(*s.getChildAt(0));
        }
    } catch (const std::exception& e) {
        trace(std::string("deepTeardown() @ error: ") + e.what());
    }
}

void SceneController::removeRecursive(rt::DisplayObject& obj) {
    if (auto* mc = dynamic_cast<rt::MovieClip*>(&obj)) mc->stop();
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(&obj)) {
        for (int attempt = 1; box->numChildren() > 0; ++attempt) {
            if (attempt > kMaxRemovals) {
                trace("removeRecursive() @ warning: " + std::to_string(box->numChildren()) +
                      " children are left.");
                break;
            }
            removeRecursive(*box->getChildAt(0));
        }
    } else if (auto* bitmap = dynamic_cast<rt::Bitmap*>(&obj)) {
        if (disposeFlg && bitmap->bitmapData()) bitmap->bitmapData()->dispose();
        bitmap->setBitmapData(nullptr);
    }
    if (obj.parent()) obj.parent()->removeChild(&obj);
}

void SceneController::trace(const std::string& text) const {
    if (USE_TRACE_FLG) corvane::Log::logInfo("SceneController", text);
}

void SceneController::deleteScenes() {
    auto drop = [this](std::shared_ptr<IFScene> old) {
        if (!old) return;
        old->_delete();
        teardown(*old);
        if (old->parent() == &game_) game_.removeChild(old.get());
    };
    if (changeDiv_ == 1) {
        // The pushed scene waits off the display list.
        if (taikiScene_ && taikiScene_->parent() == &game_) game_.removeChild(taikiScene_.get());
        return;
    }
    drop(std::move(beforeScene_));
    if (changeDiv_ == 2) {
        if (returnTwoLevels_) {
            drop(std::move(taikiScene_));
            taikiClass_ = {};
            returnTwoLevels_ = false;
        }
        return;
    }
    drop(std::move(taikiScene_));
    drop(std::move(taikiScene2_));
    taikiClass_ = {};
    taikiClass2_ = {};
}

void SceneController::build() {
    if (changeDiv_ == 2) {
        trace("build() @ back to " + targetClass_.name);
        if (targetScene_) game_.addChild(targetScene_);
        blackObiDisplay();
        return;
    }
    trace("build() @ " + targetClass_.name);
    const SceneClass* found = nullptr;
    for (const auto& c : registered_)
        if (c == targetClass_) {
            found = &c;
            break;
        }
    if (!found)
        throw std::logic_error("★ERROR:" + targetClass_.name +
                               "はシーンコントローラーに登録されていません！！");
    if (!everBuilt_) {
        everBuilt_ = true;
        game_.appStartCallback();
    }
    targetScene_ = found->create();
    game_.addChild(targetScene_);
    blackObiDisplay();
}

bool SceneController::startInterstitial() {
    if (!ads()) return false;
    if (ads()->isReadyInterstitial()) {
        std::string tag = std::exchange(eventTag_, std::string());
        ads()->playInterstitial(
            tag, [this](const std::string& r) { interstitialFinishedCallback(r); },
            InterAdType::SCENE_CHANGE);
        return true;
    }
    if (ads()->isReadyInterAdRectan()) return ads()->showInterAdMC(InterAdType::SCENE_CHANGE);
    return false;
}

void SceneController::interstitialFinishedCallback(const std::string& result) {
    if (!ads()) return;
    if (result == VideoAdResult::FAILED || result == VideoAdResult::TIMEOUT) {
        if (ads()->isReadyInterAdRectan())
            ads()->showInterAdMC(InterAdType::SCENE_CHANGE);
        else
            ads()->callInterAdEndCallback();
        return;
    }
    ads()->callInterAdEndCallback();
    ads()->resetInterAdCondition();
}

void SceneController::showInterNow(const std::string& eventName) {
    if (!readiness()) return;
    cmDispCheckFlg_ = true;
    eventTag_ = eventName;
    loading_->changeToShowInterNow();
    game_.addChild(loading_);
    game_.setChildIndex(loading_.get(), game_.numChildren() - 1);
    if (ads()) ads()->hideAllAds();
    loading_->startFadeOut();
    if (!interListening_) {
        rt::Runtime::current().frameEvents().addEventListener(
            rt::EventType::ENTER_FRAME, [this](rt::Event& e) { interStep(e); },
            rt::ListenerOptions::keyed(rt::ListenerKey::of(this, &SceneController::interStep)));
        interListening_ = true;
    }
}

void SceneController::interStep(rt::Event&) {
    if (suspended()) return;
    if (loading_->isFadingOut()) return;
    if (loading_->isFinishedFadeOut()) {
        game_.setChildIndex(loading_.get(), game_.numChildren() - 1);
        loading_->keepFadeOut();
    }
    if (ads() && (ads()->isShownInterAdMC() || ads()->isPlayingInterstitial())) {
        loading_->keepFadeOut();
        return;
    }
    if (interHairuFlg_ == 0) {
        interHairuFlg_ = 2;
        interHairuCnt_ = 0;
    }
    if (interHairuFlg_ == 2) {
        if (++interHairuCnt_ < fps() / 1.2) return;
        interHairuFlg_ = 3;
    }
    if (interHairuFlg_ == 3 && cmDispCheckFlg_) {
        cmDispCheckFlg_ = false;
        if (startInterstitial()) {
            loading_->keepFadeOut();
            return;
        }
    }
    openCurtain(false);
}

void SceneController::_chudan() {
    if (!isStart_ || !targetScene_) return;
    chudanScene_ = targetScene_;
    try {
        chudanScene_->_chudan();
    } catch (...) {
        // A scene's suspension errors must not stop the suspension.
    }
}

void SceneController::_active() {
    if (!isStart_ || !targetScene_ || targetScene_ != chudanScene_) return;
    try {
        targetScene_->_active();
    } catch (...) {
    }
}

void SceneController::set_debug_on(double x, double y) {
    debugOn_ = true;
    if (debugOverlay_) return;
    debugOverlay_ = std::make_shared<rt::StatsOverlay>();
    debugOverlay_->setX(x);
    debugOverlay_->setY(y);
    game_.addChild(debugOverlay_);
}

void SceneController::blackObiDisplay() {
    if (!MainShori::kuroobiFlg) return;
    constexpr int kStageHeight = 1120;
    const int gap = (game_.displayHeight - kStageHeight) / 2;
    if (!obiTop_) {
        auto bar = [] {
            auto s = std::make_shared<rt::Sprite>();
            auto b =
                std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(50, 50, false, 0xff000000));
            s->addChild(b);
            s->setWidth(640);
            s->setHeight(150);
            return s;
        };
        obiTop_ = bar();
        obiBottom_ = bar();
        obiTop_->setY(-gap - 150 + 1);
        obiBottom_->setY(kStageHeight + gap - 1);
    }
    game_.addChild(obiTop_);
    game_.addChild(obiBottom_);
}

#pragma once
// The first scene of the game: a seabed of the layer last visited with six of its fish, the
// diver and the turtle in one of five poses, and the start, privacy, messenger and share
// buttons. Start leads through the terms consent (while not yet given) and the launch check on
// the maker's server into the scene of play. Building the title repairs a few saved values.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Pop/BasePop.h"
#include "Pop/PopHost.h"
#include "Tables.h"
#include "engine/core/Weak.h"
#include "engine/display/MovieClip.h"
#include "lib/StatusManager.h"
#include "system/IFScene.h"

namespace rt {
class Random;
}  // namespace rt

class BackKeyMsgPop;
class EnemyMC;
class LineAtPop;
class RiyouKiyakuKakuninPop;
class RiyouKiyakuPop;
class SharePop;
class TitleMsgErrorRetryPop;

enum class TitleFigurePose { Ue, Taiki, Right, Left };

class TitleScene : public IFScene {
  public:
    static constexpr int DISP_FISH_MAX = 6;
    static constexpr int FISH_DATA_ROW = Tables::FISH_DATA_ROW;
    static constexpr int BTN_LINE_AT = 1;
    static constexpr int BTN_SHARE = 2;
    static constexpr int BTN_START = 4;
    static constexpr int KIYAKU_KIYAKU = StatusManager::KIYAKU_KIYAKU;
    static constexpr int KIYAKU_KOSU = StatusManager::KIYAKU_KOSU;

    // Runs the construction steps: music, curtain picture, story rollback and the repairs.
    TitleScene();
    ~TitleScene() override;

    void _start() override;
    void play_loop(rt::Event& e) override;
    void _remove() override;
    void _delete() override;
    void _taiki() override;
    void _fukki() override;
    void _chudan() override {}
    void _active() override {}

    void onBackKey() override;
    void kiyakuDouiStart();
    void kiyakuStart(int kind);
    void startTitleMsgError(int code);

    // The drawn title and the children the title drives.
    std::shared_ptr<rt::MovieClip> titleMC;
    std::shared_ptr<rt::DisplayObjectContainer> haikeiMC;
    std::shared_ptr<rt::DisplayObject> enemyPointMC, playerMC, kameMC, effectParticle3MC, popDummy;
    std::shared_ptr<rt::DisplayObjectContainer> startButton, privacyPolicyButton, lineAtBtn, shareBtn;

    int buttonFlg = 0;
    int playTimeCnt = 0;
    int titlePosStat = 0;
    int currentFieldNo = 0;
    // Entry 6 is never filled.
    std::array<std::shared_ptr<EnemyMC>, 7> fishVec{};
    std::vector<int> taisyouFishNoVec;

    // The draws of the title (pose, fish); the runtime's random source when null.
    rt::Random* randomSource = nullptr;
    // The poses last given to the diver and the turtle.
    TitleFigurePose playerPose = TitleFigurePose::Ue;
    TitleFigurePose kamePose = TitleFigurePose::Ue;

    std::shared_ptr<LineAtPop> lineAtPop;
    std::shared_ptr<SharePop> sharePop;
    std::shared_ptr<RiyouKiyakuKakuninPop> riyouKiyakuKakuninPop;
    std::shared_ptr<RiyouKiyakuPop> riyouKiyakuPop;
    std::shared_ptr<BackKeyMsgPop> backKeyMsgPop;
    std::shared_ptr<TitleMsgErrorRetryPop> titleMsgErrorRetryPop;

  private:
    struct FieldChoice {
        std::string haikei;
        bool particle = false;
        int fishField = 1;
    };
    static FieldChoice fieldChoice(int fieldNo);
    void repairs();
    void applyPose();
    void collectFish(int field);
    void placeFish();
    void setPoses(TitleFigurePose player, TitleFigurePose kame);
    void launchCheck();
    void listenFrame(bool on);
    int random(int min, int max);
    void addPopSlots();

    bool listening_ = false;
    // Dialogs go directly below the marker, so one opened later lies above one opened earlier.
    PopHost pops_;
    // Late taps and server answers reach nothing once the scene is deleted.
    rt::Liveness alive_;
};

#pragma once
// The aiming field of a battle: judgement circles about one centre (the field's origin, y
// downward), the fish swimming its path about that centre, the harpoon thrown at it and the
// judgement word. A throw is judged by the fish's distance from the centre against the circles'
// radii, each half its circle's displayed width. The battle dialog owns the field, lays it out
// once with setBattle and steps it (play_loop while aiming, playAnimMori while a throw or the
// victory runs). Placed children: the five *CircleMC with `_in`, circleDummy, fishMC{gyoeiDummy,
// dummy, fishEnsyutuMC{nice, good, critical}}, battleMoriMC{mori}, battleMoziMC{mozi} and the
// three ensyutuUroko*MC.
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"
#include "engine/geom/Geom.h"
#include "lib/CurveAnimHelper.h"

class FishElementMC;

class BattleFieldMC : public rt::MovieClip {
  public:
    // Judgement codes of a throw.
    static constexpr int HANTEI_BAD = 1;
    static constexpr int HANTEI_NICE = 2;
    static constexpr int HANTEI_GOOD = 3;
    static constexpr int HANTEI_CRITICAL = 4;
    static constexpr int HANTEI_VICTORY = 6;

    static constexpr double CIRCLE_SCALE_MAX = 1.4;
    static constexpr double CIRCLE_SCALE_MIN = 0.5;
    static constexpr double MORI_X = -86;
    static constexpr double MORI_Y = -164;
    // From the harpoon's origin to its tip along its axis.
    static constexpr double MORI_TIP = 172;
    static constexpr double VICTORY_R = 800;
    // The fish god's row: its victory shows the dark form, further right and higher.
    static constexpr int FISH_NO_UOGAMI = 200;

    BattleFieldMC();

    // Tolerance of a fish of this power: 5 x (1 - power / 10) cut toward zero. Power 8 gives 0,
    // not 1, because 1 - 0.8 falls just short of 0.2 in double precision.
    static int gosaOf(int power);

    struct Radii {
        double critical = 0, good = 0, nice = 0, bad = 0, good2 = 0;
    };
    // The judgement of a fish at distance d in a layout; `effect` tells whether a hit effect
    // shows. kaishi3 is whether the story event of key 3 is running (layout 1 softens a miss).
    struct Judgement {
        int hantei = HANTEI_BAD;
        bool effect = false;
    };
    static Judgement judge(int layout, double d, const Radii& r, int gosa, bool useGood2, bool kaishi3);

    void setBattle(int enemyNoTemp, int tutFlg = 0, int bossFlg = 0);
    void play_loop();
    int checkHantei();
    void useUobitan(int rank);
    void setCurveAnim(int speedTemp);
    bool checkCollision(const rt::DisplayObject* target1MC) const;

    // The throw and the victory.
    void animMoriStart(int hanteiStat, int victoryFlgTemp);
    void playAnimMori();
    void urokoEnsyutuStart() {}
    void urokoEnsyutuEndCallBack();
    void urokoEnsyutu2EndCallBack();
    void urokoEnsyutu3EndCallBack();

    void _delete();

    // The radii now in force, in field units.
    Radii radii() const { return {criticalCircleR, goodCircleR, niceCircleR, badCircleR, goodCircle2R}; }

    int enemyNo = 0;
    int hanteiJunNo = 0;
    int movePatternNo = 0;
    std::unique_ptr<CurveAnimHelper> curveAnimHelper;
    std::shared_ptr<FishElementMC> enemyInMC;
    double niceCircleR = 0, goodCircleR = 0, criticalCircleR = 0, badCircleR = 0, goodCircle2R = 0;
    int gosaNum = 5;
    int uobitanFlg = 0;
    int useGood2Flg = 0;
    double scaleMokuhyouNice = 0, scaleMokuhyouGood = 0, scaleMokuhyouBad = 0;

    std::shared_ptr<rt::MovieClip> niceCircleMC, goodCircleMC, criticalCircleMC, badCircleMC, goodCircle2MC;
    std::shared_ptr<rt::DisplayObject> circleDummy;
    std::shared_ptr<rt::MovieClip> fishMC;
    std::shared_ptr<rt::MovieClip> fishEnsyutuMC;

    std::shared_ptr<rt::MovieClip> battleMoriMC;
    std::shared_ptr<rt::MovieClip> battleMoziMC;
    std::shared_ptr<rt::Bitmap> moriBitmap;
    int battleMoriFlg = 0;
    int moriAnimCnt = 0;
    rt::Point moriDefPoint;
    double moriDefRotate = 0;
    rt::Point moriStartPoint, moriEndPoint;
    double moriRotate = 0;
    int hanteiBeforeVictory = 0;
    int victoryEnsyutuStat = 0;
    int delayCnt = 0;
    int finalUrokoFlg = 0;
    std::shared_ptr<rt::DisplayObject> ensyutuUrokoMC, ensyutuUroko2MC, ensyutuUroko3MC;

    // Where the word is shown over the fish: the field's own position in the clip the word was
    // moved to. The battle dialog sets it when it lifts the word to its top level.
    rt::Point moziOffset() const { return {x(), y()}; }

  private:
    void computeRadii();
    void showWord(int hantei);
    void endThrow();
    void hitFlight();
    void placeFishOnHarpoon(double along);
    void stepVictory();
    bool deleted_ = false;
};

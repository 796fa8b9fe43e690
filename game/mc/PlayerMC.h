#pragma once
// The diver: a drawn figure put together from four picture layers (head, body, a second body
// layer that goes beneath or above the head, and the harpoon) filled with the pictures of the
// equipped outfit. It poses by pointing the layers' holders at other pictures and by placing the
// harpoon layer, one pose step per frame. It has no frame listener: the host calls play_loop once
// per frame, or sets a pose once and leaves it standing. Placed children: _in (head, body, body2,
// mori), _hitArea, enemyHantei.
#include <array>
#include <memory>

#include "engine/display/Bitmap.h"
#include "mc/FigureMC.h"
#include "mc/FigureSteps.h"

class PlayerMC : public FigureMC, public HumanFigureSteps {
  public:
    static constexpr int STEP_ATTACK_TAIKI = 17;
    static constexpr int STEP_ATTACK_MIGI = 18;
    static constexpr int STEP_ATTACK_HIDARI = 19;
    static constexpr int STEP_ATTACK_UE = 20;

    static constexpr int ATTACK_FRAME_MAX = 7;

    // A harpoon placement inside _in: x, y and rotation in degrees.
    struct MoriPos {
        double x, y, rotation;
    };
    static const std::array<MoriPos, ATTACK_FRAME_MAX> ATTACK_TAIKI_VEC;
    static const std::array<MoriPos, ATTACK_FRAME_MAX> ATTACK_YOKO_VEC;
    static const std::array<MoriPos, ATTACK_FRAME_MAX> ATTACK_UE_VEC;

    // Where the layer pictures stand in their layers (all share one frame, feet at the origin).
    static constexpr double PICTURE_X = -48;
    static constexpr double PICTURE_Y = -150;

    PlayerMC();

    void animSyori() override;

    // Sideways the second body layer goes beneath the head, upwards above it.
    void moveStartYoko() override;
    void moveStartUe() override;
    void moveStop() override;

    void changeVectorUdeAge();
    void changeVectorAttackTaiki();
    void changeVectorAttackUe();
    void changeVectorAttackRight();
    void changeVectorAttackLeft();

    void changeKaitenPose();
    void changeKaitenClear();
    void changeKaitenDrum();
    void changeKaiten1();
    void changeKaiten2();
    void changeKaiten3();
    void changeKaitenMugen();
    void changeKyoroMugen();
    // -99 keeps the worn item of that slot.
    void changeKaitenChange(int soubiHeadNoTemp = -99, int soubiBodyNoTemp = -99, int soubiMoriNoTemp = -99);

    void changeWarpMode();
    void taoreStartRight();
    void taoreStartLeft();
    void taoreEnd();
    // true hides the figure; its steps and a scripted move go on either way.
    void nonDisp(bool disp);
    // Fetches the pictures of the worn outfit again; the holders keep the old ones until the
    // current step next sets a pose.
    void reloadKisekae();

    int taoreFlg = 0;
    int attackFlg = 0;
    int standbySoubiHeadNo = 0;
    int standbySoubiBodyNo = 0;
    int standbySoubiMoriNo = 0;
    std::array<Bmp, 4> bmpHeadVec{};
    std::array<Bmp, 17> bmpBodyVec{};
    std::array<Bmp, 4> bmpBody2Vec{};
    Bmp bmpMori;

    rt::DisplayObjectContainer* in() const { return in_; }
    rt::DisplayObjectContainer* head() const { return head_; }
    rt::DisplayObjectContainer* body() const { return body_; }
    rt::DisplayObjectContainer* body2() const { return body2_; }
    rt::DisplayObjectContainer* mori() const { return mori_; }
    // What each layer's holder shows now (tests and the pose sheet).
    const Bmp& headShown() const { return headBmp_->bitmapData(); }
    const Bmp& bodyShown() const { return bodyBmp_->bitmapData(); }
    const Bmp& body2Shown() const { return body2Bmp_->bitmapData(); }
    const Bmp& moriShown() const { return moriBmp_->bitmapData(); }

  private:
    enum class Turn { F, L, B, R, F2, A };

    void startTurn(int step);
    void cyclicPose(int count);
    void turnStep();
    void turnPose(Turn pose);
    void attackStep();
    void setPictures(int headNo, int bodyNo);
    void showBody2(int picture);
    void body2BelowHead();
    void body2AboveHead();
    void moriToBack();
    void moriToFront();
    void placeMori(double x, double y, double rotation = 0);
    void changeOutfit();
    std::shared_ptr<rt::Bitmap> holder(rt::DisplayObjectContainer* layer, double x, double y);

    rt::DisplayObjectContainer* in_ = nullptr;
    rt::DisplayObjectContainer* head_ = nullptr;
    rt::DisplayObjectContainer* body_ = nullptr;
    rt::DisplayObjectContainer* body2_ = nullptr;
    rt::DisplayObjectContainer* mori_ = nullptr;
    std::shared_ptr<rt::Bitmap> headBmp_, bodyBmp_, body2Bmp_, moriBmp_;
};

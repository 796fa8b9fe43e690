#pragma once
// The turtle companion: one picture layer showing one of 13 pictures of its outfit (or of the
// carrying set while the story has it carry the treasure), with the diver's operation names, the
// same 24-count cycle and turn counts, and shell poses of its own. It has no frame listener: the
// host calls play_loop once per frame, or sets a pose once. Placed children: _in (friend).
#include <array>
#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "mc/FigureMC.h"
#include "mc/FigureSteps.h"

class FriendMC : public FigureMC, public TurtleFigureSteps {
  public:
    static constexpr int MOTION_KOURA = 3;
    // While the first occurred story event has this key, the turtle carries the treasure.
    static constexpr int KATUGI_EVENT_KEY = 109;

    static constexpr const char* TAG_HOUKOU_FRONT = "front";
    static constexpr const char* TAG_HOUKOU_LEFT = "left";
    static constexpr const char* TAG_HOUKOU_BACK = "back";
    static constexpr const char* TAG_HOUKOU_RIGHT = "right";

    FriendMC();

    void animSyori() override;
    // The carrying set when katugiMode is 1 or the story has the turtle carry; otherwise outfit
    // soubiNo. Picture 1 shows at once; the step and the counters stay.
    void reloadKisekae(int soubiNo, int katugiMode = 0);
    void setDefHoukou(const std::string& defHoukouTemp);

    // Lands on count 2, not 1: the picture on show stays until count 7 of the new step.
    void moveStop() override;

    void changeVectorKouraTaiki();
    void changeVectorKouraUe();
    void changeVectorKouraRight();
    void changeVectorKouraLeft();
    void changeVectorUdeAge();
    void changeKaitenPose();
    void changeKaitenDrum();
    void changeKaitenClear();
    void changeKyoroMugen();
    // Unlike the diver's, these keep the mirroring until their first pose.
    void changeKaiten1();
    void changeKaiten2();
    void changeKaiten3();
    void changeKaitenMugen();
    void changeWarpMode();

    std::string defHoukou;
    std::array<Bmp, 14> bmpFriendVec{};

    rt::DisplayObjectContainer* friendLayer() const { return friend_; }
    // The picture on show (tests and the pose sheet).
    const Bmp& shown() const { return friendBmp_->bitmapData(); }
    // Whether the pictures are the carrying set.
    bool katugi() const { return katugi_; }

  protected:
    // In its shell it spins on the spot; swimming sideways it faces the way first.
    void autoMovePose(int kaoHoukou, int charaStat) override;

  private:
    enum class View { Front, Side, Back, SideMirrored };

    void fetch(int soubiNo, bool katugi);
    bool katugiByStory() const;
    void newHolder();
    void show(int picture);
    void cyclicPose();
    void turnStep();
    void view(View v);
    void startTurn(int step, bool front);
    void shellAtOnce(int step, int picture);

    rt::DisplayObjectContainer* friend_ = nullptr;
    std::shared_ptr<rt::Bitmap> friendBmp_;
    bool katugi_ = false;
};

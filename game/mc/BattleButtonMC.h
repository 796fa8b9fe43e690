#pragma once
// The tap button of a battle, drawn as the diver in the equipped outfit: holding the harpoon,
// throwing, following through, and the helmet overlay worn after a helmet item. Placed
// children: playerMC{head, body, body2}, herumettoMC{_in{heru1, heru2, heru3}}.
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"

class BattleButtonMC : public rt::MovieClip {
  public:
    static constexpr int POSE_HEAD = 2;
    static constexpr int POSE_HAVE = 12;
    static constexpr int POSE_THROW = 10;
    static constexpr int POSE_AFTER = 11;
    static constexpr int POSE_BODY2 = 3;

    BattleButtonMC();

    void changeThrowMori();
    void changeThrowMori2();
    void changeVictory();
    void changeHaveMori();
    void useHeru(int rank);
    void _delete();

    std::shared_ptr<rt::MovieClip> playerMC;
    std::shared_ptr<rt::MovieClip> herumettoMC;
    // 0 holding; 1 to 3 the throwing pose's frames; 4 follow-through; 5 asked back to holding.
    int throwFlg = 0;
    std::shared_ptr<rt::BitmapData> bmpHead, bmpBodyHave, bmpBodyThrow, bmpBodyAfter, bmp2Body;
    std::shared_ptr<rt::Bitmap> head, body, body2;

  private:
    void showBody(const std::shared_ptr<rt::BitmapData>& d);
};

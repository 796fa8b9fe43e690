#pragma once
// The capsule reveal of both gacha draws: one capsule rises, opens and shows its prize with its
// rank, name and the NEW, duplicate and level-up marks. It rests on frame 2 and, played from
// there, stops at its last frame (46); the prize shows on the frame labelled "SE_kiraan".
#include <array>
#include <memory>

#include "engine/display/MovieClip.h"

namespace rt {
class TextField;
}

class GachaGetAnimeMC : public rt::MovieClip {
  public:
    static constexpr int SYUBETU_NORMAL = 1, SYUBETU_KISEKAE = 2;
    static constexpr int REVEAL_SOUND_FRAME = 36;

    GachaGetAnimeMC();
    // The spin's vectors, kept by the dialog; the component only reads them.
    void setElements(int syubetuTemp, const std::array<int, 3>* tousenNoVecTemp,
                     const std::array<int, 3>* itemNoVecTemp,
                     const std::array<int, 3>* checkNewNoVecTemp = nullptr,
                     const std::array<int, 3>* itemSyubetuNoVecTemp = nullptr);
    void setContentNormal(int indexNoTemp);
    void setContentKisekae(int indexNoTemp);
    // The tier of the capsule shown.
    int tierShown() const;

    int syubetu = SYUBETU_NORMAL;
    int indexNo = 0;
    const std::array<int, 3>* tousenNoVec = nullptr;
    const std::array<int, 3>* itemNoVec = nullptr;
    const std::array<int, 3>* checkNewNoVec = nullptr;
    const std::array<int, 3>* itemSyubetuNoVec = nullptr;
    std::shared_ptr<rt::DisplayObjectContainer> infomationMC, elementMC;
    std::shared_ptr<rt::DisplayObject> levelUpMC, newMC, daburiMC;
    std::shared_ptr<rt::TextField> nameText;
    std::shared_ptr<rt::MovieClip> rareMC, capsuleMC, capsule2In;

  private:
    void showTier(int tier);
};

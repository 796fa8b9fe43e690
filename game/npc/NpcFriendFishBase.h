#pragma once
// A fish standing in a field as a character: a named fish, the fish god, or a fish shadow hunted
// as a fixed fish. One bitmap in the inner clip `friend` loops the frames of the fish's picture,
// 15 steps a frame; the fish can turn into a dark silhouette with a drawn eye over it and carry
// the target scope. Facing only mirrors it. The owner calls play_loop once per frame.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/display/Bitmap.h"
#include "npc/NpcFriendClip.h"

class NpcFriendFishBase : public NpcFriendClip {
  public:
    static constexpr int FALLEN_GOD_KEY = 9996;

    explicit NpcFriendFishBase(std::string_view symbolName);

    // Also turns to the facing of its row.
    void placedInField() override;

    void setElement(int fishNoTemp, rt::DisplayObjectContainer* friendMCTemp, int uogamiYamiochiFlgTemp = 0);
    void animSyori() override;
    void setTarget() override;
    void endTarget() override;
    void resetFish(int fishNoTemp) override;
    void changeShadow() override;
    void endShadow() override;

    int fishNo = 0;
    int fishKey = 0;
    int uogamiYamiochiFlg = 0;
    std::vector<Bmp> bmpFishVec;
    int komaNum = 0;
    int komaCnt = 0;
    static constexpr int animFrameNum = 15;
    int currentEyeKomaCnt = 1;
    std::optional<rt::ColorTransform> currentColorTransform = rt::ColorTransform{};
    std::shared_ptr<rt::DisplayObject> fishEyeMC;
    std::shared_ptr<rt::DisplayObject> scopeDispMC;

  private:
    void fillStrip();
    void placeEye(int frame);
};

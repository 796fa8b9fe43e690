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
#include "engine/display/MovieClip.h"
#include "npc/NpcCharacter.h"

class NpcFriendFishBase : public rt::MovieClip, public NpcCharacter {
  public:
    using Bmp = std::shared_ptr<rt::BitmapData>;

    static constexpr int STEP_TAIKI = 0;
    static constexpr int STEP_YOKO_TAIKI = 1;
    static constexpr int STEP_UE_TAIKI = 2;
    static constexpr int STEP_START = 3;
    static constexpr int STEP_YOKO = 4;
    static constexpr int STEP_UE = 5;
    static constexpr int STEP_SHITA = 6;
    static constexpr int FALLEN_GOD_KEY = 9996;

    explicit NpcFriendFishBase(std::string_view symbolName);

    rt::DisplayObject& figure() override { return *this; }
    void placedInField() override;

    void setElement(int fishNoTemp, rt::DisplayObjectContainer* friendMCTemp, int uogamiYamiochiFlgTemp = 0);
    void setStop(int kaiwaChuFlg = 0) override;
    void setMove(int kaiwaChuFlg = 0) override;
    void play_loop() override;
    void moveStartFirst() override;
    void moveStartYoko() override;
    void moveStartUe() override;
    void moveStartShita() override;
    void moveStop() override;
    void setAutoMove(int moveHoukou, int kaoHoukou, int charaStat, double movePixcel, int time) override;
    void changeVectorTaiki() override;
    void changeVectorUe() override;
    void changeVectorRight() override;
    void changeVectorLeft() override;
    void animSyori() override;
    void setPropertyInfo(int index) override;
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
    std::shared_ptr<rt::Bitmap> friendBmp;
    rt::DisplayObjectContainer* friendMC() const { return friend_; }

  private:
    void fillStrip();
    void face(int state);
    void placeEye(int frame);

    rt::DisplayObjectContainer* friend_ = nullptr;
};

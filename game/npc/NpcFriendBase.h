#pragma once
// A character drawn like the turtle companion: one bitmap switched among thirteen pictures (front,
// side and back cycles, the shell seen three ways, the arm raised) on a cycle of 24 steps, with
// turning sequences that conversations wait on. The skin comes from the class name.
#include <array>
#include <memory>
#include <string_view>

#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"
#include "npc/NpcCharacter.h"

class NpcFriendBase : public rt::MovieClip, public NpcCharacter {
  public:
    using Bmp = std::shared_ptr<rt::BitmapData>;

    static constexpr int STEP_TAIKI = 0;
    static constexpr int STEP_YOKO_TAIKI = 1;
    static constexpr int STEP_UE_TAIKI = 2;
    static constexpr int STEP_START = 3;
    static constexpr int STEP_YOKO = 4;
    static constexpr int STEP_UE = 5;
    static constexpr int STEP_SHITA = 6;
    static constexpr int STEP_KOURA_TAIKI = 7;
    static constexpr int STEP_KOURA_YOKO_TAIKI = 8;
    static constexpr int STEP_KOURA_UE_TAIKI = 9;
    static constexpr int STEP_UDE_AGE = 10;
    static constexpr int STEP_KAITEN_POSE = 11;
    static constexpr int STEP_KAITEN_1 = 12;
    static constexpr int STEP_KAITEN_2 = 13;
    static constexpr int STEP_KAITEN_3 = 14;
    static constexpr int STEP_KAITEN_MUGEN = 15;
    static constexpr int STEP_KAITEN_DRUM = 16;
    static constexpr int STEP_KYORO_MUGEN = 17;
    static constexpr int STEP_KAITEN_CLEAR = 18;
    static constexpr int FRIEND_SYUBETU_NONE = 0;
    static constexpr int FRIEND_SYUBETU_SH = 1;

    explicit NpcFriendBase(std::string_view symbolName);

    rt::DisplayObject& figure() override { return *this; }
    void placedInField() override;

    void setElement(rt::DisplayObjectContainer* friendMCTemp, int friendSyubetu = FRIEND_SYUBETU_NONE);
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
    void changeVectorKouraTaiki() override;
    void changeVectorKouraUe() override;
    void changeVectorKouraRight() override;
    void changeVectorKouraLeft() override;
    void changeVectorUdeAge() override;
    void changeKaitenPose() override;
    void changeKaitenDrum() override;
    void changeKaitenClear() override;
    void changeKaiten1() override;
    void changeKaiten2() override;
    void changeKaiten3() override;
    void animSyori() override;
    void setPropertyInfo(int index) override;

    int friendNo = 0;
    std::array<Bmp, 17> bmpFriendVec{};
    std::shared_ptr<rt::Bitmap> friendBmp;
    // The slot the bitmap shows now (0 before any).
    int shownSlot = 0;

  protected:
    // One motion-helper step by the hold rule; the turtle pauses its hops while held.
    virtual void stepMotion();

  private:
    void showSlot(int slot);
    void face(int state);
    void held(int state, int slot);
    void startTurn(int state, bool resetScale);
    void turnStep();

    rt::DisplayObjectContainer* friend_ = nullptr;
};

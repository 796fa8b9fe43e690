#pragma once
// A character drawn like the turtle companion: one bitmap switched among thirteen pictures (front,
// side and back cycles, the shell seen three ways, the arm raised) on a cycle of 24 steps, with
// turning sequences that conversations wait on. The skin comes from the class name.
#include <array>
#include <string_view>

#include "mc/FigureSteps.h"
#include "npc/NpcFriendClip.h"

class NpcFriendBase : public NpcFriendClip, public TurtleFigureSteps {
  public:
    static constexpr int FRIEND_SYUBETU_NONE = 0;
    static constexpr int FRIEND_SYUBETU_SH = 1;

    explicit NpcFriendBase(std::string_view symbolName);

    void setElement(rt::DisplayObjectContainer* friendMCTemp, int friendSyubetu = FRIEND_SYUBETU_NONE);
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

    int friendNo = 0;
    std::array<Bmp, 17> bmpFriendVec{};
    // The slot the bitmap shows now (0 before any).
    int shownSlot = 0;

  protected:
    // In its shell it takes the shell pose of that facing.
    void autoMovePose(int kaoHoukou, int charaStat) override;

  private:
    void showSlot(int slot);
    void held(int state, int slot);
    void startTurn(int state, bool resetScale);
    void turnStep();
};

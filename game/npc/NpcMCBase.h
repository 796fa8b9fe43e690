#pragma once
// The human-shaped character: a drawn clip with the layers `head`, `body` and `mori` (the
// harpoon), filled with numbered pictures from the bitmap store and switched frame by frame to
// stand, swim, turn, raise an arm and lie down. Named and crowd figures are drawn whole in their
// body pictures; the diver's look (changeElement with NPC_PLAYER) has a head of its own. It walks
// by its own motion helper (wander, pacing, hops, scripted straight moves) and carries the row of
// the field character table. The owner calls play_loop once per frame.
//
// Index of the sources:
//   NpcMCBase.cpp       identity, looks, stopping, the frame step, swims, scripted moves, the row
//   NpcMCBasePoses.cpp  the animation step, standing poses, turning sequences, lying down
#include <array>
#include <memory>
#include <string_view>

#include "engine/display/Bitmap.h"
#include "engine/display/MovieClip.h"
#include "mc/FigureSteps.h"
#include "npc/NpcCharacter.h"

namespace rt {
class BitmapData;
}

class NpcMCBase : public rt::MovieClip, public NpcCharacter, public HumanFigureSteps {
  public:
    using Bmp = std::shared_ptr<rt::BitmapData>;

    static constexpr int PLAYER_BMP_HEAD_BUNKAI_MAX = 3;
    static constexpr int PLAYER_BMP_BODY_BUNKAI_MAX = 16;

    // A figure of no drawing (layers missing): it still walks and faces.
    NpcMCBase();
    // The drawn clip of a class: kind, sprite number and child size come from the class name.
    explicit NpcMCBase(std::string_view symbolName);

    rt::DisplayObject& figure() override { return *this; }
    // Reads the character number from the instance name, the tile from the placed position and
    // the harpoon from the table, then builds the look again with the row's facing and motion.
    void placedInField() override;

    void setElement(int headNoTemp, int bodyNoTemp, rt::DisplayObjectContainer* headMCTemp,
                    rt::DisplayObjectContainer* bodyMCTemp, int moriNoTemp = -1,
                    rt::DisplayObjectContainer* moriMCTemp = nullptr);
    void changeElement(int headNoTemp, int bodyNoTemp, rt::DisplayObjectContainer* headMCTemp,
                       rt::DisplayObjectContainer* bodyMCTemp, int moriNoTemp = -1,
                       rt::DisplayObjectContainer* moriMCTemp = nullptr, int npcMode = NPC_MOBU);

    // The end of a scripted move is looked for only in a frame the motion helper stepped.
    void play_loop() override;
    void moveStartYoko() override;
    void moveStartUe() override;
    void moveStartShita() override;
    void moveStop() override;

    void animSyori() override;
    void changeVectorTaiki() override;
    void changeVectorUe() override;
    void changeVectorRight() override;
    void changeVectorLeft() override;
    void changeVectorUdeAge() override;
    void changeKaiten() override;
    void changeKaitenDrum() override;
    void changeKaitenClear() override;
    void changeKaiten1() override;
    void changeKaiten2() override;
    void changeKaiten3() override;
    void changeKaitenMugen() override;
    void changeKyoroMugen() override;
    void taoreStartRight() override;
    void taoreStartLeft() override;
    void taoreEnd() override;

    void setDefAnimationRandom(int maxRadiusTemp);
    void setDefAnimationSayu(int maxRadiusTemp, int speedTemp = 1);
    void setPropertyInfo(int index) override;

    // ---- Identity ----
    int headNo = 0;
    int bodyNo = 0;
    int moriNo = -1;
    int childFlg = 0;

    // ---- Look ----
    rt::DisplayObjectContainer* head = nullptr;
    rt::DisplayObjectContainer* body = nullptr;
    rt::DisplayObjectContainer* mori = nullptr;
    int moriFlg = -1;
    int taoreFlg = 0;
    std::array<Bmp, PLAYER_BMP_HEAD_BUNKAI_MAX + 1> bmpHeadVec{};
    std::array<Bmp, PLAYER_BMP_BODY_BUNKAI_MAX + 1> bmpBodyVec{};
    Bmp bmpMori;
    // The picture objects of the current look (tests and the cast sheet read them).
    std::shared_ptr<rt::Bitmap> headBmp;
    std::shared_ptr<rt::Bitmap> bodyBmp;
    std::shared_ptr<rt::Bitmap> moriBmp;

  protected:
    // What the class builds its look from; the cast classes that hold a fixed harpoon or no
    // harpoon replace it. Runs from the class's constructor and again once placed.
    virtual void setUpElement();
    // The placed layer of that name, or null.
    rt::DisplayObjectContainer* layer(std::string_view name) const;

  private:
    struct Hold {
        double x, y;
    };
    enum class Turn { Front, Left, Back, Right, ArmUp };
    void show(int headFrame, int bodyFrame);
    void placeMori(const Hold& at);
    void moriToFront();
    void moriToBack();
    void standing(int step, double scale, int headFrame, int bodyFrame, const Hold& at);
    void startTurn(int step);
    void turnStep();
    void turnPose(Turn pose, bool celebration);
    void dress();
    Hold hold(const Hold& adult, const Hold& child) const { return childFlg == 1 ? child : adult; }

    rt::DisplayObjectContainer* moriHolder_ = nullptr;
};

#pragma once
// The doctor's submarine: a hull the diver swims through, with the doctor inside it (the human
// figure drawn in its `hakase` layer) and the diver's figure `sh`, shown at the farewell. Facing
// turns the doctor only; the hull keeps its way.
#include <memory>

#include "lib/EasingAnimHelper.h"
#include "npc/NpcMCBase.h"

class NpcPlayerIn_002;

class NpcSensuikan_001 : public NpcMCBase {
  public:
    NpcSensuikan_001();

    void changeVectorTaiki() override;
    void changeVectorUe() override;
    void changeVectorRight() override;
    void changeVectorLeft() override;
    void changeVectorUdeAge() override;
    void changeKaiten() override;
    void play_loop() override;
    // The farewell: the doctor looks left beside the diver, who stands in front of the viewer.
    void setEnding();

    rt::DisplayObjectContainer* hakase = nullptr;
    NpcPlayerIn_002* sh = nullptr;
    rt::DisplayObject* futa = nullptr;
    EasingAnimHelper easingAnimHelper;

  protected:
    void setUpElement() override;

  private:
    void turnDoctor(int step, double scale);
};

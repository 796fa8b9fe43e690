#pragma once
// The treasure hunter's house in the town of seabed layer 1 (field 4): the arrival of story
// event 109, which plays with the diver and the companion placed before the hunter's bed. The
// hand-over of the four statue treasures (event 110) is the dispatch's (FieldPlace_Dispatch.cpp)
// and the exit the moves table's.
#include "field/FieldPlace.h"

class FieldTakara : public FieldPlace {
  public:
    static constexpr Position WARP_POS_IRIGUCHI{-461.8, -428.9, 781.8, 958.9, 781.8, 958.9};
    static constexpr int EVENT_KEY_ARRIVAL = 109;

    explicit FieldTakara(int classFieldNo);

    void setMainScene(FieldScene* scene) override;
};

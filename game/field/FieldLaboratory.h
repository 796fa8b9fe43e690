#pragma once
// The scale laboratory (field 37): the empty-chest markers that stand while their chest waits for
// its daily refill, and the arrival of story event 112, which plays its conversation with the
// diver and the companion placed before the doors. Doors, shops and the warp back are the
// dispatch's (FieldPlace_Dispatch.cpp) and the moves table's.
#include "field/FieldPlace.h"

class FieldLaboratory : public FieldPlace {
  public:
    explicit FieldLaboratory(int classFieldNo);
    // The same over another drawn layout (a test's).
    FieldLaboratory(int classFieldNo, std::string_view layoutSymbol);

    void setMainScene(FieldScene* scene) override;

    // Each marker stands exactly while its chest is away (opened and waiting).
    void syncChestMarkers();

  protected:
    void stepOwn() override;
};

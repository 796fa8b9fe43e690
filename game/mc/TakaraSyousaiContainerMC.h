#pragma once
// One row of the chest contents list: the item's picture (or the placed pearl picture), its
// name followed by " ×1" and its description.
#include <memory>

#include "engine/display/MovieClip.h"

namespace rt {
class TextField;
}

class TakaraSyousaiContainerMC : public rt::MovieClip {
  public:
    static constexpr const char* NUM_TEXT = " ×1";

    TakaraSyousaiContainerMC();
    // Code 0 leaves the row as it is.
    void setElement(int code);

    std::shared_ptr<rt::DisplayObjectContainer> itemElement;
    std::shared_ptr<rt::DisplayObject> pearlElement;
    std::shared_ptr<rt::TextField> itemNameText, itemSetumeiText;
};

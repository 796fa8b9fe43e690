#pragma once
// The real root up to its title with helpers that put the field's characters and examinable
// objects into a field of the shipped tables as the field's layout does: built from their
// library symbols, named and placed, then told they stand in the field.
#include <memory>
#include <string>

#include "engine/assets/Library.h"
#include "engine/display/DisplayObjectContainer.h"
#include "field/FieldFigures.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "support/FishWorld.h"

namespace casttest {

class CastWorld : public fishtest::FishWorld {
  protected:
    void SetUp() override {
        FishWorld::SetUp();
        stage = std::make_shared<rt::Sprite>();
        selectField(1);
    }
    void selectField(int fieldNo) { root->pro->moveSelectField(fieldNo, {0, 0, 0, 0, 0, 0}); }
    BitmapDataMaster& store() { return *root->bitmapDataMaster; }

    // The class of `symbol` placed as `instance` at (x, y) in the selected field.
    template <class T = rt::DisplayObject>
    std::shared_ptr<T> place(const std::string& symbol, const std::string& instance = "", double x = 320,
                             double y = 700) {
        auto node = rt::Library::current().create(symbol);
        node->setName(instance);
        node->setX(x);
        node->setY(y);
        stage->addChild(node);
        if (auto* p = dynamic_cast<FieldPlaced*>(node.get())) p->placedInField();
        return std::dynamic_pointer_cast<T>(node);
    }

    // Sets the story event of that key to a state.
    void eventState(int key, int state) {
        auto& sm = status();
        sm.eventStatusVec[static_cast<std::size_t>(sm.getEventNoIndex(key))] = state;
    }

    std::shared_ptr<rt::Sprite> stage;
};

}  // namespace casttest

#pragma once
// The desktop's dummy banner advert as the stage shows it.
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "jp/quillmaren/max/MaxStub.h"

namespace testsupport {

// The stub's banner when it is on the stage and shown, or null.
inline const rt::DisplayObject* shownBanner(rt::Runtime& rt) {
    auto* layer = rt::Stage::of(rt).getChildByName(quillmaren::max::MaxStub::AD_LAYER_NAME);
    if (!layer || !layer->visible() || !layer->asContainer()) return nullptr;
    const rt::DisplayObject* banner = layer->asContainer()->getChildByName("Max_320x50");
    return banner && banner->visible() ? banner : nullptr;
}

}  // namespace testsupport

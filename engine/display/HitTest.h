#pragma once
// Hit testing by drawn geometry (not by bounding boxes): a shape hits inside its fills
// and on its strokes, a bitmap over its whole rectangle, a text field over its box.
#include "engine/geom/Geom.h"

namespace rt {

class DisplayObject;

// Whether a point in the space of the root of node's tree lies on the drawn geometry of
// node or of a visible descendant, clipped by masks. A hidden node hits nothing, unless
// ignoreOwnVisibility (for hit areas and masks, which are often hidden).
bool hitsDrawnGeometry(const DisplayObject& node, const Point& rootPoint, bool ignoreOwnVisibility = false);

// The deepest tappable node of root's tree under a point in root's space:
// - hidden nodes and nodes used as masks take nothing; a mask clips its node's hits;
// - a Sprite's hit area (which may be hidden) replaces the Sprite's own drawing, while
//   its children still take taps over their own geometry;
// - a node whose mouseEnabled is off is not a target itself: what hits it goes to its
//   nearest tappable ancestor, unless a node beneath it takes the tap itself;
// - a container whose mouseChildren is off is the target for hits on its children;
// - shapes and bitmaps pass their hits to their nearest interactive ancestor;
// - alpha is not looked at (a node at alpha 0 is hit).
// Returns root when no node under it takes the tap.
DisplayObject* findTapTarget(DisplayObject& root, const Point& rootPoint);

}  // namespace rt

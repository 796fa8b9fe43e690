#pragma once
// The development start on a field (`velmora --field N [--area A] [--at X,Y]`): the next scene of
// play is placed on field N, at the starting spot of its area row A (or of its first row; a place
// whose row gives no spot, or that has no row, at the spot a player arrives on: its entrance, the
// laboratory's magic circle), or with the diver at a point of the field. A save that has not begun yet is
// first taken past the new game's opening (terms agreed, the opening's events ended), so that the place
// itself is what the scene shows rather than the name entry over it.
#include <optional>

#include "engine/geom/Geom.h"

class Main;

namespace fieldstart {

// Throws std::invalid_argument for a field the table lacks or an area the field lacks.
void placeOn(Main& root, int fieldNo, int areaNo = 0, const std::optional<rt::Point>& at = std::nullopt);

// The opening passed ends the story events of keys 1 to this one (the descent to the first report
// to the chief).
inline constexpr int LAST_OPENING_KEY = 16;

}  // namespace fieldstart

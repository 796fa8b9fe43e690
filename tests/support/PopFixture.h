/*
 * Gives a headless runtime a symbol library built from JSON held in memory, so overlay and dialog
 * symbols can be found by name without asset files.
 */
#pragma once
// The least artwork of the overlay and the error dialog: the children and labels they use.
#include <memory>

#include "engine/assets/Library.h"
#include "engine/platform/headless/Headless.h"

namespace poptest {

// The error dialog's four labels sit on one frame each, and the script on frame 1 stops the
// playhead there. The buttons belong to the symbol, not to a label, and their areas overlap:
// centerTitleBtn spans x 220 to 420, retryBtn 100 to 300 and titleBtn 340 to 540.
inline constexpr const char* POPS_JSON = R"({"symbols": [
  {"name": "ConnectingPopAnimation", "frames": 8, "labels": {"start": 1}},
  {"name": "ConnectingPopBody", "frames": 1, "children": [
     {"name": "animation", "symbol": "ConnectingPopAnimation"}
  ]},
  {"name": "ConnectingPop", "frames": 1, "children": [
     {"name": "bg", "shape": [{"fill": "#000000", "alpha": 1}, {"rect": [0, 0, 640, 1120]}], "alpha": 0.5},
     {"name": "pop", "symbol": "ConnectingPopBody", "alpha": 0.8}
  ]},
  {"name": "ErrorPopBody", "frames": 4,
   "labels": {"retry_or_title": 1, "go_title": 2, "reboot": 3, "unexpected_error": 4},
   "scripts": {"1": ["stop"]},
   "children": [
     {"name": "retryBtn", "shape": [{"fill": "#FFFFFF"}, {"rect": [100, 700, 200, 80]}]},
     {"name": "titleBtn", "shape": [{"fill": "#FFFFFF"}, {"rect": [340, 700, 200, 80]}]},
     {"name": "centerTitleBtn", "shape": [{"fill": "#FFFFFF"}, {"rect": [220, 700, 200, 80]}]}
  ]},
  {"name": "ErrorPop", "frames": 1, "children": [
     {"name": "bg", "shape": [{"fill": "#000000", "alpha": 1}, {"rect": [0, 0, 640, 1120]}], "alpha": 0.6},
     {"name": "pop", "symbol": "ErrorPopBody"}
  ]}
]})";

// Loads the fixture artwork into the runtime's library.
inline rt::Library& loadPops(rt::Headless& h) {
    // The runtime receives the shared pointer, so the returned reference relies on the runtime
    // keeping the library.
    auto& lib = h.runtime().provide(std::make_shared<rt::Library>());
    lib.loadJson(POPS_JSON, "pops-fixture");
    return lib;
}

}  // namespace poptest

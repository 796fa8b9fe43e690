#pragma once
// How the 640×1120 stage fills a window: scaled uniformly and centred (show-all), with
// the content outside the stage drawn where the window's shape leaves room — up to
// 1270 units tall on tall screens, wider on squarer ones — and black bars beyond.
#include "engine/geom/Geom.h"

namespace rt {

struct View {
    double scale = 1;    // window pixels per stage unit
    double offsetX = 0;  // window position of stage x = 0
    double offsetY = 0;  // window position of stage y = 0
    Rectangle visible;   // the stage-space area that is drawn

    Point toStage(double wx, double wy) const { return {(wx - offsetX) / scale, (wy - offsetY) / scale}; }
    Point toWindow(double sx, double sy) const { return {sx * scale + offsetX, sy * scale + offsetY}; }
};

View computeView(double windowWidth, double windowHeight, double stageWidth = 640, double stageHeight = 1120,
                 double maxHeight = 1270);

}  // namespace rt

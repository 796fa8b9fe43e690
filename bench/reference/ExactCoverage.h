#pragma once
// The exact coverage of each pixel by a filled shape, for judging rasterisers: curves are
// flattened to a ten-thousandth of a pixel and each edge adds the exact signed area it
// sweeps in every pixel it crosses, so a pixel's coverage is the area of the shape within
// it (for shapes whose contours do not overlap, where winding and even-odd agree).
#include <vector>

#include "engine/display/Graphics.h"

namespace reference {

// Coverage from 0 to 1 of each of the width × height pixels (row-major) by the contours,
// given in pixel coordinates (the corner of pixel (0, 0) at the origin).
std::vector<double> exactCoverage(const std::vector<rt::PathContour>& contours, int width, int height);

}  // namespace reference

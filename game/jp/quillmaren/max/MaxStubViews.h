#pragma once
// Drawing helpers the desktop stub's dummy views share: their type face and centred,
// untappable text lines.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/TextField.h"

namespace quillmaren::max::stubview {

// "游ゴシック" on Windows, "游ゴシック体" elsewhere; the renderer falls back to the game's
// font where neither is installed.
std::string_view fontName();

// A one-line text centred across `width`, never taking touches.
std::shared_ptr<rt::TextField> centredText(std::string_view text, double size, uint32_t color, double width);
// The height a one-line text of this size takes in its box.
double lineBoxHeight(const rt::TextField& field);
// A rectangle with corners rounded to `radius`.
void roundRect(rt::Graphics& g, double x, double y, double w, double h, double radius);

}  // namespace quillmaren::max::stubview

/*
 * Gives the stub adverts one look for their text and rounded boxes. centredText() takes its font
 * from fontName() and its height from lineBoxHeight(), so callers can place a line by its height
 * straight away.
 */
#include "jp/quillmaren/max/MaxStubViews.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/display/Graphics.h"
#include "system/GameDevice.h"

namespace quillmaren::max::stubview {

std::string_view fontName() {
    // Without a current runtime the system is unknown, and the non-Windows name is used.
    rt::Runtime* r = rt::Runtime::currentOrNull();
    const bool windows = r && GameDevice::of(*r).os().find("Windows") != std::string::npos;
    return windows ? "游ゴシック" : "游ゴシック体";
}

std::shared_ptr<rt::TextField> centredText(std::string_view text, double size, uint32_t color, double width) {
    auto field = std::make_shared<rt::TextField>();
    rt::TextFormat format;
    format.font = std::string(fontName());
    format.size = size;
    format.color = color;
    format.align = rt::TextFormatAlign::Center;
    field->setDefaultTextFormat(format);
    field->setMouseEnabled(false);
    field->setWidth(width);
    field->setText(text);
    // Comes after the format and the text are set, because the height is worked out from both.
    field->setHeight(lineBoxHeight(*field));
    return field;
}

double lineBoxHeight(const rt::TextField& field) {
    // 2-unit margins above and below; a measurer-less runtime still gets the type size.
    return std::max(field.textHeight(), field.defaultTextFormat().size) + 4;
}

void roundRect(rt::Graphics& g, double x, double y, double w, double h, double radius) {
    // The corner sizes are passed as diameters, so a radius of 7 goes in as 14.
    g.drawRoundRect(x, y, w, h, radius * 2, radius * 2);
}

}  // namespace quillmaren::max::stubview

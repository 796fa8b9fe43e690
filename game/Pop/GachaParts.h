#pragma once
// Small pieces the gacha dialogs share: named children found or refused at construction, texts,
// the "×" holdings, and the prize pictures put in their holders.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"

namespace gachaparts {

template <class T = rt::DisplayObjectContainer>
std::shared_ptr<T> need(const rt::DisplayObjectContainer& parent, std::string_view name) {
    auto c = std::dynamic_pointer_cast<T>(parent.childByName(name));
    if (!c) throw std::logic_error("gacha: no child " + std::string(name));
    return c;
}

inline void setText(const std::shared_ptr<rt::DisplayObject>& field, const std::string& text) {
    if (auto tf = std::dynamic_pointer_cast<rt::TextField>(field)) tf->setText(text);
}
inline void setTextIn(const rt::DisplayObjectContainer& parent, std::string_view name,
                      const std::string& text) {
    setText(parent.childByName(name), text);
}

// "×" and the count, "×999+" above 999.
inline std::string holding(double n) {
    return n > 999 ? "×999+" : "×" + std::to_string(static_cast<long long>(n));
}

// Empties the holder and puts one picture in it, centred on the holder when asked.
inline void putPicture(rt::DisplayObjectContainer& holder, const std::shared_ptr<rt::BitmapData>& data,
                       bool centred) {
    holder.removeChildren();
    if (!data) return;
    auto bmp = std::make_shared<rt::Bitmap>(data, true);
    if (centred) {
        bmp->setX(-data->width() / 2.0);
        bmp->setY(-data->height() / 2.0);
    }
    holder.addChild(bmp);
}

inline void stopAt(const std::shared_ptr<rt::MovieClip>& clip, int frame) {
    if (clip) clip->gotoAndStop(frame);
}

}  // namespace gachaparts

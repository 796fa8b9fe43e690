#include "engine/device/Clipboard.h"

#include <SDL.h>

namespace rt {

namespace {
bool videoUp() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}
}  // namespace

void Clipboard::setText(const std::string& text) {
    memory_ = text;
    if (videoUp()) SDL_SetClipboardText(text.c_str());
}

std::string Clipboard::text() const {
    if (!videoUp()) return memory_;
    char* t = SDL_GetClipboardText();
    if (!t) return memory_;
    std::string out(t);
    SDL_free(t);
    return out;
}

}  // namespace rt

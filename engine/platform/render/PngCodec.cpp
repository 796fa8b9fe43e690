#include "engine/display/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace rt {

namespace {

size_t writeToVector(SDL_RWops* ctx, const void* data, size_t size, size_t num) {
    auto* out = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
    const auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size * num);
    return num;
}

Sint64 sizeOf(SDL_RWops* ctx) { return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size()); }
Sint64 seekNone(SDL_RWops*, Sint64, int) { return -1; }
int closeKeep(SDL_RWops* ctx) {
    SDL_FreeRW(ctx);
    return 0;
}

}  // namespace

std::vector<uint8_t> encodePng(const BitmapData& bitmap) {
    auto px = bitmap.pixels();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(px.data()), bitmap.width(), bitmap.height(),
                                                        32, bitmap.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) throw std::runtime_error(std::string("encodePng: ") + SDL_GetError());
    std::vector<uint8_t> out;
    SDL_RWops* rw = SDL_AllocRW();
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->write = writeToVector;
    rw->size = sizeOf;
    rw->seek = seekNone;
    rw->close = closeKeep;
    int rc = IMG_SavePNG_RW(s, rw, 1);
    SDL_FreeSurface(s);
    if (rc != 0) throw std::runtime_error(std::string("encodePng: ") + IMG_GetError());
    return out;
}

std::shared_ptr<BitmapData> decodePng(std::span<const uint8_t> bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) throw std::runtime_error(std::string("decodePng: ") + SDL_GetError());
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, "PNG");
    if (!loaded) throw std::runtime_error(std::string("decodePng: not a readable PNG (") + IMG_GetError() + ")");
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) throw std::runtime_error(std::string("decodePng: ") + SDL_GetError());
    auto bd = std::make_shared<BitmapData>(argb->w, argb->h, true, 0);
    auto dst = bd->pixelsForWriting();
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(dst.data() + std::size_t(y) * argb->w, static_cast<uint8_t*>(argb->pixels) + std::size_t(y) * argb->pitch,
                    std::size_t(argb->w) * 4);
    SDL_FreeSurface(argb);
    return bd;
}

}  // namespace rt

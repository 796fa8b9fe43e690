/*
 * Turns bitmaps into PNG or JPEG bytes in memory, and PNG bytes back into a bitmap, through
 * SDL_image. Both encoders share encodeWith, which wraps the pixels in a surface and hands the
 * library a stream whose callbacks append to a vector. Decoding reads the size from the header
 * first, and only an allowed size goes on to the library. The result is then converted to ARGB and
 * copied row by row into a new bitmap. Failures in either direction are thrown as
 * std::runtime_error with the operation's name in front.
 */
#include "engine/display/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

namespace rt {

namespace {

// Returns the number of items, not bytes, as SDL's write callback is expected to; anything less
// than num would read as a failed write.
size_t writeToVector(SDL_RWops* ctx, const void* data, size_t size, size_t num) {
    auto* out = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
    const auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size * num);
    return num;
}

Sint64 sizeOf(SDL_RWops* ctx) {
    return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
}
// The output only grows at its end, so every seek is refused.
Sint64 seekNone(SDL_RWops*, Sint64, int) {
    return -1;
}
// Frees the stream object alone; the vector belongs to encodeWith, which still has to return it.
int closeKeep(SDL_RWops* ctx) {
    SDL_FreeRW(ctx);
    return 0;
}

}  // namespace

namespace {

// The bytes a saver of the image library writes for the bitmap.
template <class Save>
std::vector<uint8_t> encodeWith(const BitmapData& bitmap, const char* what, Save save) {
    auto px = bitmap.pixels();
    // The surface borrows the pixels without copying, so px must outlive it, and freeing the
    // surface leaves them alone. Rows are packed, width × 4 bytes apart.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(px.data()), bitmap.width(), bitmap.height(),
                                           32, bitmap.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
    std::vector<uint8_t> out;
    SDL_RWops* rw = SDL_AllocRW();
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->write = writeToVector;
    rw->size = sizeOf;
    rw->seek = seekNone;
    rw->close = closeKeep;
    // Both savers pass 1 as the library's free flag, so rw is closed through closeKeep during this
    // call and must not be touched afterwards.
    int rc = save(s, rw);
    SDL_FreeSurface(s);
    if (rc != 0) throw std::runtime_error(std::string(what) + ": " + IMG_GetError());
    return out;
}

}  // namespace

std::vector<uint8_t> encodePng(const BitmapData& bitmap) {
    return encodeWith(bitmap, "encodePng",
                      [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 1); });
}

std::vector<uint8_t> encodeJpeg(const BitmapData& bitmap, int quality) {
    return encodeWith(bitmap, "encodeJpeg",
                      [quality](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 1, quality); });
}

std::shared_ptr<BitmapData> decodePng(std::span<const uint8_t> bytes) {
    auto refuse = [](const std::string& why) { return std::runtime_error("decodePng: " + why); };
    // The signature, then the header chunk, which a PNG must have first: its length (13),
    // its type, the width and the height, each a big-endian 32-bit number.
    static constexpr uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature, length, type, 13 bytes of data and checksum: 33 bytes. Having that many keeps the
    // fixed reads below in range, the furthest being the height at bytes 20 to 23.
    constexpr std::size_t HEADER_END = 8 + 4 + 4 + 13 + 4;
    if (bytes.size() < HEADER_END || !std::equal(std::begin(SIGNATURE), std::end(SIGNATURE), bytes.begin()))
        throw refuse("not a PNG");
    // Bytes 00 00 01 00 read as 256.
    auto bigEndian = [&](std::size_t at) {
        return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) |
               (uint32_t(bytes[at + 2]) << 8) | uint32_t(bytes[at + 3]);
    };
    if (bigEndian(8) != 13 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        throw refuse("not a PNG (no header chunk first)");
    // Checked before anything is decoded: the image library would make the whole picture
    // first, whatever its size, and the data that follows need not be there at all.
    const uint32_t width = bigEndian(16);
    const uint32_t height = bigEndian(20);
    if (!BitmapData::sizeAllowed(width, height))
        throw refuse("a picture of " + std::to_string(width) + "x" + std::to_string(height) +
                     " pixels is larger than a bitmap may be");
    // SDL takes the length as an int, so the cast below needs this limit.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw refuse("too many bytes");

    struct RWCloser {
        void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
    };
    struct SurfaceFreer {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    // Reads straight from the caller's bytes, which therefore have to stay in place until decoding
    // ends.
    std::unique_ptr<SDL_RWops, RWCloser> rw(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!rw) throw refuse(SDL_GetError());
    std::unique_ptr<SDL_Surface, SurfaceFreer> loaded(IMG_LoadPNG_RW(rw.get()));
    if (!loaded) throw refuse(std::string("not a readable PNG (") + IMG_GetError() + ")");
    // Ties the decoded picture to the size that was checked above.
    if (loaded->w != static_cast<int>(width) || loaded->h != static_cast<int>(height))
        throw refuse("the picture is not the size its header gives");
    // Palette, grey and other layouts all become one 32-bit ARGB word per pixel, which the copy
    // below counts on.
    std::unique_ptr<SDL_Surface, SurfaceFreer> argb(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) throw refuse(SDL_GetError());
    // Dropped before the bitmap is allocated, so that three copies of the picture are not held at
    // once.
    loaded.reset();
    auto bd = std::make_shared<BitmapData>(argb->w, argb->h, true, 0);
    auto dst = bd->pixelsForWriting();
    // Surface rows are pitch bytes apart and may carry padding, while the bitmap's rows are
    // packed, so each is copied separately.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(dst.data() + std::size_t(y) * argb->w,
                    static_cast<uint8_t*>(argb->pixels) + std::size_t(y) * argb->pitch,
                    std::size_t(argb->w) * 4);
    return bd;
}

}  // namespace rt

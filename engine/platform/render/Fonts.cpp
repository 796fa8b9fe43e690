/*
 * Finds a font file, opens its regular and bold faces and uses them both to draw lines of text and
 * to measure them for layout. Each style keeps one open face, which font() resizes as needed, so
 * drawing and measuring share it and every use must ask font() for its size first. Measuring is
 * done at one fixed size and scaled by arithmetic, which lets a remembered width serve any text
 * size. Drawn text comes back as an image that owns its SDL surface.
 */
#include "engine/platform/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace rt {

namespace {
// Used only in the not-found message; the fontconfig query below spells the name out itself.
constexpr const char* kFontName = "Noto Sans CJK JP";
// Layout measures at a fixed large size and scales, so it does not depend on hinting.
constexpr int kMeasure = 64;
// Pieces this short (a character, a cluster) are what layout measures over and over.
constexpr std::size_t kRememberedBytes = 16;
}  // namespace

// The environment setting wins, and a set path that does not exist throws instead of falling back
// to another font. An empty setting counts as unset.
std::string Fonts::findFontFile() {
    if (const char* env = std::getenv("VELMORA_FONT"); env && *env) {
        if (std::filesystem::exists(env)) return env;
        throw std::runtime_error(std::string("font file from VELMORA_FONT not found: ") + env);
    }
    static const std::array<const char*, 4> paths = {
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJKjp-Regular.otf",
        "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc",
    };
    for (const char* p : paths)
        if (std::filesystem::exists(p)) return p;
    // A fixed query: nothing from outside reaches the command.
    if (FILE* f = popen("fc-match -f '%{file}' 'Noto Sans CJK JP' 2>/dev/null", "r")) {
        char buf[1024] = {0};
        std::size_t n = fread(buf, 1, sizeof buf - 1, f);
        pclose(f);
        std::string file(buf, n);
        // fc-match answers with its nearest font even when the one asked for is not installed, so
        // a file without "CJK" in its path is turned down.
        if (file.find("CJK") != std::string::npos && std::filesystem::exists(file)) return file;
    }
    throw std::runtime_error(std::string("the font \"") + kFontName +
                             "\" was not found: install fonts-noto-cjk or set VELMORA_FONT to its file");
}

// Takes ownership of the surface; a null one makes an empty image, with zero size and false as a
// bool.
TextImage::TextImage(SDL_Surface* surface) : surface_(surface) {}

TextImage::~TextImage() {
    if (surface_) SDL_FreeSurface(surface_);
}

TextImage::TextImage(TextImage&& other) noexcept : surface_(std::exchange(other.surface_, nullptr)) {}

TextImage& TextImage::operator=(TextImage&& other) noexcept {
    if (this != &other) {
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = std::exchange(other.surface_, nullptr);
    }
    return *this;
}

int TextImage::width() const {
    return surface_ ? surface_->w : 0;
}

int TextImage::height() const {
    return surface_ ? surface_->h : 0;
}

uint32_t TextImage::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // The pitch counts bytes, so the row is found in bytes before x indexes it as 32-bit pixels.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + std::size_t(y) * surface_->pitch;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(reinterpret_cast<const uint32_t*>(row)[x], surface_->format, &r, &g, &b, &a);
    return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

Fonts::Fonts() : Fonts(findFontFile()) {}

Fonts::Fonts(std::string file) : file_(std::move(file)) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    // The regular face is opened now, while the game starts, rather than in the first frame
    // that lays out text; the bold one, a second copy of the face's tables, when first used.
    font(kMeasure, false);
}

Fonts::~Fonts() {
    closeFaces();
}

void Fonts::closeFaces() {
    for (Face& f : faces_) {
        if (f.font) TTF_CloseFont(f.font);
        f.font = nullptr;
    }
}

// The size is clamped before it is compared, so asking for 600 twice sets 512 once. The face stays
// owned by this object, and a later call for the same style may resize it.
TTF_Font* Fonts::font(int px, bool bold) {
    px = std::clamp(px, 1, 512);
    Face& face = faces_[bold ? 1 : 0];
    if (!face.font) {
        face.font = TTF_OpenFontIndex(file_.c_str(), px, 0);
        if (!face.font) throw std::runtime_error("cannot open the font " + file_ + ": " + TTF_GetError());
        TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
        if (bold) TTF_SetFontStyle(face.font, TTF_STYLE_BOLD);
        face.size = px;
    } else if (face.size != px) {
        // Resizing keeps the parsed face; it only drops the glyphs cached at the old size.
        if (TTF_SetFontSize(face.font, px) != 0)
            throw std::runtime_error("cannot size the font " + file_ + ": " + TTF_GetError());
        // Recorded only once the resize has succeeded; after a throw the old size stands and the
        // next call tries again.
        face.size = px;
    }
    return face.font;
}

TextImage Fonts::render(std::string_view utf8, int px, bool bold, uint32_t rgb) {
    if (utf8.empty()) return {};
    SDL_Color col{static_cast<Uint8>((rgb >> 16) & 0xff), static_cast<Uint8>((rgb >> 8) & 0xff),
                  static_cast<Uint8>(rgb & 0xff), 255};
    // The view need not end in a zero byte, which SDL_ttf relies on, hence the copy.
    const std::string s(utf8);
    return TextImage(TTF_RenderUTF8_Blended(font(px, bold), s.c_str(), col));
}

// A width of 40 at the measuring size of 64 gives 40 × 16 / 64 = 10 for text of size 16. The key
// is the text alone, since each style has its own map and size is applied afterwards. A failed
// measurement returns 0 and is not remembered.
double Fonts::textWidth(std::string_view utf8, const TextFormat& format) {
    if (utf8.empty()) return 0;
    Face& face = faces_[format.bold ? 1 : 0];
    std::string s(utf8);
    const bool remember = s.size() <= kRememberedBytes;
    if (remember)
        if (auto it = face.widths.find(s); it != face.widths.end())
            return it->second * format.size / kMeasure;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font(kMeasure, format.bold), s.c_str(), &w, &h) != 0) return 0;
    if (remember) face.widths.emplace(std::move(s), w);
    return w * format.size / kMeasure;
}

// The skip starts at -1, meaning not yet measured, and is asked of SDL_ttf once per style.
double Fonts::lineHeight(const TextFormat& format) {
    Face& face = faces_[format.bold ? 1 : 0];
    if (face.lineSkip < 0) face.lineSkip = TTF_FontLineSkip(font(kMeasure, format.bold));
    return face.lineSkip * format.size / kMeasure;
}

}  // namespace rt

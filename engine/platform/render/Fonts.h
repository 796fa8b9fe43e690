#pragma once
// The game's font (Noto Sans CJK JP) at any pixel size, and text measurement for
// layout. The file is found through the VELMORA_FONT setting, the usual install paths,
// then fontconfig; a missing font is a clear error naming it.
//
// Opening the face is the costly part (a few milliseconds for the CJK collection), so
// each style is opened once and resized for each size drawn; widths measured for
// layout are remembered, since a text field measures character by character.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/display/TextField.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace rt {

// One drawn line of text: ARGB pixels whose alpha is the glyphs' coverage.
class TextImage {
  public:
    TextImage() = default;
    explicit TextImage(SDL_Surface* surface);
    ~TextImage();
    TextImage(TextImage&& other) noexcept;
    TextImage& operator=(TextImage&& other) noexcept;
    TextImage(const TextImage&) = delete;
    TextImage& operator=(const TextImage&) = delete;

    explicit operator bool() const { return surface_ != nullptr; }
    int width() const;
    int height() const;
    // 0xAARRGGBB, straight alpha.
    uint32_t pixel(int x, int y) const;
    SDL_Surface* surface() const { return surface_; }

  private:
    SDL_Surface* surface_ = nullptr;
};

class Fonts final : public TextMeasurer {
  public:
    // Opens the font; throws std::runtime_error naming it when it cannot be found or opened.
    Fonts();
    explicit Fonts(std::string file);
    ~Fonts() override;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    static std::string findFontFile();
    const std::string& file() const { return file_; }

    // One line of text at a pixel size (1..512) in a colour (0xRRGGBB), bold or not;
    // empty when there is nothing to draw.
    TextImage render(std::string_view utf8, int pixelSize, bool bold, uint32_t rgb);

    double textWidth(std::string_view utf8, const TextFormat& format) override;
    double lineHeight(const TextFormat& format) override;

  private:
    // The style's face set to a pixel size; valid until the next call.
    TTF_Font* font(int pixelSize, bool bold);
    void closeFaces();

    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;
        int lineSkip = -1;                            // at the measuring size
        std::unordered_map<std::string, int> widths;  // at the measuring size
    };
    std::string file_;
    std::array<Face, 2> faces_;  // regular, bold
};

}  // namespace rt

#pragma once
// A box of text. The text is UTF-8; line breaks are stored as CR, as the script
// runtime stores them ("\r\n" and "\n" become "\r" when set), and `length` counts
// UTF-16 units. A field takes plain text or a small markup (htmlText): <br>, <font
// color="#RRGGBB" size="N" face="…"> and character entities; other tags are dropped and
// their content kept. As in the script runtime, <br> breaks a line only in a multiline
// field (a CR in plain text always does).
//
// Layout measures text through the TextMeasurer service the renderer installs; without
// one it estimates (0.6 × size per Latin character, the size per CJK character, lines
// 1.2 × size high), so headless layout is deterministic. The text starts 2 units inside
// the box on each side, as in the script runtime.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace rt {

enum class TextFormatAlign { Left, Center, Right };

struct TextFormat {
    std::string font;  // empty: the game's font
    double size = 12;
    uint32_t color = 0x000000;
    bool bold = false;
    TextFormatAlign align = TextFormatAlign::Left;  // of whole paragraphs
    bool operator==(const TextFormat&) const = default;
};

// Measures text for layout (the renderer installs one backed by its fonts as a runtime
// service: Runtime::provide(std::shared_ptr<TextMeasurer>(...))).
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // Advance width of a run of text without line breaks.
    virtual double textWidth(std::string_view utf8, const TextFormat& format) = 0;
    virtual double lineHeight(const TextFormat& format) = 0;
};

// A laid-out line: pieces of one format each, placed in the field's own space.
struct TextLine {
    struct Piece {
        std::string text;
        TextFormat format;
        double x = 0;
        double width = 0;
    };
    std::vector<Piece> pieces;
    double x = 0, y = 0, width = 0, height = 0;
};

class TextField : public DisplayObject {
  public:
    TextField() = default;
    const TextField* asTextField() const override { return this; }

    // Plain text, with CR line breaks.
    const std::string& text() const { return text_; }
    // Replaces the text, all of it in the default format.
    void setText(std::string_view utf8);
    // The markup last set, or for plain text the text as markup.
    std::string htmlText() const;
    void setHtmlText(std::string_view markup);
    // UTF-16 units of the text.
    int length() const;

    // The format of text set from now on (text already set keeps its format).
    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& f) { defaultFormat_ = f; }

    bool multiline() const { return multiline_; }
    void setMultiline(bool v);
    // Whether lines wrap at the box's width (breaking at spaces, or between CJK characters).
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    // Kept for the game's settings: text here is never selectable.
    bool selectable() const { return selectable_; }
    void setSelectable(bool v) { selectable_ = v; }

    // Setting the width or height resizes the box, not the text.
    void setWidth(double w) override;
    void setHeight(double h) override;
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }

    // Size of the laid-out text (without the 2-unit margins).
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    const std::vector<TextLine>& lines() const;
    // Formats over the text: [begin, end) byte ranges of text().
    struct Span {
        std::size_t begin, end;
        TextFormat format;
    };
    const std::vector<Span>& spans() const { return spans_; }
    // Changes with the text, its formats or its layout (for the renderer's caches).
    uint64_t version() const { return version_; }

    bool isInteractive() const override { return true; }
    Rectangle contentBounds() const override { return {0, 0, boxWidth_, boxHeight_}; }
    bool hitTestContent(const Point& local) const override {
        return contentBounds().contains(local.x, local.y);
    }
    std::optional<Rectangle> contentHitBounds() const override {
        if (contentBounds().isEmpty()) return std::nullopt;
        return contentBounds();
    }

  private:
    void changed();
    void layout() const;

    std::string text_;
    std::vector<Span> spans_;
    std::string markup_;
    bool fromMarkup_ = false;
    TextFormat defaultFormat_;
    bool multiline_ = false;
    bool wordWrap_ = false;
    bool selectable_ = true;
    double boxWidth_ = 100;
    double boxHeight_ = 100;
    uint64_t version_ = 0;

    mutable std::vector<TextLine> lines_;
    mutable double textWidth_ = 0, textHeight_ = 0;
    mutable bool layoutDirty_ = true;
    mutable const TextMeasurer* layoutMeasurer_ = nullptr;
};

}  // namespace rt

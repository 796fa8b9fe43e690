#include "engine/display/TextField.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/text/Utf16.h"

namespace rt {

namespace {

constexpr double GUTTER = 2;
// A tab moves what follows to the next stop; the stops lie two full-width characters of the
// tab's own format apart, from the start of the line.
constexpr double TAB_STOP_EMS = 2;

double tabAdvance(double x, const TextFormat& f) {
    const double interval = TAB_STOP_EMS * f.size;
    if (interval <= 0) return 0;
    return (std::floor(x / interval + 1e-9) + 1) * interval - x;
}

struct Decoded {
    char32_t cp;
    std::size_t begin, end;  // bytes
};

// The code points of s[from, to) with their byte ranges.
std::vector<Decoded> decodeRange(std::string_view s, std::size_t from = 0,
                                 std::size_t to = std::string_view::npos) {
    std::vector<Decoded> out;
    to = std::min(to, s.size());
    const std::string_view part = s.substr(0, to);
    std::size_t i = from;
    while (i < to) {
        const std::size_t begin = i;
        const char32_t cp = decodeUtf8(part, i);
        out.push_back({cp, begin, i});
    }
    return out;
}

bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000;
}

// "\r\n" and "\n" become "\r".
std::string normaliseBreaks(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
        out += s[i] == '\n' ? '\r' : s[i];
    }
    return out;
}

double estimateWidth(std::string_view utf8, const TextFormat& f) {
    double w = 0;
    for (const Decoded& d : decodeRange(utf8)) w += isWide(d.cp) ? f.size : f.size * 0.6;
    return w;
}

// The field's own reader of the markup subset. It is kept private to the text field so
// that a shared rich-text reader can replace it without touching the field's interface.
class MarkupSubsetParser {
  public:
    struct Result {
        std::string text;
        std::vector<TextField::Span> spans;
    };

    MarkupSubsetParser(const TextFormat& base, bool multiline) : multiline_(multiline) {
        stack_.push_back(base);
    }

    Result parse(std::string_view src) {
        std::string s = normaliseBreaks(src);
        std::size_t i = 0;
        while (i < s.size()) {
            char c = s[i];
            if (c == '<') {
                std::size_t close = s.find('>', i + 1);
                if (close == std::string::npos) {  // not a tag: literal text
                    emit(s.substr(i));
                    break;
                }
                tag(std::string_view(s).substr(i + 1, close - i - 1));
                i = close + 1;
            } else if (c == '&') {
                std::size_t semi = s.find(';', i + 1);
                std::string decoded;
                if (semi != std::string::npos && semi - i <= 10 &&
                    entity(std::string_view(s).substr(i + 1, semi - i - 1), decoded)) {
                    emit(decoded);
                    i = semi + 1;
                } else {
                    emit("&");
                    ++i;
                }
            } else {
                std::size_t next = s.find_first_of("<&", i);
                if (next == std::string::npos) next = s.size();
                emit(std::string_view(s).substr(i, next - i));
                i = next;
            }
        }
        return std::move(result_);
    }

  private:
    static std::string lower(std::string_view s) {
        std::string out(s);
        for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return out;
    }

    void emit(std::string_view text) {
        if (text.empty()) return;
        std::size_t begin = result_.text.size();
        result_.text += text;
        auto& spans = result_.spans;
        if (!spans.empty() && spans.back().end == begin && spans.back().format == stack_.back())
            spans.back().end = result_.text.size();
        else
            spans.push_back({begin, result_.text.size(), stack_.back()});
    }

    void tag(std::string_view body) {
        std::string t = lower(body);
        while (!t.empty() && (t.back() == '/' || std::isspace(static_cast<unsigned char>(t.back()))))
            t.pop_back();
        std::string name = t.substr(0, t.find_first_of(" \t\r\n"));
        if (name == "br") {
            if (multiline_) emit("\r");
        } else if (name == "font") {
            TextFormat f = stack_.back();
            std::string original(body);
            if (auto v = attribute(original, "color")) {
                std::string_view hex = *v;
                if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
                uint32_t rgb = 0;
                auto [p, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
                if (ec == std::errc() && p == hex.data() + hex.size()) f.color = rgb & 0xFFFFFF;
            }
            if (auto v = attribute(original, "size")) {
                // "+2" and "-2" are relative to the enclosing size.
                const std::string& sz = *v;
                char* end = nullptr;
                double n = std::strtod(sz.c_str(), &end);
                if (end && end != sz.c_str()) f.size = (sz[0] == '+' || sz[0] == '-') ? f.size + n : n;
            }
            if (auto v = attribute(original, "face")) f.font = *v;
            stack_.push_back(f);
        } else if (name == "/font") {
            if (stack_.size() > 1) stack_.pop_back();
        }
    }

    static std::optional<std::string> attribute(const std::string& body, std::string_view name) {
        std::string l = lower(body);
        std::size_t pos = 0;
        while ((pos = l.find(name, pos)) != std::string::npos) {
            bool startOk = pos > 0 && std::isspace(static_cast<unsigned char>(l[pos - 1]));
            std::size_t eq = l.find_first_not_of(" \t", pos + name.size());
            if (!startOk || eq == std::string::npos || l[eq] != '=') {
                pos += name.size();
                continue;
            }
            std::size_t v = l.find_first_not_of(" \t", eq + 1);
            if (v == std::string::npos) return std::nullopt;
            if (body[v] == '"' || body[v] == '\'') {
                std::size_t end = body.find(body[v], v + 1);
                if (end == std::string::npos) return std::nullopt;
                return body.substr(v + 1, end - v - 1);
            }
            std::size_t end = body.find_first_of(" \t", v);
            return body.substr(v, end == std::string::npos ? std::string::npos : end - v);
        }
        return std::nullopt;
    }

    static bool entity(std::string_view name, std::string& out) {
        if (name == "lt")
            out = "<";
        else if (name == "gt")
            out = ">";
        else if (name == "amp")
            out = "&";
        else if (name == "quot")
            out = "\"";
        else if (name == "apos")
            out = "'";
        else if (name == "nbsp")
            appendUtf8(out, 0xA0);
        else if (name.size() > 1 && name[0] == '#') {
            std::string_view digits = name.substr(1);
            int base = 10;
            if (!digits.empty() && (digits[0] == 'x' || digits[0] == 'X')) {
                digits.remove_prefix(1);
                base = 16;
            }
            uint32_t cp = 0;
            auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, base);
            if (ec != std::errc() || p != digits.data() + digits.size() || digits.empty() || cp > 0x10FFFF ||
                (cp >= 0xD800 && cp <= 0xDFFF))
                return false;
            appendUtf8(out, cp == '\n' ? U'\r' : static_cast<char32_t>(cp));
        } else {
            return false;
        }
        return true;
    }

    bool multiline_;
    std::vector<TextFormat> stack_;
    Result result_;
};

std::string escapeMarkup(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '\r':
                out += "<br>";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

void TextField::changed() {
    ++version_;
    layoutDirty_ = true;
    contentChanged();
}

void TextField::setText(std::string_view utf8) {
    text_ = normaliseBreaks(utf8);
    spans_.clear();
    if (!text_.empty()) spans_.push_back({0, text_.size(), defaultFormat_});
    fromMarkup_ = false;
    markup_.clear();
    changed();
}

void TextField::setHtmlText(std::string_view markup) {
    auto r = MarkupSubsetParser(defaultFormat_, multiline_).parse(markup);
    text_ = std::move(r.text);
    spans_ = std::move(r.spans);
    markup_ = std::string(markup);
    fromMarkup_ = true;
    changed();
}

std::string TextField::htmlText() const {
    return fromMarkup_ ? markup_ : escapeMarkup(text_);
}

void TextField::setMultiline(bool v) {
    if (multiline_ == v) return;
    multiline_ = v;
    // The markup's <br> depends on it.
    if (fromMarkup_) setHtmlText(std::string(markup_));
}

void TextField::setWordWrap(bool v) {
    if (wordWrap_ == v) return;
    wordWrap_ = v;
    changed();
}

int TextField::length() const {
    return utf16Length(text_);
}

void TextField::setWidth(double w) {
    double s = std::abs(scaleX());
    if (s == 0 || !(w >= 0)) return;
    boxWidth_ = w / s;
    changed();
}

void TextField::setHeight(double h) {
    double s = std::abs(scaleY());
    if (s == 0 || !(h >= 0)) return;
    boxHeight_ = h / s;
    changed();
}

double TextField::textWidth() const {
    layout();
    return textWidth_;
}

double TextField::textHeight() const {
    layout();
    return textHeight_;
}

int TextField::numLines() const {
    return static_cast<int>(lines().size());
}

const std::vector<TextLine>& TextField::lines() const {
    layout();
    return lines_;
}

void TextField::layout() const {
    Runtime* rt = Runtime::currentOrNull();
    TextMeasurer* measurer = rt ? rt->findService<TextMeasurer>() : nullptr;
    if (!layoutDirty_ && measurer == layoutMeasurer_) return;
    layoutMeasurer_ = measurer;
    layoutDirty_ = false;
    lines_.clear();
    textWidth_ = textHeight_ = 0;

    auto widthOf = [&](std::string_view s, const TextFormat& f) {
        return measurer ? measurer->textWidth(s, f) : estimateWidth(s, f);
    };
    auto heightOf = [&](const TextFormat& f) { return measurer ? measurer->lineHeight(f) : f.size * 1.2; };
    auto formatAt = [&](std::size_t byte) -> const TextFormat& {
        for (const Span& s : spans_)
            if (byte >= s.begin && byte < s.end) return s.format;
        return spans_.empty() ? defaultFormat_ : spans_.back().format;
    };

    struct Glyph {
        std::size_t begin, end;
        const TextFormat* format;
        double advance;  // a tab's depends on where it stands
        bool space, wide, tab;
    };
    auto advanceAt = [&](const Glyph& g, double x) { return g.tab ? tabAdvance(x, *g.format) : g.advance; };
    const double avail = boxWidth_ - 2 * GUTTER;
    double y = GUTTER;

    auto emitLine = [&](const std::vector<Glyph>& gs, std::size_t from, std::size_t to,
                        const TextFormat& paraFormat) {
        // Spaces at the end of a wrapped or ended line take no room.
        std::size_t visibleTo = to;
        while (visibleTo > from && gs[visibleTo - 1].space) --visibleTo;
        TextLine line;
        double x = 0, h = 0;
        // A tab is drawn as the room it takes: the text after it is a piece of its own.
        bool afterTab = false;
        for (std::size_t i = from; i < to; ++i) {
            const Glyph& g = gs[i];
            h = std::max(h, heightOf(*g.format));
            const double advance = advanceAt(g, x);
            if (g.tab) {
                if (i < visibleTo) x += advance;
                afterTab = true;
                continue;
            }
            if (line.pieces.empty() || afterTab || !(line.pieces.back().format == *g.format)) {
                line.pieces.push_back({"", *g.format, x, 0});
                afterTab = false;
            }
            auto& piece = line.pieces.back();
            piece.text.append(text_, g.begin, g.end - g.begin);
            if (i < visibleTo) {
                piece.width += advance;
                x += advance;
            }
        }
        if (from == to) h = heightOf(paraFormat);
        line.width = x;
        double slack = std::max(0.0, avail - x);
        double shift = paraFormat.align == TextFormatAlign::Center  ? slack / 2
                       : paraFormat.align == TextFormatAlign::Right ? slack
                                                                    : 0;
        line.x = GUTTER + shift;
        for (auto& p : line.pieces) p.x += line.x;
        line.y = y;
        line.height = h;
        y += h;
        textWidth_ = std::max(textWidth_, x);
        lines_.push_back(std::move(line));
    };

    std::size_t paraStart = 0;
    while (paraStart <= text_.size()) {
        std::size_t paraEnd = text_.find('\r', paraStart);
        if (paraEnd == std::string::npos) paraEnd = text_.size();
        std::vector<Glyph> gs;
        for (const Decoded& d : decodeRange(text_, paraStart, paraEnd)) {
            const TextFormat& f = formatAt(d.begin);
            const bool tab = d.cp == '\t';
            double adv = tab ? 0 : widthOf(std::string_view(text_).substr(d.begin, d.end - d.begin), f);
            gs.push_back({d.begin, d.end, &f, adv, d.cp == ' ' || tab, isWide(d.cp), tab});
        }
        const TextFormat& paraFormat =
            formatAt(paraStart < paraEnd ? paraStart : (paraStart > 0 ? paraStart - 1 : 0));
        if (!wordWrap_ || avail <= 0) {
            emitLine(gs, 0, gs.size(), paraFormat);
        } else {
            std::size_t lineStart = 0;
            while (lineStart < gs.size() || (lineStart == 0 && gs.empty())) {
                double w = 0;
                std::size_t i = lineStart, lastBreak = lineStart;
                for (; i < gs.size(); ++i) {
                    // A break may fall after a space, and before or after a CJK character.
                    if (i > lineStart && (gs[i - 1].space || gs[i - 1].wide || gs[i].wide)) lastBreak = i;
                    const double advance = advanceAt(gs[i], w);
                    if (!gs[i].space && w + advance > avail && i > lineStart) break;
                    w += advance;
                }
                std::size_t end = i;
                if (i < gs.size() && lastBreak > lineStart) end = lastBreak;
                emitLine(gs, lineStart, end, paraFormat);
                if (gs.empty()) break;
                lineStart = end;
            }
        }
        if (paraEnd == text_.size()) break;
        paraStart = paraEnd + 1;
    }
    if (text_.empty()) {
        lines_.clear();
        textWidth_ = 0;
        textHeight_ = 0;
        return;
    }
    textHeight_ = y - GUTTER;
}

}  // namespace rt

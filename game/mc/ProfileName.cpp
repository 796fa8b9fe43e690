/*
 * Decodes UTF-8 one character at a time and builds the name rules on that single decoder, so
 * measuring, cleaning and cutting agree on where a character ends. Both entry points clean first
 * and then check the length; they differ in what they do with a name that is too long.
 */
#include "mc/ProfileName.h"

#include <cstdint>

namespace profileName {

namespace {

// One character of well-formed or broken UTF-8: its code point (U+FFFD for a broken byte) and
// its length in bytes.
struct Char {
    char32_t cp;
    std::size_t len;
};

// Needs i below s.size(). The length returned is at least 1, even for a broken byte, which is what
// lets the callers' loops reach the end.
Char next(const std::string& s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return {U'\uFFFD', 1};
    // The lead byte gives its low bits and each continuation byte adds six: E3 81 82 becomes 3,
    // then 0xC1, then 0x3042.
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c >> 6) != 2) return {U'\uFFFD', 1};
        cp = (cp << 6) | (c & 0x3F);
    }
    return {cp, len};
}

bool control(char32_t cp) {
    return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F);
}

std::size_t unitsOf(char32_t cp) {
    return cp > 0xFFFF ? 2 : 1;
}

// Removes the first occurrence of the character encoded as `needle`.
void removeFirst(std::string& s, const std::string& needle) {
    if (const auto at = s.find(needle); at != std::string::npos) s.erase(at, needle.size());
}

}  // namespace

std::size_t units(const std::string& utf8) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const Char c = next(utf8, i);
        n += unitsOf(c.cp);
        i += c.len;
    }
    return n;
}

std::string clean(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Char c = next(utf8, i);
        // A broken byte is dropped like a control character: the name stays well-formed.
        if (!control(c.cp) && !(c.cp == U'\uFFFD' && c.len == 1)) out.append(utf8, i, c.len);
        i += c.len;
    }
    // Only the first space of each kind goes: " a b" becomes "a b".
    removeFirst(out, " ");
    removeFirst(out, "\u3000");
    return out;
}

// With five units taken and a two-unit emoji next, 5 + 2 exceeds 6, so the result ends at five
// units.
std::string cut(const std::string& utf8, std::size_t max) {
    std::size_t n = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const Char c = next(utf8, i);
        if (n + unitsOf(c.cp) > max) break;
        n += unitsOf(c.cp);
        i += c.len;
    }
    return utf8.substr(0, i);
}

std::string onKeyboardClosed(const std::string& typed, const std::string& stored) {
    std::string text = clean(typed);
    if (text.empty()) return stored;
    if (units(text) > MAX_UNITS) text = cut(text);
    return text;
}

// A name over the limit is refused here, not cut; text that has been through onKeyboardClosed
// already fits.
std::optional<std::string> toStore(const std::string& typed, const std::string& stored) {
    std::string text = clean(typed);
    if (text == stored || text.empty() || units(text) > MAX_UNITS) return std::nullopt;
    return text;
}

}  // namespace profileName

#include "corvane/utility/Str.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/Calendar.h"
#include "engine/text/DateFormat.h"
#include "engine/text/NumberText.h"
#include "engine/text/Utf16.h"

namespace corvane {

namespace {

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";  // U+3000

// Length of the blank (space, U+3000, CR, LF) that starts or ends s, 0 when there is none.
std::size_t leadingBreakBlank(std::string_view s) {
    if (s.empty()) return 0;
    const char c = s.front();
    if (c == ' ' || c == '\r' || c == '\n') return 1;
    return s.starts_with(kIdeographicSpace) ? kIdeographicSpace.size() : 0;
}
std::size_t trailingBreakBlank(std::string_view s) {
    if (s.empty()) return 0;
    const char c = s.back();
    if (c == ' ' || c == '\r' || c == '\n') return 1;
    return s.ends_with(kIdeographicSpace) ? kIdeographicSpace.size() : 0;
}

std::string replaceEvery(std::string_view str, std::string_view search, std::string_view replace) {
    std::string out;
    out.reserve(str.size());
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = str.find(search, from);
        if (at == std::string_view::npos) break;
        out.append(str, from, at - from);
        out.append(replace);
        from = at + search.size();
    }
    out.append(str, from);
    return out;
}

// Length of the trimming-set character (blank, TAB, LF, FF, CR, "|", U+3000) at s[p], 0 if none.
std::size_t trimSetLength(std::string_view s, std::size_t p) {
    switch (s[p]) {
        case ' ':
        case '\t':
        case '\n':
        case '\f':
        case '\r':
        case '|':
            return 1;
        default:
            return s.compare(p, kIdeographicSpace.size(), kIdeographicSpace) == 0 ? kIdeographicSpace.size()
                                                                                  : 0;
    }
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string twoDigits(unsigned v) {
    std::string s = std::to_string(v);
    if (v < 10) s.insert(s.begin(), '0');
    return s;
}

}  // namespace

std::optional<std::string> Str::emptyToNull(std::string_view str) {
    if (str.empty()) return std::nullopt;
    return std::string(str);
}

std::string Str::nullToEmpty(const std::optional<std::string>& str) {
    return str.value_or(std::string());
}

bool Str::isNullOrEmpty(const std::optional<std::string>& str) {
    return !str || str->empty();
}

std::string Str::repeat(std::string_view str, unsigned repeat) {
    std::string out;
    out.reserve(str.size() * repeat);
    for (unsigned i = 0; i < repeat; ++i) out.append(str);
    return out;
}

std::string Str::trim(std::string_view str, bool all) {
    std::string out;
    out.reserve(str.size());
    const std::size_t n = str.size();
    std::size_t p = 0;
    while (p < n) {
        const std::size_t len = trimSetLength(str, p);
        if (len == 0) {
            out.push_back(str[p++]);
            continue;
        }
        if (all) {
            p += len;
            continue;
        }
        std::size_t runEnd = p;
        while (runEnd < n && trimSetLength(str, runEnd) > 0) runEnd += trimSetLength(str, runEnd);

        // A run that begins a line goes whole.
        if (p == 0 || str[p - 1] == '\n') {
            p = runEnd;
            continue;
        }
        // Otherwise the longest part of the run that ends where a line ends.
        std::size_t cut = std::string_view::npos;
        if (runEnd == n) {
            cut = n;
        } else {
            const std::size_t lf = str.substr(0, runEnd).rfind('\n');
            if (lf != std::string_view::npos && lf > p) cut = lf;
        }
        if (cut != std::string_view::npos) {
            p = cut;
            continue;
        }
        // Nothing fits here, nor anywhere inside this run, unless the run starts with a line
        // feed, behind which a new line starts.
        if (str[p] == '\n') {
            out.push_back(str[p++]);
        } else {
            out.append(str, p, runEnd - p);
            p = runEnd;
        }
    }
    return out;
}

std::vector<std::string> Str::splitAndTrim(std::string_view str, std::string_view delimiter, bool all) {
    std::vector<std::string> pieces;
    if (delimiter.empty()) {
        pieces.push_back(trim(str, all));
        return pieces;
    }
    for (;;) {
        const std::size_t at = str.find(delimiter);
        pieces.push_back(trim(str.substr(0, at), all));
        if (at == std::string_view::npos) break;
        str.remove_prefix(at + delimiter.size());
    }
    return pieces;
}

std::string Str::halfToFull(std::string_view src) {
    std::string out;
    out.reserve(src.size() * 3);
    for (char ch : src) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case 32:
                appendUtf8(out, 0x3000);
                break;
            case 39:
                appendUtf8(out, 0x2019);
                break;
            case 34:
                appendUtf8(out, 0x201D);
                break;
            case 126:
                appendUtf8(out, 0xFFE3);
                break;
            case 92:
                appendUtf8(out, 0xFFE5);
                break;
            case 46:
                out.push_back('.');
                break;
            default:
                if (c >= 33 && c <= 125)
                    appendUtf8(out, c + 65248);
                else
                    out.push_back(ch);
        }
    }
    return out;
}

std::string Str::padding(std::string_view str, unsigned digit, std::string_view pad) {
    std::string out(str);
    const std::size_t len = static_cast<std::size_t>(rt::utf16Length(str));
    const std::size_t padLen = static_cast<std::size_t>(rt::utf16Length(pad));
    if (padLen == 0 || len >= digit) return out;
    const std::size_t times = (digit - len + padLen - 1) / padLen;
    return repeat(pad, static_cast<unsigned>(times)) + out;
}

std::string Str::zeroPadding(double val, unsigned digit) {
    return padding(rt::numberToString(val), digit, "0");
}

std::string Str::numberFormat(double val) {
    const std::string text = rt::numberToString(val);
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string out;
    out.reserve(text.size() + text.size() / 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        out.push_back(text[i]);
        if (!isDigit(text[i])) continue;
        std::size_t run = 0;
        while (i + 1 + run < text.size() && isDigit(text[i + 1 + run])) ++run;
        if (run > 0 && run % 3 == 0) out.push_back(',');
    }
    return out;
}

std::string Str::dateFormat(const rt::Calendar& calendar, int64_t unixMs, std::string_view format) {
    // One "ja-JP" formatter for the process; building one loads locale data. It is rebuilt only
    // when asked for another time zone than the one it was built for.
    struct Shared {
        std::string zone;
        std::optional<rt::DateFormatter> formatter;
    };
    static Shared shared;
    if (!shared.formatter || shared.zone != calendar.timeZoneId()) {
        shared.formatter.emplace(format, "ja-JP", calendar.timeZoneId());
        shared.zone = calendar.timeZoneId();
    } else {
        shared.formatter->setPattern(format);
    }
    return shared.formatter->format(unixMs);
}

std::string Str::secToTimeString(unsigned sec, std::string_view delimiter, bool useHour, bool useSec) {
    unsigned minutes = sec / 60;
    const unsigned seconds = sec - 60 * minutes;
    const unsigned hours = minutes / 60;
    minutes -= 60 * hours;
    std::string out;
    if (useHour) out.append(twoDigits(hours)).append(delimiter);
    out += twoDigits(minutes);
    if (useSec) out.append(delimiter).append(twoDigits(seconds));
    return out;
}

std::string Str::numToAlphabetFormat(double value) {
    std::size_t k = 0;
    // The last unit letter takes every larger value too.
    while (value / 1000 >= 1 && k + 1 < UNITS.size()) {
        value /= 1000;
        ++k;
    }
    value = std::floor(value * 100) / 100;
    std::string out;
    if (value > 999) {
        out.append("999.99");
    } else {
        const std::string text = rt::numberToString(value);
        const std::size_t dot = text.find('.');
        out.append(text, 0, dot);
        out.push_back('.');
        const std::size_t decimals = dot == std::string::npos ? 0 : text.size() - dot - 1;
        if (decimals > 0) out.append(text, dot + 1);
        if (decimals < 2) out.append(2 - decimals, '0');
    }
    out.append(UNITS.substr(k, 1));
    return out;
}

unsigned Str::colorToUint(std::string_view code) {
    std::string text(code);
    const std::size_t hash = text.find('#');
    if (hash != std::string::npos) text.replace(hash, 1, "0x");
    const double v = rt::toNumber(text);
    if (!std::isfinite(v)) return 0;
    // Wrapped to 32 bits like any number stored into an unsigned integer.
    const double m = std::fmod(std::trunc(v), 4294967296.0);
    return static_cast<unsigned>(static_cast<uint32_t>(m < 0 ? m + 4294967296.0 : m));
}

std::string Str::uintToColor(unsigned val) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%06x", val);
    return buf;
}

std::string Str::format(const std::optional<std::string>& str, const std::vector<std::string>& params) {
    if (!str) return std::string();
    std::string out = *str;
    for (std::size_t i = 0; i < params.size(); ++i) {
        std::string placeholder = "{";
        placeholder += std::to_string(i);
        placeholder += '}';
        out = replaceEvery(out, placeholder, params[i]);
    }
    return out;
}

std::string Str::replaceAll(std::string_view str, std::string_view search, std::string_view replace) {
    if (search.empty()) return std::string(str);
    return replaceEvery(str, search, replace);
}

std::string Str::normalizeCRLF(std::string_view str, std::string_view replace) {
    std::string s = replaceEvery(str, "\r\n", replace);
    s = replaceEvery(s, "\n\r", replace);
    s = replaceEvery(s, "\r", replace);
    return replaceEvery(s, "\n", replace);
}

std::string Str::trimLineBreaks(std::string_view str) {
    return std::string(trimLineBreaksView(str));
}

std::string_view Str::trimLineBreaksView(std::string_view str) {
    while (std::size_t n = leadingBreakBlank(str)) str.remove_prefix(n);
    while (std::size_t n = trailingBreakBlank(str)) str.remove_suffix(n);
    return str;
}

}  // namespace corvane

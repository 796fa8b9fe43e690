/*
 * Reads the application's XML manifest by searching its text, with no XML parser. load() turns a
 * file into text and hands it to fromText(), which is the step that marks the descriptor
 * available; the queries then scan the stored text afresh on each call and change nothing.
 * versionNumber() matches a tag pair anywhere in the text, while namespaceUri() walks from the
 * start to the root element and namespaceVersion() cuts its result.
 */
#include "engine/device/ApplicationDescriptor.h"

#include <fstream>
#include <iterator>

namespace rt {

namespace {

// Line terminators end a "." match: LF, CR, and U+2028 / U+2029 in UTF-8.
std::size_t lineEnd(const std::string& s, std::size_t from) {
    // Returns the index of the terminator itself, or the text's size when the last line has none,
    // so the caller can use it as an exclusive end.
    for (std::size_t i = from; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\n' || c == '\r') return i;
        // The casts matter where char is signed: a byte such as 0xE2 would be negative and never
        // equal the constant.
        if (static_cast<unsigned char>(c) == 0xE2 && i + 2 < s.size() &&
            static_cast<unsigned char>(s[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(s[i + 2]) == 0xA8 || static_cast<unsigned char>(s[i + 2]) == 0xA9))
            return i;
    }
    return s.size();
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Works in a single pass, so decoded text is not decoded again: "&amp;lt;" gives "&lt;", not "<".
// An ampersand that starts none of the five names is copied as it is, numeric references included.
std::string decodeEntities(std::string_view v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '&') {
            static constexpr std::pair<std::string_view, char> entities[] = {
                {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
            bool done = false;
            for (auto [name, ch] : entities) {
                if (v.substr(i, name.size()) == name) {
                    out += ch;
                    // The loop's own ++i takes the last step past the entity.
                    i += name.size() - 1;
                    done = true;
                    break;
                }
            }
            if (done) continue;
        }
        out += v[i];
    }
    return out;
}

}  // namespace

ApplicationDescriptor ApplicationDescriptor::fromText(std::string text) {
    ApplicationDescriptor d;
    d.text_ = std::move(text);
    d.available_ = true;
    return d;
}

ApplicationDescriptor ApplicationDescriptor::load(const std::filesystem::path& file) {
    std::error_code ec;
    // With the error code a failing query does not throw; it counts as no regular file, and the
    // result is an unavailable descriptor.
    if (!std::filesystem::is_regular_file(file, ec)) return {};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return {};
    return fromText(std::move(text));
}

std::filesystem::path ApplicationDescriptor::pathIn(const std::filesystem::path& applicationDirectory) {
    return applicationDirectory / FOLDER / FILE_NAME;
}

std::optional<std::string> ApplicationDescriptor::versionNumber() const {
    static constexpr std::string_view OPEN = "<versionNumber>";
    static constexpr std::string_view CLOSE = "</versionNumber>";
    // An opening tag with no closing tag on its line is passed over, and the search resumes one
    // character further on.
    for (std::size_t p = text_.find(OPEN); p != std::string::npos; p = text_.find(OPEN, p + 1)) {
        std::size_t start = p + OPEN.size();
        std::size_t end = lineEnd(text_, start);
        std::string_view line(text_.data() + start, end - start);
        // Taking the last closing tag makes the match greedy:
        // "<versionNumber>1</versionNumber>2</versionNumber>" gives "1</versionNumber>2".
        std::size_t close = line.rfind(CLOSE);
        if (close != std::string_view::npos) return std::string(line.substr(0, close));
    }
    return std::nullopt;
}

std::optional<std::string> ApplicationDescriptor::namespaceUri() const {
    const std::string& s = text_;
    std::size_t i = 0;
    // A UTF-8 byte order mark is not white space to isSpace(), so it has to be stepped over before
    // the first "<" is expected.
    if (s.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;
    // Skip the prolog: declarations, processing instructions, comments, the document type.
    while (true) {
        while (i < s.size() && isSpace(s[i])) ++i;
        if (i >= s.size() || s[i] != '<') return std::nullopt;
        std::size_t close;
        if (s.compare(i, 2, "<?") == 0) {
            close = s.find("?>", i);
            if (close == std::string::npos) return std::nullopt;
            i = close + 2;
        } else if (s.compare(i, 4, "<!--") == 0) {
            // Starting after the four opening characters keeps their dashes from being taken for
            // part of the "-->". This branch must also come before the "<!" one, because a comment
            // may contain ">".
            close = s.find("-->", i + 4);
            if (close == std::string::npos) return std::nullopt;
            i = close + 3;
        } else if (s.compare(i, 2, "<!") == 0) {
            close = s.find('>', i);
            if (close == std::string::npos) return std::nullopt;
            i = close + 1;
        } else {
            break;
        }
    }
    // The root's start tag: its name, then attributes up to ">" or "/>".
    ++i;
    std::size_t nameStart = i;
    while (i < s.size() && !isSpace(s[i]) && s[i] != '>' && s[i] != '/') ++i;
    std::string_view rootName(s.data() + nameStart, i - nameStart);
    if (rootName.empty()) return std::nullopt;
    std::size_t colon = rootName.find(':');
    // The root's own prefix decides which declaration counts: "p:application" looks for "xmlns:p",
    // a plain "application" for "xmlns".
    std::string wanted =
        colon == std::string_view::npos ? "xmlns" : "xmlns:" + std::string(rootName.substr(0, colon));
    while (i < s.size()) {
        while (i < s.size() && isSpace(s[i])) ++i;
        // The tag ended without the wanted declaration.
        if (i >= s.size() || s[i] == '>' || s[i] == '/') return std::nullopt;
        std::size_t attrStart = i;
        while (i < s.size() && !isSpace(s[i]) && s[i] != '=' && s[i] != '>') ++i;
        std::string_view attr(s.data() + attrStart, i - attrStart);
        while (i < s.size() && isSpace(s[i])) ++i;
        if (i >= s.size() || s[i] != '=') return std::nullopt;
        ++i;
        while (i < s.size() && isSpace(s[i])) ++i;
        if (i >= s.size() || (s[i] != '"' && s[i] != '\'')) return std::nullopt;
        char quoteChar = s[i++];
        // Only the quote that opened the value closes it, so the value may hold the other quote,
        // ">" or "/".
        std::size_t valueEnd = s.find(quoteChar, i);
        if (valueEnd == std::string::npos) return std::nullopt;
        std::string_view value(s.data() + i, valueEnd - i);
        i = valueEnd + 1;
        if (attr == wanted) {
            std::string uri = decodeEntities(value);
            // An empty declaration counts as no namespace.
            if (uri.empty()) return std::nullopt;
            return uri;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ApplicationDescriptor::namespaceVersion() const {
    auto uri = namespaceUri();
    if (!uri) return std::nullopt;
    std::size_t slash = uri->rfind('/');
    // A namespace without "/" is returned whole; one that ends in "/" gives an empty string, not
    // none.
    return slash == std::string::npos ? *uri : uri->substr(slash + 1);
}

}  // namespace rt

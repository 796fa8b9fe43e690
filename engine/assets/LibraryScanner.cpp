/*
 * Walks JSON text with a state machine and records the byte range and name of each element in two
 * top-level lists. feed() skips plain runs and hands the deciding bytes to byte(), which first
 * settles the token named by lex_ and then tests punctuation against expect_. startValue() and
 * endValue() bracket each value and see the same containers_ size: 0 for the top object, 1 for its
 * members, 2 for a declaration, 3 for a declaration's members. The state lives in members, so a
 * token may straddle two feed() calls; finish() comes after the last piece.
 */
#include "engine/assets/LibraryScanner.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace rt {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isNumber(std::string_view s) {
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && isDigit(s[i])) ++i;
        // An empty run of digits is refused, which rules out "1." and "1e+".
        return i > from;
    };
    if (i < s.size() && s[i] == '-') ++i;
    // A leading zero stands alone: for "01" the scan stops at index 1 and the length test at the
    // end fails.
    if (i < s.size() && s[i] == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < s.size() && s[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == s.size();
}

}  // namespace

void LibraryScanner::feed(std::string_view piece) {
    const char* p = piece.data();
    const char* const end = p + piece.size();
    while (p < end) {
        // Most of a library's bytes are inside strings no one asked to keep, in numbers and
        // between values: each is passed over in one run rather than a byte at a time.
        if (lex_ == Lex::String && capture_ == Capture::None) {
            const char* q = p;
            while (q < end && *q != '"' && *q != '\\' && static_cast<unsigned char>(*q) >= 0x20) ++q;
            pos_ += q - p;
            p = q;
            if (p == end) break;
        } else if (lex_ == Lex::Scalar) {
            const char* q = p;
            while (q < end && !isSpace(*q) && *q != ',' && *q != ']' && *q != '}' && *q != ':') ++q;
            // text_ keeps what earlier pieces added, so the limit holds for a number split over
            // several calls.
            if (text_.size() + (q - p) > 400) fail("an overlong number");
            text_.append(p, q);
            pos_ += q - p;
            p = q;
            if (p == end) break;
        } else if (lex_ == Lex::Between) {
            const char* q = p;
            while (q < end && isSpace(*q)) ++q;
            pos_ += q - p;
            p = q;
            if (p == end) break;
        }
        // pos_ moves on only after byte() returns, so inside it pos_ is the offset of the
        // character being judged.
        byte(*p);
        ++p;
        ++pos_;
    }
}

void LibraryScanner::byte(char c) {
    switch (lex_) {
        case Lex::String:
            if (c == '"') {
                lex_ = Lex::Between;
                endString();
            } else if (c == '\\') {
                lex_ = Lex::Escape;
                if (capture_ != Capture::None) {
                    // The backslash is kept as written, because endString() hands the raw text to
                    // the JSON parser.
                    text_ += c;
                    escaped_ = true;
                }
            } else if (static_cast<unsigned char>(c) < 0x20) {
                fail("a control character inside a string");
            } else if (capture_ != Capture::None) {
                text_ += c;
            }
            return;
        case Lex::Escape:
            if (std::string_view("\"\\/bfnrtu").find(c) == std::string_view::npos) fail("a bad escape");
            if (capture_ != Capture::None) text_ += c;
            lex_ = Lex::String;
            return;
        case Lex::Scalar:
            if (!isSpace(c) && c != ',' && c != ']' && c != '}' && c != ':') {
                if (text_.size() > 400) fail("an overlong number");
                text_ += c;
                return;
            }
            // A scalar has no closing mark, so the character after it ends it and is then read as
            // punctuation. In "[12]" the ']' first completes 12, which sets expect_ to
            // CommaOrClose, and then closes the list.
            lex_ = Lex::Between;
            endScalar();
            break;  // the delimiter is read below
        case Lex::Between:
            break;
    }
    if (isSpace(c)) return;
    switch (expect_) {
        case Expect::Value:
            startValue(c);
            return;
        case Expect::ValueOrClose:
            if (c == ']') {
                // The container is popped before endValue(), which judges by depth what has just
                // ended.
                containers_.pop_back();
                valueEnd_ = pos_ + 1;
                endValue();
            } else {
                startValue(c);
            }
            return;
        case Expect::KeyOrClose:
        case Expect::Key:
            // A closing brace is taken here only straight after the opening one. A comma sets
            // Expect::Key, so {"a":1,} fails.
            if (c == '}' && expect_ == Expect::KeyOrClose) {
                containers_.pop_back();
                valueEnd_ = pos_ + 1;
                endValue();
                return;
            }
            if (c != '"') fail(std::string("'") + c + "' where a key belongs");
            lex_ = Lex::String;
            isKey_ = true;
            escaped_ = false;
            text_.clear();
            // One open container means a key of the top object; three, inside a declaration, means
            // one of the declaration's own keys. Deeper keys are checked but not kept.
            capture_ = containers_.size() == 1                       ? Capture::TopKey
                       : (inDeclaration_ && containers_.size() == 3) ? Capture::MemberKey
                                                                     : Capture::None;
            return;
        case Expect::Colon:
            if (c != ':') fail(std::string("'") + c + "' where a colon belongs");
            expect_ = Expect::Value;
            return;
        case Expect::CommaOrClose:
            if (c == ',') {
                // endValue() sets CommaOrClose only while a container is open, so back() has an
                // element to read.
                expect_ = containers_.back() == '{' ? Expect::Key : Expect::Value;
            } else if (c == (containers_.back() == '{' ? '}' : ']')) {
                containers_.pop_back();
                valueEnd_ = pos_ + 1;
                endValue();
            } else {
                fail(std::string("'") + c + "' where a comma or the end of a list belongs");
            }
            return;
        case Expect::Nothing:
            fail("more text after the end");
    }
}

void LibraryScanner::startValue(char c) {
    // Taken before the value's own bracket is pushed, so it counts only the containers around the
    // value.
    const std::size_t depth = containers_.size();
    if (depth == 0) {
        sawTop_ = true;
        // Thrown directly, not through fail(), since the text may be valid JSON of the wrong
        // shape.
        if (c != '{') throw std::runtime_error("the file must hold an object of symbols and bitmaps");
    } else if (depth == 1 && (topKey_ == "symbols" || topKey_ == "bitmaps")) {
        if (c != '[') throw std::runtime_error("\"" + topKey_ + "\" must be a list");
        inList_ = true;
        list_ = topKey_ == "symbols" ? List::Symbols : List::Bitmaps;
    } else if (depth == 2 && inList_) {
        inDeclaration_ = true;
        current_ = Declaration{list_, std::string(), pos_, 0};
        // Without this, a declaration written as a list could inherit the last key: in
        // [{"name":"a"},["b"]] the "b" would be captured as a name.
        memberKey_.clear();
    }
    switch (c) {
        case '{':
            containers_ += '{';
            expect_ = Expect::KeyOrClose;
            return;
        case '[':
            containers_ += '[';
            expect_ = Expect::ValueOrClose;
            return;
        case '"':
            lex_ = Lex::String;
            isKey_ = false;
            escaped_ = false;
            text_.clear();
            capture_ = inDeclaration_ && depth == 3 && memberKey_ == "name" ? Capture::Name : Capture::None;
            return;
        default:
            // A lowercase letter may open true, false or null; endScalar() checks the spelling
            // once the whole word is there.
            if (c != '-' && !isDigit(c) && (c < 'a' || c > 'z'))
                fail(std::string("'") + c + "' where a value belongs");
            lex_ = Lex::Scalar;
            text_.assign(1, c);
            return;
    }
}

void LibraryScanner::endString() {
    std::string s;
    if (capture_ != Capture::None) {
        if (escaped_) {
            try {
                // Putting the quotes back makes the raw text a JSON string again, so the parser
                // decodes its escapes. Names without a backslash skip this step.
                s = nlohmann::json::parse("\"" + text_ + "\"").get<std::string>();
            } catch (const nlohmann::json::exception&) {
                fail("a bad escape");
            }
        } else {
            s = std::move(text_);
        }
    }
    const Capture captured = std::exchange(capture_, Capture::None);
    text_.clear();
    if (isKey_) {
        if (captured == Capture::TopKey) topKey_ = std::move(s);
        if (captured == Capture::MemberKey) memberKey_ = std::move(s);
        expect_ = Expect::Colon;
        return;
    }
    if (captured == Capture::Name) current_.name = std::move(s);
    valueEnd_ = pos_ + 1;
    endValue();
}

void LibraryScanner::endScalar() {
    const bool word = !text_.empty() && text_[0] >= 'a' && text_[0] <= 'z';
    if (word ? text_ != "true" && text_ != "false" && text_ != "null" : !isNumber(text_))
        fail("\"" + text_ + "\" where a value belongs");
    text_.clear();
    // pos_ is already on the delimiter, or at the end of the text, so unlike a string or a bracket
    // this needs no + 1.
    valueEnd_ = pos_;
    endValue();
}

void LibraryScanner::endValue() {
    const std::size_t depth = containers_.size();
    // Values nested in a declaration end at depth 3 or more, so depth 2 is the declaration itself.
    // In {"symbols":[{"name":"a"}]} it starts at byte 12 and its brace is byte 23, so valueEnd_ is
    // 24 and the length 12.
    if (depth == 2 && inDeclaration_) {
        current_.length = valueEnd_ - current_.offset;
        out_.push_back(std::move(current_));
        current_ = {};
        inDeclaration_ = false;
    } else if (depth == 1) {
        inList_ = false;
    }
    expect_ = depth == 0 ? Expect::Nothing : Expect::CommaOrClose;
}

std::vector<LibraryScanner::Declaration> LibraryScanner::finish() {
    // feed() leaves a scalar open when a piece ends, as more digits may follow; here none can.
    if (lex_ == Lex::Scalar) {
        lex_ = Lex::Between;
        endScalar();
    }
    if (lex_ != Lex::Between) fail("the text ends inside a string");
    if (!sawTop_) fail("the text is empty");
    if (!containers_.empty()) fail("the text ends before its lists and objects do");
    return std::move(out_);
}

void LibraryScanner::fail(const std::string& what) const {
    throw std::runtime_error("not valid JSON: " + what + " at byte " + std::to_string(pos_));
}

}  // namespace rt

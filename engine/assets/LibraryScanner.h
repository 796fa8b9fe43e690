#pragma once
// Finds, in one pass over a library file's text, where each declaration of its "symbols" and
// "bitmaps" lists lies and the name it declares, decoding nothing else: the library keeps
// these places and decodes a declaration when it is first asked for. The text may come in
// pieces of any size (a file is read a block at a time and never held whole).
//
// The whole text is checked to be JSON, so a broken file still fails as it loads; what a
// declaration says is checked when it is decoded.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class LibraryScanner {
  public:
    enum class List : uint8_t { Symbols, Bitmaps };
    struct Declaration {
        List list = List::Symbols;
        std::string name;  // empty when the declaration names nothing
        uint64_t offset = 0;
        uint64_t length = 0;
    };

    // The next piece of the text.
    void feed(std::string_view piece);
    // The declarations in the order written. Throws std::runtime_error when the text is not
    // JSON ("not valid JSON: …"), is not an object, or holds a list that is not one.
    std::vector<Declaration> finish();

  private:
    enum class Expect : uint8_t { Value, ValueOrClose, KeyOrClose, Key, Colon, CommaOrClose, Nothing };
    enum class Lex : uint8_t { Between, String, Escape, Scalar };
    // What the string being read is to the scan.
    enum class Capture : uint8_t { None, TopKey, MemberKey, Name };

    void byte(char c);
    void startValue(char c);
    void endValue();
    void endString();
    void endScalar();
    [[noreturn]] void fail(const std::string& what) const;

    uint64_t pos_ = 0;       // offset of the byte being read
    uint64_t valueEnd_ = 0;  // offset just past the value that ended last
    Lex lex_ = Lex::Between;
    Expect expect_ = Expect::Value;
    std::string containers_;  // '{' or '[' for each open container, outermost first
    Capture capture_ = Capture::None;
    bool isKey_ = false;     // the string being read is a key
    bool escaped_ = false;   // the captured string holds an escape
    std::string text_;       // the captured string or the scalar being read
    std::string topKey_;     // the key of the top object's member being read
    std::string memberKey_;  // the key of the declaration's member being read
    bool sawTop_ = false;
    bool inList_ = false;  // inside the top object's "symbols" or "bitmaps" list
    List list_ = List::Symbols;
    std::vector<Declaration> out_;
    Declaration current_;
    bool inDeclaration_ = false;
};

}  // namespace rt

#pragma once
// Name/value pairs in the URL-encoded form of queries and form bodies, in the order they
// were added. Encoding percent-escapes every byte of names and values except letters,
// digits and "-._~" (a space becomes "%20"). Decoding undoes percent escapes only: a "+"
// stays a "+", so Base64 sent unescaped by a server survives.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

// UTF-8 bytes as "%XX" (upper-case hex) except unreserved characters.
std::string percentEncode(std::string_view text);
// Throws std::invalid_argument on a "%" not followed by two hex digits.
std::string percentDecode(std::string_view text);

class URLVariables {
  public:
    using Pair = std::pair<std::string, std::string>;

    URLVariables() = default;
    // Decodes at once; throws std::invalid_argument like decode().
    explicit URLVariables(std::string_view encoded) { decode(encoded); }

    // Adds the pairs of "name=value&name=value" text. The empty text adds nothing; an empty
    // segment, a segment without "=" or a bad percent escape throws std::invalid_argument.
    void decode(std::string_view encoded);
    std::string toString() const;

    // Replaces the value of the first pair of that name (dropping later ones), or appends.
    void set(std::string_view name, std::string_view value);
    // Appends a pair even when the name is already there.
    void append(std::string_view name, std::string_view value);
    bool remove(std::string_view name);

    bool has(std::string_view name) const { return find(name) != nullptr; }
    // The value of the first pair of that name, or nullptr.
    const std::string* find(std::string_view name) const;
    std::string get(std::string_view name, std::string_view fallback = {}) const;

    const std::vector<Pair>& pairs() const { return pairs_; }
    std::size_t size() const { return pairs_.size(); }
    bool empty() const { return pairs_.empty(); }

    bool operator==(const URLVariables&) const = default;

  private:
    std::vector<Pair> pairs_;
};

}  // namespace rt

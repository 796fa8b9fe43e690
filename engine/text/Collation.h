#pragma once
// Locale-aware order and case mapping of texts, as a device's string comparison and case
// conversion give them. Building a collator loads locale data, so keep one and reuse it.
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class Collator {
  public:
    // `locale` is a language tag ("ja-JP", "en"); one that is no tag throws std::invalid_argument.
    explicit Collator(std::string_view locale);
    ~Collator();
    Collator(Collator&&) noexcept;
    Collator& operator=(Collator&&) noexcept;

    // -1, 0 or 1 in the locale's order. In "ja-JP": Latin letters before kana, kana before
    // kanji; hiragana and katakana of one sound compare equal.
    int compare(std::string_view a, std::string_view b) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Full Unicode case mapping, the same on every device ("ß" upper-cased is "SS", full-width
// letters change too; kana and kanji stay).
std::string toLowerCase(std::string_view s);
std::string toUpperCase(std::string_view s);

}  // namespace rt

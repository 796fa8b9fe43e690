#pragma once
// The rules of the diver's name on the licence card. Lengths count 16-bit text units, as the
// name field does; a cut never splits a surrogate pair (an emoji across the cut goes whole).
// Control characters never reach the name; it is plain text wherever it is shown.
#include <cstddef>
#include <optional>
#include <string>

namespace profileName {

inline constexpr std::size_t MAX_UNITS = 6;

// The text's length in 16-bit units (a character above U+FFFF counts 2).
std::size_t units(const std::string& utf8);
// Drops control characters, then the first half-width space (U+0020) and then the first
// full-width space (U+3000), one of each at most.
std::string clean(const std::string& utf8);
// The first `max` units at most, ending before a character that would not fit whole.
std::string cut(const std::string& utf8, std::size_t max = MAX_UNITS);
// What the field shows when the on-screen keyboard closes: cleaned; empty gives the stored
// name back; longer than 6 units is cut to 6.
std::string onKeyboardClosed(const std::string& typed, const std::string& stored);
// What the card's close stores: the cleaned text when it differs from the stored name, is not
// empty and is at most 6 units; otherwise nothing.
std::optional<std::string> toStore(const std::string& typed, const std::string& stored);

}  // namespace profileName

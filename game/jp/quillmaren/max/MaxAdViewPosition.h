/*
 * Gives banner positions as a closed set of constants, so a caller cannot pass a misspelt text.
 * Each constant wraps one literal, which Max::createBanner() hands to the extension and MaxStub
 * compares to place its dummy banner.
 */
#pragma once
// The nine places the extension can put a banner, each with the text it is passed as.
#include <string_view>

namespace quillmaren::max {

class MaxAdViewPosition {
  public:
    // Only declared here, because the class is still incomplete inside its own body and cannot be
    // constructed yet; the definitions follow it.
    static const MaxAdViewPosition TOP_LEFT, TOP_CENTER, TOP_RIGHT, CENTER_LEFT, CENTERED, CENTER_RIGHT,
        BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT;

    constexpr std::string_view getPosition() const { return position_; }
    // Compares the texts, not addresses, so a copy equals its constant.
    constexpr bool operator==(const MaxAdViewPosition& other) const { return position_ == other.position_; }

  private:
    // Private, so no other position can be made outside the class. The view does not own its text,
    // which must therefore outlive it, as a string literal does.
    constexpr explicit MaxAdViewPosition(std::string_view position) : position_(position) {}
    std::string_view position_;
};

// inline lets several source files include these definitions without clashing at link time.
inline constexpr MaxAdViewPosition MaxAdViewPosition::TOP_LEFT{"top_left"};
inline constexpr MaxAdViewPosition MaxAdViewPosition::TOP_CENTER{"top_center"};
inline constexpr MaxAdViewPosition MaxAdViewPosition::TOP_RIGHT{"top_right"};
inline constexpr MaxAdViewPosition MaxAdViewPosition::CENTER_LEFT{"center_left"};
inline constexpr MaxAdViewPosition MaxAdViewPosition::CENTERED{"centered"};
inline constexpr MaxAdViewPosition MaxAdViewPosition::CENTER_RIGHT{"center_right"};
inline constexpr MaxAdViewPosition MaxAdViewPosition::BOTTOM_LEFT{"bottom_left"};
inline constexpr MaxAdViewPosition MaxAdViewPosition::BOTTOM_CENTER{"bottom_center"};
inline constexpr MaxAdViewPosition MaxAdViewPosition::BOTTOM_RIGHT{"bottom_right"};

}  // namespace quillmaren::max

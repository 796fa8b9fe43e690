#pragma once
// Which addresses the game may hand to the system to open outside the game: https, and the
// app stores' own schemes. Addresses come from the server and from advert pages, so
// anything else (javascript:, file:, intent:, custom schemes, relative or malformed
// addresses) is refused.
#include <array>
#include <string>
#include <string_view>

namespace rt {

inline constexpr std::array<std::string_view, 3> STORE_URL_SCHEMES = {"itms-apps", "itms-appss", "market"};

struct ExternalUrlCheck {
    bool accepted = false;
    std::string scheme;  // lower case; empty when the address has none
    std::string reason;  // why it was refused
};

ExternalUrlCheck checkExternalUrl(std::string_view url);

}  // namespace rt

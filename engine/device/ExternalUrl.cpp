/*
 * Decides whether an address may be opened outside the game, and gives the scheme and a reason
 * when it may not. checkExternalUrl() tests in a fixed order, from characters through scheme and
 * escapes to host and port, and the first failure ends it. Refusals made before the scheme is
 * known carry an empty one.
 */
#include "engine/device/ExternalUrl.h"

#include <algorithm>

namespace rt {

namespace {

bool isAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isHex(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

ExternalUrlCheck refuse(std::string scheme, std::string reason) {
    ExternalUrlCheck c;
    c.scheme = std::move(scheme);
    c.reason = std::move(reason);
    return c;
}

bool validHost(std::string_view host) {
    if (host.empty()) return false;
    if (host.front() == '[') {
        // At least one character must stand between the brackets.
        if (host.size() < 3 || host.back() != ']') return false;
        return std::all_of(host.begin() + 1, host.end() - 1,
                           [](char c) { return isHex(c) || c == ':' || c == '.'; });
    }
    // Registered names and IPv4; bytes above 0x7F are the UTF-8 of international names.
    return std::all_of(host.begin(), host.end(), [](char c) {
        return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '%' ||
               static_cast<unsigned char>(c) >= 0x80;
    });
}

bool validPort(std::string_view port) {
    // The limit of five digits also keeps std::stoi within range, so it cannot throw on a long
    // number.
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), isDigit)) return false;
    return std::stoi(std::string(port)) <= 65535;
}

}  // namespace

ExternalUrlCheck checkExternalUrl(std::string_view url) {
    if (url.empty()) return refuse("", "empty address");
    // The cast keeps UTF-8 bytes above 0x7F from comparing as negative numbers and being refused
    // as control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F)
            return refuse("", "white space or control character");

    // scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":"
    std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !isAlpha(url[0]))
        return refuse("", "not an absolute address");
    for (std::size_t i = 1; i < colon; ++i) {
        char c = url[i];
        if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.')
            return refuse("", "not an absolute address");
    }
    std::string scheme(url.substr(0, colon));
    // Schemes are case-insensitive, so "HTTPS" is lowered before it is compared and reported.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });

    const bool https = scheme == "https";
    const bool store =
        std::find(STORE_URL_SCHEMES.begin(), STORE_URL_SCHEMES.end(), scheme) != STORE_URL_SCHEMES.end();
    if (!https && !store) return refuse(scheme, "scheme not allowed");

    // Each "%" needs two hex digits after it; the bound is tested first, so an escape cut off at
    // the end, as in "%4", is refused without reading past it.
    for (std::size_t i = 0; i < url.size(); ++i)
        if (url[i] == '%' && (i + 2 >= url.size() || !isHex(url[i + 1]) || !isHex(url[i + 2])))
            return refuse(scheme, "bad percent escape");

    std::string_view rest = url.substr(colon + 1);
    if (rest.substr(0, 2) != "//") return refuse(scheme, "no authority");
    rest.remove_prefix(2);
    if (rest.empty()) return refuse(scheme, "nothing after the scheme");
    // Store addresses need no host check: whatever follows "//" is accepted as long as it is not
    // empty.
    if (store) return {true, scheme, {}};

    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // User information ends at the last "@", so only what follows it is judged as host and port.
    std::size_t at = authority.rfind('@');
    std::string_view hostPort = at == std::string_view::npos ? authority : authority.substr(at + 1);
    std::string_view host = hostPort;
    std::string_view port;
    std::size_t portColon = hostPort.rfind(':');
    // A colon inside brackets belongs to an IPv6 address. In "[::1]" a "]" follows the last colon,
    // so there is no port; in "[::1]:443" none follows, and the port is 443.
    if (portColon != std::string_view::npos && hostPort.find(']', portColon) == std::string_view::npos) {
        host = hostPort.substr(0, portColon);
        port = hostPort.substr(portColon + 1);
        if (!validPort(port)) return refuse(scheme, "bad port");
    }
    if (!validHost(host)) return refuse(scheme, "bad host");
    return {true, scheme, {}};
}

}  // namespace rt

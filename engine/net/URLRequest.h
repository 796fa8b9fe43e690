#pragma once
// What URLLoader::load sends: an address, a method, optional data and headers, and a
// time-out. Data are either form variables (URLVariables: the query of a GET, the
// URL-encoded body of a POST) or a text (appended to the query of a GET, the raw body of a
// POST sent with contentType, e.g. "application/json").
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/net/URLVariables.h"
#include "engine/net/WebTransport.h"

namespace rt {

namespace URLRequestMethod {
inline constexpr std::string_view GET = "GET";
inline constexpr std::string_view POST = "POST";
}  // namespace URLRequestMethod

struct URLRequestHeader {
    std::string name;
    std::string value;
};

class URLRequest {
  public:
    static constexpr std::string_view FORM_CONTENT_TYPE = "application/x-www-form-urlencoded";
    static constexpr int64_t DEFAULT_TIMEOUT_MS = 60000;

    URLRequest() = default;
    explicit URLRequest(std::string url) : url(std::move(url)) {}

    std::string url;
    std::string method{URLRequestMethod::GET};
    std::variant<std::monostate, URLVariables, std::string> data;
    // The content type of a POST body (form variables are always sent as a form).
    std::string contentType{FORM_CONTENT_TYPE};
    std::vector<URLRequestHeader> requestHeaders;
    // Reported as an I/O error when no answer has arrived by then; 0 or less: none.
    int64_t timeoutMs = DEFAULT_TIMEOUT_MS;

    // What the transport sends. Throws std::invalid_argument for an empty address, a method
    // other than GET and POST, or a header name or value that would break the header block.
    WebTransport::Request prepare() const;
};

}  // namespace rt

#pragma once
// A form-encoded body (key=value&…, values percent-encoded) as the maker's server answers.
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/net/URLVariables.h"

namespace testsupport {

inline std::string formBody(std::initializer_list<std::pair<std::string, std::string>> pairs) {
    rt::URLVariables v;
    for (const auto& [k, value] : pairs) v.append(k, value);
    return v.toString();
}

}  // namespace testsupport

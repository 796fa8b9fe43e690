#include "system/ServerAccess/JsonValue.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

namespace {

template <class... F>
struct Visit : F... {
    using F::operator()...;
};

nlohmann::ordered_json toJson(const JsonValue& v);

}  // namespace

std::string JsonValue::dump() const {
    return toJson(*this).dump();
}

namespace {

// Whole reals within the exact range of a double are written as integers.
constexpr double EXACT = 9007199254740992.0;  // 2^53

nlohmann::ordered_json toJson(const JsonValue& v) {
    return std::visit(Visit{
                          [](std::monostate) { return nlohmann::ordered_json(nullptr); },
                          [](bool b) { return nlohmann::ordered_json(b); },
                          [](int64_t n) { return nlohmann::ordered_json(n); },
                          [](double d) {
                              if (!std::isfinite(d)) return nlohmann::ordered_json(nullptr);
                              if (d == std::trunc(d) && std::fabs(d) <= EXACT)
                                  return nlohmann::ordered_json(static_cast<int64_t>(d));
                              return nlohmann::ordered_json(d);
                          },
                          [](const std::string& s) { return nlohmann::ordered_json(s); },
                          [](const JsonValue::Array& a) {
                              auto out = nlohmann::ordered_json::array();
                              for (const auto& e : a) out.push_back(toJson(e));
                              return out;
                          },
                          [](const JsonValue::Object& o) {
                              auto out = nlohmann::ordered_json::object();
                              std::set<std::string_view> seen;
                              for (const auto& [k, e] : o)
                                  if (seen.insert(k).second) out[k] = toJson(e);
                              return out;
                          },
                      },
                      v.variant());
}

}  // namespace

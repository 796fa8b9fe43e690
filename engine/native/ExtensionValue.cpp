#include "engine/native/ExtensionValue.h"

#include <cmath>
#include <ostream>

#include "engine/text/NumberText.h"

namespace rt {

namespace {
const ExtensionValue::Array emptyArray;
const ExtensionValue::Object emptyObject;

void quote(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}
}  // namespace

bool ExtensionValue::boolOr(bool fallback) const {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    return fallback;
}

double ExtensionValue::numberOr(double fallback) const {
    if (auto* n = std::get_if<double>(&v_)) return *n;
    return fallback;
}

int64_t ExtensionValue::intOr(int64_t fallback) const {
    auto* n = std::get_if<double>(&v_);
    if (!n || std::isnan(*n)) return fallback;
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (*n >= 9223372036854775808.0 || *n < -9223372036854775808.0) return fallback;
    return static_cast<int64_t>(std::trunc(*n));
}

std::string ExtensionValue::stringOr(std::string_view fallback) const {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    return std::string(fallback);
}

const ExtensionValue::Array& ExtensionValue::array() const {
    if (auto* a = std::get_if<Array>(&v_)) return *a;
    return emptyArray;
}

const ExtensionValue::Object& ExtensionValue::object() const {
    if (auto* o = std::get_if<Object>(&v_)) return *o;
    return emptyObject;
}

const ExtensionValue* ExtensionValue::member(std::string_view key) const {
    for (const auto& [k, v] : object())
        if (k == key) return &v;
    return nullptr;
}

std::string ExtensionValue::describe() const {
    std::string out;
    switch (kind()) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return std::get<bool>(v_) ? "true" : "false";
        case Kind::Number:
            return numberToString(std::get<double>(v_));
        case Kind::String:
            quote(out, std::get<std::string>(v_));
            return out;
        case Kind::Array: {
            out = "[";
            bool first = true;
            for (const auto& e : std::get<Array>(v_)) {
                if (!first) out += ",";
                first = false;
                out += e.describe();
            }
            return out + "]";
        }
        case Kind::Object: {
            out = "{";
            bool first = true;
            for (const auto& [k, e] : std::get<Object>(v_)) {
                if (!first) out += ",";
                first = false;
                quote(out, k);
                out += ":" + e.describe();
            }
            return out + "}";
        }
    }
    return out;
}

void PrintTo(const ExtensionValue& v, std::ostream* os) {
    *os << v.describe();
}

}  // namespace rt

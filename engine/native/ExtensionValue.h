#pragma once
// One value passed to or returned by a native extension function: null, a flag, a number,
// a text, or an array or object of such values. Numbers are 64-bit reals, as on the native
// bridge; 32-bit integers pass through them exactly.
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace rt {

class ExtensionValue {
  public:
    using Array = std::vector<ExtensionValue>;
    // Members in the order they were given; a key given twice keeps its first value.
    using Object = std::vector<std::pair<std::string, ExtensionValue>>;

    enum class Kind { Null, Bool, Number, String, Array, Object };

    ExtensionValue() = default;
    ExtensionValue(std::nullptr_t) {}
    // Only a real bool becomes a flag: a pointer or a text literal never turns into one.
    template <class T>
    requires std::same_as<T, bool> ExtensionValue(T b) : v_(b) {}
    template <class T>
    requires(std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>) ExtensionValue(T n)
        : v_(static_cast<double>(n)) {}
    template <class T>
    requires std::floating_point<T> ExtensionValue(T n) : v_(static_cast<double>(n)) {}
    ExtensionValue(const char* s) : v_(std::string(s ? s : "")) {}
    ExtensionValue(std::string s) : v_(std::move(s)) {}
    ExtensionValue(std::string_view s) : v_(std::string(s)) {}
    ExtensionValue(Array a) : v_(std::move(a)) {}
    ExtensionValue(Object o) : v_(std::move(o)) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    // The value when it is of that kind, else the fallback; nothing is converted, so a
    // function that answers a text where a flag was expected reads as the fallback.
    bool boolOr(bool fallback) const;
    double numberOr(double fallback) const;
    // The number cut towards zero; NaN and values outside the range give the fallback.
    int64_t intOr(int64_t fallback) const;
    std::string stringOr(std::string_view fallback) const;

    // Empty for values of other kinds.
    const Array& array() const;
    const Object& object() const;
    // The member's value, or nullptr when this is not an object or has no such key.
    const ExtensionValue* member(std::string_view key) const;

    // A short JSON-like text for logs and test messages.
    std::string describe() const;

    bool operator==(const ExtensionValue& other) const { return v_ == other.v_; }

  private:
    std::variant<std::monostate, bool, double, std::string, Array, Object> v_;
};

using ExtensionArgs = std::vector<ExtensionValue>;

// gtest prints values through this.
void PrintTo(const ExtensionValue& v, std::ostream* os);

}  // namespace rt

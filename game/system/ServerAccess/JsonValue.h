#pragma once
// A value the game sends to the maker's server as JSON: null, a flag, a whole number, a
// real, a text, or an array or object of such values. Object members keep the order they
// were given in (a key given twice keeps its first value), as the script objects the
// server's API was written against do.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class JsonValue {
  public:
    using Array = std::vector<JsonValue>;
    using Object = std::vector<std::pair<std::string, JsonValue>>;
    using Variant = std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    // Only a real bool becomes a flag: a pointer or a text literal never turns into one.
    template <class T>
    requires std::same_as<T, bool> JsonValue(T b) : v_(b) {}
    template <class T>
    requires(std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>) JsonValue(T n)
        : v_(static_cast<int64_t>(n)) {}
    template <class T>
    requires std::floating_point<T> JsonValue(T n) : v_(static_cast<double>(n)) {}
    JsonValue(const char* s) : v_(std::string(s ? s : "")) {}
    JsonValue(std::string s) : v_(std::move(s)) {}
    JsonValue(std::string_view s) : v_(std::string(s)) {}
    JsonValue(Array a) : v_(std::move(a)) {}
    JsonValue(Object o) : v_(std::move(o)) {}

    // Compact JSON text. Reals that are whole numbers are written without a fraction and
    // reals that are not finite as null, as the script runtime's JSON writer does.
    std::string dump() const;

    const Variant& variant() const { return v_; }
    bool operator==(const JsonValue& other) const = default;

  private:
    Variant v_;
};

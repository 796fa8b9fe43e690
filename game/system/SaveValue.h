#pragma once
// One value of the save object `data`: undefined (never set), null, a plain value (number,
// text, Boolean) or a list: an untyped list, or a vector of one element kind, flat or nested
// one level. Values are copied, never shared, so the store's copy of what it last wrote can
// never change under it when the game edits a list in place.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

class SaveValue {
  public:
    struct Undefined {
        bool operator==(const Undefined&) const = default;
    };
    using List = std::vector<SaveValue>;
    // The vector kinds, named by their type codes in the save table.
    using VI = std::vector<std::int32_t>;
    // A vector of texts may hold null (std::nullopt).
    using VS = std::vector<std::optional<std::string>>;
    using VB = std::vector<bool>;
    using VN = std::vector<double>;
    using VUI = std::vector<std::uint32_t>;
    using VVI = std::vector<VI>;
    using VVS = std::vector<VS>;
    using VVB = std::vector<VB>;
    using VVN = std::vector<VN>;
    using VVUI = std::vector<VUI>;

    // In the order of the alternatives below.
    enum class Kind {
        Undefined,
        Null,
        Boolean,
        Number,
        Text,
        List,
        VI,
        VS,
        VB,
        VN,
        VUI,
        VVI,
        VVS,
        VVB,
        VVN,
        VVUI
    };

    SaveValue() = default;
    SaveValue(std::nullptr_t) : v_(nullptr) {}
    SaveValue(bool b) : v_(b) {}
    // Every number is kept as a 64-bit real: 32-bit integers, unsigned integers and Unix
    // times in milliseconds are all exact in it.
    template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) SaveValue(T n)
        : v_(static_cast<double>(n)) {}
    SaveValue(const char* s) : v_(std::string(s)) {}
    SaveValue(std::string s) : v_(std::move(s)) {}
    SaveValue(List l) : v_(std::move(l)) {}
    SaveValue(VI v) : v_(std::move(v)) {}
    SaveValue(VS v) : v_(std::move(v)) {}
    SaveValue(VB v) : v_(std::move(v)) {}
    SaveValue(VN v) : v_(std::move(v)) {}
    SaveValue(VUI v) : v_(std::move(v)) {}
    SaveValue(VVI v) : v_(std::move(v)) {}
    SaveValue(VVS v) : v_(std::move(v)) {}
    SaveValue(VVB v) : v_(std::move(v)) {}
    SaveValue(VVN v) : v_(std::move(v)) {}
    SaveValue(VVUI v) : v_(std::move(v)) {}

    static SaveValue undefined() { return {}; }

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isUndefined() const { return kind() == Kind::Undefined; }
    bool isNull() const { return kind() == Kind::Null; }
    // Null or undefined: what the flush deletes.
    bool isNullish() const { return isUndefined() || isNull(); }
    bool isBool() const { return kind() == Kind::Boolean; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isList() const { return kind() == Kind::List; }
    bool isVector() const { return kind() >= Kind::VI; }
    bool isNestedVector() const { return kind() >= Kind::VVI; }
    // The untyped list and the ten vector kinds; everything else is plain.
    bool isArray() const { return kind() >= Kind::List; }

    // T is one of bool, double, std::string, List or a vector kind. as() on another kind
    // is a programmer error and throws.
    template <class T>
    bool is() const {
        return std::holds_alternative<T>(v_);
    }
    template <class T>
    T& as() {
        return std::get<T>(v_);
    }
    template <class T>
    const T& as() const {
        return std::get<T>(v_);
    }
    template <class T>
    T* getIf() {
        return std::get_if<T>(&v_);
    }
    template <class T>
    const T* getIf() const {
        return std::get_if<T>(&v_);
    }

    // The script conversions the readers of save keys rely on, since plain numbers come
    // back from the database as texts: Number(x), int(x), uint(x), String(x), Boolean(x).
    // undefined gives NaN, 0, "undefined" and false; null 0, 0, "null" and false.
    double toNumber() const;
    std::int32_t toInt() const;
    std::uint32_t toUint() const;
    std::string toText() const;
    bool toBool() const;

    // Same kind and the same content through every level (a list holding the text "5"
    // differs from one holding the number 5). NaN equals NaN here: two lists that were
    // written alike are alike.
    bool operator==(const SaveValue& other) const;

    // A digest of a value's kind and content: values that are equal (==) have the same
    // fingerprint, and values that differ have different ones but by a chance too small to
    // matter (128 bits). The store keeps a list's fingerprint, not a second copy of it.
    struct Fingerprint {
        Kind kind = Kind::Undefined;
        std::uint64_t a = 0, b = 0;
        bool operator==(const Fingerprint&) const = default;
    };
    Fingerprint fingerprint() const;

    // The flush's test of two plain values: equal when they are the same value of the same
    // type, or when they give the same number after a Boolean becomes 1 or 0 and a text the
    // number it reads as (the empty text reads 0). Two texts are compared as texts. NaN
    // equals nothing. Not for lists.
    static bool looselyEquals(const SaveValue& a, const SaveValue& b);

  private:
    std::variant<Undefined, std::nullptr_t, bool, double, std::string, List, VI, VS, VB, VN, VUI, VVI, VVS,
                 VVB, VVN, VVUI>
        v_;
};

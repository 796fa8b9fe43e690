/*
 * Converts a value whose kind is known only at run time to a number, integer, text or truth value,
 * and compares and fingerprints it. Lists have no numeric rule of their own: they become
 * comma-joined text first, and that text is then read as a number, which the integer conversions
 * narrow further. Strict equality and the fingerprint form a pair that must treat NaN, zero and
 * kind alike, so a change to one needs the matching change in the other. Loose equality stands
 * apart and compares across kinds by converting.
 */
#include "system/SaveValue.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>

#include "engine/text/NumberText.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Unlike plain ==, NaN matches NaN here; otherwise a value holding NaN would differ from its own
// copy.
bool sameReal(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Fallback for what needs no special care with doubles. An untyped list lands here too, but its
// vector comparison calls SaveValue::operator== per element, so a NaN inside it still matches.
template <class V>
bool sameElements(const V& a, const V& b) {
    return a == b;
}

bool sameElements(const SaveValue::VN& a, const SaveValue::VN& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!sameReal(a[i], b[i])) return false;
    return true;
}

// Has to stay below the overload for VN: declared earlier, its inner call would pick the template
// and compare NaN as unequal.
bool sameElements(const SaveValue::VVN& a, const SaveValue::VVN& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!sameElements(a[i], b[i])) return false;
    return true;
}

// A list's text as the script runtime's toString gives it: elements joined by commas,
// undefined and null in an untyped list as nothing, null in a vector of texts as "null".
std::string joinText(const SaveValue& v);

// Nullish is tested first because toText would give "undefined" or "null". Nested lists lose their
// brackets, so [1, [2, 3]] joins to "1,2,3".
std::string elementJoinText(const SaveValue& e) {
    if (e.isNullish()) return "";
    if (e.isArray()) return joinText(e);
    return e.toText();
}

template <class V, class F>
std::string joinWith(const V& items, F text) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Goes by the index, not by whether out is still empty, so an empty first element keeps
        // its comma: [null, 1] gives ",1".
        if (i) out += ',';
        out += text(items[i]);
    }
    return out;
}

std::string joinText(const SaveValue& v) {
    using K = SaveValue::Kind;
    // A double holds every 32-bit integer exactly, signed or unsigned, so one lambda serves the
    // integer and real vectors.
    auto num = [](double d) { return rt::numberToString(d); };
    auto text = [](const std::optional<std::string>& s) { return s ? *s : std::string("null"); };
    auto boolean = [](bool b) { return std::string(b ? "true" : "false"); };
    switch (v.kind()) {
        case K::List:
            return joinWith(v.as<SaveValue::List>(), elementJoinText);
        case K::VI:
            return joinWith(v.as<SaveValue::VI>(), num);
        case K::VUI:
            return joinWith(v.as<SaveValue::VUI>(), num);
        case K::VN:
            return joinWith(v.as<SaveValue::VN>(), num);
        case K::VS:
            return joinWith(v.as<SaveValue::VS>(), text);
        case K::VB:
            return joinWith(v.as<SaveValue::VB>(), boolean);
        case K::VVI:
            return joinWith(v.as<SaveValue::VVI>(), [&](const auto& in) { return joinWith(in, num); });
        case K::VVUI:
            return joinWith(v.as<SaveValue::VVUI>(), [&](const auto& in) { return joinWith(in, num); });
        case K::VVN:
            return joinWith(v.as<SaveValue::VVN>(), [&](const auto& in) { return joinWith(in, num); });
        case K::VVS:
            return joinWith(v.as<SaveValue::VVS>(), [&](const auto& in) { return joinWith(in, text); });
        case K::VVB:
            return joinWith(v.as<SaveValue::VVB>(), [&](const auto& in) { return joinWith(in, boolean); });
        // Scalars go back to toText, whose own default comes here. A new list kind therefore needs
        // a case above, or the two would call each other without end.
        default:
            return v.toText();
    }
}

}  // namespace

// Undefined becomes NaN but null becomes 0. A list holding just 7 joins to "7" and is read as that
// text would be.
double SaveValue::toNumber() const {
    switch (kind()) {
        case Kind::Undefined:
            return NaN;
        case Kind::Null:
            return 0;
        case Kind::Boolean:
            return as<bool>() ? 1 : 0;
        case Kind::Number:
            return as<double>();
        case Kind::Text:
            return rt::toNumber(as<std::string>());
        default:
            return rt::toNumber(joinText(*this));
    }
}

std::int32_t SaveValue::toInt() const {
    return rt::toInt32(toNumber());
}

std::uint32_t SaveValue::toUint() const {
    return rt::toUint32(toNumber());
}

std::string SaveValue::toText() const {
    switch (kind()) {
        case Kind::Undefined:
            return "undefined";
        case Kind::Null:
            return "null";
        case Kind::Boolean:
            return as<bool>() ? "true" : "false";
        case Kind::Number:
            return rt::numberToString(as<double>());
        case Kind::Text:
            return as<std::string>();
        default:
            return joinText(*this);
    }
}

// Text is judged by its length alone, so "0" is true, and a list is true even when empty.
bool SaveValue::toBool() const {
    switch (kind()) {
        case Kind::Undefined:
        case Kind::Null:
            return false;
        case Kind::Boolean:
            return as<bool>();
        case Kind::Number: {
            double d = as<double>();
            return d != 0 && !std::isnan(d);
        }
        case Kind::Text:
            return !as<std::string>().empty();
        default:
            return true;
    }
}

bool SaveValue::operator==(const SaveValue& other) const {
    // Kinds must match before contents are looked at: a VI and a VN both holding 1 are unequal.
    // The std::get below relies on this, as it throws if the other variant holds a different type.
    if (kind() != other.kind()) return false;
    return std::visit(
        [&](const auto& mine) -> bool {
            using T = std::decay_t<decltype(mine)>;
            const T& theirs = std::get<T>(other.v_);
            if constexpr (std::is_same_v<T, double>)
                return sameReal(mine, theirs);
            else if constexpr (std::is_same_v<T, Undefined> || std::is_same_v<T, std::nullptr_t>)
                return true;
            else
                return sameElements(mine, theirs);
        },
        v_);
}

namespace {

// Two independent 64-bit lanes fed 64-bit words (rounds in the manner of xxHash64, one lane
// seeded and rotated differently), mixed thoroughly only at the end.
class Digest {
  public:
    // Each step depends on the state left by the last, so the order of the words counts. One lane
    // takes the word in by addition, the other by xor.
    void word(std::uint64_t w) {
        a_ = rotl(a_ + w * P2, 31) * P1;
        b_ = rotl(b_ ^ (w * P4), 27) * P3 + P5;
    }
    void real(double d) {
        // Alike as == has them: one NaN, one zero.
        if (std::isnan(d)) d = NaN;
        // -0.0 equals 0 yet has its sign bit set, so its raw bits would give two equal values
        // different digests.
        if (d == 0) d = 0;
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        word(bits);
    }
    void text(std::string_view t) {
        // The length goes first so that neighbouring texts can't run together: "ab", "c" and "a",
        // "bc" differ. It also tells a short text from one that ends in zero bytes, which the
        // padded tail alone could not.
        word(t.size());
        std::size_t i = 0;
        for (; i + 8 <= t.size(); i += 8) {
            std::uint64_t w;
            std::memcpy(&w, t.data() + i, 8);
            word(w);
        }
        // Takes the last 0 to 7 bytes, padded with zeros. A text of 8 bytes feeds its length, one
        // full word and a zero tail.
        std::uint64_t tail = 0;
        std::memcpy(&tail, t.data() + i, t.size() - i);
        word(tail);
    }
    std::uint64_t a() const { return avalanche(a_); }
    std::uint64_t b() const { return avalanche(b_ ^ P1); }

  private:
    static constexpr std::uint64_t P1 = 0x9e3779b185ebca87ull;
    static constexpr std::uint64_t P2 = 0xc2b2ae3d27d4eb4full;
    static constexpr std::uint64_t P3 = 0x165667b19e3779f9ull;
    static constexpr std::uint64_t P4 = 0x85ebca77c2b2ae63ull;
    static constexpr std::uint64_t P5 = 0x27d4eb2f165667c5ull;
    // r must lie between 1 and 63, since a shift by 64 is undefined.
    static std::uint64_t rotl(std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }
    static std::uint64_t avalanche(std::uint64_t x) {
        x ^= x >> 30;
        x *= 0xbf58476d1ce4e5b9ull;
        x ^= x >> 27;
        x *= 0x94d049bb133111ebull;
        return x ^ (x >> 31);
    }
    std::uint64_t a_ = 0x243f6a8885a308d3ull;
    std::uint64_t b_ = 0x13198a2e03707344ull;
};

void digestValue(const SaveValue& v, Digest& d);

void digestCell(double x, Digest& d) {
    d.real(x);
}
void digestCell(bool x, Digest& d) {
    d.word(x ? 1 : 0);
}
void digestCell(const std::optional<std::string>& s, Digest& d) {
    // The presence flag keeps a null text apart from an empty one.
    d.word(s ? 1 : 0);
    if (s) d.text(*s);
}
void digestCell(const SaveValue& e, Digest& d) {
    digestValue(e, d);
}
template <class E>
void digestCell(const std::vector<E>& cells, Digest& d) {
    // The count marks where each inner vector ends, so [[1], [2]] and [[1, 2]] feed different
    // words.
    d.word(cells.size());
    if constexpr (std::is_same_v<E, std::int32_t> || std::is_same_v<E, std::uint32_t>) {
        // Two cells to a word.
        std::size_t i = 0;
        for (; i + 2 <= cells.size(); i += 2)
            d.word(static_cast<std::uint32_t>(cells[i]) |
                   (std::uint64_t{static_cast<std::uint32_t>(cells[i + 1])} << 32));
        // An odd last cell gets its own word: 1, 2, 3 feeds the count 3, then 0x0000000200000001,
        // then 3.
        if (i < cells.size()) d.word(static_cast<std::uint32_t>(cells[i]));
    } else {
        for (const auto& c : cells) digestCell(c, d);
    }
}

void digestValue(const SaveValue& v, Digest& d) {
    // Keeps equal contents of different kinds apart, as == does. The enum's numeric value enters
    // the digest, so reordering Kind changes the fingerprints.
    d.word(static_cast<std::uint64_t>(v.kind()));
    using K = SaveValue::Kind;
    // There is no default, so a new kind without a case would feed only its kind, and all its
    // values would share one fingerprint.
    switch (v.kind()) {
        case K::Undefined:
        case K::Null:
            break;
        case K::Boolean:
            digestCell(v.as<bool>(), d);
            break;
        case K::Number:
            d.real(v.as<double>());
            break;
        case K::Text:
            d.text(v.as<std::string>());
            break;
        case K::List:
            digestCell(v.as<SaveValue::List>(), d);
            break;
        case K::VI:
            digestCell(v.as<SaveValue::VI>(), d);
            break;
        case K::VS:
            digestCell(v.as<SaveValue::VS>(), d);
            break;
        case K::VB:
            digestCell(v.as<SaveValue::VB>(), d);
            break;
        case K::VN:
            digestCell(v.as<SaveValue::VN>(), d);
            break;
        case K::VUI:
            digestCell(v.as<SaveValue::VUI>(), d);
            break;
        case K::VVI:
            digestCell(v.as<SaveValue::VVI>(), d);
            break;
        case K::VVS:
            digestCell(v.as<SaveValue::VVS>(), d);
            break;
        case K::VVB:
            digestCell(v.as<SaveValue::VVB>(), d);
            break;
        case K::VVN:
            digestCell(v.as<SaveValue::VVN>(), d);
            break;
        case K::VVUI:
            digestCell(v.as<SaveValue::VVUI>(), d);
            break;
    }
}

}  // namespace

// Values equal under == get equal fingerprints. The reverse is only very likely, as different
// contents can collide.
SaveValue::Fingerprint SaveValue::fingerprint() const {
    Digest d;
    digestValue(*this, d);
    return Fingerprint{kind(), d.a(), d.b()};
}

bool SaveValue::looselyEquals(const SaveValue& a, const SaveValue& b) {
    // Settled before any conversion, because null would turn into 0 and then equal the number 0.
    // Undefined and null equal each other and nothing else.
    if (a.isNullish() || b.isNullish()) return a.isNullish() && b.isNullish();
    if (a.isText() && b.isText()) return a.as<std::string>() == b.as<std::string>();
    if (a.isBool() && b.isBool()) return a.as<bool>() == b.as<bool>();
    // What remains is compared as numbers, so true equals 1, and two lists are compared by the
    // numbers their joined texts give, not element by element.
    double x = a.toNumber();
    double y = b.toNumber();
    return x == y;  // false when either is NaN
}

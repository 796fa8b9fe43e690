#pragma once
// What StatusManager's rule families share: the log lines, the checked element of a fixed vector,
// clamping, and a stored value read as a number. Only the StatusManager*.cpp files include it.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corvane/core/Log.h"
#include "system/SaveValue.h"

namespace statusShared {

inline constexpr int INT_TOP = std::numeric_limits<int>::max();

inline void logInfo(std::string_view text) {
    corvane::Log::logInfo("StatusManager", text);
}

inline void logWarning(std::string_view text) {
    corvane::Log::logWarning("StatusManager", text);
}

// A plain value as a number the way the readers convert it (a text by its number, the empty
// text as 0, a Boolean as 1 or 0); nothing for a list, null, undefined or a non-number.
inline std::optional<double> plainNumber(const SaveValue& v) {
    if (!(v.isNumber() || v.isText() || v.isBool())) return std::nullopt;
    const double d = v.toNumber();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

// The element of a fixed vector at index, or nothing (with a log line) when the index lies
// outside it: a number from a table or a caller that the vector does not hold.
template <class T>
T* elementAt(std::vector<T>& v, int index, std::string_view op) {
    if (index < 0 || static_cast<std::size_t>(index) >= v.size()) {
        logWarning(std::string(op) + "() @ index " + std::to_string(index) + " is outside 0.." +
                   std::to_string(static_cast<long long>(v.size()) - 1) + "; ignored");
        return nullptr;
    }
    return &v[static_cast<std::size_t>(index)];
}

template <class T>
const T* elementAt(const std::vector<T>& v, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= v.size()) return nullptr;
    return &v[static_cast<std::size_t>(index)];
}

inline int clampInt(long long v, long long lo, long long hi) {
    return static_cast<int>(std::clamp(v, lo, hi));
}

}  // namespace statusShared

#pragma once
// Time spans and the waits until the next refresh of periodic rewards, with a few list,
// depth-sorting and bitmap-slicing helpers. Dates are Unix milliseconds; the refresh times
// follow the device's local clock.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "corvane/utility/ArrayUtil.h"
#include "engine/geom/Geom.h"

namespace rt {
class Bitmap;
class BitmapData;
class Calendar;
class Clock;
class DisplayObject;
class DisplayObjectContainer;
class Random;
}  // namespace rt

class Utility {
  public:
    // Whole seconds to the next local 12:00 (before noon) or 00:00 (from noon on), real seconds
    // across a daylight-saving change.
    static int64_t getNextRefreshTime(const rt::Clock& clock, const rt::Calendar& calendar);
    // Whole seconds to the next local 00:00.
    static int64_t getNextRefreshTime2(const rt::Clock& clock, const rt::Calendar& calendar);
    // Whole 24-hour periods from start to end; -1 when end is before start.
    static int64_t getElapsedDay(int64_t startDate, int64_t endDate);
    // Hours (not limited to 24), minutes and seconds of end - start; zeros when end is before start.
    static std::array<int64_t, 3> getTimeBetween(int64_t startDate, int64_t endDate);
    static double _abs2pt(double val1, double val2);
    static double _absXY(const rt::Point& first, const rt::Point& second);

    // Decimal digits of |num|: trunc(log10(|num|)) + 1, so 0 gives 1.
    static int getDigit(double num);
    // The integer part grouped by commas, then the fraction of val's text unchanged.
    static std::string numberFormat_precise(double val);
    // A new list of the elements 0 to size() - 1 of anything indexed like a list.
    template <class List>
    static auto toArray(const List& value) {
        std::vector<std::remove_cvref_t<decltype(value[0])>> out;
        out.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) out.push_back(value[i]);
        return out;
    }
    // A shuffled copy: an element at a uniformly drawn index of those left is taken out and
    // appended until none is left.
    template <class T>
    static std::vector<T> shuffle(rt::Random& random, const std::vector<T>& data);
    template <class T>
    static T clone(const T& source) {
        return corvane::ArrayUtil::clone(source);
    }
    // A quarter turn clockwise: row c is column c read from the last row up. Elements become
    // whole numbers; rows must have equal length.
    static std::vector<std::vector<int>> around2dArray(const std::vector<std::vector<double>>& data);
    // A quarter turn anticlockwise: row k is column m - 1 - k read from the first row down.
    static std::vector<std::vector<int>> around2dArrayReverse(const std::vector<std::vector<double>>& data);

    // Restacks the listed children of stage by y: the depth indexes they hold are dealt out
    // again, the smallest to the one highest on the screen, so lower objects come in front.
    // Other children keep their places. Equal y keeps the list's order.
    static void sortY(const std::vector<rt::DisplayObject*>& objList, rt::DisplayObjectContainer& stage);
    // x_num x y_num pictures of (width / x_num) x (height / y_num), row by row from the top, each
    // a smoothed bitmap of new pixels placed at its rectangle's position.
    static std::vector<std::shared_ptr<rt::Bitmap>> bitmapSlicer(const rt::BitmapData& bmd, int x_num = 4,
                                                                 int y_num = 4);
    // mc drawn into a clear bitmap of _width x _height, clipped to it, then sliced.
    static std::vector<std::shared_ptr<rt::Bitmap>> mcSlicer(const rt::DisplayObject& mc, double _width,
                                                             double _height, int x_num = 4, int y_num = 4);
};

template <class T>
std::vector<T> Utility::shuffle(rt::Random& random, const std::vector<T>& data) {
    std::vector<T> left = data;
    std::vector<T> out;
    out.reserve(left.size());
    while (!left.empty()) {
        const auto i = static_cast<std::size_t>(random.next() * static_cast<double>(left.size()));
        out.push_back(std::move(left[i]));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return out;
}

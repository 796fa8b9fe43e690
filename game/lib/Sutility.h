#pragma once
// Older static helpers kept beside Tutility: countdown, rounding, distance and amount texts,
// date parts, text shortening, Bézier point lists, comparisons for sorting and shuffles,
// colour tints, bitmap filters and slices, sharing a picture, and starting or stopping child
// clips.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/MyUtil.h"
#include "corvane/utility/ArrayUtil.h"
#include "engine/geom/Geom.h"

class BaseSharedObject;
class Main;
class MyShare;

namespace rt {
class Bitmap;
class BitmapData;
class Calendar;
class Clock;
class DisplayObject;
class DisplayObjectContainer;
class Random;
class TextField;
}  // namespace rt

class Sutility {
  public:
    // The waiting time of the gacha machines: the same MM:SS text as Tutility::secHenkanMinSec.
    static std::string secHenkan(double _seconds);

    // |x| by bit operations, so -2^31 stays -2^31.
    static int32_t single_abs(int32_t _x);
    // Rounds to _keta decimals, halves away from zero: 1.25 gives 1.3, -1.25 gives -1.3.
    static double ketaMarume(double _num, int _keta);
    // The same for the number at the start of a text.
    static double ketaMarume_str(std::string_view _num, int _keta);
    static int getKeta(double num);
    // 999 gives "999m", 1050 gives "1.050km".
    static std::string kyoriHenkan(double _kyori);

    // Amounts cut to three decimals in groups of thousands with a unit letter, "A" below 1000:
    // 1234567 gives "1.234" and unit C. The first two put the unit in a coloured font tag.
    static std::string getMoneyString(double tmp);
    // As getMoneyString, but decimals ending in 99 round up: 1199 gives "1.200".
    static std::string getMoneyStringMarume(double tmp);
    // As getMoneyString with the bare letter, and without ".000": 1000 gives "1B".
    static std::string getMoneyStringText(double tmp);

    struct DayData {
        int year = 0;
        int month = 0;  // 1 to 12
        int day = 0;
        std::string weekday;  // "日" to "土"
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
        int milliseconds = 0;
    };
    // Now on the local clock; with _heisei other than 0 the year is year mod 1000 + 12.
    static DayData getDayData(const rt::Clock& clock, const rt::Calendar& calendar, int _heisei = 0);
    // The same values with their Japanese units, without zero fill: "西暦2026年", "1月" ...
    static std::array<std::string, 8> getDayDataTXT(const rt::Clock& clock, const rt::Calendar& calendar,
                                                    int _heisei = 0);

    // Counts a new login day in the save key "last_login" (count, year, month 1 to 12, day of
    // the last counted local date): true when today is later than the stored date, or when the
    // key is new (count 1). The store is not flushed. The Main form reads the runtime's clock.
    static bool getLoginBounus(Main& _main);
    static bool getLoginBounus(BaseSharedObject& so, const rt::Clock& clock, const rt::Calendar& calendar);

    // _flg 1 gives the text in lower case, any other value in upper case (full Unicode case
    // mapping: full-width letters change too, "ß" upper-cased is "SS").
    static std::string changeMoziSize(std::string_view _str, int _flg);
    // "@" and "＠" become CR, a line break in a text field.
    static std::string kaigyo_henkan(std::string_view _str);
    // A text of more than maxMozisu UTF-16 units keeps that many and gets "…".
    static std::string trimingText_mozisu(std::string_view _txt, std::size_t maxMozisu = 13);

    // Points along the quadratic Bézier curve from _start over _chukei to _end. Entry 0 is
    // empty; entries 1 to n, n = trunc(fps x _time), are the points at t = 1/n, 2/n ... 1
    // (t summed step by step, so the last is the end point up to rounding). Empty for n <= 0.
    // The first form takes fps from the application root.
    using BezPoints = std::vector<std::optional<rt::Point>>;
    static BezPoints QuadraticBezPoint(const rt::Point& _start, const rt::Point& _chukei,
                                       const rt::Point& _end, double _time);
    static BezPoints QuadraticBezPoint(const rt::Point& _start, const rt::Point& _chukei,
                                       const rt::Point& _end, double _time, double fps);
    // An easing-out path: entry 0 empty, then while trunc(d) > 0 (d from |_end - _start|),
    // d shrinks by 15 % and the point at u = d / |_end - _start| is appended, weighted
    // u^2 to the start and (1 - u)^2 to the end, so the steps shrink toward the end.
    static BezPoints QuadraticBezPoint_Accel(const rt::Point& _start, const rt::Point& _chukei,
                                             const rt::Point& _end);
    // _center x p1 + (1 - _center) x p2: 1 gives p1, 0 gives p2.
    static rt::Point point_center(const rt::Point& p1, const rt::Point& p2, double _center = 0.5);

    static double VectorSortNumber(double prev, double next);
    // The first difference of UTF-16 units, a missing unit counting as 0; equal texts give 0.
    static int VectorSortString(std::string_view prev, std::string_view next);
    // Two names that differ only in their trailing serial numbers compare by those numbers
    // ("魚2" before "魚10"); any other pair in the Japanese locale's order.
    static double VectorSortSerialNumberString(std::string_view prev, std::string_view next);

    // Each text once, in the order of its first occurrence.
    static std::vector<std::string> getUniqueArray(const std::vector<std::string>& _array);
    // Numbers are compared by their texts.
    static std::vector<std::string> getUniqueArray(const std::vector<double>& _array);

    // A Fisher-Yates shuffled copy; the input stays unchanged.
    template <class T>
    static std::vector<T> shuffle_return_array(rt::Random& random, const std::vector<T>& list);
    // The element at a random position from 1 to length - 1 of a shuffled copy. Throws
    // std::invalid_argument for fewer than two elements.
    template <class T>
    static T shuffle_return_int(rt::Random& random, const std::vector<T>& list);

    // Shortens a one-line field with "..." until its text fits the box (defaultFontSize guides
    // the first, coarse cut of a text far too long).
    static void trimmingText(rt::TextField& textField, double defaultFontSize = 12);

    // The tint of Tutility::changeColor for one of the colour names of color_str; false, and
    // nothing changed, for any other name.
    static bool changeColor(rt::DisplayObject& _mc, std::string_view _str, double lightness);
    // Opaque white where the source's blue channel is 0, opaque black elsewhere.
    static std::shared_ptr<rt::BitmapData> threshold_filter(const rt::BitmapData& s);
    // Transparent where the source's blue channel is 0, opaque black elsewhere.
    static std::shared_ptr<rt::BitmapData> threshold_filter_toumei(const rt::BitmapData& s);
    // Visible pixels become grey, the mean of their channels cut to a whole number; alpha stays.
    static std::shared_ptr<rt::BitmapData> grayscale_filter(const rt::BitmapData& s);
    // Utility::bitmapSlicer without defaults.
    static std::vector<std::shared_ptr<rt::Bitmap>> getSliceBmpList(const rt::BitmapData& _bmd,
                                                                    int _bunkatu_x, int _bunkatu_y);
    // A photoW x photoH picture centred on (photoX, photoY) of _parent, on black, saved as PNG
    // bytes with MyFile::write_new to the file hozonStr of the storage directory (a bare name:
    // a path throws std::invalid_argument). Whether the file exists afterwards.
    static bool toru_camera(const rt::DisplayObject& _parent, double photoX, double photoY, double photoW,
                            double photoH, const std::string& hozonStr);
    // _target drawn into a _width x _height picture on opaque white, its origin at the
    // picture's centre, clipped and smoothed, shared with the text _msg, " ", CR, "#" and the
    // game's name. The first form shares through the root's share service.
    static void tw_photo(const rt::DisplayObject& _target, std::string_view _msg, double _width,
                         double _height);
    static void tw_photo(MyShare& share, std::string_view appName, const rt::DisplayObject& _target,
                         std::string_view _msg, double _width, double _height);
    // Every clip below obj, through clips only, goes to frame 2 and plays (obj itself stays).
    static void childStart(rt::DisplayObjectContainer& obj);
    // Every such clip stops.
    static void childStop(rt::DisplayObjectContainer& obj);

    static constexpr std::array<std::string_view, 7> color_str = {"黒", "赤", "青", "黄", "緑", "紫", "茶"};
    static constexpr std::array<std::string_view, 7> color_code = {
        "0x000000", "0xFF0000", "0x0000FF", "0xFFFF00", "0x008000", "0x800080", "0xA52A2A"};
    static constexpr std::array<std::string_view, 7> ary = {"日", "月", "火", "水", "木", "金", "土"};
};

template <class T>
std::vector<T> Sutility::shuffle_return_array(rt::Random& random, const std::vector<T>& list) {
    std::vector<T> source = list;
    return corvane::ArrayUtil::shuffle(random, source, true);
}

template <class T>
T Sutility::shuffle_return_int(rt::Random& random, const std::vector<T>& list) {
    if (list.size() < 2)
        throw std::invalid_argument("shuffle_return_int() @ at least two elements are needed");
    const std::vector<T> shuffled = shuffle_return_array(random, list);
    const int last = static_cast<int>(shuffled.size()) - 1;
    return shuffled[static_cast<std::size_t>(MyUtil::xGetRandom(random, 1, last))];
}

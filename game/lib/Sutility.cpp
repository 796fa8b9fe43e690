/*
 * Collects stateless helpers for the rest of the game: number, distance, date and money texts,
 * text trimming, comparison functions, curve points, bitmap filters, clip control, photos and the
 * daily login check. Most work only on their arguments. The overloads without explicit services
 * fetch them from Main or the runtime and pass them to the overload that does the work, so the
 * logic can be run with a chosen clock, frame rate or share service. Money texts all go through
 * moneyString(), where a Form selects rounding and markup. The login check alone keeps state, in
 * the last_login entry of the shared object it is given.
 */
#include "lib/Sutility.h"

#include <cmath>
#include <unordered_set>

#include "Main.h"
#include "common/MyFile.h"
#include "engine/core/Calendar.h"
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/MovieClip.h"
#include "engine/display/PngCodec.h"
#include "engine/display/TextField.h"
#include "engine/text/Collation.h"
#include "engine/text/NumberText.h"
#include "engine/text/Utf16.h"
#include "lib/Tutility.h"
#include "lib/Utility.h"
#include "system/BaseSharedObject.h"
#include "system/MainShori.h"
#include "system/Utils/MyShare.h"

namespace {

// 999.999 in unit 25, that is 999.999 times 10 to the 75th: the largest amount shown in the single
// letters A to Z.
constexpr double kCap = 9.99999e77;
// Not 1/3: the extra digit puts exactly 1000^k into group k.
constexpr double syousu = 0.33333333333334;
constexpr std::string_view _color = "#E27C4E";
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Unit k: A to Z, then AA to ZZ.
std::string myTani(int k) {
    const auto letter = kLetters.substr(static_cast<std::size_t>(k % 26), 1);
    return k < 26 ? std::string(letter) : std::string(letter) + std::string(letter);
}

// Plain and Marume put the unit in a coloured font tag after a space, so their text needs a field
// that reads markup. Text appends the bare letter and drops a ".000". Marume also rounds a
// trailing 99 up.
enum class Form { Plain, Marume, Text };

std::string unit(Form form, int g) {
    if (form == Form::Text) return myTani(g);
    std::string out = " <font color='";
    out += _color;
    out += "'>";
    out += myTani(g);
    out += "</font>";
    return out;
}

std::string pad3(long long v) {
    std::string s = std::to_string(v);
    if (s.size() < 3) s.insert(0, 3 - s.size(), '0');
    return s;
}

// Splits the amount into groups of three digits and shows the top group, three decimals and the
// letter of the group. In the Text form 1234567 is group 2, scaled to 1.234567, cut to 1.234 and
// shown as "1.234C". Group 0 has a letter too, so 500 becomes "500A".
std::string moneyString(double tmp, Form form) {
    if (tmp >= kCap) return std::string("999.999").append(unit(form, 25));

    std::string fraction;
    if (tmp < 1000) {
        const std::string text = rt::numberToString(tmp);
        const std::size_t dot = text.find('.');
        // Below 1000 the decimals are cut from the number's own text, the point and at most three
        // digits, so 12.3456 keeps ".345". They are appended after the whole part further down.
        if (dot != std::string::npos) fraction = text.substr(dot, 4);
    }

    // Amounts below 1 are set to group 0 directly, since their logarithm is negative, or undefined
    // for 0 and less.
    int g = tmp < 1 ? 0 : static_cast<int>(std::trunc(std::log10(tmp) * syousu));
    if (g > 0) tmp /= std::pow(10.0, 3 * g);

    std::string out;
    if (g != 0) {
        const std::string text = rt::numberToString(std::trunc(tmp * 1000) / 1000);
        const std::size_t dot = text.find('.');
        long long w = std::stoll(text.substr(0, dot));
        std::string digits = dot == std::string::npos ? std::string() : text.substr(dot + 1);
        // The number's text drops trailing zeros, so 1.5 gives "5", which is filled up to "500".
        digits.resize(3, '0');

        auto carry = [&] {
            digits = "000";
            // 999999 is 999.999 in group 1; the carry makes 1000 of it, which is written as 1.000
            // in group 2.
            if (++w == 1000) {
                w = 1;
                ++g;
            }
        };
        if (form == Form::Marume) {
            if (digits == "999") {
                // In the last group there is no higher single letter to carry into, so 999 stays.
                if (g < 25) carry();
            } else if (digits.ends_with("99")) {
                // Rounds up a trailing 99 only: "599" becomes "600", while "598" stays. The 999
                // case is handled before, so the result still has three digits.
                digits = pad3(std::stoll(digits) + 1);
            }
        } else if (digits == "999") {
            carry();
        }
        out = std::to_string(w);
        if (form != Form::Text || digits != "000") out += "." + digits;
    } else {
        out = rt::numberToString(std::trunc(tmp));
    }
    out += fraction;
    return out + unit(form, g);
}

}  // namespace

std::string Sutility::secHenkan(double _seconds) {
    return Tutility::secHenkanMinSec(_seconds);
}

// Absolute value without a branch. The mask is 0 for a positive number and all ones for a negative
// one: for -5 the exclusive or gives 4, and subtracting the mask adds 1, giving 5. The unsigned
// arithmetic avoids signed overflow; the smallest int32_t has no positive counterpart and comes
// back unchanged.
int32_t Sutility::single_abs(int32_t _x) {
    const auto mask = static_cast<uint32_t>(_x >> 31);
    return static_cast<int32_t>((static_cast<uint32_t>(_x) ^ mask) - mask);
}

// Rounds halves away from zero, the same on both sides: with 0 digits 2.5 gives 3 and -2.5 gives
// -3. A negative _keta rounds to tens or hundreds.
double Sutility::ketaMarume(double _num, int _keta) {
    const double p = std::pow(10.0, _keta);
    return _num > 0 ? std::floor(_num * p + 0.5) / p : std::ceil(_num * p - 0.5) / p;
}

double Sutility::ketaMarume_str(std::string_view _num, int _keta) {
    return ketaMarume(rt::parseFloat(_num), _keta);
}

int Sutility::getKeta(double num) {
    return Utility::getDigit(num);
}

// Fractions of a metre are cut off. 999.9 gives "999m" and 12345 gives "12.345km"; the padding
// keeps 1005 as "1.005km" instead of "1.5km". Negative distances stay in metres.
std::string Sutility::kyoriHenkan(double _kyori) {
    const auto m = static_cast<long long>(std::trunc(_kyori));
    const long long k = m / 1000;
    if (m < 1000) return std::to_string(m) + "m";
    std::string out = std::to_string(k);
    out += '.';
    out += pad3(m - 1000 * k);
    out += "km";
    return out;
}

std::string Sutility::getMoneyString(double tmp) {
    return moneyString(tmp, Form::Plain);
}

std::string Sutility::getMoneyStringMarume(double tmp) {
    return moneyString(tmp, Form::Marume);
}

std::string Sutility::getMoneyStringText(double tmp) {
    return moneyString(tmp, Form::Text);
}

Sutility::DayData Sutility::getDayData(const rt::Clock& clock, const rt::Calendar& calendar, int _heisei) {
    const rt::DateParts p = calendar.toParts(clock.unixMs());
    DayData d;
    // With _heisei other than 0 the year is counted in the era: 2019 gives 19 + 12 = 31.
    d.year = _heisei != 0 ? p.year % 1000 + 12 : p.year;
    // The calendar counts months from 0, DayData from 1.
    d.month = p.month + 1;
    d.day = p.day;
    d.weekday = std::string(ary[static_cast<std::size_t>(p.weekday)]);
    d.hours = p.hours;
    d.minutes = p.minutes;
    d.seconds = p.seconds;
    d.milliseconds = p.milliseconds;
    return d;
}

std::array<std::string, 8> Sutility::getDayDataTXT(const rt::Clock& clock, const rt::Calendar& calendar,
                                                   int _heisei) {
    const DayData d = getDayData(clock, calendar, _heisei);
    std::string era = _heisei != 0 ? "平成" : "西暦";
    return {era + std::to_string(d.year) + "年", std::to_string(d.month) + "月",
            std::to_string(d.day) + "日",        d.weekday + "曜日",
            std::to_string(d.hours) + "時",      std::to_string(d.minutes) + "分",
            std::to_string(d.seconds) + "秒",    std::to_string(d.milliseconds) + "ミリ秒"};
}

// Turns each half-width or full-width at sign into a carriage return. Walking byte by byte is
// sound in UTF-8, because neither sign's bytes can match in the middle of another character.
std::string Sutility::kaigyo_henkan(std::string_view _str) {
    std::string out;
    out.reserve(_str.size());
    constexpr std::string_view fullWidthAt = "＠";
    for (std::size_t i = 0; i < _str.size();) {
        if (_str[i] == '@') {
            out += '\r';
            ++i;
        } else if (_str.substr(i).starts_with(fullWidthAt)) {
            out += '\r';
            i += fullWidthAt.size();
        } else {
            out += _str[i++];
        }
    }
    return out;
}

// The limit counts UTF-16 units, not bytes. The ellipsis comes on top of it: a text of 8 units
// with a limit of 5 comes back with 6.
std::string Sutility::trimingText_mozisu(std::string_view _txt, std::size_t maxMozisu) {
    if (static_cast<std::size_t>(rt::utf16Length(_txt)) <= maxMozisu) return std::string(_txt);
    std::string out = rt::substr(_txt, 0, maxMozisu);
    return out + "…";
}

double Sutility::VectorSortNumber(double prev, double next) {
    return prev - next;
}

// Orders by UTF-16 code unit, which differs from the byte order of UTF-8 for characters outside
// the basic plane. The end of a text counts as 0, so a prefix sorts first: "ab" against "abc" is
// negative.
int Sutility::VectorSortString(std::string_view prev, std::string_view next) {
    const std::u16string a = rt::toUtf16(prev), b = rt::toUtf16(next);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const int ca = i < a.size() ? a[i] : 0, cb = i < b.size() ? b[i] : 0;
        if (ca != cb) return ca - cb;
    }
    return 0;
}

namespace {

// Where the run of ASCII digits at the end of the text begins; the text's length when there is none.
std::size_t serialStart(std::string_view s) {
    std::size_t i = s.size();
    while (i > 0 && s[i - 1] >= '0' && s[i - 1] <= '9') --i;
    return i;
}

// Summed in a double, so a long run of digits loses precision instead of overflowing an integer.
double decimalValue(std::string_view digits) {
    double v = 0;
    for (char c : digits) v = v * 10 + (c - '0');
    return v;
}

}  // namespace

// Texts with the same beginning and a number at the end are ordered by that number: "item2"
// against "item10" gives -8, where a plain text order would put "item10" first. All other pairs
// are compared by Japanese collation.
double Sutility::VectorSortSerialNumberString(std::string_view prev, std::string_view next) {
    const std::size_t a = serialStart(prev), b = serialStart(next);
    if (a < prev.size() && b < next.size() && prev.substr(0, a) == next.substr(0, b))
        return decimalValue(prev.substr(a)) - decimalValue(next.substr(b));
    // Loading the locale's order is slow; the collator is only read.
    static const rt::Collator japanese("ja-JP");
    return japanese.compare(prev, next);
}

std::string Sutility::changeMoziSize(std::string_view _str, int _flg) {
    return _flg == 1 ? rt::toLowerCase(_str) : rt::toUpperCase(_str);
}

namespace {

// The callers pass weights that add up to 1, so the point lies on the quadratic curve of the three
// points.
rt::Point bezierAt(const rt::Point& start, const rt::Point& control, const rt::Point& end, double a, double b,
                   double c) {
    return {a * start.x + b * control.x + c * end.x, a * start.y + b * control.y + c * end.y};
}

}  // namespace

// Takes the frame rate from the running Main, so the curve lasts _time seconds at one point per
// frame.
Sutility::BezPoints Sutility::QuadraticBezPoint(const rt::Point& _start, const rt::Point& _chukei,
                                                const rt::Point& _end, double _time) {
    return QuadraticBezPoint(_start, _chukei, _end, _time, Main::root().fps);
}

Sutility::BezPoints Sutility::QuadraticBezPoint(const rt::Point& _start, const rt::Point& _chukei,
                                                const rt::Point& _end, double _time, double fps) {
    // Half a second at 30 frames a second makes 15 steps and so 16 entries.
    const double steps = std::trunc(fps * _time);
    // Written as a negation so that a NaN is refused along with 0 and negative step counts.
    if (!(steps > 0)) return {};
    const auto n = static_cast<std::size_t>(steps);
    BezPoints out;
    out.reserve(n + 1);
    // Entry 0 is a placeholder without a computed point, so that the point of step i sits at index
    // i.
    out.emplace_back();
    const double dt = 1.0 / steps;
    double t = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        t += dt;
        out.emplace_back(bezierAt(_start, _chukei, _end, (1 - t) * (1 - t), 2 * t * (1 - t), t * t));
    }
    return out;
}

// Each step leaves 85 percent of the remaining distance, so the points are far apart at first and
// close up towards the end. The number of points follows from the distance: 10 units give 15
// points after the placeholder. The last one stops just short of _end, and points less than 1
// apart give the placeholder alone.
Sutility::BezPoints Sutility::QuadraticBezPoint_Accel(const rt::Point& _start, const rt::Point& _chukei,
                                                      const rt::Point& _end) {
    BezPoints out;
    out.emplace_back();
    const double D = rt::Point::distance(_start, _end);
    double d = D;
    while (std::trunc(d) > 0) {
        d *= 0.85;
        // The share still to go, falling from 1 towards 0; it therefore weights the start, where
        // the other curve function uses 1 - t.
        const double u = d / D;
        out.emplace_back(bezierAt(_start, _chukei, _end, u * u, 2 * u * (1 - u), (1 - u) * (1 - u)));
    }
    return out;
}

// _center is the weight of p1: 1 gives p1, 0 gives p2 and 0.5 the middle. Between x 0 and x 100, a
// weight of 0.25 gives 75.
rt::Point Sutility::point_center(const rt::Point& p1, const rt::Point& p2, double _center) {
    return {_center * p1.x + (1 - _center) * p2.x, _center * p1.y + (1 - _center) * p2.y};
}

// Keeps the first occurrence of each text in its original order; the set only tells whether a text
// was seen before.
std::vector<std::string> Sutility::getUniqueArray(const std::vector<std::string>& _array) {
    std::vector<std::string> out;
    std::unordered_set<std::string> seen;
    for (const auto& s : _array)
        if (seen.insert(s).second) out.push_back(s);
    return out;
}

// Numbers count as equal when their texts are equal, and the result holds those texts.
std::vector<std::string> Sutility::getUniqueArray(const std::vector<double>& _array) {
    std::vector<std::string> texts;
    texts.reserve(_array.size());
    for (double v : _array) texts.push_back(rt::numberToString(v));
    return getUniqueArray(texts);
}

// color_str and color_code run in parallel: the name's position selects the code. An unknown name
// returns false and leaves the object as it was.
bool Sutility::changeColor(rt::DisplayObject& _mc, std::string_view _str, double lightness) {
    for (std::size_t i = 0; i < color_str.size(); ++i) {
        if (color_str[i] != _str) continue;
        Tutility::changeColor(_mc, color_code[i], lightness);
        return true;
    }
    return false;
}

std::shared_ptr<rt::BitmapData> Sutility::threshold_filter(const rt::BitmapData& s) {
    auto out = std::make_shared<rt::BitmapData>(s.width(), s.height(), false, 0xFF000000);
    // 0x800000 masked with 0xFF is 0: the test is whether the blue channel is 0.
    out->threshold(s, s.rect(), rt::Point{0, 0}, "<=", 0x800000, 0xFFFFFFFF, 0xFF, false);
    return out;
}

// Pixels whose blue channel is 0 become fully transparent. The bitmap is created with an alpha
// channel for that, unlike the one in threshold_filter().
std::shared_ptr<rt::BitmapData> Sutility::threshold_filter_toumei(const rt::BitmapData& s) {
    auto out = std::make_shared<rt::BitmapData>(s.width(), s.height(), true, 0xFF000000);
    out->threshold(s, s.rect(), rt::Point{0, 0}, "<=", 0, 0x00FFFFFF, 0xFF, false);
    return out;
}

// Works on a clone, so the source keeps its colours. Grey is the whole-number mean of the three
// channels, with alpha kept: 200, 100 and 50 give 116. Fully transparent pixels are left as they
// are.
std::shared_ptr<rt::BitmapData> Sutility::grayscale_filter(const rt::BitmapData& s) {
    auto out = s.clone();
    for (int y = 0; y < out->height(); ++y) {
        for (int x = 0; x < out->width(); ++x) {
            const uint32_t p = out->getPixel32(x, y);
            if ((p >> 24) == 0) continue;
            const uint32_t grey = (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3;
            out->setPixel32(x, y, (p & 0xFF000000u) | (grey << 16) | (grey << 8) | grey);
        }
    }
    return out;
}

std::vector<std::shared_ptr<rt::Bitmap>> Sutility::getSliceBmpList(const rt::BitmapData& _bmd, int _bunkatu_x,
                                                                   int _bunkatu_y) {
    return Utility::bitmapSlicer(_bmd, _bunkatu_x, _bunkatu_y);
}

namespace {

template <class Fn>
void eachChildClip(rt::DisplayObjectContainer& obj, const Fn& fn) {
    // Going to a frame runs its scripts, which may take children away: walk a held copy.
    const std::vector<std::shared_ptr<rt::DisplayObject>> children = obj.children();
    for (const auto& child : children) {
        auto* mc = dynamic_cast<rt::MovieClip*>(child.get());
        // Only movie clips are acted on and descended into, so clips inside another kind of
        // container are not reached.
        if (!mc) continue;
        fn(*mc);
        // The clip's children are read after fn has run, so the descent sees those of the frame
        // the clip is on now.
        eachChildClip(*mc, fn);
    }
}

}  // namespace

// Sends every clip found below obj to frame 2 and plays from there; obj itself is not touched.
void Sutility::childStart(rt::DisplayObjectContainer& obj) {
    eachChildClip(obj, [](rt::MovieClip& mc) { mc.gotoAndPlay(2); });
}

void Sutility::childStop(rt::DisplayObjectContainer& obj) {
    eachChildClip(obj, [](rt::MovieClip& mc) { mc.stop(); });
}

namespace {

// How far the text runs past the box, the 2-unit margins on both sides counted.
double overflow(const rt::TextField& field) {
    return field.textWidth() + 4 - field.boxWidth();
}

}  // namespace

// Shortens a text to one line that ends in three dots. A first cut estimates how many characters
// are too many from the font size, then single characters go until the text fits, which saves
// measuring a long text once per character.
void Sutility::trimmingText(rt::TextField& textField, double defaultFontSize) {
    static constexpr std::string_view kDots = "...";
    // Wrapping goes off before the first measurement, since the width is to be that of the text on
    // one line.
    textField.setWordWrap(false);
    double over = overflow(textField);
    if (over <= 0) return;
    std::u16string text = rt::toUtf16(textField.text());
    text += u"...";
    if (over > 1.5 * defaultFontSize) {
        // The 3 stands for the dots just added and the 1 for one character extra. With 20
        // characters, 50 units too wide at size 20, that is 23 - 3 - 1 - 3 = 16 characters kept.
        const double keep = static_cast<double>(text.size()) - 3 - 1 - std::ceil(over / defaultFontSize);
        text.resize(keep > 0 ? static_cast<std::size_t>(keep) : 0);
        text += u"...";
    }
    textField.setText(rt::toUtf8(text));
    // Ends when the text fits or only the dots are left, so a very narrow box cannot loop forever.
    while (overflow(textField) > 0 && text.size() > kDots.size()) {
        // Removes the character just before the dots, which stay at the end.
        text.erase(text.size() - kDots.size() - 1, 1);
        textField.setText(rt::toUtf8(text));
    }
}

// photoX and photoY name the centre of the picture, not its corner. The return value tells whether
// the file exists after writing.
bool Sutility::toru_camera(const rt::DisplayObject& _parent, double photoX, double photoY, double photoW,
                           double photoH, const std::string& hozonStr) {
    MyFile file(hozonStr);  // the name is checked before anything is drawn
    rt::BitmapData photo(static_cast<int>(photoW), static_cast<int>(photoH), false, 0xFF000000);
    rt::Matrix m;
    // Moves the picture's top left corner to the bitmap's origin, in whole pixels: a centre of 300
    // and a width of 200 shift by -200.
    m.translate(std::trunc(-(photoX - photoW / 2)), std::trunc(-(photoY - photoH / 2)));
    photo.draw(_parent, &m);
    file.write_new(MyFile::Value{rt::encodePng(photo)});
    photo.dispose();
    return file.exists();
}

void Sutility::tw_photo(const rt::DisplayObject& _target, std::string_view _msg, double _width,
                        double _height) {
    Main& root = Main::root();
    // Checked before anything is drawn, so a missing service ends in an exception and not in a
    // null access.
    if (!root.mainShori || !root.mainShori->share) throw std::logic_error("tw_photo() @ no share service");
    tw_photo(*root.mainShori->share, root.appName, _target, _msg, _width, _height);
}

void Sutility::tw_photo(MyShare& share, std::string_view appName, const rt::DisplayObject& _target,
                        std::string_view _msg, double _width, double _height) {
    auto photo = std::make_shared<rt::BitmapData>(static_cast<int>(_width), static_cast<int>(_height), false,
                                                  0xFFFFFFFF);
    rt::Matrix m;
    // Puts the target's own origin in the middle of the picture.
    m.translate(_width / 2, _height / 2);
    const rt::Rectangle clip{0, 0, _width, _height};
    photo->draw(_target, &m, nullptr, &clip, true);
    std::string text(_msg);
    text += " \r#";
    text += appName;
    share._send_for_image(text, std::move(photo));
}

namespace {

// Entry i of a stored list as a number; NaN when it is missing, so that no comparison holds.
double entryOf(const SaveValue& list, std::size_t i) {
    if (const auto* l = list.getIf<SaveValue::List>()) return i < l->size() ? (*l)[i].toNumber() : NAN;
    if (const auto* v = list.getIf<SaveValue::VN>()) return i < v->size() ? (*v)[i] : NAN;
    if (const auto* v = list.getIf<SaveValue::VI>()) return i < v->size() ? (*v)[i] : NAN;
    if (const auto* v = list.getIf<SaveValue::VUI>()) return i < v->size() ? (*v)[i] : NAN;
    return NAN;
}

}  // namespace

bool Sutility::getLoginBounus(Main& _main) {
    rt::Runtime& rt = rt::Runtime::current();
    return getLoginBounus(*_main.so, rt.clock(), rt.calendar());
}

// Returns true at most once per calendar day and keeps the number of such days with the date. The
// count goes up by 1 however many days lie between, so it is a total and not a streak. The data is
// changed in so only; no flush is made here.
bool Sutility::getLoginBounus(BaseSharedObject& so, const rt::Clock& clock, const rt::Calendar& calendar) {
    const rt::DateParts today = calendar.toParts(clock.unixMs());
    // The month is stored counting from 1, and the comparison below relies on that.
    const double year = today.year, month = today.month + 1, day = today.day;
    const SaveValue* stored = so.data.find("last_login");
    if (!stored || stored->isNullish()) {
        so.data.set("last_login", SaveValue::List{1, year, month, day});
        return true;
    }
    const double count = entryOf(*stored, 0);
    const double y = entryOf(*stored, 1), m = entryOf(*stored, 2), d = entryOf(*stored, 3);
    // Compares year, then month, then day: 31 December 2023 is earlier than 1 January 2024 by the
    // year alone. The same day, a stored date in the future after the clock was set back, and a
    // missing year all give false, and the entry stays unchanged.
    const bool earlier = y < year || (y == year && (m < month || (m == month && d < day)));
    if (!earlier) return false;
    so.data.set("last_login", SaveValue::List{count + 1, year, month, day});
    return true;
}

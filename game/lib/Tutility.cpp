/*
 * Small stateless helpers for the game: switching mouse input on clips, cutting text tables into
 * cells, formatting numbers and times, date arithmetic in milliseconds, drawing display objects
 * into bitmaps, tinting, sector shapes, and numbered PNG pictures. The picture helpers keep two
 * things in step, a file named from the app prefix and the number, and a flat number list in the
 * save data, which is flushed last. Their Main forms only unpack the prefix and the save object
 * and pass them on.
 */
#include "lib/Tutility.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Main.h"
#include "common/MyFile.h"
#include "corvane/utility/McUtil.h"
#include "corvane/utility/Str.h"
#include "engine/core/Calendar.h"
#include "engine/core/Random.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "engine/display/PngCodec.h"
#include "engine/display/TextField.h"
#include "engine/text/NumberText.h"
#include "engine/text/Utf16.h"
#include "system/BaseSharedObject.h"

using corvane::McUtil;
using corvane::Str;

void Tutility::toEnabled(rt::DisplayObject& mc, bool enabled) {
    mc.setMouseEnabled(enabled);
    if (auto* c = mc.asContainer()) c->setMouseChildren(enabled);
}

void Tutility::_stopAllMovieClips(rt::DisplayObject& dc) {
    McUtil::stopAllMovieClips(dc);
}

void Tutility::_playAllMovieClips(rt::DisplayObject& dc) {
    McUtil::playAllMovieClips(dc);
}

// Looks at direct children only. The keep list protects just a clip's own mouse input: a kept clip
// still loses input on its children, and a text field is switched off even when listed. Children
// of other kinds are left as they are.
void Tutility::mcExceptAllMouseEnaChildFalse(rt::DisplayObjectContainer& mc,
                                             std::initializer_list<const rt::DisplayObject*> keep) {
    for (const auto& child : mc.children()) {
        if (auto* clip = dynamic_cast<rt::MovieClip*>(child.get())) {
            clip->setMouseChildren(false);
            if (std::find(keep.begin(), keep.end(), clip) == keep.end()) clip->setMouseEnabled(false);
        } else if (dynamic_cast<rt::TextField*>(child.get())) {
            child->setMouseEnabled(false);
        }
    }
}

void Tutility::mcNextFrame(rt::MovieClip& mc) {
    // The last frame wraps to frame 1, so a clip with a single frame stays on it.
    if (mc.currentFrame() >= mc.totalFrames())
        mc.gotoAndStop(1);
    else
        mc.nextFrame();
}

Tutility::Grid Tutility::textToTwoDimensionalArray(std::string_view textStr) {
    return textToTwoDimensionalArray(textStr, "\t", 0, 0);
}

// Builds posY empty rows, then one row per line, each starting with posX empty cells. With a tab
// separator, posY 1 and posX 1, the text "a\tb\nc" gives an empty row, then "", "a", "b", then "",
// "c". Rows may differ in length.
Tutility::Grid Tutility::textToTwoDimensionalArray(std::string_view textStr, std::string_view kugiriStr,
                                                   std::size_t posY, std::size_t posX) {
    Grid grid;
    const std::string_view text = Str::trimLineBreaksView(textStr);
    // Text with nothing but line breaks gives a wholly empty grid, without the posY rows.
    if (text.empty()) return grid;

    grid.reserve(posY + 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    grid.resize(posY);
    std::string_view rest = text;
    std::size_t expectedCells = 0;
    for (;;) {
        const std::size_t lf = rest.find('\n');
        const std::string_view rawLine = rest.substr(0, lf);
        if (rawLine.empty()) break;  // the first empty line ends the table; a lone CR is not empty

        const std::string_view line = Str::trimLineBreaksView(rawLine);
        auto& row = grid.emplace_back();
        row.reserve(posX + expectedCells);
        row.resize(posX);
        std::string_view cells = line;
        // An empty separator needs its own branch: find() would match it at position 0 each time
        // and the general loop below would never advance. The whole line becomes one cell.
        if (kugiriStr.empty()) {
            row.emplace_back(cells);
        } else if (kugiriStr.size() == 1) {
            const char sep = kugiriStr.front();
            const char* p = cells.data();
            const char* const end = p + cells.size();
            const char* cellStart = p;
            for (; p != end; ++p) {
                if (*p == sep) {
                    row.emplace_back(cellStart, p);
                    cellStart = p + 1;
                }
            }
            // The cell after the last separator is added here, so a line ending in a separator
            // gets an empty last cell, as in the general branch.
            row.emplace_back(cellStart, end);
        } else {
            for (;;) {
                const std::size_t at = cells.find(kugiriStr);
                row.emplace_back(cells.substr(0, at));
                if (at == std::string_view::npos) break;
                cells.remove_prefix(at + kugiriStr.size());
            }
        }
        // Only a guess for reserving the next row; a wrong guess costs a reallocation, not a wrong
        // result.
        expectedCells = row.size() - posX;

        if (lf == std::string_view::npos) break;
        rest.remove_prefix(lf + 1);
    }
    return grid;
}

// Whole number from min to max, both included, for a next() from 0 up to but not including 1. The
// span is computed in double because max - min could overflow an int.
int Tutility::getRandom(rt::Random& random, int min, int max) {
    const double span = static_cast<double>(max) - static_cast<double>(min) + 1;
    // The product is cut before min is added, which keeps negative ranges even: for -2 to 2 and
    // next() 0.1, trunc(0.5) - 2 gives -2, while cutting the sum -1.5 would give -1.
    return static_cast<int>(std::trunc(random.next() * span) + min);
}

double Tutility::kakudoToRadian(double kakudo) {
    return kakudo * std::numbers::pi / 180;
}

double Tutility::radianToKakudo(double radian) {
    return radian * 180 / std::numbers::pi;
}

namespace {

std::string zeroFill(long long v, std::size_t width) {
    std::string s = std::to_string(v);
    if (s.size() < width) s.insert(0, width - s.size(), '0');
    return s;
}

std::string twoDigits(long long v) {
    return v < 10 ? zeroFill(v, 2) : std::to_string(v);
}

// The seconds within the hour, cut toward zero.
long long secondsInHour(double seconds) {
    return static_cast<long long>(std::fmod(seconds, 3600));
}

}  // namespace

// Peels off billions, millions and thousands in turn. 1234567 gives "1,", then "234,", then "567";
// groups after the first are filled to three digits.
std::string Tutility::getCommaString(int data) {
    static constexpr int KUGIRI[] = {1000000000, 1000000, 1000};
    std::string text;
    bool started = false;
    int rest = data;
    for (int step : KUGIRI) {
        if (rest >= step) {
            const int q = rest / step;
            text += started ? zeroFill(q, 3) : std::to_string(q);
            text += ',';
            started = true;
            rest %= step;
        } else if (started) {
            text += "000,";
        }
    }
    text += started ? zeroFill(rest, 3) : std::to_string(rest);
    return text;
}

// Whole hours are dropped: 3725 seconds gives "02:05".
std::string Tutility::secHenkanMinSec(double _seconds) {
    // Written as a negated comparison so that NaN also ends here, before the cast to an integer.
    if (!(_seconds > 0)) return "00:00";
    const long long r = secondsInHour(_seconds);
    return twoDigits(r / 60) + ":" + twoDigits(r % 60);
}

std::string Tutility::secHenkanHourMinSec(double _seconds) {
    if (!(_seconds > 0)) return "00:00:00";
    const long long r = secondsInHour(_seconds);
    // The fraction cut from r is still in the difference, and floor removes it: 3725.9 has r =
    // 125, and 3600.9 / 3600 gives 1 hour, so the text is "01:02:05". Hours may take more than two
    // digits.
    const auto hours = static_cast<long long>(std::floor((_seconds - static_cast<double>(r)) / 3600));
    return twoDigits(hours) + ":" + twoDigits(r / 60) + ":" + twoDigits(r % 60);
}

// Reads the parts at fixed positions, as in "2024-03-05 12:34:56", and never checks the
// separators. A part that is not a finite number counts as 0. The month is lowered by one because
// the function called here takes months from 0.
int64_t Tutility::getDateStrToDate(const rt::Calendar& calendar, std::string_view DateStr) {
    auto part = [&](std::size_t pos, std::size_t len) {
        // substr() throws for a start beyond the end, so short texts are caught first.
        const std::string_view piece = pos < DateStr.size() ? DateStr.substr(pos, len) : std::string_view();
        const double v = rt::toNumber(piece);
        return std::isfinite(v) ? static_cast<int>(std::trunc(v)) : 0;
    };
    return getDateBaraStrToDate(calendar, part(0, 4), part(5, 2) - 1, part(8, 2), part(11, 2), part(14, 2),
                                part(17, 2));
}

int64_t Tutility::getDateBaraStrToDate(const rt::Calendar& calendar, int year, int month, int day, int hours,
                                       int min, int sec) {
    return calendar.fromParts(year, month, day, hours, min, sec);
}

// Adds a fixed 24 hours in milliseconds, without asking a calendar.
int64_t Tutility::getDateNextDate(int64_t DateStr) {
    return DateStr + 86400000;
}

namespace {

int wholePixels(double v) {
    return static_cast<int>(std::trunc(v));
}

}  // namespace

std::shared_ptr<rt::BitmapData> Tutility::mcToBitmapData(const rt::DisplayObject& mc, double posX,
                                                         double posY, double width, double height,
                                                         double scale) {
    auto bmd = std::make_shared<rt::BitmapData>(wholePixels(width * scale), wholePixels(height * scale), true,
                                                0x00FFFFFF);
    rt::Matrix m;
    // Moving before scaling puts (posX, posY) at the picture's corner: with posX 10 and scale 2, x
    // = 15 lands at 10. In the other order the offset would not be scaled.
    m.translate(-posX, -posY);
    m.scale(scale, scale);
    bmd->draw(mc, &m, nullptr, nullptr, true);
    return bmd;
}

std::shared_ptr<rt::BitmapData> Tutility::bitmapDataResize(const std::shared_ptr<rt::BitmapData>& bitmapData,
                                                           double scale) {
    auto bmd = std::make_shared<rt::BitmapData>(wholePixels(bitmapData->width() * scale),
                                                wholePixels(bitmapData->height() * scale), true, 0x00FFFFFF);
    const rt::Bitmap source(bitmapData, true);
    rt::Matrix m;
    m.scale(scale, scale);
    bmd->draw(source, &m, nullptr, nullptr, true);
    return bmd;
}

// Blends each channel toward the colour: lightness 0 leaves the picture as it is, 1 gives the flat
// colour. At 0.5 with "0xFF0000", a red of 100 becomes 50 + 127.5. The object's former colour
// transform is replaced, alpha settings included.
void Tutility::changeColor(rt::DisplayObject& _mc, std::string_view colorCode, double lightness) {
    const uint32_t color = rt::toUint32(rt::toNumber(colorCode));
    rt::ColorTransform ct;
    ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 1 - lightness;
    ct.redOffset = ((color >> 16) & 0xFF) * lightness;
    ct.greenOffset = ((color >> 8) & 0xFF) * lightness;
    ct.blueOffset = (color & 0xFF) * lightness;
    ct.alphaMultiplier = 1;
    ct.alphaOffset = 0;
    _mc.setColorTransform(ct);
}

// Splits an angle in degrees into (start, size) pieces of at most 2 degrees, since each becomes a
// single quadratic curve, which follows a circle closely only over a small angle. The odd
// remainder comes first: start 0 and size 5 give (0, 1), (1, 2), (3, 2).
std::vector<std::pair<double, double>> Tutility::ougiPieces(double nStD, double nInD) {
    std::vector<std::pair<double, double>> pieces;
    if (nInD <= 2) {
        pieces.emplace_back(nStD, nInD);
        return pieces;
    }
    const double rest = std::fmod(nInD, 2);
    if (rest != 0) pieces.emplace_back(nStD, rest);
    const auto whole = static_cast<long long>(std::floor(nInD / 2));
    for (long long i = 0; i < whole; ++i) pieces.emplace_back(nStD + rest + 2 * static_cast<double>(i), 2);
    return pieces;
}

void Tutility::ougiCircle(rt::Sprite& mc, double nX, double nY, double nR, double nStD, double nInD,
                          OugiLine line, OugiBase base) {
    auto& g = mc.graphics();
    g.clear();
    if (line.thickness != 0)
        g.lineStyle(line.thickness, line.color);
    else
        g.lineStyle();
    g.beginFill(base.color, base.alpha);
    constexpr double toRad = std::numbers::pi / 180;
    bool first = true;
    for (const auto& [a, s] : ougiPieces(nStD, nInD)) {
        const double a0 = a * toRad, a1 = (a + s) * toRad;
        // Only the first piece draws the line from the centre to the arc; later pieces continue
        // from the previous end point.
        if (first) {
            g.moveTo(nX, nY);
            g.lineTo(nX + nR * std::cos(a0), nY + nR * std::sin(a0));
            first = false;
        }
        const double endX = nX + nR * std::cos(a1), endY = nY + nR * std::sin(a1);
        // Where the tangents at the piece's two ends meet.
        const double reach = nR * std::tan(s * toRad / 2);
        // A quarter turn back from the end angle is the tangent's direction toward the piece's
        // start, so going reach along it finds the control point.
        const double normal = a1 - std::numbers::pi / 2;
        g.curveTo(endX + reach * std::cos(normal), endY + reach * std::sin(normal), endX, endY);
    }
    g.lineTo(nX, nY);
    g.endFill();
}

namespace {

std::string pictureFile(std::string_view appPrefix, int no) {
    return std::string(appPrefix) + "_" + std::to_string(no) + ".png";
}

// Returns the list inside the save data itself, so edits change it in place. The list must exist
// already; it is not created here.
SaveValue& pictureList(BaseSharedObject& so, std::string_view key) {
    SaveValue* list = so.data.find(key);
    if (!list || !list->isArray() || list->isNestedVector())
        throw std::logic_error("Tutility @ no picture list under " + std::string(key));
    return *list;
}

template <class V>
void setAt(V& v, std::size_t index, typename V::value_type value) {
    // Growing fills any gap with default items: index 3 in an empty list makes four items.
    if (v.size() <= index) v.resize(index + 1);
    v[index] = value;
}

template <class V>
void eraseAt(V& v, std::size_t index) {
    // Later items move down one place; an index beyond the end changes nothing.
    if (index < v.size()) v.erase(v.begin() + static_cast<std::ptrdiff_t>(index));
}

// Applies fn to the flat list held by value, whatever its kind.
template <class Fn>
void withFlatList(SaveValue& value, const Fn& fn) {
    if (auto* l = value.getIf<SaveValue::List>()) return fn(*l);
    if (auto* v = value.getIf<SaveValue::VI>()) return fn(*v);
    if (auto* v = value.getIf<SaveValue::VN>()) return fn(*v);
    if (auto* v = value.getIf<SaveValue::VUI>()) return fn(*v);
    throw std::logic_error("Tutility @ a picture list holds numbers");
}

}  // namespace

bool Tutility::bitmapDataSave(Main& main, const rt::BitmapData& bmd, int no) {
    return bitmapDataSave(main.appPrefix, *main.so, bmd, no);
}

bool Tutility::bitmapDataSave(std::string_view appPrefix, BaseSharedObject& so, const rt::BitmapData& bmd,
                              int no) {
    // A negative number would turn into a huge index in the cast below.
    if (no < 0) throw std::invalid_argument("bitmapDataSave() @ no picture number " + std::to_string(no));
    MyFile file(pictureFile(appPrefix, no));
    const std::vector<uint8_t> png = rt::encodePng(bmd);
    // The list is changed before the file is written, so a missing or unsuitable list throws while
    // no file has been touched.
    withFlatList(pictureList(so, "stageBitmapDataNo"), [no](auto& list) {
        using Item = typename std::decay_t<decltype(list)>::value_type;
        setAt(list, static_cast<std::size_t>(no), Item(no));
    });
    file.write_new(MyFile::Value{png});
    so.flush();
    return true;
}

void Tutility::bitmapDataDelete(Main& main, int no) {
    bitmapDataDelete(main.appPrefix, *main.so, no);
}

void Tutility::bitmapDataDelete(std::string_view appPrefix, BaseSharedObject& so, int no) {
    if (no < 0) return;
    MyFile file(pictureFile(appPrefix, no));
    // Without a file, the list and the save data stay unchanged.
    if (!file.exists()) return;
    file._delete();
    withFlatList(pictureList(so, "album_maisu"),
                 [no](auto& list) { eraseAt(list, static_cast<std::size_t>(no)); });
    so.flush();
}

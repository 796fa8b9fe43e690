#include "lib/Utility.h"

#include <algorithm>
#include <cmath>

#include "corvane/utility/Str.h"
#include "engine/core/Calendar.h"
#include "engine/core/Clock.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/text/NumberText.h"
#include "engine/text/Utf16.h"

namespace {

int64_t wholeSecondsUntil(int64_t target, int64_t now) {
    const int64_t ms = target - now;
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

}  // namespace

int64_t Utility::getNextRefreshTime(const rt::Clock& clock, const rt::Calendar& calendar) {
    const int64_t now = clock.unixMs();
    const rt::DateParts d = calendar.toParts(now);
    const int64_t target = d.hours >= 12 ? calendar.fromParts(d.year, d.month, d.day + 1)
                                         : calendar.fromParts(d.year, d.month, d.day, 12);
    return wholeSecondsUntil(target, now);
}

int64_t Utility::getNextRefreshTime2(const rt::Clock& clock, const rt::Calendar& calendar) {
    const int64_t now = clock.unixMs();
    const rt::DateParts d = calendar.toParts(now);
    return wholeSecondsUntil(calendar.fromParts(d.year, d.month, d.day + 1), now);
}

int64_t Utility::getElapsedDay(int64_t startDate, int64_t endDate) {
    if (endDate < startDate) return -1;
    const int64_t seconds = (endDate - startDate) / 1000;
    const int64_t hours = seconds / 60 / 60;
    return hours / 24;
}

std::array<int64_t, 3> Utility::getTimeBetween(int64_t startDate, int64_t endDate) {
    if (endDate < startDate) return {0, 0, 0};
    const int64_t seconds = (endDate - startDate) / 1000;
    return {seconds / 3600, seconds % 3600 / 60, seconds % 60};
}

double Utility::_abs2pt(double val1, double val2) {
    return std::abs(val1 - val2);
}

int Utility::getDigit(double num) {
    const double l = std::log10(std::abs(num));
    return (std::isfinite(l) ? static_cast<int>(std::trunc(l)) : 0) + 1;
}

std::string Utility::numberFormat_precise(double val) {
    const double whole = std::trunc(val);
    std::string out = whole == 0 ? "0" : corvane::Str::numberFormat(whole);
    const std::string text = rt::numberToString(val);
    const std::size_t dot = text.find('.');
    if (dot != std::string::npos) out.append(text, dot);
    return out;
}

std::vector<std::vector<int>> Utility::around2dArray(const std::vector<std::vector<double>>& data) {
    std::vector<std::vector<int>> out;
    if (data.empty()) return out;
    const std::size_t rows = data.size(), cols = data[0].size();
    out.assign(cols, std::vector<int>(rows));
    for (std::size_t c = 0; c < cols; ++c)
        for (std::size_t k = 0; k < rows; ++k) out[c][k] = static_cast<int>(data[rows - 1 - k].at(c));
    return out;
}

std::vector<std::vector<int>> Utility::around2dArrayReverse(const std::vector<std::vector<double>>& data) {
    std::vector<std::vector<int>> out;
    if (data.empty()) return out;
    const std::size_t rows = data.size(), cols = data[0].size();
    out.assign(cols, std::vector<int>(rows));
    for (std::size_t k = 0; k < cols; ++k)
        for (std::size_t r = 0; r < rows; ++r) out[k][r] = static_cast<int>(data[r].at(cols - 1 - k));
    return out;
}

double Utility::_absXY(const rt::Point& first, const rt::Point& second) {
    return std::hypot(first.x - second.x, first.y - second.y);
}

void Utility::sortY(const std::vector<rt::DisplayObject*>& objList, rt::DisplayObjectContainer& stage) {
    std::vector<int> indexes;
    indexes.reserve(objList.size());
    for (auto* obj : objList) indexes.push_back(stage.getChildIndex(obj));
    std::sort(indexes.begin(), indexes.end());
    std::vector<rt::DisplayObject*> byY = objList;
    std::stable_sort(byY.begin(), byY.end(),
                     [](const rt::DisplayObject* a, const rt::DisplayObject* b) { return a->y() < b->y(); });
    // Moving one child shifts the ones between its old and new places, so moving each listed
    // object straight to its index would push others (listed or not) off theirs. Build the
    // final order and set it from the bottom up, where every place below is already final.
    std::vector<rt::DisplayObject*> desired;
    desired.reserve(static_cast<std::size_t>(stage.numChildren()));
    for (const auto& child : stage.children()) desired.push_back(child.get());
    for (std::size_t i = 0; i < byY.size(); ++i) desired[static_cast<std::size_t>(indexes[i])] = byY[i];
    for (std::size_t k = 0; k < desired.size(); ++k)
        if (stage.getChildAt(static_cast<int>(k)) != desired[k])
            stage.setChildIndex(desired[k], static_cast<int>(k));
}

std::vector<std::shared_ptr<rt::Bitmap>> Utility::bitmapSlicer(const rt::BitmapData& bmd, int x_num,
                                                               int y_num) {
    std::vector<std::shared_ptr<rt::Bitmap>> pieces;
    if (x_num <= 0 || y_num <= 0) return pieces;
    const double w = static_cast<double>(bmd.width()) / x_num;
    const double h = static_cast<double>(bmd.height()) / y_num;
    pieces.reserve(static_cast<std::size_t>(x_num) * static_cast<std::size_t>(y_num));
    for (int row = 0; row < y_num; ++row) {
        for (int col = 0; col < x_num; ++col) {
            const rt::Rectangle rect{col * w, row * h, w, h};
            auto piece = std::make_shared<rt::BitmapData>(static_cast<int>(w), static_cast<int>(h), true, 0);
            piece->copyPixels(bmd, rect, rt::Point{0, 0});
            auto bitmap = std::make_shared<rt::Bitmap>(piece, true);
            bitmap->setX(rect.x);
            bitmap->setY(rect.y);
            pieces.push_back(std::move(bitmap));
        }
    }
    return pieces;
}

std::vector<std::shared_ptr<rt::Bitmap>> Utility::mcSlicer(const rt::DisplayObject& mc, double _width,
                                                           double _height, int x_num, int y_num) {
    rt::BitmapData bmd(static_cast<int>(_width), static_cast<int>(_height), true, 0);
    const rt::Rectangle clip{0, 0, _width, _height};
    bmd.draw(mc, nullptr, nullptr, &clip);
    return bitmapSlicer(bmd, x_num, y_num);
}

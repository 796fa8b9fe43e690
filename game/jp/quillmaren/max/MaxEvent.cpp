/*
 * Turns a status message into a MaxEvent: the level is split at commas, then each item is searched
 * for the known keys and the remaining text is stored in the matching field. Values stay text;
 * only revenue() interprets one as a number, at the moment it is asked.
 */
#include "jp/quillmaren/max/MaxEvent.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace quillmaren::max {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// The payload's items: blanks around commas dropped, one comma at each end dropped, split
// at every run of commas. An empty payload gives one empty item.
std::vector<std::string> splitEventMessage(std::string_view level) {
    std::string text;
    text.reserve(level.size());
    // Tidies blanks around commas before splitting: "AdUnitID:abc , Revenue:0.5" becomes
    // "AdUnitID:abc,Revenue:0.5". Blanks elsewhere are kept.
    for (std::size_t i = 0; i < level.size(); ++i) {
        if (level[i] == ',') {
            while (!text.empty() && isBlank(text.back())) text.pop_back();
            text.push_back(',');
            while (i + 1 < level.size() && isBlank(level[i + 1])) ++i;
        } else {
            text.push_back(level[i]);
        }
    }
    if (!text.empty() && text.front() == ',') text.erase(0, 1);
    if (!text.empty() && text.back() == ',') text.pop_back();
    std::vector<std::string> items;
    std::string item;
    // Runs one step past the end so that the last item is stored too, and so that an empty text
    // still gives its one empty item.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ',') {
            items.push_back(item);
            item.clear();
            while (i + 1 < text.size() && text[i + 1] == ',') ++i;
        } else {
            item.push_back(text[i]);
        }
    }
    return items;
}

}  // namespace

MaxEvent MaxEvent::convertEvent(std::string_view code, std::string_view level) {
    MaxEvent e(code);
    struct Field {
        std::string_view key;
        std::string MaxEvent::*field;
    };
    // Maps each key to the member it fills. A new payload key needs a row here and a field in the
    // class; items matching no row are ignored.
    static constexpr Field fields[] = {
        {"AdUnitID:", &MaxEvent::adUnitID_},         {"AdNetworkName:", &MaxEvent::adNetworkName_},
        {"Placement:", &MaxEvent::placement_},       {"CreativeId:", &MaxEvent::creativeId_},
        {"DspName:", &MaxEvent::dspName_},           {"AdFormat:", &MaxEvent::adFormat_},
        {"Revenue:", &MaxEvent::revenue_},           {"ErrorCode:", &MaxEvent::errorCode_},
        {"ErrorMessage:", &MaxEvent::errorMessage_},
    };
    for (const std::string& item : splitEventMessage(level)) {
        for (const Field& f : fields) {
            // The key may stand anywhere in the item, and only the key itself is cut out. If two
            // items carry the same key, the later one wins.
            const std::size_t at = item.find(f.key);
            if (at == std::string::npos) continue;
            // A copy is cut, so the remaining keys are still searched for in the whole item.
            std::string value = item;
            value.erase(at, f.key.size());
            e.*(f.field) = std::move(value);
        }
    }
    return e;
}

double MaxEvent::revenue() const {
    if (revenue_.empty()) return 0;
    double value = 0;
    const char* end = revenue_.data() + revenue_.size();
    auto [ptr, ec] = std::from_chars(revenue_.data(), end, value);
    // The whole text must be a finite number: "0.0125" gives 0.0125, while "1.5 USD" stops before
    // the end and gives not-a-number. A leading blank, as left by "Revenue: 0.5", also fails,
    // because from_chars skips none.
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}

}  // namespace quillmaren::max

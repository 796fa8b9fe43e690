#include "field/FishSpawn.h"

#include "Tables.h"
#include "lib/Tutility.h"

namespace fishspawn {
namespace {
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    std::size_t at = 0;
    for (;;) {
        const auto comma = text.find(',', at);
        out.push_back(text.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return out;
}
}  // namespace

int modifier(int rank, const Boost& boost) {
    // Columns: ranks F to D, C, B, A, S.
    static constexpr int BAIT[3][5] = {{0, 5, 5, 5, 2}, {0, 10, 10, 10, 10}, {-5, -5, 30, 40, 50}};
    static constexpr int LUCK[5] = {0, 10, 10, 10, 10};
    const int column = rank <= 3 ? 0 : rank >= 7 ? 4 : rank - 3;
    if (boost.esaInterval != -1) {
        if (boost.usingEsaNo < 1 || boost.usingEsaNo > 3) return 0;
        return BAIT[boost.usingEsaNo - 1][column];
    }
    if (boost.turiunInterval != -1) return LUCK[column];
    return 0;
}

Lists build(const std::string& fish, const std::string& weights, const Boost& boost,
            const std::function<int(int)>& rankOf, const std::function<bool(int)>& groundFish) {
    Lists lists;
    const auto names = split(fish);
    const auto shares = split(weights);
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (names[k].empty()) continue;
        const int no = Tables::cellToInt(names[k]);
        const int weight =
            (k < shares.size() ? Tables::cellToInt(shares[k]) : 0) + modifier(rankOf(no), boost);
        (groundFish(no) ? lists.ground : lists.swim).push_back({no, weight});
    }
    return lists;
}

int total(const List& list) {
    int sum = 0;
    for (const auto& e : list) sum += e.weight;
    return sum;
}

int drawIndex(const List& list, rt::Random& random) {
    const int sum = total(list);
    if (list.empty() || sum < 1) return -1;
    const int r = Tutility::getRandom(random, 1, sum);
    int running = 0;
    for (std::size_t k = 0; k < list.size(); ++k) {
        running += list[k].weight;
        if (r <= running) return static_cast<int>(k);
    }
    return -1;
}

}  // namespace fishspawn

// The goods: items, harpoons, outfits, shops and their prices.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "contentcheck/ContentChecker.h"

namespace contentCheck {

// Holds the goods tables to fixed values as well as to general rules. The literals below repeat
// the tables' content, so a deliberate change of a price, shop list, name or target has to be made
// in both places or the check fails.
void checkGoods(Checker& c) {
    const Table I4 = Table::ITEM4;
    // Pairs of scale costs for rows 9 to 13 of ITEM4, in columns 5 and 6. With k = 2, row 11 must
    // cost 1500 and 180. These are the five items that shop 12 lists below.
    const int scales[5][2] = {{100, 10}, {500, 100}, {1500, 180}, {2500, 500}, {5000, 1000}};
    for (int k = 0; k < 5; ++k)
        c.expect(c.d(I4, 9 + k, 5) == scales[k][0] && c.d(I4, 9 + k, 6) == scales[k][1], I4,
                 "key " + str(9 + k) + " scale prices");
    for (int k = 25; k <= 28; ++k) c.expect(c.s(I4, k, 1) == "おじぞうさんの写真", I4, "treasure " + str(k));
    c.expect(c.s(Table::ITEM2, 9, 1) == "復活のお守り", Table::ITEM2, "battle item 9 is the revival charm");
    for (Table tb : {Table::ITEM1, Table::ITEM2, Table::ITEM3, Table::ITEM4})
        for (int r = 1; r <= c.last(tb); ++r)
            c.expect(!c.s(tb, r, 1).empty(), tb, "item " + str(r) + " has no name");
    const Table M = Table::MORI;
    int stage1Gain3 = 0, stage1Gain0 = 0;
    for (int r = 1; r <= c.last(M); ++r) {
        const int gain = c.i(M, r, 5);
        const double stage = c.d(M, r, 9);
        // Three gains exist for harpoons in general, but one that the machine gives is held to the
        // narrower 0 or 3 by the test after the stage.
        c.expect(gain == 0 || gain == 1 || gain == 3, M, "harpoon " + str(r) + " level-up " + str(gain));
        // -1 keeps a harpoon out of the machine; otherwise its stage lies from 1 to 6, so 0 is an
        // error and not another way to say "none".
        c.expect(stage == -1 || (stage >= 1 && stage <= 6), M, "harpoon " + str(r) + " gacha stage");
        if (stage >= 1)
            c.expect(gain == 0 || gain == 3, M, "gacha harpoon " + str(r) + " gains " + str(gain));
        // The conditional picks the counter itself and the increment acts on it, so one stage 1
        // harpoon raises one counter.
        if (stage == 1) (gain == 3 ? stage1Gain3 : stage1Gain0)++;
        c.expect(!c.s(M, r, 1).empty(), M, "harpoon " + str(r) + " has no name");
    }
    c.expect(stage1Gain3 > 0 && stage1Gain0 > 0, M, "both harpoon machines need stock at stage 1");
    for (int n : {1, 93, 103})
        c.expect(c.d(M, n, 9) == -1, M, "harpoon " + str(n) + " must stay out of the machines");
    // Harpoon 10 is on sale in scale shop 11 below, so these two columns are what the player pays
    // for it.
    c.expect(c.i(M, 10, 6) == 10 && c.i(M, 10, 7) == 1, M, "harpoon 10 costs 10 and 1 scales");
    // The shops, as the shop screens lay them out.
    const std::array<std::array<const char*, 7>, 12> shops = {{
        {"hunt", "1,4", "0", "0", "0", "2", "0"},
        {"drug", "0", "1,4", "0", "0", "0", "0"},
        {"hunt", "1,2,4,5", "0", "0", "0", "40,38", "0"},
        {"drug", "0", "1,2,4,5", "0", "0", "0", "0"},
        {"hunt", "1,4", "0", "0", "0", "58", "0"},
        {"drug", "0", "1,2,4,5", "0", "0", "0", "0"},
        {"hunt", "1,2,4,5", "0", "0", "0", "69,52", "0"},
        {"drug", "0", "1,2,4,5", "0", "0", "0", "0"},
        {"hunt", "1,2,4,5", "0", "0", "0", "20,102", "0"},
        {"drug", "0", "1,2,4,5", "0", "0", "0", "0"},
        {"uroko", "0", "0", "0", "0", "10,41,59,82,83", "0"},
        {"uroko", "0", "0", "0", "9,10,11,12,13", "0", "0"},
    }};
    // Column c of a shop is element c - 1 of its line above: shop 3, column 6 must read "40,38".
    // The comparison is of text, so the same numbers in another order or with a space added fail.
    const Table S = Table::SHOP;
    // In the order of shop columns 2 to 6, which is why the lookup below uses col - 2: column 6
    // gives element 4, the harpoons. Reordering this list would check items against the wrong
    // table.
    const Table categories[] = {Table::ITEM1, Table::ITEM2, Table::ITEM3, Table::ITEM4, Table::MORI};
    // The smaller bound keeps the index inside the 12 lines when the table is longer and inside
    // the table when it is shorter.
    for (int r = 1; r <= std::min(12, c.last(S)); ++r) {
        for (int col = 1; col <= 7; ++col)
            c.expect(c.s(S, r, col) == shops[r - 1][col - 1], S, "shop " + str(r) + " column " + str(col));
        const bool money = c.s(S, r, 1) != "uroko";
        for (int col = 2; col <= 6; ++col) {
            if (c.s(S, r, col) == "0") continue;
            auto items = numberList(c.s(S, r, col));
            c.expect(items.has_value(), S, "shop " + str(r) + " list");
            // An unreadable list has just been reported; the empty fallback then makes the loop do
            // nothing.
            for (int item : items.value_or(std::vector<int>{})) {
                const Table tb = categories[col - 2];
                c.expect(item >= 1 && item <= c.last(tb), S, "shop " + str(r) + " sells a missing item");
                if (money)
                    c.expect(c.i(tb, item, tb == Table::MORI ? 2 : 3) > 0, tb,
                             "item " + str(item) + " has no price");
            }
        }
    }
    for (Table tb : {Table::KISEKAE_ATAMA, Table::KISEKAE_KARADA, Table::KISEKAE_FRIEND}) {
        int stage1 = 0;
        for (int r = 1; r <= c.last(tb); ++r) {
            const int stage = c.i(tb, r, 7);
            c.expect(stage == -1 || (stage >= 1 && stage <= 6), tb, "part " + str(r) + " gacha stage");
            stage1 += stage == 1;
        }
        c.expect(stage1 > 0, tb, "no part in the machine at stage 1");
        // The first 3 companions and the first 8 masks and clothes must have -1, so a stage
        // written into one of these rows fails even if it is a valid stage.
        const int owned = tb == Table::KISEKAE_FRIEND ? 3 : 8;
        for (int r = 1; r <= owned; ++r)
            c.expect(c.i(tb, r, 7) == -1, tb, "part " + str(r) + " is given, not drawn");
    }
    int companions = 0;
    // Rows 4 to 14 are 11 rows, so the sum reaches 11 only if each of them is at stage 1.
    for (int r = 4; r <= 14; ++r) companions += c.i(Table::KISEKAE_FRIEND, r, 7) == 1;
    c.expect(companions == 11, Table::KISEKAE_FRIEND, "companions 4 to 14 are the 11 of stage 1");
    // Indexed by achievement number less one, in step with names below: 10 single names, 7
    // families of 5 grades and 11 more make the same 56. An entry inserted in one list shifts
    // every later pair unless the other gets one too.
    const int targets[] = {20,   60,   180,   250, 330, 1,    1,    1,     1,  1,  1,   10,  100, 500,
                           1000, 1,    10,    100, 500, 1000, 10,   30,    50, 70, 104, 10,  30,  50,
                           70,   108,  10,    30,  50,  70,   108,  3,     6,  9,  12,  14,  10,  100,
                           1000, 5000, 10000, 10,  100, 1000, 5000, 10000, 1,  49, 1,   100, 1,   1};
    // The achievements' names by number: ranks of the encyclopedia, steps to the fish god, five
    // grades of each collecting family, then the one-off ones.
    std::vector<std::string> names = {"お魚検定5級",          "お魚検定4級",          "お魚検定3級",
                                      "お魚検定2級",          "お魚検定1級",          "ウオガミ様への第一歩",
                                      "ウオガミ様への第二歩", "ウオガミ様への第三歩", "ウオガミ様への第四歩",
                                      "ウオガミ様との対面"};
    for (const char* family : {"お悩み解決人", "カプセルマニア", "モリマニア", "マスクマニア", "おしゃれ番長",
                               "カメきちマニア", "ウロコマニア"})
        for (const char* grade : {"", "・初級", "・中級", "・上級", "・極"})
            names.push_back(std::string(family) + grade);
    for (const char* n :
         {"初心者モリ使い", "常連モリ使い", "玄人モリ使い", "達人モリ使い", "伝説のモリ使い",
          "地上のかたがた", "冒険家", "海底ファン", "感謝感激", "thank you for playing!", "全知全能"})
        names.emplace_back(n);
    const Table Z = Table::ZISSEKI;
    for (int r = 1; r <= std::min(56, c.last(Z)); ++r) {
        c.expect(c.s(Z, r, 2) == names[static_cast<std::size_t>(r - 1)], Z,
                 "achievement " + str(r) + " name");
        c.expect(c.i(Z, r, 1) == targets[r - 1], Z, "achievement " + str(r) + " target");
        // Two truths are compared, so this works both ways: achievement 51 must have an '@' in its
        // text, and the others must not.
        c.expect((c.s(Z, r, 3).find('@') != std::string::npos) == (r == 51), Z,
                 "achievement " + str(r) + " line break");
    }
    const Table H = Table::QUEST_HOSYU;
    // The gap before ×3 is the full-width space U+3000; an ordinary space in the table would not
    // match.
    const char* titles[] = {"真珠",
                            "ウオビタン\u3000×3",
                            "ぼろヘルメット\u3000×3",
                            "まきエサ\u3000×3",
                            "ウロコルーペ\u3000×3",
                            "防御力アップ",
                            "釣り運アップ",
                            "宝箱運アップ",
                            "売値アップ"};
    for (int r = 1; r <= std::min(9, c.last(H)); ++r)
        c.expect(c.s(H, r, 1) == titles[r - 1], H, "reward " + str(r));
    for (int r = 6; r <= 9; ++r) {
        const std::string text = c.s(H, r, 2);
        // The text has to open with an ordinary digit 5, so "10分間" fails, and so does a full-width
        // 5.
        c.expect(text.starts_with("5分間") && text.find_first_of("0123456789") == 0, H,
                 "power-up " + str(r) + " duration");
    }
}

}  // namespace contentCheck

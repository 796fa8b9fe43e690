// The gacha machines' facts: the prize names the free machine shows, a stock in every pool of the
// dress-up machine from its first stage on, and harpoons it gives raising 0 or 3 levels.
#include "contentcheck/ContentChecker.h"

namespace contentCheck {

// Reads the harpoons and outfits through the getters of Tables and the prize names as plain cells,
// so the two ways of reading must agree on the rows. Nothing returns early, so each pool without
// stock gets its own message.
void checkGacha(Checker& c) {
    Tables& t = c.t_;
    struct Name {
        Table tb;
        int row;
        const char* name;
    };
    // Names are compared whole with column 1, so an added space or another width of letter counts
    // as a different prize.
    for (const Name& n : {Name{Table::ITEM2, 9, "復活のお守り"}, Name{Table::ITEM2, 1, "ウオビタン"},
                          Name{Table::ITEM2, 2, "ウオビタンC"}, Name{Table::ITEM2, 4, "ぼろヘルメット"},
                          Name{Table::ITEM2, 5, "いいヘルメット"}, Name{Table::ITEM4, 1, "ウロコ"},
                          Name{Table::ITEM4, 2, "レアウロコ"}})
        c.expect(c.s(n.tb, n.row, 1) == n.name, n.tb,
                 "row " + str(n.row) + " is the gacha prize \"" + n.name + "\"");

    int top = 0, plain = 0;
    for (int no = 1; no <= Tables::MORI_DATA_ROW; ++no) {
        const int stage = static_cast<int>(t.getMoriDataGachaSyubetu(no));
        // Harpoons with a stage below 1, such as -1, are not drawn, so their level gain is free.
        // Those of later stages go on to the gain rule but do not count as first-stage stock.
        if (stage < 1) continue;
        const int lv = t.getMoriDataLevelUp(no);
        c.expect(lv == 0 || lv == 3, Table::MORI,
                 "harpoon " + str(no) + " of the gacha raises 0 or 3 levels");
        if (stage == 1 && lv == 3) ++top;
        if (stage == 1 && lv == 0) ++plain;
    }
    c.expect(top > 0, Table::MORI, "the gacha has a top harpoon from stage 1");
    c.expect(plain > 0, Table::MORI, "the gacha has a plain harpoon from stage 1");
    // Counts the rows from 1 to the given last one whose stage is exactly 1. The getter is passed
    // in, so the three outfit tables share one loop.
    auto firstStage = [](int rows, auto stageOf) {
        int n = 0;
        for (int no = 1; no <= rows; ++no)
            if (stageOf(no) == 1) ++n;
        return n;
    };
    c.expect(firstStage(Tables::KISEKAE_ATAMA_DATA_ROW,
                        [&](int n) { return t.getKisekaeAtamaDataGachaSyubetu(n); }) > 0,
             Table::KISEKAE_ATAMA, "the gacha has a mask from stage 1");
    c.expect(firstStage(Tables::KISEKAE_KARADA_DATA_ROW,
                        [&](int n) { return t.getKisekaeKaradaDataGachaSyubetu(n); }) > 0,
             Table::KISEKAE_KARADA, "the gacha has clothes from stage 1");
    c.expect(firstStage(Tables::KISEKAE_FRIEND_DATA_ROW,
                        [&](int n) { return t.getKisekaeFriendDataGachaSyubetu(n); }) > 0,
             Table::KISEKAE_FRIEND, "the gacha has a companion skin from stage 1");
}

}  // namespace contentCheck

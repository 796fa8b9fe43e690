// The story: events and their keys, quests, conversations and the terms of use.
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

namespace {

// Gathers column 1 of every event row into a set. Keys that repeat collapse into one entry, and
// checkEvents relies on that to find duplicates.
std::set<int> eventKeys(Checker& c) {
    std::set<int> keys;
    for (int r = 1; r <= c.last(Table::EVENT); ++r) keys.insert(c.i(Table::EVENT, r, 1));
    return keys;
}

}  // namespace

// Settles the key column first, then the rows that must stand in fixed places, then the triggers
// of named keys, and last walks every row to follow its references into the other tables.
void checkEvents(Checker& c) {
    const Table E = Table::EVENT;
    c.expect(c.last(E) <= 999, E, "more rows than the event states");
    const std::set<int> keys = eventKeys(c);
    // Each repeat makes the set one smaller than the row count: three rows with the keys 5, 5 and
    // 6 leave a set of two.
    c.expect(keys.size() == static_cast<std::size_t>(c.last(E)), E, "a key stands on two rows");
    // Keys 96 and 107 may be absent; every other key from 1 to 118 must have a row.
    for (int key = 1; key <= 118; ++key)
        if (key != 96 && key != 107) c.expect(keys.count(key) == 1, E, "key " + str(key) + " has no row");
    auto rowOf = [&](int key) { return c.find(E, 1, key); };
    // For these thirteen keys, key and row number are interchangeable. From row 14 on they part,
    // as the next table shows with key 60.
    for (int k = 1; k <= 13; ++k) c.expect(rowOf(k) == k, E, "key " + str(k) + " is not row " + str(k));
    // The pairs run row first, then key: {14, 60} demands that column 1 of row 14 holds 60.
    const std::pair<int, int> placed[] = {{14, 60}, {17, 114}, {22, 19}, {24, 20}, {25, 59}};
    for (auto [row, key] : placed)
        c.expect(c.i(E, row, 1) == key, E, "row " + str(row) + " must carry key " + str(key));
    // Two missing keys would give the same result from rowOf, so the comparison fails for them as
    // well.
    c.expect(rowOf(105) == rowOf(104) + 1, E, "key 104's row must directly precede key 105's");
    // The second comparison is strict because key 102 on the last row would have nothing after it.
    c.expect(rowOf(102) > 0 && rowOf(102) < c.last(E), E, "key 102 needs a row after it");
    c.expect(rowOf(112) > 0 && c.i(E, rowOf(112), 2) == 2026, E, "key 112 plays conversation 2026");
    // This bound is tighter than the 999 rows allowed above: one of these keys on row 200 passes
    // there and fails here.
    for (int key : {1,  2,  3,  4,  5,  9,  10, 11, 12, 16, 17, 19, 22,  23,  27,  31,
                    36, 37, 40, 46, 57, 66, 74, 80, 81, 84, 89, 99, 100, 102, 105, 112})
        c.expect(rowOf(key) > 0 && rowOf(key) <= 199, E, "key " + str(key) + " beyond the first 199 rows");
    // What one key's row must say in columns 13, 14 and 16. A negative field or no leaves that
    // column unchecked.
    struct Trigger {
        int key;
        const char* kind;
        int field, no;
    };
    // {10, "talk", 2, 1} wants "talk" in column 13, field 2 in column 14 and number 1 in column
    // 16, while {44, "item", -1, -1} fixes only the kind.
    const Trigger triggers[] = {
        {10, "talk", 2, 1},    {16, "talk", 2, 1},     {21, "distance", 5, 1}, {22, "battle", 5, 1},
        {23, "field", 8, -1},  {37, "field", 16, -1},  {66, "field", 26, -1},  {84, "field", 35, -1},
        {109, "field", 4, -1}, {112, "field", 37, -1}, {44, "item", -1, -1},   {54, "item", -1, -1},
        {114, "other", 1, 65}, {12, "check", 1, 26},   {33, "talk", 11, 1},    {2, "distance", 1, 1},
        {5, "distance", 1, 2}, {110, "other", 4, -1},  {100, "other", -1, -1},
    };
    for (const auto& tr : triggers) {
        const int r = rowOf(tr.key);
        c.expect(r > 0 && c.s(E, r, 13) == tr.kind && (tr.field < 0 || c.i(E, r, 14) == tr.field) &&
                     (tr.no < 0 || c.i(E, r, 16) == tr.no),
                 E, "key " + str(tr.key) + " trigger");
    }
    // The field tags from column 1 of FIELD, against which the pin columns of each event are held
    // below.
    std::set<std::string> tags;
    for (int r = 1; r <= c.last(Table::FIELD); ++r) tags.insert(c.s(Table::FIELD, r, 1));
    for (int r = 1; r <= c.last(E); ++r) {
        const std::string id = "row " + str(r) + " (key " + str(c.i(E, r, 1)) + ")";
        const std::string kind = c.s(E, r, 13);
        // What no refers to depends on the kind: a character, an object, an event point, a boss
        // battle or an area. For "field", "item" and "other" it is not looked up.
        const int field = c.i(E, r, 14), no = c.i(E, r, 16);
        static const std::set<std::string> kinds = {"talk", "check",  "distance", "field",
                                                    "area", "battle", "item",     "other"};
        c.expect(kinds.count(kind) == 1, E, id + " trigger kind " + kind);
        c.expect(field >= 1 && field <= c.last(Table::FIELD), E, id + " trigger field");
        if (kind == "talk")
            c.expect(c.find(Table::FIELD_CHARACTER, 1, field, 4, no) > 0, E,
                     id + " talks to a missing character");
        if (kind == "check")
            c.expect(c.find(Table::FIELD_CHECK_OBJECT, 1, field, 2, no) > 0, E,
                     id + " checks a missing object");
        if (kind == "distance")
            c.expect(c.find(Table::EVENT_POINT, 1, field, 2, no) > 0, E, id + " missing event point");
        // Here no is itself a row number of BATTLE_EVENT, so a range test is enough; checkShapes
        // makes sure that column 0 of that table numbers its rows.
        if (kind == "battle")
            c.expect(no >= 1 && no <= c.last(Table::BATTLE_EVENT), E, id + " missing boss battle");
        if (kind == "area") {
            // The area number is read back from the row that was found, so an index belonging to
            // some other area cannot pass for a match.
            const int ar = c.t_.getFieldAreaDataAreaNoMatchIndex(no);
            c.expect(c.i(Table::FIELD_AREA, ar, 1) == no && c.i(Table::FIELD_AREA, ar, 3) == field, E,
                     id + " area");
        }
        for (int col : {4, 7, 10}) {
            const std::string tag = c.s(E, r, col);
            // "KAITEI_06" is the minimap's sixth layer, which has no field of its own.
            c.expect(tag.empty() || tag == "BLANK" || tag == "KAITEI_06" || tags.count(tag) == 1, E,
                     id + " pin tag " + tag);
        }
        c.expect(numberList(c.s(E, r, 17)).has_value(), E, id + " actor list");
    }
    // The keys that end with the area music of their field need a field with an area row.
    for (int key : {33, 56, 58, 81, 82, 99}) {
        const int r = rowOf(key);
        c.expect(r > 0 && c.t_.getFieldAreaDataFieldNoMatchIndex(c.i(E, r, 14)) > 0, E,
                 "key " + str(key) + " ends in a field without an area row");
    }
}

// Each row number is the quest's number. The requesters are tested the same way for both kinds;
// after that the kind decides whether column 9 (fish) or column 7 (goods) is followed.
void checkQuests(Checker& c) {
    const Table Q = Table::QUEST;
    for (int r = 1; r <= c.last(Q); ++r) {
        const std::string id = "quest " + str(r);
        const std::string kind = c.s(Q, r, 2);
        c.expect(kind == "さかな系" || kind == "おつかい系", Q, id + " kind " + kind);
        c.expect(!c.s(Q, r, 1).empty() && c.i(Q, r, 4) > 0, Q, id + " title and conversation");
        // Columns 11 and 12 are parallel lists: entry k of the fields and entry k of the
        // characters together name one requester, so their lengths must agree.
        auto fields = numberList(c.s(Q, r, 11));
        auto chars = numberList(c.s(Q, r, 12));
        c.expect(fields && chars && fields->size() == chars->size() && !fields->empty(), Q,
                 id + " requesters");
        if (fields && chars && fields->size() == chars->size()) {
            for (std::size_t k = 0; k < fields->size(); ++k) {
                // This lookup takes the field first and the character second;
                // getFieldCharacterDataQuestCharaGuraNo below takes them the other way round.
                const int area = c.t_.getFieldCharacterDataFieldCharMatchaAreaNo((*fields)[k], (*chars)[k]);
                const bool placed = c.find(Table::FIELD_CHARACTER, 1, (*fields)[k], 4, (*chars)[k]) > 0;
                const int ar = c.t_.getFieldAreaDataAreaNoMatchIndex(area);
                c.expect(placed && area > 0 && c.i(Table::FIELD_AREA, ar, 1) == area, Q,
                         id + " requester (" + str((*fields)[k]) + ", " + str((*chars)[k]) + ")");
                c.expect(
                    c.t_.getFieldCharacterDataQuestCharaGuraNo((*chars)[k], (*fields)[k]) > 0, Q,
                    id + " requester (" + str((*fields)[k]) + ", " + str((*chars)[k]) + ") has no figure");
            }
        }
        // The hand-over talks N (too few held) and N + 1 (the offer), once the quest talks are written.
        for (int talk : {c.i(Q, r, 4), c.i(Q, r, 4) + 1})
            if (c.last(Table::KAIWA_QUEST) > 0)
                c.expect(c.t_.getKaiwaQuestDataNo(talk) > 0, Q, id + " hand-over conversation " + str(talk));
        if (kind == "さかな系") {
            auto fish = numberList(c.s(Q, r, 9));
            c.expect(fish && !fish->empty(), Q, id + " target fish");
            // A list that could not be read becomes an empty one, so the loop has nothing to
            // dereference. The range test comes before column 11 is read.
            for (int f : fish.value_or(std::vector<int>{}))
                c.expect(f >= 1 && f <= c.last(Table::FISH) && c.i(Table::FISH, f, 11) != 9999, Q,
                         id + " asks for fish " + str(f) + ", which no area lists");
        } else {
            // Goods are a pair of item table and row: 2 and 5 mean row 5 of ITEM2, whose price in
            // column 3 must be above 0.
            auto goods = numberList(c.s(Q, r, 7));
            const bool ok = goods && goods->size() == 2 && (*goods)[0] >= 1 && (*goods)[0] <= 4;
            c.expect(ok, Q, id + " goods " + c.s(Q, r, 7));
            // Without this guard a first number outside 1 to 4 would index past the ends of items.
            if (ok) {
                const Table items[] = {Table::ITEM1, Table::ITEM2, Table::ITEM3, Table::ITEM4};
                const Table tb = items[(*goods)[0] - 1];
                c.expect((*goods)[1] >= 1 && (*goods)[1] <= c.last(tb) && c.i(tb, (*goods)[1], 3) > 0, Q,
                         id + " asks for goods without a price");
            }
        }
    }
    // The cells are compared as text, so a list with a second entry fails even if it begins with
    // the right number.
    c.expect(c.s(Q, 43, 9) == "16" && c.s(Q, 43, 11) == "1" && c.s(Q, 43, 12) == "65", Q,
             "the tutorial quest's row");
    // An empty table passes, and the width is tested before cell 7 of the header is read.
    c.expect(c.rows(Q).empty() || (c.rows(Q)[0].size() > 7 && c.rows(Q)[0][7] == "おつかい：渡すものKey "), Q,
             "column 7's title keeps its trailing blank");
}

void checkConversations(Checker& c) {
    const Table K = Table::KAIWA_CHECK;
    c.expect(c.t_.getKaiwaCheckDataNo(9991) == 1 && c.t_.getKaiwaCheckDataNo(9995) == 5, K,
             "the shop greetings 9991 and 9995 stand on rows 1 and 5");
    // The greetings must exist and have an empty column 1; 9994 is not among them.
    for (int id : {9991, 9992, 9993, 9995, 9996}) {
        const int r = c.t_.getKaiwaCheckDataNo(id);
        c.expect(r > 0 && c.s(K, r, 1).empty(), K, "shop greeting " + str(id));
    }
    for (int id = 90001; id <= 90009; ++id)
        c.expect(c.t_.getKaiwaCheckDataNo(id) > 0, K, "conversation " + str(id));
    // In the mob and quest tables a row has a field exactly when it has an id, so a continuation row reads
    // the same whichever of the two cells marks it.
    for (Table tb : {Table::KAIWA_MOBU, Table::KAIWA_QUEST})
        for (int r = 1; r <= c.last(tb); ++r)
            c.expect(c.s(tb, r, 1).empty() == c.s(tb, r, 2).empty(), tb,
                     "row " + str(r) + " field and id disagree");
    const std::pair<Table, std::string> titles[] = {{Table::KAIWA_MOBU, "使用NO"},
                                                    {Table::KAIWA_QUEST, "使用NO"},
                                                    {Table::KAIWA_CHECK, "使用no"},
                                                    {Table::KAIWA_STORY1, "使用no"}};
    // Row 0 is the header. The titles differ in case between tables, and the comparison is exact.
    for (const auto& [tb, title] : titles) c.expect(c.s(tb, 0, 18) == title, tb, "column 18 title");
    c.expect(c.s(K, 0, 0) == "no", K, "column 0 title");
}

void checkNotices(Checker& c) {
    for (Table tb : {Table::KIYAKU, Table::KIYAKU2})
        for (int r = 1; r <= c.last(tb); ++r) {
            // Kind 3 is not accepted: only 1, 2 and 4 are.
            const int kind = c.i(tb, r, 1);
            c.expect(kind == 1 || kind == 2 || kind == 4, tb, "paragraph " + str(r) + " kind");
        }
}

}  // namespace contentCheck

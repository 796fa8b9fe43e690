// The people and objects drawn in a field's layout against the tables that name them, both ways:
// every row of the character, object, crowd-conversation, examination and event tables that names
// a numbered child of a field names one that is placed there (as the class its row's memo gives),
// and every placed person and object has its row. Together with the conversation check (each row's
// conversation in every pattern its columns select) this gives every placed person and object
// its conversation. A bait whose examination pulls the diver up has its rod clip placed beside it.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "contentcheck/ContentChecker.h"
#include "engine/assets/Library.h"

namespace contentCheck {

namespace {

// Conversation ids from here on are opened by number (shop greetings, locked-door texts, the
// branch markers 8888 and 9999), not through a placed person or object.
constexpr int FIRST_ID_BY_NUMBER = 8888;

// Columns of the tables read here.
constexpr int CH_FIELD = 1, CH_NO = 4, CH_MEMO = 5, CH_ANIME = 26;
constexpr int OB_FIELD = 1, OB_NO = 2, OB_MEMO = 3, OB_ANIME = 15;
constexpr int KW_FIELD = 1, KW_ID = 2, KW_TAG = 9;
constexpr int EV_KEY = 1, EV_KIND = 13, EV_FIELD = 14, EV_NO = 16, EV_ANIME = 17;

// A layout's numbered children: number -> the class it is placed as.
struct Cast {
    std::map<int, std::string> people, objects, points;
    std::set<std::string> names;
};

// The number after `head` in an instance name, or 0 when the name is not head + digits.
int numberAfter(const std::string& name, std::string_view head) {
    if (name.size() <= head.size() || name.compare(0, head.size(), head) != 0) return 0;
    const std::string tail = name.substr(head.size());
    if (tail.find_first_not_of("0123456789") != std::string::npos || tail.size() > 6) return 0;
    return std::stoi(tail);
}

Cast castOf(const rt::Symbol& layout) {
    Cast cast;
    for (const rt::ChildSpec& ch : layout.children) {
        cast.names.insert(ch.name);
        if (const int n = numberAfter(ch.name, "character_")) cast.people[n] = ch.ref;
        if (const int n = numberAfter(ch.name, "checkObject_")) cast.objects[n] = ch.ref;
        if (const int n = numberAfter(ch.name, "eventPoint_")) cast.points[n] = ch.ref;
    }
    return cast;
}

// The class a memo names in full-width brackets ("タカラ（NpcTakara_005）"), or nothing.
std::string memoClass(const std::string& memo) {
    static const std::string open = "（", close = "）";
    const std::size_t a = memo.find(open);
    if (a == std::string::npos) return {};
    const std::size_t b = memo.find(close, a);
    if (b == std::string::npos) return {};
    return memo.substr(a + open.size(), b - a - open.size());
}

// A placed class is the memo's or one of its variants ("map_gomi_02" for "map_gomi").
bool sameClass(const std::string& placed, const std::string& memo) {
    return placed == memo ||
           (placed.size() > memo.size() && placed.starts_with(memo) && placed[memo.size()] == '_');
}

struct Kind {
    const char* head;  // instance name before the number
    Table rows;
    int fieldCol, noCol, memoCol;
};

// Rows of one kind against its placed children, both ways.
void checkRowsAndPlaced(Checker& c, int field, const std::string& layout,
                        const std::map<int, std::string>& placed, const Kind& k) {
    std::set<int> withRow;
    for (int r = 1; r <= c.last(k.rows); ++r) {
        if (c.i(k.rows, r, k.fieldCol) != field) continue;
        const int n = c.i(k.rows, r, k.noCol);
        withRow.insert(n);
        const std::string child = k.head + str(n);
        const auto it = placed.find(n);
        c.expect(it != placed.end(), k.rows,
                 "row " + str(r) + " names " + child + ", which " + layout + " does not place");
        const std::string memo = memoClass(c.s(k.rows, r, k.memoCol));
        if (it != placed.end() && !memo.empty())
            c.expect(sameClass(it->second, memo), k.rows,
                     "row " + str(r) + " is a " + memo + ", but " + layout + " places " + child + " as a " +
                         it->second);
    }
    for (const auto& [n, cls] : placed)
        c.expectIn(withRow.count(n) == 1, layout,
                   std::string(k.head) + str(n) + " is placed but has no row of field " + str(field) +
                       " in " + std::string(Tables::fileName(k.rows)));
}

// A comma list of people that a row hands to a conversation: each is placed.
void checkPeopleList(Checker& c, Table tb, int r, int col, const Cast& cast, const std::string& layout) {
    const auto list = numberList(c.s(tb, r, col));
    if (!list) return;  // the table's own check reports a broken list
    for (int n : *list)
        if (n > 0)
            c.expect(cast.people.count(n) == 1, tb,
                     "row " + str(r) + " hands character_" + str(n) + " to its conversation, which " +
                         layout + " does not place");
}

}  // namespace

void checkFieldCast(Checker& c, const rt::Library& lib, std::span<const int> fields) {
    const Table CH = Table::FIELD_CHARACTER, OB = Table::FIELD_CHECK_OBJECT, EV = Table::EVENT;
    for (const int field : fields) {
        const std::string tag = c.s(Table::FIELD, field, 1);
        const std::string layout = "FIELD_" + tag;
        if (tag.empty() || !lib.hasSymbol(layout)) {
            c.expectIn(false, "library", "field " + str(field) + " has no drawn layout " + layout);
            continue;
        }
        const Cast cast = castOf(*lib.symbol(layout));
        checkRowsAndPlaced(c, field, layout, cast.people, {"character_", CH, CH_FIELD, CH_NO, CH_MEMO});
        checkRowsAndPlaced(c, field, layout, cast.objects, {"checkObject_", OB, OB_FIELD, OB_NO, OB_MEMO});
        for (int r = 1; r <= c.last(CH); ++r)
            if (c.i(CH, r, CH_FIELD) == field) checkPeopleList(c, CH, r, CH_ANIME, cast, layout);
        for (int r = 1; r <= c.last(OB); ++r)
            if (c.i(OB, r, OB_FIELD) == field) checkPeopleList(c, OB, r, OB_ANIME, cast, layout);

        // A conversation of a person or an object is found by the field and the child's number.
        // Rows without a field cell go on the conversation above them.
        for (const auto& [tb, placed, head] :
             {std::tuple{Table::KAIWA_MOBU, &cast.people, "character_"},
              std::tuple{Table::KAIWA_CHECK, &cast.objects, "checkObject_"}}) {
            std::set<int> named;
            for (int r = 1; r <= c.last(tb); ++r) {
                if (c.s(tb, r, KW_FIELD).empty() || c.i(tb, r, KW_FIELD) != field) continue;
                const int id = c.i(tb, r, KW_ID);
                if (id <= 0 || id >= FIRST_ID_BY_NUMBER || !named.insert(id).second) continue;
                c.expect(placed->count(id) == 1, tb,
                         "row " + str(r) + " is a conversation of " + head + str(id) + ", which " + layout +
                             " does not place");
            }
        }
        // A bait's examination that pulls the diver to the surface runs the bait's own rod.
        std::set<int> pulled;
        for (int r = 1; r <= c.last(Table::KAIWA_CHECK); ++r)
            if (c.i(Table::KAIWA_CHECK, r, KW_FIELD) == field &&
                c.s(Table::KAIWA_CHECK, r, KW_TAG) == "event_turare")
                pulled.insert(c.i(Table::KAIWA_CHECK, r, KW_ID));
        for (const int id : pulled)
            c.expectIn(cast.names.count("turizaoAnimMC" + str(id)) == 1, layout,
                       "object " + str(id) + "'s examination pulls the diver up, but no turizaoAnimMC" +
                           str(id) + " is placed");

        // The story's triggers on this field: the person talked to or waited on, the object
        // examined, the point reached, and the people each event hands to its conversation.
        for (int r = 1; r <= c.last(EV); ++r) {
            if (c.i(EV, r, EV_FIELD) != field) continue;
            const std::string kind = c.s(EV, r, EV_KIND);
            const int n = c.i(EV, r, EV_NO);
            const std::string key = "key " + c.s(EV, r, EV_KEY);
            if (kind == "talk")
                c.expect(cast.people.count(n) == 1, EV,
                         key + " is started by talking to character_" + str(n) + ", which " + layout +
                             " does not place");
            // A trigger of the other kind with a number waits on that person (a hand-over).
            if (kind == "other" && n > 0)
                c.expect(cast.people.count(n) == 1, EV,
                         key + " waits on character_" + str(n) + ", which " + layout + " does not place");
            if (kind == "check")
                c.expect(cast.objects.count(n) == 1, EV,
                         key + " is started by examining checkObject_" + str(n) + ", which " + layout +
                             " does not place");
            if (kind == "distance")
                c.expect(
                    cast.points.count(n) == 1, EV,
                    key + " is started at eventPoint_" + str(n) + ", which " + layout + " does not place");
            checkPeopleList(c, EV, r, EV_ANIME, cast, layout);
        }
    }
}

}  // namespace contentCheck

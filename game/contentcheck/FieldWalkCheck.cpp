/*
 * Walks a diver over a grid laid on each drawn field and reports spots, people, gates and exits
 * that he cannot stand at, cannot reach or must not touch. fieldArrivalsFromTables lists the
 * places where he can appear, and checkFieldWalks takes such a list. For each field it sorts the
 * layout's children into walls, people, gates and exits, measured by Geometry, and gives the
 * obstacles to a Walker. The Walker spreads from the seed arrivals and through the pipes, and the
 * reach tests then read the ground it has marked. Obstacles must therefore be added before
 * walking, and walking must be finished before those tests.
 */
#include "contentcheck/FieldWalkCheck.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Tables.h"
#include "engine/assets/Library.h"

namespace {

// The size of one backdrop tile, which turns the tile counts of FieldData into units: 3 columns by
// 2 rows make a field of 1920 by 2840.
constexpr double TILE_W = 640;
constexpr double TILE_H = 1420;
// The walk tests grid points and not the way between them. That holds because a step is shorter
// than the diver's fallback box (60 by 70) and a person's blocked area (80 by 84); a step longer
// than these could jump across an obstacle.
constexpr double STEP = 10;           // the walking grid
constexpr double FIGURE_REACH = 120;  // a person or object walked up to: its origin this near

// ---- tables ----

struct Table {
    // A table read by column name. A column that does not exist, or a row too short for it, reads
    // as empty text, which number() refuses and whole() turns into 0.
    std::vector<std::string> head;
    std::vector<std::vector<std::string>> rows;
    int col(const std::string& name) const {
        for (std::size_t i = 0; i < head.size(); ++i)
            if (head[i] == name) return static_cast<int>(i);
        return -1;
    }
    std::string at(const std::vector<std::string>& row, const std::string& name) const {
        const int c = col(name);
        return c >= 0 && static_cast<std::size_t>(c) < row.size() ? row[static_cast<std::size_t>(c)] : "";
    }
};

// A missing file gives a table without rows, so the checks that loop over it find nothing and
// report nothing about it here.
Table readTable(const TextLoader::Reader& reader, const std::string& name) {
    Table t;
    const auto text = reader("textfile/" + name + ".txt");
    if (!text) return t;
    t.rows = Tables::rowsOf(*text);
    if (t.rows.empty()) return t;
    // The heading row is moved out and then erased, so that rows holds data alone and loops over
    // it start at its first element.
    t.head = std::move(t.rows.front());
    t.rows.erase(t.rows.begin());
    return t;
}

// True when the text begins with a number; text after it is ignored. On failure out keeps its old
// value, because stod throws before the assignment.
bool number(const std::string& s, double& out) {
    if (s.empty()) return false;
    try {
        std::size_t used = 0;
        out = std::stod(s, &used);
        return used > 0;
    } catch (...) {
        return false;
    }
}

// Cuts the fraction off, so "3.9" gives 3. Unreadable text gives 0, which the callers treat as no
// number, since fields, gates and people count from 1.
int whole(const std::string& s) {
    double v = 0;
    return number(s, v) ? static_cast<int>(v) : 0;
}

// ---- geometry of the library's drawings ----

struct Box {
    // The corners start inverted at infinity, so the first point added sets all four. A box counts
    // as empty until it has both width and height: a single point or a straight level line is
    // still empty.
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0;
    double x1 = -std::numeric_limits<double>::infinity(), y1 = x1;
    bool empty() const { return !(x1 > x0 && y1 > y0); }
    void add(double x, double y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    void add(const Box& b) {
        // Without this test the infinite corners of an untouched box would stretch this one
        // without limit.
        if (b.empty()) return;
        add(b.x0, b.y0);
        add(b.x1, b.y1);
    }
    double w() const { return empty() ? 0 : x1 - x0; }
    double h() const { return empty() ? 0 : y1 - y0; }
    // Open boxes: touching edges do not overlap.
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Where a child stands in its parent: position and scale, without rotation.
struct Place {
    double x = 0, y = 0, sx = 1, sy = 1;
};

Box placed(const Box& b, const Place& p) {
    Box out;
    if (b.empty()) return out;
    // Adding the two corners one by one sorts them again, so a mirrored child keeps a proper box:
    // 0 to 10 at x 100 with scale -1 becomes 90 to 100.
    out.add(p.x + b.x0 * p.sx, p.y + b.y0 * p.sy);
    out.add(p.x + b.x1 * p.sx, p.y + b.y1 * p.sy);
    return out;
}

// The box of a drawing's figures, strokes not widened.
Box drawingBounds(const rt::Graphics& g) {
    Box b;
    for (const auto& fill : g.fills())
        for (const auto& contour : fill.contours)
            for (const auto& p : contour) b.add(p.x, p.y);
    for (const auto& stroke : g.strokes())
        for (const auto& p : stroke.points) b.add(p.x, p.y);
    return b;
}

// Takes the first key alone, so a child that moves is measured where it starts. Values the key
// leaves out count as position 0 and scale 1.
Place placeOf(const rt::ChildSpec& c) {
    Place p;
    if (c.keys.empty()) return p;
    const auto& k = c.keys.front();
    p.x = k.x.value_or(0);
    p.y = k.y.value_or(0);
    p.sx = k.scaleX.value_or(1);
    p.sy = k.scaleY.value_or(1);
    return p;
}

// Measures symbols by merging the boxes of their drawings and children. One instance serves the
// whole check, so a symbol used in many fields is measured once. It keeps a reference to the
// library, which must outlive it.
class Geometry {
  public:
    explicit Geometry(const rt::Library& lib) : lib_(lib) {}

    // The drawn bounds of a symbol in its own space (children included, hidden ones too).
    Box bounds(const std::string& symbol, int depth = 0) {
        if (auto it = cache_.find(symbol); it != cache_.end()) return it->second;
        Box b;
        // The depth limit ends the recursion where symbols contain one another. Past it, and for a
        // symbol the library does not declare, the box is empty.
        if (depth < 12 && lib_.hasSymbol(symbol)) {
            const auto s = lib_.symbol(symbol);
            b.add(drawingBounds(s->graphics));
            for (const auto& c : s->children) b.add(placed(content(c, depth + 1), placeOf(c)));
        }
        cache_[symbol] = b;
        return b;
    }
    // A named child of a symbol: its bounds in the symbol's space and its origin there.
    bool child(const std::string& symbol, const std::string& name, Box& box, double& ox, double& oy) {
        // Looks at direct children only and takes the first of that name. The origin is the point
        // where the child is placed, which need not be the middle of its box. On false the three
        // outputs are left as they were.
        if (!lib_.hasSymbol(symbol)) return false;
        for (const auto& c : lib_.symbol(symbol)->children)
            if (c.name == name) {
                const Place p = placeOf(c);
                box = placed(content(c, 1), p);
                ox = p.x;
                oy = p.y;
                return true;
            }
        return false;
    }

  private:
    // Measures a child in its own space, before its place is applied. A text takes its declared
    // width and height from the origin, and without both of them its box is empty.
    Box content(const rt::ChildSpec& c, int depth) {
        switch (c.kind) {
            case rt::ChildSpec::Kind::Symbol:
                return bounds(c.ref, depth);
            case rt::ChildSpec::Kind::Shape:
                return drawingBounds(c.shape);
            case rt::ChildSpec::Kind::Text: {
                Box b;
                b.add(0, 0);
                if (c.text) b.add(c.text->width.value_or(0), c.text->height.value_or(0));
                return b;
            }
            default:
                return {};
        }
    }
    const rt::Library& lib_;
    std::map<std::string, Box> cache_;
};

// ---- one layout ----

struct Exit {
    std::string name;
    double x = 0, y = 0, w = 0, h = 0;
};

// A gold chest or bonus spot: its dialog opens, holding the pad, as soon as the diver's origin
// comes nearer than his drawn width across and his drawn height down.
struct Touch {
    std::string name;
    double x = 0, y = 0;
};

struct Reach {  // a gate or building: in reach while the diver's origin is within 0.6 of its hit area
    std::string name;
    int number = 0;
    bool gate = false;
    double ox = 0, oy = 0, w = 0, h = 0;  // the hit area's origin and size
    Box kabe;                             // a gate's wall while locked
    double x = 0, y = 0;                  // the placed origin
};

// The text must be longer than the head, so "gate_" alone does not start with "gate_" here.
bool startsWith(const std::string& s, const std::string& head) {
    return s.size() > head.size() && s.compare(0, head.size(), head) == 0;
}

// Gives 0 for a name that is not the head followed by digits alone, so callers can use the result
// as a condition: "gate_12" gives 12 and "gate_1b" gives 0. A child numbered 0 is thereby treated
// as not numbered.
int numberAfter(const std::string& s, const std::string& head) {
    if (!startsWith(s, head)) return 0;
    const std::string tail = s.substr(head.size());
    if (!std::all_of(tail.begin(), tail.end(), [](unsigned char ch) { return std::isdigit(ch); })) return 0;
    return whole(tail);
}

// Marks the grid points the diver can walk to. The marks of successive walkFrom calls add up, so
// several starting spots make one reached area. A wall or person added after a walk would not take
// back marks already set.
class Walker {
  public:
    Walker(Box bounds, Box diver) : bounds_(bounds), diver_(diver) {
        // The extra 1 counts both edges: a width of 1920 gives 193 columns, numbered 0 to 192.
        cols_ = static_cast<int>(std::floor((bounds.x1 - bounds.x0) / STEP)) + 1;
        rows_ = static_cast<int>(std::floor((bounds.y1 - bounds.y0) / STEP)) + 1;
        seen_.assign(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), 0);
    }
    void wall(const Box& b) { add(walls_, b); }
    void person(double x, double y) {
        Box b;
        // The area that a person closes to the diver's origin: 40 to either side, 56 above and 28
        // below the person's own origin.
        b.add(x - 40, y - 56);
        b.add(x + 40, y + 28);
        add(people_, b);
    }
    bool inside(double x, double y) const {
        return x >= bounds_.x0 && x <= bounds_.x1 && y >= bounds_.y0 && y <= bounds_.y1;
    }
    // Whether the diver with his feet at (x, y) stands clear of every wall and person.
    bool clear(double x, double y) const {
        // The two tests differ: a wall must stay clear of the diver's whole hit box, while a
        // person only keeps out his origin, so his body may overlap the person's area. The bounds
        // also apply to the origin alone.
        if (!inside(x, y)) return false;
        Box me;
        me.add(x + diver_.x0, y + diver_.y0);
        me.add(x + diver_.x1, y + diver_.y1);
        if (const auto* list = near(walls_, x, y))
            for (const auto& b : *list)
                if (b.overlaps(me)) return false;
        if (const auto* list = near(people_, x, y))
            for (const auto& b : *list)
                if (x > b.x0 && x < b.x1 && y > b.y0 && y < b.y1) return false;
        return true;
    }
    void reset() { std::fill(seen_.begin(), seen_.end(), 0); }
    // Walks from (x, y) over the grid; false when the spot itself is not clear.
    bool walkFrom(double x, double y) {
        if (!clear(x, y)) return false;
        // the clear grid point nearest to the spot (the spot itself lies between grid points)
        int i = -1, j = -1;
        double best = std::numeric_limits<double>::infinity();
        // Arrival spots seldom lie on the grid, so the search starts from the nearest point and
        // looks two steps each way. With the bounds at 0, x 316.9 rounds to column 32 (x 320), and
        // columns 30 to 34 are tried, because the nearest point may itself be blocked.
        const int ci = static_cast<int>(std::lround((x - bounds_.x0) / STEP));
        const int cj = static_cast<int>(std::lround((y - bounds_.y0) / STEP));
        for (int b = cj - 2; b <= cj + 2; ++b)
            for (int a = ci - 2; a <= ci + 2; ++a) {
                if (a < 0 || b < 0 || a >= cols_ || b >= rows_ || !node(a, b)) continue;
                const double d = std::hypot(bounds_.x0 + a * STEP - x, bounds_.y0 + b * STEP - y);
                if (d < best) {
                    best = d;
                    i = a;
                    j = b;
                }
            }
        // The spot is clear but no grid point around it is, so there is nowhere to walk from.
        if (i < 0) return false;
        std::deque<std::pair<int, int>> todo;
        // A point already marked means that an earlier walk has filled its whole area, so the
        // queue stays empty and the call still succeeds.
        if (!seen(i, j)) {
            mark(i, j);
            todo.emplace_back(i, j);
        }
        while (!todo.empty()) {
            const auto [a, b] = todo.front();
            todo.pop_front();
            // Steps go along the axes and not diagonally, so the walk cannot slip between two
            // walls that meet at a corner.
            const int di[4] = {1, -1, 0, 0}, dj[4] = {0, 0, 1, -1};
            for (int k = 0; k < 4; ++k) {
                const int na = a + di[k], nb = b + dj[k];
                if (na < 0 || nb < 0 || na >= cols_ || nb >= rows_ || seen(na, nb) || !node(na, nb)) continue;
                // Marking on entry to the queue, not on leaving it, keeps a point from being
                // queued twice by its neighbours.
                mark(na, nb);
                todo.emplace_back(na, nb);
            }
        }
        return true;
    }
    // Whether a walked spot lies with |x - cx| < hw and |y - cy| < hh.
    bool reached(double cx, double cy, double hw, double hh) const {
        // The index range, cut to the grid, only narrows the search; the comparison inside the
        // loop decides.
        const int i0 = std::max(0, static_cast<int>(std::floor((cx - hw - bounds_.x0) / STEP)));
        const int i1 = std::min(cols_ - 1, static_cast<int>(std::ceil((cx + hw - bounds_.x0) / STEP)));
        const int j0 = std::max(0, static_cast<int>(std::floor((cy - hh - bounds_.y0) / STEP)));
        const int j1 = std::min(rows_ - 1, static_cast<int>(std::ceil((cy + hh - bounds_.y0) / STEP)));
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i) {
                if (!seen(i, j)) continue;
                const double x = bounds_.x0 + i * STEP, y = bounds_.y0 + j * STEP;
                // Distances lose their fraction before they are compared, which widens or narrows
                // nothing but the last unit: with a limit of 70.5, a distance of 70.9 becomes 70
                // and counts, while 71 does not.
                if (std::abs(std::trunc(x - cx)) < hw && std::abs(std::trunc(y - cy)) < hh) return true;
            }
        return false;
    }

  private:
    // Walls and people are filed by square cells of this size, so that a test at a point reads one
    // cell instead of the whole list.
    static constexpr double BUCKET = 160;
    using Buckets = std::map<std::pair<int, int>, std::vector<Box>>;
    void add(Buckets& into, const Box& b) {
        if (b.empty()) return;
        // A box is filed in every cell that it touches once grown by 80, so the single cell looked
        // up for a point holds every box within 80 of it. The diver's hit box must therefore reach
        // no further than 80 from his origin. A wall from x 500 to 560 grows to 420 to 640 and
        // goes into columns 2, 3 and 4. The box stored is the one not grown.
        const Box grown{b.x0 - 80, b.y0 - 80, b.x1 + 80, b.y1 + 80};
        const int gx0 = static_cast<int>(std::floor(grown.x0 / BUCKET));
        const int gx1 = static_cast<int>(std::floor(grown.x1 / BUCKET));
        const int gy0 = static_cast<int>(std::floor(grown.y0 / BUCKET));
        const int gy1 = static_cast<int>(std::floor(grown.y1 / BUCKET));
        for (int gx = gx0; gx <= gx1; ++gx)
            for (int gy = gy0; gy <= gy1; ++gy) into[{gx, gy}].push_back(b);
    }
    static const std::vector<Box>* near(const Buckets& from, double x, double y) {
        // floor, unlike a plain cast, gives negative coordinates cells of their own: -5 falls in
        // cell -1 and not in cell 0. It must match the rounding in add.
        const auto it =
            from.find({static_cast<int>(std::floor(x / BUCKET)), static_cast<int>(std::floor(y / BUCKET))});
        return it == from.end() ? nullptr : &it->second;
    }
    bool node(int i, int j) const { return clear(bounds_.x0 + i * STEP, bounds_.y0 + j * STEP); }
    bool seen(int i, int j) const {
        // Row after row: the point (i, j) stands at j * cols_ + i. mark uses the same formula.
        return seen_[static_cast<std::size_t>(j) * static_cast<std::size_t>(cols_) +
                     static_cast<std::size_t>(i)] != 0;
    }
    void mark(int i, int j) {
        seen_[static_cast<std::size_t>(j) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(i)] =
            1;
    }

    Box bounds_, diver_;
    int cols_ = 0, rows_ = 0;
    Buckets walls_, people_;
    std::vector<char> seen_;
};

// Exits that the fields never test: they leave by their gate.
bool exitNeverFires(const std::string& tag) {
    static const std::set<std::string> never = {"DOUKUTSU", "DOUKUTSU_02", "HASIGO_05", "ROOM_15",
                                                "ROOM_16",  "ROOM_17",     "ROOM_18",   "UNIQUE_YONNAN"};
    return never.count(tag) != 0;
}
bool isLayer(const std::string& tag) {
    // The layers are "KAITEI" itself and tags that continue it after an underscore. They have
    // their own movement bounds, need no exit clip and must let the diver come up to each numbered
    // person and object.
    return tag == "KAITEI" || startsWith(tag, "KAITEI_");
}
// The obstacle kinds of gate, which vanish once open; every other gate keeps its wall while shown.
bool isObstacleGate(const std::string& symbol) {
    static const std::set<std::string> kinds = {"gate_06_gomi_lock",    "gate_06_wakame_lock",
                                                "gate_08_dokan_lock",   "gate_10_ice_lock",
                                                "gate_11_tsurara_lock", "gate_iwa_05_lock"};
    return kinds.count(symbol) != 0;
}
bool isLadder(const std::string& tag) {
    // HASIGO_05 is not among them: it follows the rules of the small places, and its exit is
    // listed in exitNeverFires.
    return tag == "HASIGO_01" || tag == "HASIGO_02" || tag == "HASIGO_03" || tag == "HASIGO_04";
}

std::string fmt(double v) {
    std::ostringstream o;
    // A stream drops trailing zeros, so 947.15 prints as "947.15", where std::to_string would
    // print "947.150000".
    o << v;
    return o.str();
}

}  // namespace

// Gathers the arrivals of all fields from the tables and from the fixed positions below. A seed is
// a spot the walk may start from; any other must be clear and is then expected to be reached on
// foot from the seeds of its field.
std::vector<FieldArrival> fieldArrivalsFromTables(const TextLoader::Reader& reader) {
    std::vector<FieldArrival> out;
    // The field numbers of the layers, whose area starts are sorted by stricter rules than those
    // of the other fields.
    const std::set<int> layers = {1, 8, 16, 26, 35};
    // Reads one table into arrivals. The caller names the field and number columns and supplies
    // the rule for a seed; a row without both coordinates gives no arrival.
    auto rowsOf = [&](const std::string& table, const std::string& fieldCol, const std::string& what,
                      const std::string& numberCol, auto&& seed) {
        const Table t = readTable(reader, table);
        for (const auto& r : t.rows) {
            double x = 0, y = 0;
            if (!number(t.at(r, "PLAYER_X"), x) || !number(t.at(r, "PLAYER_Y"), y)) continue;
            const int field = whole(t.at(r, fieldCol));
            out.push_back({field, x, y, what + " " + t.at(r, numberCol), seed(t, r, field)});
        }
    };
    // The diver comes out of a building where he went in, so these spots are not seeds and must be
    // reached from elsewhere in the field.
    rowsOf("FieldTatemonoData", "fieldNo", "the spot of building", "TatemonoNo",
           [](const Table&, const std::vector<std::string>&, int) { return false; });
    rowsOf("LockData", "fieldTag", "the spot of gate", "gateNo",
           [](const Table& t, const std::vector<std::string>& r, int) {
               // A gate with a target field joins two fields, so its spot may start a walk. A gate
               // without one is a pipe inside the field, and its far end opens only once the pipe
               // has been reached.
               return whole(t.at(r, "移動先フィールド")) > 0;
           });
    // The areas' starting spots; on the layers only those of the areas with a warp number are
    // restart spots (the others are never used), and only layer 1's first, where a new game
    // starts, is a seed.
    {
        const Table t = readTable(reader, "FieldAreaData");
        for (const auto& r : t.rows) {
            double x = 0, y = 0;
            if (!number(t.at(r, "PLAYER_X"), x) || !number(t.at(r, "PLAYER_Y"), y)) continue;
            const int field = whole(t.at(r, "FIELDNo")), area = whole(t.at(r, "エリアNo"));
            const bool layer = layers.count(field) != 0;
            // A cell of blanks alone counts as having no warp number.
            const bool restart = t.at(r, "warpNo").find_first_not_of(' ') != std::string::npos;
            // On field 8 an area with an empty warpNo is skipped, and one with a number is kept
            // without being a seed. On field 1, area 1 is kept and is a seed. On a field that is
            // no layer, such as 12, every area start is kept and is a seed.
            if (layer && !restart && !(field == 1 && area == 1)) continue;
            out.push_back(
                {field, x, y, "the start of area row " + t.at(r, "No"), !layer || (field == 1 && area == 1)});
        }
    }
    // The diver's spot of a victory scene staged on a layer: the win columns of a battle row whose
    // event is started by that battle on the layer. It must be reached on foot: the battle is
    // fought there.
    {
        const Table battles = readTable(reader, "BattleEventData");
        const Table events = readTable(reader, "EventData");
        for (const auto& b : battles.rows) {
            double x = 0, y = 0;
            if (!number(battles.at(b, "win_PLAYER_X"), x) || !number(battles.at(b, "win_PLAYER_Y"), y) ||
                (x == 0 && y == 0))
                continue;
            const std::string key = battles.at(b, "発生イベントNo");
            for (const auto& e : events.rows) {
                const int field = whole(events.at(e, "起動フィールドNo"));
                // The key is compared as text, so both tables must write it alike. A battle row
                // gives one arrival for each event that matches it, possibly on several layers.
                if (events.at(e, "イベントkey") != key ||
                    events.at(e, "次のイベントの起動ステータス") != "battle" || layers.count(field) == 0)
                    continue;
                out.push_back({field, x, y,
                               "the victory stage of battle row " + battles.at(b, "バトルイベントNo"),
                               false});
            }
        }
    }
    // The entrances of the small places (the WARP_POS_IRIGUCHI positions of their classes).
    struct Entrance {
        std::vector<int> fields;
        double x, y;
    };
    // Fields 14, 15, 25 and 34 stand in two of the lists, because they can be entered at either
    // end.
    const std::vector<Entrance> entrances = {
        {{3, 9, 10, 17, 18, 27, 28, 29, 6, 12, 23, 32}, 316.9, 947.15},
        {{19, 20, 30, 36, 43, 44}, 318, 879},
        {{5, 13, 24, 33}, 266.9, 947.15},
        {{14, 15, 25, 34}, 320, 202},
        {{14, 15, 25, 34, 45}, 320, 2715},  // the foot of the ladders
        {{11}, 310, 550.85},
        {{21, 31}, 416.25, 951.5},
        {{2, 4}, 781.8, 958.9},
        {{8, 16, 26}, 9584.5, 389.5},
    };
    for (const auto& e : entrances)
        for (int f : e.fields) out.push_back({f, e.x, e.y, "the entrance"});
    // Layer 1's positions that the other fields and the story send the diver to.
    const double layer1[][2] = {{2918.5, 3082.75}, {4257.2, 3722.2},  {3534.4, 3107.65}, {5759.6, 2905.7},
                                {979.65, 3519.9},  {1203.7, 1385.65}, {966.25, 1391.1},  {1061.15, 1510.95},
                                {1062.8, 1290.35}, {1143.1, 768.15}};
    for (const auto& p : layer1) out.push_back({1, p[0], p[1], "a stored position"});
    return out;
}

namespace {
// The diver's and the companion's spots of the staged fades of the ladders' warning conversation.
std::vector<std::pair<double, double>> warningFadeSpots(const Table& story) {
    // Gives two spots for each usable fade, the diver's and then the companion's, in the order of
    // the rows.
    std::vector<std::pair<double, double>> out;
    for (const auto& r : story.rows) {
        if (whole(story.at(r, "ID")) != 4032 || story.at(r, "動作") != "start_fade") continue;
        std::vector<double> v;
        std::istringstream in(story.at(r, "fade_start_pos"));
        for (std::string cell; std::getline(in, cell, ',');) {
            double d = 0;
            if (number(cell, d)) v.push_back(d);
        }
        // Numbers 2 and 3 are the first spot and 6 and 7 the second, counted from 0, so a list of
        // fewer than eight cannot give both. "0,0,100,200,0,0,300,400" gives (100, 200) and (300,
        // 400).
        if (v.size() < 8) continue;
        out.emplace_back(v[2], v[3]);
        out.emplace_back(v[6], v[7]);
    }
    return out;
}
}  // namespace

// Each field is checked on its own against the arrivals that carry its number. True is returned
// only when nothing was reported for any of them.
bool checkFieldWalks(std::ostream& report, const TextLoader::Reader& reader, const rt::Library& library,
                     const std::vector<FieldArrival>& arrivals) {
    int broken = 0, fields = 0;
    auto ng = [&](const std::string& layout, const std::string& what) {
        report << "NG " << layout << ": " << what << "\n";
        ++broken;
    };
    const Table fieldData = readTable(reader, "FieldData");
    const Table tatemono = readTable(reader, "FieldTatemonoData");
    const Table lock = readTable(reader, "LockData");
    const Table chara = readTable(reader, "FieldCharacterData");
    const Table object = readTable(reader, "FieldCheckObjectData");
    const Table eventPoint = readTable(reader, "EventPointData");
    const Table enemyPoint = readTable(reader, "EnemyPointData");
    const Table story4 = readTable(reader, "KaiwaStory4Data");
    Geometry geo(library);

    // The diver: his hit box and his drawn size (which sets the layers' lower and right bounds).
    Box diverHit, diverAll = geo.bounds("PlayerMC");
    double hx = 0, hy = 0;
    if (!geo.child("PlayerMC", "_hitArea", diverHit, hx, hy) || diverHit.empty()) {
        // Without a usable _hitArea the diver gets a box 60 wide and 70 high that ends at his
        // origin, which is thus at his feet. The box is cleared first, because child may have
        // filled it with one that has no area.
        diverHit = {};
        diverHit.add(-30, -70);
        diverHit.add(30, 0);
    }
    const double diverW = diverAll.empty() ? 60 : diverAll.w(),
                 diverH = diverAll.empty() ? 120 : diverAll.h();

    for (const auto& row : fieldData.rows) {
        const int no = whole(fieldData.at(row, "No"));
        const std::string tag = fieldData.at(row, "Tag");
        const std::string layout = "FIELD_" + tag;
        // A row whose layout is not drawn is passed over without a line, and is not counted as
        // checked.
        if (!library.hasSymbol(layout)) continue;
        ++fields;
        const int cols = whole(fieldData.at(row, "maxTileX")),
                  tileRows = whole(fieldData.at(row, "maxTileY"));
        const auto symbol = library.symbol(layout);

        // ---- children by kind ----
        std::map<std::string, std::set<int>> numbered;
        std::vector<Exit> exits;
        std::vector<Reach> reaches;
        std::vector<std::pair<double, double>> people;
        std::vector<Touch> figures;  // the people and examinable objects, by name and origin
        std::vector<Touch> touches;
        std::vector<Box> walls;
        std::vector<Box> rock;  // the walls of the ground itself, without the things placed on it
        std::map<int, std::pair<double, double>> gateAt;
        std::optional<std::pair<double, double>> warningPoint;
        std::map<int, std::pair<double, double>> spawnAt;
        for (const auto& c : symbol->children) {
            const Place p = placeOf(c);
            if (int n = numberAfter(c.name, "enemyPoint_")) spawnAt[n] = {p.x, p.y};
            if (c.name == "eventPoint_1") warningPoint = std::make_pair(p.x, p.y);
            // Either is enough: a symbol declared by the library or a registered class of that
            // name.
            if (c.kind == rt::ChildSpec::Kind::Symbol && !library.hasSymbol(c.ref) &&
                !rt::ClassRegistry::instance().find(c.ref))
                ng(layout, c.name + " is of \"" + c.ref + "\", which the library does not declare");
            for (const char* head :
                 {"tatemono_", "gate_", "character_", "checkObject_", "eventPoint_", "enemyPoint_"})
                if (int n = numberAfter(c.name, head)) numbered[head].insert(n);
            if (c.name == "outMC" || c.name == "out2MC") {
                // Only the size is wanted, so the scale is applied without the position: a clip 50
                // wide at scale 2 is 100 wide.
                const Box b = placed(geo.bounds(c.ref), Place{0, 0, p.sx, p.sy});
                if (b.empty()) ng(layout, c.name + " has no bounds");
                // An exit without bounds is still listed, so that it is not reported as missing as
                // well.
                exits.push_back({c.name, p.x, p.y, b.w(), b.h()});
            }
            // Every child whose name starts with "character_" blocks the way, numbered or not. The
            // list of figures below takes numbered ones only and adds the objects, which do not
            // block.
            if (startsWith(c.name, "character_")) people.emplace_back(p.x, p.y);
            if (numberAfter(c.name, "character_") || numberAfter(c.name, "checkObject_"))
                figures.push_back({c.name, p.x, p.y});
            for (const char* head : {"takarabakoGold_", "teikiBonusPearl_", "teikiBonusMoney_"})
                if (numberAfter(c.name, head)) touches.push_back({c.name, p.x, p.y});
            const bool gate = numberAfter(c.name, "gate_") != 0,
                       building = numberAfter(c.name, "tatemono_") != 0;
            if (gate || building) {
                Reach r;
                r.name = c.name;
                r.gate = gate;
                r.number = numberAfter(c.name, gate ? "gate_" : "tatemono_");
                r.x = p.x;
                r.y = p.y;
                Box hit;
                double ox = 0, oy = 0;
                // Without a _hitArea the width stays 0, and the reach tests further down skip the
                // thing.
                if (geo.child(c.ref, "_hitArea", hit, ox, oy)) {
                    const Box h = placed(hit, Place{0, 0, p.sx, p.sy});
                    // The hit area's origin is carried into the field's space: a gate at x 1000
                    // with scale 2 and a hit area at 15 has it at 1030.
                    r.ox = p.x + ox * p.sx;
                    r.oy = p.y + oy * p.sy;
                    r.w = h.w();
                    r.h = h.h();
                }
                Box kabe;
                if (gate && geo.child(c.ref, "_hitAreaKabe", kabe, ox, oy)) {
                    // The wall is remembered for every gate, but an obstacle gate's is left out of
                    // the walls, so the main walk treats such gates as open. The last test of this
                    // function puts it back to see whether it closes the way.
                    r.kabe = placed(kabe, p);
                    // a pipe or door stands in its wall whether open or not
                    if (!isObstacleGate(c.ref)) walls.push_back(r.kabe);
                }
                if (gate) gateAt[r.number] = {p.x, p.y};
                reaches.push_back(r);
            }
            // Ground pieces block only through their _hitArea; one without it is scenery.
            if (c.kind == rt::ChildSpec::Kind::Symbol && c.ref.find("map_") != std::string::npos) {
                Box hit;
                double ox = 0, oy = 0;
                if (geo.child(c.ref, "_hitArea", hit, ox, oy)) {
                    walls.push_back(placed(hit, p));
                    if (c.ref.find("kabe") != std::string::npos) rock.push_back(walls.back());
                }
            }
        }

        // ---- the exit clips each field needs ----
        auto hasExit = [&](const std::string& n) {
            return std::any_of(exits.begin(), exits.end(), [&](const Exit& e) { return e.name == n; });
        };
        // Also used after the walk: where no exit is needed, one that the diver can touch is
        // reported.
        const bool needsExit = !isLayer(tag) && tag != "UNIQUE_UROKO";
        if (needsExit && !hasExit("outMC")) ng(layout, "no exit clip outMC");
        if (isLadder(tag) && !hasExit("out2MC")) ng(layout, "no lower exit clip out2MC");

        // ---- the warning line of ladders 3 and 4: its conversation's fade must move the diver
        // and the companion out of the band (else it starts again at once) and off both exits ----
        if (tag == "HASIGO_03" || tag == "HASIGO_04") {
            if (!warningPoint) {
                ng(layout, "no eventPoint_1 for the warning line");
            } else {
                const auto spots = warningFadeSpots(story4);
                if (spots.empty()) ng(layout, "conversation 4032 has no staged fade that places the diver");
                for (const auto& [x, y] : spots) {
                    const std::string at = "the warning's fade spot (" + fmt(x) + ", " + fmt(y) + ")";
                    // The band reaches less than 500 across and less than 50 up or down from the
                    // point, after the fraction is dropped.
                    if (std::abs(std::trunc(x - warningPoint->first)) < 500 &&
                        std::abs(std::trunc(y - warningPoint->second)) < 50)
                        ng(layout, at + " lies in the warning band");
                    for (const auto& e : exits)
                        if (std::abs(std::trunc(x - e.x)) < diverW &&
                            std::abs(std::trunc(y - e.y)) < diverH / 2 + 10)
                            ng(layout, at + " lies on " + e.name);
                }
            }
        }

        // ---- rows both ways ----
        auto rowsBothWays = [&](const Table& t, const std::string& fieldCol, const std::string& numCol,
                                const std::string& head, bool rowNeedsChild) {
            // Collects the numbers that the table gives this field; rows with number 0 or without
            // one are left out, and repeated rows count once.
            std::set<int> rows;
            for (const auto& r : t.rows)
                if (whole(t.at(r, fieldCol)) == no && whole(t.at(r, numCol)) > 0)
                    rows.insert(whole(t.at(r, numCol)));
            for (int n : numbered[head])
                if (!rows.count(n))
                    ng(layout,
                       head + std::to_string(n) + " has no row in its table for field " + std::to_string(no));
            // Buildings and gates are held both ways. For the other kinds a row without a placed
            // child passes, and only a child without a row is reported.
            if (rowNeedsChild)
                for (int n : rows)
                    if (!numbered[head].count(n))
                        ng(layout, "row " + std::to_string(n) + " of field " + std::to_string(no) +
                                       " has no " + head + std::to_string(n));
        };
        // The column that holds the field number has a different name in some tables, so it is
        // passed along with the name of the number column.
        rowsBothWays(tatemono, "fieldNo", "TatemonoNo", "tatemono_", true);
        rowsBothWays(lock, "fieldTag", "gateNo", "gate_", true);
        rowsBothWays(chara, "fieldNo", "characterNo", "character_", false);
        rowsBothWays(object, "fieldNo", "objectNo", "checkObject_", false);
        rowsBothWays(eventPoint, "fieldNo", "pointNo", "eventPoint_", false);
        rowsBothWays(enemyPoint, "FIELD_TAG", "pointNo", "enemyPoint_", false);

        // ---- the walking grid ----
        const double mapW = cols * TILE_W, mapH = tileRows * TILE_H;
        Box bounds;
        if (isLayer(tag)) {
            // The layers keep a margin on every side. For 10 by 3 tiles and a diver of 60 by 120,
            // the right bound is 6400 - 30 - 1 = 6369 and the lower one 4260 - 60 - 250 - 1 =
            // 3949.
            bounds.add(25, tag == "KAITEI" ? 670 : 222);
            bounds.add(mapW - diverW / 2 - 1, mapH - diverH / 2 - 250 - 1);
        } else {
            // The small places move the diver freely but never below the field engine's lowest
            // line: the field's height less half his height and, but on a ladder, 250 more.
            bounds.add(0, 0);
            // For a diver 120 high, a place one tile high ends at 1420 - 60 - 250 - 1 = 1109, and
            // a ladder two tiles high at 2840 - 60 - 1 = 2779, which leaves its foot at 2715
            // inside.
            bounds.add(mapW, mapH - diverH / 2 - (isLadder(tag) ? 0 : 250) - 1);
        }
        // ---- spawn points: a fish lands anywhere within its point's spread, which must stay
        // out of the rock (a fish drawn in a wall cannot be come near) ----
        for (const auto& r : enemyPoint.rows) {
            if (whole(enemyPoint.at(r, "FIELD_TAG")) != no) continue;
            const int n = whole(enemyPoint.at(r, "pointNo"));
            const auto at = spawnAt.find(n);
            double dx = 0, dy = 0;
            // A row whose point is not placed, or that lacks either spread, has no area to test.
            if (at == spawnAt.end() || !number(enemyPoint.at(r, "X差分"), dx) ||
                !number(enemyPoint.at(r, "Y差分"), dy))
                continue;
            Box spread;
            // The two values are half sizes: a point at x 1000 with a spread of 200 covers 800 to
            // 1200.
            spread.add(at->second.first - dx, at->second.second - dy);
            spread.add(at->second.first + dx, at->second.second + dy);
            for (const auto& w : rock)
                if (spread.overlaps(w)) {
                    ng(layout, "enemyPoint_" + std::to_string(n) + "'s fish can land in the wall at (" +
                                   fmt(w.x0) + ", " + fmt(w.y0) + ")-(" + fmt(w.x1) + ", " + fmt(w.y1) + ")");
                    // One wall is enough for a point, so a spread that meets several gives one
                    // line.
                    break;
                }
        }

        Walker walker(bounds, diverHit);
        // All obstacles go in before the first walk, since the flood does not look again at points
        // it has marked.
        for (const auto& w : walls) walker.wall(w);
        for (const auto& [x, y] : people) walker.person(x, y);

        auto touching = [&](const Touch& t, double x, double y) {
            return std::abs(std::trunc(x - t.x)) < diverW && std::abs(std::trunc(y - t.y)) < diverH;
        };
        auto exitBox = [&](const Exit& e, double& hw, double& hh) {
            // These are distances from the exit's origin, not a box around its middle: the full
            // width to each side, and half the height plus 10 up and down. A clip of 100 by 60 is
            // touched within 100 across and 40 down. On ladders the diver's size takes the clip's
            // place.
            hw = isLadder(tag) ? diverW : e.w;
            hh = (isLadder(tag) ? diverH : e.h) / 2 + 10;
        };

        // ---- arrivals ----
        std::vector<FieldArrival> mine;
        for (const auto& a : arrivals)
            if (a.field == no) mine.push_back(a);
        for (const auto& a : mine) {
            const std::string at = a.from + " (" + fmt(a.x) + ", " + fmt(a.y) + ")";
            if (!walker.inside(a.x, a.y)) {
                ng(layout, at + " lies outside the movement bounds");
                // Outside the bounds the other tests would say nothing more. A spot inside goes
                // through all of them, so one in a wall and on an exit gives two lines.
                continue;
            }
            if (!walker.clear(a.x, a.y)) ng(layout, at + " puts the diver into a wall or a person");
            for (const auto& e : exits) {
                double hw = 0, hh = 0;
                exitBox(e, hw, hh);
                if (std::abs(std::trunc(a.x - e.x)) < hw && std::abs(std::trunc(a.y - e.y)) < hh)
                    ng(layout, at + " lies on the exit " + e.name);
            }
            for (const auto& t : touches)
                if (touching(t, a.x, a.y))
                    ng(layout, at + " lies in the touch of " + t.name + ", whose dialog opens at once");
        }

        // ---- walking from the arrivals, through the pipes ----
        std::map<int, std::pair<int, std::pair<double, double>>> pipes;  // gate -> target gate, its spot
        std::map<int, std::pair<double, double>> gateSpot;
        std::map<int, double> line;  // obstacle gate -> its boundary x
        // The spots of all gates are gathered before any pipe is built, because a pipe may lead to
        // a gate whose row comes later.
        for (const auto& r : lock.rows) {
            if (whole(lock.at(r, "fieldTag")) != no) continue;
            const int g = whole(lock.at(r, "gateNo"));
            double x = 0, y = 0;
            if (number(lock.at(r, "PLAYER_X"), x) && number(lock.at(r, "PLAYER_Y"), y)) gateSpot[g] = {x, y};
            if (number(lock.at(r, "KYOUKAI_X"), x)) line[g] = x;
        }
        for (const auto& r : lock.rows) {
            if (whole(lock.at(r, "fieldTag")) != no || whole(lock.at(r, "移動先フィールド")) > 0) continue;
            const int g = whole(lock.at(r, "gateNo")), target = whole(lock.at(r, "移動先ゲート"));
            // A pipe needs a target gate with a known spot in this field. If gate 3 names gate 5
            // and gate 5's spot is (800, 900), reaching gate 3 lets the walk go on from there.
            if (target > 0 && gateSpot.count(target)) pipes[g] = {target, gateSpot[target]};
        }
        // A seed that is not clear adds nothing here; it has been reported above.
        for (const auto& a : mine)
            if (a.seed) walker.walkFrom(a.x, a.y);
        std::set<int> piped;
        // Repeats until a pass finds no new pipe, because one pipe may open the ground on which
        // the next one stands. Each gate is used once, so pipes that lead to each other do not
        // keep the loop going.
        for (bool more = true; more;) {
            more = false;
            for (const auto& r : reaches) {
                if (!r.gate || piped.count(r.number) || !pipes.count(r.number) || r.w <= 0) continue;
                if (!walker.reached(r.ox, r.oy, 0.6 * r.w, 0.6 * r.h)) continue;
                piped.insert(r.number);
                const auto spot = pipes[r.number].second;
                walker.walkFrom(spot.first, spot.second);
                more = true;
            }
        }
        // In a field without a seed no walk has taken place, and every reach test would fail, so
        // they are left out.
        if (std::any_of(mine.begin(), mine.end(), [](const FieldArrival& a) { return a.seed; })) {
            for (const auto& r : reaches) {
                if (r.w <= 0) continue;  // drawn art only, never in reach
                if (!walker.reached(r.ox, r.oy, 0.6 * r.w, 0.6 * r.h))
                    ng(layout, r.name + " cannot be reached on foot from the field's arrivals");
            }
            // On a layer every person and object can be walked up to: the diver comes within
            // FIGURE_REACH of its origin across and down.
            if (isLayer(tag))
                for (const auto& f : figures)
                    if (!walker.reached(f.x, f.y, FIGURE_REACH, FIGURE_REACH))
                        ng(layout, f.name + " cannot be walked up to from the field's arrivals");
            // A spot that is not clear already has its line and is not reported again. A clear one
            // has a grid point within about half a step, so a reach of one full step is enough to
            // find it.
            for (const auto& a : mine)
                if (!a.seed && walker.clear(a.x, a.y) && !walker.reached(a.x, a.y, STEP, STEP))
                    ng(layout, a.from + " (" + fmt(a.x) + ", " + fmt(a.y) +
                                   ") cannot be reached on foot from the field's arrivals");
            for (const auto& e : exits) {
                double hw = 0, hh = 0;
                exitBox(e, hw, hh);
                const bool touched = walker.reached(e.x, e.y, hw, hh);
                // Here the test is turned round: these exits must stay out of reach, while the
                // others must be within it.
                if (exitNeverFires(tag) || !needsExit) {
                    if (touched) ng(layout, "the diver can walk onto " + e.name + ", which must never fire");
                } else if (!touched) {
                    ng(layout, e.name + " cannot be reached on foot from the field's arrivals");
                }
            }
        }

        // ---- the way through a line's gap, a diver's width either side of it, opens no dialog ----
        for (const auto& [g, kx] : line) {
            const auto at = gateAt.find(g);
            if (at == gateAt.end()) continue;
            // The crossing is tested 40 above the gate's origin, here and in the closed-gate test
            // below.
            const double y = at->second.second - 40;
            for (const auto& t : touches) {
                bool on = false;
                // Moves along the line in grid steps and stops at the first touch, so each chest
                // or bonus spot gives at most one line for a gate.
                for (double d = -diverW; d <= diverW && !on; d += STEP)
                    on = touching(t, std::floor(kx) + d, y);
                if (on)
                    ng(layout, t.name + " opens its dialog on the way across gate_" + std::to_string(g) +
                                   "'s line x " + fmt(kx));
            }
        }

        // ---- a locked obstacle gate closes its line ----
        for (const auto& [g, kx] : line) {
            const auto at = gateAt.find(g);
            const auto kabe = std::find_if(reaches.begin(), reaches.end(),
                                           [g = g](const Reach& r) { return r.gate && r.number == g; });
            // The test needs the gate to be placed and to have a wall of its own.
            if (at == gateAt.end() || kabe == reaches.end() || kabe->kabe.empty()) continue;
            // A fresh walker starts without marks, and the gate's wall goes into it alone, so the
            // main walk is not changed. People are left out, so that only walls can be what closes
            // the line.
            Walker closed(bounds, diverHit);
            for (const auto& w : walls) closed.wall(w);
            closed.wall(kabe->kabe);
            const double y = at->second.second - 40;
            // One spot on each side of the line: for a line at x 2000.5 these are 1860 and 2140.
            const double west = std::floor(kx) - 140, east = std::floor(kx) + 140;
            // When the diver cannot stand on one of the sides, there is no crossing to test.
            if (!closed.clear(west, y) || !closed.clear(east, y)) continue;
            closed.walkFrom(west, y);
            // The walk from the west covers all ground open to him without pipes, so reaching the
            // east spot means there is a way past the wall, through it or by a detour.
            if (closed.reached(east, y, STEP, STEP))
                ng(layout, "with gate_" + std::to_string(g) +
                               " locked the diver still walks across its line x " + fmt(kx));
        }
    }
    // As the broken count is of lines, one field can add many to it.
    report << (broken == 0 ? "OK" : "NG") << " field walks: " << fields << " checked, " << broken
           << " broken\n";
    return broken == 0;
}

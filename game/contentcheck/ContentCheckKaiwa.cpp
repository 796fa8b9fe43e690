// The conversations: every row's action tag and its arguments, labels that choices and jumps
// aim at, fades in pairs, music and sounds from the catalogue, texts that fit the box; and the
// story's conversations in the story file of the stage in which they play.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Pop/KaiwaTags.h"
#include "contentcheck/ContentChecker.h"
#include "engine/text/Utf16.h"
#include "lib/SoundMaster.h"

namespace contentCheck {

namespace {

// Columns of a conversation row.
constexpr int C_FIELD = 1, C_ID = 2, C_TEXT = 8, C_TAG = 9, C_BGM = 10, C_SE = 11, C_SEL1 = 13, C_SEL2 = 14,
              C_JUMP1 = 15, C_JUMP2 = 16, C_STORY = 17, C_ARG = 18, C_MOVE0 = 19, C_POS = 30, C_CAM = 31;

// The longest name a player can give, in full-width characters, and what one box line holds:
// the text field's width less the wrap margin, over the advance of a full-width character of
// the box's font at its size (measured: a little over 26 pixels at size 25).
constexpr double LONGEST_NAME = 6;
constexpr double BOX_LINE = (452.0 - 3.0) / 26.5;

bool isNumber(const std::string& s) {
    if (s.empty()) return false;
    char* end = nullptr;
    std::strtod(s.c_str(), &end);
    return end && *end == '\0';
}

// A comma list of exactly n numbers.
std::optional<std::vector<double>> numbers(const std::string& cell, std::size_t n) {
    std::vector<double> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = cell.find(',', start);
        const std::string piece =
            cell.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!isNumber(piece)) return std::nullopt;
        out.push_back(std::strtod(piece.c_str(), nullptr));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (out.size() != n) return std::nullopt;
    return out;
}

// A figure list: numbers 0 to 10 joined by ","; an empty cell or entry is the player.
bool figureList(const std::string& cell) {
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = cell.find(',', start);
        const std::string piece =
            cell.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!piece.empty()) {
            if (piece.find_first_not_of("0123456789") != std::string::npos) return false;
            if (std::stoi(piece) > 10) return false;
        }
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

// The width of one displayed line in full-width characters: half-width characters count half,
// the colour and size marks nothing, the player's name its longest, a quest's fish and goods the
// widest the tables hold and its count two digits.
double lineWidth(std::string line, double fishWidth, double itemWidth) {
    double w = 0;
    const std::pair<const char*, double> placeholders[] = {
        {"$sakana$", fishWidth}, {"$item$", itemWidth}, {"$num$", 1}};
    for (const auto& [what, width] : placeholders)
        if (const std::size_t p = line.find(what); p != std::string::npos) {
            line.erase(p, std::string(what).size());
            w += width;
        }
    if (const std::size_t p = line.find("player"); p != std::string::npos) {
        line.erase(p, 6);
        w += LONGEST_NAME;
    }
    for (char32_t ch : rt::CodePoints(line)) {
        if (ch == '$' || ch == '^' || ch == '*') continue;
        w += ch < 0x80 || (ch >= 0xFF61 && ch <= 0xFF9F) ? 0.5 : 1.0;
    }
    return w;
}

struct Conversation {
    int id = 0;
    int first = 0;
    int last = 0;           // the last row that belongs to it
    std::set<int> markers;  // the ids of the marker rows that end its branches
};

bool isMarker(int id) {
    return id == 9999 || id == 8888;
}

// Conversations of a table in file order: a run of rows with one id (continuation rows joining
// the run they follow). The crowd and examine tables also split by field and pattern.
std::vector<Conversation> conversations(Checker& c, Table tb) {
    std::vector<Conversation> out;
    const bool keyed = tb == Table::KAIWA_MOBU || tb == Table::KAIWA_CHECK;
    for (int r = 1; r <= c.last(tb); ++r) {
        const std::string idCell = c.s(tb, r, C_ID);
        const bool cont = (tb == Table::KAIWA_MOBU || tb == Table::KAIWA_QUEST) ? c.s(tb, r, C_FIELD).empty()
                                                                                : idCell.empty();
        const int id = c.i(tb, r, C_ID);
        // A marker row ends a branch; the conversation's rows may go on after it.
        if (!out.empty() && isMarker(id) && !cont) {
            out.back().markers.insert(id);
            out.back().last = r;
            continue;
        }
        if (!out.empty() && (cont || (id == out.back().id &&
                                      (!keyed || (c.s(tb, r, C_FIELD) == c.s(tb, out.back().first, C_FIELD) &&
                                                  c.s(tb, r, 3) == c.s(tb, out.back().first, 3)))))) {
            out.back().last = r;
            continue;
        }
        out.push_back({id, r, r, {}});
    }
    return out;
}

// The widest name in a column of the tables, in full-width characters.
double widestName(Checker& c, std::initializer_list<Table> tables, int col) {
    double w = 0;
    for (Table t : tables)
        for (int r = 1; r <= c.last(t); ++r) {
            double n = 0;
            const std::string name = c.s(t, r, col);
            for (char32_t ch : rt::CodePoints(name)) n += ch < 0x80 ? 0.5 : 1.0;
            w = std::max(w, n);
        }
    return w;
}

// The conversation that plays first after the ending, under the closed black cover the scene
// lays over the chief's house: the conversation of the event of this key.
constexpr int AFTER_ENDING_KEY = 105;
// What stands for the scene's own cover while a conversation has not lifted it.
constexpr int SCENE_COVER = -1;

void lintTable(Checker& c, Table tb, int coveredId) {
    const bool story = tb != Table::KAIWA_MOBU && tb != Table::KAIWA_CHECK && tb != Table::KAIWA_QUEST;
    const double fishWidth = widestName(c, {Table::FISH}, 2);
    const double itemWidth = widestName(c, {Table::ITEM1, Table::ITEM2, Table::ITEM3, Table::ITEM4}, 1);
    std::set<std::string> music, effects;
    for (const auto& e : SoundMaster::music()) music.insert(e.name);
    for (const auto& e : SoundMaster::effects()) effects.insert(e.name);
    for (const Conversation& cv : conversations(c, tb)) {
        if (isMarker(cv.id)) continue;
        std::set<int> labels;
        for (int r = cv.first; r <= cv.last; ++r) labels.insert(c.i(tb, r, C_STORY));
        bool cameraFirst = false, turare = false, scaleShop = false;
        // The row of a fade-out still waiting for its fade-in; the after-ending conversation opens
        // under the scene's cover, which it lifts itself.
        int openFade = cv.id == coveredId && story ? SCENE_COVER : 0;
        for (int r = cv.first; r <= cv.last; ++r) {
            const std::string at = "row " + str(r) + " (conversation " + str(cv.id) + ")";
            const std::string tag = c.s(tb, r, C_TAG);
            const std::string arg = c.s(tb, r, C_ARG);
            // The box plays exactly the tags of its one list; any other would be typed as a line.
            const bool known = tag.empty() || findKaiwaTag(tag) != nullptr;
            c.expect(known, tb, at + ": unknown tag \"" + tag + "\"");
            if (tag == "choices" || tag == "quest_sakana_choices" || tag == "quest_item_choices") {
                c.expect(!c.s(tb, r, C_SEL1).empty(), tb, at + ": a choice without its first label");
                c.expect(labels.count(c.i(tb, r, C_JUMP1)) == 1, tb,
                         at + ": choice 1 aims at label " + c.s(tb, r, C_JUMP1) + ", which is not there");
                // A quest conversation's second answer ends it.
                if (!c.s(tb, r, C_SEL2).empty() && tb != Table::KAIWA_QUEST)
                    c.expect(labels.count(c.i(tb, r, C_JUMP2)) == 1, tb,
                             at + ": choice 2 aims at label " + c.s(tb, r, C_JUMP2) + ", which is not there");
            }
            // Branching tags: the labels they may jump to are there.
            const bool branch = tag.find("_bunki") != std::string::npos || tag == "event_chk_takara" ||
                                tag == "event_chk_takara_gold";
            if (branch)
                for (int col : {C_JUMP1, C_JUMP2})
                    if (!c.s(tb, r, col).empty())
                        c.expect(
                            labels.count(c.i(tb, r, col)) == 1, tb,
                            at + ": " + tag + " aims at label " + c.s(tb, r, col) + ", which is not there");
            if (tag == "event_omikuzi_siharai" || tag == "event_uraroji_siharai")
                c.expect(isNumber(arg) && labels.count(c.i(tb, r, C_ARG)) == 1, tb,
                         at + ": " + tag + " aims at label " + arg + ", which is not there");
            if (tag == "event_omikuzi")
                for (int draw = 11; draw <= 35; ++draw)
                    c.expect(labels.count(draw) == 1, tb,
                             at + ": the fortune draw " + str(draw) + " has no row");
            if (tag == "event_omikuzi_end")
                c.expect(labels.count(7777) == 1, tb,
                         at + ": the fortune ends on label 7777, which is not there");
            if (tag == "kaiwa_jump")
                c.expect(isNumber(arg) && labels.count(c.i(tb, r, C_ARG)) == 1, tb,
                         at + ": a jump to label " + arg + ", which is not there");
            static const std::set<std::string> lists = {
                "kaiten_1",        "kaiten_2",         "kaiten_3",    "kaiten_*",        "kyoro_*",
                "kaiten_end",      "chara_hide",       "chara_disp",  "chara_hide_fade", "taore_left",
                "chara_disp_fade", "taore_right",      "okoshi_left", "okoshi_right",    "kaiten_drum",
                "kaiten_clear",    "kaiten_clear_next"};
            if (lists.count(tag)) c.expect(figureList(arg), tb, at + ": figure list \"" + arg + "\"");
            if (tag == "move_chara") {
                double longest = -1;
                for (int k = 0; k <= 10; ++k) {
                    const std::string m = c.s(tb, r, C_MOVE0 + k);
                    if (m.empty()) continue;
                    auto v = numbers(m, 5);
                    c.expect(v.has_value(), tb, at + ": move \"" + m + "\" is not five numbers");
                    if (v) longest = std::max(longest, (*v)[4]);
                }
                c.expect(longest >= 1, tb, at + ": no move lasts a frame");
            }
            if (tag == "move_camera" || tag == "move_camera_first") {
                const std::size_t atSign = arg.find('@'), colon = arg.find(':');
                const bool ok = atSign != std::string::npos && colon != std::string::npos && colon > atSign &&
                                isNumber(arg.substr(0, atSign)) &&
                                isNumber(arg.substr(atSign + 1, colon - atSign - 1)) &&
                                arg.substr(colon + 1).find_first_not_of("0123456789") == std::string::npos &&
                                colon + 1 < arg.size();
                c.expect(ok, tb, at + ": camera \"" + arg + "\" is not x@y:frames");
            }
            if (tag == "move_camera_first") cameraFirst = true;
            if (tag == "move_camera_back")
                c.expect(cameraFirst, tb, at + ": move_camera_back before move_camera_first");
            if (tag == "event_turare") turare = true;
            if (tag == "event_modori") c.expect(turare, tb, at + ": event_modori before event_turare");
            if (tag == "location_disp" || tag == "location_disp_next")
                c.expect(numbers(arg, 3).has_value(), tb,
                         at + ": location \"" + arg + "\" is not layer,field,area");
            if (tag == "picture_disp") c.expect(isNumber(arg), tb, at + ": picture \"" + arg + "\"");
            if (tag == "event_nushi_sutanpu")
                c.expect(isNumber(arg) && c.i(tb, r, C_ARG) >= 1, tb,
                         at + ": a stamp award without its stamp");
            if (tag == "event_open_urokoshop") scaleShop = true;
            if (tag == "event_buy_mori")
                c.expect(scaleShop, tb,
                         at + ": event_buy_mori waits for a scale shop that no row has opened");
            if (tag == "start_fade") {
                c.expect(openFade == 0, tb, at + ": a staged fade while a fade-out waits for its fade-in");
                const std::string pos = c.s(tb, r, C_POS);
                if (!pos.empty())
                    c.expect(numbers(pos, 8).has_value() && numbers(c.s(tb, r, C_CAM), 2).has_value(), tb,
                             at + ": fade_start_pos needs eight numbers and カメラ位置 two");
            }
            if (tag == "fadeout_b" || tag == "fadeout_w") {
                c.expect(openFade == 0, tb, at + ": a fade-out over a fade-out");
                openFade = r;
            }
            if (tag == "fadein_b" || tag == "fadein_w") {
                c.expect(openFade != 0, tb, at + ": a fade-in without its fade-out");
                openFade = 0;
            }
            if (tag == "event_uroko_warp")
                for (int n = r + 1; n <= cv.last; ++n)
                    c.expect(c.s(tb, n, C_TEXT).empty(), tb, at + ": a line to tap after the scale warp");
            const std::string bgm = c.s(tb, r, C_BGM), se = c.s(tb, r, C_SE);
            c.expect(bgm.empty() || music.count(bgm) == 1, tb,
                     at + ": music " + bgm + " is not in the catalogue");
            c.expect(se.empty() || effects.count(se) == 1, tb,
                     at + ": sound " + se + " is not in the catalogue");
            // The text: one "@" at most (only the first breaks), each line within the box.
            const std::string text = c.s(tb, r, C_TEXT);
            const std::size_t br = text.find('@');
            c.expect(br == std::string::npos || text.find('@', br + 1) == std::string::npos, tb,
                     at + ": more than two lines");
            const std::string l1 = text.substr(0, br),
                              l2 = br == std::string::npos ? "" : text.substr(br + 1);
            c.expect(lineWidth(l1, fishWidth, itemWidth) <= BOX_LINE &&
                         lineWidth(l2, fishWidth, itemWidth) <= BOX_LINE,
                     tb, at + ": a line wider than the box: " + text);
            // A colour or size pair opens and closes on one line.
            for (const char* mark : {"$", "^", "*"}) {
                const auto n1 = std::count(l1.begin(), l1.end(), mark[0]);
                const auto n2 = std::count(l2.begin(), l2.end(), mark[0]);
                c.expect(n1 % 2 == 0 && n2 % 2 == 0, tb, at + ": an unpaired " + std::string(mark));
            }
        }
        c.expect(
            openFade == 0, tb,
            "conversation " + str(cv.id) +
                (openFade == SCENE_COVER ? ": the scene's cover over it is never lifted"
                                         : ": the fade-out of row " + str(openFade) + " is never faded in"));
    }
}

// Rows of a story file that carry an id.
std::map<int, Conversation> storyIndex(Checker& c, Table tb) {
    std::map<int, Conversation> m;
    for (const Conversation& cv : conversations(c, tb)) m.emplace(cv.id, cv);
    return m;
}

int startFades(Checker& c, Table tb, const Conversation& cv) {
    int n = 0;
    for (int r = cv.first; r <= cv.last; ++r) n += c.s(tb, r, C_TAG) == "start_fade";
    return n;
}

// Whether a branch of the conversation runs into a marker row of that id.
bool endsOn(const Conversation& cv, int marker) {
    return cv.markers.count(marker) == 1;
}

}  // namespace

void checkKaiwaLint(Checker& c) {
    const int afterEnding = c.find(Table::EVENT, 1, AFTER_ENDING_KEY);
    const int coveredId = afterEnding > 0 ? c.i(Table::EVENT, afterEnding, 2) : 0;
    for (Table tb : {Table::KAIWA_STORY1, Table::KAIWA_STORY2, Table::KAIWA_STORY3, Table::KAIWA_STORY4,
                     Table::KAIWA_STORY5, Table::KAIWA_STORY6, Table::KAIWA_MOBU, Table::KAIWA_CHECK,
                     Table::KAIWA_QUEST})
        lintTable(c, tb, coveredId);
}

void checkSelectableConversations(Checker& c) {
    // Every character speaks on its field in pattern 1 and in each pattern its columns 14 to 23
    // select; a reusing character (column 13 at 99) through its redirect row, which names a
    // conversation that exists.
    const Table F = Table::FIELD_CHARACTER, M = Table::KAIWA_MOBU;
    auto mobuRow = [&](int field, int id, int pattern) {
        for (int r = 1; r <= c.last(M); ++r)
            if (!c.s(M, r, C_FIELD).empty() && c.i(M, r, C_FIELD) == field && c.i(M, r, C_ID) == id &&
                c.i(M, r, 3) == pattern)
                return r;
        return 0;
    };
    for (int r = 1; r <= c.last(F); ++r) {
        const int field = c.i(F, r, 1), no = c.i(F, r, 4);
        const std::string who = "character " + str(no) + " of field " + str(field);
        if (c.i(F, r, 13) == 99) {
            const int redirect = mobuRow(field, no, 99);
            c.expect(redirect > 0, M, who + " reuses a conversation but has no redirect row");
            if (redirect > 0) {
                auto target = numbers(c.s(M, redirect, C_ARG), 2);
                c.expect(
                    target &&
                        mobuRow(field, static_cast<int>((*target)[0]), static_cast<int>((*target)[1])) > 0,
                    M, who + " is redirected to \"" + c.s(M, redirect, C_ARG) + "\", which is not there");
            }
            continue;
        }
        c.expect(mobuRow(field, no, 1) > 0, M, who + " has no conversation in pattern 1");
        for (int col = 14; col <= 23; ++col)
            if (!c.s(F, r, col).empty())
                c.expect(mobuRow(field, no, col - 12) > 0, M,
                         who + " has no conversation in pattern " + str(col - 12));
    }
    // Every examinable object in pattern 1 and in each pattern its columns 7 to 12 select.
    const Table O = Table::FIELD_CHECK_OBJECT, K2 = Table::KAIWA_CHECK;
    auto checkRow = [&](int field, int id, int pattern) {
        for (int r = 1; r <= c.last(K2); ++r)
            if (!c.s(K2, r, C_FIELD).empty() && c.i(K2, r, C_FIELD) == field && c.i(K2, r, C_ID) == id &&
                c.i(K2, r, 3) == pattern)
                return r;
        return 0;
    };
    for (int r = 1; r <= c.last(O); ++r) {
        const int field = c.i(O, r, 1), no = c.i(O, r, 2);
        const std::string what = "object " + str(no) + " of field " + str(field);
        c.expect(checkRow(field, no, 1) > 0, K2, what + " has no conversation in pattern 1");
        for (int col = 7; col <= 12; ++col)
            if (!c.s(O, r, col).empty())
                c.expect(checkRow(field, no, col - 5) > 0, K2,
                         what + " has no conversation in pattern " + str(col - 5));
    }
    // Every errand quest's request and hand-over.
    const Table Q = Table::QUEST, K = Table::KAIWA_QUEST;
    for (int q = 1; q <= c.last(Q); ++q) {
        const int n = c.i(Q, q, 4);
        for (int id : {n, n + 1})
            c.expect(c.find(K, C_ID, id) > 0, K, "quest " + str(q) + " has no conversation " + str(id));
    }
}

void checkStoryConversations(Checker& c) {
    const Table files[] = {Table::KAIWA_STORY1, Table::KAIWA_STORY2, Table::KAIWA_STORY3,
                           Table::KAIWA_STORY4, Table::KAIWA_STORY5, Table::KAIWA_STORY6};
    std::map<int, Conversation> index[6];
    for (int k = 0; k < 6; ++k) {
        index[k] = storyIndex(c, files[k]);
        // A conversation split in two would end at its first part.
        std::map<int, int> runs;
        for (const Conversation& cv : conversations(c, files[k]))
            if (!isMarker(cv.id) && ++runs[cv.id] == 2)
                c.expect(false, files[k], "conversation " + str(cv.id) + " stands in two places");
    }
    auto has = [&](int stage, int id) { return stage >= 1 && stage <= 6 && index[stage - 1].count(id) == 1; };

    // Each event's conversation plays in the stage that its row lies in.
    const Table E = Table::EVENT;
    std::map<int, int> stageOfKey;
    int stage = 1;
    for (int r = 1; r <= c.last(E); ++r) {
        const int key = c.i(E, r, 1), id = c.i(E, r, 2);
        stageOfKey[key] = stage;
        c.expect(
            has(stage, id), files[stage - 1],
            "event row " + str(r) + " (key " + str(key) + ") plays conversation " + str(id) + ", not here");
        if (key == 22 || key == 36 || key == 57 || key == 80 || key == 99) ++stage;
    }

    // A talk's conversation is spoken by the character talked to: the name the character table
    // gives it (its own name, or its memo's name before the picture in brackets). An event hands
    // its conversation the companion (npc1) and the characters its row lists (npc2 on); a pose of
    // a figure past them finds nobody, and its row waits for a tap with the box still empty.
    const Table FC = Table::FIELD_CHARACTER;
    stage = 1;
    for (int r = 1; r <= c.last(E); ++r) {
        const int key = c.i(E, r, 1), id = c.i(E, r, 2);
        if (c.s(E, r, 13) == "talk" && has(stage, id)) {
            const int cr = c.find(FC, 1, c.i(E, r, 14), 4, c.i(E, r, 16));
            const std::string memo = c.s(FC, cr, 5);
            const std::string names[] = {c.s(FC, cr, 6), memo.substr(0, memo.find("（"))};
            const Conversation& cv = index[stage - 1][id];
            bool spoken = false;
            for (int k = cv.first; k <= cv.last; ++k)
                for (const std::string& n : names)
                    spoken = spoken || (!n.empty() && c.s(files[stage - 1], k, 6) == n);
            c.expect(spoken, files[stage - 1],
                     "key " + str(key) + ": conversation " + str(id) + " is not spoken by " + names[1]);
        }
        if (has(stage, id)) {
            const std::string list = c.s(E, r, 17);
            int listed = 0;
            for (std::size_t at = 0; at <= list.size();) {
                const std::size_t comma = std::min(list.find(',', at), list.size());
                if (comma > at) ++listed;
                at = comma + 1;
            }
            const Conversation& cv = index[stage - 1][id];
            for (int k = cv.first; k <= cv.last; ++k) {
                const std::string tag = c.s(files[stage - 1], k, C_TAG);
                const std::size_t u = tag.find('_');
                if (tag.rfind("npc", 0) != 0 || u == std::string::npos || u == 3 || !findKaiwaTag(tag))
                    continue;
                const int n = std::stoi(tag.substr(3, u - 3));
                c.expect(n <= 1 + listed, files[stage - 1],
                         "key " + str(key) + ": conversation " + str(id) + " poses npc" + str(n) +
                             " but its row hands over " + str(listed) + " characters");
            }
        }
        if (key == 22 || key == 36 || key == 57 || key == 80 || key == 99) ++stage;
    }

    // Boss conversations play in the stage of the event that the victory starts.
    const Table B = Table::BATTLE_EVENT;
    for (int b = 1; b <= c.last(B); ++b) {
        const int key = c.i(B, b, 1);
        const int st = stageOfKey.count(key) ? stageOfKey[key] : 0;
        for (int col = 3; col <= 7; ++col) {
            const int id = c.i(B, b, col);
            if (id <= 0) continue;
            c.expect(
                has(st, id), st ? files[st - 1] : B,
                "boss " + str(b) + " conversation " + str(id) + " is not in the stage of key " + str(key));
            // A challenge ends its accepting branch on the marker its end step reads.
            if ((col == 3 || col == 4) && has(st, id))
                c.expect(endsOn(index[st - 1][id], 9999), files[st - 1],
                         "boss " + str(b) + " challenge " + str(id) + " has no accepting end (9999)");
        }
    }

    // The conversations the code opens, in the stage where they play.
    const std::pair<int, std::vector<int>> named[] = {
        {1,
         {1001, 1002, 1005, 1006, 1007, 1017, 1019, 1020, 1022, 1023, 1024, 1026, 1034, 1035, 1036, 1040,
          1041, 1042, 1043}},
        {2, {2013, 2014, 2016, 2024, 2026, 2030}},
        {3, {3001, 3013, 3014, 3034}},
        {4, {4025, 4032, 4033, 4034}},
        {5, {5027, 5032, 5035, 5036}},
        {6, {6002}}};
    for (const auto& [st, ids] : named)
        for (int id : ids) c.expect(has(st, id), files[st - 1], "conversation " + str(id) + " is missing");
    if (has(1, 1024))
        c.expect(endsOn(index[0][1024], 9999), files[0], "conversation 1024 has no accepting end");
    if (stageOfKey.count(78) && has(stageOfKey[78], c.i(E, c.find(E, 1, 78), 2))) {
        const int st = stageOfKey[78];
        c.expect(endsOn(index[st - 1][c.i(E, c.find(E, 1, 78), 2)], 8888), files[st - 1],
                 "key 78's conversation has no declining end (8888)");
    }

    // The preserve's tutorial waits until the preserve is closed while key 7's event runs, so it
    // belongs to the conversation of that row alone; anywhere else it never ends.
    const int row7 = c.find(E, 1, 7);
    const int ikesuStage = stageOfKey.count(7) ? stageOfKey[7] : 0, ikesuId = row7 > 0 ? c.i(E, row7, 2) : 0;
    for (int k = 0; k < 6; ++k)
        for (const auto& [id, cv] : index[k])
            for (int r = cv.first; r <= cv.last; ++r)
                if (c.s(files[k], r, C_TAG) == "event_tut_ikesu")
                    c.expect(k + 1 == ikesuStage && id == ikesuId, files[k],
                             "row " + str(r) + ": event_tut_ikesu in conversation " + str(id) +
                                 ", which key 7's event does not play");
    // Staged conversations hold the fades that their staging counts.
    const std::pair<int, int> fades[] = {{1017, 3}, {1019, 2}, {1020, 1}, {1022, 1}, {1026, 1}, {1040, 1},
                                         {2013, 2}, {2014, 2}, {2016, 2}, {3001, 1}, {4025, 2}, {4032, 1},
                                         {5027, 3}, {5032, 2}, {5035, 2}, {5036, 1}, {6002, 3}};
    for (auto [id, n] : fades) {
        const int st = id / 1000;
        if (!has(st, id)) continue;
        c.expect(startFades(c, files[st - 1], index[st - 1][id]) >= n, files[st - 1],
                 "conversation " + str(id) + " holds fewer than " + str(n) + " staged fades");
    }

    // The opening's scripted steps.
    auto tagsOf = [&](int st, int id) {
        std::vector<std::string> tags;
        if (!has(st, id)) return tags;
        const Conversation& cv = index[st - 1][id];
        for (int r = cv.first; r <= cv.last; ++r)
            if (!c.s(files[st - 1], r, C_TAG).empty()) tags.push_back(c.s(files[st - 1], r, C_TAG));
        return tags;
    };
    auto inOrder = [](const std::vector<std::string>& tags, std::vector<std::string> want) {
        std::size_t k = 0;
        for (const auto& t : tags)
            if (k < want.size() && t == want[k]) ++k;
        return k == want.size();
    };
    c.expect(inOrder(tagsOf(1, 1001), {"event_sameTojo", "event_sensuiTutuku"}), files[0],
             "conversation 1001 carries event_sameTojo then event_sensuiTutuku");
    c.expect(inOrder(tagsOf(1, 1002), {"event_umi_mieru", "event_umi_modoru", "event_op_end"}), files[0],
             "conversation 1002 carries event_umi_mieru, event_umi_modoru, event_op_end");
    c.expect(inOrder(tagsOf(1, 1002), {"event_umi_modoru", "event_soubiPop", "event_op_end"}), files[0],
             "conversation 1002 asks for the first outfit (event_soubiPop) before event_op_end");
}

}  // namespace contentCheck

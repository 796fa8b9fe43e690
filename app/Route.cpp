#include "Route.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/HitTest.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/platform/render/SdlRenderer.h"

namespace {

using Kind = RouteStep::Kind;

// The words of a line: spaces part them, double quotes hold spaces, '#' outside quotes ends it.
std::vector<std::string> words(const std::string& line, int lineNo) {
    std::vector<std::string> out;
    std::string word;
    bool quoted = false, inWord = false;
    for (char c : line) {
        if (quoted) {
            if (c == '"')
                quoted = false;
            else
                word += c;
        } else if (c == '"') {
            quoted = inWord = true;
        } else if (c == '#') {
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) out.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) throw std::invalid_argument("route: line " + std::to_string(lineNo) + ": unclosed quote");
    if (inWord) out.push_back(word);
    return out;
}

double number(const std::string& w, const std::string& line, int lineNo) {
    try {
        std::size_t used = 0;
        const double v = std::stod(w, &used);
        if (used == w.size()) return v;
    } catch (const std::exception&) {
    }
    throw std::invalid_argument("route: line " + std::to_string(lineNo) + ": not a number: " + w +
                                " in: " + line);
}

bool shows(const rt::DisplayObject& node, const rt::Stage& stage) {
    for (const rt::DisplayObject* n = &node; n && n != &stage; n = n->parent())
        if (!n->visible() || n->alpha() <= 0.01) return false;
    const rt::Rectangle b = node.getBounds(&stage);
    if (b.width <= 0 && b.height <= 0) return false;
    return b.x < stage.stageWidth() && b.y < stage.stageHeight() && b.x + b.width > 0 && b.y + b.height > 0;
}

// What a target is looked for by, read once for a whole walk of the tree: for a name, its last
// part and the holders before it; for a text, whether the value itself holds no line break.
struct Query {
    enum class By { Name, Text, Exact } by;
    std::string_view value;
    std::string_view name;
    std::string_view holders;
    bool held = false;  // the name has holders before it
    bool plain = true;
};

Query query(const std::string& by, const std::string& value) {
    Query q{by == "name"    ? Query::By::Name
            : by == "exact" ? Query::By::Exact
                            : Query::By::Text,
            value,
            value,
            {}};
    if (q.by == Query::By::Name) {
        if (const auto slash = q.value.rfind('/'); slash != std::string_view::npos) {
            q.name = q.value.substr(slash + 1);
            q.holders = q.value.substr(0, slash);
            q.held = true;
        }
    } else {
        q.plain = q.value.find_first_of("\r\n") == std::string_view::npos;
    }
    return q;
}

// A name with slashes, "op3MC/fish1", is the last name held (at any depth) by the one before.
bool nameMatches(const rt::DisplayObject& node, std::string_view value) {
    const auto slash = value.rfind('/');
    if (slash == std::string_view::npos) return node.name() == value;
    if (node.name() != value.substr(slash + 1)) return false;
    const std::string_view holders = value.substr(0, slash);
    for (const rt::DisplayObject* up = node.parent(); up; up = up->parent())
        if (nameMatches(*up, holders)) return true;
    return false;
}

bool nameMatches(const rt::DisplayObject& node, const Query& q) {
    if (node.name() != q.name) return false;
    if (!q.held) return true;
    for (const rt::DisplayObject* up = node.parent(); up; up = up->parent())
        if (nameMatches(*up, q.holders)) return true;
    return false;
}

// Text is compared without its line breaks.
bool textMatches(const std::string& text, const Query& q) {
    const bool exact = q.by == Query::By::Exact;
    // A value without breaks found in the text as it stands is found in it without its breaks
    // too; and it can be the whole text only as it stands when no shorter (breaks shorten it).
    if (q.plain && !exact && text.find(q.value) != std::string::npos) return true;
    if (q.plain && exact && text.size() <= q.value.size()) return text == q.value;
    if (text.find_first_of("\r\n") == std::string::npos) {
        if (exact) return text == q.value;
        return !q.plain && text.find(q.value) != std::string::npos;
    }
    std::string flat;
    flat.reserve(text.size());
    for (char c : text)
        if (c != '\r' && c != '\n') flat += c;
    return exact ? flat == q.value : flat.find(q.value) != std::string::npos;
}

bool matches(const rt::DisplayObject& node, const Query& q) {
    if (q.by == Query::By::Name) return nameMatches(node, q);
    if (const rt::TextField* t = node.asTextField()) return textMatches(t->text(), q);
    return false;
}

// The last node in drawing order under `node` (itself included) that matches and shows: the
// children from the last to the first, each before its holder, the first found ends the walk.
// A hidden or transparent node hides all it holds, so the walk does not go into it.
rt::DisplayObject* lastShown(rt::DisplayObject& node, const rt::Stage& stage, const Query& q) {
    if (!node.visible()) return nullptr;
    const bool isStage = &node == &stage;
    if (!isStage && node.alpha() <= 0.01) return nullptr;
    if (const rt::DisplayObjectContainer* c = node.asContainer()) {
        const auto& children = c->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (*it)
                if (rt::DisplayObject* found = lastShown(**it, stage, q)) return found;
    }
    if (!isStage && matches(node, q) && shows(node, stage)) return &node;
    return nullptr;
}

// The nodes under `node` in drawing order that may show (none in a hidden or transparent
// branch).
void gatherShown(rt::DisplayObject& node, const rt::Stage& stage, std::vector<rt::DisplayObject*>& nodes) {
    if (!node.visible()) return;
    if (&node != &stage) {
        if (node.alpha() <= 0.01) return;
        nodes.push_back(&node);
    }
    if (const rt::DisplayObjectContainer* c = node.asContainer())
        for (const auto& child : c->children())
            if (child) gatherShown(*child, stage, nodes);
}

bool inside(const rt::DisplayObject* node, const rt::DisplayObject* ancestor) {
    for (; node; node = node->parent())
        if (node == ancestor) return true;
    return false;
}

// Two parts of one box: a holder of both, short of the stage, at most DIALOG_UP levels up from
// each (the buttons of a dialog, their labels).
constexpr int DIALOG_UP = 3;
bool sameDialog(const rt::DisplayObject& a, const rt::DisplayObject& b, const rt::Stage& stage) {
    const rt::DisplayObject* x = &a;
    for (int i = 0; i <= DIALOG_UP && x && x != &stage; ++i, x = x->parent()) {
        const rt::DisplayObject* y = &b;
        for (int j = 0; j <= DIALOG_UP && y && y != &stage; ++j, y = y->parent())
            if (x == y) return true;
    }
    return false;
}

// What a tap reached, for messages: its name, or for an unnamed node ("?") its holders' outward
// up to the first named one (a curtain is often an unnamed shape in a named clip).
std::string describe(const rt::DisplayObject* node, const rt::Stage& stage) {
    if (!node) return "nothing";
    std::string path;
    for (int up = 0; node && node != &stage && up < 4; node = node->parent(), ++up) {
        const std::string& name = node->name();
        path = (name.empty() ? std::string("?") : name) + (path.empty() ? "" : "/" + path);
        if (!name.empty()) break;
    }
    return path;
}

rt::Point middle(const rt::DisplayObject& node, const rt::Stage& stage) {
    const rt::Rectangle b = node.getBounds(&stage);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

}  // namespace

Route Route::parse(std::istream& in) {
    Route route;
    std::string line;
    int lineNo = 0;
    bool inResume = false;
    std::string resumeAfter;  // the checkpoint the open resume block is for; empty: every one
    int loopDepth = 0;
    // Named blocks of steps (`define NAME` ... `end`), played where `do NAME` stands.
    std::map<std::string, std::vector<std::pair<int, std::string>>> blocks;
    // How many lines each block plays out to, its own `do`s played out too (at most one past
    // the bound), known before a `do` plays it.
    std::map<std::string, std::uint64_t> blockLines;
    std::string defining;  // the block being written down; empty: none
    std::vector<std::pair<int, std::string>> body;
    std::vector<std::string> doing;  // the blocks being played out, innermost last
    // One line of the route, or of a block played out (`from` then says where it was done).
    std::function<void(const std::string&, int, const std::string&)> take;
    take = [&](const std::string& line, int lineNo, const std::string& from) {
        auto w = words(line, lineNo);
        if (w.empty()) return;
        auto bad = [&](const std::string& why) {
            return std::invalid_argument("route: line " + std::to_string(lineNo) + ": " + why + ": " + line +
                                         from);
        };
        if (!defining.empty()) {
            if (w[0] == "define") throw bad("define does not nest");
            if (w.size() == 1 && w[0] == "end") {
                std::uint64_t lines = 0;
                for (const auto& [n, text] : body) {
                    const auto bw = words(text, n);
                    const auto done =
                        bw.size() == 2 && bw[0] == "do" ? blockLines.find(bw[1]) : blockLines.end();
                    lines = std::min(MAX_STEPS + 1, lines + (done != blockLines.end() ? done->second : 1));
                }
                blockLines[defining] = lines;
                blocks[defining] = std::move(body);
                body.clear();
                defining.clear();
            } else {
                body.emplace_back(lineNo, line);
            }
            return;
        }
        if (w[0] == "define") {
            if (w.size() != 2) throw bad("define takes a name");
            if (inResume || loopDepth > 0)
                throw bad("define only between steps, not inside resume or repeat");
            if (!doing.empty()) throw bad("no define inside a block");
            if (blocks.count(w[1])) throw bad("block named twice");
            defining = w[1];
            return;
        }
        if (w[0] == "do") {
            if (w.size() != 2) throw bad("do takes a block's name");
            const auto found = blocks.find(w[1]);
            if (found == blocks.end()) throw bad("no block " + w[1] + " defined before");
            if (std::find(doing.begin(), doing.end(), w[1]) != doing.end())
                throw bad("a block done inside itself");
            if (route.steps.size() + blockLines[w[1]] > MAX_STEPS)
                throw bad("block " + w[1] + " would take the route past " + std::to_string(MAX_STEPS) +
                          " steps");
            doing.push_back(w[1]);
            const std::string at = " (in " + w[1] + ", done at line " + std::to_string(lineNo) + ")" + from;
            for (const auto& [n, text] : found->second) take(text, n, at);
            doing.pop_back();
            return;
        }
        auto target = [&](const std::string& word, std::string& by, std::string& value) {
            const auto colon = word.find(':');
            if (colon == std::string::npos) throw bad("a target is name:NAME or text:TEXT");
            by = word.substr(0, colon);
            value = word.substr(colon + 1);
            if ((by != "name" && by != "text" && by != "exact") || value.empty())
                throw bad("a target is name:NAME or text:TEXT");
        };
        // `maybe STEP`: a waiting step that, given up, lets the route go on.
        const bool optional = w[0] == "maybe";
        if (optional) {
            if (w.size() < 2 ||
                (w[1] != "wait" && w[1] != "tap" && w[1] != "gone" && w[1] != "taps" && w[1] != "walk"))
                throw bad("maybe takes wait, tap, gone, taps or walk");
            w.erase(w.begin());
        }
        const std::string action = w[0];
        if (action == "resume") {
            if (inResume) throw bad("resume does not nest");
            if (w.size() == 3 && w[1] == "after")
                resumeAfter = w[2];
            else if (w.size() == 1)
                resumeAfter.clear();
            else
                throw bad("resume takes nothing or after and a checkpoint");
            if (loopDepth > 0) throw bad("no resume inside repeat");
            if (!doing.empty()) throw bad("no resume inside a block");
            inResume = true;
            return;
        }
        if (action == "end") {
            if (!inResume || w.size() != 1) throw bad("end without resume or define");
            inResume = false;
            return;
        }
        RouteStep s;
        s.optional = optional;
        s.line = lineNo;
        s.text = line + from;
        s.resumeOnly = inResume;
        if (inResume) s.resumeAfter = resumeAfter;
        // A tap's condition, `when A inside B` or `when A outside B`, taken out before the rest
        // is read.
        for (std::size_t k = 1; k < w.size(); ++k) {
            if (w[k] != "when") continue;
            if (action != "tap" && action != "taps") throw bad("only tap and taps take when");
            if (k + 3 >= w.size() || (w[k + 2] != "inside" && w[k + 2] != "outside"))
                throw bad("when takes a target, inside or outside and a target");
            s.whenOutside = w[k + 2] == "outside";
            target(w[k + 1], s.whenBy, s.whenValue);
            target(w[k + 3], s.insideBy, s.insideValue);
            std::size_t used = 4;
            // `at F`: the share of the circle's radius, instead of the usual one
            if (k + 5 < w.size() && w[k + 4] == "at") {
                s.whenAt = number(w[k + 5], line, lineNo);
                if (s.whenAt <= 0) throw bad("when ... at takes a share of the radius above 0");
                used = 6;
            } else if (k + 4 < w.size() && w[k + 4] == "at") {
                throw bad("when ... at takes a share of the radius");
            }
            // `ahead N` (frames to foresee the first target's middle by) or `after N` (frames
            // after the first target last came inside the second): a whole count up to `most`.
            auto frameCount = [&](const char* word, int most) {
                if (k + used >= w.size() || w[k + used] != word) return 0;
                const std::string form = std::string("when ... ") + word;
                if (k + used + 1 >= w.size()) throw bad(form + " takes a count of frames");
                const double n = number(w[k + used + 1], line, lineNo);
                if (n < 1 || n > most || n != static_cast<int>(n))
                    throw bad(form + " takes a whole count of frames from 1 to " + std::to_string(most));
                used += 2;
                return static_cast<int>(n);
            };
            s.whenAhead = frameCount("ahead", 10);
            s.whenAfter = frameCount("after", 60);
            if (s.whenAhead > 0 && s.whenAfter > 0) throw bad("when ... takes ahead or after, not both");
            w.erase(w.begin() + static_cast<std::ptrdiff_t>(k),
                    w.begin() + static_cast<std::ptrdiff_t>(k + used));
            break;
        }
        // A tap's aim off the target's middle, `by DX,DY`, likewise.
        if (action == "tap" || action == "taps") {
            for (std::size_t k = 1; k + 1 < w.size(); ++k) {
                if (w[k] != "by") continue;
                const std::string d = w[k + 1];
                const auto comma = d.find(',');
                if (comma == std::string::npos) throw bad("an offset is by DX,DY");
                s.x2 = number(d.substr(0, comma), line, lineNo);
                s.y2 = number(d.substr(comma + 1), line, lineNo);
                w.erase(w.begin() + static_cast<std::ptrdiff_t>(k),
                        w.begin() + static_cast<std::ptrdiff_t>(k + 2));
                break;
            }
        }
        std::size_t args = w.size() - 1;
        if (action == "wait" || action == "tap" || action == "gone") {
            s.kind = action == "wait" ? Kind::Wait : action == "tap" ? Kind::Tap : Kind::Gone;
            if (args == 3 && w[2] == "within") {
                s.within = static_cast<int>(number(w[3], line, lineNo));
                if (s.within < 1) throw bad("within needs a count above 0");
                args = 1;
            }
            if (args != 1) throw bad("expected one target");
            target(w[1], s.by, s.value);
        } else if (action == "taps") {
            s.kind = Kind::Taps;
            if (args == 5 && w[4] == "within") {
                s.within = static_cast<int>(number(w[5], line, lineNo));
                if (s.within < 1) throw bad("within needs a count above 0");
                args = 3;
            }
            if (args != 3 || w[2] != "until") throw bad("taps takes a target, until and gone or a target");
            target(w[1], s.by, s.value);
            if (w[3] != "gone") target(w[3], s.untilBy, s.untilValue);
        } else if (action == "frames") {
            if (args != 1) throw bad("frames takes a count");
            s.kind = Kind::Frames;
            s.frames = static_cast<int>(number(w[1], line, lineNo));
            if (s.frames < 0) throw bad("a count below 0");
        } else if (action == "drag" || action == "hold") {
            if (args != 5) throw bad(action + " takes x1 y1 x2 y2 frames");
            s.kind = action == "drag" ? Kind::Drag : Kind::Hold;
            s.x1 = number(w[1], line, lineNo);
            s.y1 = number(w[2], line, lineNo);
            s.x2 = number(w[3], line, lineNo);
            s.y2 = number(w[4], line, lineNo);
            s.frames = static_cast<int>(number(w[5], line, lineNo));
            if (s.frames < 1 || s.frames > 100000) throw bad("frames from 1 to 100000");
        } else if (action == "walk") {
            s.kind = Kind::Walk;
            // `by DX,DY` aims that far from the target's middle.
            if (args >= 6 && w[4] == "by") {
                const std::string d = w[5];
                const auto comma = d.find(',');
                if (comma == std::string::npos) throw bad("an offset is by DX,DY");
                s.x2 = number(d.substr(0, comma), line, lineNo);
                s.y2 = number(d.substr(comma + 1), line, lineNo);
                w.erase(w.begin() + 4, w.begin() + 6);
                args -= 2;
            }
            // `around` after a direction: a walker held where he stands tries the sides.
            if (args >= 6 && w[4] == "around") {
                if (w[3].rfind("dir:", 0) != 0) throw bad("around follows a direction");
                s.around = true;
                w.erase(w.begin() + 4);
                args -= 1;
            }
            if (args == 7 && w[6] == "within") {
                s.within = static_cast<int>(number(w[7], line, lineNo));
                if (s.within < 1) throw bad("within needs a count above 0");
                args = 5;
            }
            if (args != 5 || w[2] != "to" || w[4] != "until")
                throw bad("walk takes a walker, to, a target or dir:DX,DY, until and a target");
            target(w[1], s.by, s.value);
            if (w[3].rfind("dir:", 0) == 0) {
                const std::string d = w[3].substr(4);
                const auto comma = d.find(',');
                if (comma == std::string::npos) throw bad("a direction is dir:DX,DY");
                s.toBy = "dir";
                s.x1 = number(d.substr(0, comma), line, lineNo);
                s.y1 = number(d.substr(comma + 1), line, lineNo);
                if (s.x1 == 0 && s.y1 == 0) throw bad("a direction needs a length");
            } else {
                target(w[3], s.toBy, s.toValue);
            }
            if (w[5] == "near") {
                if (s.toBy == "dir") throw bad("near needs a target");
                s.untilBy = "near";
            } else {
                target(w[5], s.untilBy, s.untilValue);
            }
        } else if (action == "meanwhile") {
            if (args != 2 || w[1] != "tap") throw bad("meanwhile takes tap and a target");
            if (inResume) throw bad("no meanwhile inside resume");
            s.kind = Kind::Meanwhile;
            target(w[2], s.by, s.value);
        } else if (action == "repeat") {
            if (args != 1 && !(args == 2 && w[2] == "times")) throw bad("repeat takes a count of rounds");
            s.kind = Kind::Repeat;
            s.allRounds = args == 2;
            s.frames = static_cast<int>(number(w[1], line, lineNo));
            if (s.frames < 1) throw bad("a count of rounds above 0");
            ++loopDepth;
        } else if (action == "again") {
            if (args != 0) throw bad("again takes nothing");
            if (loopDepth == 0) throw bad("again without repeat");
            s.kind = Kind::Again;
            --loopDepth;
        } else if (action == "leave") {
            if (args != 2 || (w[1] != "if" && w[1] != "unless"))
                throw bad("leave takes if or unless and a target");
            if (loopDepth == 0) throw bad("leave outside repeat");
            s.kind = Kind::Leave;
            s.unless = w[1] == "unless";
            target(w[2], s.by, s.value);
        } else if (action == "back") {
            if (args != 0) throw bad("back takes nothing");
            s.kind = Kind::Back;
        } else if (action == "checkpoint") {
            if (args != 1) throw bad("checkpoint takes a name");
            if (inResume) throw bad("no checkpoint inside resume");
            if (loopDepth > 0) throw bad("no checkpoint inside repeat");
            s.kind = Kind::Checkpoint;
            s.value = w[1];
            for (const auto& earlier : route.steps)
                if (earlier.kind == Kind::Checkpoint && earlier.value == s.value)
                    throw bad("checkpoint named twice");
        } else {
            throw bad("unknown step");
        }
        route.steps.push_back(std::move(s));
    };
    while (std::getline(in, line)) take(line, ++lineNo, "");
    if (!defining.empty()) throw std::invalid_argument("route: define " + defining + " without end");
    if (inResume) throw std::invalid_argument("route: resume without end");
    for (const auto& s : route.steps) {
        if (s.resumeAfter.empty()) continue;
        bool named = false;
        for (const auto& c : route.steps)
            named = named || (c.kind == Kind::Checkpoint && c.value == s.resumeAfter);
        if (!named)
            throw std::invalid_argument("route: line " + std::to_string(s.line) + ": resume after " +
                                        s.resumeAfter + ", a checkpoint the route does not name");
    }
    if (loopDepth > 0) throw std::invalid_argument("route: repeat without again");
    return route;
}

std::vector<RouteStep> Route::stepsFrom(const std::string& checkpoint) const {
    std::vector<RouteStep> out;
    if (checkpoint.empty()) {
        for (const auto& s : steps)
            if (!s.resumeOnly) out.push_back(s);
        return out;
    }
    std::size_t at = steps.size();
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i].kind == Kind::Checkpoint && steps[i].value == checkpoint) at = i;
    if (at == steps.size()) throw std::invalid_argument("route: no checkpoint " + checkpoint);
    for (const auto& s : steps)
        if (s.resumeOnly && (s.resumeAfter.empty() || s.resumeAfter == checkpoint)) out.push_back(s);
    for (std::size_t i = 0; i <= at; ++i)
        if (steps[i].kind == Kind::Meanwhile) out.push_back(steps[i]);
    for (std::size_t i = at + 1; i < steps.size(); ++i)
        if (!steps[i].resumeOnly) out.push_back(steps[i]);
    return out;
}

rt::DisplayObject* findShown(rt::Stage& stage, const std::string& by, const std::string& value) {
    // One walk for one search; a route player gathers what shows once a frame instead.
    return lastShown(stage, stage, query(by, value));
}

RoutePlayer::RoutePlayer(std::vector<RouteStep> steps, Settings settings) : settings_(std::move(settings)) {
    for (auto& s : steps) (s.kind == Kind::Meanwhile ? meanwhile_ : steps_).push_back(std::move(s));
}

RoutePlayer::~RoutePlayer() = default;

void RoutePlayer::prepare(rt::Runtime& rt) {
    // The library draws its pictures through the rasteriser there is when they are first asked
    // for, and plain without one: a screen made only at the failure would show them blank.
    if (!settings_.failureShot.empty() && !screen_)
        screen_ = std::make_unique<rt::SdlRenderer>(rt, 640, 1120);
}

void RoutePlayer::release() {
    screen_.reset();
}

void RoutePlayer::play(rt::Runtime& rt, rt::Stage& stage) {
    state_ = std::make_shared<State>();
    std::weak_ptr<State> alive = state_;
    rt::Runtime* runtime = &rt;
    rt::Stage* st = &stage;
    stage.addEventListener(rt::EventType::ENTER_FRAME, [this, alive, runtime, st](rt::Event&) {
        if (alive.lock()) frame(*runtime, *st);
    });
    // While the game is paused (no frames: a video advert in front of it), the player's finger
    // goes on, one decision a step, to answer what is shown over the paused game.
    rt.timers().setInterval(1, state_, [this, alive, runtime, st] {
        if (alive.lock() && runtime->frameRate() <= 0) frame(*runtime, *st);
    });
}

void RoutePlayer::frame(rt::Runtime& rt, rt::Stage& stage) {
    decide(rt, stage);
    // The tree changes before the next frame: what showed is gathered again then.
    shown_.taken = false;
    shown_.nodes.clear();
    shown_.texts.clear();
}

rt::DisplayObject* RoutePlayer::find(rt::Stage& stage, const std::string& by, const std::string& value) {
    if (!shown_.taken) {
        gatherShown(stage, stage, shown_.nodes);
        for (rt::DisplayObject* node : shown_.nodes)
            if (const rt::TextField* t = node->asTextField()) {
                const std::string& text = t->text();
                const bool broken = text.find_first_of("\r\n") != std::string::npos;
                std::string flat;
                if (broken)
                    for (char c : text)
                        if (c != '\r' && c != '\n') flat += c;
                shown_.texts.push_back({node, &text, std::move(flat), broken});
            }
        shown_.taken = true;
    }
    const Query q = query(by, value);
    if (q.by == Query::By::Name) {
        for (auto it = shown_.nodes.rbegin(); it != shown_.nodes.rend(); ++it)
            if (nameMatches(**it, q) && shows(**it, stage)) return *it;
        return nullptr;
    }
    const bool exact = q.by == Query::By::Exact;
    for (auto it = shown_.texts.rbegin(); it != shown_.texts.rend(); ++it) {
        const std::string& text = it->broken ? it->flat : *it->text;
        if ((exact ? text == q.value : text.find(q.value) != std::string::npos) && shows(*it->node, stage))
            return it->node;
    }
    return nullptr;
}

void RoutePlayer::decide(rt::Runtime& rt, rt::Stage& stage) {
    State& s = *state_;
    if (s.failed) return;
    ++s.frame;
    if (s.frame == settings_.killAtFrame) ::raise(SIGKILL);
    if (aside(rt, stage)) return;
    // Steps that take no frame run on in the same frame.
    while (s.next < steps_.size()) {
        if (!stepOnce(rt, stage, steps_[s.next])) {
            if (!s.gaveUp) return;
            // A `maybe` step given up: its finger lifted, the route goes on with the next.
            s.gaveUp = false;
            if (s.held >= 0 && (steps_[s.next].kind == Kind::Tap || steps_[s.next].kind == Kind::Taps)) {
                rt.queueInput(rt::PointerInput{rt::PointerInput::Kind::Up, 0, s.tapX, s.tapY});
                s.upFrame = s.frame;
            }
            s.walkReset();
        }
        ++s.next;
        s.waited = 0;
        s.held = -1;
        s.goneFor = 0;
        s.beatFrame = -1;
        s.beatInside = false;
        // The gap after a tap holds across steps: the next `taps` waits it out too.
    }
    rt::Log::info("route: all " + std::to_string(steps_.size()) + " steps done");
    s.next = steps_.size() + 1;  // done once
    rt.requestExit(0);
}

bool RoutePlayer::stepOnce(rt::Runtime& rt, rt::Stage& stage, const RouteStep& step) {
    // A beat is watched every frame of its step, pressing or not.
    if (step.whenAfter > 0) watchBeat(stage, step);
    State& s = *state_;
    if (s.next > steps_.size()) return false;
    using P = rt::PointerInput::Kind;
    switch (step.kind) {
        case Kind::Checkpoint:
            record(step.value);
            rt::Log::info("route: checkpoint " + step.value);
            return true;
        case Kind::Meanwhile:
            return true;  // taken out of the steps by the constructor
        case Kind::Repeat:
            s.rounds[s.next] = 1;
            return true;
        case Kind::Leave:
            // Out of the loop, past its `again`, when the target shows (`unless`: when it does
            // not); else on through it.
            if ((find(stage, step.by, step.value) != nullptr) != step.unless) {
                // The `again` of the innermost loop around it, past any loop inside that one.
                std::size_t a = s.next + 1;
                for (int depth = 0; a < steps_.size(); ++a) {
                    if (steps_[a].kind == Kind::Repeat) ++depth;
                    if (steps_[a].kind == Kind::Again && depth-- == 0) break;
                }
                s.next = a;
            }
            return true;
        case Kind::Again: {
            // Its own `repeat`, past any loop closed inside this one.
            std::size_t r = s.next;
            for (int depth = 0; r > 0;) {
                --r;
                if (steps_[r].kind == Kind::Again) ++depth;
                if (steps_[r].kind == Kind::Repeat && depth-- == 0) break;
            }
            if (s.rounds[r] >= steps_[r].frames) {
                if (steps_[r].allRounds) return true;  // on after `again`
                fail(rt, step, "not left after " + std::to_string(steps_[r].frames) + " rounds");
                return false;
            }
            ++s.rounds[r];
            s.next = r;  // the round after the `repeat` line
            return true;
        }
        case Kind::Back:
            rt.queueInput(rt::KeyInput{true, rt::Keyboard::BACK, 0});
            rt.queueInput(rt::KeyInput{false, rt::Keyboard::BACK, 0});
            return true;
        case Kind::Frames:
            return s.waited++ >= step.frames;
        case Kind::Drag:
        case Kind::Hold: {
            if (s.held < 0) {
                // A finger lifted this frame comes down again in the next at the earliest.
                if (s.upFrame == s.frame) return false;
                rt.queueInput(rt::PointerInput{P::Down, 0, step.x1, step.y1});
                s.held = step.frames;
                return false;
            }
            if (s.held > 0) {
                const int done = step.frames - s.held + 1;
                const double k = step.kind == Kind::Drag ? static_cast<double>(done) / step.frames : 1.0;
                if (step.kind == Kind::Drag || done == 1)
                    rt.queueInput(rt::PointerInput{P::Move, 0, step.x1 + (step.x2 - step.x1) * k,
                                                   step.y1 + (step.y2 - step.y1) * k});
                --s.held;
                return false;
            }
            rt.queueInput(rt::PointerInput{P::Up, 0, step.x2, step.y2});
            s.upFrame = s.frame;
            return true;
        }
        case Kind::Walk:
            return walkOnce(rt, stage, step);
        case Kind::Wait:
        case Kind::Gone:
        case Kind::Tap:
        case Kind::Taps:
            break;
    }
    // A tap presses in one frame and releases in the next.
    if (step.kind == Kind::Tap && s.held == 0) {
        rt.queueInput(rt::PointerInput{P::Up, 0, s.tapX, s.tapY});
        s.upFrame = s.frame;
        return true;
    }
    if (step.kind == Kind::Taps) {
        if (s.held == 0) {
            rt.queueInput(rt::PointerInput{P::Up, 0, s.tapX, s.tapY});
            s.upFrame = s.frame;
            s.held = -1;
            s.gap = Route::TAPS_GAP;
        }
        // A target gone counts once it stays gone a while: a box may blink out between pages.
        if (step.untilBy.empty()) {
            s.goneFor = find(stage, step.by, step.value) ? 0 : s.goneFor + 1;
            if (s.goneFor > Route::TAPS_SETTLE) return true;
        } else if (find(stage, step.untilBy, step.untilValue)) {
            return true;
        }
        std::string why = "not shown";
        if (rt::DisplayObject* node = find(stage, step.by, step.value)) {
            why = "shown and tapped";
            if (s.gap > 0)
                --s.gap;
            else if (pressIfReached(rt, stage, *node, why))
                return false;
        } else if (s.gap > 0) {
            --s.gap;
        }
        if (++s.waited > step.within)
            fail(rt, step,
                 "the end not reached within " + std::to_string(step.within) + " frames (" + why + ")");
        return false;
    }
    rt::DisplayObject* node = find(stage, step.by, step.value);
    bool ready = step.kind == Kind::Gone ? node == nullptr : node != nullptr;
    std::string why = step.kind == Kind::Gone ? "still shown" : "not shown";
    if (ready && step.kind == Kind::Tap) {
        if (pressIfReached(rt, stage, *node, why)) return false;
        ready = false;
    }
    if (ready) return true;
    if (++s.waited > step.within) {
        fail(rt, step, why + " within " + std::to_string(step.within) + " frames");
        return false;
    }
    return false;
}

void RoutePlayer::watchBeat(rt::Stage& stage, const RouteStep& step) {
    State& s = *state_;
    const bool inside = whenGeometry(stage, step, false);
    if (inside && !s.beatInside) s.beatFrame = s.frame;
    s.beatInside = inside;
}

bool RoutePlayer::whenHolds(rt::Stage& stage, const RouteStep& step) {
    if (step.whenAfter == 0) return whenGeometry(stage, step, true);
    // The press meant for A's next coming round: a set count of frames after it came in last (the
    // step watches the beat every frame it runs).
    const State& s = *state_;
    return s.beatFrame >= 0 && s.frame - s.beatFrame == step.whenAfter;
}

bool RoutePlayer::whenGeometry(rt::Stage& stage, const RouteStep& step, bool foresee) {
    rt::DisplayObject* a = find(stage, step.whenBy, step.whenValue);
    rt::DisplayObject* b = find(stage, step.insideBy, step.insideValue);
    if (!a || !b) return false;
    // A is judged by the point it stands at (a battle's fish by its own place, whatever its
    // picture's shape), B by the middle of the circle that fills its box.
    rt::Point p = a->localToGlobal({0, 0});
    const rt::Point c = middle(*b, stage);
    if (foresee && step.whenAhead > 0) {
        State& s = *state_;
        if (s.whenSeenFrame != s.frame) {
            s.whenBefore = s.whenSeen;
            s.whenBeforeFrame = s.whenSeenFrame;
            s.whenSeen = p;
            s.whenSeenFrame = s.frame;
        }
        // Seen in the frame before too: on as it moved since; else not yet foreseeable.
        if (s.whenBeforeFrame != s.frame - 1) return false;
        p.x += step.whenAhead * (p.x - s.whenBefore.x);
        p.y += step.whenAhead * (p.y - s.whenBefore.y);
    }
    const rt::Rectangle box = b->getBounds(&stage);
    const double radius = std::min(box.width, box.height) / 2;
    const double d = std::hypot(p.x - c.x, p.y - c.y);
    if (step.whenOutside) return d > radius * (step.whenAt > 0 ? step.whenAt : Route::WHEN_OUTSIDE);
    return d <= radius * (step.whenAt > 0 ? step.whenAt : Route::WHEN_INSIDE);
}

bool RoutePlayer::walkOnce(rt::Runtime& rt, rt::Stage& stage, const RouteStep& step) {
    State& s = *state_;
    using P = rt::PointerInput::Kind;
    const double leanAtX = Route::PAD_X + Route::PAD_LEAN * s.leanX;
    const double leanAtY = Route::PAD_Y + Route::PAD_LEAN * s.leanY;
    auto release = [&] {
        if (s.held < 0) return;
        rt.queueInput(rt::PointerInput{P::Up, 0, leanAtX, leanAtY});
        s.upFrame = s.frame;
        s.held = -1;
    };
    const bool ended =
        step.untilBy == "near" ? s.seen && s.near : find(stage, step.untilBy, step.untilValue) != nullptr;
    if (ended) {
        release();
        s.walkReset();
        return true;
    }
    if (++s.waited > step.within) {
        release();
        fail(rt, step, "the end not reached within " + std::to_string(step.within) + " frames");
        return false;
    }
    if (s.held < 0) {
        // A finger lifted this frame comes down again in the next at the earliest.
        if (s.upFrame == s.frame) return false;
        rt.queueInput(rt::PointerInput{P::Down, 0, Route::PAD_X, Route::PAD_Y});
        s.held = 1;
        s.walkReset();
        s.pressSeen = s.movedSincePress = false;
        return false;
    }
    // A press the game did not take (it came while a show held the field) leaves no pad under
    // the finger and the walker where he stood: the finger is lifted and pressed again, as a
    // player's would be.
    if (rt::DisplayObject* walker = find(stage, step.by, step.value)) {
        const rt::Point at{walker->x(), walker->y()};
        if (!s.pressSeen) {
            s.pressSeen = true;
            s.pressX = at.x;
            s.pressY = at.y;
        } else if (std::hypot(at.x - s.pressX, at.y - s.pressY) >= 0.5) {
            s.movedSincePress = true;
        }
    }
    if (++s.held > Route::WALK_STUCK && !s.movedSincePress && !find(stage, "name", Route::PAD_SHOWN)) {
        release();
        return false;
    }
    // Progress is the walker moving where it stands (its parent's space): the view may follow
    // it, and a target may go along with it. A walker held in place tries the sides.
    auto watchProgress = [&](const rt::DisplayObject& walker) {
        const rt::Point at{walker.x(), walker.y()};
        if (s.seen && s.sideFrames == 0) {
            if (std::hypot(at.x - s.lastDx, at.y - s.lastDy) >= 0.5) {
                s.still = 0;
            } else if (++s.still > Route::WALK_STUCK) {
                // The two sides in turn, each time a little longer, until one gets round.
                s.still = 0;
                s.side = s.lastSide > 0 ? -1 : 1;
                s.lastSide = s.side;
                s.sideFrames = Route::WALK_SIDE * (1 + s.tries / 2);
                ++s.tries;
            }
        }
        s.lastDx = at.x;
        s.lastDy = at.y;
        s.seen = true;
    };
    double dx = 0, dy = 0;
    bool toward = false;
    if (step.toBy == "dir") {
        dx = step.x1;
        dy = step.y1;
        toward = true;
        if (step.around)
            if (rt::DisplayObject* walker = find(stage, step.by, step.value)) watchProgress(*walker);
    } else {
        rt::DisplayObject* walker = find(stage, step.by, step.value);
        rt::DisplayObject* target = find(stage, step.toBy, step.toValue);
        if (walker && target) {
            const rt::Point a = middle(*walker, stage), b = middle(*target, stage);
            dx = b.x + step.x2 - a.x;
            dy = b.y + step.y2 - a.y;
            s.near = std::hypot(dx, dy) <= Route::WALK_NEAR;
            toward = true;
            watchProgress(*walker);
        }
    }
    if (toward) {
        const double d = std::hypot(dx, dy);
        if (d > 0) {
            dx /= d;
            dy /= d;
            if (s.sideFrames > 0) {
                // Along the obstacle: a quarter turn to one side and a little back, off it.
                const double sx = (s.side > 0 ? -dy : dy) - Route::WALK_BACK * dx;
                const double sy = (s.side > 0 ? dx : -dx) - Route::WALK_BACK * dy;
                const double n = std::hypot(sx, sy);
                dx = sx / n;
                dy = sy / n;
                --s.sideFrames;
            }
            s.leanX = dx;
            s.leanY = dy;
        }
    }
    rt.queueInput(rt::PointerInput{P::Move, 0, Route::PAD_X + Route::PAD_LEAN * s.leanX,
                                   Route::PAD_Y + Route::PAD_LEAN * s.leanY});
    return false;
}

// The tap at the node's middle reaches the node, a part of it, a holder of it up to four levels
// up (a button that takes the taps of its parts), or another part of its button (a picture
// beside its label: they meet at most two levels up). Anything else, a curtain above, covers it.
bool RoutePlayer::reachable(rt::Stage& stage, rt::DisplayObject& node, rt::Point at, std::string& why) {
    rt::DisplayObject* reached = rt::findTapTarget(stage, at);
    bool ready = false;
    const rt::DisplayObject* holder = &node;
    for (int up = 0; up <= 4 && holder && holder != &stage && !ready; ++up, holder = holder->parent())
        ready = reached == holder || (up <= 2 && inside(reached, holder));
    if (!ready) why = "covered by " + describe(reached, stage);
    return ready;
}

bool RoutePlayer::pressIfReached(rt::Runtime& rt, rt::Stage& stage, rt::DisplayObject& node,
                                 std::string& why) {
    if (!stepAt().whenBy.empty() && !whenHolds(stage, stepAt())) {
        why = "not yet " + stepAt().whenValue + (stepAt().whenOutside ? " outside " : " inside ") +
              stepAt().insideValue;
        return false;
    }
    rt::Point at = middle(node, stage);
    at.x += stepAt().x2;
    at.y += stepAt().y2;
    if (!reachable(stage, node, at, why)) return false;
    if (state_->upFrame == state_->frame) {
        why = "the finger was lifted this frame";
        return false;
    }
    rt.queueInput(rt::PointerInput{rt::PointerInput::Kind::Down, 0, at.x, at.y});
    state_->tapX = at.x;
    state_->tapY = at.y;
    state_->held = 0;
    return true;
}

bool RoutePlayer::ownsDialog(rt::Stage& stage, const RouteStep& step, const rt::DisplayObject& node) {
    auto partOf = [&](const std::string& by, const std::string& value) {
        if (by.empty() || by == "dir" || by == "near") return false;
        const rt::DisplayObject* own = find(stage, by, value);
        return own && own != &node && sameDialog(*own, node, stage);
    };
    switch (step.kind) {
        case Kind::Tap:
        case Kind::Taps:
        case Kind::Wait:
        case Kind::Gone:
            return partOf(step.by, step.value) || partOf(step.untilBy, step.untilValue);
        case Kind::Walk:
            return partOf(step.untilBy, step.untilValue);
        default:
            return false;
    }
}

bool RoutePlayer::aside(rt::Runtime& rt, rt::Stage& stage) {
    State& s = *state_;
    using P = rt::PointerInput::Kind;
    if (s.asideHeld) {
        rt.queueInput(rt::PointerInput{P::Up, 0, s.asideX, s.asideY});
        s.asideHeld = false;
        s.upFrame = s.frame;
        return true;
    }
    if (s.next >= steps_.size()) return false;
    const RouteStep& current = steps_[s.next];
    for (const RouteStep& rule : meanwhile_) {
        // A step that taps or waits for the same thing plays it itself.
        if ((current.by == rule.by && current.value == rule.value) ||
            (current.untilBy == rule.by && current.untilValue == rule.value))
            continue;
        rt::DisplayObject* node = find(stage, rule.by, rule.value);
        std::string why;
        if (!node || !reachable(stage, *node, middle(*node, stage), why)) continue;
        // A step about another part of the same box (a tap on its other button, a wait for its
        // words, a walk that ends where it shows), or the step after a pause that is, is the
        // route's own business with it: the box waits for the route's answer.
        bool owned = false;
        for (std::size_t n = s.next; n < steps_.size() && !owned; ++n) {
            owned = ownsDialog(stage, steps_[n], *node);
            if (steps_[n].kind != Kind::Frames) break;
        }
        if (owned) continue;
        const RouteStep& step = steps_[s.next];
        if (s.held >= 0) {
            // A walk lets the pad go and comes back to it; a press, drag or hold ends first.
            if (step.kind != Kind::Walk) return false;
            rt.queueInput(rt::PointerInput{P::Up, 0, Route::PAD_X + Route::PAD_LEAN * s.leanX,
                                           Route::PAD_Y + Route::PAD_LEAN * s.leanY});
            s.upFrame = s.frame;
            s.held = -1;
            return true;
        }
        if (s.upFrame == s.frame) return true;
        const rt::Point at = middle(*node, stage);
        rt.queueInput(rt::PointerInput{P::Down, 0, at.x, at.y});
        s.asideHeld = true;
        s.asideX = at.x;
        s.asideY = at.y;
        rt::Log::info("route: meanwhile " + rule.text);
        return true;
    }
    return false;
}

void RoutePlayer::fail(rt::Runtime& rt, const RouteStep& s, const std::string& why) {
    if (s.optional) {
        rt::Log::info("route: line " + std::to_string(s.line) + " (" + s.text +
                      ") gave up, going on: " + why);
        state_->gaveUp = true;
        return;
    }
    state_->failed = true;
    const std::string message = "route: line " + std::to_string(s.line) + " (" + s.text + ") failed: " + why;
    rt::Log::error(message);
    std::fprintf(stderr, "%s\n", message.c_str());
    if (!settings_.failureShot.empty()) {
        try {
            if (!screen_) screen_ = std::make_unique<rt::SdlRenderer>(rt, 640, 1120);
            rt::SdlRenderer& renderer = *screen_;
            renderer.renderFrame();
            if (renderer.savePng(settings_.failureShot))
                std::fprintf(stderr, "route: the screen is in %s\n", settings_.failureShot.c_str());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "route: no screen saved: %s\n", e.what());
        }
    }
    rt.requestExit(3);
}

void RoutePlayer::record(const std::string& checkpoint) const {
    if (settings_.progressFile.empty()) return;
    // Written and synced before the game goes on: a kill right after still finds it.
    const int fd = ::open(settings_.progressFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) {
        rt::Log::error("route: cannot write " + settings_.progressFile);
        return;
    }
    const std::string line = checkpoint + "\n";
    const ssize_t n = ::write(fd, line.data(), line.size());
    if (n != static_cast<ssize_t>(line.size()))
        rt::Log::error("route: short write to " + settings_.progressFile);
    ::fsync(fd);
    ::close(fd);
}

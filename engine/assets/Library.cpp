#include "engine/assets/Library.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/assets/LibraryScanner.h"
#include "engine/core/Runtime.h"
#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/DeferredPaint.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Shape.h"
#include "engine/display/SymbolSource.h"
#include "engine/display/TextField.h"

namespace rt {

ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::bind(std::string symbol, Factory factory) {
    if (factories_.count(symbol)) throw std::logic_error("ClassRegistry: \"" + symbol + "\" is bound twice");
    factories_.emplace(std::move(symbol), std::move(factory));
}

const ClassRegistry::Factory* ClassRegistry::find(std::string_view symbol) const {
    auto it = factories_.find(symbol);
    return it == factories_.end() ? nullptr : &it->second;
}

std::vector<std::string> ClassRegistry::boundSymbols() const {
    std::vector<std::string> names;
    for (const auto& [k, v] : factories_) names.push_back(k);
    return names;
}

namespace {

std::string& defaultDir() {
    static std::string dir = std::string(VELMORA_CONTENT_DIR) + "/library";
    return dir;
}

[[noreturn]] void fail(std::string_view source, std::string_view symbol, const std::string& what) {
    throw std::runtime_error("Library: " + std::string(source) + ": " +
                             (symbol.empty() ? std::string() : "symbol \"" + std::string(symbol) + "\": ") +
                             what);
}

uint32_t parseColor(const nlohmann::json& j, std::string_view source, std::string_view symbol) {
    if (j.is_number_unsigned() || j.is_number_integer()) return j.get<uint32_t>();
    if (!j.is_string()) fail(source, symbol, "a colour must be \"#RRGGBB\" or \"#AARRGGBB\"");
    std::string s = j.get<std::string>();
    if (s.size() && s[0] == '#') s.erase(0, 1);
    if (s.size() != 6 && s.size() != 8) fail(source, symbol, "bad colour \"" + j.get<std::string>() + "\"");
    uint32_t v = static_cast<uint32_t>(std::stoul(s, nullptr, 16));
    return s.size() == 6 ? (0xff000000u | v) : v;
}

FrameAction parseAction(const nlohmann::json& j, std::string_view source, std::string_view symbol) {
    FrameAction a;
    using K = FrameAction::Kind;
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s == "stop")
            a.kind = K::Stop;
        else if (s == "play")
            a.kind = K::Play;
        else if (s == "hide")
            a.kind = K::Hide;
        else if (s == "show")
            a.kind = K::Show;
        else if (s == "removeFromParent")
            a.kind = K::RemoveFromParent;
        else
            fail(source, symbol, "unknown frame action \"" + s + "\"");
        return a;
    }
    if (!j.is_object()) fail(source, symbol, "a frame action must be a name or an object");
    auto target = [&](const nlohmann::json& v) {
        if (v.is_number_integer())
            a.frame = v.get<int>();
        else if (v.is_string())
            a.label = v.get<std::string>();
        else
            fail(source, symbol, "a goto needs a frame number or a label");
    };
    if (j.contains("alpha")) {
        a.kind = K::Alpha;
        a.value = j["alpha"].get<double>();
    } else if (j.contains("gotoAndStop")) {
        a.kind = K::GotoAndStop;
        target(j["gotoAndStop"]);
    } else if (j.contains("gotoAndPlay")) {
        a.kind = K::GotoAndPlay;
        target(j["gotoAndPlay"]);
    } else if (j.contains("playChild")) {
        a.kind = K::PlayChild;
        a.child = j["playChild"].get<std::string>();
        a.frame = j.value("from", 1);
    } else if (j.contains("stopChild")) {
        a.kind = K::StopChild;
        a.child = j["stopChild"].get<std::string>();
        a.frame = j.value("at", 1);
    } else {
        fail(source, symbol, "unknown frame action " + j.dump());
    }
    return a;
}

KeyFrame parseKey(const nlohmann::json& j, int defaultFrame) {
    KeyFrame k;
    k.frame = j.value("frame", defaultFrame);
    auto num = [&](const char* name, std::optional<double>& out) {
        if (j.contains(name)) out = j[name].get<double>();
    };
    num("x", k.x);
    num("y", k.y);
    num("scaleX", k.scaleX);
    num("scaleY", k.scaleY);
    if (j.contains("scale")) k.scaleX = k.scaleY = j["scale"].get<double>();
    num("rotation", k.rotation);
    num("alpha", k.alpha);
    if (j.contains("visible")) k.visible = j["visible"].get<bool>();
    k.tween = j.value("tween", false);
    return k;
}

void drawCommands(Graphics& g, const nlohmann::json& commands, std::string_view source);
TextSpec parseText(const nlohmann::json& t, std::string_view source);

ChildSpec parseChild(const nlohmann::json& j, int frames, std::string_view source, std::string_view symbol) {
    ChildSpec c;
    c.name = j.value("name", "");
    if (j.contains("symbol")) {
        c.kind = ChildSpec::Kind::Symbol;
        c.ref = j["symbol"].get<std::string>();
    } else if (j.contains("shape")) {
        c.kind = ChildSpec::Kind::Shape;
        drawCommands(c.shape, j["shape"], c.name);
    } else if (j.contains("text")) {
        c.kind = ChildSpec::Kind::Text;
        c.text = std::make_shared<const TextSpec>(parseText(j["text"], c.name));
    } else if (j.contains("bitmap")) {
        c.kind = ChildSpec::Kind::Bitmap;
        c.ref = j["bitmap"].get<std::string>();
    } else {
        c.kind = ChildSpec::Kind::Empty;
    }
    if (j.contains("frames")) {
        const auto& f = j["frames"];
        if (!f.is_array() || f.size() != 2)
            fail(source, symbol, "child \"" + c.name + "\": frames must be [first, last]");
        c.firstFrame = f[0].get<int>();
        c.lastFrame = f[1].get<int>();
    }
    if (c.firstFrame < 1 || c.firstFrame > frames || (c.lastFrame != 0 && c.lastFrame < c.firstFrame))
        fail(source, symbol, "child \"" + c.name + "\": frames outside the timeline");
    // The child's own properties are its keyframe at its first frame.
    KeyFrame first = parseKey(j, c.firstFrame);
    first.frame = c.firstFrame;
    first.tween = j.value("tween", false);
    c.keys.push_back(first);
    if (j.contains("keys")) {
        for (const auto& kj : j["keys"]) {
            KeyFrame k = parseKey(kj, c.firstFrame);
            if (k.frame == c.firstFrame) {
                // Merge into the first keyframe.
                KeyFrame& f0 = c.keys.front();
                if (k.x) f0.x = k.x;
                if (k.y) f0.y = k.y;
                if (k.scaleX) f0.scaleX = k.scaleX;
                if (k.scaleY) f0.scaleY = k.scaleY;
                if (k.rotation) f0.rotation = k.rotation;
                if (k.alpha) f0.alpha = k.alpha;
                if (k.visible) f0.visible = k.visible;
                f0.tween = k.tween || f0.tween;
            } else {
                if (k.frame < c.firstFrame || k.frame > frames)
                    fail(source, symbol, "child \"" + c.name + "\": keyframe outside the timeline");
                c.keys.push_back(k);
            }
        }
        std::stable_sort(c.keys.begin(), c.keys.end(),
                         [](const KeyFrame& a, const KeyFrame& b) { return a.frame < b.frame; });
    }
    return c;
}

// Draws a list of content drawing commands (see content/library/README.md).
void drawCommands(Graphics& g, const nlohmann::json& cmds, std::string_view source) {
    if (cmds.is_null()) return;
    if (!cmds.is_array()) fail(source, "", "drawing commands must be a list");
    bool filling = false;
    auto nums = [&](const nlohmann::json& v, std::size_t n, const char* what) {
        if (!v.is_array() || v.size() < n)
            fail(source, "", std::string(what) + " needs " + std::to_string(n) + " numbers");
        std::vector<double> out;
        for (const auto& x : v) out.push_back(x.get<double>());
        return out;
    };
    for (const auto& c : cmds) {
        if (c.contains("fill")) {
            if (filling) g.endFill();
            uint32_t argb = parseColor(c["fill"], source, "");
            g.beginFill(argb & 0xffffff, c.value("alpha", 1.0) * ((argb >> 24) / 255.0));
            filling = true;
        } else if (c.contains("line")) {
            auto& l = c["line"];
            if (!l.is_array() || l.empty()) fail(source, "", "line needs [thickness, colour, alpha]");
            uint32_t argb = l.size() > 1 ? parseColor(l[1], source, "") : 0xff000000u;
            g.lineStyle(l[0].get<double>(), argb & 0xffffff, l.size() > 2 ? l[2].get<double>() : 1.0);
        } else if (c.contains("noLine")) {
            g.lineStyle();
        } else if (c.contains("rect")) {
            auto v = nums(c["rect"], 4, "rect");
            g.drawRect(v[0], v[1], v[2], v[3]);
        } else if (c.contains("roundRect")) {
            auto v = nums(c["roundRect"], 5, "roundRect");
            g.drawRoundRect(v[0], v[1], v[2], v[3], v[4], v.size() > 5 ? v[5] : v[4]);
        } else if (c.contains("circle")) {
            auto v = nums(c["circle"], 3, "circle");
            g.drawCircle(v[0], v[1], v[2]);
        } else if (c.contains("ellipse")) {
            auto v = nums(c["ellipse"], 4, "ellipse");
            g.drawEllipse(v[0], v[1], v[2], v[3]);
        } else if (c.contains("poly")) {
            auto v = nums(c["poly"], 6, "poly");
            g.moveTo(v[0], v[1]);
            for (std::size_t i = 2; i + 1 < v.size(); i += 2) g.lineTo(v[i], v[i + 1]);
            g.lineTo(v[0], v[1]);
        } else {
            fail(source, "", "unknown drawing command " + c.dump());
        }
    }
    if (filling) g.endFill();
}

TextSpec parseText(const nlohmann::json& t, std::string_view source) {
    TextSpec s;
    s.size = t.value("size", 24.0);
    if (t.contains("color")) s.color = parseColor(t["color"], source, "") & 0xffffff;
    s.bold = t.value("bold", false);
    const std::string align = t.value("align", "left");
    s.align = align == "center"  ? TextSpec::Align::Center
              : align == "right" ? TextSpec::Align::Right
                                 : TextSpec::Align::Left;
    s.multiline = t.value("multiline", true);
    s.wordWrap = t.value("wordWrap", false);
    if (t.contains("width")) s.width = t["width"].get<double>();
    if (t.contains("height")) s.height = t["height"].get<double>();
    if (t.contains("html")) {
        s.html = true;
        s.text = t["html"].get<std::string>();
    } else {
        s.text = t.value("text", "");
    }
    return s;
}

std::shared_ptr<TextField> buildText(const TextSpec& t) {
    auto tf = std::make_shared<TextField>();
    TextFormat f;
    f.size = t.size;
    if (t.color) f.color = *t.color;
    f.bold = t.bold;
    f.align = t.align == TextSpec::Align::Center  ? TextFormatAlign::Center
              : t.align == TextSpec::Align::Right ? TextFormatAlign::Right
                                                  : TextFormatAlign::Left;
    tf->setDefaultTextFormat(f);
    tf->setMultiline(t.multiline);
    tf->setWordWrap(t.wordWrap);
    tf->setSelectable(false);
    tf->setWidth(t.width.value_or(100.0));
    tf->setHeight(t.height.value_or(f.size * 1.4 + 4));
    if (t.html)
        tf->setHtmlText(t.text);
    else
        tf->setText(t.text);
    return tf;
}

Symbol parseSymbol(const nlohmann::json& sj, const std::string& name, std::string_view source) {
    Symbol sym;
    sym.name = name;
    sym.frames = sj.value("frames", 1);
    if (sym.frames < 1) fail(source, sym.name, "frames must be at least 1");
    sym.frameLabels.assign(sym.frames, "");
    sym.scripts.assign(sym.frames, {});
    if (auto labels = sj.find("labels"); labels != sj.end()) {
        for (const auto& item : labels->items()) {
            const std::string label = item.key();
            int f = item.value().get<int>();
            if (f < 1 || f > sym.frames)
                fail(source, sym.name, "label \"" + label + "\" outside the timeline");
            sym.labels[label] = f;
            sym.frameLabels[f - 1] = label;
        }
    }
    if (auto scripts = sj.find("scripts"); scripts != sj.end()) {
        for (const auto& item : scripts->items()) {
            const std::string frame = item.key();
            int f = std::stoi(frame);
            if (f < 1 || f > sym.frames)
                fail(source, sym.name, "script on frame " + frame + " outside the timeline");
            for (const auto& aj : item.value())
                sym.scripts[f - 1].push_back(parseAction(aj, source, sym.name));
        }
    }
    if (auto draw = sj.find("draw"); draw != sj.end()) drawCommands(sym.graphics, *draw, sym.name);
    if (auto children = sj.find("children"); children != sj.end())
        for (const auto& cj : *children) sym.children.push_back(parseChild(cj, sym.frames, source, sym.name));
    return sym;
}

BitmapSpec parseBitmap(const nlohmann::json& bj, const std::string& name, std::string_view source) {
    BitmapSpec b;
    b.name = name;
    b.width = bj.value("width", 1);
    b.height = bj.value("height", 1);
    if (b.width < 1 || b.height < 1 || b.width > 4096 || b.height > 4096)
        fail(source, b.name, "bitmap size out of range");
    if (bj.contains("fill")) b.fill = parseColor(bj["fill"], source, b.name);
    b.transparent = bj.value("transparent", true);
    if (auto draw = bj.find("draw"); draw != bj.end()) drawCommands(b.draw, *draw, b.name);
    b.label = bj.value("label", "");
    if (bj.contains("labelColor")) b.labelColor = parseColor(bj["labelColor"], source, b.name);
    return b;
}

// Decodes one declaration's text with `parse`, naming the file and the declaration in errors.
template <class Parse>
auto decode(const std::string& text, const std::string& name, std::string_view source, const Parse& parse) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        fail(source, name, std::string("not valid JSON: ") + e.what());
    }
    if (!j.is_object()) fail(source, name, "a declaration must be an object");
    try {
        return parse(j);
    } catch (const nlohmann::json::exception& e) {
        fail(source, name, e.what());
    } catch (const std::invalid_argument& e) {
        fail(source, name, e.what());
    } catch (const std::out_of_range& e) {
        fail(source, name, e.what());
    }
}

// The end of the JSON value that starts at `i` of a valid text.
std::size_t valueEnd(std::string_view t, std::size_t i) {
    int depth = 0;
    for (const std::size_t n = t.size(); i < n; ++i) {
        const char c = t[i];
        if (c == '"') {
            for (++i; i < n && t[i] != '"'; ++i)
                if (t[i] == '\\') ++i;
            if (depth == 0) return i + 1;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0) return i;
            if (--depth == 0) return i + 1;
        } else if (depth == 0 && (c == ',' || c == ' ' || c == '\n' || c == '\t' || c == '\r')) {
            return i;
        }
    }
    return t.size();
}

// A bitmap's declaration (valid JSON, as the scan found it) with its "draw" member's commands
// left out, and whether it had any; the rest as written.
std::string withoutDrawing(const std::string& text, bool& drawn) {
    drawn = false;
    const std::string_view t = text;
    int depth = 0;
    for (std::size_t i = 0, n = t.size(); i < n; ++i) {
        const char c = t[i];
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '"') {
            const std::size_t start = i + 1;
            i = valueEnd(t, i) - 1;
            if (depth != 1 || t.substr(start, i - start) != "draw") continue;
            std::size_t v = i + 1;
            while (v < n && (t[v] == ' ' || t[v] == '\n' || t[v] == '\t' || t[v] == '\r')) ++v;
            if (v >= n || t[v] != ':') continue;  // a value, not the member's key
            ++v;
            while (v < n && (t[v] == ' ' || t[v] == '\n' || t[v] == '\t' || t[v] == '\r')) ++v;
            drawn = true;
            std::string out;
            out.reserve(n);
            out.append(t.substr(0, v)).append("[]").append(t.substr(valueEnd(t, v)));
            return out;
        }
    }
    return text;
}

}  // namespace

// A file the library was loaded from: kept open and read again, unbuffered, a declaration at a
// time; or text loaded from memory.
struct Library::Source {
    std::string name;
    std::FILE* file = nullptr;
    std::string text;

    Source() = default;
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source() {
        if (file) std::fclose(file);
    }
};

Library::Library() = default;
Library::~Library() = default;

Library& Library::of(Runtime& rt) {
    if (auto* lib = rt.findService<Library>()) return *lib;
    auto lib = std::make_shared<Library>();
    lib->loadDirectory(defaultDir());
    return rt.provide(std::move(lib));
}

Library& Library::current() {
    return of(Runtime::current());
}

namespace {

// The runtime's library as clips see it; the library itself loads on first use.
class RuntimeLibrary final : public SymbolSource {
  public:
    explicit RuntimeLibrary(Runtime& rt) : rt_(rt) {}
    std::shared_ptr<const Symbol> symbol(std::string_view name) const override {
        return Library::of(rt_).symbol(name);
    }
    std::shared_ptr<DisplayObject> buildChild(const ChildSpec& spec) const override {
        return Library::of(rt_).buildChild(spec);
    }

  private:
    Runtime& rt_;
};

}  // namespace

void Library::wire(Runtime& rt) {
    rt.provide<SymbolSource>(std::make_shared<RuntimeLibrary>(rt));
}

void Library::setDefaultDirectory(std::string dir) {
    defaultDir() = std::move(dir);
}
const std::string& Library::defaultDirectory() {
    return defaultDir();
}

void Library::loadDirectory(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw std::runtime_error("Library: no library folder at " + dir);
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) loadFile(f.string());
}

void Library::loadFile(const std::string& path) {
    auto source = std::make_unique<Source>();
    source->name = std::filesystem::path(path).filename().string();
    source->file = std::fopen(path.c_str(), "rb");
    if (!source->file) throw std::runtime_error("Library: cannot read " + path);
    // Unbuffered: the scan reads big blocks, and a declaration is read later in one call.
    std::setvbuf(source->file, nullptr, _IONBF, 0);
    scan(std::move(source));
}

void Library::loadJson(std::string_view text, std::string_view sourceName) {
    auto source = std::make_unique<Source>();
    source->name = std::string(sourceName);
    source->text = std::string(text);
    scan(std::move(source));
}

void Library::scan(std::unique_ptr<Source> source) {
    using List = LibraryScanner::List;
    std::vector<LibraryScanner::Declaration> found;
    try {
        LibraryScanner scanner;
        if (source->file) {
            std::vector<char> block(1 << 16);
            std::size_t n = 0;
            while ((n = std::fread(block.data(), 1, block.size(), source->file)) > 0)
                scanner.feed({block.data(), n});
            if (std::ferror(source->file)) throw std::runtime_error("cannot read the file");
        } else {
            scanner.feed(source->text);
        }
        found = scanner.finish();
    } catch (const std::runtime_error& e) {
        fail(source->name, "", e.what());
    }
    // Every name is checked before any is taken, so that a refused file leaves nothing behind.
    std::set<std::string_view> symbols, bitmaps;
    for (const auto& d : found) {
        const bool symbol = d.list == List::Symbols;
        if (d.name.empty())
            fail(source->name, "", symbol ? "a symbol without a name" : "a bitmap without a name");
        if (d.length > UINT32_MAX) fail(source->name, d.name, "the declaration is too long");
        if (symbol ? (symbols_.count(d.name) || !symbols.insert(d.name).second)
                   : (bitmaps_.count(d.name) || !bitmaps.insert(d.name).second))
            fail(source->name, d.name, symbol ? "declared twice" : "bitmap declared twice");
    }
    const auto index = static_cast<uint32_t>(sources_.size());
    for (auto& d : found) {
        const Place place{index, static_cast<uint32_t>(d.length), d.offset};
        if (d.list == List::Symbols)
            symbols_.emplace(std::move(d.name), SymbolEntry{place, nullptr});
        else
            bitmaps_.emplace(std::move(d.name), BitmapEntry{place, nullptr, {}});
    }
    sources_.push_back(std::move(source));
}

std::string Library::textOf(const Place& place) const {
    const Source& source = *sources_[place.source];
    if (!source.file) return source.text.substr(place.offset, place.length);
    std::string text(place.length, '\0');
    if (std::fseek(source.file, static_cast<long>(place.offset), SEEK_SET) != 0 ||
        std::fread(text.data(), 1, text.size(), source.file) != text.size())
        fail(source.name, "", "cannot read the file again");
    return text;
}

const std::shared_ptr<const Symbol>& Library::symbolOf(const std::string& name, const SymbolEntry& e) const {
    if (!e.symbol) {
        const std::string& source = sources_[e.place.source]->name;
        e.symbol = std::make_shared<const Symbol>(
            decode(textOf(e.place), name, source,
                   [&](const nlohmann::json& j) { return parseSymbol(j, name, source); }));
    }
    return e.symbol;
}

const std::shared_ptr<const BitmapSpec>& Library::bitmapOf(const std::string& name,
                                                           const BitmapEntry& e) const {
    if (!e.spec) {
        const std::string& source = sources_[e.place.source]->name;
        e.spec = std::make_shared<const BitmapSpec>(
            decode(textOf(e.place), name, source,
                   [&](const nlohmann::json& j) { return parseBitmap(j, name, source); }));
    }
    return e.spec;
}

void Library::decodeAll() const {
    for (const auto& [name, e] : symbols_) symbolOf(name, e);
    for (const auto& [name, e] : bitmaps_) bitmapOf(name, e);
}

bool Library::hasSymbol(std::string_view name) const {
    return symbols_.count(name) != 0;
}
bool Library::hasBitmap(std::string_view name) const {
    return bitmaps_.count(name) != 0;
}
bool Library::decoded(std::string_view name) const {
    auto it = symbols_.find(name);
    return it != symbols_.end() && it->second.symbol != nullptr;
}

std::shared_ptr<const Symbol> Library::symbol(std::string_view name) const {
    auto it = symbols_.find(name);
    if (it == symbols_.end())
        throw std::out_of_range("Library: no symbol named \"" + std::string(name) + "\"");
    return symbolOf(it->first, it->second);
}

const BitmapSpec* Library::bitmap(std::string_view name) const {
    auto it = bitmaps_.find(name);
    return it == bitmaps_.end() ? nullptr : bitmapOf(it->first, it->second).get();
}

std::vector<std::string> Library::symbolNames() const {
    std::vector<std::string> n;
    n.reserve(symbols_.size());
    for (const auto& [k, v] : symbols_) n.push_back(k);
    return n;
}

std::vector<std::string> Library::bitmapNames() const {
    std::vector<std::string> n;
    n.reserve(bitmaps_.size());
    for (const auto& [k, v] : bitmaps_) n.push_back(k);
    return n;
}

std::shared_ptr<BitmapData> Library::bitmapData(std::string_view name) const {
    auto it = bitmaps_.find(name);
    if (it == bitmaps_.end())
        throw std::out_of_range("Library: no bitmap named \"" + std::string(name) + "\"");
    const BitmapEntry& entry = it->second;
    if (auto cached = entry.pixels.lock()) return cached;
    // What the pixels need before they are painted: the declaration but its drawing, which is read
    // when they are painted (a figure's sixteen poses are fetched together, and most are never
    // shown). A declaration decoded whole already is used as it is.
    std::shared_ptr<const BitmapSpec> spec = entry.spec, head = spec;
    std::string text;
    bool drawn = false;
    const std::string& source = sources_[entry.place.source]->name;
    if (!spec) {
        text = textOf(entry.place);
        head = std::make_shared<const BitmapSpec>(
            decode(withoutDrawing(text, drawn), it->first, source,
                   [&](const nlohmann::json& j) { return parseBitmap(j, it->first, source); }));
        if (!drawn) spec = head;  // nothing left to read
    }
    const BitmapSpec& b = *head;
    std::shared_ptr<BitmapData> bd;
    if (drawn || !b.draw.empty() || !b.label.empty()) {
        // Drawn through the runtime's rasteriser when the pixels are first used. Used before a
        // renderer has installed a rasteriser, it waits for the renderer that first shows the
        // bitmap. The painter holds the declaration, which outlives a replaced library.
        if (Runtime::currentOrNull()) {
            auto read = [whole = spec, text = std::move(text), name = it->first, source] {
                if (whole) return whole;
                return std::make_shared<const BitmapSpec>(
                    decode(text, name, source,
                           [&](const nlohmann::json& j) { return parseBitmap(j, name, source); }));
            };
            bd = BitmapData::deferred(b.width, b.height, b.transparent, b.fill, [read](BitmapData& target) {
                auto paint = [spec = read()](BitmapData& into) {
                    auto canvas = std::make_shared<Sprite>();
                    if (!spec->draw.empty()) {
                        auto shape = std::make_shared<Shape>();
                        shape->graphics() = spec->draw;
                        canvas->addChild(shape);
                    }
                    if (!spec->label.empty()) {
                        TextSpec t;
                        t.text = spec->label;
                        t.size = std::max(10.0, spec->height * 0.45);
                        t.align = TextSpec::Align::Center;
                        t.width = double(spec->width);
                        t.height = double(spec->height);
                        t.color = spec->labelColor & 0xffffff;
                        auto tf = buildText(t);
                        tf->setY(spec->height * 0.2);
                        canvas->addChild(tf);
                    }
                    Matrix identity;
                    into.draw(*canvas, &identity);
                };
                Runtime* now = Runtime::currentOrNull();
                if (now && now->findService<DisplayRasteriser>())
                    paint(target);
                else if (now)
                    DeferredPaints::of(*now).defer(target.shared_from_this(), std::move(paint));
            });
        }
    }
    if (!bd) bd = std::make_shared<BitmapData>(b.width, b.height, b.transparent, b.fill);
    entry.pixels = bd;
    return bd;
}

std::shared_ptr<DisplayObject> Library::create(std::string_view name) const {
    if (const auto* factory = ClassRegistry::instance().find(name)) return (*factory)();
    if (auto it = symbols_.find(name); it != symbols_.end())
        return std::make_shared<MovieClip>(symbolOf(it->first, it->second));
    if (bitmaps_.count(name)) return std::make_shared<Bitmap>(bitmapData(name), true);
    throw std::out_of_range("Library::create: no symbol named \"" + std::string(name) + "\"");
}

std::shared_ptr<DisplayObject> Library::buildChild(const ChildSpec& spec) const {
    std::shared_ptr<DisplayObject> obj;
    switch (spec.kind) {
        case ChildSpec::Kind::Symbol: {
            const auto* factory = ClassRegistry::instance().find(spec.ref);
            const auto it = symbols_.find(spec.ref);
            if (!factory && it == symbols_.end()) {
                if (!bitmaps_.count(spec.ref))
                    throw std::out_of_range("Library: child \"" + spec.name +
                                            "\" places the unknown symbol \"" + spec.ref + "\"");
                obj = create(spec.ref);
                break;
            }
            detail::deferNextCreationScripts();
            try {
                obj = factory ? (*factory)() : std::make_shared<MovieClip>(symbolOf(it->first, it->second));
            } catch (...) {
                detail::takeDeferCreationScripts();
                throw;
            }
            detail::takeDeferCreationScripts();  // in case the factory built no clip
            break;
        }
        case ChildSpec::Kind::Bitmap:
            obj = create(spec.ref);
            break;
        case ChildSpec::Kind::Shape: {
            auto shape = std::make_shared<Shape>();
            shape->graphics() = spec.shape;
            obj = shape;
            break;
        }
        case ChildSpec::Kind::Text:
            obj = spec.text ? buildText(*spec.text) : buildText(TextSpec{});
            break;
        case ChildSpec::Kind::Empty:
            obj = std::make_shared<Sprite>();
            break;
    }
    obj->setName(spec.name);
    return obj;
}

}  // namespace rt

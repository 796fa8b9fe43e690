#include "engine/assets/Library.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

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

// Takes the child's drawing or text out of `j` rather than copying it: the document is dropped
// once read, and two copies of a large library at once would set the process's peak.
ChildSpec parseChild(nlohmann::json& j, int frames, std::string_view source, std::string_view symbol) {
    ChildSpec c;
    c.name = j.value("name", "");
    if (j.contains("symbol")) {
        c.kind = ChildSpec::Kind::Symbol;
        c.ref = j["symbol"].get<std::string>();
    } else if (j.contains("shape")) {
        c.kind = ChildSpec::Kind::Shape;
        c.data = std::move(j["shape"]);
    } else if (j.contains("text")) {
        c.kind = ChildSpec::Kind::Text;
        c.data = std::move(j["text"]);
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

}  // namespace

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

namespace {

std::shared_ptr<TextField> buildText(const nlohmann::json& t, std::string_view source) {
    auto tf = std::make_shared<TextField>();
    TextFormat f;
    f.size = t.value("size", 24.0);
    if (t.contains("color")) f.color = parseColor(t["color"], source, "") & 0xffffff;
    f.bold = t.value("bold", false);
    std::string align = t.value("align", "left");
    f.align = align == "center"  ? TextFormatAlign::Center
              : align == "right" ? TextFormatAlign::Right
                                 : TextFormatAlign::Left;
    tf->setDefaultTextFormat(f);
    tf->setMultiline(t.value("multiline", true));
    tf->setWordWrap(t.value("wordWrap", false));
    tf->setSelectable(false);
    tf->setWidth(t.value("width", 100.0));
    tf->setHeight(t.value("height", f.size * 1.4 + 4));
    if (t.contains("html"))
        tf->setHtmlText(t["html"].get<std::string>());
    else
        tf->setText(t.value("text", ""));
    return tf;
}

}  // namespace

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
        if (spec.kind != ChildSpec::Kind::Shape) return Library::of(rt_).buildChild(spec);
        auto shape = std::make_shared<Shape>();
        shape->graphics() = prepared(spec.data, spec.name);
        shape->setName(spec.name);
        return shape;
    }
    void draw(Graphics& g, const nlohmann::json& commands, std::string_view source) const override {
        g = prepared(commands, source);
    }

  private:
    // A drawing of the library is read and flattened once and copied into every instance: a
    // list of two hundred rows draws its row's shapes once. An entry is kept by the drawing's
    // node and used only while that node still holds the same commands (a library replaced in
    // the runtime may reuse the address).
    struct Prepared {
        nlohmann::json commands;
        Graphics graphics;
    };
    const Graphics& prepared(const nlohmann::json& commands, std::string_view source) const {
        auto& entry = prepared_[&commands];
        if (!entry || entry->commands != commands) {
            auto made = std::make_unique<Prepared>();
            drawCommands(made->graphics, commands, source);
            (void)made->graphics.bounds();  // flattened now, so that copies share the work
            made->commands = commands;
            entry = std::move(made);
        }
        return entry->graphics;
    }

    Runtime& rt_;
    mutable std::unordered_map<const nlohmann::json*, std::unique_ptr<Prepared>> prepared_;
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
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        if (!in) throw std::runtime_error("Library: cannot read " + f.string());
        std::stringstream ss;
        ss << in.rdbuf();
        loadJson(ss.str(), f.filename().string());
    }
}

void Library::loadJson(std::string_view text, std::string_view source) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        fail(source, "", std::string("not valid JSON: ") + e.what());
    }
    if (!doc.is_object()) fail(source, "", "the file must hold an object of symbols and bitmaps");
    // Members are read in place (json::value would copy each list) and drawings moved out.
    nlohmann::json none = nullptr;
    auto member = [&none](nlohmann::json& j, const char* key) -> nlohmann::json& {
        auto it = j.find(key);
        return it == j.end() ? none : *it;
    };
    for (auto& sj : member(doc, "symbols")) {
        auto sym = std::make_shared<Symbol>();
        sym->name = sj.value("name", "");
        if (sym->name.empty()) fail(source, "", "a symbol without a name");
        if (symbols_.count(sym->name)) fail(source, sym->name, "declared twice");
        try {
            sym->frames = sj.value("frames", 1);
            if (sym->frames < 1) fail(source, sym->name, "frames must be at least 1");
            sym->frameLabels.assign(sym->frames, "");
            sym->scripts.assign(sym->frames, {});
            const nlohmann::json& labels = member(sj, "labels");
            for (const auto& item : labels.items()) {
                const std::string label = item.key();
                int f = item.value().get<int>();
                if (f < 1 || f > sym->frames)
                    fail(source, sym->name, "label \"" + label + "\" outside the timeline");
                sym->labels[label] = f;
                sym->frameLabels[f - 1] = label;
            }
            const nlohmann::json& scripts = member(sj, "scripts");
            for (const auto& item : scripts.items()) {
                const std::string frame = item.key();
                const auto& actions = item.value();
                int f = std::stoi(frame);
                if (f < 1 || f > sym->frames)
                    fail(source, sym->name, "script on frame " + frame + " outside the timeline");
                for (const auto& aj : actions)
                    sym->scripts[f - 1].push_back(parseAction(aj, source, sym->name));
            }
            if (sj.contains("draw")) sym->graphics = std::move(sj["draw"]);
            for (auto& cj : member(sj, "children"))
                sym->children.push_back(parseChild(cj, sym->frames, source, sym->name));
        } catch (const nlohmann::json::exception& e) {
            fail(source, sym->name, e.what());
        }
        symbols_.emplace(sym->name, std::move(sym));
    }
    for (auto& bj : member(doc, "bitmaps")) {
        BitmapSpec b;
        b.name = bj.value("name", "");
        if (b.name.empty()) fail(source, "", "a bitmap without a name");
        if (bitmaps_.count(b.name)) fail(source, b.name, "bitmap declared twice");
        try {
            b.width = bj.value("width", 1);
            b.height = bj.value("height", 1);
            if (b.width < 1 || b.height < 1 || b.width > 4096 || b.height > 4096)
                fail(source, b.name, "bitmap size out of range");
            if (bj.contains("fill")) b.fill = parseColor(bj["fill"], source, b.name);
            b.transparent = bj.value("transparent", true);
            if (bj.contains("draw")) b.draw = std::move(bj["draw"]);
            b.label = bj.value("label", "");
            if (bj.contains("labelColor")) b.labelColor = parseColor(bj["labelColor"], source, b.name);
        } catch (const nlohmann::json::exception& e) {
            fail(source, b.name, e.what());
        }
        std::string key = b.name;
        bitmaps_.emplace(std::move(key), std::make_shared<const BitmapSpec>(std::move(b)));
    }
}

bool Library::hasSymbol(std::string_view name) const {
    return symbols_.count(name) != 0;
}
bool Library::hasBitmap(std::string_view name) const {
    return bitmaps_.count(name) != 0;
}

std::shared_ptr<const Symbol> Library::symbol(std::string_view name) const {
    auto it = symbols_.find(name);
    if (it == symbols_.end())
        throw std::out_of_range("Library: no symbol named \"" + std::string(name) + "\"");
    return it->second;
}

const BitmapSpec* Library::bitmap(std::string_view name) const {
    auto it = bitmaps_.find(name);
    return it == bitmaps_.end() ? nullptr : it->second.get();
}

std::vector<std::string> Library::symbolNames() const {
    std::vector<std::string> n;
    for (const auto& [k, v] : symbols_) n.push_back(k);
    return n;
}

std::vector<std::string> Library::bitmapNames() const {
    std::vector<std::string> n;
    for (const auto& [k, v] : bitmaps_) n.push_back(k);
    return n;
}

std::shared_ptr<BitmapData> Library::bitmapData(std::string_view name) const {
    auto it = bitmaps_.find(name);
    if (it == bitmaps_.end())
        throw std::out_of_range("Library: no bitmap named \"" + std::string(name) + "\"");
    if (auto cached = bitmapCache_[it->first].lock()) return cached;
    const BitmapSpec& b = *it->second;
    std::shared_ptr<BitmapData> bd;
    if (!b.draw.is_null() || !b.label.empty()) {
        // Drawn through the runtime's rasteriser. The drawing is read and painted when the pixels
        // are first used: a figure's sixteen poses are fetched together, and most are never shown.
        // Used before a renderer has installed a rasteriser, it waits for the renderer that first
        // shows the bitmap. The painter holds the declaration, which outlives a replaced library.
        if (Runtime::currentOrNull()) {
            std::shared_ptr<const BitmapSpec> spec = it->second;
            bd = BitmapData::deferred(b.width, b.height, b.transparent, b.fill, [spec](BitmapData& target) {
                auto paint = [spec](BitmapData& into) {
                    auto canvas = std::make_shared<Sprite>();
                    if (!spec->draw.is_null()) {
                        auto shape = std::make_shared<Shape>();
                        drawCommands(shape->graphics(), spec->draw, spec->name);
                        canvas->addChild(shape);
                    }
                    if (!spec->label.empty()) {
                        nlohmann::json t = {{"text", spec->label},
                                            {"size", std::max(10.0, spec->height * 0.45)},
                                            {"align", "center"},
                                            {"width", double(spec->width)},
                                            {"height", double(spec->height)},
                                            {"color", spec->labelColor}};
                        auto tf = buildText(t, spec->name);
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
    bitmapCache_[it->first] = bd;
    return bd;
}

std::shared_ptr<DisplayObject> Library::create(std::string_view name) const {
    if (const auto* factory = ClassRegistry::instance().find(name)) return (*factory)();
    if (auto it = symbols_.find(name); it != symbols_.end()) return std::make_shared<MovieClip>(it->second);
    if (bitmaps_.count(name)) return std::make_shared<Bitmap>(bitmapData(name), true);
    throw std::out_of_range("Library::create: no symbol named \"" + std::string(name) + "\"");
}

std::shared_ptr<DisplayObject> Library::buildChild(const ChildSpec& spec) const {
    std::shared_ptr<DisplayObject> obj;
    switch (spec.kind) {
        case ChildSpec::Kind::Symbol: {
            const auto* factory = ClassRegistry::instance().find(spec.ref);
            if (!factory && !symbols_.count(spec.ref)) {
                if (!bitmaps_.count(spec.ref))
                    throw std::out_of_range("Library: child \"" + spec.name +
                                            "\" places the unknown symbol \"" + spec.ref + "\"");
                obj = create(spec.ref);
                break;
            }
            detail::deferNextCreationScripts();
            try {
                obj = factory ? (*factory)() : std::make_shared<MovieClip>(symbols_.find(spec.ref)->second);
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
            drawCommands(shape->graphics(), spec.data, spec.name);
            obj = shape;
            break;
        }
        case ChildSpec::Kind::Text:
            obj = buildText(spec.data, spec.name);
            break;
        case ChildSpec::Kind::Empty:
            obj = std::make_shared<Sprite>();
            break;
    }
    obj->setName(spec.name);
    return obj;
}

}  // namespace rt

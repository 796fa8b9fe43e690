#pragma once
// The asset library: symbols (clips with timelines and placed children) and bitmaps,
// loaded from the content's library/*.json, created by name. A game class bound to a
// symbol is built as that class wherever the symbol is created or placed.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Symbol.h"

namespace rt {

class BitmapData;
class DisplayObject;
class Runtime;

// Game classes bound to symbol names. Filled by static registrations at start-up and
// read-only afterwards.
class ClassRegistry {
  public:
    using Factory = std::function<std::shared_ptr<DisplayObject>()>;
    static ClassRegistry& instance();

    void bind(std::string symbol, Factory factory);
    const Factory* find(std::string_view symbol) const;
    std::vector<std::string> boundSymbols() const;

  private:
    std::map<std::string, Factory, std::less<>> factories_;
};

template <class T>
struct BindClass {
    explicit BindClass(const char* symbol) {
        ClassRegistry::instance().bind(
            symbol, [] { return std::static_pointer_cast<DisplayObject>(std::make_shared<T>()); });
    }
};

// Binds a class to a symbol, in the class's .cpp: RT_BIND_CLASS(KaiwaBoxPop, "KaiwaBoxPop");
#define RT_BIND_CLASS(Type, symbolName)                     \
    static const ::rt::BindClass<Type> rtBindClass_##Type { \
        symbolName                                          \
    }

// A bitmap declared in content: its size, background and drawing.
struct BitmapSpec {
    std::string name;
    int width = 1;
    int height = 1;
    uint32_t fill = 0x00000000;  // ARGB
    bool transparent = true;
    nlohmann::json draw;  // drawing commands, as for shapes
    std::string label;    // text written on the bitmap
    uint32_t labelColor = 0xff000000;
};

class Library {
  public:
    Library() = default;

    // The runtime's library: content/library/*.json, loaded on first use.
    static Library& of(Runtime& rt);
    static Library& current();
    // Makes the runtime's library the symbol source of its clips (the platform does; the
    // library still loads on first use).
    static void wire(Runtime& rt);
    // Where of() loads from (before first use); default: the content folder's library/.
    static void setDefaultDirectory(std::string dir);
    static const std::string& defaultDirectory();

    // Loads every .json file of a folder, in name order. Throws on a malformed file,
    // naming the file and the symbol.
    void loadDirectory(const std::string& dir);
    void loadJson(std::string_view json, std::string_view sourceName);

    bool hasSymbol(std::string_view name) const;
    bool hasBitmap(std::string_view name) const;
    std::shared_ptr<const Symbol> symbol(std::string_view name) const;  // throws when absent
    const BitmapSpec* bitmap(std::string_view name) const;
    std::vector<std::string> symbolNames() const;
    std::vector<std::string> bitmapNames() const;

    // A bound class's instance, a clip of the symbol, or a Bitmap of a declared bitmap.
    // Throws std::out_of_range with the name when none is declared.
    std::shared_ptr<DisplayObject> create(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> createAs(std::string_view name) const {
        auto obj = std::dynamic_pointer_cast<T>(create(name));
        if (!obj)
            throw std::logic_error("Library::create: \"" + std::string(name) + "\" is not of the asked type");
        return obj;
    }

    // The pixels of a declared bitmap, made on first use and shared while in use.
    std::shared_ptr<BitmapData> bitmapData(std::string_view name) const;

    // Builds one placed child of a symbol (used by clips while they build).
    std::shared_ptr<DisplayObject> buildChild(const ChildSpec& spec) const;

  private:
    std::map<std::string, std::shared_ptr<const Symbol>, std::less<>> symbols_;
    std::map<std::string, std::shared_ptr<const BitmapSpec>, std::less<>> bitmaps_;
    mutable std::map<std::string, std::weak_ptr<BitmapData>, std::less<>> bitmapCache_;
};

class Graphics;
// Draws a list of content drawing commands (see content/library/README.md).
void drawCommands(Graphics& g, const nlohmann::json& commands, std::string_view source);

}  // namespace rt

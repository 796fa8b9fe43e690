#pragma once
// The asset library: symbols (clips with timelines and placed children) and bitmaps,
// loaded from the content's library/*.json, created by name. A game class bound to a
// symbol is built as that class wherever the symbol is created or placed.
//
// Loading reads each file once and keeps only where each declaration lies in it: a symbol
// or bitmap is decoded when first asked for, into a compact record that every instance of
// it shares (its drawings prepared once), and no parsed document outlives a decoding.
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
    Graphics draw;      // its drawing, as for shapes
    std::string label;  // text written on the bitmap
    uint32_t labelColor = 0xff000000;
};

class Library {
  public:
    Library();
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // The runtime's library: content/library/*.json, loaded on first use.
    static Library& of(Runtime& rt);
    static Library& current();
    // Makes the runtime's library the symbol source of its clips (the platform does; the
    // library still loads on first use).
    static void wire(Runtime& rt);
    // Where of() loads from (before first use); default: the content folder's library/.
    static void setDefaultDirectory(std::string dir);
    static const std::string& defaultDirectory();

    // Loads every .json file of a folder, in name order. Throws on a file that is not JSON or
    // declares a name twice, naming the file and the symbol; a malformed symbol or bitmap
    // throws, naming both, when it is first asked for (decodeAll() asks for all of them).
    void loadDirectory(const std::string& dir);
    // One file, read again from where it is whenever one of its declarations is decoded.
    void loadFile(const std::string& path);
    // Text held in memory (tests); sourceName names it in errors.
    void loadJson(std::string_view json, std::string_view sourceName);
    // Decodes every symbol and bitmap not decoded yet: throws as a use would on the first
    // malformed one. For content checks, which want every fault at once.
    void decodeAll() const;

    bool hasSymbol(std::string_view name) const;
    bool hasBitmap(std::string_view name) const;
    // Whether the symbol has been decoded already (it is when first asked for).
    bool decoded(std::string_view name) const;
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
    struct Source;
    // Where a declaration's text lies in its source.
    struct Place {
        uint32_t source = 0;
        uint32_t length = 0;
        uint64_t offset = 0;
    };
    struct SymbolEntry {
        Place place;
        mutable std::shared_ptr<const Symbol> symbol;  // once decoded
    };
    struct BitmapEntry {
        Place place;
        mutable std::shared_ptr<const BitmapSpec> spec;  // once decoded
        mutable std::weak_ptr<BitmapData> pixels;        // while in use
    };
    void scan(std::unique_ptr<Source> source);
    std::string textOf(const Place& place) const;
    const std::shared_ptr<const Symbol>& symbolOf(const std::string& name, const SymbolEntry& e) const;
    const std::shared_ptr<const BitmapSpec>& bitmapOf(const std::string& name, const BitmapEntry& e) const;

    std::vector<std::unique_ptr<Source>> sources_;
    std::map<std::string, SymbolEntry, std::less<>> symbols_;
    std::map<std::string, BitmapEntry, std::less<>> bitmaps_;
};

}  // namespace rt

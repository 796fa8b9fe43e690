#pragma once
// The scene protocol driven by the scene switcher. A scene is a container the switcher
// adds to the root; it runs its own per-frame step between _start and _remove. Every step
// does nothing unless the scene has something to do in it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/display/DisplayObjectContainer.h"

class IFScene : public rt::Sprite {
  public:
    ~IFScene() override = default;
    virtual void _start() {}
    virtual void play_loop(rt::Event&) {}
    virtual void _remove() {}
    virtual void _delete() {}
    virtual void _taiki() {}
    virtual void _fukki() {}
    virtual void _chudan() {}
    virtual void _active() {}
    // The device's back key, while the scene is the started one.
    virtual void onBackKey() {}
};

// A scene class: its name (the class identity), how to make one without arguments, and the
// library symbols a new one will be built from (a class with a static `librarySymbols()`
// names them; the switcher decodes them while its curtain closes).
struct SceneClass {
    std::string name;
    std::function<std::shared_ptr<IFScene>()> create;
    std::function<std::vector<std::string>()> librarySymbols;

    template <class T>
    static SceneClass of(std::string name) {
        SceneClass c{
            std::move(name), [] { return std::static_pointer_cast<IFScene>(std::make_shared<T>()); }, {}};
        if constexpr (requires { T::librarySymbols(); })
            c.librarySymbols = [] { return T::librarySymbols(); };
        return c;
    }
    bool empty() const { return name.empty(); }
    bool operator==(const SceneClass& o) const { return name == o.name; }
};

#pragma once
// What the opening's scripted clips (the descent, the sea surface, the turtle) ask of the scene
// of play: story conversations and the open conversation box, the fades, and the field they
// stand in. The scene of play implements it; tests give a recording stand-in.
#include <functional>

namespace rt {
class DisplayObject;
}

class OpScene {
  public:
    virtual ~OpScene() = default;
    // Opens a story conversation; storyEnd hands the story controller's end of the running
    // event as its end callback (none otherwise).
    virtual void opKaiwaStartStory(int kaiwaId, bool storyEnd) = 0;
    virtual bool opKaiwaBoxOpen() const = 0;
    // On the open box: its first two characters for the tags that move characters, and whether
    // the header and footer show again when it closes.
    virtual void opKaiwaBoxSetNpc(rt::DisplayObject* first, rt::DisplayObject* second) = 0;
    virtual void opKaiwaBoxHeaderFooterVisible(bool shown) = 0;
    // The box shows its next row after the view has gone down below the surface, and back.
    virtual void opUmiMieruEnd() = 0;
    virtual void opUmiModoruEnd() = 0;
    // The field's clip (the view moves it) and its player figure.
    virtual rt::DisplayObject* opFieldMC() = 0;
    virtual rt::DisplayObject* opFieldPlayer() = 0;

    // The descent's share. Opens a story conversation with its own end callback.
    virtual void opKaiwaStartStoryWith(int /*kaiwaId*/, std::function<void()> /*end*/) {}
    // The open box leaves its wait for the shark's arrival or its poke and shows its next row.
    virtual void opSameTojoEnd() {}
    virtual void opSensuiTutukuEnd() {}
    // The black fade after the chase (2 s held): the descent hidden and the sea surface set at
    // its middle, the sea-surface scene started at its end.
    virtual void opEscapeFadeStart() {}
};

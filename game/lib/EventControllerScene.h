#pragma once
// What the story-event controller needs of the scene of play and its field: the story opener,
// the hand-over of the event's characters to the open box, the objective pins and guide arrow,
// the companion's following, field input and the current field. The scene of play implements
// it; tests give a recording stand-in.
#include <functional>
#include <string>

class EventControllerScene {
  public:
    virtual ~EventControllerScene() = default;

    // Whether a conversation box exists, also one that is closing.
    virtual bool isKaiwaBoxOpen() const = 0;
    // Opens the box on a story conversation (does nothing while a box exists).
    virtual void kaiwaStartStory(int id, std::function<void()> endCallBack) = 0;
    // The field hands the open box the companion and the field characters of the comma list.
    virtual void kaiwaSetNpc(const std::string& characterList) = 0;
    // Hides the objective pins and switches the field's guide arrow off.
    virtual void hideStoryGuides() = 0;
    virtual void friendStop(bool stop) = 0;
    virtual void setTapEnabledFlg(int flg) = 0;
    virtual int currentFieldNo() const = 0;
    // The character talked to turns back and the field forgets the talk.
    virtual void kaiwaEndFunction() = 0;
};

#pragma once
// Turns the rows of the event table into story progress: starts a row's event (marks it started
// and plays its story conversation with the characters the row names) and ends it when that
// conversation ends (marks it ended, arms the next row of the file, settles the music, applies
// the consequences of the row's key and marks the save for writing). The row states live in
// StatusManager; the controller keeps none of its own.
#include <functional>
#include <map>
#include <utility>

#include "engine/core/Weak.h"

class EventControllerScene;
class StoryConsequenceScene;
class Main;
class StatusManager;

class EventController {
  public:
    // What ending an event of a key does beyond the common steps.
    using Consequence = std::function<void(EventController&, int row)>;

    EventController();

    void setMainScene(EventControllerScene* scene) { mainScene = scene; }
    // What the consequences of the keys ask of the scene, its display and its field.
    void setStoryScene(StoryConsequenceScene* scene) { storyScene = scene; }
    // Starts the event of an EventData row. With a box open it changes nothing, and the row is
    // kept: startDeferredStory starts it once no box is open, if it is still waiting then.
    void startStorySyori(int row);
    void startDeferredStory();
    // The end callback of a story conversation.
    void endEventStoryCallBack();
    // The end callback of a story conversation that does not move the story on.
    void endEventStoryNotChangeCallBack();

    // The consequences by event key; keys without an entry end with the common steps alone.
    void setConsequence(int key, Consequence consequence) { consequences[key] = std::move(consequence); }

    // The two steps of a conversation's screen fade: at full cover the figures are placed and
    // turned as the row says and the conversation's own staging runs; once clear the layer goes.
    void endFadeChukanCallBack();
    void endFadeEndCallBack();
    // End steps that release the layer and start the story row of an event key: the boss-win
    // fade's (the key of the won boss, winBossFlg) and the scripted defeat's (key 90). A key
    // that no row carries starts nothing.
    void bossWinFadeEndCallBack();
    void fadeLoseEventEndCallBack();
    void endShutterCallBack();
    // The row of an event key, or 0 when no row carries it.
    int storyRowOfKey(int key);

    // What a conversation does behind its fade number fadeCnt (0: at every fade).
    using Staging = std::function<void(EventController&)>;
    void setStaging(int kaiwaId, int fadeCnt, Staging staging) {
        stagings[{kaiwaId, fadeCnt}] = std::move(staging);
    }
    std::map<std::pair<int, int>, Staging> stagings;

    Main& main;
    StatusManager& statusManager;
    EventControllerScene* mainScene = nullptr;
    StoryConsequenceScene* storyScene = nullptr;
    int winBossFlg = 0;
    // A row asked for while a box was open, or 0.
    int deferredRow = 0;
    std::map<int, Consequence> consequences;
    // The fade steps that the consequences hand to the scene run only while this controller lives.
    rt::Liveness liveness;

  private:
    void settleMusic(int key);
    void installStagings();
    // The consequences of every story key (EventControllerConsequences.cpp).
    void installConsequences();
};

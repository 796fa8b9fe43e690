#pragma once
// The real application root started headless over the least world a scene needs: the save in
// memory, data tables read from the shipped files unless a test replaces some, the shipped
// symbols and sounds (on the virtual sound backend), and a scripted web transport. Only the
// platform's edges are stand-ins; the game state, its rules, the managers and the dialogs are
// the game's own, reached as the game reaches them, through Main::root().
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Main.h"
#include "engine/core/Log.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/UrlLauncher.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/platform/headless/Headless.h"
#include "support/MemorySaveStore.h"
#include "support/TableText.h"
#include "system/Loading.h"
#include "system/SceneController.h"

class Pro;
class StatusManager;

namespace testsupport {

class GameWorld {
  public:
    GameWorld();
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // Builds the root over the world and puts it on the stage; no scene starts unless
    // `settings` names a title scene.
    Main& start(MainSettings settings = {});

    // Steps until a scene of type T is the started one and the curtain has gone; null when
    // none comes within `limit` frames.
    template <class T>
    T* startedScene(int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            auto* s = dynamic_cast<T*>(root->sceneController->getStartScene());
            if (s && !root->sceneController->loading().isShown()) return s;
            h.step();
        }
        return nullptr;
    }

    // A phone's share sheet in place of the desktop's none, answered by the test through
    // `shareSheet`; call before `start`.
    void installShareSheet();

    // Passes of the named sound the sound engine has started since the root was built.
    int soundsPlayed(std::string_view name) const;
    // The once-only analytics events the game's analytics has sent, in order (the desktop counts
    // one a frame as sent).
    std::vector<std::string> sentUniqueEvents() const;

    Pro& pro();
    StatusManager& sm();
    // A diver past the opening and the first layer's tutorials: the terms agreed, no hand-over
    // from the title, story keys 1 to 16 ended. Call after `start`.
    void passTheOpening();
    // `start` with the advert units as the maker's server names them and the advert manager set
    // up as the desktop's game sets it up, so that the desktop's stub shows its banner at the
    // foot of the stage as in the game's window.
    Main& startWithDesktopAdverts(MainSettings settings = {});
    // The root started with the scene of play as its scene class (none started yet) and a diver
    // past the opening, as `passTheOpening` leaves him.
    Main& startPastTheOpening();

    // Data files by name ("FishData.txt") that replace the shipped ones at the next start.
    std::map<std::string, std::string> tables;
    // How the scene of play makes its fields from the next start on; the game's own when empty
    // (SmallSeabed::make plays every field on a small plain seabed).
    MainSettings::FieldMaker makeField;
    rt::LogCapture logs;  // what the game logged, kept out of the test output
    rt::Headless h;
    std::shared_ptr<rt::ScriptedTransport> server;
    // The pages the game opened outside itself.
    std::shared_ptr<rt::RecordingUrlLauncher> pages = std::make_shared<rt::RecordingUrlLauncher>();
    // What the game handed to the share sheet, once installShareSheet has put one in.
    std::shared_ptr<rt::ScriptedShareSheet> shareSheet = std::make_shared<rt::ScriptedShareSheet>();
    std::shared_ptr<MemorySaveStore> save = std::make_shared<MemorySaveStore>();
    std::shared_ptr<Main> root;
};

// The rows of a shipped data file.
Rows shippedRows(const std::string& file);

}  // namespace testsupport

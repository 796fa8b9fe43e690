/*
 * Builds the game's root on a headless runtime and offers shortcuts to states a test wants to
 * begin from. The constructor readies the transport, sounds and device, then start fills in the
 * settings, creates the root and puts it on the stage. The other start variants go through start,
 * and the state accessors reach through the root, so they need it to have run.
 */
#include "support/GameWorld.h"

#include "TextManager.h"
#include "engine/display/Stage.h"
#include "engine/media/SoundLibrary.h"
#include "engine/media/SoundMixer.h"
#include "engine/storage/Storage.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "support/DesktopDevice.h"
#include "system/Ad/AdManager.h"
#include "system/Loading.h"
#include "system/MainShori.h"
#include "system/Utils/MyAnalytics.h"

namespace testsupport {

GameWorld::GameWorld() {
    server = rt::ScriptedTransport::install(h.runtime());
    server->answer("/api_v1/get_time.php", rt::ScriptedTransport::Answer::ok("result=OK1&time=1767225600"));
    server->answer("/install/vemo_install.php", rt::ScriptedTransport::Answer::ok("result=OK1"));
    auto sounds = std::make_shared<rt::SoundLibrary>(
        rt::SoundLibrary::loadDirectory(rt::Storage::defaultApplicationDirectory() / "sounds"));
    rt::SoundMixer::install(h.runtime(), sounds, rt::SoundBackendKind::Virtual);
    installDesktopDevice(h.runtime(), pages);
    // These flags are static and outlive a world, so a value left by an earlier test in the same
    // process would carry over.
    MainShori::chudanSystemFlg = false;
    MainShori::kuroobiFlg = false;
}

// The stage shares ownership of the root, so it is detached first; the reset then drops this
// world's own reference while the runtime still lives.
GameWorld::~GameWorld() {
    if (root && root->parent()) root->parent()->removeChild(root.get());
    root.reset();
}

Main& GameWorld::start(MainSettings settings) {
    // A shared copy: the reader stays valid on its own, and later edits to `tables` do not reach a
    // root already started.
    auto own = std::make_shared<std::map<std::string, std::string>>(tables);
    TextLoader::Reader shipped = TextManager::installationDirectoryReader();
    settings.tables = [own, shipped](const std::string& path) -> std::optional<std::string> {
        // Keys are bare names: "textfile/FishData.txt" looks up "FishData.txt". Without a slash,
        // npos + 1 wraps to 0 and the whole path is used.
        auto it = own->find(path.substr(path.find('/') + 1));
        return it == own->end() ? shipped(path) : std::optional<std::string>(it->second);
    };
    settings.saveStore = save;
    // A field maker given in the settings wins over the world's.
    if (!settings.makeField) settings.makeField = makeField;
    root = Main::create(std::move(settings));
    rt::Stage::of(h.runtime()).addChild(root);
    root->soundMaster->sm.traceEnable();
    return *root;
}

void GameWorld::installShareSheet() {
    installDesktopDevice(h.runtime(), pages, shareSheet);
}

std::vector<std::string> GameWorld::sentUniqueEvents() const {
    if (!MainShori::instance || !MainShori::instance->analytics) return {};
    return MainShori::instance->analytics->DEBUG_getSentUniqueEventList();
}

int GameWorld::soundsPlayed(std::string_view name) const {
    // The closing " at " ends the name, so counting "hit" leaves out "hit2".
    const std::string line = "MySound: play " + std::string(name) + " at ";
    int n = 0;
    for (const auto& l : logs.lines())
        if (l.find(line) != std::string::npos) ++n;
    return n;
}

Pro& GameWorld::pro() {
    return *root->pro;
}
StatusManager& GameWorld::sm() {
    return root->pro->statusManager;
}

void GameWorld::passTheOpening() {
    sm().checkKiyakuDoui();
    pro().titleToMainSceneFlg = false;
    for (int key = 1; key <= 16; ++key)
        sm().eventStatusVec[static_cast<std::size_t>(sm().getEventNoIndex(key))] =
            StatusManager::EVENT_STAT_END;
}

Main& GameWorld::startWithDesktopAdverts(MainSettings settings) {
    // Scripted before the start so the answer is in place whenever the request goes out.
    server->answer("/api_v1/get_max.php",
                   rt::ScriptedTransport::Answer::ok(
                       "max_re_and=rv-desk&max_in_and=is-desk&max_ban_and=bn-desk&max_rec_and=mr-desk"));
    Main& main = start(std::move(settings));
    main.adManager->setup(std::string("desktop-id"), true);
    h.step(3);
    return main;
}

Main& GameWorld::startPastTheOpening() {
    MainSettings settings;
    settings.mainSceneClass = Main::gameMainScene();
    Main& main = start(settings);
    passTheOpening();
    return main;
}

// Reads the installed file directly, so replacements in a world's `tables` do not show here; a
// missing file throws.
Rows shippedRows(const std::string& file) {
    const auto text = TextManager::installationDirectoryReader()("textfile/" + file);
    if (!text) throw std::logic_error("shippedRows: no data file " + file);
    return splitRows(*text);
}

}  // namespace testsupport

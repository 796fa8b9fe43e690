#pragma once
// The game's sounds by name, declared in JSON catalogues (content/sounds/*.json; the
// format is described in content/sounds/README.md). Each sound is a file or a synthesis
// recipe. A recipe is rendered to PCM once, when its samples are first asked for (by
// find(), when a backend loads it to play) or earlier on the background renderer that
// prefetch() starts; either way a sound's samples are the same.
//
// Reading catalogues, add() and the lookups belong to one thread (the game's); rendering
// may run on any thread, and a sound asked for while the background renders it is waited
// for rather than rendered twice.
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/media/SoundAsset.h"
#include "engine/media/SoundRecipe.h"

namespace rt {

class SoundLibrary {
  public:
    static constexpr int DEFAULT_SAMPLE_RATE = 32000;

    // Every *.json file of the directory, in file-name order. Content errors (bad JSON,
    // unknown keys, a name declared twice, a missing file) throw std::runtime_error
    // naming the file and the sound.
    static SoundLibrary loadDirectory(const std::filesystem::path& dir);
    void loadFile(const std::filesystem::path& file);
    // A parsed catalogue; files named in it are found relative to baseDir.
    void load(const nlohmann::json& catalogue, const std::filesystem::path& baseDir, std::string_view origin);

    // Throws std::runtime_error when the name is taken.
    void add(SoundAsset asset);

    SoundLibrary();
    ~SoundLibrary();  // stops the background renderer between two sounds
    SoundLibrary(SoundLibrary&&) noexcept;
    SoundLibrary& operator=(SoundLibrary&&) noexcept;

    // The sound with its samples, rendering a recipe on this thread if nothing has yet;
    // nullptr when absent. A recipe is rendered once: every call returns the same asset.
    std::shared_ptr<const SoundAsset> find(std::string_view name) const;
    // The sound's name, format and length without waiting for its samples: a recipe not
    // rendered yet comes without samples. For players that never read them (the virtual
    // backend). nullptr when absent.
    std::shared_ptr<const SoundAsset> describe(std::string_view name) const;
    bool contains(std::string_view name) const { return byName_.count(std::string(name)) > 0; }
    // Whether the sound's samples are ready (always, for a file).
    bool isRendered(std::string_view name) const;
    // Names in the order they were declared.
    const std::vector<std::string>& names() const { return order_; }
    std::size_t size() const { return order_.size(); }

    // Renders the recipes not rendered yet on one background thread at the lowest
    // priority (it takes only time the game leaves idle): the names in first, in that
    // order, then the rest as declared. Sounds added later are rendered when asked for.
    // Calling it again replaces the previous order.
    void prefetch(const std::vector<std::string>& first = {});
    // Waits until the background renderer has finished (at once when none runs).
    void waitForPrefetch();
    // Renders every recipe not rendered yet now, on up to eight threads.
    void renderAll() const;

    // One entry's recipe ("length", "volume", "parts"); throws std::invalid_argument.
    static SoundRecipe parseRecipe(const nlohmann::json& entry);

  private:
    class Entry;

    std::unordered_map<std::string, std::shared_ptr<Entry>> byName_;
    std::vector<std::string> order_;
    std::jthread prefetcher_;
};

}  // namespace rt

/*
 * Joins the tag lists of the conversation box into one vector and a lookup by name. Both are built
 * on the first call of either accessor and stay unchanged afterwards, so the returned references
 * and entry pointers remain valid while the program runs.
 */
#include "Pop/KaiwaTags.h"

#include <map>
#include <stdexcept>

#include "Pop/KaiwaBoxPop.h"

namespace {

struct Index {
    std::vector<KaiwaTag> tags;
    // Maps a name to its position in tags; std::less<> lets a string_view be looked up without
    // building a string.
    std::map<std::string, std::size_t, std::less<>> byName;
};

const Index& index() {
    static const Index built = [] {
        Index ix;
        // The order of dispatch: flow and figures first, then the screen, the camera, the
        // hand-offs and the staged scenes.
        KaiwaBoxPop::listFlowTags(ix.tags);
        KaiwaBoxPop::listFigureTags(ix.tags);
        KaiwaBoxPop::listScreenTags(ix.tags);
        KaiwaBoxPop::listCameraTags(ix.tags);
        KaiwaBoxPop::listEventTags(ix.tags);
        KaiwaBoxPop::listTutorialTags(ix.tags);
        KaiwaBoxPop::listStagingTags(ix.tags);
        KaiwaBoxPop::listBranchTags(ix.tags);
        for (std::size_t k = 0; k < ix.tags.size(); ++k) {
            const KaiwaTag& t = ix.tags[k];
            if (t.name.empty() || !t.play)
                throw std::logic_error("kaiwaTags: an entry without a name or a step");
            // emplace refuses a name already present, so a tag listed by two groups stops the
            // build here.
            if (!ix.byName.emplace(t.name, k).second)
                throw std::logic_error("kaiwaTags: \"" + t.name + "\" is listed twice");
        }
        return ix;
    }();
    return built;
}

}  // namespace

const std::vector<KaiwaTag>& kaiwaTags() {
    return index().tags;
}

const KaiwaTag* findKaiwaTag(std::string_view name) {
    const Index& ix = index();
    auto it = ix.byName.find(name);
    return it == ix.byName.end() ? nullptr : &ix.tags[it->second];
}

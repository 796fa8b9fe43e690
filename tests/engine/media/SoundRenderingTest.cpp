// When the library renders its recipes: on first use, on the background renderer, or all
// at once; every way gives the same samples, and concurrent requests share one render.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/media/Sound.h"
#include "engine/media/SoundChannel.h"
#include "engine/media/SoundLibrary.h"
#include "engine/media/SoundMixer.h"
#include "engine/platform/headless/Headless.h"

namespace {

rt::SoundLibrary gameCatalogue() {
    return rt::SoundLibrary::loadDirectory(VELMORA_CONTENT_DIR "/sounds");
}

// The reference: every recipe rendered at once, as the library did when reading it.
const rt::SoundLibrary& renderedAtOnce() {
    static const rt::SoundLibrary lib = [] {
        rt::SoundLibrary l = gameCatalogue();
        l.renderAll();
        return l;
    }();
    return lib;
}

void expectSameSoundsAsRenderedAtOnce(const rt::SoundLibrary& lib) {
    const rt::SoundLibrary& ref = renderedAtOnce();
    ASSERT_EQ(lib.names(), ref.names());
    for (const auto& name : ref.names()) {
        auto a = lib.find(name);
        auto b = ref.find(name);
        ASSERT_TRUE(a && b) << name;
        EXPECT_EQ(a->samples, b->samples) << name;
        EXPECT_EQ(a->lengthMs, b->lengthMs) << name;
        EXPECT_EQ(a->sampleRate, b->sampleRate) << name;
        EXPECT_EQ(a->channels, b->channels) << name;
    }
}

TEST(SoundRendering, ReadingACatalogueRendersNothingYetDescribesEverySoundExactly) {
    rt::SoundLibrary lib = gameCatalogue();
    ASSERT_GT(lib.size(), 100u);
    for (const auto& name : lib.names()) {
        EXPECT_FALSE(lib.isRendered(name)) << name;
        auto described = lib.describe(name);
        ASSERT_TRUE(described) << name;
        EXPECT_TRUE(described->samples.empty()) << name;
        auto rendered = renderedAtOnce().find(name);
        EXPECT_EQ(described->lengthMs, rendered->lengthMs) << name;
        EXPECT_EQ(described->lengthMs,
                  static_cast<double>(rendered->frames()) * 1000.0 / rendered->sampleRate)
            << name;
    }
    EXPECT_EQ(lib.describe("SE_missing"), nullptr);
    EXPECT_EQ(lib.find("SE_missing"), nullptr);
    EXPECT_FALSE(lib.isRendered("SE_missing"));
}

TEST(SoundRendering, FirstUseRendersTheSameSamplesInAnyOrder) {
    rt::SoundLibrary lib = gameCatalogue();
    std::vector<std::string> backwards(lib.names().rbegin(), lib.names().rend());
    for (const auto& name : backwards) {
        auto first = lib.find(name);
        EXPECT_TRUE(lib.isRendered(name));
        EXPECT_EQ(lib.find(name), first) << name << " rendered twice";
        EXPECT_EQ(lib.describe(name), first) << name;
    }
    expectSameSoundsAsRenderedAtOnce(lib);
}

TEST(SoundRendering, BackgroundRendererGivesTheSameSamplesWhileTheGameAsksToo) {
    rt::SoundLibrary lib = gameCatalogue();
    lib.prefetch({"BGM_ed", "SE_pon"});
    // The game thread asks meanwhile, from the other end of the catalogue.
    for (auto it = lib.names().rbegin(); it != lib.names().rend(); ++it) ASSERT_TRUE(lib.find(*it));
    lib.waitForPrefetch();
    for (const auto& name : lib.names()) EXPECT_TRUE(lib.isRendered(name)) << name;
    expectSameSoundsAsRenderedAtOnce(lib);
}

TEST(SoundRendering, ConcurrentRequestsShareOneRender) {
    rt::SoundLibrary lib = gameCatalogue();
    lib.prefetch();
    const auto& names = lib.names();
    constexpr int THREADS = 6;
    std::vector<std::vector<const rt::SoundAsset*>> got(THREADS);
    {
        std::vector<std::jthread> pool;
        for (int t = 0; t < THREADS; ++t) {
            pool.emplace_back([&, t] {
                // Each thread starts at a different sound, so requests collide mid-render.
                got[t].resize(names.size());
                for (std::size_t k = 0; k < names.size(); ++k) {
                    const std::size_t i =
                        (k + static_cast<std::size_t>(t) * names.size() / THREADS) % names.size();
                    got[t][i] = lib.find(names[i]).get();
                }
            });
        }
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (int t = 1; t < THREADS; ++t) EXPECT_EQ(got[t][i], got[0][i]) << names[i];
        EXPECT_EQ(lib.find(names[i]).get(), got[0][i]) << names[i];
    }
    expectSameSoundsAsRenderedAtOnce(lib);
}

TEST(SoundRendering, LibraryMovedOrDroppedWhileTheBackgroundRenders) {
    rt::SoundLibrary lib = gameCatalogue();
    lib.prefetch();
    rt::SoundLibrary moved = std::move(lib);  // as loadDirectory's result is moved into place
    moved.waitForPrefetch();
    for (const auto& name : moved.names()) EXPECT_TRUE(moved.isRendered(name)) << name;

    auto dropped = std::make_unique<rt::SoundLibrary>(gameCatalogue());
    dropped->prefetch();
    dropped.reset();  // stops after the sound in hand; nothing outlives the library
    SUCCEED();
}

TEST(SoundRendering, AddedAndFileSoundsAreReadyAtOnce) {
    rt::SoundLibrary lib;
    rt::SoundAsset a;
    a.name = "ready";
    a.samples = {1, 2, 3};
    a.lengthMs = 3000.0 / 32000;
    lib.add(a);
    EXPECT_TRUE(lib.isRendered("ready"));
    EXPECT_EQ(lib.describe("ready")->samples, a.samples);
    EXPECT_EQ(lib.find("ready"), lib.describe("ready"));
}

// The virtual backend follows lengths only: a sound plays for its whole length before
// anything renders it.
TEST(SoundRendering, VirtualBackendPlaysASoundBeforeItIsRendered) {
    rt::Headless h;
    auto lib = std::make_shared<rt::SoundLibrary>(gameCatalogue());
    rt::SoundMixer& mixer = rt::SoundMixer::install(h.runtime(), lib, rt::SoundBackendKind::Virtual);
    rt::Sound title(mixer, "BGM_title");
    EXPECT_EQ(title.length(), renderedAtOnce().find("BGM_title")->lengthMs);
    auto ch = title.play();
    ASSERT_TRUE(ch);
    EXPECT_FALSE(lib->isRendered("BGM_title"));
    bool ended = false;
    ch->addEventListener(rt::EventType::SOUND_COMPLETE, [&](rt::Event&) { ended = true; });
    h.stepWithMs(1, static_cast<int64_t>(title.length()) - 1);
    EXPECT_FALSE(ended);
    h.stepWithMs(1, 2);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(lib->isRendered("BGM_title"));
}

}  // namespace

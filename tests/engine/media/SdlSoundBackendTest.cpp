#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/media/SdlSoundBackend.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundMixer.h"
#include "support/ScopedEnv.h"

namespace {

using Ms = std::chrono::milliseconds;
using SteadyClock = std::chrono::steady_clock;

using testsupport::ScopedEnv;

std::shared_ptr<rt::SoundLibrary> toneLibrary() {
    auto lib = std::make_shared<rt::SoundLibrary>();
    rt::SoundAsset a;
    a.name = "beep";
    a.sampleRate = 32000;
    a.lengthMs = 150;
    for (int i = 0; i < 32 * 150; ++i) a.samples.push_back(static_cast<int16_t>((i / 16) % 2 ? 8000 : -8000));
    lib->add(a);
    a.name = "long";
    a.lengthMs = 2000;
    a.samples.assign(32 * 2000, 4000);
    lib->add(a);
    // A synthesised sound, rendered only when something asks for its samples.
    lib->load(nlohmann::json::parse(R"({"sounds": [{"name": "chirp", "length": 200, "parts": [
                  {"type": "tone", "wave": "square", "freq": 880, "to": 1760}]}]})"),
              ".", "chirp.json");
    return lib;
}

// A real-time runtime on SDL's dummy audio driver, which consumes samples at the
// device's rate without any sound card.
class SdlSound : public ::testing::Test {
  protected:
    void install(int channels = rt::SoundMixer::DEFAULT_CHANNELS) {
        mixer_ = &rt::SoundMixer::install(runtime_, toneLibrary(), rt::SoundBackendKind::Sdl, channels);
    }

    // Steps frames until pred holds or the time runs out; the time taken.
    template <class Pred>
    Ms runUntil(Pred pred, Ms limit) {
        const auto t0 = SteadyClock::now();
        while (!pred() && SteadyClock::now() - t0 < limit) {
            runtime_.step();
            std::this_thread::sleep_for(Ms(2));
        }
        return std::chrono::duration_cast<Ms>(SteadyClock::now() - t0);
    }

    ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};
    rt::Runtime runtime_{std::make_unique<rt::SystemClock>(), nullptr};
    rt::SoundMixer* mixer_ = nullptr;
};

TEST_F(SdlSound, OpensOnTheDummyDriverAndFinishesAPassInRealTime) {
    rt::LogCapture log;
    install();
    ASSERT_EQ(mixer_->kind(), rt::SoundBackendKind::Sdl);
    EXPECT_TRUE(log.contains("\"dummy\" audio driver"));
    rt::Sound s("beep");
    EXPECT_DOUBLE_EQ(s.length(), 150);
    auto ch = s.play(0, 0.5);
    ASSERT_TRUE(ch);
    int completions = 0;
    ch->addEventListener(rt::EventType::SOUND_COMPLETE, [&](rt::Event&) { ++completions; });
    const Ms took = runUntil([&] { return completions > 0; }, Ms(3000));
    EXPECT_EQ(completions, 1);
    // The mixer works ahead of the device by at most a buffer or two.
    EXPECT_GE(took.count(), 80);
    EXPECT_LT(took.count(), 2000);
    EXPECT_DOUBLE_EQ(ch->position(), 150);
    EXPECT_EQ(mixer_->backend().channelsInUse(), 0);
    runUntil([] { return false; }, Ms(100));
    EXPECT_EQ(completions, 1);
}

TEST_F(SdlSound, SynthesisedSoundIsRenderedWhenFirstLoadedAndPlaysWhole) {
    install();
    ASSERT_EQ(mixer_->kind(), rt::SoundBackendKind::Sdl);
    const rt::SoundLibrary& lib = mixer_->library();
    ASSERT_FALSE(lib.isRendered("chirp"));
    rt::Sound s("chirp");
    EXPECT_TRUE(lib.isRendered("chirp"));
    EXPECT_DOUBLE_EQ(s.length(), 200);
    auto ch = s.play();
    ASSERT_TRUE(ch);
    int completions = 0;
    ch->addEventListener(rt::EventType::SOUND_COMPLETE, [&](rt::Event&) { ++completions; });
    const Ms took = runUntil([&] { return completions > 0; }, Ms(3000));
    EXPECT_EQ(completions, 1);
    EXPECT_GE(took.count(), 120);
    EXPECT_DOUBLE_EQ(ch->position(), 200);
}

TEST_F(SdlSound, PositionGrowsFromTheStartOffsetAndVolumeChangesWhilePlaying) {
    install();
    ASSERT_EQ(mixer_->kind(), rt::SoundBackendKind::Sdl);
    rt::Sound s("long");
    auto ch = s.play(500, 1.8);
    ASSERT_TRUE(ch);
    EXPECT_GE(ch->position(), 500);
    EXPECT_LT(ch->position(), 600);
    runUntil([&] { return ch->position() >= 700; }, Ms(2000));
    EXPECT_GE(ch->position(), 700);
    for (double g : {0.0, 0.25, 1.0, 2.5}) {
        ch->setVolume(g);
        EXPECT_DOUBLE_EQ(ch->volume(), g);
        runUntil([] { return false; }, Ms(20));
    }
    EXPECT_TRUE(ch->isPlaying());
}

std::atomic<int> mixedPeak{0};

void recordPeak(void*, Uint8* stream, int len) {
    const auto* s = reinterpret_cast<const int16_t*>(stream);
    int peak = mixedPeak.load();
    for (int i = 0; i < len / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    mixedPeak.store(peak);
}

TEST_F(SdlSound, GainScalesTheMixedSamplesAndSaturatesAboveFullScale) {
    install();
    ASSERT_EQ(mixer_->kind(), rt::SoundBackendKind::Sdl);
    Mix_SetPostMix(&recordPeak, nullptr);
    rt::Sound s("long");  // a constant level of 4000
    auto ch = s.play(0, 1);
    ASSERT_TRUE(ch);
    struct Case {
        double gain;
        int peak;
    };
    const Case cases[] = {{1, 4000}, {0.5, 2000}, {0.25, 1000}, {2, 8000}, {2.5, 10000}, {12, 32767}, {0, 0}};
    for (const auto& c : cases) {
        ch->setVolume(c.gain);
        // Let buffers mixed at the old gain drain; generous, as a loaded machine mixes late.
        runUntil([] { return false; }, Ms(250));
        mixedPeak.store(0);
        runUntil([] { return false; }, Ms(60));
        EXPECT_NEAR(mixedPeak.load(), c.peak, c.peak * 0.02 + 2) << "gain " << c.gain;
    }
    Mix_SetPostMix(nullptr, nullptr);
}

TEST_F(SdlSound, StoppedPassNeverNotifiesAndFreesItsChannel) {
    install(1);
    ASSERT_EQ(mixer_->kind(), rt::SoundBackendKind::Sdl);
    rt::Sound s("beep");
    auto ch = s.play();
    ASSERT_TRUE(ch);
    EXPECT_EQ(s.play(), nullptr);  // the only channel is busy
    int completions = 0;
    ch->addEventListener(rt::EventType::SOUND_COMPLETE, [&](rt::Event&) { ++completions; });
    runUntil([] { return false; }, Ms(40));
    ch->stop();
    const double at = ch->position();
    runUntil([] { return false; }, Ms(300));
    EXPECT_EQ(completions, 0);
    EXPECT_DOUBLE_EQ(ch->position(), at);
    auto next = s.play();
    ASSERT_TRUE(next);
    rt::SoundMixer::stopAll();
    EXPECT_TRUE(next->isStopped());
    EXPECT_EQ(mixer_->backend().channelsInUse(), 0);
}

TEST_F(SdlSound, CompletionListenerStartsTheNextPass) {
    install(1);
    ASSERT_EQ(mixer_->kind(), rt::SoundBackendKind::Sdl);
    rt::Sound s("beep");
    int passes = 0;
    std::function<void()> start = [&] {
        auto ch = s.play();
        ASSERT_TRUE(ch);
        ch->addEventListener(rt::EventType::SOUND_COMPLETE, [&](rt::Event&) {
            if (++passes < 3) start();
        });
    };
    start();
    const Ms took = runUntil([&] { return passes == 3; }, Ms(4000));
    EXPECT_EQ(passes, 3);
    EXPECT_GE(took.count(), 3 * 150 - 100);
}

TEST_F(SdlSound, SecondRuntimeFallsBackWhileTheDeviceIsTaken) {
    install();
    ASSERT_EQ(mixer_->kind(), rt::SoundBackendKind::Sdl);
    rt::Runtime other(std::make_unique<rt::SystemClock>(), nullptr);
    rt::LogCapture log;
    auto& m = rt::SoundMixer::install(other, toneLibrary(), rt::SoundBackendKind::Sdl);
    EXPECT_EQ(m.kind(), rt::SoundBackendKind::Virtual);
    EXPECT_TRUE(log.contains("virtual backend"));
}

TEST(SdlSoundFallback, UnavailableDriverFallsBackToTheVirtualBackendWithALogLine) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
    rt::Runtime runtime(std::make_unique<rt::VirtualClock>(), nullptr);
    rt::LogCapture log;
    auto& m = rt::SoundMixer::install(runtime, toneLibrary(), rt::SoundBackendKind::Sdl);
    EXPECT_EQ(m.kind(), rt::SoundBackendKind::Virtual);
    EXPECT_EQ(m.backend().name(), "virtual");
    EXPECT_TRUE(log.contains("[Sound] no audio device"));
    rt::Sound s("beep");
    auto ch = s.play();
    ASSERT_TRUE(ch);
    EXPECT_DOUBLE_EQ(ch->position(), 0);
}

}  // namespace

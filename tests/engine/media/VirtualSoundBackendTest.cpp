#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundMixer.h"
#include "engine/media/VirtualSoundBackend.h"
#include "engine/platform/headless/Headless.h"
#include "support/SilentSound.h"

namespace {

using testsupport::silentAsset;

// A headless runtime at 24 fps (42 ms frames) with a virtual mixer over a few sounds.
class VirtualSound : public ::testing::Test {
  protected:
    explicit VirtualSound(int channels = rt::SoundMixer::DEFAULT_CHANNELS) : channels_(channels) {}

    void SetUp() override {
        auto lib = std::make_shared<rt::SoundLibrary>();
        for (double len : {1000.0, 1008.0, 1009.0, 100.0, 300.0})
            lib->add(silentAsset("S" + std::to_string(int(len)), len));
        mixer_ = &rt::SoundMixer::install(h.runtime(), lib, rt::SoundBackendKind::Virtual, channels_);
    }

    // Counts SOUND_COMPLETE on a channel, with the frame it came in.
    struct Completions {
        std::vector<uint64_t> frames;
    };
    std::shared_ptr<Completions> watch(const std::shared_ptr<rt::SoundChannel>& ch) {
        auto c = std::make_shared<Completions>();
        ch->addEventListener(rt::EventType::SOUND_COMPLETE, [c, this](rt::Event& e) {
            EXPECT_EQ(e.type(), rt::EventType::SOUND_COMPLETE);
            c->frames.push_back(h.runtime().frameIndex());
        });
        return c;
    }

    rt::Headless h;
    rt::SoundMixer* mixer_ = nullptr;
    int channels_;
};

TEST_F(VirtualSound, PassEndsInTheFrameWhoseClockReachesItsEnd) {
    struct Case {
        const char* sound;
        double startMs;
        uint64_t endFrame;  // clock = 42 × frame
    };
    const Case cases[] = {
        {"S1000", 0, 24},                      // 966 < 1000 ≤ 1008
        {"S1008", 0, 24},                      // reached exactly
        {"S1009", 0, 25}, {"S1000", 500, 12},  // 500 ms left: 504
        {"S100", 0, 3},   {"S1000", 1000, 1},  // nothing left: ends at the next delivery
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sound) + " from " + std::to_string(c.startMs));
        const uint64_t base = h.runtime().frameIndex();
        rt::Sound s(c.sound);
        auto ch = s.play(c.startMs);
        ASSERT_TRUE(ch);
        auto done = watch(ch);
        h.step(static_cast<int>(c.endFrame) - 1);
        EXPECT_TRUE(done->frames.empty());
        EXPECT_TRUE(ch->isPlaying());
        h.step(3);
        ASSERT_EQ(done->frames.size(), 1u);
        EXPECT_EQ(done->frames[0] - base, c.endFrame);
        EXPECT_FALSE(ch->isPlaying());
        EXPECT_DOUBLE_EQ(ch->position(), s.length());
        // The clock of the cases starts on a frame boundary; keep it there.
        h.step(1);
    }
}

TEST_F(VirtualSound, CompletionArrivesInStepThreeBeforeTimersAndTheFrameEvent) {
    auto& rt = h.runtime();
    std::vector<std::string> log;
    rt::Sound s("S100");
    auto ch = s.play();
    ch->addEventListener(rt::EventType::SOUND_COMPLETE, [&](rt::Event&) { log.push_back("complete"); });
    rt.frameEvents().addEventListener(rt::EventType::ENTER_FRAME,
                                      [&](rt::Event&) { log.push_back("frame"); });
    rt.timers().setInterval(42, [&] { log.push_back("timer"); });
    h.step(2);
    log.clear();
    h.step();  // 126 ms
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "timer", "frame"}));
}

TEST_F(VirtualSound, PositionStartsAtTheOffsetAndFollowsTheClock) {
    rt::Sound s("S1000");
    auto ch = s.play(250);
    EXPECT_DOUBLE_EQ(ch->position(), 250);
    h.step(10);
    EXPECT_DOUBLE_EQ(ch->position(), 250 + 420);
    h.stepWithMs(1, 329);  // 999
    EXPECT_DOUBLE_EQ(ch->position(), 999);
    EXPECT_TRUE(ch->isPlaying());
    h.stepWithMs(1, 1);
    EXPECT_DOUBLE_EQ(ch->position(), 1000);
    EXPECT_FALSE(ch->isPlaying());
    h.step(5);
    EXPECT_DOUBLE_EQ(ch->position(), 1000);
}

TEST_F(VirtualSound, StartOffsetsOutsideTheSoundAreClamped) {
    rt::Sound s("S300");
    auto early = s.play(-50);
    EXPECT_DOUBLE_EQ(early->position(), 0);
    auto late = s.play(5000);
    EXPECT_DOUBLE_EQ(late->position(), 300);
}

TEST_F(VirtualSound, StoppedChannelNeverNotifies) {
    rt::Sound s("S1000");
    auto ch = s.play();
    auto done = watch(ch);
    h.step(10);
    ch->stop();
    EXPECT_FALSE(ch->isPlaying());
    EXPECT_TRUE(ch->isStopped());
    EXPECT_DOUBLE_EQ(ch->position(), 420);
    h.step(40);
    EXPECT_TRUE(done->frames.empty());
    EXPECT_DOUBLE_EQ(ch->position(), 420);
    ch->stop();  // a second stop changes nothing
    EXPECT_DOUBLE_EQ(ch->position(), 420);
}

TEST_F(VirtualSound, StopQueuedBeforeTheEndIsDeliveredWinsOverTheEnd) {
    // In the frame the pass ends, work posted earlier (a web response, a native event)
    // is delivered first; if it stops the channel, the end is never reported.
    rt::Sound s("S100");
    auto ch = s.play();
    auto done = watch(ch);
    h.step(2);
    h.runtime().post([ch] { ch->stop(); });
    h.step();
    EXPECT_TRUE(done->frames.empty());
    EXPECT_TRUE(ch->isStopped());
    EXPECT_EQ(mixer_->backend().channelsInUse(), 0);
}

TEST_F(VirtualSound, VolumeCanBeSetAtAnyTimeAndReadsBackExactly) {
    rt::Sound s("S1000");
    auto ch = s.play(0, 0.364);
    EXPECT_DOUBLE_EQ(ch->volume(), 0.364);
    struct Case {
        double set, read;
    };
    for (const Case c :
         {Case{0, 0}, Case{0.57, 0.57}, Case{1, 1}, Case{1.8, 1.8}, Case{2.5, 2.5}, Case{-1, 0}}) {
        ch->setVolume(c.set);
        EXPECT_DOUBLE_EQ(ch->volume(), c.read) << c.set;
        h.step();
    }
    EXPECT_DOUBLE_EQ(s.play(0, -0.5)->volume(), 0);
}

TEST_F(VirtualSound, SoundComesFromTheLibraryByNameWithItsLength) {
    rt::Sound s("S1009");
    EXPECT_EQ(s.name(), "S1009");
    EXPECT_DOUBLE_EQ(s.length(), 1009);
    EXPECT_THROW(rt::Sound("s1009"), std::out_of_range);  // names match exactly
    EXPECT_THROW(rt::Sound("SE_missing"), std::out_of_range);
}

TEST(VirtualSoundWithoutMixer, SoundNeedsAnInstalledMixer) {
    rt::Headless h;
    EXPECT_THROW(rt::Sound("S1000"), std::logic_error);
    EXPECT_NO_THROW(rt::SoundMixer::stopAll());
}

TEST_F(VirtualSound, ChannelNobodyHoldsPlaysToItsEnd) {
    rt::Sound s("S100");
    s.play();
    EXPECT_EQ(mixer_->backend().channelsInUse(), 1);
    h.step(3);
    EXPECT_EQ(mixer_->backend().channelsInUse(), 0);
}

TEST_F(VirtualSound, ChannelsEndingInOneFrameReportInTheOrderTheyEnd) {
    std::vector<std::string> order;
    rt::Sound late("S1009"), early("S1000");
    auto a = late.play(9);   // ends at 1000
    auto b = early.play(5);  // ends at 995
    a->addEventListener(rt::EventType::SOUND_COMPLETE, [&](rt::Event&) { order.push_back("a"); });
    b->addEventListener(rt::EventType::SOUND_COMPLETE, [&](rt::Event&) { order.push_back("b"); });
    h.step(24);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
}

TEST_F(VirtualSound, PassesEndWhileFramesAreSuspended) {
    h.runtime().setFrameRate(0);
    rt::Sound s("S100");
    auto done = watch(s.play());
    h.step(3);
    EXPECT_EQ(done->frames.size(), 1u);
}

TEST_F(VirtualSound, StopAllStopsEveryChannelWithoutNotifications) {
    rt::Sound a("S1000"), b("S300");
    auto ca = a.play(), cb = b.play(100, 1.5);
    auto da = watch(ca), db = watch(cb);
    h.step(2);
    rt::SoundMixer::stopAll();
    EXPECT_TRUE(ca->isStopped());
    EXPECT_TRUE(cb->isStopped());
    EXPECT_DOUBLE_EQ(cb->position(), 184);
    EXPECT_EQ(mixer_->backend().channelsInUse(), 0);
    h.step(40);
    EXPECT_TRUE(da->frames.empty());
    EXPECT_TRUE(db->frames.empty());
    EXPECT_TRUE(a.play());  // the mixer plays on afterwards
}

class VirtualSoundTwoChannels : public VirtualSound {
  protected:
    VirtualSoundTwoChannels() : VirtualSound(2) {}
};

TEST_F(VirtualSoundTwoChannels, NoChannelWhenAllAreBusyUntilOneIsFreed) {
    rt::Sound shortOne("S100"), longOne("S1000");
    auto a = shortOne.play();
    auto b = longOne.play();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(longOne.play(), nullptr);
    h.step(3);  // a has ended
    auto c = longOne.play();
    ASSERT_TRUE(c);
    EXPECT_EQ(shortOne.play(), nullptr);
    b->stop();
    EXPECT_TRUE(shortOne.play());
}

TEST_F(VirtualSoundTwoChannels, CompletionListenerCanStartTheNextPassAtOnce) {
    // The game loops a sound by starting each pass from the previous pass's end.
    rt::Sound s("S100");
    rt::Sound other("S1000");
    auto hog = other.play();  // only one channel is left for the passes
    int passes = 0;
    std::shared_ptr<rt::SoundChannel> current;
    std::function<void()> start = [&] {
        current = s.play();
        ASSERT_TRUE(current);
        current->addEventListener(rt::EventType::SOUND_COMPLETE, [&](rt::Event&) {
            ++passes;
            if (passes < 3) start();
        });
    };
    start();
    h.step(3);
    EXPECT_EQ(passes, 1);
    EXPECT_DOUBLE_EQ(current->position(), 0);
    h.step(3);
    EXPECT_EQ(passes, 2);
    h.step(3);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(mixer_->backend().channelsInUse(), 1);
}

TEST(VirtualSoundLifetime, ChannelsOutliveTheRuntimeInertly) {
    std::shared_ptr<rt::SoundChannel> ch;
    std::unique_ptr<rt::Sound> s;
    {
        rt::Headless h;
        auto lib = std::make_shared<rt::SoundLibrary>();
        lib->add(silentAsset("S", 500));
        rt::SoundMixer::install(h.runtime(), lib, rt::SoundBackendKind::Virtual);
        s = std::make_unique<rt::Sound>("S");
        ch = s->play();
        h.step(2);
    }
    EXPECT_TRUE(ch->isStopped());
    EXPECT_DOUBLE_EQ(ch->position(), 84);
    EXPECT_EQ(s->play(), nullptr);
}

}  // namespace

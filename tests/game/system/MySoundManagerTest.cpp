/*
 * Runs MySoundManager against a simulated sound world with clips of known length, stored volumes
 * and a frame clock the tests advance by hand. Sounds are registered under a name first, then
 * played, faded, muted or suspended through the manager; the tests read the result from the
 * sound's channel, the save data and the list of cached effects. Fades move in steps of 100 ms
 * slots, so most timing tests step one slot per frame, while saving volumes is delayed by a number
 * of frames. Suspension depends on a flag shared with the world, which has to be set before
 * suspending and cleared before resuming.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/SoundChannel.h"
#include "support/SoundWorld.h"
#include "system/MySoundManager.h"

namespace {

using soundtest::SoundWorld;

// The world is a base class and the manager a member, so the manager is destroyed first and its
// host outlives it.
class SoundEngine : public ::testing::Test, public SoundWorld {
  protected:
    // The numbers are clip lengths in milliseconds. The eleven e clips give the cache test one
    // distinct clip per effect.
    SoundEngine()
        : SoundWorld({{"long", 60000},
                      {"short", 300},
                      {"mid", 1000},
                      {"e0", 5000},
                      {"e1", 5000},
                      {"e2", 5000},
                      {"e3", 5000},
                      {"e4", 5000},
                      {"e5", 5000},
                      {"e6", 5000},
                      {"e7", 5000},
                      {"e8", 5000},
                      {"e9", 5000},
                      {"e10", 5000}}) {}

    // Created on first use, so a test can prepare the save data beforehand. Resetting sm and
    // calling this again acts as a second launch with the same save data.
    MySoundManager& engine() {
        if (!sm) sm.emplace(host());
        return *sm;
    }
    // NaN equals nothing, so a sound without a channel fails a level comparison instead of passing
    // for a silent one.
    double level(MySound* s) { return s && s->soundChannel() ? s->soundChannel()->volume() : std::nan(""); }
    // Steps one 100 ms slot per frame and records the level of a sound after each frame.
    std::vector<double> levels(MySound* s, int frames) {
        std::vector<double> out;
        for (int i = 0; i < frames; ++i) {
            h.stepWithMs(1, 100);
            // Rounding to thousandths lets whole sequences be compared with plain literals. -1
            // marks a frame in which the sound has no channel.
            out.push_back(s->soundChannel() ? std::round(s->soundChannel()->volume() * 1000) / 1000 : -1);
        }
        return out;
    }

    std::optional<MySoundManager> sm;
};

TEST_F(SoundEngine, FirstLaunchWritesTheVolumeKeysAndSavedVolumesApplyAfterRegistration) {
    engine();
    EXPECT_EQ(save->data["masterVolIni"], 1);
    EXPECT_EQ(save->data["bgmVol"], 1);
    EXPECT_EQ(save->data["seVol"], 1);
    EXPECT_EQ(save->flushes, 1);

    // Second launch: the save data stays, and the volumes changed here must be read and not
    // overwritten with defaults.
    sm.reset();
    save->data["bgmVol"] = 0.5;
    save->data["seVol"] = 0.28;
    auto& again = engine();
    EXPECT_EQ(save->flushes, 1) << "the keys exist: nothing is written";
    again.addBGM("BGM_title", "long", 0, 30000, 0.8);
    again.addBGM("BGM_MAIN", "long", 0, 30000, 0.3);
    again.addSE("SE_a", "short", 0, 1, 1.3);
    again.addSE("SE_b", "short", 0, 1, 0.8);
    EXPECT_DOUBLE_EQ(again.getBgmCurrentVolPer("BGM_title"), 0.8) << "not yet applied";
    // Multiplies each registered volume by its group volume: 0.8 * 0.5 = 0.4 for the title track,
    // 1.3 * 0.28 = 0.364 for SE_a.
    again.changeMasterVol();
    EXPECT_DOUBLE_EQ(again.getBgmCurrentVolPer("BGM_title"), 0.4);
    EXPECT_DOUBLE_EQ(again.getBgmCurrentVolPer("BGM_MAIN"), 0.15);
    EXPECT_DOUBLE_EQ(again.getSeCurrentVolPer("SE_a"), 0.364);
    EXPECT_DOUBLE_EQ(again.getSeCurrentVolPer("SE_b"), 0.224);
    again.playBGM("BGM_title");
    EXPECT_DOUBLE_EQ(level(again.bgm("BGM_title")), 0.4);
    // An unknown name yields 0.
    EXPECT_EQ(again.getSeCurrentVolPer("SE_unknown"), 0);
}

TEST_F(SoundEngine, GroupVolumeIsTruncatedToHundredthsClampedSavedAndFlushedOnceAfterFpsFrames) {
    auto& e = engine();
    e.addBGM("BGM_a", "long", 0, 30000, 1);
    struct Case {
        double in, stored;
    };
    // 0.58 × 100 is 57.99999999999999 in double precision; it is kept as 0.58.
    for (const Case& c :
         {Case{0.58, 0.58}, Case{0.35, 0.35}, Case{1.2, 1}, Case{-0.05, 0}, Case{0.999, 0.99}}) {
        e.setBgmVol(c.in);
        EXPECT_DOUBLE_EQ(e.bgmVol(), c.stored) << c.in;
        EXPECT_DOUBLE_EQ(save->data["bgmVol"], c.stored) << c.in;
        EXPECT_DOUBLE_EQ(e.getBgmCurrentVolPer("BGM_a"), c.stored) << c.in;
    }
    // Lets the save still pending from the loop above be written, so that the count taken next is
    // a steady base.
    h.step(30);
    const int before = save->flushes;
    e.setBgmVol(0.3);
    h.step(5);
    e.setSeVol(0.4);
    h.step(5);
    e.setBgmVol(0.5);
    // 33 frames have now passed since the first change and 23 since the last, without a flush. A
    // change therefore restarts the wait, and the 24th frame after the last one writes all three
    // changes at once.
    h.step(23);
    EXPECT_EQ(save->flushes, before);
    h.step(1);
    EXPECT_EQ(save->flushes, before + 1);
    h.step(50);
    EXPECT_EQ(save->flushes, before + 1);

    e.setBgmVol(1);
    e.setSeVol(0.5);
    EXPECT_DOUBLE_EQ(e.masterVol(), 0.75);
    EXPECT_DOUBLE_EQ(e.seVol(), 0.75);
    EXPECT_DOUBLE_EQ(save->data["seVol"], 0.75);
}

TEST_F(SoundEngine, PassesAreCountedAndARestartWithoutStopGoesOnCounting) {
    auto& e = engine();
    e.addSE("SE_turi", "short", 0, 10, 1.1);
    e.playSE("SE_turi");
    MySound* s = e.se("SE_turi");
    // Counts the passes started while the sound plays (the previous channel is held, so
    // a new one is never mistaken for it).
    auto countPasses = [&] {
        int passes = 0;
        std::shared_ptr<rt::SoundChannel> last;
        // 80 frames of 50 ms make 4000 ms, enough for ten passes of 300 ms. The bound keeps a
        // sound that never ends from hanging the test.
        for (int i = 0; i < 80 && s->isPlay(); ++i) {
            if (s->soundChannel() != last) ++passes, last = s->soundChannel();
            h.stepWithMs(1, 50);
        }
        return passes;
    };
    EXPECT_EQ(countPasses(), 10);
    EXPECT_FALSE(s->isPlay());
    EXPECT_TRUE(s->isLoaded()) << "a finished effect stays loaded";

    // The count of ten is already used up and was not reset, so this start gets a single pass.
    e.playSE("SE_turi");
    EXPECT_EQ(countPasses(), 1);

    e.stopSE("SE_turi");
    e.playSE("SE_turi");
    // 350 ms is past the end of the first 300 ms pass, so a sound still playing has begun its
    // second.
    h.stepWithMs(1, 350);
    EXPECT_TRUE(s->isPlay()) << "a stop resets the count";
}

TEST_F(SoundEngine, FadesStepOncePer100msSlot) {
    auto& e = engine();
    e.addBGM("BGM_a", "long", 0, 30000, 1);
    e.addBGM("BGM_b", "long", 0, 30000, 0.5);
    e.playFadeBGM("BGM_a", 1000);
    MySound* a = e.bgm("BGM_a");
    EXPECT_DOUBLE_EQ(level(a), 0);
    // 1000 ms are ten slots, so the level rises by a tenth of the sound's volume per step.
    EXPECT_EQ(levels(a, 10), (std::vector<double>{0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1}));
    EXPECT_FALSE(a->isFade());

    e.stopFadeBGM(1000);
    h.stepWithMs(1, 0);  // no slot change yet: the level stays
    EXPECT_DOUBLE_EQ(level(a), 1);
    e.playBGM("BGM_a");  // the current name: nothing, the fade-out runs on
    EXPECT_EQ(levels(a, 9), (std::vector<double>{0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1}));
    // The name stays current during the whole fade-out. The tenth step reaches zero, and that step
    // clears the name, stops the track and releases its data.
    EXPECT_EQ(e.currentBGM(), "BGM_a");
    h.stepWithMs(1, 100);
    EXPECT_EQ(e.currentBGM(), "");
    EXPECT_FALSE(a->isPlay());
    EXPECT_FALSE(a->isLoaded()) << "every stop releases the data";

    // A fade shorter than one slot has no steps: it ends at once.
    e.playFadeBGM("BGM_b", 50);
    EXPECT_DOUBLE_EQ(level(e.bgm("BGM_b")), 0.5);
    // A fade-out without steps is a plain stop, so the name is cleared without waiting for a
    // frame.
    e.stopFadeBGM(50);
    EXPECT_EQ(e.currentBGM(), "");
}

TEST_F(SoundEngine, EleventhEffectEvictsTheOneStartedLongestAgo) {
    auto& e = engine();
    e.setCacheSEMax(10);
    for (int i = 0; i <= 10; ++i) e.addSE("SE_" + std::to_string(i), "e" + std::to_string(i), 0, 1, 1);
    for (int i = 0; i < 10; ++i) {
        e.playSE("SE_" + std::to_string(i));
        // A frame between the starts gives the effects different start times, on which the choice
        // of the oldest depends.
        h.step();
    }
    e.playSE("SE_0");  // a cached effect restarts, refreshes its time and evicts nothing
    h.step();
    EXPECT_EQ(e.cachedSE().size(), 10u);
    // SE_0 was restarted last, which leaves SE_1 with the earliest start.
    e.playSE("SE_10");
    auto cached = e.cachedSE();
    EXPECT_EQ(cached.size(), 10u);
    EXPECT_EQ(std::count(cached.begin(), cached.end(), "SE_1"), 0) << "SE_1 was the oldest";
    EXPECT_FALSE(e.se("SE_1")->isPlay()) << "stopped although still playing";
    EXPECT_FALSE(e.se("SE_1")->isLoaded());
    EXPECT_TRUE(e.se("SE_0")->isPlay());
}

TEST_F(SoundEngine, SuspensionPausesAndResumesAFadeInFromItsStep) {
    auto& e = engine();
    e.addBGM("BGM_a", "long", 0, 30000, 1);
    e.addSE("SE_amb", "mid", 0, 30000, 1);
    e.addSE("SE_one", "mid", 0, 1, 1);
    e.playFadeBGM("BGM_a", 2000);
    e.playSE("SE_amb");
    e.playSE("SE_one");
    MySound* a = e.bgm("BGM_a");
    // Called for its stepping. 2000 ms are 20 steps of 0.05, so seven of them reach 0.35 at
    // position 700.
    levels(a, 7);
    EXPECT_DOUBLE_EQ(level(a), 0.35);

    // The flag is raised first, because it is what makes the later play, stop and resume requests
    // be refused.
    chudanFlg = 1;
    e.chudanBGM(true);
    e.chudanSEAll(true);
    EXPECT_TRUE(a->isChudan());
    EXPECT_FALSE(a->isLoaded());
    EXPECT_EQ(a->chudan_position, 700);
    EXPECT_TRUE(e.cachedSE().empty());
    e.playSE("SE_one");
    e.stopBGM();
    EXPECT_EQ(e.currentBGM(), "BGM_a") << "refused while suspended";
    e.rePlaySEAll(true);  // refused while suspended
    EXPECT_FALSE(e.se("SE_one")->isPlay());
    // Five seconds pass while suspended. They must count neither towards the position nor towards
    // the fade.
    h.stepWithMs(5, 1000);

    chudanFlg = 0;
    e.rePlayBGM(true);
    e.rePlaySEAll(true);
    ASSERT_TRUE(a->soundChannel());
    EXPECT_DOUBLE_EQ(a->soundChannel()->position(), 700);
    EXPECT_DOUBLE_EQ(level(a), 0.35);
    EXPECT_EQ(e.se("SE_one")->soundChannel()->position(), 700);
    // The first frame is step 8 of 20, so rest[11] is step 19 and rest[12] the full level. SE_one
    // resumes with 300 ms of its 1000 left and ends within these 14 frames.
    auto rest = levels(a, 14);
    EXPECT_DOUBLE_EQ(rest[0], 0.4) << "the fade goes on from step 7";
    EXPECT_DOUBLE_EQ(rest[11], 0.95);
    EXPECT_DOUBLE_EQ(rest[12], 1);
    EXPECT_FALSE(e.se("SE_one")->isPlay()) << "the one-pass effect ended with its pass";
    EXPECT_TRUE(e.se("SE_amb")->isPlay()) << "the ambient loop goes on";
}

TEST_F(SoundEngine, SuspensionDuringAFadeOutEndsTheTrack) {
    auto& e = engine();
    e.addBGM("BGM_a", "long", 0, 30000, 1);
    e.playBGM("BGM_a");
    h.stepWithMs(2, 100);
    e.stopFadeBGM(1000);
    h.stepWithMs(3, 100);
    // Three of the ten fade steps are done. A track on its way out is not kept for resuming: its
    // name is cleared, so the later replay finds nothing to start.
    chudanFlg = 1;
    e.chudanBGM(true);
    EXPECT_EQ(e.currentBGM(), "");
    chudanFlg = 0;
    e.rePlayBGM(true);
    EXPECT_FALSE(e.bgm("BGM_a")->isPlay());
}

TEST_F(SoundEngine, MuteSilencesWithoutStoppingAndUnmuteRestores) {
    auto& e = engine();
    e.addSE("SE_amb", "mid", 0, 30000, 0.8);
    e.playSE("SE_amb");
    MySound* s = e.se("SE_amb");
    e.mute(true);
    EXPECT_TRUE(e.isMuted());
    EXPECT_TRUE(e.isMutedFromSystem());
    EXPECT_DOUBLE_EQ(level(s), 0);
    // 1500 ms run beyond the 1000 ms clip, so a second pass has started on the way.
    h.stepWithMs(15, 100);  // passes run on silently
    EXPECT_TRUE(s->isPlay());
    EXPECT_DOUBLE_EQ(level(s), 0) << "a new pass starts muted";
    e.unMute(true);
    EXPECT_FALSE(e.isMuted());
    EXPECT_DOUBLE_EQ(level(s), 0.8);
}

TEST_F(SoundEngine, SwitchedOffMusicPlaysSilentlyAndFadesStandStill) {
    auto& e = engine();
    e.addBGM("BGM_a", "long", 0, 30000, 0.5);
    e.volOffBGM();
    e.playBGM("BGM_a");
    MySound* a = e.bgm("BGM_a");
    EXPECT_EQ(e.currentBGM(), "BGM_a");
    EXPECT_DOUBLE_EQ(level(a), 0);
    e.stopFadeBGM(1000);
    // Twice the length of the fade. The track would have ended long ago if silent steps counted.
    h.stepWithMs(20, 100);
    EXPECT_EQ(e.currentBGM(), "BGM_a") << "the fade-out does not advance while silent";
    EXPECT_TRUE(a->isPlay());
    e.volOnBGM();
    EXPECT_DOUBLE_EQ(level(a), 0.5);
}

TEST_F(SoundEngine, NamesMatchExactlyAndRegistrationKeepsTheFirst) {
    auto& e = engine();
    e.addSE("SE_BUTTON", "short", 0, 1, 1);
    e.addSE("SE_BUTTON", "mid", 0, 5, 0.5);
    e.addSE("SE_loud", "short", 0, 0, 3);
    e.addSE("", "short", 0, 1, 1);
    // The second registration asked for 0.5 and five passes but was ignored. The next checks show
    // a volume of 3 capped at 2.5 and a pass count of 0 raised to 1.
    EXPECT_DOUBLE_EQ(e.getSeDefaultVolPer("SE_BUTTON"), 1);
    EXPECT_DOUBLE_EQ(e.getSeDefaultVolPer("SE_loud"), 2.5);
    EXPECT_EQ(e.se("SE_loud")->loops, 1);
    e.playSE("SE_button");
    e.playBGM("SE_BUTTON");  // an effect's name is no track
    e.insertVolSE("SE_nothing", 500, 1);
    // Requests whose name does not match, by case or by group, take no channel, leave the cache
    // empty and set no current track.
    EXPECT_EQ(mixer->backend().channelsInUse(), 0);
    EXPECT_TRUE(e.cachedSE().empty());
    EXPECT_EQ(e.currentBGM(), "");
    e.playSE("SE_BUTTON");
    EXPECT_EQ(mixer->backend().channelsInUse(), 1);
}

TEST_F(SoundEngine, EnvelopeGivesItsLevelAtEverySlot) {
    auto& e = engine();
    e.addBGM("BGM_a", "mid", 0, 30000, 1);
    e.setBgmVol(0.5);
    e.setLoopFedeBGM("BGM_a", 300);
    MySound* a = e.bgm("BGM_a");
    EXPECT_TRUE(a->isName());
    EXPECT_TRUE(a->isLoop());
    e.playBGM("BGM_a");
    EXPECT_DOUBLE_EQ(level(a), 0);
    const auto l = levels(a, 10);
    // The peak is 1 * 0.5 * 0.5 = 0.25, reached in three steps over 300 ms. It holds until 700 ms
    // of the 1000 ms clip and falls back to 0 in three more.
    EXPECT_EQ(l, (std::vector<double>{0.083, 0.167, 0.25, 0.25, 0.25, 0.25, 0.25, 0.167, 0.083, 0}))
        << "peak: own volume × group volume, times the group volume once more";
}

TEST_F(SoundEngine, NoChannelAbandonsTheStartButKeepsTheRequest) {
    // Uses a world of its own with a single channel, which the music takes, so the effect cannot
    // start.
    SoundWorld tight({{"long", 60000}}, 1);
    MySoundManager e(tight.host());
    e.addBGM("BGM_a", "long", 0, 30000, 1);
    e.addSE("SE_a", "long", 0, 1, 1);
    e.playBGM("BGM_a");
    e.playSE("SE_a");
    EXPECT_FALSE(e.se("SE_a")->isPlay());
    EXPECT_EQ(e.cachedSE(), std::vector<std::string>{"SE_a"});
    // Drops cached names whose sound is not playing.
    e.no_play_del_all();
    EXPECT_TRUE(e.cachedSE().empty());
    EXPECT_TRUE(e.bgm("BGM_a")->isPlay()) << "what plays stays";
}

}  // namespace

namespace {

TEST_F(SoundEngine, AnotherTrackDuringAFadeOutStopsTheFadingTrackAtOnce) {
    auto& e = engine();
    e.addBGM("BGM_a", "long", 0, 30000, 1);
    e.addBGM("BGM_b", "long", 0, 30000, 1);
    e.playBGM("BGM_a");
    e.stopFadeBGM(1000);
    h.stepWithMs(3, 100);
    e.playBGM("BGM_b");
    EXPECT_FALSE(e.bgm("BGM_a")->isPlay());
    EXPECT_EQ(e.currentBGM(), "BGM_b") << "the fading track's completion does not clear the new one";
    // 2000 ms are well past the 700 ms the old fade-out had left, so a late completion would show
    // here.
    h.stepWithMs(20, 100);
    EXPECT_EQ(e.currentBGM(), "BGM_b");
    EXPECT_TRUE(e.bgm("BGM_b")->isPlay());

    e.clearBGM("BGM_b");
    EXPECT_EQ(e.currentBGM(), "");
    EXPECT_FALSE(e.bgm("BGM_b")->isLoaded());
}

TEST_F(SoundEngine, SlowFrameAdvancesAFadeByOneStepOnly) {
    auto& e = engine();
    e.addBGM("BGM_a", "long", 0, 30000, 1);
    e.playFadeBGM("BGM_a", 1000);
    MySound* a = e.bgm("BGM_a");
    // 450 ms cross several slot borders, yet they count as one change: the level is 0.1, not 0.4.
    // Slow frames therefore lengthen a fade instead of making it jump.
    h.stepWithMs(1, 450);
    EXPECT_DOUBLE_EQ(level(a), 0.1);
    EXPECT_EQ(a->fadeCnt, 1);
    h.stepWithMs(1, 40);  // still slot 5
    EXPECT_EQ(a->fadeCnt, 1);
    h.stepWithMs(1, 100);
    EXPECT_EQ(a->fadeCnt, 2);
}

}  // namespace

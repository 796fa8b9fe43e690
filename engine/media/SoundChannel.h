#pragma once
// One pass of a sound being played. It plays once from its start position to the end of
// the sound; when it gets there, SOUND_COMPLETE is dispatched on the channel between
// frames (step 3). A stopped channel never dispatches it. The channel keeps playing
// while nobody holds it.
#include <string>

#include "engine/core/EventDispatcher.h"

namespace rt {

class SoundChannel : public EventDispatcher {
  public:
    ~SoundChannel() override = default;

    // Milliseconds into the sound: the start position plus what has played; frozen by
    // stop(), the sound's length once the pass has played to its end.
    double position() const;
    // The gain last set: 0 is silent, 1 the recorded loudness, above 1 louder.
    double volume() const { return volume_; }
    // Takes effect at once; negative gains are silence.
    void setVolume(double gain);
    void stop();

    bool isPlaying() const { return state_ == State::Playing; }
    bool isStopped() const { return state_ == State::Stopped; }
    const std::string& soundName() const { return soundName_; }

  protected:
    SoundChannel(std::string soundName, double startMs, double lengthMs, double gain);

    // Milliseconds played since the start, while playing.
    virtual double playedMs() const = 0;
    virtual void applyVolume(double gain) = 0;
    // Silences the output and gives the backend's voice back.
    virtual void halt() = 0;

    // The backend, on the game thread, after the pass has played to its end (after
    // giving its voice back, so a listener can start the next pass at once).
    void endPass();
    // The backend is going away: the channel stops where it is, without a halt.
    void detach();

    static double sanitizeGain(double gain);

    const double startMs_;
    const double lengthMs_;

  private:
    enum class State { Playing, Ended, Stopped };
    std::string soundName_;
    State state_ = State::Playing;
    double volume_;
    double frozenMs_ = 0;
};

}  // namespace rt

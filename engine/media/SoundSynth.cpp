#include "engine/media/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace rt {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int SINE_BITS = 12;
constexpr int SINE_SIZE = 1 << SINE_BITS;

const std::array<float, SINE_SIZE + 1>& sineTable() {
    static const auto table = [] {
        std::array<float, SINE_SIZE + 1> t{};
        for (int i = 0; i <= SINE_SIZE; ++i) t[i] = static_cast<float>(std::sin(2 * PI * i / SINE_SIZE));
        return t;
    }();
    return table;
}

// phase in [0, 1)
inline float sineAt(double phase) {
    const auto& t = sineTable();
    double x = phase * SINE_SIZE;
    int i = static_cast<int>(x);
    float f = static_cast<float>(x - i);
    return t[i] + (t[i + 1] - t[i]) * f;
}

struct Xorshift {
    uint32_t s;
    float next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(static_cast<int32_t>(s)) * (1.0f / 2147483648.0f);
    }
};

// Level of an envelope at t ms into a segment of dur ms.
inline double envelopeAt(const Envelope& e, double t, double dur) {
    double level;
    if (t < e.attack) {
        level = t / e.attack;
    } else if (t < e.attack + e.decay) {
        level = 1.0 - (1.0 - e.sustain) * (t - e.attack) / e.decay;
    } else {
        level = e.sustain;
    }
    double left = dur - t;
    if (left < e.release) level *= std::max(0.0, left / e.release);
    return level;
}

struct Segment {
    double startMs = 0;
    double durMs = 0;
    double from = 0;  // pitch (tone) or cutoff (noise) at the start
    double to = 0;    // ... and at the end
    double volume = 1;
};

class Renderer {
  public:
    Renderer(std::vector<float>& mix, int rate, uint32_t seed)
        : mix_(mix), rate_(rate), noise_{seed ? seed : 1} {}

    void tone(const SynthPart& p, const Segment& s) {
        switch (p.wave) {
            case Waveform::Sine:
                return toneWith(p, s, [](double ph, double) { return sineAt(ph); });
            case Waveform::Square:
                return toneWith(p, s, [](double ph, double duty) { return ph < duty ? 1.0f : -1.0f; });
            case Waveform::Triangle:
                return toneWith(p, s, [](double ph, double) {
                    return static_cast<float>(1.0 - 4.0 * std::abs(ph - 0.5));
                });
            case Waveform::Saw:
                return toneWith(p, s, [](double ph, double) { return static_cast<float>(2.0 * ph - 1.0); });
            case Waveform::Noise:
                return;
        }
    }

    void noise(const SynthPart& p, const Segment& s) {
        const bool filtered = s.from > 0;
        double cutoff = s.from, mul = 1;
        double a = 1, gain = 1, y1 = 0, y2 = 0;
        render(
            p, s,
            [&](int64_t, int64_t n) {
                if (filtered && s.to > 0 && s.to != s.from) mul = std::pow(s.to / s.from, 1.0 / n);
            },
            [&](int64_t offset) {
                if (!filtered) return;
                // Two one-pole stages (12 dB per octave). Filtering takes loudness away as the
                // cutoff falls; the gain gives back the RMS of white noise, so a part's volume
                // means the same at any cutoff.
                const double c =
                    std::min(cutoff * std::pow(mul, static_cast<double>(offset) + BLOCK / 2), rate_ * 0.45);
                a = 1.0 - std::exp(-2.0 * PI * c / rate_);
                const double b2 = (1 - a) * (1 - a);
                const double power = a * a * a * a * (1 + b2) / ((1 - b2) * (1 - b2) * (1 - b2));
                gain = std::min(40.0, 1.0 / std::sqrt(power));
            },
            [&] {
                const double x = noise_.next();
                if (!filtered) return static_cast<float>(x);
                y1 += a * (x - y1);
                y2 += a * (y1 - y2);
                return static_cast<float>(y2 * gain);
            });
    }

  private:
    // Envelopes and vibrato change slowly: they are evaluated once per block of samples
    // and ramped linearly inside it, which keeps a whole catalogue quick to render.
    static constexpr int BLOCK = 16;

    template <class Wave>
    void toneWith(const SynthPart& p, const Segment& s, Wave wave) {
        double inc = s.from / rate_;
        double mul = 1, add = 0;
        const double vibStep = p.vibratoRate / rate_ * BLOCK;
        const double vibDepth = p.vibratoDepth / 12.0 * std::log(2.0);
        double vibPhase = 0, vib = 1, phase = 0;
        const double duty = p.duty;
        render(
            p, s,
            [&](int64_t, int64_t n) {
                if (s.to > 0 && s.to != s.from) {
                    if (p.linearSweep)
                        add = (s.to - s.from) / rate_ / static_cast<double>(n);
                    else
                        mul = std::pow(s.to / s.from, 1.0 / static_cast<double>(n));
                }
            },
            [&](int64_t) {
                if (vibDepth == 0) return;
                vib = std::exp(vibDepth * sineAt(vibPhase));
                vibPhase += vibStep;
                vibPhase -= std::floor(vibPhase);
            },
            [&] {
                const float v = wave(phase, duty);
                phase += inc * vib;
                if (phase >= 1) phase -= std::floor(phase);
                inc = inc * mul + add;
                return v;
            });
    }

    // Mixes next() × envelope × volume over the segment (cut off at the end of the sound).
    // start(first, count) runs once with the segment's whole sample count, so sweeps keep
    // their rate when the sound ends first; block(offset) runs at the start of every block.
    template <class Start, class Block, class Next>
    void render(const SynthPart& p, const Segment& s, Start start, Block block, Next next) {
        int64_t first, last;
        if (!range(s, first, last)) return;
        start(first, std::max<int64_t>(1, std::llround(s.durMs * rate_ / 1000.0)));
        const double msPerSample = 1000.0 / rate_;
        const auto base = static_cast<double>(std::llround(s.startMs * rate_ / 1000.0));
        const float vol = static_cast<float>(s.volume);
        float* out = mix_.data();
        for (int64_t b = first; b < last; b += BLOCK) {
            const int64_t e = std::min<int64_t>(last, b + BLOCK);
            block(b - first);
            const double t0 = (static_cast<double>(b) - base) * msPerSample;
            const double t1 = (static_cast<double>(e) - base) * msPerSample;
            float env = static_cast<float>(envelopeAt(p.envelope, t0, s.durMs));
            const float envEnd = static_cast<float>(envelopeAt(p.envelope, t1, s.durMs));
            const float envStep = (envEnd - env) / static_cast<float>(e - b);
            for (int64_t i = b; i < e; ++i) {
                out[i] += next() * env * vol;
                env += envStep;
            }
        }
    }

    bool range(const Segment& s, int64_t& first, int64_t& last) const {
        const int64_t size = static_cast<int64_t>(mix_.size());
        first = static_cast<int64_t>(std::llround(s.startMs * rate_ / 1000.0));
        last = static_cast<int64_t>(std::llround((s.startMs + s.durMs) * rate_ / 1000.0));
        first = std::clamp<int64_t>(first, 0, size);
        last = std::clamp<int64_t>(last, 0, size);
        return last > first;
    }

    std::vector<float>& mix_;
    int rate_;
    Xorshift noise_;
};

int patternSteps(const SynthPart& p) {
    int n = 0;
    for (const auto& note : p.notes) n += note.steps;
    return n;
}

void renderPart(Renderer& r, const SynthPart& p, double soundMs) {
    double length = p.length;
    if (length < 0) length = p.kind == SynthPart::Kind::Notes ? patternSteps(p) * p.step : soundMs - p.at;
    const double every = p.every < 0 ? length : p.every;
    for (int k = 0; k < p.repeat; ++k) {
        const double start = p.at + k * every;
        if (start >= soundMs) break;
        switch (p.kind) {
            case SynthPart::Kind::Tone:
                r.tone(p, {start, length, p.freq, p.freqTo, p.volume});
                break;
            case SynthPart::Kind::Noise:
                r.noise(p, {start, length, p.cutoff, p.cutoffTo, p.volume});
                break;
            case SynthPart::Kind::Notes: {
                const double bend = std::pow(2.0, p.bend / 12.0);
                double at = start;
                for (const auto& note : p.notes) {
                    const double dur = note.steps * p.step * p.gate;
                    for (double f : note.freqs) {
                        Segment s{at, dur, f, f * bend, p.volume};
                        if (p.wave == Waveform::Noise)
                            r.noise(p, s);
                        else
                            r.tone(p, s);
                    }
                    at += note.steps * p.step;
                    if (at >= start + length) break;
                }
                break;
            }
        }
    }
}

}  // namespace

int64_t SoundSynth::frameCount(double lengthMs, int sampleRate) {
    return std::max<int64_t>(0, static_cast<int64_t>(std::llround(lengthMs * sampleRate / 1000.0)));
}

std::vector<int16_t> SoundSynth::render(const SoundRecipe& recipe, int sampleRate, uint32_t seed) {
    std::vector<float> mix(static_cast<std::size_t>(frameCount(recipe.lengthMs, sampleRate)), 0.0f);
    Renderer r(mix, sampleRate, seed);
    for (const auto& p : recipe.parts) renderPart(r, p, recipe.lengthMs);
    std::vector<int16_t> out(mix.size());
    const float vol = static_cast<float>(recipe.volume);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        float v = std::clamp(mix[i] * vol, -1.0f, 1.0f);
        out[i] = static_cast<int16_t>(std::lrint(v * 32767.0f));
    }
    return out;
}

double SoundSynth::noteFrequency(std::string_view note) {
    static constexpr int SEMITONES[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    auto bad = [&] { return std::invalid_argument("not a note: \"" + std::string(note) + "\""); };
    if (note.size() < 2) throw bad();
    char letter = note[0];
    if (letter < 'A' || letter > 'G') throw bad();
    int semi = SEMITONES[letter - 'A'];
    std::size_t i = 1;
    if (note[i] == '#') {
        ++semi;
        ++i;
    } else if (note[i] == 'b') {
        --semi;
        ++i;
    }
    if (i >= note.size()) throw bad();
    int octave = 0;
    bool negative = false;
    if (note[i] == '-') {
        negative = true;
        ++i;
    }
    if (i >= note.size()) throw bad();
    for (; i < note.size(); ++i) {
        if (note[i] < '0' || note[i] > '9') throw bad();
        octave = octave * 10 + (note[i] - '0');
    }
    if (negative) octave = -octave;
    int midi = 12 * (octave + 1) + semi;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

uint32_t SoundSynth::seedFor(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h ? h : 1;
}

}  // namespace rt

#include "engine/media/SoundLibrary.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <initializer_list>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_set>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

#include "engine/media/SoundFile.h"
#include "engine/media/SoundSynth.h"

namespace rt {

// One sound of the library: ready PCM or encoded bytes, or a recipe rendered once, on
// whichever thread asks first (others asking meanwhile wait for that render).
class SoundLibrary::Entry {
  public:
    explicit Entry(SoundAsset ready) : described_(std::make_shared<const SoundAsset>(std::move(ready))) {}
    Entry(SoundAsset header, SoundRecipe recipe)
        : described_(std::make_shared<const SoundAsset>(std::move(header))), recipe_(std::move(recipe)) {}

    bool ready() const { return !recipe_ || ready_.load(std::memory_order_acquire); }

    std::shared_ptr<const SoundAsset> describe() const { return recipe_ && ready() ? rendered_ : described_; }

    const std::shared_ptr<const SoundAsset>& rendered() {
        if (!recipe_) return described_;
        std::call_once(once_, [this] {
            SoundAsset a = *described_;
            a.samples = SoundSynth::render(*recipe_, a.sampleRate, SoundSynth::seedFor(a.name));
            rendered_ = std::make_shared<const SoundAsset>(std::move(a));
            ready_.store(true, std::memory_order_release);
        });
        return rendered_;
    }

  private:
    const std::shared_ptr<const SoundAsset> described_;
    const std::optional<SoundRecipe> recipe_;
    std::once_flag once_;
    std::shared_ptr<const SoundAsset> rendered_;  // written once, inside once_
    std::atomic<bool> ready_{false};
};

namespace {

using nlohmann::json;

// The background renderer takes only the time no other thread of the process wants, so
// it never delays a frame, even on one core.
void yieldToOtherThreads() {
#if defined(__linux__)
    sched_param idle{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
#endif
}

void requireObject(const json& j, std::string_view what) {
    if (!j.is_object()) throw std::invalid_argument(std::string(what) + " must be an object");
}

// Catalogues are written by hand: a misspelt key must fail, not fall back to a default.
void allowKeys(const json& j, std::string_view what, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : j.items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            throw std::invalid_argument(std::string(what) + ": unknown key \"" + key + "\"");
    }
}

double number(const json& j, const char* key, double fallback, double min = -1e300) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) throw std::invalid_argument(std::string("\"") + key + "\" must be a number");
    double v = it->get<double>();
    if (v < min) throw std::invalid_argument(std::string("\"") + key + "\" is below " + std::to_string(min));
    return v;
}

Waveform parseWave(const std::string& s) {
    if (s == "sine") return Waveform::Sine;
    if (s == "square") return Waveform::Square;
    if (s == "triangle") return Waveform::Triangle;
    if (s == "saw") return Waveform::Saw;
    if (s == "noise") return Waveform::Noise;
    throw std::invalid_argument("unknown wave \"" + s + "\"");
}

Envelope parseEnvelope(const json& j) {
    requireObject(j, "envelope");
    allowKeys(j, "envelope", {"attack", "decay", "sustain", "release"});
    Envelope e;
    e.attack = number(j, "attack", e.attack, 0);
    e.decay = number(j, "decay", e.decay, 0);
    e.sustain = number(j, "sustain", e.sustain, 0);
    e.release = number(j, "release", e.release, 0);
    return e;
}

// "C5 E5 . G5 - C5+E5+G5 x |": one token per step; "." rests, "-" holds the previous
// note one more step, "x" sounds the part's own pitch, "+" joins a chord, "|" is a bar line.
std::vector<SynthNote> parseNotes(const std::string& text, double ownPitch) {
    std::vector<SynthNote> notes;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '|') {
            ++i;
            continue;
        }
        std::size_t end = text.find_first_of(" \t\n|", i);
        if (end == std::string::npos) end = text.size();
        std::string token = text.substr(i, end - i);
        i = end;
        if (token == "-") {
            if (notes.empty())
                notes.push_back({});
            else
                ++notes.back().steps;
            continue;
        }
        SynthNote n;
        if (token == "x") {
            n.freqs.push_back(ownPitch);
        } else if (token != ".") {
            std::size_t start = 0;
            while (start <= token.size()) {
                std::size_t plus = token.find('+', start);
                if (plus == std::string::npos) plus = token.size();
                n.freqs.push_back(
                    SoundSynth::noteFrequency(std::string_view(token).substr(start, plus - start)));
                start = plus + 1;
            }
        }
        notes.push_back(std::move(n));
    }
    return notes;
}

SynthPart parsePart(const json& j) {
    requireObject(j, "part");
    SynthPart p;
    const std::string type = j.value("type", std::string());
    if (type == "tone") {
        p.kind = SynthPart::Kind::Tone;
        allowKeys(j, "tone part",
                  {"type", "wave", "duty", "at", "length", "volume", "envelope", "repeat", "every", "freq",
                   "to", "sweep", "vibrato"});
    } else if (type == "noise") {
        p.kind = SynthPart::Kind::Noise;
        p.wave = Waveform::Noise;
        allowKeys(j, "noise part",
                  {"type", "at", "length", "volume", "envelope", "repeat", "every", "cutoff", "to"});
    } else if (type == "notes") {
        p.kind = SynthPart::Kind::Notes;
        allowKeys(j, "notes part",
                  {"type", "wave", "duty", "at", "length", "volume", "envelope", "repeat", "every", "freq",
                   "cutoff", "step", "gate", "bend", "notes", "vibrato"});
    } else {
        throw std::invalid_argument("part \"type\" must be \"tone\", \"noise\" or \"notes\"");
    }
    if (j.contains("wave")) {
        if (!j["wave"].is_string()) throw std::invalid_argument("\"wave\" must be a text");
        p.wave = parseWave(j["wave"].get<std::string>());
        if (p.kind == SynthPart::Kind::Tone && p.wave == Waveform::Noise)
            throw std::invalid_argument("a tone part cannot have the noise wave; use a noise part");
    }
    p.duty = number(j, "duty", p.duty, 0);
    if (p.duty >= 1) throw std::invalid_argument("\"duty\" must be below 1");
    p.at = number(j, "at", p.at, 0);
    p.length = number(j, "length", p.length, 0);
    p.volume = number(j, "volume", p.volume, 0);
    if (j.contains("envelope")) p.envelope = parseEnvelope(j["envelope"]);
    p.repeat = static_cast<int>(number(j, "repeat", p.repeat, 1));
    p.every = number(j, "every", p.every, 0);
    if (j.contains("vibrato")) {
        const json& v = j["vibrato"];
        requireObject(v, "vibrato");
        allowKeys(v, "vibrato", {"rate", "depth"});
        p.vibratoRate = number(v, "rate", 0, 0);
        p.vibratoDepth = number(v, "depth", 0, 0);
    }
    switch (p.kind) {
        case SynthPart::Kind::Tone:
            p.freq = number(j, "freq", p.freq, 1);
            p.freqTo = number(j, "to", p.freqTo, 1);
            if (j.contains("sweep")) {
                const std::string s = j["sweep"].is_string() ? j["sweep"].get<std::string>() : "";
                if (s != "linear" && s != "exp")
                    throw std::invalid_argument("\"sweep\" must be \"linear\" or \"exp\"");
                p.linearSweep = s == "linear";
            }
            break;
        case SynthPart::Kind::Noise:
            p.cutoff = number(j, "cutoff", p.cutoff, 0);
            p.cutoffTo = number(j, "to", p.cutoffTo, 1);
            break;
        case SynthPart::Kind::Notes: {
            p.freq = number(j, "freq", p.freq, 1);
            p.cutoff = number(j, "cutoff", p.cutoff, 0);
            p.step = number(j, "step", p.step, 1);
            p.gate = number(j, "gate", p.gate, 0);
            if (p.gate > 16) throw std::invalid_argument("\"gate\" must be at most 16");
            p.bend = number(j, "bend", p.bend);
            if (!j.contains("notes") || !j["notes"].is_string())
                throw std::invalid_argument("a notes part needs \"notes\" (a text)");
            const double own = p.wave == Waveform::Noise ? p.cutoff : p.freq;
            p.notes = parseNotes(j["notes"].get<std::string>(), own);
            if (p.notes.empty()) throw std::invalid_argument("\"notes\" is empty");
            break;
        }
    }
    return p;
}

bool unsafeRelative(const std::filesystem::path& p) {
    if (p.empty() || p.is_absolute() || p.has_root_name()) return true;
    for (const auto& part : p)
        if (part == "..") return true;
    return false;
}

}  // namespace

SoundRecipe SoundLibrary::parseRecipe(const json& entry) {
    SoundRecipe r;
    r.lengthMs = number(entry, "length", -1, 1);
    if (r.lengthMs < 0) throw std::invalid_argument("a synthesised sound needs \"length\" (ms)");
    r.volume = number(entry, "volume", r.volume, 0);
    if (!entry.contains("parts") || !entry["parts"].is_array() || entry["parts"].empty())
        throw std::invalid_argument("a synthesised sound needs \"parts\" (a non-empty list)");
    for (const auto& part : entry["parts"]) r.parts.push_back(parsePart(part));
    return r;
}

SoundLibrary SoundLibrary::loadDirectory(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    if (ec) throw std::runtime_error("cannot list sound catalogues in " + dir.string() + ": " + ec.message());
    std::sort(files.begin(), files.end());
    SoundLibrary lib;
    for (const auto& f : files) lib.loadFile(f);
    return lib;
}

void SoundLibrary::loadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read sound catalogue " + file.string());
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded())
        throw std::runtime_error("sound catalogue " + file.string() + " is not valid JSON");
    load(doc, file.parent_path(), file.filename().string());
}

void SoundLibrary::load(const json& catalogue, const std::filesystem::path& baseDir,
                        std::string_view origin) {
    const std::string where(origin);
    int rate = DEFAULT_SAMPLE_RATE;
    try {
        requireObject(catalogue, "a sound catalogue");
        allowKeys(catalogue, "catalogue", {"sampleRate", "sounds"});
        rate = static_cast<int>(number(catalogue, "sampleRate", rate, 8000));
        if (!catalogue.contains("sounds") || !catalogue["sounds"].is_array())
            throw std::invalid_argument("\"sounds\" must be a list");
    } catch (const std::exception& e) {
        throw std::runtime_error(where + ": " + e.what());
    }
    // Every entry is read and checked before any is added, so a bad catalogue adds
    // nothing. Recipes are rendered when first asked for.
    std::vector<std::shared_ptr<Entry>> entries;
    std::unordered_set<std::string> seen;
    for (const auto& entry : catalogue["sounds"]) {
        std::string name = entry.is_object() ? entry.value("name", std::string()) : std::string();
        try {
            requireObject(entry, "a sound");
            if (name.empty()) throw std::invalid_argument("a sound needs a \"name\"");
            if (contains(name) || !seen.insert(name).second) throw std::invalid_argument("declared twice");
            if (entry.contains("file")) {
                allowKeys(entry, "sound", {"name", "file"});
                if (!entry["file"].is_string()) throw std::invalid_argument("\"file\" must be a text");
                std::filesystem::path rel(entry["file"].get<std::string>());
                if (unsafeRelative(rel))
                    throw std::invalid_argument("\"file\" must be a path inside the catalogue's folder");
                entries.push_back(std::make_shared<Entry>(SoundFile::load(baseDir / rel, name)));
            } else {
                allowKeys(entry, "sound", {"name", "length", "volume", "parts"});
                SoundRecipe recipe = parseRecipe(entry);
                SoundAsset header;
                header.name = name;
                header.sampleRate = rate;
                header.channels = 1;
                header.lengthMs =
                    static_cast<double>(SoundSynth::frameCount(recipe.lengthMs, rate)) * 1000.0 / rate;
                entries.push_back(std::make_shared<Entry>(std::move(header), std::move(recipe)));
            }
        } catch (const std::exception& e) {
            throw std::runtime_error(where + ": " + (name.empty() ? std::string("?") : name) + ": " +
                                     e.what());
        }
    }
    for (auto& e : entries) {
        std::string name = e->describe()->name;
        byName_.emplace(name, std::move(e));
        order_.push_back(std::move(name));
    }
}

SoundLibrary::SoundLibrary() = default;
SoundLibrary::~SoundLibrary() = default;
SoundLibrary::SoundLibrary(SoundLibrary&&) noexcept = default;
SoundLibrary& SoundLibrary::operator=(SoundLibrary&&) noexcept = default;

void SoundLibrary::add(SoundAsset asset) {
    if (asset.name.empty()) throw std::runtime_error("a sound needs a name");
    if (byName_.count(asset.name)) throw std::runtime_error("sound \"" + asset.name + "\" is declared twice");
    std::string name = asset.name;
    byName_.emplace(name, std::make_shared<Entry>(std::move(asset)));
    order_.push_back(std::move(name));
}

std::shared_ptr<const SoundAsset> SoundLibrary::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second->rendered();
}

std::shared_ptr<const SoundAsset> SoundLibrary::describe(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second->describe();
}

bool SoundLibrary::isRendered(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it != byName_.end() && it->second->ready();
}

void SoundLibrary::prefetch(const std::vector<std::string>& first) {
    std::vector<std::shared_ptr<Entry>> queue;
    std::unordered_set<const Entry*> queued;
    auto enqueue = [&](const std::string& name) {
        auto it = byName_.find(name);
        if (it != byName_.end() && !it->second->ready() && queued.insert(it->second.get()).second)
            queue.push_back(it->second);
    };
    for (const auto& n : first) enqueue(n);
    for (const auto& n : order_) enqueue(n);
    // Assigning stops the previous renderer (after its current sound) and joins it.
    prefetcher_ = std::jthread([queue = std::move(queue)](std::stop_token stop) {
        yieldToOtherThreads();
        for (const auto& e : queue) {
            if (stop.stop_requested()) return;
            e->rendered();
        }
    });
}

void SoundLibrary::waitForPrefetch() {
    if (prefetcher_.joinable()) prefetcher_.join();
}

void SoundLibrary::renderAll() const {
    std::vector<Entry*> todo;
    for (const auto& n : order_)
        if (auto& e = byName_.at(n); !e->ready()) todo.push_back(e.get());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < todo.size(); i = next++) todo[i]->rendered();
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads && t < todo.size(); ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
}

}  // namespace rt

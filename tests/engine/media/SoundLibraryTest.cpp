#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/media/SoundFile.h"
#include "engine/media/SoundLibrary.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A fresh folder under the build tree for one test.
class SoundLibraryFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::path(VELMORA_TEST_TMP) / "sound-library" / info->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
    void writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream out(dir_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The message of the runtime_error the load throws ("" when it loads).
    std::string loadError() {
        try {
            rt::SoundLibrary::loadDirectory(dir_);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }
    fs::path dir_;
};

void put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(v & 0xff);
    b.push_back((v >> 8) & 0xff);
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}
void putText(std::vector<uint8_t>& b, const char* s) {
    b.insert(b.end(), s, s + std::strlen(s));
}

// 8-bit unsigned PCM, as old sound tools write it.
std::vector<uint8_t> wav8(int rate, int channels, int frames) {
    std::vector<uint8_t> b;
    const uint32_t data = static_cast<uint32_t>(frames * channels);
    putText(b, "RIFF");
    put32(b, 36 + data);
    putText(b, "WAVEfmt ");
    put32(b, 16);
    put16(b, 1);
    put16(b, static_cast<uint32_t>(channels));
    put32(b, static_cast<uint32_t>(rate));
    put32(b, static_cast<uint32_t>(rate * channels));
    put16(b, static_cast<uint32_t>(channels));
    put16(b, 8);
    putText(b, "data");
    put32(b, data);
    for (uint32_t i = 0; i < data; ++i) b.push_back(i % 2 ? 200 : 56);
    return b;
}

std::vector<uint8_t> oggPage(uint32_t serial, uint32_t seq, int64_t granule,
                             const std::vector<uint8_t>& packet) {
    std::vector<uint8_t> b;
    putText(b, "OggS");
    b.push_back(0);
    b.push_back(seq == 0 ? 2 : 0);
    put32(b, static_cast<uint32_t>(granule & 0xffffffff));
    put32(b, static_cast<uint32_t>(static_cast<uint64_t>(granule) >> 32));
    put32(b, serial);
    put32(b, seq);
    put32(b, 0);  // checksum: not read
    b.push_back(1);
    b.push_back(static_cast<uint8_t>(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
    return b;
}

std::vector<uint8_t> vorbisStream(uint32_t rate, int64_t lastGranule) {
    std::vector<uint8_t> id = {1};
    putText(id, "vorbis");
    put32(id, 0);
    id.push_back(2);
    put32(id, rate);
    put32(id, 0);
    put32(id, 128000);
    put32(id, 0);
    id.push_back(0xb8);
    id.push_back(1);
    auto s = oggPage(7, 0, 0, id);
    auto mid = oggPage(7, 1, lastGranule / 2, std::vector<uint8_t>(40, 0x55));
    auto other = oggPage(9, 0, lastGranule * 10, std::vector<uint8_t>(10, 0));  // another stream
    auto last = oggPage(7, 2, lastGranule, std::vector<uint8_t>(40, 0x55));
    for (auto* p : {&mid, &other, &last}) s.insert(s.end(), p->begin(), p->end());
    return s;
}

TEST_F(SoundLibraryFiles, LoadsEveryCatalogueOfTheFolderInNameOrder) {
    write("b.json",
          R"({"sounds": [{"name": "SE_b", "length": 120, "parts": [{"type": "tone", "freq": 660}]}]})");
    write("a.json", R"({"sampleRate": 16000, "sounds": [
        {"name": "SE_a", "length": 250, "volume": 0.5, "parts": [
            {"type": "noise", "cutoff": 2000, "to": 200, "envelope": {"attack": 1, "decay": 50, "sustain": 0.3}},
            {"type": "notes", "wave": "square", "duty": 0.25, "step": 50, "notes": "C5 E5 | G5+C6 - ."}]},
        {"name": "SE_file", "file": "tick.wav"}]})");
    write("notes.txt", "not a catalogue");
    writeBytes("tick.wav", wav8(8000, 2, 400));
    auto lib = rt::SoundLibrary::loadDirectory(dir_);
    EXPECT_EQ(lib.names(), (std::vector<std::string>{"SE_a", "SE_file", "SE_b"}));

    auto a = lib.find("SE_a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->sampleRate, 16000);
    EXPECT_EQ(a->frames(), 16 * 250);
    EXPECT_DOUBLE_EQ(a->lengthMs, 250);
    EXPECT_EQ(lib.find("SE_b")->frames(), 32 * 120);

    auto f = lib.find("SE_file");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->sampleRate, 8000);
    EXPECT_EQ(f->channels, 2);
    EXPECT_EQ(f->frames(), 400);
    EXPECT_DOUBLE_EQ(f->lengthMs, 50);
    EXPECT_NEAR(f->samples[0], (56 - 128) * 256, 2);  // 8-bit unsigned becomes 16-bit signed
    EXPECT_NEAR(f->samples[1], (200 - 128) * 256, 2);

    EXPECT_FALSE(lib.contains("se_a"));
    EXPECT_EQ(lib.find("SE_missing"), nullptr);
}

TEST_F(SoundLibraryFiles, ContentErrorsNameTheFileAndTheSound) {
    struct Case {
        const char* catalogue;
        const char* message;
    };
    const Case cases[] = {
        {R"({"sounds": [{"name": "SE_x", "lenght": 100, "parts": [{"type": "tone"}]}]})",
         "SE_x: sound: unknown key \"lenght\""},
        {R"({"sounds": [{"name": "SE_x", "length": 100, "parts": [{"type": "tone", "wave": "sawtooth"}]}]})",
         "unknown wave \"sawtooth\""},
        {R"({"sounds": [{"name": "SE_x", "length": 100, "parts": [{"type": "bell"}]}]})", "part \"type\""},
        {R"({"sounds": [{"name": "SE_x", "length": 100, "parts": []}]})", "needs \"parts\""},
        {R"({"sounds": [{"name": "SE_x", "parts": [{"type": "tone"}]}]})", "needs \"length\""},
        {R"({"sounds": [{"name": "SE_x", "length": 100, "parts": [{"type": "notes", "notes": "C4 Q4"}]}]})",
         "not a note: \"Q4\""},
        {R"({"sounds": [{"name": "SE_x", "length": 100, "parts": [{"type": "tone", "freq": -3}]}]})",
         "\"freq\""},
        {R"({"sounds": [{"name": "SE_x", "file": "missing.wav"}]})", "cannot read sound file"},
        {R"({"sounds": [{"name": "SE_x", "file": "../outside.wav"}]})", "inside the catalogue's folder"},
        {R"({"sounds": [{"name": "SE_x", "file": "/etc/passwd"}]})", "inside the catalogue's folder"},
        {R"({"sounds": [{"name": "SE_x", "file": "bad.wav"}]})", "not a readable WAV"},
        {R"({"sounds": [{"length": 100, "parts": [{"type": "tone"}]}]})", "needs a \"name\""},
        {R"({"sound": []})", "unknown key \"sound\""},
        {R"({"sounds": [)", "not valid JSON"},
    };
    write("bad.wav", "RIFF but not really");
    for (const auto& c : cases) {
        write("cat.json", c.catalogue);
        const std::string err = loadError();
        EXPECT_NE(err.find("cat.json"), std::string::npos) << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << "expected \"" << c.message << "\" in: " << err;
    }
}

TEST_F(SoundLibraryFiles, NameDeclaredTwiceAcrossCataloguesIsAnError) {
    write("a.json", R"({"sounds": [{"name": "SE_x", "length": 10, "parts": [{"type": "tone"}]}]})");
    write("b.json", R"({"sounds": [{"name": "SE_x", "length": 20, "parts": [{"type": "tone"}]}]})");
    const std::string err = loadError();
    EXPECT_NE(err.find("b.json: SE_x: declared twice"), std::string::npos) << err;
}

TEST_F(SoundLibraryFiles, OggFileKeepsItsBytesAndKnowsItsLength) {
    writeBytes("sea.ogg", vorbisStream(44100, 66150));
    write("cat.json", R"({"sounds": [{"name": "SE_sea", "file": "sea.ogg"}]})");
    auto lib = rt::SoundLibrary::loadDirectory(dir_);
    auto a = lib.find("SE_sea");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isEncoded());
    EXPECT_DOUBLE_EQ(a->lengthMs, 1500);
}

TEST(SoundFile, OggLengthCountsTheFirstStreamsLastGranule) {
    EXPECT_DOUBLE_EQ(rt::SoundFile::oggLengthMs(vorbisStream(22050, 11025)), 500);
    std::vector<uint8_t> head;
    putText(head, "OpusHead");
    head.push_back(1);
    head.push_back(2);
    put16(head, 312);  // pre-skip
    put32(head, 48000);
    put16(head, 0);
    head.push_back(0);
    auto opus = oggPage(3, 0, 0, head);
    auto last = oggPage(3, 1, 48000 + 312, std::vector<uint8_t>(20, 1));
    opus.insert(opus.end(), last.begin(), last.end());
    EXPECT_DOUBLE_EQ(rt::SoundFile::oggLengthMs(opus), 1000);

    auto unknown = oggPage(3, 0, 0, std::vector<uint8_t>(30, 'z'));
    EXPECT_EQ(rt::SoundFile::oggLengthMs(unknown), -1);
    auto truncated = vorbisStream(22050, 11025);
    truncated.resize(40);
    EXPECT_EQ(rt::SoundFile::oggLengthMs(truncated), -1);
}

TEST(SoundLibrary, AddRefusesANameTwice) {
    rt::SoundLibrary lib;
    rt::SoundAsset a;
    a.name = "SE_a";
    lib.add(a);
    EXPECT_THROW(lib.add(a), std::runtime_error);
    a.name = "";
    EXPECT_THROW(lib.add(a), std::runtime_error);
    EXPECT_EQ(lib.size(), 1u);
}

TEST(SoundLibrary, RecipeReadsEveryPartKind) {
    auto r = rt::SoundLibrary::parseRecipe(json::parse(R"({
        "length": 800, "volume": 0.7, "parts": [
        {"type": "tone", "wave": "triangle", "freq": 300, "to": 900, "sweep": "linear", "at": 20, "length": 100,
         "volume": 0.4, "repeat": 3, "every": 150, "vibrato": {"rate": 6, "depth": 0.5},
         "envelope": {"attack": 5, "decay": 30, "sustain": 0.6, "release": 40}},
        {"type": "noise", "cutoff": 1200, "to": 100},
        {"type": "notes", "wave": "noise", "cutoff": 5000, "step": 80, "gate": 0.5, "bend": -12, "notes": "x . C8 - -"}]})"));
    EXPECT_DOUBLE_EQ(r.lengthMs, 800);
    EXPECT_DOUBLE_EQ(r.volume, 0.7);
    ASSERT_EQ(r.parts.size(), 3u);
    const auto& t = r.parts[0];
    EXPECT_EQ(t.kind, rt::SynthPart::Kind::Tone);
    EXPECT_EQ(t.wave, rt::Waveform::Triangle);
    EXPECT_TRUE(t.linearSweep);
    EXPECT_DOUBLE_EQ(t.freqTo, 900);
    EXPECT_EQ(t.repeat, 3);
    EXPECT_DOUBLE_EQ(t.every, 150);
    EXPECT_DOUBLE_EQ(t.vibratoDepth, 0.5);
    EXPECT_DOUBLE_EQ(t.envelope.sustain, 0.6);
    EXPECT_DOUBLE_EQ(r.parts[1].cutoffTo, 100);
    const auto& n = r.parts[2];
    EXPECT_EQ(n.wave, rt::Waveform::Noise);
    ASSERT_EQ(n.notes.size(), 3u);
    EXPECT_EQ(n.notes[0].freqs, std::vector<double>{5000});  // "x": the part's own cutoff
    EXPECT_TRUE(n.notes[1].freqs.empty());
    EXPECT_EQ(n.notes[2].steps, 3);
}

}  // namespace

#include "engine/core/Engine.h"
#include "synth/Loudness.h"
#include "synth/Mixdown.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <fstream>
#include <numeric>

namespace qb {
namespace {

const std::filesystem::path sounds = "Quellbrook/Sound";

// Music as the mixer decodes it: sixteen bits a sample, the two channels taking turns. Going round, the mixer seeks
// back to the beginning and decodes on; this goes round as often as asked.
std::vector<std::int16_t> Decode(const std::filesystem::path& file, int rounds = 1)
{
    OggVorbis_File vorbis;
    if (ov_fopen(file.c_str(), &vorbis) != 0)
        throw std::runtime_error(file.string() + " is not Ogg Vorbis");
    EXPECT_EQ(ov_info(&vorbis, -1)->rate, 44100);
    EXPECT_EQ(ov_info(&vorbis, -1)->channels, 2);
    std::vector<std::int16_t> samples;
    for (int round = 0; round < rounds; ++round) {
        EXPECT_EQ(ov_pcm_seek(&vorbis, 0), 0);
        char bytes[4096];
        int section = 0;
        for (long read; (read = ov_read(&vorbis, bytes, sizeof bytes, 0, 2, 1, &section)) > 0;) {
            const size_t at = samples.size();
            samples.resize(at + size_t(read) / sizeof(std::int16_t));
            std::memcpy(samples.data() + at, bytes, size_t(read));
        }
    }
    ov_clear(&vorbis);
    return samples;
}

// A built clip, with its two channels taking turns.
struct Wave {
    static constexpr size_t samplesPerSecond = 2 * 44100;

    explicit Wave(std::vector<std::int16_t> decoded) : samples(std::move(decoded)) {}

    explicit Wave(const std::string& name)
    {
        const auto folder = EngineOptions().assetFolder / "sounds" / sounds;
        if (std::filesystem::exists(folder / (name + ".ogg"))) {
            samples = Decode(folder / (name + ".ogg"));
            return;
        }
        const auto file = folder / (name + ".wav");
        SDL_AudioSpec form;
        Uint8* bytes = nullptr;
        Uint32 size = 0;
        if (!SDL_LoadWAV(file.c_str(), &form, &bytes, &size))
            throw std::runtime_error(SDL_GetError());
        EXPECT_EQ(form.freq * form.channels, samplesPerSecond);
        samples.resize(size / sizeof(std::int16_t));
        std::memcpy(samples.data(), bytes, size);
        SDL_FreeWAV(bytes);
    }

    double Seconds() const { return double(samples.size()) / samplesPerSecond; }

    // In LUFS, as the synthesiser levels it.
    double Loudness(bool loops) const
    {
        std::vector<float> left, right;
        for (size_t i = 0; i + 1 < samples.size(); i += 2) {
            left.push_back(samples[i] / 32768.0f);
            right.push_back(samples[i + 1] / 32768.0f);
        }
        return synth::Loudness(left, right, loops);
    }

    // The level of the given stretch, in decibels.
    double Level(double fromSeconds, double seconds) const
    {
        const auto from = size_t(fromSeconds * samplesPerSecond);
        const auto length = size_t(seconds * samplesPerSecond);
        double energy = 0;
        for (size_t i = from; i < from + length; ++i)
            energy += double(samples[i]) * samples[i];
        return 10 * std::log10(energy / length / 32768 / 32768);
    }

    double Peak() const
    {
        int peak = 0;
        for (const int sample : samples)
            peak = std::max(peak, sample < 0 ? -sample : sample);
        return peak / 32768.0;
    }

    // The level of each stretch of the given length, in decibels.
    std::vector<double> Levels(double seconds) const
    {
        const auto window = size_t(seconds * samplesPerSecond);
        std::vector<double> levels(samples.size() / window + 1);
        for (size_t i = 0; i < samples.size(); ++i)
            levels[i / window] += double(samples[i]) * samples[i];
        for (double& level : levels)
            level = 10 * std::log10(level / window / 32768 / 32768);
        return levels;
    }

    // How sharply the wave bends at a sample, with its two ends joined. A click is a sharp bend.
    int Bend(long at) const
    {
        const auto sample = [&](long index) { return samples[(index + samples.size()) % samples.size()]; };
        return std::abs(sample(at - 2) - 2 * sample(at) + sample(at + 2));
    }

    std::vector<std::int16_t> samples;
};

TEST(Sounds, EffectsAreShortAsLoudAsEachOtherAndCleanAtBothEnds)
{
    int count = 0;
    for (const auto& score : std::filesystem::directory_iterator("assets/sounds" / sounds)) {
        const std::string name = score.path().stem();
        if (name.starts_with("bgm"))
            continue;
        SCOPED_TRACE(name);
        const Wave wave(name);
        EXPECT_LT(wave.Seconds(), 2.5);
        EXPECT_LT(wave.Peak(), 0.51);
        const double loudness = wave.Loudness(false);
        EXPECT_LE(loudness, synth::Mixdown::musicLoudness - 1);
        EXPECT_GE(loudness, synth::Mixdown::musicLoudness - 4);
        EXPECT_LT(std::abs(wave.samples.front()) + std::abs(wave.samples.back()), 20);
        ++count;
    }
    EXPECT_EQ(count, 26);
}

TEST(Sounds, MusicPlaysTwoMinutesAtOneLoudnessAndLoopsWithoutAClickAGapOrABump)
{
    for (const char* name : {"bgm", "bgm_event1", "bgm_event2"}) {
        SCOPED_TRACE(name);
        const Wave wave(name);
        // To the sample as long as its loop: one more or fewer would be a gap or a jump each time round.
        std::ifstream score("assets/sounds" / sounds / (name + std::string(".score")));
        EXPECT_EQ(wave.samples.size(), 2 * size_t(std::lround(synth::Score::Read(score).loopSeconds * 44100)));
        EXPECT_GE(wave.Seconds(), 120);
        EXPECT_LT(wave.Peak(), 0.51);
        EXPECT_NEAR(wave.Loudness(true), synth::Mixdown::musicLoudness, 1);
        std::vector<double> levels = wave.Levels(2);
        levels.pop_back();
        const double mean = std::accumulate(levels.begin(), levels.end(), 0.0) / levels.size();
        for (const double level : levels)
            EXPECT_NEAR(level, mean, 4);

        // The last and the first moment of the loop are about as loud, so that going round neither dips nor hits.
        EXPECT_NEAR(wave.Level(wave.Seconds() - 0.05, 0.05), wave.Level(0, 0.05), 3);
        int sharpestNearby = 0;
        for (long at = 4; at < 1000; ++at)
            sharpestNearby = std::max({sharpestNearby, wave.Bend(at), wave.Bend(-at)});
        for (long at = -2; at < 2; ++at)
            EXPECT_LE(wave.Bend(at), sharpestNearby);
        EXPECT_GT(std::abs(wave.samples.back()) + std::abs(wave.samples.end()[-200]), 0);

        // Seeking back to the beginning, the decoder gives the same samples as the first time round.
        const std::vector<std::int16_t> twice =
            Decode(EngineOptions().assetFolder / "sounds" / sounds / (name + std::string(".ogg")), 2);
        ASSERT_EQ(twice.size(), 2 * wave.samples.size());
        EXPECT_TRUE(std::equal(wave.samples.begin(), wave.samples.end(), twice.begin() + std::ssize(wave.samples)));
    }
}

} // namespace
} // namespace qb

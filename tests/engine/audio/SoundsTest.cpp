#include "engine/core/Engine.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace qb {
namespace {

// A built clip, with its two channels taking turns.
struct Wave {
    static constexpr size_t samplesPerSecond = 2 * 44100;

    explicit Wave(const std::string& name)
    {
        const auto file = EngineOptions().assetFolder / "sounds/Quellbrook/Sound" / (name + ".wav");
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

TEST(Sounds, EffectsAreShortLevelAndCleanAtBothEnds)
{
    int count = 0;
    for (const auto& score : std::filesystem::directory_iterator("assets/sounds/Quellbrook/Sound")) {
        const std::string name = score.path().stem();
        if (name.starts_with("bgm"))
            continue;
        SCOPED_TRACE(name);
        const Wave wave(name);
        EXPECT_LT(wave.Seconds(), 2.5);
        EXPECT_LT(wave.Peak(), 0.51);
        EXPECT_NEAR(std::ranges::max(wave.Levels(0.1)), -21.5, 2);
        EXPECT_LT(std::abs(wave.samples.front()) + std::abs(wave.samples.back()), 20);
        ++count;
    }
    EXPECT_EQ(count, 26);
}

TEST(Sounds, MusicIsLongStaysBelowTheEffectsAndLoopsWithoutAClickOrAGap)
{
    for (const char* name : {"bgm", "bgm_event1", "bgm_event2"}) {
        SCOPED_TRACE(name);
        const Wave wave(name);
        EXPECT_GE(wave.Seconds(), 30);
        EXPECT_LT(wave.Peak(), 0.35);
        std::vector<double> levels = wave.Levels(2);
        levels.pop_back();
        for (const double level : levels)
            EXPECT_NEAR(level, -28, 4);

        int sharpestNearby = 0;
        for (long at = 4; at < 1000; ++at)
            sharpestNearby = std::max({sharpestNearby, wave.Bend(at), wave.Bend(-at)});
        for (long at = -2; at < 2; ++at)
            EXPECT_LE(wave.Bend(at), sharpestNearby);
        EXPECT_GT(std::abs(wave.samples.back()) + std::abs(wave.samples.end()[-200]), 0);
    }
}

} // namespace
} // namespace qb

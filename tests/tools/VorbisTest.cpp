#include "synth/Mixdown.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace qb::synth {
namespace {

// A short loop whose tune runs over the join and whose pad holds through it, so that the seam is in the middle of
// the sound, as in the game's music.
constexpr const char* loopingScore = R"(
    tempo 120 bar 4 loop 2 room 0.3
    track marimba step 0.5 volume 0.8
    C5 E5 G5 C6 - G5 E5 D5 | E5 G5 B5 D6 - B5 G5 C6 |
    track pad step 4 volume 0.4 pan -0.2
    C3+G3+E4 | G2+D3+B3 |
    track bass step 1 volume 0.6 pan 0.3
    C3 G2 C3 E3 | G2 D3 G2 B2 |
)";

// Both channels, taking turns, as floats from -1 to 1.
using Samples = std::vector<float>;

Samples FromWave(const Mixdown& mixdown)
{
    std::ostringstream file;
    mixdown.WriteWave(file);
    const std::string bytes = std::move(file).str();
    constexpr size_t headerBytes = 44;
    Samples samples((bytes.size() - headerBytes) / sizeof(std::int16_t));
    for (size_t i = 0; i < samples.size(); ++i) {
        std::int16_t sample;
        std::memcpy(&sample, bytes.data() + headerBytes + 2 * i, sizeof sample);
        samples[i] = sample / 32768.0f;
    }
    return samples;
}

// Decoded as the mixer decodes it, going round twice by seeking back to the beginning.
Samples FromVorbis(const Mixdown& mixdown, float quality)
{
    const auto path = std::filesystem::path(testing::TempDir()) / "loop.ogg";
    {
        std::ofstream file(path, std::ios::binary);
        mixdown.WriteVorbis(file, quality);
    }
    OggVorbis_File vorbis;
    if (ov_fopen(path.c_str(), &vorbis) != 0)
        throw std::runtime_error("not Ogg Vorbis");
    Samples samples;
    for (int round = 0; round < 2; ++round) {
        ov_pcm_seek(&vorbis, 0);
        char bytes[4096];
        int section = 0;
        for (long read; (read = ov_read(&vorbis, bytes, sizeof bytes, 0, 2, 1, &section)) > 0;) {
            for (long i = 0; i < read; i += 2) {
                std::int16_t sample;
                std::memcpy(&sample, bytes + i, sizeof sample);
                samples.push_back(sample / 32768.0f);
            }
        }
    }
    ov_clear(&vorbis);
    std::filesystem::remove(path);
    return samples;
}

// The level of what was lost or added, in decibels below the original, over the given stretch.
double ErrorLevel(const Samples& original, const Samples& decoded, size_t from, size_t length)
{
    double signal = 0, error = 0;
    for (size_t i = from; i < from + length; ++i) {
        signal += double(original[i]) * original[i];
        error += double(decoded[i] - original[i]) * (decoded[i] - original[i]);
    }
    return 10 * std::log10(error / signal);
}

TEST(Vorbis, MusicComesBackAsLongAsItWasAndAsCleanAtTheSeamAsAnywhereElse)
{
    std::istringstream text(loopingScore);
    const Mixdown mixdown(Score::Read(text));
    const Samples original = FromWave(mixdown);
    const Samples decoded = FromVorbis(mixdown, 0.5f);
    ASSERT_EQ(decoded.size(), 2 * original.size()) << "a gap or a jump at the seam";

    // Going round is the same as starting: the end and then the beginning, in place, with nothing lost between.
    Samples round(original.begin() + std::ssize(original) / 2, original.end());
    round.insert(round.end(), original.begin(), original.begin() + std::ssize(original) / 2);
    Samples decodedRound(decoded.begin() + std::ssize(original) / 2, decoded.begin() + 3 * std::ssize(original) / 2);
    const size_t seam = original.size() / 2;

    constexpr size_t window = 2 * 44100 / 50; // 20 ms
    const double overall = ErrorLevel(round, decodedRound, 0, round.size());
    EXPECT_LT(overall, -25) << "nothing audible is lost";
    EXPECT_LT(ErrorLevel(round, decodedRound, seam - window, window), overall + 3) << "the end";
    EXPECT_LT(ErrorLevel(round, decodedRound, seam, window), overall + 3) << "the beginning";
}

} // namespace
} // namespace qb::synth

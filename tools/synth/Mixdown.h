#pragma once

#include "Score.h"

#include <array>
#include <iosfwd>
#include <vector>

namespace qb::synth {

// A score played into two channels and brought to the game's level: every piece of music equally loud, and every
// effect a little quieter than the music. What rings on past the end of a loop is mixed into its beginning, so that
// the two ends join.
class Mixdown {
public:
    static constexpr double musicLoudness = -20; // LUFS
    static constexpr double effectLoudness = -22;

    explicit Mixdown(const Score& score);

    // Sixteen bits a sample, uncompressed.
    void WriteWave(std::ostream& file) const;
    // Ogg Vorbis at the given quality, from 0 to 1. It decodes to exactly as many samples as were written, so that a
    // loop goes round with neither a gap nor a step.
    void WriteVorbis(std::ostream& file, float quality) const;

private:
    void Add(const Score::Note& note, unsigned seed);
    void Reverberate(double amount);
    void WrapAround(size_t length);
    void TrimSilence();
    void Level(double lufs, bool loops);
    size_t Length() const { return channels[0].size(); }
    void Resize(size_t length);

    bool loops;
    std::array<std::vector<float>, 2> channels;
};

} // namespace qb::synth

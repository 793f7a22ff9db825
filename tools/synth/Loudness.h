#pragma once

#include <span>

namespace qb::synth {

// How loud two channels sound, in LUFS: weighted as the ear weighs frequencies, averaged over blocks of 400 ms that
// overlap by three quarters, leaving out the silent blocks and those far quieter than the rest. Music that loops is
// measured as the ear hears it go round, with its end running on into its beginning; a sound shorter than a block is
// measured as one block with silence after it.
double Loudness(std::span<const float> left, std::span<const float> right, bool loops);

} // namespace qb::synth

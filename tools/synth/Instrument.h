#pragma once

#include <string_view>
#include <vector>

namespace qb::synth {

constexpr int sampleRate = 44100;

// A pitch held for some time. It glides when its two frequencies differ.
struct Tone {
    double startHertz = 0;
    double endHertz = 0;
    double seconds = 0;
};

// A timbre: a few sine partials and a band of noise, each dying away at its own rate, under one envelope.
struct Instrument {
    struct Partial {
        double ratio; // to the tone's frequency
        double gain;
        double decay; // seconds to fall to a third
    };
    struct Noise {
        double ratio = 1;
        double gain = 0;
        double decay = 1;
        double sharpness = 1; // the higher, the narrower the band
    };

    // Throws for an unknown name.
    static const Instrument& Named(std::string_view name);

    // The tone's samples, with its release. The seed picks the noise.
    std::vector<float> Play(const Tone& tone, unsigned seed) const;

    std::string_view name;
    double attack;
    double release;
    std::vector<Partial> partials;
    Noise noise;
};

} // namespace qb::synth

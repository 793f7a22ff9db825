#pragma once

#include "Instrument.h"

#include <iosfwd>
#include <vector>

namespace qb::synth {

// A piece of music or a sound effect, as read from its text. assets/sounds/README.md gives the notation.
struct Score {
    struct Note {
        const Instrument* instrument;
        Tone tone;
        double start; // seconds
        double volume;
        double pan; // -1 left to 1 right
    };

    // Throws an error that names the line at fault.
    static Score Read(std::istream& text);

    bool Loops() const { return loopSeconds > 0; }

    std::vector<Note> notes;
    double loopSeconds = 0;
    double room = 0; // how much reverberation is mixed in
};

} // namespace qb::synth

#pragma once

#include "engine/core/Global.h"

#include <string_view>

namespace qb {

// How the rules and the centre play a sound by its name. Until somebody serves it, they are silent.
class Sounds {
public:
    static void Play(std::string_view soundName)
    {
        if (Sounds* sounds = Port<Sounds>::Find())
            sounds->PlaySound(soundName, false, 1);
    }

    // For the frequent sounds that have a pool of their own.
    static void PlayLow(std::string_view soundName)
    {
        if (Sounds* sounds = Port<Sounds>::Find())
            sounds->PlayLowSound(soundName, false, 1);
    }

    // With `constraint` the sound plays even when the player has turned sounds off.
    virtual void PlaySound(std::string_view soundName, bool constraint, float volume) = 0;
    virtual void PlayLowSound(std::string_view soundName, bool constraint, float volume) = 0;

protected:
    ~Sounds() = default;
};

} // namespace qb

#pragma once

#include "engine/core/Global.h"

#include <string_view>

namespace qb {

// How everything plays a short sound, by its name: `Sounds::Play("sound_ui_click")`. The player's sound switch
// applies, and before the first view nothing is heard.
class Sounds {
public:
    static void Play(std::string_view soundName)
    {
        if (Sounds* sounds = Port<Sounds>::Find())
            sounds->PlaySound(soundName, false, 1);
    }

    // For the frequent sounds of the centre, which have voices of their own and so never crowd out the others.
    static void PlayLow(std::string_view soundName)
    {
        if (Sounds* sounds = Port<Sounds>::Find())
            sounds->PlayLowSound(soundName, false, 1);
    }

    // With `constraint` the sound plays even while the switch is off.
    virtual void PlaySound(std::string_view soundName, bool constraint, float volume) = 0;
    virtual void PlayLowSound(std::string_view soundName, bool constraint, float volume) = 0;

protected:
    ~Sounds() = default;
};

} // namespace qb

#pragma once

#include "engine/audio/AudioVoice.h"

namespace qb {

// A fixed number of voices for short sounds.
class SoundPool {
public:
    explicit SoundPool(std::size_t size) : voices(size) {}

    // Plays on the last idle voice. When all are busy the sound is dropped and the answer is false.
    bool Play(std::string_view path, float volume = 1)
    {
        for (auto voice = voices.rbegin(); voice != voices.rend(); ++voice) {
            if (!voice->IsPlaying()) {
                voice->SetVolume(volume);
                voice->Play(path);
                return true;
            }
        }
        return false;
    }

private:
    std::vector<AudioVoice> voices;
};

} // namespace qb

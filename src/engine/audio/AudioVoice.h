#pragma once

#include "engine/audio/Audio.h"

#include <optional>

namespace qb {

// Plays one clip at a time, such as the music. Whether it is still playing is reckoned in game time, so the game
// takes the same course with and without a device.
class AudioVoice {
public:
    enum class Kind {
        sound, // holds each clip in memory once it has played it, ready to start at once
        music, // streams its clip from the file while it plays it, and holds nothing once it has stopped; only one
    };

    explicit AudioVoice(Kind kind = Kind::sound);
    AudioVoice(const AudioVoice&) = delete;
    ~AudioVoice();

    // Both start from the clip's beginning, in place of what was playing.
    void Play(std::string_view path) { Start(path, false); }
    void Loop(std::string_view path) { Start(path, true); }
    void Stop();
    void Pause();
    // Goes on from where it was paused; does nothing otherwise.
    void Resume();
    bool IsPlaying() const;

    float Volume() const { return volume; }
    // From 0 to 1. It ends a fade.
    void SetVolume(float value);
    void FadeTo(float value, float seconds);

private:
    void Start(std::string_view path, bool loop);
    void ApplyVolume(float value);

    Audio& audio;
    int channel; // none for music
    float volume = 1;
    double endsAt = 0;
    std::optional<double> secondsLeftAtPause;
    Scope fade;
};

} // namespace qb

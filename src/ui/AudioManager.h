#pragma once

#include "core/ports/Sounds.h"
#include "engine/audio/SoundPool.h"

namespace qb {

// Plays the music and the short sounds, as the player's two switches allow. It outlives the view, so the music goes on
// through a restart. Most callers need only Sounds::Play.
class AudioManager final : public Singleton<AudioManager>, public Sounds {
public:
    // At the first view: finds the clips and their lengths, and follows the music switch. A piece of music is read
    // from its file only while it plays.
    void Init();
    bool IsInitialised() const { return initialised; }
    // At every later view: follows the new record's switch and scene. Music that is still the right one plays on.
    void InitEvent();

    void PlaySound(std::string_view soundName, bool constraint, float volume) override;
    void PlayLowSound(std::string_view soundName, bool constraint, float volume) override;

    // The scene's music, from its beginning.
    void PlayMusic();
    void StopMusic();
    // The same with a fade-in, if music is on.
    void RefreshMusic();
    // Pauses the music while the app is out of focus.
    void CheckMusic(bool focus);
    // The track that can be heard, or nothing.
    std::string_view PlayingMusic() const { return MusicAudioSource.IsPlaying() ? musicName : std::string_view(); }

private:
    friend Singleton;
    AudioManager() = default;

    static constexpr int POOL_SIZE = 5;
    static constexpr int POOL_SIZE_ADD_MONEY = 3;

    AudioVoice MusicAudioSource{AudioVoice::Kind::music};
    SoundPool SoundAudioSourcePool{POOL_SIZE};
    SoundPool SoundAudioSourceLowPool{POOL_SIZE_ADD_MONEY};
    // Empty while the music is stopped.
    std::string_view musicName;
    bool initialised = false;
    Scope process;
    Scope load;
};

} // namespace qb

/*
 * Runs one voice on two tracks: a clock in game time that decides IsPlaying, and mixer calls that
 * are made only while a device is open. The channel number picks the mixer's side, with noChannel
 * standing for the music stream. Start, Pause and Resume keep the clock right even when nothing
 * can be heard.
 */
#include "engine/audio/AudioVoice.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

#include <SDL_mixer.h>

namespace qb {

namespace {

constexpr int noChannel = -1;

} // namespace

AudioVoice::AudioVoice(Kind kind) : audio(Audio::Get()), channel(kind == Kind::sound ? audio.ClaimChannel() : noChannel)
{
    if (kind == Kind::music)
        audio.ClaimStream();
}

AudioVoice::~AudioVoice()
{
    Stop();
    if (channel == noChannel)
        audio.isStreamClaimed = false;
    else
        audio.claimedChannels[channel] = false;
}

void AudioVoice::Start(std::string_view path, bool loop)
{
    Stop();
    Audio::Clip& clip = audio.ClipAt(path);
    if (clip.seconds == 0)
        return;
    endsAt = loop ? std::numeric_limits<double>::infinity() : Time::Now() + clip.seconds;
    // Sent again on each start, since a volume set before the device opened was only stored.
    ApplyVolume(volume);
    if (channel == noChannel)
        audio.StartStream(clip, loop);
    else
        audio.Start(channel, clip, loop);
}

void AudioVoice::Stop()
{
    endsAt = 0;
    secondsLeftAtPause.reset();
    if (channel == noChannel)
        audio.StopStream();
    else if (audio.isOpen)
        Mix_HaltChannel(channel);
}

void AudioVoice::Pause()
{
    if (!IsPlaying())
        return;
    // A 3-second clip begun at 10 and paused at 11 has 2 seconds left; resumed at 20, it ends at
    // 22. A loop has infinity left and stays endless.
    secondsLeftAtPause = endsAt - Time::Now();
    if (!audio.isOpen)
        return;
    if (channel == noChannel)
        Mix_PauseMusic();
    else
        Mix_Pause(channel);
}

void AudioVoice::Resume()
{
    if (!secondsLeftAtPause)
        return;
    endsAt = Time::Now() + *secondsLeftAtPause;
    secondsLeftAtPause.reset();
    if (!audio.isOpen)
        return;
    if (channel == noChannel)
        Mix_ResumeMusic();
    else
        Mix_Resume(channel);
}

bool AudioVoice::IsPlaying() const
{
    return !secondsLeftAtPause && Time::Now() < endsAt;
}

void AudioVoice::SetVolume(float value)
{
    fade.Clear();
    ApplyVolume(value);
}

void AudioVoice::FadeTo(float value, float seconds)
{
    fade.Clear();
    // The tween calls ApplyVolume, not SetVolume, which would clear the scope that the fade runs
    // in.
    tween::Value(fade, volume, value, seconds, [this](float faded) { ApplyVolume(faded); });
}

void AudioVoice::ApplyVolume(float value)
{
    volume = std::clamp(value, 0.f, 1.f);
    if (!audio.isOpen)
        return;
    const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    if (channel == noChannel)
        Mix_VolumeMusic(level);
    else
        Mix_Volume(channel, level);
}

} // namespace qb

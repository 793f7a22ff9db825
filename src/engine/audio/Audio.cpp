/*
 * Keeps clips by resource path and drives the SDL mixer for the voices. ClipAt finds a clip's file
 * and length without needing a device, because AudioVoice reckons playing time from that length.
 * Start decodes a short sound whole and keeps it in the clip, while StartStream holds one open
 * file. Voices claim channels whether or not a device is open: OpenDevice allocates those claimed
 * before it, ClaimChannel those that follow. Both ways of starting raise `played`, even in
 * silence.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <stdexcept>

namespace qb {
namespace {

// The form in which the synthesiser writes every clip. The mixer runs in it too, so that loops keep their seams.
constexpr int sampleRate = 44100;
constexpr int speakers = 2;
constexpr int bytesPerSecond = sampleRate * speakers * sizeof(std::int16_t);
constexpr std::uintmax_t waveHeaderBytes = 44;

constexpr int bufferedSamples = 1024;

// The length of a clip's file, or 0 when it cannot be read.
double SecondsOf(const std::filesystem::path& file)
{
    if (file.extension() == ".wav") {
        // The header's fields are not read, so the length is right only for 16-bit stereo at the
        // mixer's rate. A file of 352844 bytes lasts (352844 - 44) / 176400 = 2 seconds.
        std::error_code error;
        const std::uintmax_t bytes = std::filesystem::file_size(file, error);
        return error || bytes <= waveHeaderBytes ? 0 : static_cast<double>(bytes - waveHeaderBytes) / bytesPerSecond;
    }
    // Only the headers and the last page are read.
    OggVorbis_File vorbis;
    if (ov_fopen(file.c_str(), &vorbis) != 0)
        return 0;
    // Both values are taken before ov_clear, which frees what ov_info points to. A failed total is
    // negative and ends as length 0.
    const ogg_int64_t samples = ov_pcm_total(&vorbis, -1);
    const long rate = ov_info(&vorbis, -1)->rate;
    ov_clear(&vorbis);
    return samples > 0 ? static_cast<double>(samples) / rate : 0;
}

} // namespace

Audio::~Audio()
{
    if (!isOpen)
        return;
    // Music and chunks are freed while the mixer is still open, before the calls that shut it
    // down.
    StopStream();
    for (const auto& [path, clip] : clips)
        Mix_FreeChunk(clip.samples);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::OpenDevice()
{
    if (isOpen || Engine::Get().Options().headless)
        return isOpen;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    isOpen = hasDriver && Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, speakers, bufferedSamples, nullptr, 0) == 0;
    if (isOpen) {
        if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
            Log::Warning("Playing without music: {}", Mix_GetError());
        // Voices may have claimed channels before the device opened; with no claims yet, one
        // channel is still allocated.
        Mix_AllocateChannels(std::max(static_cast<int>(claimedChannels.size()), 1));
    } else {
        Log::Warning("Playing without sound: {}", SDL_GetError());
        if (hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return isOpen;
}

Audio::Clip& Audio::ClipAt(std::string_view path)
{
    if (const auto known = clips.find(path); known != clips.end())
        return known->second;
    // The entry is made before the file is looked for, so a missing clip is found in the map next
    // time and not logged again. Map nodes do not move, so the reference outlasts later
    // insertions.
    Clip& clip = clips[std::string(path)];
    clip.path = path;
    const std::filesystem::path stem = Engine::Get().Options().assetFolder / "sounds" / path;
    for (const char* extension : {".ogg", ".wav"}) {
        clip.file = std::filesystem::path(stem) += extension;
        if (std::filesystem::exists(clip.file))
            break;
    }
    clip.seconds = SecondsOf(clip.file);
    if (clip.seconds == 0)
        Log::Error("There is no sound {}", path);
    return clip;
}

// Takes the lowest free channel: with {true, false, true} claimed the answer is 1, and with all
// three taken the list grows and the answer is 3.
int Audio::ClaimChannel()
{
    const auto channel = std::find(claimedChannels.begin(), claimedChannels.end(), false) - claimedChannels.begin();
    if (channel == std::ssize(claimedChannels)) {
        claimedChannels.push_back(true);
        if (isOpen)
            Mix_AllocateChannels(static_cast<int>(claimedChannels.size()));
    }
    claimedChannels[channel] = true;
    return static_cast<int>(channel);
}

void Audio::ClaimStream()
{
    if (isStreamClaimed)
        throw std::logic_error("The mixer streams for one voice only");
    isStreamClaimed = true;
}

void Audio::Start(int channel, Clip& clip, bool loop)
{
    if (isOpen) {
        if (!clip.samples)
            clip.samples = Mix_LoadWAV(clip.file.c_str());
        if (!clip.samples || Mix_PlayChannel(channel, clip.samples, loop ? -1 : 0) < 0)
            Log::Error("The sound {} cannot be played: {}", clip.path, Mix_GetError());
    }
    played.Raise(clip.path);
}

void Audio::StartStream(Clip& clip, bool loop)
{
    StopStream();
    if (isOpen) {
        stream = Mix_LoadMUS(clip.file.c_str());
        // Mix_PlayMusic counts plays where Mix_PlayChannel counts repeats, so playing once is 1
        // here and 0 there.
        if (!stream || Mix_PlayMusic(stream, loop ? -1 : 1) < 0)
            Log::Error("The music {} cannot be played: {}", clip.path, Mix_GetError());
    }
    played.Raise(clip.path);
}

void Audio::StopStream()
{
    // Without a device the stream stays null, so no mixer call is made.
    if (!stream)
        return;
    Mix_HaltMusic();
    Mix_FreeMusic(stream);
    stream = nullptr;
}

} // namespace qb

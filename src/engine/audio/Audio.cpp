#include "engine/audio/Audio.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace qb {
namespace {

// The form in which the synthesiser writes every clip. The mixer runs in it too, so that loops keep their seams.
constexpr int sampleRate = 44100;
constexpr int speakers = 2;
constexpr int bytesPerSecond = sampleRate * speakers * sizeof(std::int16_t);
constexpr std::uintmax_t headerBytes = 44;

constexpr int bufferedSamples = 1024;

std::filesystem::path FileOf(std::string_view path)
{
    return Engine::Get().Options().assetFolder / "sounds" / (std::string(path) + ".wav");
}

} // namespace

Audio::~Audio()
{
    if (!isOpen)
        return;
    for (const auto& [path, clip] : clips)
        Mix_FreeChunk(clip.samples);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::OpenDevice()
{
    if (isOpen || Engine::Get().Options().headless)
        return isOpen;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    isOpen = hasDriver && Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, speakers, bufferedSamples, nullptr, 0) == 0;
    if (isOpen) {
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
    Clip& clip = clips[std::string(path)];
    clip.path = path;
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(FileOf(path), error);
    if (error || bytes <= headerBytes)
        Log::Error("There is no sound {}", path);
    else
        clip.seconds = static_cast<double>(bytes - headerBytes) / bytesPerSecond;
    return clip;
}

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

void Audio::Start(int channel, Clip& clip, bool loop)
{
    if (isOpen) {
        if (!clip.samples)
            clip.samples = Mix_LoadWAV(FileOf(clip.path).c_str());
        if (!clip.samples || Mix_PlayChannel(channel, clip.samples, loop ? -1 : 0) < 0)
            Log::Error("The sound {} cannot be played: {}", clip.path, Mix_GetError());
    }
    played.Raise(clip.path);
}

} // namespace qb

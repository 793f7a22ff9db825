#pragma once

#include "engine/core/Global.h"
#include "engine/reactive/Event.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace qb {

// The clips and the sound device. Until the host opens a device, or when there is none, the voices behave just the
// same and nothing is heard.
class Audio {
public:
    struct Clip {
        std::string path;
        std::filesystem::path file;
        double seconds = 0;
        Mix_Chunk* samples = nullptr; // loaded when a voice of short sounds first plays it, and kept
    };

    Audio() = default;
    Audio(const Audio&) = delete;
    ~Audio();

    static Audio& Get() { return Global<Audio>(); }

    // Answers whether sound can be heard. A headless engine never opens a device.
    bool OpenDevice();

    // The clip built from assets/sounds/<resource path>.score: music as .ogg, an effect as .wav. A missing one is
    // reported once, and has no length.
    const Clip& Load(std::string_view path) { return ClipAt(path); }

    // The resource path of each clip that a voice begins to play.
    Event<std::string> played;

private:
    friend class AudioVoice;

    Clip& ClipAt(std::string_view path);
    int ClaimChannel();
    void ClaimStream();
    void Start(int channel, Clip& clip, bool loop);
    // The one voice that streams plays its clip from the file, so that only what is about to be heard is in memory;
    // the file is open from the start until the stop.
    void StartStream(Clip& clip, bool loop);
    void StopStream();

    std::map<std::string, Clip, std::less<>> clips;
    std::vector<bool> claimedChannels;
    bool isStreamClaimed = false;
    _Mix_Music* stream = nullptr;
    bool isOpen = false;
};

} // namespace qb

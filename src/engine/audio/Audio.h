#pragma once

#include "engine/core/Global.h"
#include "engine/reactive/Event.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace qb {

// The clips and the sound device. Until the host opens a device, or when there is none, the voices behave just the
// same and nothing is heard.
class Audio {
public:
    struct Clip {
        std::string path;
        double seconds = 0;
        Mix_Chunk* samples = nullptr; // loaded when it is first heard
    };

    Audio() = default;
    Audio(const Audio&) = delete;
    ~Audio();

    static Audio& Get() { return Global<Audio>(); }

    // Answers whether sound can be heard. A headless engine never opens a device.
    bool OpenDevice();

    // The clip built from assets/sounds/<resource path>.score. A missing one is reported once, and has no length.
    const Clip& Load(std::string_view path) { return ClipAt(path); }

    // The resource path of each clip that a voice begins to play.
    Event<std::string> played;

private:
    friend class AudioVoice;

    Clip& ClipAt(std::string_view path);
    int ClaimChannel();
    void Start(int channel, Clip& clip, bool loop);

    std::map<std::string, Clip, std::less<>> clips;
    std::vector<bool> claimedChannels;
    bool isOpen = false;
};

} // namespace qb

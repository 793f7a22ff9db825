/*
 * Loads the short clips in advance, plays them through two pools, and keeps one looping music
 * voice in step with the music switch and the scene. Init does the one-time work and ends in
 * InitEvent, which can run again for a new record. The name of the track last started is what
 * decides whether switching music on resumes it or starts another.
 */
#include "ui/AudioManager.h"

#include "core/data/DataManager.h"
#include "economy/events/EventSceneManager.h"
#include "engine/core/Log.h"

#include <array>
#include <cctype>
#include <span>

namespace qb {
namespace {

constexpr std::array SoundList{"bgm",
                               "bgm_event1",
                               "bgm_event2",
                               "sound_add_conveyor_terminal",
                               "sound_add_few_gems",
                               "sound_add_many_gems",
                               "sound_add_much_cash",
                               "sound_btn_popup_close",
                               "sound_btn_popup_open",
                               "sound_collect_free_cash",
                               "sound_packer_reach_milestone",
                               "sound_ui_add_cash",
                               "sound_ui_add_gem",
                               "sound_ui_click",
                               "sound_ui_upgrade_gen",
                               "sound_switch_gen",
                               "sound_add_conveyor_terminal_out",
                               "sound_add_new_gen",
                               "sound_open_box",
                               "sound_open_box_flying_card",
                               "sound_ui_card_upgrade",
                               "luckySpinAward",
                               "luckySpinBegin",
                               "luckySpinStop",
                               "start_making_coffee",
                               "end_making_ding",
                               "drink_coffee",
                               "flip_card"};
constexpr std::array LowSoundList{"sound_add_cash_gen"};

constexpr float musicFadeSeconds = 2;

// Lower-cases the name, so "luckySpinAward" gives "Quellbrook/Sound/luckyspinaward". Loading and
// playing both go through here and so agree on the path. The letter is an unsigned char because
// std::tolower is undefined for negative values.
std::string ClipPath(std::string_view name)
{
    std::string path = "Quellbrook/Sound/";
    for (const unsigned char letter : name)
        path += static_cast<char>(std::tolower(letter));
    return path;
}

// The music of the scene that the record is in, which during a switch is already the coming one. An event with no
// music of its own has that of the main scene.
std::string_view SceneMusic()
{
    const auto& record = DataManager::Instance().mainUserData;
    if (!record || record->current_scene == SceneType::MainScene)
        return "bgm";
    const int theme = EventSceneManager::ResourceId();
    return theme == 1 ? "bgm_event1" : theme == 2 ? "bgm_event2" : "bgm";
}

bool IsMusicOn()
{
    return DataManager::Instance().musicToggle.Get();
}

// With `constraint` set the sound ignores the player's sound switch. A clip that the pool does not
// play costs a warning and nothing more.
void PlayOn(SoundPool& pool, std::string_view soundName, bool constraint, float volume)
{
    if (!constraint && !DataManager::Instance().soundToggle.Get())
        return;
    if (!pool.Play(ClipPath(soundName), volume))
        Log::Warning("AudioSource is null:{}", soundName);
}

} // namespace

void AudioManager::Init()
{
    initialised = true;
    // Held by `process` and not by `load`, which InitEvent clears each time it runs.
    Port<Sounds>::Provide(process, *this);
    // The two arrays differ in length and therefore in type; as spans they can share one loop.
    for (const auto& list : {std::span<const char* const>(SoundList), std::span<const char* const>(LowSoundList)}) {
        for (const char* name : list) {
            Log::Info("LoadName{}", name);
            Audio::Get().Load(ClipPath(name));
        }
    }
    InitEvent();
}

void AudioManager::InitEvent()
{
    // Drops the earlier subscription first, or a second call would leave two handlers answering
    // the same switch.
    load.Clear();
    // Switching off empties musicName, so switching on again finds a different name and starts the
    // track from its beginning. If the name still matches the scene, the voice is only resumed and
    // keeps its place.
    DataManager::Instance().musicToggle.Subscribe(load, [this](bool on) {
        if (!on)
            StopMusic();
        else if (musicName != SceneMusic())
            PlayMusic();
        else
            MusicAudioSource.Resume();
    });
}

void AudioManager::PlaySound(std::string_view soundName, bool constraint, float volume)
{
    PlayOn(SoundAudioSourcePool, soundName, constraint, volume);
}

void AudioManager::PlayLowSound(std::string_view soundName, bool constraint, float volume)
{
    PlayOn(SoundAudioSourceLowPool, soundName, constraint, volume);
}

// Does not look at the music switch; the callers here check it first.
void AudioManager::PlayMusic()
{
    // A view is enough here, since SceneMusic returns only string literals, which live as long as
    // the program.
    musicName = SceneMusic();
    MusicAudioSource.Loop(ClipPath(musicName));
}

void AudioManager::StopMusic()
{
    musicName = {};
    MusicAudioSource.Stop();
}

void AudioManager::RefreshMusic()
{
    if (!IsMusicOn())
        return;
    // Silenced before the track starts, so that its first moment is not heard at full volume ahead
    // of the fade.
    MusicAudioSource.SetVolume(0);
    PlayMusic();
    MusicAudioSource.FadeTo(1, musicFadeSeconds);
}

void AudioManager::CheckMusic(bool focus)
{
    // With music off, regaining focus must not wake the voice.
    if (!IsMusicOn())
        return;
    if (focus)
        MusicAudioSource.Resume();
    else
        MusicAudioSource.Pause();
}

} // namespace qb

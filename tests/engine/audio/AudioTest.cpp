/*
 * Plays sounds through voices and a pool, first without an audio device and then on SDL's dummy
 * driver, where the state of SDL_mixer itself can be asked. Most tests move on with RunSeconds and
 * then check a fade, a pause or an end. The last one waits in real time instead, while Hear
 * gathers the mixed output, and compares that sample by sample with the decoded file.
 */
#include "engine/audio/SoundPool.h"
#include "support/EngineTest.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace qb {
namespace {

constexpr std::string_view music = "Quellbrook/Sound/bgm";
constexpr std::string_view ding = "Quellbrook/Sound/end_making_ding";

class AudioTest : public EngineTest {
protected:
    // The hint belongs to the whole process, so a driver chosen here would otherwise carry over
    // into later tests.
    ~AudioTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    bool OpenDevice(const char* driver)
    {
        // SDL reads the hint when its audio starts, so it is set before the device is opened. The
        // override priority beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        options.headless = false;
        RestartEngine();
        return Audio::Get().OpenDevice();
    }
};

TEST_F(AudioTest, PoolDropsSoundsWhileEveryVoiceIsBusy)
{
    EXPECT_FALSE(Audio::Get().OpenDevice());
    std::vector<std::string> heard;
    Audio::Get().played.Subscribe(scope, [&](const std::string& path) { heard.push_back(path); });
    SoundPool pool(2);
    EXPECT_TRUE(pool.Play(ding));
    EXPECT_TRUE(pool.Play(ding));
    // Stops 0.1 seconds short of the end, when both voices are still busy. The 0.2 seconds further
    // down lead 0.1 seconds past it, and a voice is free again.
    RunSeconds(Audio::Get().Load(ding).seconds - 0.1);
    EXPECT_FALSE(pool.Play(ding));
    RunSeconds(0.2);
    EXPECT_TRUE(pool.Play(ding));
    // Four plays were asked for but three are announced: the refused one does not reach the
    // subscribers.
    EXPECT_THAT(heard, testing::ElementsAre(ding, ding, ding));

    pool.Play("Quellbrook/Sound/nothing");
    ExpectError("no sound Quellbrook/Sound/nothing");
}

TEST_F(AudioTest, WithoutADeviceAVoiceStillKeepsItsPlace)
{
    EXPECT_FALSE(OpenDevice("no-such-driver"));
    AudioVoice voice;
    voice.Play(ding);
    voice.Pause();
    // The sound is shorter than these five seconds, as the second wait shows. If its time ran on
    // during the pause, nothing would be left to resume.
    RunSeconds(5);
    EXPECT_FALSE(voice.IsPlaying());
    voice.Resume();
    EXPECT_TRUE(voice.IsPlaying());
    RunSeconds(5);
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(AudioTest, SoundsFadePauseAndStopOnTheDevice)
{
    ASSERT_TRUE(OpenDevice("dummy"));
    SDL_Delay(2); // the mixer marks a channel paused with the milliseconds since it started, which must not be 0
    AudioVoice voice;
    voice.Loop(ding);
    voice.SetVolume(0);
    voice.FadeTo(1, 2);
    RunSeconds(1);
    // Halfway through, the fade stands at 3/4, or 96 of 128, where a straight one would be at 64:
    // it starts fast and slows down. The -1 asks for the volume without setting it.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME * 3 / 4);
    voice.Pause();
    EXPECT_TRUE(Mix_Paused(0));
    voice.Resume();
    // Mix_Playing also counts a paused channel as playing, so both questions are needed.
    EXPECT_TRUE(Mix_Playing(0) && !Mix_Paused(0));
    voice.Stop();
    // Resuming takes back a pause only; a stopped voice stays silent.
    voice.Resume();
    EXPECT_FALSE(Mix_Playing(0) || voice.IsPlaying());
}

TEST_F(AudioTest, MusicStreamsFadesPausesAndStopsOnTheDevice)
{
    ASSERT_TRUE(OpenDevice("dummy"));
    AudioVoice voice(AudioVoice::Kind::music);
    EXPECT_THROW(AudioVoice(AudioVoice::Kind::music), std::logic_error) << "the mixer streams one piece at a time";
    voice.Loop(music);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(-1), 0) << "music takes no channel of the short sounds";
    voice.SetVolume(0);
    voice.FadeTo(1, 2);
    RunSeconds(1);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME * 3 / 4);
    voice.Pause();
    EXPECT_TRUE(Mix_PausedMusic());
    voice.Resume();
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());

    // Another piece takes the place of the first, at the volume the voice has.
    voice.Loop("Quellbrook/Sound/bgm_event1");
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME * 3 / 4);
    // With a null pointer the mixer tells the type of the music now playing.
    EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_OGG);

    voice.Stop();
    voice.Resume();
    EXPECT_FALSE(Mix_PlayingMusic() || voice.IsPlaying());
}

// What the device is given, as the mixer hands it over.
std::mutex heardLock;
// Hear adds to this on the audio thread while the test searches it, so both hold heardLock as long
// as the hook is set.
std::vector<std::int16_t> heard;

void Hear(void*, Uint8* bytes, int length)
{
    const std::lock_guard lock(heardLock);
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    heard.insert(heard.end(), samples, samples + length / sizeof(std::int16_t));
}

TEST_F(AudioTest, MusicGoesRoundOnTheDeviceWithNothingLostOrAddedAtTheSeam)
{
    ASSERT_TRUE(OpenDevice("dummy"));
    const std::filesystem::path file = options.assetFolder / "sounds" / (std::string(music) + ".ogg");
    std::vector<std::int16_t> decoded;
    OggVorbis_File vorbis;
    ASSERT_EQ(ov_fopen(file.c_str(), &vorbis), 0);
    char bytes[4096];
    int section = 0;
    // ov_read gives the bytes it wrote, often fewer than asked for, then 0 at the end or a
    // negative number on failure; both end the loop. The arguments 0, 2, 1 ask for little-endian,
    // 16-bit, signed samples.
    for (long read; (read = ov_read(&vorbis, bytes, sizeof bytes, 0, 2, 1, &section)) > 0;) {
        const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
        decoded.insert(decoded.end(), samples, samples + read / sizeof(std::int16_t));
    }
    ov_clear(&vorbis);
    EXPECT_DOUBLE_EQ(Audio::Get().Load(music).seconds, double(decoded.size()) / 2 / 44100);

    AudioVoice voice(AudioVoice::Kind::music);
    voice.Loop(music);
    Mix_SetMusicPosition(Audio::Get().Load(music).seconds - 0.25);
    // The last tenth of a second of the piece, then at once the first tenth, just as decoded.
    constexpr long tenth = 2 * 4410;
    // 8820 samples are 4410 for each of the two channels, a tenth of a second at 44100 a second.
    const std::vector<std::int16_t> end(decoded.end() - tenth, decoded.end());
    // True once the last tenth has been heard and at least 17640 samples are there from its start
    // on, enough for the first tenth to follow it.
    const auto heardRound = [&] {
        const std::lock_guard lock(heardLock);
        const auto at = std::search(heard.begin(), heard.end(), end.begin(), end.end());
        return at != heard.end() && heard.end() - at >= 2 * tenth;
    };
    heard.clear();
    Mix_SetPostMix(Hear, nullptr);
    // Gives up after 100 waits of 50 milliseconds, about five seconds; the assertions below then
    // fail instead of the test hanging.
    for (int wait = 0; wait < 100 && !heardRound(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // With the hook removed nothing adds to the samples any more, so they are read below without
    // the lock.
    Mix_SetPostMix(nullptr, nullptr);
    voice.Stop();

    const auto at = std::search(heard.begin(), heard.end(), end.begin(), end.end());
    ASSERT_NE(at, heard.end()) << "the end of the piece was not heard as decoded";
    ASSERT_GE(heard.end() - at, 2 * tenth);
    EXPECT_TRUE(std::equal(decoded.begin(), decoded.begin() + tenth, at + tenth));
}

} // namespace
} // namespace qb

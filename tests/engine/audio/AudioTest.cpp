#include "engine/audio/SoundPool.h"
#include "support/EngineTest.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace qb {
namespace {

constexpr std::string_view music = "Quellbrook/Sound/bgm";
constexpr std::string_view ding = "Quellbrook/Sound/end_making_ding";

class AudioTest : public EngineTest {
protected:
    ~AudioTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    bool OpenDevice(const char* driver)
    {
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
    RunSeconds(Audio::Get().Load(ding).seconds - 0.1);
    EXPECT_FALSE(pool.Play(ding));
    RunSeconds(0.2);
    EXPECT_TRUE(pool.Play(ding));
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
    RunSeconds(5);
    EXPECT_FALSE(voice.IsPlaying());
    voice.Resume();
    EXPECT_TRUE(voice.IsPlaying());
    RunSeconds(5);
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(AudioTest, MusicFadesPausesAndStopsOnTheDevice)
{
    ASSERT_TRUE(OpenDevice("dummy"));
    AudioVoice voice;
    voice.Loop(music);
    voice.SetVolume(0);
    voice.FadeTo(1, 2);
    RunSeconds(1);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME * 3 / 4);
    voice.Pause();
    EXPECT_TRUE(Mix_Paused(0));
    voice.Resume();
    EXPECT_TRUE(Mix_Playing(0) && !Mix_Paused(0));
    voice.Stop();
    voice.Resume();
    EXPECT_FALSE(Mix_Playing(0) || voice.IsPlaying());
}

} // namespace
} // namespace qb

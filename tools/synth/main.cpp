#include "Mixdown.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

// Music is long, and is written compressed at a quality where nothing can be heard to be lost. An effect is short and
// is held in memory while the game runs, so it stays a wave that needs no decoding.
constexpr float musicQuality = 0.5f;

void Synthesise(const std::filesystem::path& scorePath, const std::filesystem::path& soundPath)
{
    std::ifstream text(scorePath);
    if (!text)
        throw std::runtime_error("it cannot be read");
    const qb::synth::Score score = qb::synth::Score::Read(text);
    const std::string wanted = score.Loops() ? ".ogg" : ".wav";
    if (soundPath.extension() != wanted)
        throw std::runtime_error((score.Loops() ? "music" : "an effect") + std::string(" is written as ") + wanted);
    const qb::synth::Mixdown mixdown(score);

    std::filesystem::create_directories(std::filesystem::absolute(soundPath).parent_path());
    std::ofstream sound(soundPath, std::ios::binary);
    if (score.Loops())
        mixdown.WriteVorbis(sound, musicQuality);
    else
        mixdown.WriteWave(sound);
    if (!sound.flush())
        throw std::runtime_error(soundPath.string() + " cannot be written");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: quellbrook-synth SCORE SOUND\n"
                     "Music that loops is written as Ogg Vorbis (SOUND.ogg), an effect as a wave (SOUND.wav).\n";
        return 2;
    }
    try {
        Synthesise(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}

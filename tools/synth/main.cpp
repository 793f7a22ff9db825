#include "Mixdown.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

void Synthesise(const std::filesystem::path& scorePath, const std::filesystem::path& wavePath)
{
    std::ifstream text(scorePath);
    if (!text)
        throw std::runtime_error("it cannot be read");
    const qb::synth::Mixdown mixdown(qb::synth::Score::Read(text));

    std::filesystem::create_directories(std::filesystem::absolute(wavePath).parent_path());
    std::ofstream wave(wavePath, std::ios::binary);
    mixdown.WriteWave(wave);
    if (!wave.flush())
        throw std::runtime_error(wavePath.string() + " cannot be written");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: quellbrook-synth SCORE WAVE\n";
        return 2;
    }
    try {
        Synthesise(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}

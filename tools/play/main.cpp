/*
 * Runs the game without a window and drives it by text commands from a script or standard input,
 * answering in JSON on standard output. The options fix the seed, date, screen and data folder
 * before the engine is made; then the game starts, from a record if one is named, and the commands
 * run until the input ends or one in a script fails. Such a failure, like an exception, ends in
 * exit code 1.
 */
#include "app/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/system/Desktop.h"
#include "play/Command.h"
#include "play/SampleRecord.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>

namespace qb::play {
namespace {

// The seed is the same from run to run unless given, but the date is not, so a run that is to be
// repeated needs --now too.
struct Options {
    std::string data;
    std::string save;
    std::uint64_t seed = 1;
    std::string size = "540x960";
    std::int64_t now = std::time(nullptr);
    std::string locale;
    std::string script;
};

glm::ivec2 ParseSize(const std::string& text)
{
    constexpr int largest = 4096;
    // The field width stops a longer number early: "12345x960" is read as 1234, finds a 5 in place
    // of the x, and is refused.
    glm::ivec2 size;
    if (std::sscanf(text.c_str(), "%4dx%4d", &size.x, &size.y) != 2 || clamp(size, 1, largest) != size)
        throw std::invalid_argument("--size must be like 540x960");
    return size;
}

// Answers whether every command succeeded.
bool RunCommands(Player& player, std::istream& input, bool stopAtFailure)
{
    for (std::string line; std::getline(input, line);) {
        if (Command::IsComment(line))
            continue;
        const Json reply = Command::Run(player, line);
        // Flushed after each reply, so that a program that drives this through a pipe can read it
        // before sending the next command.
        std::cout << reply.Dump() << std::endl;
        if (stopAtFailure && !reply["ok"].AsBool()) {
            Log::Warning("The script stops at: {}", line);
            return false;
        }
    }
    return true;
}

bool Play(const Options& options)
{
    // Declared before the engine, so that it is destroyed after it. It stays empty when a data
    // folder is named.
    std::optional<TemporaryFolder> temporary;
    const std::filesystem::path data = options.data.empty() ? temporary.emplace().Path().string() : options.data;
    std::error_code reportedByTheGame;
    std::filesystem::create_directories(data, reportedByTheGame);

    SimulatedClock clock(options.now);
    Engine engine(clock, {.dataFolder = data, .seed = options.seed, .screenSize = ParseSize(options.size)});
    if (!options.locale.empty())
        Desktop::Locale() = DeviceLocale::Parse(options.locale);
    StartGame();
    if (!options.save.empty())
        StartFromRecord(options.save);

    Player player(clock);
    std::ifstream script(options.script);
    // Typed commands may fail and the session goes on, so only a script can make this false.
    const bool passed =
        options.script.empty() ? RunCommands(player, std::cin, false) : RunCommands(player, script, true);
    engine.Quit();
    return passed;
}

} // namespace
} // namespace qb::play

int main(int argc, char** argv)
{
    qb::play::Options options;
    CLI::App app("Plays Quellbrook with no window, on a simulated clock. See docs/play.md for the commands.");
    app.add_option("--data", options.data, "The data folder (default: a temporary one)");
    app.add_option("--save", options.save, "Start from this record")->check(CLI::ExistingFile);
    app.add_option("--seed", options.seed, "The seed of the game's chance");
    app.add_option("--size", options.size, "The screen in pixels")->capture_default_str();
    // The upper bound also catches a date given in milliseconds, which today is above
    // 1'700'000'000'000.
    app.add_option("--now", options.now, "The date in Unix seconds (default: now)")
        ->check(CLI::Range(std::int64_t{0}, std::int64_t{200'000'000'000}));
    app.add_option("--locale", options.locale, "The device's language, as \"ar\" or \"pt_BR\" (default: en_US)");
    app.add_option("script", options.script, "Commands, one a line (default: standard input)")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    try {
        return qb::play::Play(options) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

/*
 * Launches, drives and closes the game by text commands, each run on the engine that the base
 * class steps.
 */
#include "support/GameTest.h"

#include "app/Game.h"
#include "play/SampleRecord.h"

#include <sstream>

namespace qb {

void GameTest::Launch(std::string_view save)
{
    StartGame();
    if (!save.empty())
        play::StartFromRecord(save);
    Play("ready");
}

void GameTest::CloseGame()
{
    engine->Quit();
    RestartEngine();
}

Json GameTest::Play(std::string_view commands)
{
    Json reply;
    std::istringstream lines{std::string(commands)};
    for (std::string line; std::getline(lines, line);) {
        if (play::Command::IsComment(line))
            continue;
        reply = play::Command::Run(player, line);
        // The first failure throws with its line and error, so later lines are not run.
        if (!reply["ok"].AsBool())
            throw std::runtime_error(line + ": " + reply["error"].AsString());
    }
    return reply;
}

} // namespace qb

#pragma once

#include "play/Command.h"
#include "support/EngineTest.h"

namespace qb {

// A test that plays the real game with the driver's commands, and can look at its managers in between.
class GameTest : public EngineTest {
protected:
    // Starts the game on the test's data folder, from a sample record if one is named, and plays until it is ready.
    void Launch(std::string_view save = {});
    // Closes the game as closing the window does, and leaves a new engine on the same folder, ready for Launch.
    void CloseGame();

    // Carries out the commands, one a line, and gives the last reply. A failure ends the test.
    Json Play(std::string_view commands);
    // Answers whether one command succeeds.
    bool Tries(std::string_view command) { return play::Command::Run(player, command)["ok"].AsBool(); }

    play::Player player{clock};
};

} // namespace qb

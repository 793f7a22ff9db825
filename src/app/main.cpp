/*
 * Opens the window, builds the engine with the window's size and a seed taken from the clock,
 * starts the game and stays in the window's loop until it ends. An exception that gets this far is
 * printed to stderr and gives exit code 1.
 */
#include "app/Game.h"
#include "core/data/AppScreen.h"
#include "engine/core/Log.h"
#include "engine/host/WindowHost.h"

#include <cstdio>

int main()
{
    using namespace qb;
    try {
        Log::PrintFrom(LogLevel::Warning);
        WindowHost window("Quellbrook", {AppScreen::DefaultWidth, AppScreen::DefaultHeight});
        SystemClock clock;
        Engine engine(clock, {.dataFolder = WindowHost::UserDataFolder("quellbrook"),
                              .seed = static_cast<std::uint64_t>(clock.UtcTicks()),
                              .screenSize = window.ScreenSize(),
                              .headless = false});
        StartGame();
        window.Run(engine);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quellbrook: %s\n", error.what());
        return 1;
    }
}

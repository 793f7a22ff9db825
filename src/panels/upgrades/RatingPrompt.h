#pragma once

namespace qb {

// Asks, after a moment, whether the player likes the game, and leads on to the store or to the help desk.
void StartRatingPrompt();

} // namespace qb

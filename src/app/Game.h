#pragma once

namespace qb {

// Sets the game up on the running engine: the stand-ins for the phone's SDK and the servers, and the first scene.
// Everything else follows from the frames.
void StartGame();

} // namespace qb

#pragma once

namespace qb {

// Makes the game's SDK behaviours, which then live as long as the process. The app calls it as it starts, so that they
// are listening before the device has anything to say.
void InitSDK();

} // namespace qb

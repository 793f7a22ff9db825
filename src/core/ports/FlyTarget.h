#pragma once

namespace qb {

// The kind of reward that a fly-in shows, and with it the HUD icon that it flies to.
enum class FlyTarget { None = -1, Gold, Gem, Box1, Box2, Card };

} // namespace qb

#pragma once

namespace qb {

// Turns frames into whole seconds. It answers true once a frame at most, so a long frame is worked off over the next.
class SecondTicker {
public:
    bool Advance(float deltaTime)
    {
        tick += deltaTime;
        if (tick < 1)
            return false;
        tick -= 1;
        return true;
    }

private:
    float tick = 0;
};

} // namespace qb

#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace qb {

// What a particle system gives off. Lengths are in its object's own units, and times in seconds.
//
//     ParticleEffect{.sprite = coin, .burst = 12, .speed = {300, 600}, .gravity = 900, .size = {40, 60}}
struct ParticleEffect {
    // Each particle takes its own value from between the two.
    struct Range {
        Range(float both) : min(both), max(both) {}
        Range(float min, float max) : min(min), max(max) {}

        float min;
        float max;
    };

    std::string sprite; // a resource path; with none, particles are plain squares

    // One pass gives off `burst` particles at once, and `rate` a second for `duration`.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loops = false;
    bool playsOnEnable = false;
    // Particles stay behind when the object moves on.
    bool trails = false;

    Range life = 1;
    // They start within `radius` of the object, and fly off within `spread` degrees of `direction`.
    float radius = 0;
    Vec3 direction{0, 1, 0};
    float spread = 180;
    Range speed = 0;
    // The rate at which that speed is lost: at 3, a third of it is left after about a third of a second.
    float drag = 0;
    float gravity = 0;

    Range size = 1; // the sprite's width
    float endScale = 1;
    Range spin = 0; // degrees a second; spinning particles start at any angle

    std::vector<Color> colors{Color::White()}; // each particle takes one
    Color endTint = Color::White();
    // The shares of its life over which a particle appears and disappears.
    float fadeIn = 0.05f;
    float fadeOut = 0.35f;
    bool additive = false;
};

} // namespace qb

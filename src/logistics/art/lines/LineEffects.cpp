/*
 * Describes four bursts of particles as plain values, for a particle system such as the one in
 * LineItem to play. The initialisers must keep the order of ParticleEffect's fields, and a field
 * left out keeps its default.
 */
#include "logistics/art/lines/LineEffects.h"

namespace qb::art {
namespace {

constexpr const char* coin = "Quellbrook/Images/Icons/gold";
constexpr const char* sparkle = "Quellbrook/Images/Theme/sparkle";
constexpr const char* puff = "Quellbrook/Images/Theme/circle";

} // namespace

// At speeds of 6 to 9, a gravity of 22 ends a coin's rise within 9 / 22 = 0.41 s, before its
// shortest life of 0.55 s is over, so it is seen falling again.
ParticleEffect EarningEffect()
{
    return {.sprite = coin,
            .burst = 4,
            .life = {0.55f, 0.75f},
            .spread = 35,
            .speed = {6, 9},
            .gravity = 22,
            .size = {0.7f, 0.95f},
            .spin = {-200, 200}};
}

ParticleEffect LevelUpEffect()
{
    return {.sprite = sparkle,
            .burst = 7,
            .life = {0.5f, 0.8f},
            .radius = 0.9f,
            .spread = 12,
            .speed = {3, 6},
            .size = {0.8f, 1.3f},
            .endScale = 0.3f,
            .colors = {Color::Hex(0x35e08a), Color::Hex(0x4db8ff), Color::White()}};
}

ParticleEffect BornEffect()
{
    return {.sprite = puff,
            .burst = 10,
            .life = {0.4f, 0.6f},
            .radius = 0.5f,
            .speed = {3, 6},
            .drag = 4,
            .size = {1, 1.6f},
            .endScale = 0.2f};
}

ParticleEffect LineUpgradeEffect()
{
    return {.sprite = sparkle,
            .burst = 14,
            .life = {0.5f, 0.9f},
            .radius = 2.4f,
            .spread = 60,
            .speed = {6, 12},
            .drag = 3,
            .size = {1, 2},
            .endScale = 0.2f,
            .spin = {-120, 120},
            .colors = {Color::Hex(0xffc83d), Color::Hex(0xffe9a0), Color::White()}};
}

} // namespace qb::art

/*
 * Supplies the backdrop, rays, flash and particle burst as widgets for a show to place and
 * animate. They hold no state; the caller's clip and calls set them in motion.
 */
#include "panels/cards/Celebration.h"

#include "engine/particles/UiParticles.h"
#include "ui/kit/Effects.h"

namespace qb {

using namespace kit;

Widget celebration::Backdrop(Tone tone)
{
    // It reaches past the screen, so that no gap shows while a panel that holds it is rising.
    constexpr float overhang = 240;
    // The negative margin pushes two opposite edges 240 outwards. Any tone but purple gets the
    // blue picture.
    return Stack()
        .Fill({0, -overhang})
        .Background(tone == Tone::Purple ? "Quellbrook/Images/Cards/night_purple"
                                         : "Quellbrook/Images/Cards/night_blue");
}

Widget celebration::Rays(std::string name, float size, Color color)
{
    // With a size of 1700 the glow is 1360 across, so the rays reach out beyond it.
    return Stack(std::move(name), Sunburst("", size, color.WithAlpha(0.55f)), Glow("", size * 0.8f, color))
        .Size(size)
        .Group();
}

Widget celebration::Flash(std::string name)
{
    // Opaque until its group's alpha is keyed, so a clip has to start it at 0.
    return Plate(std::move(name), {}, palette::white).Fill().Group();
}

Widget celebration::Burst(std::string name)
{
    // A single ring grows from 200 to 8 times that, 1600, in 0.4 seconds while it fades.
    const ParticleEffect ring{.sprite = ShapePath("ring"),
                              .burst = 1,
                              .duration = 0,
                              .life = 0.4f,
                              .size = 200,
                              .endScale = 8,
                              .fadeOut = 0.95f};
    const ParticleEffect sparks{.sprite = ShapePath("sparkle"),
                                .burst = 28,
                                .duration = 0,
                                .life = {0.5f, 1.1f},
                                .radius = 80,
                                .speed = {900, 2200},
                                .drag = 3.5f,
                                .size = {50, 130},
                                .endScale = 0.2f,
                                .spin = {-200, 200},
                                .colors = {palette::white, palette::gold}};
    const ParticleEffect confetti{
        .burst = 70,
        .duration = 0,
        .life = {1.3f, 2.2f},
        .radius = 100,
        .spread = 60,
        .speed = {1000, 3000},
        .drag = 2.2f,
        .gravity = 900,
        .size = {16, 30},
        .spin = {-500, 500},
        .colors = {palette::gold, palette::green, palette::red, palette::gem, palette::white, palette::orange}};
    // The ring is the named root and the other two hang under it, so the caller has one system to
    // play.
    return Particles(std::move(name), ring).Children(Particles("", sparks), Particles("", confetti));
}

} // namespace qb

/*
 * Builds a widget whose particle system is painted by a graphic on the same object, so that it
 * takes part in UI drawing.
 */
#include "engine/particles/UiParticles.h"

namespace qb::ui {
namespace {

// Paints the particle system of its object.
class ParticleGraphic final : public Copyable<ParticleGraphic, Graphic> {
public:
    void Draw(DrawList& list, const Rect&, const UiContext& context) override
    {
        // The two alphas multiply: at 0.5 each, particles show at a quarter of their own.
        GetObject().Get<ParticleSystem>().DrawFlat(list, context.alpha * color.a);
    }
};

} // namespace

Widget Particles(std::string name, ParticleEffect effect)
{
    return Widget(std::move(name))
        .With<ParticleSystem>(std::move(effect), ParticleSystem::Place::Ui)
        .With<ParticleGraphic>()
        .On(Anchor::Center);
}

} // namespace qb::ui

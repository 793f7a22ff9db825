#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace qb {

class DrawList;

// Gives off sprites from its object. A step only notes births and deaths: where a particle is and how it looks follow
// from its seed and its age, and are worked out when it is drawn. The game's random numbers are left alone.
//
// In the scene, particles face the camera and are drawn over the models and under the canvases. UiParticles.h makes
// systems for the UI.
class ParticleSystem : public Copyable<ParticleSystem> {
public:
    enum class Place { Scene, Ui };

    explicit ParticleSystem(ParticleEffect effect, Place place = Place::Scene);

    // These three reach the systems below this one as well. Play begins a pass; particles that are out fly on.
    void Play();
    // Gives off no more, and lets the particles that are out live on.
    void Stop();
    void Clear();

    // From Play until the last particle is gone. Ceasing to run clears the system without raising `stopped`.
    bool IsPlaying() const { return playing; }
    int Count() const { return static_cast<int>(particles.size()); }

    // Adds the particles to a list whose transform starts from this object's own space.
    void DrawFlat(DrawList& list, float alpha) const;
    // Adds the particles of every system in the scene, as the main camera sees them.
    static void DrawScene(DrawList& list);

    void OnEnable() override;
    void OnDisable() override;

    // May be changed at any time, as the rate is for a larger reward.
    ParticleEffect effect;
    Event<> stopped;

private:
    struct Running;

    struct Particle {
        std::uint64_t seed;
        float age;
        float life;
        Vec3 birthplace; // the object's world position then
    };

    struct Look {
        Vec3 position; // local
        float size;
        float angle;
        Color color;
    };

    template <class Action>
    void WithChildren(Action action);
    void Begin();
    void SetPlaying(bool value);
    void Advance(float seconds);
    void Emit(int count);
    Look LookOf(const Particle& particle) const;
    void AddQuad(DrawList& list, const Look& look) const;

    Place place;
    std::vector<Particle> particles;
    mutable Sprite sprite;
    bool playing = false;
    bool listed = false; // among the running systems that play
    std::uint64_t serial = 0; // the order in which the running systems started
    bool emitting = false;
    bool burstDue = false;
    float passTime = 0;
    float owed = 0; // the part of a particle that the rate has not given off yet
};

} // namespace qb

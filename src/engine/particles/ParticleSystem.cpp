/*
 * Steps and draws particles that are stored as little more than a seed, an age and a life. The
 * shared Running steps the playing systems once a frame: Advance ages particles, drops the expired
 * and emits new ones, until emission has ended and none are left. Drawing goes another way: LookOf
 * replays the seed to work out place, size, angle and colour, and AddQuad puts the result into a
 * draw list. Enabling gives a system its serial, by which the playing list stays sorted.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/canvas/DrawList.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace qb {
namespace {

constexpr int mostParticles = 500;

float Pick(RandomStream& random, ParticleEffect::Range range)
{
    return random.Range(range.min, range.max);
}

// Evenly over the cone round `direction`, or over the fan in the plane of the screen.
Vec3 PickDirection(RandomStream& random, Vec3 direction, float spread, bool flat)
{
    if (flat)
        return Euler({0, 0, random.Range(-spread, spread)}) * Normalized(direction);
    // An even choice of the cosine covers the cone evenly by area. At a spread of 180 it runs from
    // -1 to 1, which is the whole sphere.
    const float along = random.Range(std::cos(glm::radians(spread)), 1.f);
    const float around = glm::radians(random.Range(0.f, 360.f));
    const float across = std::sqrt(std::max(1 - along * along, 0.f));
    return Quat(axis::up, Normalized(direction)) * Vec3(across * std::cos(around), along, across * std::sin(around));
}

float Ramp(float progress, float length)
{
    // A length of 0 gives 1 without dividing. With a length of 0.05, a progress of 0.01 gives 0.2.
    return progress < length ? progress / length : 1;
}

} // namespace

struct ParticleSystem::Running {
    Running()
    {
        playing.reserve(64);
        Engine::Get().On(Phase::Particles).Subscribe(scope, [this] {
            // Only those that play are stepped, in the order in which they started running. One that starts running
            // on the way waits for the next step; one that starts playing on the way is stepped if it comes later.
            const std::uint64_t last = serials;
            for (std::size_t at = 0; at < playing.size() && playing[at]->serial <= last;) {
                ParticleSystem& system = *playing[at];
                // This may raise `stopped`, whose listeners can start or end other systems. Say
                // serials 2, 5, 7 play and 5 is stepped: if 5 ends, the list is 2, 7 and the
                // search gives index 1; if 3 starts, it is 2, 3, 5, 7 and gives index 3. Either
                // way 7 comes next.
                system.Advance(Time::Delta());
                // The list changes only when one starts or ends playing.
                if (at < playing.size() && playing[at] == &system)
                    ++at;
                else
                    at = static_cast<std::size_t>(
                        std::ranges::upper_bound(playing, system.serial, {}, &ParticleSystem::serial) -
                        playing.begin());
            }
        });
    }

    Scope scope;
    ActiveList<ParticleSystem> systems;
    // Those of the running systems that are playing, oldest first.
    std::vector<ParticleSystem*> playing;
    std::uint64_t serials = 0;
    RandomStream random;
};

ParticleSystem::ParticleSystem(ParticleEffect effect, Place place) : effect(std::move(effect)), place(place) {}

template <class Action>
void ParticleSystem::WithChildren(Action action)
{
    GetObject().Visit([&](GameObject& object) {
        if (ParticleSystem* system = object.GetComponent<ParticleSystem>())
            action(*system);
    });
}

void ParticleSystem::Play()
{
    WithChildren([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop()
{
    // Later steps wait for the particles to end and then raise `stopped`. A burst still due is not
    // given off.
    WithChildren([](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear()
{
    WithChildren([](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::OnEnable()
{
    Running& running = Global<Running>();
    running.systems.Add(*this);
    // Set before SetPlaying, which sorts by it. It must not change while the system is listed, or
    // its entry could not be found again.
    serial = ++running.serials;
    // A copy may have come from one that was playing.
    listed = false;
    SetPlaying(playing);
    if (effect.playsOnEnable)
        Begin();
}

void ParticleSystem::OnDisable()
{
    Global<Running>().systems.Remove(*this);
    particles.clear();
    SetPlaying(false);
    emitting = false;
}

// The burst waits for the step, so that the caller may still place the object and set the effect.
void ParticleSystem::Begin()
{
    // On a system that is not running this sets false, and no pass begins.
    SetPlaying(IsRunning());
    emitting = burstDue = playing;
    passTime = owed = 0;
}

void ParticleSystem::SetPlaying(bool value)
{
    playing = value;
    if (listed == value)
        return;
    listed = value;
    std::vector<ParticleSystem*>& list = Global<Running>().playing;
    const auto place = std::ranges::lower_bound(list, serial, {}, &ParticleSystem::serial);
    if (value)
        list.insert(place, this);
    else
        list.erase(place);
}

void ParticleSystem::Advance(float seconds)
{
    if (!playing)
        return;
    bool expired = false;
    for (Particle& particle : particles) {
        particle.age += seconds;
        expired |= particle.age >= particle.life;
    }
    if (expired)
        std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (emitting) {
        // The fraction is carried over: at a rate of 30 and steps of 0.05 s, 1.5 are owed, 1 is
        // given off and 0.5 kept, so the next step gives off 2. The cap keeps a very long step
        // within reach of the cast to int.
        owed = std::min(owed + std::max(effect.rate, 0.f) * seconds, static_cast<float>(mostParticles));
        const int due = static_cast<int>(owed);
        owed -= static_cast<float>(due);
        Emit(due + (std::exchange(burstDue, false) ? effect.burst : 0));
        passTime += seconds;
        if (passTime >= effect.duration) {
            passTime = 0;
            emitting = burstDue = effect.loops;
        }
    } else if (particles.empty()) {
        // Ended before the event is raised, so that a listener may call Play again without having
        // it undone here.
        SetPlaying(false);
        stopped.Raise();
    }
}

void ParticleSystem::Emit(int count)
{
    // Most steps of a steady stream are due none.
    if (count <= 0)
        return;
    RandomStream& random = Global<Running>().random;
    // Particles over the limit are lost, not put off: with 495 out, a burst of 12 adds 5.
    for (int i = 0; i < count && Count() < mostParticles; ++i)
        particles.push_back({random.Next(), 0, Pick(random, effect.life), GetObject().Position()});
}

ParticleSystem::Look ParticleSystem::LookOf(const Particle& particle) const
{
    const GameObject& object = GetObject();
    const bool flat = place == Place::Ui;
    const float age = particle.age;
    const float progress = age / particle.life;
    // The draws below must keep their order and number from one frame to the next, or a living
    // particle would jump. Changing the effect changes particles already out as well.
    RandomStream random(particle.seed);

    // Turning the birthplace into today's local space cancels the object's movement since the
    // birth.
    Vec3 position = effect.trails ? object.InverseTransformPoint(particle.birthplace) : Vec3(0);
    // In the flat case the root spreads births evenly over the disc: a quarter fall within half
    // the radius, which holds a quarter of the area.
    const float distance = effect.radius * std::sqrt(random.Value());
    position += PickDirection(random, axis::up, 180, flat) * distance;
    const float speed = Pick(random, effect.speed);
    // The distance flown for each unit of starting speed, with the speed decaying exponentially.
    // At a drag of 3 and an age of 1/3 it is about 0.21 instead of 0.33, and it never passes 1/3.
    const float flown = effect.drag > 0 ? (1 - std::exp(-effect.drag * age)) / effect.drag : age;
    position += PickDirection(random, effect.direction, effect.spread, flat) * speed * flown;
    // Gravity pulls down in the world, so its direction is turned back into the object's own
    // space.
    position -= inverse(object.Rotation()) * axis::up * (effect.gravity * age * age / 2);

    const float size = Pick(random, effect.size) * glm::mix(1.f, effect.endScale, progress);
    const float spin = Pick(random, effect.spin);
    const float angle = spin == 0 ? 0 : random.Range(0.f, 360.f) + spin * age;
    // Needs at least one colour, as at() throws on an empty list.
    Color color = effect.colors.at(random.Range(0, static_cast<int>(effect.colors.size())));
    color = color.Mix(color * effect.endTint, progress);
    color.a *= Ramp(progress, effect.fadeIn) * Ramp(1 - progress, effect.fadeOut);
    return {position, size, angle, color};
}

void ParticleSystem::AddQuad(DrawList& list, const Look& look) const
{
    if (!sprite && !effect.sprite.empty())
        sprite = Sprite::Load(effect.sprite);
    const Vec2 size(look.size, sprite ? look.size * sprite.Size().y / sprite.Size().x : look.size);
    const Affine2 outer = list.transform;
    list.transform = outer * Affine2::From(Vec2(look.position), look.angle);
    list.AddSprite(sprite, Rect::Between(-size / 2.f, size / 2.f), {.color = look.color, .additive = effect.additive});
    list.transform = outer;
}

void ParticleSystem::DrawFlat(DrawList& list, float alpha) const
{
    for (const Particle& particle : particles) {
        Look look = LookOf(particle);
        look.color.a *= alpha;
        AddQuad(list, look);
    }
}

void ParticleSystem::DrawScene(DrawList& list)
{
    const Camera& camera = Camera::Main();
    Global<Running>().systems.ForEach([&](const ParticleSystem& system) {
        if (system.place != Place::Scene || system.particles.empty())
            return;
        const GameObject& object = system.GetObject();
        // A mirrored object has a negative scale, which must not turn the size negative.
        const float pixelsPerUnit = camera.PixelsPerUnit() * std::abs(object.Scale().x);
        for (const Particle& particle : system.particles) {
            Look look = system.LookOf(particle);
            look.position = camera.WorldToScreenPoint(object.TransformPoint(look.position));
            look.size *= pixelsPerUnit;
            system.AddQuad(list, look);
        }
    });
}

} // namespace qb

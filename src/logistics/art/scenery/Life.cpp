/*
 * Adds smoke, birds, people and falling flakes to a site by pairing small shared meshes with the
 * motions of Motion.h. What moves gets its own start in the cycle, so that copies of one mesh
 * don't keep step. Crowd alone places figures that stand still.
 */
#include "logistics/art/scenery/Life.h"

#include "logistics/art/scenery/Nature.h"
#include "logistics/art/scenery/Props.h"

namespace qb::art::scenery {
namespace {

// So many differ in their clothes, skin or hair.
constexpr int kindsOfPeople = 24;

void Puff(MeshBuilder& m)
{
    m.Sphere(1, white, 6).Centred().Glowing(0.5f).NoShadow();
}

void Flake(MeshBuilder& m, Pigment paint)
{
    m.Disc(0.3f, paint, 5).Glowing().Pitch(-45).Yaw(45);
}

void Walker(MeshBuilder& m, int number)
{
    // The turn points the figure along +x, which is the way ahead for Travel.
    m.Add(Bystander, number).Yaw(-90);
    if (number % 3 == 0)
        m.Add(Carton, Vec3(0.8f, 0.7f, 0.9f), cardboard, cream).At(0.65f, 0.85f, 0);
}

} // namespace

void Smoke(Site& site, Vec3 from, float size)
{
    constexpr int puffs = 4;
    // Four puffs, each a quarter of Drift's 6 second cycle apart, let one leave every 1.5 seconds.
    for (int i = 0; i < puffs; ++i)
        site.Carry(SharedMesh(Puff), Drift(from, size, static_cast<float>(i) / puffs));
}

void Gulls(Site& site, Vec3 centre)
{
    for (int i = 0; i < 3; ++i)
        site.Move(SharedMesh(Gull), Circle(centre + axis::up * (1.f * i), 6 + 2.f * i, 11 + 3.f * i, 0.3f * i));
}

void Crowd(Site& site, Rect area, float spacing)
{
    site.Scatter(area, spacing, [&](Spot spot, int number) {
        site.Put({spot.x, spot.z, spot.yaw}, Bystander, number);
    });
}

void Dancers(Site& site, Rect area, float spacing)
{
    site.Scatter(area, spacing, [&](Spot spot, int number) {
        // A height of 0 leaves only Bob's slow turning to either side, to which the hops are
        // added.
        const Motion stand = Bob({spot.x, 0, spot.z}, -90, 0);
        site.Move(SharedMesh(Walker, number % kindsOfPeople), Hopping(stand, 0.6f, 0.5f, number % 4 * 0.2f));
    });
    site.Claim(area);
}

void Strollers(Site& site, const Course& way, int count)
{
    const Course round = ThereAndBack(way, 0.8f);
    for (int i = 0; i < count; ++i) {
        // With 4 strollers the first starts between 0 and 0.175 of the round and the second
        // between 0.25 and 0.425, so no two begin together.
        const float share = (i + site.random.Range(0.f, 0.7f)) / count;
        site.Move(SharedMesh(Walker, site.random.Range(0, kindsOfPeople)),
                  Hopping(Travel(round, 1.7f, share * Length(round)), 0.16f, 0.36f, 7 * share));
    }
    site.Claim(way, 3);
}

void Flurry(Site& site, float spacing, std::initializer_list<Pigment> paints)
{
    site.Scatter(Area(-40, -20, site.endX + 40, 120), spacing, [&](Spot spot, int number) {
        // The spot's yaw, in degrees, serves as the phase here. The paints must not be empty.
        site.Move(SharedMesh(Flake, paints.begin()[number % paints.size()]),
                  Fall({spot.x, 0, spot.z}, spot.scale, spot.yaw / 360));
    });
}

} // namespace qb::art::scenery

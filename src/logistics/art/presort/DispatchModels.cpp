/*
 * Builds the vehicles, pallets and floor markings of the dispatch from simple shapes, with the
 * ground at y = 0. Several models are made to fit one another: the load stands on the lorry's
 * floor, the fork slides before the forklift's mast, and the pallet is reused by the lorry and the
 * bay. Those measures are plain numbers on both sides, so they have to be changed together.
 */
#include "logistics/art/presort/DispatchModels.h"

#include "logistics/art/scenery/Palette.h"

namespace qb::art::dispatch {
namespace {

using namespace scenery;

constexpr float paintLevel = 0.05f;

// Two wheels, this far to either side.
void Axle(MeshBuilder& m, float radius, float halfTrack)
{
    // Raised by its own radius, so the wheel touches the ground whatever its size.
    m.Cylinder(radius, radius * 0.8f, ink, 8).Centred().Roll(90).At(halfTrack, radius, 0).MirrorX();
    // The tyre reaches 0.4 of the radius beyond its middle, and the hub lies another 0.02 outside.
    // For a radius of 0.42 that is 0.188 from the middle.
    m.Disc(radius * 0.5f, mist, 6).Roll(-90).At(halfTrack + radius * 0.4f + 0.02f, radius, 0).MirrorX();
}

void Beacon(MeshBuilder& m)
{
    m.Cone(0.2f, 0.14f, 0.32f, orange, 6).Glowing();
}

} // namespace

void Tug(MeshBuilder& m, Color paint)
{
    m.Box({1.9f, 0.25f, 2.9f}, slate).At(0, 0.25f, 0);
    m.BevelBox({1.7f, 0.6f, 2.7f}, 0.15f, paint).At(0, 0.4f, 0);
    m.BevelBox({1.6f, 0.7f, 1}, 0.25f, paint).At(0, 0.75f, 0.85f);
    m.Box({0.4f, 0.72f, 1.03f}, white).At(0, 0.75f, 0.85f);
    m.Box({0.3f, 0.24f, 0.1f}, lamplight).At(0.48f, 0.85f, 1.35f).MirrorX().Glowing();
    m.Add(Axle, 0.42f, 0.88f).At(0, 0, 0.85f).MirrorZ();
    m.Cylinder(0.32f, 0.08f, ink, 8).Pitch(-40).At(0, 1.6f, 0.35f);
    m.Box({0.1f, 1.7f, 0.1f}, slate).At(0.65f, 1, -1.2f);
    // The top of the post, which starts at 1 and is 1.7 high.
    m.Add(Beacon).At(0.65f, 2.7f, -1.2f);
}

void Wagon(MeshBuilder& m, Color paint)
{
    constexpr float deck = 0.2f;
    // Hung below deckHeight, so that its top is the level at which the raisers' routes run and the
    // packages ride.
    m.Box({2.3f, deck, wagonLength - 0.4f}, paint).At(0, deckHeight - deck, 0);
    // The deck ends 0.2 short of the wagon's length at either end. This coupling bridges the gap
    // of 0.4 to the next wagon and reaches 0.25 under each deck.
    m.Box({0.18f, 0.12f, 0.9f}, ink).At(0, deckHeight - deck, wagonLength / 2);
    m.Cylinder(0.25f, 0.2f, ink, 6).Centred().Roll(90).At(1.2f, 0.25f, 0.8f).MirrorX().MirrorZ();
}

void ParkingMark(MeshBuilder& m)
{
    m.Quad({2.9f, 4.4f}, gold).At(0, paintLevel, 0);
    // Smaller by 0.4 both ways, which leaves a gold border 0.2 wide, and 0.02 higher so that the
    // two do not flicker.
    m.Quad({2.5f, 4}, cream).At(0, paintLevel + 0.02f, 0);
}

void Lorry(MeshBuilder& m, Color paint, Color trim)
{
    m.Box({2.4f, 0.5f, 10.4f}, slate).At(0, 0.55f, 1.3f);
    m.Add(Axle, 0.65f, 1.45f).At(0, 0, -2.8f).Repeat(2, {0, 0, 1.45f});
    m.Add(Axle, 0.65f, 1.45f).At(0, 0, 5);

    m.BevelBox({3.2f, 2.9f, 2.6f}, 0.35f, paint).At(0, 0.8f, 5.3f);
    m.Box({3.24f, 0.95f, 1.3f}, glass).At(0, 2.25f, 5.5f);
    m.Box({2.5f, 0.95f, 0.1f}, glass).At(0, 2.25f, 6.58f);
    m.Box({3.24f, 0.25f, 1.9f}, trim).At(0, 1.65f, 5.3f);
    m.Box({3.3f, 0.4f, 0.4f}, mist).At(0, 0.65f, 6.55f);
    m.TaperedBox({2.6f, 0.6f, 1.9f}, {2.4f, 0.5f}, white, {0, -0.7f}).At(0, 3.7f, 5.1f);

    m.Box({3.4f, 0.3f, 7.8f}, trim).At(0, 1.1f, 0);
    m.Quad({3.1f, 7.4f}, pine).At(0, 1.42f, 0);
    m.Box({3.4f, 2.8f, 0.25f}, white).At(0, 1.4f, 3.78f).MirrorZ();
    // Not mirrored: the side towards -x stays open, and that is the side the hall and the forklift
    // are on.
    m.Box({0.2f, 2.8f, 7.4f}, mist).At(1.6f, 1.4f, 0);
    // The roof is half drawn back, and the curtain rolled up on it.
    m.Box({1.5f, 0.2f, 7.84f}, white).At(0.97f, 4.2f, 0);
    m.Pipe({0.2f, 4.35f, -3.9f}, {0.2f, 4.35f, 3.9f}, 0.32f, paint);
    m.Box({3, 0.5f, 0.06f}, paint).At(0, 2.8f, -3.92f);
    m.Box({0.5f, 0.22f, 0.1f}, red).At(1.25f, 1.14f, -3.92f).MirrorX().Glowing();
}

void LorryLoad(MeshBuilder& m)
{
    // 1.42 is the height of the floor in Lorry, and 2.4 to either end keeps both pallets between
    // its end walls.
    m.Add(LoadedPallet, 2).At(0, 1.42f, 2.4f).MirrorZ();
}

void Forklift(MeshBuilder& m, Color paint)
{
    m.BevelBox({1.8f, 0.8f, 2.3f}, 0.18f, paint).At(0, 0.3f, 0);
    m.BevelBox({1.8f, 1.1f, 0.7f}, 0.22f, slate).At(0, 0.4f, -1.05f);
    m.Add(Axle, 0.42f, 0.9f).At(0, 0, 0.7f).MirrorZ();
    m.Box({0.1f, 1.3f, 0.1f}, slate).At(0.65f, 1.5f, -1.2f);
    m.Add(Beacon).At(0.65f, 2.8f, -1.2f);
    m.Cylinder(0.32f, 0.08f, ink, 8).Pitch(-40).At(0, 1.55f, 0.7f);
    m.Box({1.2f, 0.18f, 0.22f}, slate).At(0, 3.3f, 1.22f);
    m.Box({0.18f, 3.2f, 0.2f}, slate).At(0.5f, 0.15f, 1.22f).MirrorX();
}

void Fork(MeshBuilder& m)
{
    // A model of its own, because the loading animation lifts it apart from the forklift. It sits
    // just in front of the mast, whose face is at 1.32.
    m.Box({1.5f, 0.8f, 0.1f}, ink).At(0, 0.1f, 1.36f);
    m.Box({0.2f, 0.1f, 1.8f}, steel).At(0.5f, 0.08f, 2.25f).MirrorX();
}

void LoadedPallet(MeshBuilder& m, int layers)
{
    constexpr float layerHeight = 0.85f;
    m.Box({2, 0.25f, 2}, timber);
    for (int layer = 0; layer < layers; ++layer) {
        const auto cartons = [&](MeshBuilder& c) {
            // 0.04 lower than the layer, which leaves a seam between layers. The cream tape below
            // is 0.02 higher and 0.04 longer than the cartons, so it shows on top and at the ends.
            c.Box({0.9f, layerHeight - 0.04f, 1.85f}, cardboard.Lighter(0.1f * static_cast<float>(layer)))
                .At(0.48f, 0, 0)
                .MirrorX();
            c.Box({0.22f, layerHeight - 0.02f, 1.89f}, cream).At(0.48f, 0, 0).MirrorX();
        };
        // Every other layer lies crosswise. The second starts at 0.25 + 0.85 = 1.1, and with no
        // layers just the bare pallet is left.
        m.Add(cartons).Yaw(90 * static_cast<float>(layer)).At(0, 0.25f + layerHeight * static_cast<float>(layer), 0);
    }
}

void LoadingBay(MeshBuilder& m)
{
    // The origin is at the wall's opening, and the marking lies wholly on the -x side, from -6.6
    // to -0.2, which is inside the hall.
    m.Quad({6.4f, 11}, gold).At(-3.4f, paintLevel, 0);
    m.Quad({6, 10.6f}, cream).At(-3.4f, paintLevel + 0.02f, 0);
    m.Add(LoadedPallet, 2).Scale(1.04f).At(-5.3f, 0, 0);
    m.Add(LoadedPallet, 1).At(-5.1f, 0, -4);
    m.Add(LoadedPallet, 2).Yaw(90).At(-5.1f, 0, 4);
    m.Add(LoadedPallet, 3).At(-2.6f, 0, 4.2f);
}

} // namespace qb::art::dispatch

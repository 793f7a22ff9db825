/*
 * Shapes the coffee corner out of simple solids, each function adding its parts to the mesh
 * builder it is given. Terrace gathers whatever never moves into one mesh, calling the private
 * helpers for deck, wall, counters and tables. The machine's moving parts are functions of their
 * own, so that each can be a separate model and turn or grow about its own origin. Heights depend
 * on one another across functions: what stands on a counter is placed at the height that Counter
 * gives it.
 */
#include "logistics/art/coffee/CoffeeModels.h"

#include "logistics/art/scenery/Props.h"

namespace qb::art::coffee {
namespace {

using namespace scenery;

constexpr Pigment espresso = 0x5e3a22;
constexpr Pigment mint = 0x63d2bd;

void Deck(MeshBuilder& m)
{
    // The timber is 0.02 lower and 0.35 wider on each side, so it shows as a rim and the two tops
    // never share a plane.
    m.RoundedBox({deckSize.x, deckHeight - 0.02f, deckSize.y}, 1.2f, timber);
    m.RoundedBox({deckSize.x - 0.7f, deckHeight, deckSize.y - 0.7f}, 0.9f, pine).Striped(1.4f, 0.07f);
}

void MenuBoard(MeshBuilder& m)
{
    m.Box({2, 1.9f, 0.14f}, timber).Centred();
    // The board's face is at -0.07, the black at -0.09 and the writing at -0.11. Layers at the
    // same depth would flicker.
    Panel(m, {1.7f, 1.6f}, ink).At(0, 0, -0.09f);
    Panel(m, {0.9f, 0.13f}, white).At(-0.2f, -0.45f, -0.11f).Repeat(3, {0, 0.45f, 0}).Glowing();
    Panel(m, {0.22f, 0.13f}, gold).At(0.55f, -0.45f, -0.11f).Repeat(3, {0, 0.45f, 0}).Glowing();
}

void BackWall(MeshBuilder& m)
{
    m.Box({12.4f, 4.8f, 0.5f}, cream).Glowing(0.3f);
    m.Box({12.5f, 1.5f, 0.6f}, mint);
    m.BevelBox({12.9f, 0.35f, 1}, 0.08f, espresso).At(0, 4.8f, 0);
    m.Add(Awning, Vec2(6.4f, 1.3f), red).At(3.1f, 4.8f, -0.5f);
    m.Box({3, 0.14f, 0.6f}, timber).At(1.9f, 2.1f, -0.5f);
    // The jars stand at x 0.85, 1.55, 2.25 and 2.95, on a shelf that runs from 0.4 to 3.4 with its
    // top at 2.24.
    for (int jar = 0; jar < 4; ++jar)
        m.Cylinder(0.24f, 0.55f, Bright(jar), 6).At(0.85f + 0.7f * static_cast<float>(jar), 2.24f, -0.52f);
    m.Add(MenuBoard).Scale(0.8f).At(4.8f, 2.5f, -0.35f);
}

void Counter(MeshBuilder& m, Vec2 size)
{
    // Base and top make 1.4 together. The machine's place and the cake and cups in Terrace use
    // that height, so they must follow a change here.
    m.Box({size.x, 1.2f, size.y}, mint).Striped(0.7f, 0.08f);
    m.BevelBox({size.x + 0.3f, 0.2f, size.y + 0.3f}, 0.05f, white).At(0, 1.2f, 0);
}

void Cake(MeshBuilder& m)
{
    m.Cone(0.2f, 0.7f, 0.25f, mist, 8);
    m.Cylinder(0.55f, 0.35f, espresso, 8).At(0, 0.25f, 0);
    m.Cylinder(0.58f, 0.14f, pink, 8).At(0, 0.6f, 0);
    m.Sphere(0.13f, red, 5).At(0, 0.74f, 0);
}

void BeanSack(MeshBuilder& m)
{
    m.Lathe({{0.6f, 0}, {0.8f, 0.4f}, {0.62f, 1.1f}, {0.76f, 1.2f}, {0.7f, 1.35f}}, cardboard, 8);
    m.Dome(0.64f, espresso, 8).Scale({1, 0.5f, 1}).Checked(0.2f, 0.25f).At(0, 1.33f, 0);
}

void Table(MeshBuilder& m, Pigment cloth)
{
    m.Cone(0.45f, 0.1f, 1, ink, 6);
    m.Cylinder(1.05f, 0.16f, cloth, 12).At(0, 1, 0);
    m.Add(Cup).Scale(0.55f).At(0.4f, 1.16f, -0.2f);
    m.Cone(0.16f, 0.1f, 0.4f, white, 6).At(-0.35f, 1.16f, 0.25f);
    m.Sphere(0.2f, pink, 5).At(-0.35f, 1.55f, 0.25f);
    // Mirrored before it is turned, so the two stools stay opposite each other across the table.
    m.Cone(0.3f, 0.45f, 0.65f, timber, 8).At(1.6f, 0, 0).MirrorX().Yaw(45);
}

void Planter(MeshBuilder& m)
{
    m.Box({3.2f, 0.55f, 0.7f}, white);
    m.BevelBox({3.1f, 0.5f, 0.75f}, 0.18f, leaf).At(0, 0.5f, 0);
    // Counting from -2 to 2 centres the row: the flowers stand from -1.2 to 1.2, with pink at both
    // ends.
    for (int flower = 0; flower < 5; ++flower)
        m.Sphere(0.17f, flower % 2 ? gold : pink, 5).At(0.6f * static_cast<float>(flower - 2), 0.92f, 0);
}

} // namespace

void Terrace(MeshBuilder& m)
{
    m.Add(Deck).At(deckMiddle);
    // Rug and ring lie 0.01 and 0.02 above the deck, again to keep flat faces apart.
    m.Disc(2.5f, red, 20).At(0.4f, deckHeight + 0.01f, -0.6f);
    m.Ring(1.9f, 2.15f, cream, 20).At(0.4f, deckHeight + 0.02f, -0.6f);
    m.Add(BackWall).At(1, 0, 8);
    m.Add(Counter, Vec2(5, 4.6f)).At(machinePlace.x, 0, 5.2f);
    m.Add(Counter, Vec2(6, 1.3f)).At(3.4f, 0, 3.55f);
    m.Add(Cake).At(5.4f, 1.4f, 3.55f);
    m.Add(PaperCup).At(1, 1.4f, 3.5f).Repeat(3, {0.6f, 0, 0});
    m.Add(BeanSack).At(-4.6f, 0, 1.7f);
    m.Add(BeanSack).Scale(0.75f).At(-4.8f, 0, 0.4f);
    m.Add(Table, gold).At(-3.1f, 0, -4);
    m.Add(Table, white).At(4.2f, 0, -4);
    m.Add(Planter).At(0.6f, 0, -6.1f);
    m.Add(PottedPlant).Scale(0.8f).At(7, 0, 2);
}

void EspressoMachine(MeshBuilder& m)
{
    m.BevelBox({4.2f, 0.2f, 4.2f}, 0.06f, steel).At(0, 0, -0.5f);
    m.BevelBox({4, 2.6f, 2}, 0.2f, red).At(0, 0.2f, 0.6f);
    Panel(m, {3.2f, 2.2f}, mist).At(0, 1.4f, -0.42f);
    m.BevelBox({4.3f, 1.4f, 2.9f}, 0.3f, red).At(0, 2.7f, 0.2f).Glowing(0.2f);
    m.BevelBox({3.7f, 0.16f, 2.3f}, 0.05f, mist).At(0, 4.1f, 0.2f);
    // The spout, with its handle.
    m.Cone(0.22f, 0.6f, 0.55f, steel, 8).At(0, 2.2f, -1.3f);
    m.Pipe({0, 2.55f, -1.3f}, {1.5f, 2.5f, -1.9f}, 0.13f, ink);
    m.Pipe({-1.7f, 2.7f, -0.9f}, {-1.9f, 1.2f, -1.5f}, 0.08f, steel);
    // The housing's front is at z -1.25. Gold, white and the separate needle follow at -1.27,
    // -1.29 and -1.31, so the needle passes in front of the dial.
    RoundPanel(m, 0.52f, gold, 12).At(-0.95f, 3.4f, -1.27f).Glowing(0.5f);
    RoundPanel(m, 0.41f, white, 12).At(-0.95f, 3.4f, -1.29f).Glowing();
    RoundPanel(m, 0.17f, lime).At(0.2f, 3.4f, -1.27f).Glowing();
    RoundPanel(m, 0.17f, lamplight).At(0.75f, 3.4f, -1.27f).Repeat(2, {0.55f, 0, 0}).Glowing();
    m.Add(Cup).Scale(0.75f).At(-1.1f, 4.26f, -0.3f).Repeat(2, {0, 0, 1.05f});
}

void Hopper(MeshBuilder& m)
{
    m.Cone(0.35f, 0.85f, 0.9f, espresso, 8).Checked(0.22f, 0.25f);
    m.Cone(0.45f, 1.05f, 1.2f, glass, 8).Glass(0.35f);
    m.Cone(1.1f, 0.3f, 0.3f, gold, 8).At(0, 1.2f, 0);
    m.Sphere(0.2f, ink, 6).At(0, 1.45f, 0);
}

void Needle(MeshBuilder& m)
{
    // The strip reaches from -0.05 to 0.35, so it turns about a point near its lower end and stays
    // within the white dial's radius of 0.41.
    Panel(m, {0.09f, 0.4f}, ink).At(0, 0.15f, 0);
}

// It hangs from the spout.
void Pour(MeshBuilder& m)
{
    // The top is at the origin, so scaling draws it up into the spout. Placed at 2.25 it ends at
    // 1.05, a little below the coffee in the big cup, which stands at 0.2 + 0.59 * 1.8 = 1.26.
    m.Cylinder(0.13f, 1.2f, timber, 6).At(0, -1.2f, 0);
}

void Cup(MeshBuilder& m)
{
    m.Cone(0.4f, 0.62f, 0.07f, mist, 12);
    m.Lathe({{0.24f, 0.07f}, {0.44f, 0.28f}, {0.5f, 0.66f}, {0.43f, 0.66f}, {0.42f, 0.56f}}, white, 12).Glowing(0.4f);
    // The coffee lies above the inner edge at 0.56, which closes the bowl, and below the rim at
    // 0.66.
    m.Disc(0.43f, espresso, 12).At(0, 0.59f, 0);
    m.Disc(0.17f, cream, 8).At(0, 0.6f, 0);
    m.Torus(0.16f, 0.05f, white, 8).Centred().Pitch(90).At(0.57f, 0.42f, 0).Glowing(0.4f);
}

void PaperCup(MeshBuilder& m)
{
    m.Cone(0.17f, 0.25f, 0.55f, white, 6).Glowing(0.4f);
    m.Cone(0.21f, 0.25f, 0.22f, red, 6).At(0, 0.16f, 0);
    m.Cylinder(0.27f, 0.08f, espresso, 6).At(0, 0.55f, 0);
}

void Heart(MeshBuilder& m)
{
    // One half of the outline, beginning and ending at x 0 so that its mirror image closes the
    // heart.
    m.Extrude({{0, 0}, {0.62f, 0.6f}, {0.6f, 0.95f}, {0.3f, 1.1f}, {0, 0.88f}}, 0.3f, red).MirrorX().Glowing(0.7f);
}

} // namespace qb::art::coffee

/*
 * Models a large body and a smaller tool for each kind of housing, and pairs them in tables that
 * HousingOfLine searches by theme and line. Both kinds of builder have the same signature, and
 * those that leave the colour unnamed look the same on every line. A tool is drawn about its own
 * origin, and its row in the table says where on the body that origin goes, so moving a door, a
 * gap or a front means changing the row as well. Several builders enlarge models from goods and
 * depend on their measurements.
 */
#include "logistics/art/lines/Housings.h"

#include "logistics/art/goods/Goods.h"
#include "logistics/art/scenery/Parts.h"

namespace qb::art {
namespace {

using namespace scenery;

// The front face of a block is at half its depth, -1.8, so the constant below is 0.02 before it.
// Bodies of another depth give their own z instead.
constexpr Vec3 block{3.8f, 3, 3.6f};
// Just off the front of a block.
constexpr float front = -1.82f;

// A disc with some thickness, which faces the front.
Shape Knob(MeshBuilder& m, float radius, float depth, Pigment paint, int sides = 12)
{
    // The pitch turns the cylinder's height towards -z, so a knob starts at the origin and its
    // face is at -depth. Details on a knob 0.25 deep therefore go at -0.26 or beyond.
    return m.Cylinder(radius, depth, paint, sides).Pitch(-90);
}

void Spokes(MeshBuilder& m, int count, float radius, Pigment paint)
{
    // A wedge is 5.2 * radius / count wide, a little less than its share of the circle at 0.9 of
    // the radius, about 5.65 * radius / count. That leaves a thin gap between neighbours. The
    // count must not be 0.
    const float half = radius * 2.6f / count;
    // The copies go round the upright axis while the wedge still lies flat, and only then is the
    // whole wheel pitched to face the front.
    m.Polygon({{0, 0.1f}, {-half, radius * 0.9f}, {half, radius * 0.9f}}, paint).Around(count).Pitch(-90);
}

void Mailbox(MeshBuilder& m, Color color)
{
    // The outline is the side view. After the yaw its width of 3.6 runs from front to back, and
    // the extruded length runs across the block. The last point is off the axis, so its mirror
    // image makes a flat ridge 0.8 wide at the top.
    m.Extrude(goods::Symmetric({{1.8f, 0}, {1.8f, 2.2f}, {1.55f, 2.85f}, {1, 3.25f}, {0.4f, 3.4f}}), block.x, color)
        .Yaw(90);
    m.Box({2.1f, 0.4f, 0.2f}, ink).At(-0.5f, 1.6f, front);
    m.Box({1.3f, 0.08f, 0.9f}, white).Pitch(-18).At(-0.5f, 1.65f, -2.1f);
    Panel(m, {block.x, 0.5f}, white).At(0, 0.8f, front);
    // Red stands at -1.6, -0.2 and 1.2, and blue at -0.9 and 0.5, so the colours take turns every
    // 0.7.
    Panel(m, {0.4f, 0.5f}, red).At(-1.6f, 0.8f, front - 0.01f).Repeat(3, {1.4f, 0, 0});
    Panel(m, {0.4f, 0.5f}, blue).At(-0.9f, 0.8f, front - 0.01f).Repeat(2, {1.4f, 0, 0});
}

void MailFlag(MeshBuilder& m, Color)
{
    Knob(m, 0.26f, 0.2f, white, 6);
    m.Box({0.2f, 2.1f, 0.12f}, white);
    m.Box({1, 0.75f, 0.14f}, red).At(0.55f, 1.35f, 0);
}

void BookStack(MeshBuilder& m, Color color)
{
    // A goods book is 0.3 high, so this one ends at 0.1 + 0.3 * 3.6 = 1.18. The next starts at
    // 2.1, and the gap of 0.92 between them is for LooseBook, which is 0.9 high and sits at 1.19.
    m.Add(goods::Book, blue).Scale({3.8f, 3.6f, 4.4f}).At(0, 0.1f, 0);
    m.Add(goods::Book, color).Scale({3.8f, 3.4f, 4.2f}).Yaw(-7).At(0, 2.1f, 0);
}

void LooseBook(MeshBuilder& m, Color)
{
    m.Add(goods::Book, orange).Scale({3.5f, 3, 4}).Yaw(6);
}

void ToyCastle(MeshBuilder& m, Color color)
{
    m.Box({3.7f, 2.9f, 3}, color);
    // The count runs on from corner to corner. The first tower has blocks 1 and 2 and roof 3; the
    // roof doesn't advance it, so the second tower starts with 3 again.
    int paint = 1;
    for (const Vec3& corner : {Vec3(-1.4f, 0, -1.65f), Vec3(1.4f, 0, -1.65f), Vec3(-1.4f, 0, 1.65f)}) {
        // The blocks start at 0.25 and 1.35, so the second ends at 2.45, where the roof begins.
        // The upper one is turned by 10 degrees to look stacked by hand.
        for (int storey = 0; storey < 2; ++storey)
            m.Box(Vec3(1.1f), Bright(paint++)).Yaw(storey * 10.f).At(corner + Vec3(0, 0.25f + 1.1f * storey, 0));
        m.Cone(0.8f, 0, 1.1f, Bright(paint), 4).At(corner + Vec3(0, 2.45f, 0));
    }
    m.Cylinder(1.3f, 0.2f, cream).At(0, 2.9f, 0);
}

void WindUpKey(MeshBuilder& m, Color)
{
    Knob(m, 0.18f, 0.8f, mist, 6);
    Knob(m, 0.46f, 0.16f, white, 8).At(0.45f, 0, -0.7f).MirrorX();
    RoundPanel(m, 0.2f, slate, 6).At(0.5f, 0, -0.87f).MirrorX();
}

void WashingMachine(MeshBuilder& m, Color color)
{
    m.BevelBox(block, 0.25f, white);
    m.BevelBox({3.9f, 0.6f, 3.7f}, 0.2f, color).At(0, 2.55f, 0);
    // The face of the door ends at -1.82 + 0.04 - 0.16 = -1.94. LaundryDrum goes at -1.96, before
    // it, and is smaller, so a rim of the door stays in view.
    Knob(m, 1.15f, 0.16f, color).At(-0.3f, 1.4f, front + 0.04f);
    RoundPanel(m, 0.17f, white, 6).At(0.3f, 2.85f, -1.87f).Repeat(3, {0.5f, 0, 0});
    m.Sphere(0.35f, 0xd8f1ff, 6).At(1.3f, 3.05f, -1.1f).Repeat(2, {0.2f, 0.45f, 0.4f});
}

void LaundryDrum(MeshBuilder& m, Color)
{
    RoundPanel(m, 0.9f, water, 12).Glowing(0.6f);
    // Each patch is moved up from the centre and then rolled round it, a third of a turn apart.
    // They reach 0.46 + 0.33 = 0.79 and so stay on the water, whose radius is 0.9.
    for (int i = 0; i < 3; ++i)
        RoundPanel(m, 0.33f, Bright(i * 6), 5).At(0, 0.46f, -0.02f).Roll(120.f * i).Glowing(0.5f);
}

void Stall(MeshBuilder& m, Color color)
{
    m.Box({3.7f, 2.8f, 3}, pine).Striped(axis::up, 0.7f, 0.12f);
    m.Box({3.95f, 0.3f, 3.2f}, color).At(0, 2.8f, 0);
    m.Add(Awning, Vec2(4.6f, 0.9f), green).Scale({0.85f, 1, 1}).At(0, 3.05f, -1.6f);
    m.Box({3.6f, 0.8f, 1.1f}, timber).At(0, 0.1f, -1.95f);
    // The fruits are 0.84 across and 0.86 apart, so they nearly touch. They run from -1.3 to 1.28,
    // red first.
    for (int i = 0; i < 4; ++i)
        m.Sphere(0.42f, i % 2 ? lime : red, 6).At(-1.3f + 0.86f * i, 0.7f, -2.1f);
}

void OrangeSlice(MeshBuilder& m, Color)
{
    Knob(m, 0.9f, 0.25f, orange);
    RoundPanel(m, 0.78f, cream, 12).At(0, 0, -0.26f);
    m.Add(Spokes, 7, 0.76f, orange).At(0, 0, -0.28f);
}

void ShoeBox(MeshBuilder& m, Color color)
{
    m.Box({3.7f, 2.6f, 3.4f}, color);
    m.BevelBox({4.1f, 0.7f, 3.8f}, 0.1f, white).At(0, 2.45f, 0);
    m.Quad({3.9f, 1.6f}, color).At(0, 3.16f, 0);
    Panel(m, {0.3f, 1.7f}, white).Roll(-22).At(0.1f, 1.3f, -1.72f).Repeat(3, {0.55f, 0, 0});
}

void ShoeBrush(MeshBuilder& m, Color)
{
    // A gear stands with its middle at 0.5. Centring it first puts the hub on the tool's origin,
    // and the scale then leaves it there.
    m.Add(goods::Gear, gold).Centred().Scale({1.7f, 1.7f, 3});
}

void FlowerPot(MeshBuilder& m, Color color)
{
    m.Cone(1.7f, 2.05f, 2.5f, color, 12);
    m.Cylinder(2.25f, 0.6f, color.Lighter(0.3f), 12).At(0, 2.45f, 0);
    m.Disc(1.95f, leaf, 12).At(0, 3.06f, 0);
    // Each tulip is moved out to the rim before the yaw, which carries it round the pot. A tulip
    // brings a pot of its own, which ends at 2.65 + 0.32 * 1.2 = 3.03, so the leaves at 3.06 hide
    // it and let only the plant show.
    for (int i = 0; i < 5; ++i)
        m.Add(goods::Tulip, Bright(i % 2)).Scale(1.2f).At(0, 2.65f, 1.55f).Yaw(72.f * i + 45);
}

void WateringCan(MeshBuilder& m, Color)
{
    m.Cylinder(0.5f, 0.95f, teal, 8).Centred();
    m.Pipe({-0.3f, -0.2f, 0}, {-1.1f, 0.45f, 0}, 0.11f, teal);
    m.Cone(0.1f, 0.28f, 0.22f, white, 6).Roll(55).At(-1.05f, 0.4f, 0);
    m.Torus(0.36f, 0.08f, white, 6).Pitch(90).At(0.55f, 0.1f, 0);
    // The post hangs below the can, whose middle is the origin, and overlaps its underside by
    // about 0.08.
    m.Box({0.2f, 1.4f, 0.2f}, steel).At(0, -1.8f, 0);
}

void Stadium(MeshBuilder& m, Color color)
{
    m.RoundedBox({3.8f, 2.7f, 3.7f}, 0.8f, color);
    m.RoundedBox({4.2f, 0.4f, 4.1f}, 0.9f, white).At(0, 2.65f, 0);
    // The rim ends at 2.65 + 0.4 = 3.05, so the grass goes just above it and the ring above the
    // grass.
    m.Quad({3.4f, 3.2f}, leaf).At(0, 3.06f, 0).Striped(0.85f, 0.12f);
    m.Ring(0.95f, 1.08f, white, 12).At(0, 3.08f, 0);
    ArchPanel(m, {0.55f, 1.4f}, ink).At(-0.8f, 1.3f, -1.87f).Repeat(3, {0.8f, 0, 0});
    m.Box({0.14f, 1.5f, 0.14f}, steel).At(-1.6f, 3, 1.6f);
    m.Box({1, 0.6f, 0.2f}, lamplight).Yaw(20).At(-1.6f, 4.4f, 1.6f).Glowing(0.7f);
}

void BigRacket(MeshBuilder& m, Color)
{
    m.Add(goods::Racket, red).Scale(2.3f);
}

void Gateau(MeshBuilder& m, Color color)
{
    m.Cylinder(2.05f, 2.7f, darkTimber, 12);
    m.Cylinder(2.1f, 0.3f, cream, 12).At(0, 0.7f, 0).Repeat(2, {0, 0.8f, 0});
    m.Cone(2.2f, 2.05f, 0.65f, color.Lighter(0.15f), 12).At(0, 2.35f, 0);
    m.Cone(0.36f, 0, 0.55f, white, 5).At(0, 3, 1.65f).Around(9);
    m.Cylinder(1.2f, 0.25f, cream).At(0, 3, 0);
}

void PipingBag(MeshBuilder& m, Color)
{
    m.Cone(0.05f, 0.22f, 0.4f, steel, 6);
    m.Lathe({{0.22f, 0.4f}, {0.58f, 1.3f}, {0.12f, 1.65f}, {0.3f, 1.9f}}, pink, 6);
}

void Microchip(MeshBuilder& m, Color color)
{
    m.Box({3.7f, 2.6f, 3.4f}, color);
    m.BevelBox({3.7f, 0.6f, 3.5f}, 0.12f, slate).At(0, 2.55f, 0);
    m.Box({0.28f, 0.95f, 0.4f}, mist).At(-1.3f, 2, 1.8f).Repeat(5, {0.65f, 0, 0}).MirrorZ();
    Panel(m, {3, 1.2f}, ink).At(0, 1.15f, -1.72f);
    for (int bar = 0; bar < 6; ++bar) {
        // The remainder shuffles the heights without a table: bars 0 to 5 give 0, 3, 2, 1, 0, 3,
        // and so heights of 0.3, 0.9, 0.7, 0.5, 0.3 and 0.9.
        const float height = 0.3f + 0.2f * (bar * 3 % 4);
        // A panel is placed by its middle, so half the height is added to give all bars a common
        // foot at 0.68. The tallest ends at 1.58, below the top of the screen at 1.75.
        Panel(m, {0.3f, height}, 0x6dffb0).At(-1.15f + 0.46f * bar, 0.68f + height / 2, -1.74f).Glowing();
    }
}

void Dish(MeshBuilder& m, Color)
{
    m.Cone(0.25f, 0.1f, 0.7f, steel, 5);
    m.Cone(0.15f, 0.7f, 0.3f, white, 8).Pitch(-40).At(0, 0.7f, 0);
    m.Cone(0.12f, 0, 0.9f, red, 4).Pitch(-40).At(0, 0.7f, 0);
}

void Piano(MeshBuilder& m, Color color)
{
    m.BevelBox({3.8f, 3, 3}, 0.15f, color);
    m.Box({3.8f, 1.2f, 1.2f}, color.Darker(0.25f)).At(0, 0, -2);
    m.Box({3.5f, 0.15f, 1.1f}, white).At(0, 1.2f, -2.05f).Striped(0.5f, 0.05f);
    for (int pipe = 0; pipe < 5; ++pipe)
        m.Cylinder(0.28f, 2 - 0.35f * pipe, lamplight, 6).At(-1.5f + 0.62f * pipe, 3, 1.15f);
}

void BlackKeys(MeshBuilder& m, Color)
{
    // The step of 0.5 matches the stripes of the white keys, and leaving out -0.25 gives a group
    // of two and a group of three. The tool's place at 1.35 is the top of the white keys, 1.2 +
    // 0.15.
    for (const float x : {-1.25f, -0.75f, 0.25f, 0.75f, 1.25f})
        m.Box({0.26f, 0.16f, 0.65f}, ink).At(x, 0, 0);
}

void Drawer(MeshBuilder& m, Color color)
{
    // The front is 0.15 before the origin and the back 1.05 behind it, so at -1.7, the face of the
    // dresser, a drawer is mostly inside.
    m.Box({3.1f, 0.58f, 1.2f}, color).At(0, 0, 0.45f);
    m.Quad({2.9f, 0.9f}, cream).At(0, 0.59f, 0.6f);
    Knob(m, 0.16f, 0.16f, white, 6).At(0.8f, 0.29f, -0.15f).MirrorX();
}

void Dresser(MeshBuilder& m, Color color)
{
    m.Box({3.7f, 2.9f, 3.4f}, cardboard);
    m.BevelBox({4.1f, 0.3f, 3.7f}, 0.08f, pine).At(0, 2.85f, 0);
    m.Disc(1.6f, color, 12).At(0, 3.17f, 0);
    // These are the lower and upper drawers, at 0.35 and 2.01. The tool is the one between them,
    // at 1.18, halfway.
    m.Add(Drawer, color).At(0, 0.35f, -1.7f).Repeat(2, {0, 1.66f, 0});
}

void MedicineCase(MeshBuilder& m, Color color)
{
    m.BevelBox({3.9f, 3.1f, 3.6f}, 0.4f, white);
    m.Cylinder(1.4f, 0.15f, color, 12).At(0, 3.1f, 0);
    RoundPanel(m, 1.05f, green, 12).At(-0.3f, 1.6f, front);
    m.Add(goods::Cross, white).Scale(1.4f).At(-0.3f, 1.6f, front - 0.02f).Glowing();
}

void Centrifuge(MeshBuilder& m, Color color)
{
    m.Cone(0.3f, 0.6f, 0.35f, color, 8);
    // The roll leans a tube outwards while its foot is at the origin. It then moves off the axis,
    // and the yaw carries it round in quarter turns.
    for (int tube = 0; tube < 4; ++tube)
        m.Cylinder(0.16f, 0.9f, Bright(tube), 5).Roll(-18).At(0.3f, 0.2f, 0).Yaw(90.f * tube).Glowing(0.4f);
}

void JewelCase(MeshBuilder& m, Color color)
{
    m.BevelBox({3.9f, 2.8f, 3.6f}, 0.35f, color);
    m.BevelBox({3.3f, 0.5f, 3}, 0.2f, 0x5b2a86).At(0, 2.6f, 0);
    m.BevelBox({3.9f, 2.5f, 0.5f}, 0.2f, color).Pitch(14).At(0, 2.7f, 1.6f);
    // The lining is set 0.02 before the upright lid and then takes the lid's own pitch and move,
    // so the two lines have to change together.
    Panel(m, {3.2f, 1.9f}, 0x5b2a86).At(0, 1.3f, -0.27f).Pitch(14).At(0, 2.7f, 1.6f);
    m.Sphere(0.17f, white, 4).At(-1.35f, 2.3f, front).Repeat(7, {0.45f, 0, 0});
}

void VaultWheel(MeshBuilder& m, Color)
{
    Knob(m, 0.7f, 0.12f, mist);
    // Each bar runs through the centre, so three of them make six spokes.
    m.Box({0.16f, 0.2f, 1.7f}, gold).Around(3).Pitch(-90).At(0, 0, -0.15f);
    Knob(m, 0.26f, 0.45f, 0x8fe9ff, 6);
}

void LaunchPad(MeshBuilder& m, Color color)
{
    m.TaperedBox({3.9f, 2.7f, 4.1f}, {3.6f, 3.2f}, color);
    m.Cylinder(2, 0.3f, slate, 8).At(0, 2.7f, 0);
    m.Ring(1.45f, 1.85f, gold, 8).At(0, 3.02f, 0).Striped(0.7f, 0.6f);
    m.Box({0.14f, 3, 0.14f}, orange).At(-1.7f, 2.7f, 1.4f).Repeat(2, {0.6f, 0, 0});
    // The braces climb from one post to the other, and each starts 0.1 above the end of the last:
    // 3.1 to 3.8, then 3.9 to 4.6.
    m.Beam({-1.7f, 3.1f, 1.4f}, {-1.1f, 3.8f, 1.4f}, 0.12f, white).Repeat(3, {0, 0.8f, 0});
    m.Beam({-1.8f, 5.6f, 1.4f}, {-0.6f, 5.6f, 0.7f}, 0.24f, orange);
}

void BigGear(MeshBuilder& m, Color)
{
    m.Add(goods::Gear, mist).Centred().Scale(2);
}

void Chalet(MeshBuilder& m, Color color)
{
    m.Box({3.7f, 2.6f, 3.2f}, color).Striped(axis::up, 0.5f, 0.1f);
    m.Extrude(goods::Symmetric({{2.05f, 2.5f}, {2.05f, 2.8f}, {0.7f, 3.4f}}), 4, snow).Yaw(90);
    m.Box({0.7f, 1.2f, 0.7f}, brick).At(-1.4f, 2.9f, 1.3f);
    m.Add(Window, Vec2(1, 0.9f), white, lamplight).At(-0.8f, 1.3f, -1.6f);
    m.Cone(0, 0.15f, 0.5f, glass, 3).At(-1.7f, 2, -1.95f).Repeat(6, {0.68f, 0, 0});
}

void BigGift(MeshBuilder& m, Color color)
{
    m.Box({3.7f, 2.6f, 3.4f}, color).Striped({1, 1, 1}, 0.8f, 0.1f);
    m.Box({4, 0.6f, 3.7f}, color.Lighter(0.15f)).At(0, 2.5f, 0);
    // Both ribbons stand out from the box and the lid by 0.03 or more at the sides, or they would
    // be lost inside.
    m.Box({0.7f, 3.13f, 3.76f}, white);
    m.Box({4.06f, 0.66f, 0.7f}, white).At(0, 2.48f, 0);
}

void Igloo(MeshBuilder& m, Color color)
{
    m.Lathe({{2.1f, 0}, {2.15f, 1.4f}, {1.85f, 2.5f}, {1.2f, 3.1f}}, 0xcfe8ff, 10)
        .Gradient(snow)
        .Striped(axis::up, 0.9f, 0.07f);
    m.Cylinder(1.3f, 0.3f, color).At(0, 2.95f, 0);
}

void Snowflake(MeshBuilder& m, Color color)
{
    Knob(m, 0.95f, 0.15f, color.Darker(0.2f));
    // One arm is drawn flat and away from the centre, so that the copies spread into a star before
    // it is pitched upright. It ends up 0.02 before the disc, which is 0.15 deep.
    m.Add([&](MeshBuilder&) {
         m.Quad({0.14f, 0.85f}, white).At(0, 0, 0.42f);
         m.Quad({0.42f, 0.12f}, white).At(0, 0, 0.58f);
     })
        .Around(6)
        .Pitch(-90)
        .At(0, 0, -0.17f)
        .Glowing();
}

void BigCandyCane(MeshBuilder& m, Color)
{
    m.Add(goods::CandyCane, red).Scale(2.4f).At(-0.5f, 0, 0);
}

void BeachHut(MeshBuilder& m, Color color)
{
    m.Box({3.7f, 2.7f, 3.2f}, white);
    // The front divides into seven bands of about 0.53, four coloured and three of the white wall
    // between them. The boxes are 0.04 deeper than the wall, so they stand out at the front and
    // the back.
    m.Box({0.53f, 2.7f, 3.24f}, color).At(-1.6f, 0, 0).Repeat(4, {1.066f, 0, 0});
    m.Extrude(goods::Symmetric({{2, 2.65f}, {2, 2.85f}, {0.7f, 3.4f}}), 4, color)
        .Striped(axis::right, 0.7f, 0.1f)
        .Yaw(90);
}

void Sandcastle(MeshBuilder& m, Color color)
{
    m.TaperedBox({3.9f, 3, 3.5f}, {3.5f, 3}, straw);
    // Two mirrors in a row turn one tower into four, and the roofs on the next line use the same
    // position and mirrors.
    m.Cone(0.7f, 0.52f, 3.1f, sand, 6).At(1.45f, 0, 1.65f).MirrorX().MirrorZ();
    m.Cone(0.66f, 0, 0.8f, color, 6).At(1.45f, 3.1f, 1.65f).MirrorX().MirrorZ();
    m.Cylinder(1.2f, 0.15f, water).At(0, 3, 0);
}

void StrawBar(MeshBuilder& m, Color color)
{
    m.Box({3.6f, 2.6f, 3.2f}, timber).Striped({1, 0, 1}, 0.35f, 0.15f);
    m.Cone(2.45f, 1.1f, 0.8f, straw, 10).At(0, 2.5f, 0);
    m.Cylinder(1.2f, 0.15f, color).At(0, 3.25f, 0);
    m.Box({3.7f, 1, 0.8f}, color).At(0, 0.1f, -1.9f);
}

void LifeRing(MeshBuilder& m, Color)
{
    m.Torus(0.65f, 0.24f, lamplight, 8).Pitch(-90);
    m.Box({0.36f, 0.52f, 0.54f}, red).At(0, 0, 0.61f).Around(4).Pitch(-90);
}

void Parasol(MeshBuilder& m, Color color)
{
    m.Box({0.12f, 2.4f, 0.12f}, white);
    m.Add(Canopy, 1.f, 0.5f, color, white).At(0, 2.3f, 0);
}

void Starfish(MeshBuilder& m, Color)
{
    // The star stands with its middle at 0.5. This lift is taken off before the scale; afterwards
    // it would have grown to 0.8, and the star would turn off its centre.
    m.Add(goods::Star, red).At(0, -0.5f, 0).Scale(1.6f);
}

using enum ToolMove;

// The rows follow the subjects of the everyday goods, so both tables need the same order. The
// number after a body is about the height of its top, as for FlowerPot, whose rim ends at 2.45 +
// 0.6 = 3.05; change it with the body.
constexpr Housing everyday[] = {
    {Mailbox, 3.4f, MailFlag, {1.3f, 1.8f, -1.9f}, Swing},
    {BookStack, 3.15f, LooseBook, {0, 1.19f, -0.1f}, Slide},
    {ToyCastle, 3.1f, WindUpKey, {0, 1.6f, -1.5f}, Wheel},
    {WashingMachine, 3.15f, LaundryDrum, {-0.3f, 1.4f, -1.96f}, Wheel},
    {Stall, 3.1f, OrangeSlice, {1.5f, 3.6f, -1.2f}, Wheel},
    {ShoeBox, 3.15f, ShoeBrush, {-1, 1.25f, -1.95f}, Wheel},
    {FlowerPot, 3.05f, WateringCan, {1.7f, 3.7f, -1.6f}, Swing},
    {Stadium, 3.05f, BigRacket, {1.5f, 2.1f, -2.1f}, Swing},
    {Gateau, 3.25f, PipingBag, {1.3f, 3.1f, -1.3f}, Stamp},
    {Microchip, 3.15f, Dish, {1.4f, 3.15f, -1.3f}, Rotor},
    {Piano, 3, BlackKeys, {0, 1.35f, -1.85f}, Stamp},
    {Dresser, 3.15f, Drawer, {0, 1.18f, -1.7f}, Slide},
    {MedicineCase, 3.25f, Centrifuge, {1.35f, 3.05f, -1.25f}, Rotor},
    {JewelCase, 3.05f, VaultWheel, {-0.2f, 1.25f, front}, Wheel},
    {LaunchPad, 3, BigGear, {-0.3f, 1.4f, -2.1f}, Wheel},
};

// An event has three kinds of housing, which its lines take turns at.
constexpr Housing chalet{Chalet, 3.4f, BigCandyCane, {1.3f, 0.6f, -2.2f}, Swing};
constexpr Housing gift{BigGift, 3.15f, Snowflake, {0, 1.4f, -1.9f}, Wheel};
constexpr Housing igloo{Igloo, 3.25f, Snowflake, {0, 1.4f, -2.05f}, Wheel};
// Each kind comes three times and never twice running, even when the last line is followed by the
// first.
constexpr Housing winter[] = {chalet, gift, igloo, gift, igloo, chalet, igloo, chalet, gift};

constexpr Housing hut{BeachHut, 3.4f, LifeRing, {-0.2f, 1.4f, -1.65f}, Wheel};
constexpr Housing castle{Sandcastle, 3.15f, Starfish, {0, 1.5f, -1.85f}, Wheel};
constexpr Housing bar{StrawBar, 3.4f, Parasol, {1.4f, 1.1f, -2.1f}, Rotor};
constexpr Housing summer[] = {hut, bar, castle, castle, bar, hut, bar, hut, castle};

} // namespace

const Housing& HousingOfLine(LineTheme theme, int line)
{
    // The element type is named because a template can't deduce a span from a plain array; OfLine
    // passes spans and needs no such help. The tables have static storage, so the reference stays
    // valid.
    return ForLine<Housing>(theme, line, everyday, winter, summer);
}

} // namespace qb::art

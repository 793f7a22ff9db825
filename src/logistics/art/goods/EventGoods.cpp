/*
 * Models the goods of a winter and a summer event and lists them in two tables. A model is a
 * function of a mesh builder and one paint, so the same shape can appear several times in other
 * colours; details such as trims and icing keep fixed colours. Each table has nine rows of three
 * pairs, a model with its paint, and mixes the models made here with shared ones such as Envelope
 * and Apple. WinterGoods and SummerGoods hand the tables out. Gift and CandyCane stand outside the
 * unnamed namespace, so other sources can use them too.
 */
#include "logistics/art/goods/Goods.h"
#include "logistics/art/scenery/Parts.h"

namespace qb::art::goods {

using namespace scenery;

namespace {

constexpr Pigment berry = 0xe23b45;
constexpr Pigment ginger = 0xc47c3c;
// Turns what is modelled lying flat up towards the camera.
constexpr float propped = -58;

void WishList(MeshBuilder& m, Pigment paint)
{
    // What the lambda adds is then tilted and lifted as one piece. Half the sheet with its roll is
    // 0.56 deep, and 0.56 times the sine of 58 degrees is 0.48, so that lift sets the lower edge
    // on the ground.
    m.Add([&](MeshBuilder&) {
         m.Box({0.75f, 0.05f, 0.95f}, cream);
         m.Pipe({-0.46f, 0.06f, 0.46f}, {0.46f, 0.06f, 0.46f}, 0.1f, paint).MirrorZ();
         // The writing lies at 0.06, just above the paper's 0.05, and three repeats from -0.2 put
         // the lines at -0.2, 0 and 0.2.
         m.Quad({0.38f, 0.05f}, slate).At(0.08f, 0.06f, -0.2f).Repeat(3, {0, 0, 0.2f});
         m.Quad({0.1f, 0.1f}, green).At(-0.23f, 0.06f, -0.2f).Repeat(3, {0, 0, 0.2f});
     })
        .Pitch(propped)
        .At(0, 0.48f, 0);
}

void Jumper(MeshBuilder& m, Pigment paint)
{
    m.Add([&](MeshBuilder&) {
         // Only the right half of the outline is written down; Symmetric supplies the left.
         m.Extrude(Symmetric({{0.3f, 0}, {0.3f, 0.55f}, {0.42f, 0.16f}, {0.6f, 0.22f}, {0.42f, 0.8f}, {0.16f, 0.9f}}),
                   0.18f, paint);
         m.Box({0.36f, 0.12f, 0.22f}, white).At(0, 0.86f, 0);
         m.Box({0.62f, 0.1f, 0.2f}, white);
         // The cloth is 0.09 thick on either side of its middle, so the diamonds at -0.1 stand
         // just clear of it, and the mirror puts them on the back as well.
         Panel(m, {0.13f, 0.13f}, white).Roll(45).At(-0.2f, 0.55f, -0.1f).Repeat(3, {0.2f, 0, 0}).MirrorZ();
     })
        .Pitch(25)
        .At(0, 0.02f, -0.2f);
}

void BakedApple(MeshBuilder& m, Pigment paint)
{
    m.Cone(0.4f, 0.58f, 0.16f, white, 8);
    m.Add(Apple, paint).Scale(0.85f).At(0, 0.1f, 0);
    m.Cone(0.34f, 0.1f, 0.16f, cream, 6).At(0, 0.73f, 0);
}

void Wreath(MeshBuilder& m, Pigment paint)
{
    m.Add([&](MeshBuilder&) {
         m.Torus(0.38f, 0.16f, darkLeaf, 8);
         // One berry is set at the ring's radius and copied seven times round the middle. Its
         // height of 0.33 is just over twice the tube's 0.16, so it is not swallowed by the
         // leaves.
         m.Disc(0.07f, paint, 5).At(0, 0.33f, 0.36f).Around(7);
         // A triangle with its point at x 0 becomes a bow once mirrored.
         m.Prism({{0, 0}, {0.28f, -0.16f}, {0.28f, 0.16f}}, 0.1f, paint).At(0, 0.28f, -0.38f).MirrorX();
     })
        .Pitch(propped)
        .At(0, 0.45f, 0.1f);
}

void Sledge(MeshBuilder& m, Pigment paint)
{
    m.Extrude({{0.58f, 0}, {0.58f, 0.08f}, {-0.38f, 0.08f}, {-0.5f, 0.28f}, {-0.42f, 0.5f}, {-0.6f, 0.3f}, {-0.45f, 0}},
              0.08f, gold)
        .At(0, 0, 0.3f)
        .MirrorZ();
    m.Extrude(
        {{-0.25f, 0.1f}, {0.45f, 0.1f}, {0.58f, 0.85f}, {0.36f, 0.8f}, {0.22f, 0.42f}, {-0.15f, 0.42f}, {-0.38f, 0.6f}},
        0.64f, paint);
    // The seat is the flat stretch of the outline at height 0.42, from -0.15 to 0.22. The parcel
    // covers -0.14 to 0.2, so it fits between back and front.
    m.Box({0.34f, 0.3f, 0.4f}, green).At(0.03f, 0.42f, 0);
}

void GingerbreadMan(MeshBuilder& m, Pigment paint)
{
    m.Add([&](MeshBuilder&) {
         // Modelled lying down, so z becomes the height once it is propped up: the feet are at
         // -0.55 and the head is centred at 0.38.
         m.Prism(Symmetric({{0, -0.25f},
                            {0.16f, -0.55f},
                            {0.36f, -0.44f},
                            {0.2f, -0.05f},
                            {0.48f, 0},
                            {0.46f, 0.2f},
                            {0.1f, 0.24f}}),
                 0.13f, ginger);
         // The head reaches down to 0.14 and the body up to 0.24, so they overlap and no gap shows
         // at the neck. Being 0.14 thick it needs its icing at 0.15, while the body's 0.13 allows
         // the buttons at 0.14.
         m.Cylinder(0.24f, 0.14f, ginger, 8).At(0, 0, 0.38f);
         m.Quad({0.07f, 0.07f}, white).At(0.09f, 0.15f, 0.44f).MirrorX();
         m.Quad({0.18f, 0.04f}, white).At(0, 0.15f, 0.3f);
         m.Quad({0.05f, 0.2f}, white).At(0.37f, 0.14f, 0.1f).MirrorX();
         m.Disc(0.06f, paint, 5).At(0, 0.14f, -0.1f).Repeat(2, {0, 0, 0.16f});
     })
        .Pitch(propped)
        .At(0, 0.48f, 0);
}

void GingerbreadHouse(MeshBuilder& m, Pigment paint)
{
    m.Extrude(Symmetric({{0.42f, 0}, {0.42f, 0.5f}, {0, 0.88f}}), 0.8f, ginger);
    // The gable falls 0.38 over a width of 0.42, a slope of 42 degrees, which is the roll of the
    // roof. A change to the outline needs a new angle here.
    m.Box({0.75f, 0.1f, 0.95f}, white).Roll(-42).At(0.24f, 0.64f, 0).MirrorX();
    ArchPanel(m, {0.28f, 0.44f}, paint).At(0, 0.22f, -0.41f).MirrorZ();
}

void Postcard(MeshBuilder& m, Pigment paint)
{
    m.Add([&](MeshBuilder&) {
         m.Box({1.15f, 0.08f, 0.85f}, white);
         // Sky and sea lie 0.01 above the card, and sun and sail another 0.01 above them, so that
         // the pictures do not flicker through each other.
         m.Quad({1, 0.4f}, glass).At(0, 0.09f, 0.15f);
         m.Quad({1, 0.3f}, blue).At(0, 0.09f, -0.2f);
         m.Disc(0.13f, gold, 8).At(0.28f, 0.1f, 0.17f);
         m.Polygon({{-0.4f, -0.12f}, {0, -0.12f}, {-0.12f, 0.28f}}, paint).At(0, 0.1f, 0);
     })
        .Pitch(propped)
        .At(0, 0.38f, 0);
}

void SunHat(MeshBuilder& m, Pigment paint)
{
    m.Lathe({{0.62f, 0.04f}, {0.3f, 0.18f}, {0.28f, 0.48f}, {0.16f, 0.58f}}, straw, 10);
    m.Cylinder(0.32f, 0.15f, paint, 10).At(0, 0.17f, 0);
}

void BeachBall(MeshBuilder& m, Pigment paint)
{
    // Each flattened ball shows as two stripes of the whole.
    const Pigment stripes[] = {paint, white, gold};
    // A flattened ball looks the same after half a turn, so three of them at 0, 60 and 120 degrees
    // share the circle evenly.
    for (int i = 0; i < 3; ++i)
        m.Sphere(0.52f, stripes[i], 8).Scale({1, 1, 0.85f}).Yaw(60.f * i);
}

void Swimsuit(MeshBuilder& m, Pigment paint)
{
    m.Extrude(
         Symmetric(
             {{0.08f, 0}, {0.36f, 0.28f}, {0.24f, 0.52f}, {0.34f, 0.76f}, {0.26f, 1.05f}, {0.17f, 1.05f}, {0, 0.74f}}),
         0.16f, paint)
        .Pitch(25)
        .At(0, 0, -0.2f);
    // The belt is first put at its height on the upright suit and then given the suit's own tilt
    // and shift. The two must stay equal, or the belt leaves the cloth.
    m.Box({0.54f, 0.09f, 0.18f}, white).At(0, 0.46f, 0).Pitch(25).At(0, 0, -0.2f);
}

void Trunks(MeshBuilder& m, Pigment paint)
{
    m.Extrude(Symmetric({{0, 0.3f}, {0.1f, 0}, {0.54f, 0.08f}, {0.4f, 0.7f}}), 0.3f, paint);
    // The band begins at 0.66, below the upper edge at 0.7, and is a little wider and deeper than
    // the cloth, so it hides that edge.
    m.Box({0.84f, 0.12f, 0.34f}, white).At(0, 0.66f, 0);
}

void Coconut(MeshBuilder& m, Pigment paint)
{
    m.Lathe({{0.2f, 0}, {0.45f, 0.2f}, {0.5f, 0.45f}, {0.44f, 0.64f}}, darkTimber, 8);
    // Laid 0.01 above the shell's last ring, whose radius of 0.44 leaves a dark rim around the
    // white.
    m.Disc(0.38f, white, 8).At(0, 0.65f, 0);
    m.Beam({-0.1f, 0.6f, 0}, {-0.3f, 1.05f, 0}, 0.06f, green);
    m.Cone(0.3f, 0, 0.16f, paint, 6).Roll(-25).At(0.26f, 0.85f, 0.1f);
}

void Sandals(MeshBuilder& m, Pigment paint)
{
    // One sandal is turned and moved aside before the mirror makes the pair, so the two turn
    // opposite ways. The tilt comes after the mirror and leans both together.
    m.Add([&](MeshBuilder&) {
         m.Prism(Symmetric({{0.12f, -0.5f}, {0.19f, -0.36f}, {0.17f, -0.05f}, {0.24f, 0.3f}, {0.12f, 0.5f}}), 0.1f,
                 paint);
         m.Beam({0, 0.14f, 0.3f}, {0.17f, 0.14f, 0}, 0.07f, white).MirrorX();
     })
        .Yaw(8)
        .At(0.28f, 0, 0)
        .MirrorX()
        .Pitch(-45)
        .At(0, 0.38f, 0);
}

void Garland(MeshBuilder& m, Pigment paint)
{
    m.Add([&](MeshBuilder&) {
         m.Ring(0.3f, 0.5f, leaf, 8);
         m.Cone(0.19f, 0.1f, 0.14f, paint, 5).At(0, 0, 0.4f).Around(4);
         // Four copies stand 90 degrees apart, so a further turn of 45 drops these flowers into
         // the gaps between the painted ones.
         m.Cone(0.17f, 0.09f, 0.14f, lamplight, 5).At(0, 0, 0.4f).Around(4).Yaw(45);
     })
        .Pitch(-45)
        .At(0, 0.42f, 0);
}

void Surfboard(MeshBuilder& m, Pigment paint)
{
    // The turn of 30 is made while the board is still flat, so that it leans sideways in its own
    // plane once propped up.
    m.Add([&](MeshBuilder&) {
         m.Prism(Symmetric({{0.12f, -0.65f}, {0.24f, -0.2f}, {0.23f, 0.25f}, {0.13f, 0.55f}, {0, 0.7f}}), 0.08f, paint);
         m.Quad({0.1f, 1.2f}, white).At(0, 0.09f, -0.03f);
     })
        .Yaw(30)
        .Pitch(propped)
        .At(0, 0.52f, 0);
}

void IceCream(MeshBuilder& m, Pigment paint)
{
    m.Cone(0.04f, 0.28f, 0.55f, pine, 6).Striped({1, 1, 0}, 0.14f, 0.15f);
    // Only this scoop takes the paint; the upper one is cream in every variety.
    m.Sphere(0.3f, paint, 6).At(0, 0.42f, 0);
    m.Sphere(0.21f, cream, 6).At(0, 0.8f, 0);
}

void IceLolly(MeshBuilder& m, Pigment paint)
{
    m.Box({0.12f, 0.3f, 0.08f}, pine);
    // The ice begins at 0.26 and the stick ends at 0.3, so the stick is sunk into it.
    m.BevelBox({0.56f, 0.78f, 0.26f}, 0.11f, paint).At(0, 0.26f, 0).Gradient(gold);
}

// The order of the rows is what callers see through the span, so inserting a row shifts the index
// of those after it.
constexpr Assortment winter[] = {
    {{{WishList, berry}, {Envelope, white}, {Gift, green}}},
    {{{OpenBook, blue}, {BookPile, berry}, {Book, violet}}},
    {{{ToyTrain, green}, {Teddy, pine}, {Gift, berry}}},
    {{{Jumper, berry}, {Jumper, green}, {Jumper, blue}}},
    {{{BakedApple, berry}, {BakedApple, gold}, {Apple, lime}}},
    {{{Boot, berry}, {Boot, blue}, {Boot, timber}}},
    {{{Wreath, berry}, {Wreath, gold}, {Star, gold}}},
    {{{Sledge, berry}, {Sledge, blue}, {Sledge, timber}}},
    {{{GingerbreadMan, berry}, {GingerbreadHouse, green}, {CandyCane, berry}}},
};

// Where one model fills a row, the paint alone tells its three goods apart; other rows mix shapes,
// such as Swimsuit and Trunks.
constexpr Assortment summer[] = {
    {{{Postcard, red}, {Postcard, white}, {Envelope, lamplight}}},
    {{{SunHat, red}, {SunHat, blue}, {SunHat, pink}}},
    {{{BeachBall, red}, {BeachBall, blue}, {BeachBall, green}}},
    {{{Swimsuit, 0xff5f9e}, {Trunks, teal}, {Trunks, orange}}},
    {{{Coconut, pink}, {Coconut, teal}, {Pineapple, gold}}},
    {{{Sandals, orange}, {Sandals, pink}, {Sandals, teal}}},
    {{{Garland, 0xff5f9e}, {Garland, violet}, {Daisy, red}}},
    {{{Surfboard, red}, {Surfboard, teal}, {Surfboard, gold}}},
    {{{IceCream, pink}, {IceLolly, red}, {IceCream, darkTimber}}},
};

} // namespace

std::span<const Assortment> WinterGoods()
{
    // The array lasts as long as the program, so the span may be kept; nothing is copied.
    return winter;
}

std::span<const Assortment> SummerGoods()
{
    return summer;
}

void Gift(MeshBuilder& m, Pigment paint)
{
    m.Box({0.85f, 0.65f, 0.85f}, paint);
    // The ribbons are slightly larger than the box, 0.88 to 0.85 across and 0.67 to 0.65 high, so
    // they show on every upright side and on top.
    m.Box({0.88f, 0.67f, 0.18f}, gold);
    m.Box({0.18f, 0.67f, 0.88f}, gold);
    m.Extrude({{0, 0.66f}, {0.36f, 0.72f}, {0.26f, 0.98f}}, 0.18f, gold).MirrorX();
}

void CandyCane(MeshBuilder& m, Pigment paint)
{
    // The straight part is cut into three only for the sake of the stripes, since each beam has
    // one colour.
    const Vec3 bends[] = {{0.2f, 0, 0},      {0.2f, 0.26f, 0},   {0.2f, 0.52f, 0},  {0.2f, 0.8f, 0},
                          {0.08f, 0.98f, 0}, {-0.14f, 0.98f, 0}, {-0.26f, 0.72f, 0}};
    // It starts at 1 because each beam runs from the point before. Seven points give six beams:
    // the first, third and fifth painted, the others white.
    for (std::size_t i = 1; i < std::size(bends); ++i)
        m.Beam(bends[i - 1], bends[i], 0.16f, i % 2 ? paint : white);
}

} // namespace qb::art::goods

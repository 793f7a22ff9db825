/*
 * Builds the models of small goods and tables which three of them each everyday line packs. The
 * builders draw into the MeshBuilder they are given and take one paint, the signature that an
 * Article's function pointer needs, so a table row can name them directly. OfLine picks a row
 * through ForLine, and whoever asked then runs an article's model with its paint. Calls chained on
 * a part act in the order written, so turning before moving differs from moving before turning.
 * Flat details lie about 0.01 off the surface behind them, as two faces in one plane would
 * flicker.
 */
#include "logistics/art/goods/Goods.h"

#include "logistics/art/scenery/Parts.h"

#include <cmath>

namespace qb::art::goods {

using namespace scenery;

namespace {

// Flat things lean back by this much, to face the camera.
constexpr float lean = 25;

// Points that go round the origin, at each of the radii in turn.
std::vector<Vec2> Rosette(int lobes, const std::vector<float>& radii)
{
    std::vector<Vec2> outline;
    // An empty list of radii gives a count of 0, so the loop never runs and the remainder below
    // never divides by zero. The product is unsigned, so lobes must not be negative.
    const std::size_t count = lobes * radii.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Multiplying first keeps the sum in float; i / count on its own would be an integer
        // division and give 0. Sine goes to x and cosine to y, so the first point is at the top.
        // With 5 lobes and the radii 0.55 and 0.26 there are 10 points, 36 degrees apart, and
        // every second one is at 0.26.
        const float angle = glm::two_pi<float>() * i / count;
        outline.push_back(radii[i % radii.size()] * Vec2(std::sin(angle), std::cos(angle)));
    }
    return outline;
}

void LetterBundle(MeshBuilder& m, Pigment paint)
{
    m.Box({1.05f, 0.5f, 0.75f}, white).Striped(axis::up, 0.17f, 0.15f);
    // Both bands are 0.03 larger than the bundle in the directions where they wrap it, so they
    // show on its faces instead of vanishing inside.
    m.Box({0.1f, 0.53f, 0.78f}, paint).At(-0.1f, 0, 0);
    m.Box({1.08f, 0.53f, 0.1f}, paint);
    m.Quad({0.24f, 0.22f}, blue).At(0.34f, 0.51f, 0.21f);
}

void Dress(MeshBuilder& m, Pigment paint)
{
    m.Lathe({{0.52f, 0}, {0.17f, 0.55f}, {0.27f, 0.85f}, {0.1f, 0.95f}}, paint, 8);
    m.Cylinder(0.22f, 0.1f, white, 6).At(0, 0.5f, 0);
    m.Box({0.8f, 0.16f, 0.24f}, paint.Lighter(0.4f)).At(0, 0.75f, 0);
}

void Melon(MeshBuilder& m, Pigment paint)
{
    // The outline hangs below y = 0, with its flat edge on top, so it is lifted by its depth of
    // 0.7 to stand on the ground.
    const auto slice = Symmetric({{0, -0.7f}, {0.3f, -0.6f}, {0.5f, -0.35f}, {0.58f, 0}});
    m.Extrude(slice, 0.4f, darkLeaf).At(0, 0.7f, 0);
    // The flesh is the same slice at 0.84 of the size, but cut thicker: 0.52 * 0.84 = 0.437
    // against 0.4 for the rind. It therefore stands out by about 0.018 on both faces, and the
    // seeds at 0.23 lie just before its face at 0.218.
    m.Extrude(slice, 0.52f, paint).Scale(0.84f).At(0, 0.72f, 0);
    Panel(m, {0.06f, 0.12f}, ink).At(-0.22f, 0.48f, -0.23f).Repeat(3, {0.22f, 0, 0}).MirrorZ();
}

void Sneaker(MeshBuilder& m, Pigment paint)
{
    m.RoundedBox({1.2f, 0.14f, 0.52f}, 0.16f, white);
    m.Extrude({{-0.4f, 0.14f}, {0.55f, 0.14f}, {0.55f, 0.7f}, {0.3f, 0.62f}, {0.08f, 0.74f}, {-0.4f, 0.34f}}, 0.44f,
              paint);
    m.TaperedBox({0.24f, 0.2f, 0.46f}, {0.14f, 0.4f}, white, {0.05f, 0}).At(-0.45f, 0.14f, 0);
    // The laces follow the front edge of the upper, which climbs 0.4 over 0.48, or about 40
    // degrees. The step of 0.1 up for 0.12 along has the same slope, so roll, step and outline
    // have to change together.
    m.Quad({0.06f, 0.34f}, white).Roll(40).At(-0.27f, 0.47f, 0).Repeat(3, {0.12f, 0.1f, 0});
    m.Quad({0.2f, 0.3f}, ink).Roll(18).At(0.42f, 0.68f, 0);
    Panel(m, {0.07f, 0.3f}, white).Roll(25).At(0.1f, 0.36f, -0.23f).Repeat(2, {0.15f, 0, 0}).MirrorZ();
}

void HighHeel(MeshBuilder& m, Pigment paint)
{
    m.Extrude({{-0.58f, 0},
               {-0.05f, 0},
               {0.3f, 0.45f},
               {0.52f, 0.45f},
               {0.55f, 0.85f},
               {0.35f, 0.75f},
               {-0.1f, 0.26f},
               {-0.3f, 0.28f}},
              0.38f, paint);
    // The heel is 0.46 high and the sole above it is at 0.45, so the two overlap slightly and
    // leave no gap.
    m.Box({0.12f, 0.46f, 0.14f}, gold).At(0.44f, 0, 0);
}

void Bouquet(MeshBuilder& m, Pigment paint)
{
    m.Cone(0.15f, 0.4f, 0.55f, cream, 6);
    m.Disc(0.55f, leaf, 5).At(0, 0.56f, 0);
    m.Sphere(0.22f, paint, 4).At(0.25f, 0.52f, 0).Around(4);
    m.Sphere(0.16f, gold, 4).At(0, 0.72f, 0);
}

void Football(MeshBuilder& m, Pigment paint)
{
    m.Sphere(0.5f, paint, 10);
    // The patch is first moved out to 0.45, so that the turns below, which go round the origin,
    // carry it over the ball. Its outer face is then at 0.45 + 0.06 = 0.51, just outside the
    // radius of 0.5.
    const auto patch = [&] { return m.Cone(0.2f, 0.16f, 0.06f, ink, 5).At(0, 0.45f, 0); };
    patch().Pitch(-42).At(0, 0.5f, 0);
    // Neighbouring pentagons on a football are about 63 degrees apart, seen from its centre. Five
    // go round an upright axis at that angle, and then the whole ring gets the same tilt of -42 as
    // the middle patch. Only after this does everything move up to the ball's centre at 0.5.
    patch().Pitch(63).Around(5).Pitch(-42).At(0, 0.5f, 0);
}

void Dumbbell(MeshBuilder& m, Pigment paint)
{
    m.Pipe({-0.58f, 0.36f, 0}, {0.58f, 0.36f, 0}, 0.08f, mist, 4);
    m.Pipe({0.24f, 0.36f, 0}, {0.5f, 0.36f, 0}, 0.38f, paint, 8).MirrorX();
}

void LayerCake(MeshBuilder& m, Pigment paint)
{
    m.Cylinder(0.52f, 0.36f, darkTimber, 8);
    m.Cylinder(0.55f, 0.14f, paint, 8).At(0, 0.34f, 0);
    m.Cylinder(0.3f, 0.26f, cream, 8).At(0, 0.48f, 0);
    m.Sphere(0.13f, red, 4).At(0, 0.72f, 0);
}

void Doughnut(MeshBuilder& m, Pigment paint)
{
    m.Cylinder(0.55f, 0.22f, cardboard, 7);
    m.Torus(0.35f, 0.2f, paint, 7).At(0, 0.08f, 0);
}

void Television(MeshBuilder& m, Pigment paint)
{
    m.Box({0.55f, 0.16f, 0.4f}, slate);
    m.BevelBox({1.15f, 0.8f, 0.26f}, 0.06f, paint).At(0, 0.14f, 0);
    Panel(m, {0.95f, 0.6f}, blue).Gradient(0x7df3ff).At(0, 0.54f, -0.14f).MirrorZ().Glowing();
    // Polygons are drawn lying flat, so this one is pitched up to face the front. It is another
    // 0.01 before the screen, and unlike the screen it is not mirrored to the back.
    m.Polygon({{-0.12f, -0.18f}, {0.2f, 0}, {-0.12f, 0.18f}}, white).Pitch(-90).At(0, 0.54f, -0.15f).Glowing();
    m.Beam({0, 0.92f, 0}, {0.22f, 1.12f, 0}, 0.04f, slate).MirrorX();
}

void Laptop(MeshBuilder& m, Pigment paint)
{
    m.Box({1.05f, 0.1f, 0.8f}, paint);
    m.Quad({0.85f, 0.4f}, slate).At(0, 0.11f, 0.02f).Checked(0.1f, 0.2f);
    m.Box({1.05f, 0.75f, 0.07f}, paint).Pitch(12).At(0, 0.08f, 0.36f);
    // The screen is placed against the upright lid first, 0.015 before its face, and then goes
    // through the same pitch and move as the lid. Change both lines together, or the screen leaves
    // the lid.
    Panel(m, {0.9f, 0.58f}, 0x5fe0ff).At(0, 0.4f, -0.05f).Pitch(12).At(0, 0.08f, 0.36f).Glowing();
}

void Headphones(MeshBuilder& m, Pigment paint)
{
    m.Extrude(Symmetric({{0, 0.82f}, {0.24f, 0.74f}, {0.38f, 0.4f}, {0.5f, 0.4f}, {0.33f, 0.86f}, {0, 0.96f}}), 0.2f,
              white);
    m.Pipe({0.22f, 0.3f, 0}, {0.54f, 0.3f, 0}, 0.3f, paint).MirrorX();
}

void Guitar(MeshBuilder& m, Pigment paint)
{
    // Add makes one shape of all that the lambda draws, so the parts can be tilted as a whole. The
    // lambda draws on the captured m and has no use for its own parameter. The roll tips the
    // guitar sideways in its own plane before the pitch leans it back.
    m.Add([&](MeshBuilder&) {
         m.Extrude(
             Symmetric({{0.14f, 0}, {0.32f, 0.12f}, {0.32f, 0.3f}, {0.19f, 0.42f}, {0.24f, 0.55f}, {0.12f, 0.68f}}),
             0.18f, paint);
         m.Box({0.1f, 0.6f, 0.08f}, darkTimber).At(0, 0.52f, -0.07f);
         m.Box({0.17f, 0.18f, 0.1f}, cream).At(0, 1.1f, -0.07f);
         RoundPanel(m, 0.11f, ink, 8).At(0, 0.42f, -0.1f);
         Panel(m, {0.26f, 0.06f}, darkTimber).At(0, 0.18f, -0.1f);
     })
        .Roll(-28)
        .Pitch(lean)
        .At(-0.22f, 0.06f, -0.2f);
}

void Drum(MeshBuilder& m, Pigment paint)
{
    m.Cylinder(0.48f, 0.55f, paint, 8);
    m.Cylinder(0.53f, 0.1f, gold, 8).At(0, 0.48f, 0);
    m.Disc(0.45f, white, 8).At(0, 0.59f, 0);
    m.Beam({0.1f, 0.62f, -0.1f}, {0.45f, 0.9f, 0.3f}, 0.07f, timber).MirrorX();
}

void Trumpet(MeshBuilder& m, Pigment paint)
{
    m.Lathe({{0.07f, 0}, {0.09f, 0.7f}, {0.36f, 1.1f}}, paint, 6).Roll(100).At(0.55f, 0.55f, 0);
    m.Box({0.08f, 0.55f, 0.1f}, paint.Lighter(0.4f)).At(0, 0.2f, 0).Repeat(3, {0.15f, 0, 0});
    m.Box({0.55f, 0.12f, 0.14f}, paint).At(0.15f, 0.1f, 0);
}

void Armchair(MeshBuilder& m, Pigment paint)
{
    m.Box({0.1f, 0.14f, 0.7f}, darkTimber).At(0.4f, 0, 0).MirrorX();
    m.BevelBox({0.86f, 0.86f, 0.26f}, 0.09f, paint).At(0, 0.14f, 0.3f);
    m.Box({0.22f, 0.48f, 0.8f}, paint.Darker(0.08f)).At(0.43f, 0.14f, -0.03f).MirrorX();
    m.Box({0.66f, 0.28f, 0.72f}, paint.Lighter(0.35f)).At(0, 0.14f, -0.1f);
    m.Box({0.34f, 0.32f, 0.1f}, cream).Pitch(20).At(0, 0.42f, 0.02f);
}

void Lamp(MeshBuilder& m, Pigment paint)
{
    m.Cone(0.3f, 0.05f, 0.55f, timber, 5);
    m.Cone(0.48f, 0.25f, 0.5f, paint, 8).At(0, 0.5f, 0).Glowing(0.6f);
}

void Chair(MeshBuilder& m, Pigment paint)
{
    m.Box({0.12f, 0.4f, 0.12f}, timber).At(0.3f, 0, -0.3f).MirrorX();
    m.Box({0.12f, 0.95f, 0.12f}, timber).At(0.3f, 0, 0.3f).MirrorX();
    m.Box({0.78f, 0.12f, 0.78f}, paint).At(0, 0.4f, 0);
    m.Box({0.78f, 0.28f, 0.15f}, paint).At(0, 0.72f, 0.3f);
}

void Capsule(MeshBuilder& m, Pigment paint)
{
    const std::vector<Vec2> half{{0.27f, 0}, {0.27f, 0.36f}, {0.19f, 0.54f}, {0, 0.62f}};
    // Both halves have their open end at the origin and are turned 180 degrees apart, -50 and 130,
    // so they meet there without a gap. The lift has to come after the roll, or the halves would
    // swing away from each other.
    m.Lathe(half, paint, 8).Roll(-50).At(0, 0.5f, 0);
    m.Lathe(half, white, 8).Roll(130).At(0, 0.5f, 0);
}

void PillBottle(MeshBuilder& m, Pigment paint)
{
    m.Cylinder(0.38f, 0.72f, paint, 8);
    m.Cylinder(0.42f, 0.2f, white, 8).At(0, 0.72f, 0);
    // With 8 sides the flats are nearer to the axis than the corners: 0.38 * cos(22.5) is about
    // 0.351. At 0.36 the crosses therefore lie just off the flats.
    m.Add(Cross, white).Scale(0.3f).At(0, 0.38f, -0.36f).Around(4);
}

void FirstAidKit(MeshBuilder& m, Pigment paint)
{
    m.Box({1.05f, 0.55f, 0.8f}, paint);
    // A cross is made upright and facing the front, so a pitch of 90 lays it face up on the lid.
    m.Add(Cross, white).Scale(0.6f).Pitch(90).At(0, 0.56f, 0);
    m.Add(Cross, white).Scale(0.4f).At(0, 0.28f, -0.41f).MirrorZ();
}

void DiamondRing(MeshBuilder& m, Pigment paint)
{
    m.Torus(0.27f, 0.08f, gold, 8).Centred().Pitch(90).At(0, 0.33f, 0).Glowing(0.3f);
    m.Add(Gem, paint).Scale(0.72f).At(0, 0.52f, 0);
}

void Crown(MeshBuilder& m, Pigment paint)
{
    m.Cone(0.42f, 0.48f, 0.35f, gold, 6);
    m.Dome(0.36f, paint, 6).At(0, 0.35f, 0);
    // A top of no size makes each box a spike, and the offset of 0.1 leans its tip outwards. There
    // are six because the band below has six sides.
    m.TaperedBox({0.44f, 0.45f, 0.1f}, {0, 0}, gold, {0, 0.1f}).At(0, 0.35f, 0.37f).Around(6).Glowing(0.3f);
}

void Rocket(MeshBuilder& m, Pigment paint)
{
    m.Lathe({{0.15f, 0.14f}, {0.25f, 0.4f}, {0.25f, 0.68f}, {0.2f, 0.86f}}, white, 8);
    m.Cone(0.2f, 0, 0.32f, paint, 8).At(0, 0.86f, 0);
    m.Extrude({{0.16f, 0.2f}, {0.44f, 0}, {0.42f, 0.3f}, {0.22f, 0.52f}}, 0.06f, paint).Around(4);
    RoundPanel(m, 0.1f, blue, 6).At(0, 0.6f, -0.24f).MirrorZ();
    // The flame is a cone with its point down, and it ends 0.1 below the origin on which the fins
    // stand.
    m.Cone(0, 0.13f, 0.25f, gold, 4).At(0, -0.1f, 0).Glowing();
}

void Thruster(MeshBuilder& m, Pigment paint)
{
    m.Lathe({{0.52f, 0}, {0.42f, 0.35f}, {0.18f, 0.65f}}, mist, 8);
    m.Cylinder(0.3f, 0.3f, paint, 6).At(0, 0.62f, 0);
}

// One row for each line, in the order of the everyday housings in Housings.cpp, so that the goods
// suit the machine; reorder both together. The extra pair of braces in each row is for the plain
// array inside std::array. The table has static storage, so references and pointers to its
// articles stay valid.
constexpr Assortment everyday[] = {
    {{{Envelope, white}, {LetterBundle, red}, {Envelope, 0xffe08a}}},
    {{{OpenBook, red}, {BookPile, blue}, {Book, green}}},
    {{{Teddy, 0xc98545}, {ToyTrain, blue}, {Teddy, pink}}},
    {{{Shirt, 0xff5f9e}, {Dress, violet}, {Shirt, teal}}},
    {{{Apple, 0xf2453d}, {Pineapple, gold}, {Melon, 0xff5a6e}}},
    {{{Sneaker, 0xf2453d}, {Boot, gold}, {HighHeel, 0xff5f9e}}},
    {{{Daisy, white}, {Bouquet, 0xff5f9e}, {Tulip, red}}},
    {{{Football, white}, {Racket, red}, {Dumbbell, blue}}},
    {{{Cupcake, pink}, {LayerCake, white}, {Doughnut, pink}}},
    {{{Television, white}, {Laptop, mist}, {Headphones, red}}},
    {{{Guitar, orange}, {Drum, red}, {Trumpet, gold}}},
    {{{Armchair, red}, {Lamp, lamplight}, {Chair, lime}}},
    {{{Capsule, 0xf2453d}, {PillBottle, orange}, {FirstAidKit, green}}},
    {{{DiamondRing, 0x8fe9ff}, {Gem, 0xff4f7b}, {Crown, violet}}},
    {{{Rocket, 0xf2453d}, {Thruster, orange}, {Gear, steel}}},
};

} // namespace

std::span<const Assortment> EverydayGoods()
{
    return everyday;
}

const Assortment& OfLine(LineTheme theme, int line)
{
    return ForLine(theme, line, EverydayGoods(), WinterGoods(), SummerGoods());
}

std::vector<Vec2> Symmetric(std::vector<Vec2> half)
{
    // Walking back from the last point takes the outline down the left side, after the right side
    // has gone up. The index starts from the old size and falls, so the points added here are
    // never visited. A point on the axis would be its own mirror image and is left out: four
    // points of which one has x = 0 give seven, not eight. An empty half stays empty.
    for (std::size_t i = half.size(); i-- > 0;)
        if (half[i].x != 0)
            half.push_back(half[i] * Vec2(-1, 1));
    return half;
}

void Cross(MeshBuilder& m, Pigment paint)
{
    // The bars overlap in one plane, which doesn't show because they share a paint.
    Panel(m, {1, 0.34f}, paint);
    Panel(m, {0.34f, 1}, paint);
}

void Envelope(MeshBuilder& m, Pigment paint)
{
    m.Add([&](MeshBuilder&) {
         m.Box({1.15f, 0.8f, 0.12f}, paint);
         // The front of the box is at -0.06, and the layers come forward from it in steps of 0.01.
         // This darker triangle is larger than the flap drawn over it, with its tip at 0.28
         // instead of 0.35, so a rim of it shows as the flap's edge.
         m.Polygon({{-0.57f, 0.8f}, {0.57f, 0.8f}, {0, 0.28f}}, paint.Mix(slate, 0.5f))
             .Pitch(-90)
             .At(0, 0, -0.065f)
             .MirrorZ();
         m.Polygon({{-0.55f, 0.8f}, {0.55f, 0.8f}, {0, 0.35f}}, paint).Pitch(-90).At(0, 0, -0.075f).MirrorZ();
         RoundPanel(m, 0.13f, red, 8).At(0, 0.38f, -0.085f).MirrorZ();
     })
        .Pitch(lean)
        .At(0, 0.02f, -0.15f);
}

void Book(MeshBuilder& m, Pigment paint)
{
    // The covers lie at 0 and 0.25 and are 0.05 thick, which leaves exactly 0.2 for the pages and
    // the spine and makes the book 0.3 high. BookPile and the housings count on that height.
    m.Box({1.05f, 0.05f, 0.86f}, paint).Repeat(2, {0, 0.25f, 0});
    m.Box({1.05f, 0.2f, 0.06f}, paint).At(0, 0.05f, -0.4f);
    m.Box({0.98f, 0.2f, 0.76f}, cream).At(0, 0.05f, 0);
    m.Quad({0.2f, 0.5f}, gold).At(0.18f, 0.305f, 0);
    Panel(m, {0.05f, 0.3f}, gold).At(0.38f, 0.15f, -0.435f).MirrorX();
    Panel(m, {0.45f, 0.12f}, cream).At(0, 0.15f, -0.435f);
}

void BookPile(MeshBuilder& m, Pigment paint)
{
    m.Add(Book, gold);
    // At 0.31 the upper book clears both the lower cover, which ends at 0.3, and the gold on it at
    // 0.305.
    m.Add(Book, paint).Scale({0.9f, 1.1f, 0.9f}).Yaw(25).At(0, 0.31f, 0);
}

void OpenBook(MeshBuilder& m, Pigment paint)
{
    // Only the right half is drawn, with its inner edge at x = 0. The roll raises its outer edge
    // about that line, and the mirror then makes the left half rise the other way. Mirrored before
    // the roll, both halves would slope in the same direction. The pitch comes last and tips the
    // open book as a whole.
    m.Add([&](MeshBuilder&) {
         m.Box({0.62f, 0.06f, 0.88f}, paint).At(0.31f, 0, 0);
         m.Box({0.55f, 0.09f, 0.76f}, white).At(0.28f, 0.06f, 0);
         m.Quad({0.36f, 0.05f}, steel).At(0.31f, 0.16f, -0.22f).Repeat(4, {0, 0, 0.15f});
     })
        .Roll(14)
        .MirrorX()
        .Pitch(-50)
        .At(0, 0.36f, 0.1f);
}

void Teddy(MeshBuilder& m, Pigment paint)
{
    m.Sphere(0.3f, paint, 6);
    m.Sphere(0.29f, paint, 6).At(0, 0.48f, -0.02f);
    m.Pipe({0.22f, 1, -0.06f}, {0.22f, 1, 0.04f}, 0.12f, paint.Darker(0.15f), 5).MirrorX();
    m.Beam({0.2f, 0.45f, 0}, {0.48f, 0.34f, -0.12f}, 0.16f, paint).MirrorX();
    m.Beam({0.14f, 0.11f, 0}, {0.3f, 0.11f, -0.4f}, 0.2f, paint.Lighter(0.2f)).MirrorX();
    m.Box({0.2f, 0.14f, 0.12f}, cream).At(0, 0.66f, -0.28f);
    m.Box({0.08f, 0.05f, 0.05f}, ink).At(0, 0.77f, -0.33f);
    Panel(m, {0.06f, 0.07f}, ink).At(0.1f, 0.87f, -0.275f).MirrorX();
}

void ToyTrain(MeshBuilder& m, Pigment paint)
{
    m.Pipe({-0.55f, 0.42f, 0}, {0.1f, 0.42f, 0}, 0.25f, paint);
    m.Box({0.45f, 0.65f, 0.52f}, red).At(0.3f, 0.18f, 0);
    m.Box({0.58f, 0.1f, 0.62f}, gold).At(0.3f, 0.83f, 0);
    m.Cone(0.08f, 0.15f, 0.3f, gold, 5).At(-0.35f, 0.6f, 0);
    // One pipe runs right through the train and shows on both sides as a pair of wheels. Its
    // radius equals its height, so the wheels touch the ground.
    m.Pipe({0.3f, 0.2f, -0.32f}, {0.3f, 0.2f, 0.32f}, 0.2f, cream).MirrorX();
}

void Shirt(MeshBuilder& m, Pigment paint)
{
    m.Add([&](MeshBuilder&) {
         m.Extrude(
             Symmetric(
                 {{0.31f, 0}, {0.31f, 0.58f}, {0.47f, 0.49f}, {0.6f, 0.73f}, {0.3f, 0.95f}, {0.16f, 0.95f}, {0, 0.8f}}),
             0.16f, paint);
         m.Box({0.63f, 0.1f, 0.18f}, white).At(0, 0.24f, 0).Repeat(2, {0, 0.2f, 0});
     })
        .Pitch(lean)
        .At(0, 0.02f, -0.2f);
}

void Apple(MeshBuilder& m, Pigment paint)
{
    // The profile turns inwards again to 0.72 on the axis, which makes the hollow where the stem
    // begins.
    m.Lathe({{0.2f, 0}, {0.44f, 0.22f}, {0.5f, 0.52f}, {0.38f, 0.78f}, {0.17f, 0.82f}, {0, 0.72f}}, paint, 8);
    m.Beam({0, 0.72f, 0}, {-0.06f, 1.02f, 0}, 0.07f, darkTimber);
    m.Extrude({{0, 0.88f}, {0.26f, 0.86f}, {0.42f, 1.06f}, {0.14f, 1.06f}}, 0.05f, leaf);
}

void Pineapple(MeshBuilder& m, Pigment paint)
{
    m.Lathe({{0.25f, 0}, {0.38f, 0.2f}, {0.38f, 0.5f}, {0.2f, 0.7f}}, paint, 6).Striped({1, 1, 0}, 0.2f, 0.15f);
    m.Cone(0.13f, 0, 0.48f, leaf, 3).Roll(35).At(0, 0.64f, 0).Around(5);
}

void Boot(MeshBuilder& m, Pigment paint)
{
    m.Box({1, 0.12f, 0.5f}, darkTimber);
    m.Extrude({{-0.48f, 0.12f}, {0.46f, 0.12f}, {0.46f, 0.8f}, {-0.02f, 0.8f}, {-0.04f, 0.46f}, {-0.42f, 0.34f}}, 0.44f,
              paint);
    m.BevelBox({0.62f, 0.24f, 0.58f}, 0.07f, white).At(0.22f, 0.74f, 0);
}

void Daisy(MeshBuilder& m, Pigment paint)
{
    m.Box({0.08f, 0.65f, 0.08f}, darkLeaf).At(0, 0, 0.06f);
    m.Extrude({{0, 0.02f}, {0.28f, 0.06f}, {0.42f, 0.28f}, {0.14f, 0.24f}}, 0.06f, leaf).MirrorX();
    // Each petal takes one point at 0.2 and two at 0.45, which gives it a blunt end. The middle on
    // the next line needs the same pitch and position to stay on the petals' axis.
    m.Prism(Rosette(7, {0.2f, 0.45f, 0.45f}), 0.06f, paint).Pitch(-50).At(0, 0.72f, 0);
    m.Cone(0.19f, 0.12f, 0.13f, gold, 7).Pitch(-50).At(0, 0.72f, 0);
}

void Tulip(MeshBuilder& m, Pigment paint)
{
    m.Cone(0.24f, 0.33f, 0.32f, brick, 6);
    m.Cone(0.1f, 0, 0.5f, leaf, 3).Roll(28).At(0, 0.28f, 0).Around(3);
    m.Lathe({{0, 0.48f}, {0.28f, 0.72f}, {0.22f, 1.02f}}, paint, 5);
}

void Racket(MeshBuilder& m, Pigment paint)
{
    m.Box({0.1f, 0.45f, 0.1f}, white);
    m.Pipe({0, 0.72f, -0.04f}, {0, 0.72f, 0.04f}, 0.34f, paint, 8);
    m.Disc(0.26f, white, 8).Checked(0.08f, 0.2f).Pitch(-90).At(0, 0.72f, -0.05f).MirrorZ();
    m.Sphere(0.14f, lime, 4).At(0.35f, 0, -0.15f);
}

void Cupcake(MeshBuilder& m, Pigment paint)
{
    m.Cone(0.3f, 0.42f, 0.38f, teal, 8).Striped(axis::right, 0.16f, 0.15f);
    m.Lathe({{0.5f, 0.38f}, {0.45f, 0.56f}, {0.32f, 0.58f}, {0.29f, 0.74f}, {0.1f, 0.84f}}, paint, 8).Gradient(white);
    m.Sphere(0.13f, 0xe8304a, 5).At(0, 0.8f, 0);
}

void Gem(MeshBuilder& m, Pigment paint)
{
    m.Lathe({{0, 0}, {0.55f, 0.55f}, {0.33f, 0.8f}}, paint, 6).Gradient(paint.Lighter(0.4f)).Glowing(0.2f);
}

void Gear(MeshBuilder& m, Pigment paint)
{
    // Each tooth takes four points, so its two outer points form a flat tip, and the last 0.36 of
    // one tooth makes the floor of a gap with the first of the next. Six teeth give 24 points, 15
    // degrees apart.
    m.Extrude(Rosette(6, {0.36f, 0.5f, 0.5f, 0.36f}), 0.2f, paint).At(0, 0.5f, 0);
    RoundPanel(m, 0.16f, ink, 6).At(0, 0.5f, -0.11f).MirrorZ();
}

void Star(MeshBuilder& m, Pigment paint)
{
    // Rosette is centred on the origin, hence the lift. Starfish takes the same 0.5 off again.
    m.Extrude(Rosette(5, {0.55f, 0.26f}), 0.16f, paint).At(0, 0.5f, 0);
}

} // namespace qb::art::goods

/*
 * Draws the buildings that the settings share, each about its own origin with its foot at y 0 and
 * its front towards -z. Storeys makes walls with windows, and the houses put roofs, doors and
 * chimneys on top of it at multiples of storeyHeight. Flat panels are set a few hundredths in
 * front of the surface behind them, since coinciding faces would flicker. In a chain of calls the
 * order counts: copies are made about the origin first, and the move to the final place follows.
 */
#include "logistics/art/scenery/Buildings.h"

#include "logistics/art/scenery/Nature.h"

namespace qb::art::scenery {
namespace {

void Door(MeshBuilder& m, Pigment paint)
{
    // Panels are placed by their middle, so half the height, 1.35 and 1.25 below, sets both on the
    // ground.
    ArchPanel(m, {1.8f, 2.7f}, white).At(0, 1.35f, -0.08f);
    ArchPanel(m, {1.4f, 2.5f}, paint).At(0, 1.25f, -0.1f);
    m.Box({2.2f, 0.2f, 0.8f}, stone).At(0, 0, -0.4f);
}

void Chimney(MeshBuilder& m, Pigment cap)
{
    m.Box({0.9f, 2.2f, 0.9f}, brick);
    m.Box({1.15f, 0.3f, 1.15f}, cap).At(0, 2.2f, 0);
}

} // namespace

void Storeys(MeshBuilder& m, Vec2 plan, int count, Pigment wall, Pigment pane)
{
    const auto windows = [&](float width, float distance) {
        // A wall 8 wide gets 3 columns, 2.67 apart, and one 6 wide gets 2. The minimum of 1 gives
        // even a narrow wall a window and keeps the division below from meeting zero.
        const int columns = std::max(1, static_cast<int>(width / 2.6f));
        const float pitch = width / columns;
        return m.Add(Window, Vec2(1.1f, 1.35f), white, pane)
            .At((pitch - width) / 2, 1.8f, -distance / 2)
            .Repeat(columns, {pitch, 0, 0})
            .Repeat(count, {0, storeyHeight, 0});
    };
    // The walls go 0.1 into the ground, and the extra height makes up for it, so their top is
    // exactly at count * storeyHeight.
    m.Box({plan.x, count * storeyHeight + 0.1f, plan.y}, wall).At(0, -0.1f, 0);
    windows(plan.x, plan.y);
    // For the ends, width and depth change places; the row is laid out as a front, then turned and
    // mirrored. The back stays blank.
    windows(plan.y, plan.x).Yaw(90).MirrorX();
}

void Cottage(MeshBuilder& m, Pigment wall, Pigment roof)
{
    Storeys(m, {8, 6}, 1, wall, glass);
    m.Add(GableRoof, Vec3(8, 2.6f, 6), roof, wall).At(0, storeyHeight, 0);
    m.Add(Door, roof.Darker(0.15f)).At(0, 0, -3);
    m.Add(Chimney, stone).At(2.3f, 4.6f, 0.8f);
    // The boxes hang under the outer two of the three front windows, which Storeys puts at x -2.67
    // and 2.67.
    m.Box({1.6f, 0.35f, 0.45f}, pink).Checked(0.25f, 0.15f).At(2.67f, 0.7f, -3.2f).MirrorX();
    RoundPanel(m, 0.5f, glass, 8).At(0, 4.2f, -4.03f).Yaw(90).MirrorX();
}

void TownHouse(MeshBuilder& m, int number)
{
    constexpr Pigment roofs[] = {brick, 0x6b7a99, 0xe88a4a};
    const Pigment wall = Pastel(number);
    // The same remainder picks the roof's paint, so the houses with two upper storeys are the ones
    // with the second paint. The number must not be negative, as it indexes roofs. The eaves come
    // to 6.8 or 10.
    const int upper = number % 3 == 1 ? 2 : 1;
    const float eaves = 3.6f + upper * storeyHeight;
    m.Box({7.6f, 3.6f, 8}, wall.Darker(0.08f));
    m.Add(Storeys, Vec2(7.8f, 8), upper, wall, glass).At(0, 3.6f, 0);
    m.Add(GableRoof, Vec3(8, 3.4f, 6.8f), roofs[number % 3], wall).Yaw(90).At(0, eaves, 0);
    m.Box({7.8f, 0.2f, 8.2f}, white).At(0, eaves - 0.1f, 0);
    RoundPanel(m, 0.6f, white, 8).At(0, eaves + 1.3f, -4.03f);
    m.Add(Window, Vec2(3.6f, 1.6f), white, lamplight).At(-1.2f, 1.5f, -4);
    m.Add(Door, Bright(number + 2)).At(2.4f, 0, -4);
    m.Add(Awning, Vec2(4.8f, 1.5f), Bright(number)).At(-1.2f, 3.5f, -4);
    m.Add(Chimney, stone).At(-1.8f, eaves + 1.2f, 2);
}

void Barn(MeshBuilder& m, Pigment wall)
{
    m.Extrude({{-5, 0}, {5, 0}, {5, 4.5f}, {3.3f, 7.4f}, {0, 8.8f}, {-3.3f, 7.4f}, {-5, 4.5f}}, 12, wall)
        .Striped({1, 0, 1}, 0.7f, 0.07f);
    // Half of the roof's outline, from the ridge down to the eaves, mirrored for the other half.
    // At 13 deep against 12 for the walls, it overhangs by 0.5 at either end.
    m.Extrude({{0, 8.8f}, {3.3f, 7.4f}, {5.3f, 4}, {5.7f, 4.2f}, {3.6f, 7.8f}, {0, 9.3f}}, 13, 0x7f8ca8)
        .Striped(axis::forward, 1.3f, 0.07f)
        .MirrorX();
    Panel(m, {5, 4.2f}, white).At(0, 2.1f, -6.03f);
    Panel(m, {4.3f, 3.7f}, wall.Darker(0.15f)).At(0, 2, -6.06f);
    // A board of 5.5 rolled by 49 degrees spans about 4.15 by 3.6, the diagonal of the 4.3 by 3.7
    // door; its mirror image completes the cross.
    Panel(m, {0.32f, 5.5f}, white).Roll(49).MirrorX().At(0, 2, -6.09f);
    m.Add(Window, Vec2(1.4f, 1.4f), white, straw).At(0, 6.2f, -6);
    // The three windows are spread along x first, then turned together onto the side walls.
    m.Add(Window, Vec2(1.2f, 1.2f), white, glass).At(-3.5f, 2.3f, -5).Repeat(3, {3.5f, 0, 0}).Yaw(90).MirrorX();
}

void Silo(MeshBuilder& m, Pigment cap)
{
    m.Cylinder(2.4f, 10, mist, 10).Striped(axis::up, 1.6f, 0.07f);
    m.Dome(2.55f, cap).At(0, 10, 0);
    m.Box({0.7f, 10, 0.2f}, slate).Striped(axis::up, 0.6f, 0.4f).At(0, 0, -2.35f);
}

void Church(MeshBuilder& m, Pigment wall, Pigment roof)
{
    m.Box({11, 5.5f, 7}, wall).At(2.5f, 0, 0);
    m.Add(GableRoof, Vec3(11, 3.4f, 7), roof, wall).At(2.5f, 5.5f, 0);
    ArchPanel(m, {1.4f, 3}, glass).Glowing(0.6f).At(-0.8f, 2.8f, -3.53f).Repeat(3, {3.3f, 0, 0});
    // The tower is drawn about its own axis so that Around can put a clock and an opening on all
    // four sides, and is then moved as a whole. It overlaps the nave by 0.3, from x -3 to -2.7.
    m.Add([&](MeshBuilder& tower) {
         tower.Box({4.6f, 12.5f, 4.6f}, wall);
         tower.Box({5.1f, 0.4f, 5.1f}, stone).At(0, 8, 0).Repeat(2, {0, 4.3f, 0});
         tower.TaperedBox({4.8f, 6.5f, 4.8f}, {0, 0}, roof).At(0, 12.7f, 0);
         tower.Sphere(0.4f, gold, 5).At(0, 18.9f, 0);
         tower.Add(ClockFace, 1.35f).At(0, 10.3f, -2.3f).Around(4);
         ArchPanel(tower, {1, 2}, slate).At(0, 5.8f, -2.33f).Around(4);
         tower.Add(Door, darkTimber).At(0, 0, -2.3f);
     }).At(-5, 0, 0);
}

void Chalet(MeshBuilder& m, Pigment wall, Pigment shutters)
{
    Storeys(m, {8, 8}, 1, cream, lamplight);
    m.Add(Storeys, Vec2(8.4f, 8.4f), 1, wall, lamplight).At(0, storeyHeight, 0);
    m.Add(GableRoof, Vec3(9.2f, 2.8f, 9.2f), snow, wall).Yaw(90).At(0, 2 * storeyHeight, 0);
    // The balcony's back meets the upper storey, which juts 0.2 over the lower one, at z -4.2.
    m.Box({8.4f, 1, 1.2f}, shutters).Striped(0.5f, 0.2f).At(0, 3, -4.8f);
    m.Add(Door, shutters).At(0, 0, -4);
    m.Add(Chimney, snow).At(2, 7.6f, 1.5f);
}

void Warehouse(MeshBuilder& m, Pigment wall, Pigment roof)
{
    Storeys(m, {16, 9}, 2, wall, glass);
    m.Add(GableRoof, Vec3(16, 2.2f, 9), roof, wall).At(0, 2 * storeyHeight, 0);
    m.Box({4.6f, 3.1f, 0.3f}, roof).Striped(axis::up, 0.5f, 0.15f).At(0, 0, -4.55f);
    // The row stands on the ridge: two storeys of 3.2 and the roof's 2.2 make 8.6.
    m.Box({1.4f, 0.9f, 1.4f}, mist).At(-5, 8.6f, 0).Repeat(3, {5, 0, 0});
}

void WaterTower(MeshBuilder& m, Pigment tank, Pigment legs)
{
    m.Beam({2.3f, 0, 2.3f}, {1.6f, 7, 1.6f}, 0.4f, legs).Around(4);
    // The brace's ends lie on the lines of the leaning legs, which are 2.2 out at height 1 and 1.7
    // at height 6. Mirroring makes a cross on one side, and Around repeats it for the rest.
    m.Beam({-2.2f, 1, 2.2f}, {1.7f, 6, 1.7f}, 0.2f, legs).MirrorX().Around(4);
    m.Cylinder(3.2f, 0.3f, legs).At(0, 7, 0);
    m.Cylinder(2.7f, 4, tank).Striped(axis::up, 1.35f, 0.12f).At(0, 7.3f, 0);
    m.Cone(3.1f, 0, 1.8f, red).At(0, 11.3f, 0);
}

void Lighthouse(MeshBuilder& m)
{
    m.Cone(5.2f, 4.2f, 1.2f, stone, 7).At(0, -0.1f, 0);
    // Each band's top radius is the next one's bottom radius, so the tower tapers without steps.
    // Five bands of 2.4 from 1.1 end at 13.1, where the gallery sits.
    for (int band = 0; band < 5; ++band)
        m.Cone(2.8f - 0.2f * band, 2.6f - 0.2f * band, 2.4f, band % 2 ? red : white).At(0, 1.1f + 2.4f * band, 0);
    m.Cone(1.9f, 2.7f, 0.7f, slate).At(0, 13.1f, 0);
    m.Cylinder(1.4f, 2, lamplight, 8).Glowing().At(0, 13.8f, 0);
    m.Cone(2, 0, 1.6f, red, 8).At(0, 15.8f, 0);
    m.Add(Door, blue).At(0, 1.1f, -2.6f);
}

void OfficeBlock(MeshBuilder& m, int storeys, int number)
{
    constexpr Pigment walls[] = {0x8fa3d4, 0xe9edf7, 0xb59af0, 0x5d8cf5, 0xf2c7a5, 0x6cc9d2};
    constexpr int columns = 4;
    const Pigment wall = walls[number % std::size(walls)];
    const float top = 4 + storeys * 3.f;
    m.Box({12, top, 12}, wall);
    m.Box({12.6f, 0.6f, 12.6f}, white).At(0, top, 0);
    m.Quad({11.4f, 11.4f}, number % 3 ? steel : grass).At(0, top + 0.62f, 0);
    m.Box({4, 2, 3.4f}, wall).At(2, top + 0.6f, 2.4f);
    m.Cylinder(0.9f, 0.9f, mist, 6).At(-3, top + 0.6f, -2.6f).Repeat(2, {2.6f, 0, 0});
    // Only the front and one adjoining side get windows; the other two stay plain.
    for (const int side : {0, 1}) {
        m.Add([&](MeshBuilder& front) {
             const Vec2 pane = number % 2 ? Vec2(2.55f, 1.7f) : Vec2(1.7f, 2.1f);
             for (int i = 0; i < storeys * columns; ++i) {
                 // A fixed scatter of lit windows, the same on every build. With number and side
                 // 0, the first four are lit and the next two dark; number and side shift the
                 // pattern.
                 const bool lit = (i * i + 3 * i / columns + number + side) % 5 < 2;
                 Panel(front, pane, lit ? lamplight : glass)
                     .Glowing(lit ? 1 : 0.4f)
                     .At(2.7f * (i % columns) - 4.05f, 5.5f + 3.f * (i / columns), 0);
             }
             Panel(front, {10, 2.4f}, lamplight).Striped(2.5f, 0.12f).Glowing().At(0, 1.4f, 0);
             front.Box({11, 0.5f, 1.2f}, Bright(number + side)).At(0, 3, -0.5f);
         })
            .At(0, 0, -6.03f)
            .Yaw(90.f * side);
    }
}

} // namespace qb::art::scenery

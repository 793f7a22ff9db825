/*
 * Builds the sorting hall into a site: floor, walls, loading door, shelving, office, showpiece and
 * storage plots. HallBuilder draws each piece into the site's mesh as a single Shape and then
 * stands it on the site. The lambdas passed to Add draw into the member m, so helpers such as
 * Goods, Rack and Pallet nest inside larger pieces. A shape has to be placed before another is
 * begun, which is why pieces are made and stood one at a time. The seeds passed along as numbers
 * settle all variety, so a site gives the same hall each time.
 */
#include "logistics/art/scenery/Hall.h"

#include "logistics/art/scenery/Landscape.h"
#include "logistics/model/FloorPlan.h"

#include <cmath>

namespace qb::art::scenery {
namespace {

using floorPlan::hallMaxZ;
using floorPlan::hallMinX;
using floorPlan::hallMinZ;

constexpr float wallThickness = 1;
constexpr float nearWallHeight = 1.3f;
constexpr float borderWidth = 3;
// The loading door in the far end.
constexpr float doorMinZ = 44;
constexpr float doorMaxZ = 56;
// The way out to the forecourt, in the near wall.
constexpr float entranceMinX = 55;
constexpr float entranceMaxX = 60;

// Builds one hall: it holds what all the parts need to know.
class HallBuilder {
public:
    // The builder keeps references to the site, its mesh and the style, so all of them must
    // outlive it; Hall uses it only within one call.
    HallBuilder(Site& site, const HallStyle& style) : site(site), m(site.mesh), style(style) {}

    void Floor();
    void FarWalls();
    void LoadingDoor();
    void NearWall();
    void Shelving();
    void Office();
    void Showpiece();
    void Storage(Vec3 plot, int number);

private:
    // A wall from the origin along +x.
    Shape TallWall(float length, int firstBay);
    void LowWall(float fromX, float toX);
    Shape Goods(int number);
    Shape Rack(int number);
    Shape Pallet(int number, int layers);

    Site& site;
    MeshBuilder& m;
    const HallStyle& style;
};

void HallBuilder::Floor()
{
    const float endX = site.endX;
    Sheet(site, Area(hallMinX, hallMinZ, endX + wallThickness, hallMaxZ), level::kerb, style.border);
    // The border is left out along hallMinX, where the floor runs right to the edge. The gold band
    // below likewise follows just the other three sides.
    const Rect inner = Area(hallMinX, hallMinZ + borderWidth, endX - borderWidth, hallMaxZ - borderWidth);
    Sheet(site, inner, level::road, style.floor).Checked(style.tileSize, 0.035f);
    Band(site, {inner.Min(), {inner.Max().x, inner.y}, inner.Max(), {inner.x, inner.Max().y}}, 0.3f, level::marking,
         gold);
    site.Claim(Area(hallMinX, hallMinZ - 2, endX + 2, hallMaxZ + 2));
}

Shape HallBuilder::TallWall(float length, int firstBay)
{
    return m.Add([&](MeshBuilder&) {
        // The wall is cut into a whole number of bays, at least one, and they are stretched to
        // fill it. A length of 2.4 bay widths gives 2 bays, each scaled by 1.2 in x.
        const int bays = std::max(1, static_cast<int>(std::round(length / bayWidth)));
        const float pitch = length / bays;
        // The thickness extends towards +z, so the plane z = 0 is the face seen from inside, and
        // plinth, pillars and bays stand out from it towards -z.
        m.Box({length, bayHeight, wallThickness}, style.wall).At(length / 2, 0, wallThickness / 2);
        m.Box({length, 1.4f, 0.2f}, style.plinth).At(length / 2, 0, -0.1f);
        m.Box({length, 0.4f, wallThickness + 0.4f}, style.trim).At(length / 2, bayHeight, wallThickness / 2);
        m.Box({0.9f, bayHeight + 0.7f, 1.6f}, style.plinth).At(0, 0, 0.45f).Repeat(bays + 1, {pitch, 0, 0});
        m.Box({1.2f, 0.3f, 1.9f}, style.trim).At(0, bayHeight + 0.7f, 0.45f).Repeat(bays + 1, {pitch, 0, 0});
        for (int i = 0; i < bays; ++i)
            m.Add(style.bay, firstBay + i).Scale({pitch / bayWidth, 1, 1}).At((i + 0.5f) * pitch, 0, 0);
    });
}

void HallBuilder::FarWalls()
{
    constexpr float startX = hallMinX + 1.2f;
    site.Stand(TallWall(site.endX - startX, 0).At(startX, 0, hallMaxZ));
    // Turned by 90, a wall runs towards -z from its start. This one goes from the corner down to
    // doorMaxZ and the next from doorMinZ down to hallMinZ, which leaves the 12 wide doorway open.
    site.Stand(TallWall(hallMaxZ - doorMaxZ, 1).Yaw(90).At(site.endX, 0, hallMaxZ));
    site.Stand(TallWall(doorMinZ - hallMinZ, 0).Yaw(90).At(site.endX, 0, doorMinZ));
    m.Add(NameBoard, style.trim, white).At(site.endX - 14, bayHeight + 1.7f, hallMaxZ - 1);
}

void HallBuilder::LoadingDoor()
{
    constexpr float width = doorMaxZ - doorMinZ;
    constexpr float middle = (doorMinZ + doorMaxZ) / 2;
    // Each post of the frame stands by itself, so that the way between them stays open.
    for (const float side : {-1.f, 1.f}) {
        const Shape post = m.Add([&](MeshBuilder&) {
            m.Box({1.3f, 8.2f, 2.1f}, style.trim);
            m.Box({1.4f, 2.4f, 2.2f}, gold).Striped({1, 1, 1}, 0.9f, 0.7f);
            m.Dome(0.55f, orange, 6).Glowing().At(0, 8.2f, 0);
        });
        // The post is offset by half the width before it is mirrored, so side -1 flips it to the
        // other jamb. After the turn the two stand at z 44 and 56.
        site.Stand(Shape(post).At(width / 2, 0, 0.45f).Scale({side, 1, 1}).Yaw(90).At(site.endX, 0, middle));
    }
    const Rect ramp = Area(site.endX + wallThickness, doorMinZ, site.endX + 3.5f, doorMaxZ);
    Sheet(site, ramp, level::road, style.border);
    // The strip covers the sill, from 0.5 inside the hall through the wall's thickness to where
    // the ramp begins.
    Sheet(site, Area(site.endX - 0.5f, doorMinZ, site.endX + 1, doorMaxZ), level::marking, gold)
        .Striped({1, 0, 1}, 1.4f, 0.7f);
}

void HallBuilder::LowWall(float fromX, float toX)
{
    const float length = toX - fromX;
    // Unlike TallWall this has no minimum, so the length must be at least half a bayWidth, or
    // there would be no bays to divide it by.
    const int bays = static_cast<int>(std::round(length / bayWidth));
    // The wall lies wholly outside hallMinZ, with its foot sunk 0.1 into the ground.
    const Vec3 start(fromX, -0.1f, hallMinZ - wallThickness / 2);
    const Vec3 step(length / bays, 0, 0);
    const Shape wall = m.Add([&](MeshBuilder&) {
        m.Box({length, nearWallHeight, wallThickness - 0.2f}, style.wall).At(length / 2, 0, 0);
        m.Box({length, 0.25f, wallThickness}, style.trim).At(length / 2, nearWallHeight, 0);
        m.Box({1.2f, 1.9f, 1.3f}, style.plinth).Repeat(bays + 1, step);
        m.TaperedBox({1.5f, 0.35f, 1.6f}, {1, 1.1f}, style.trim).At(0, 1.9f, 0).Repeat(bays + 1, step);
    });
    site.Stand(Shape(wall).At(start));
}

void HallBuilder::NearWall()
{
    LowWall(hallMinX + 1.2f, entranceMinX);
    LowWall(entranceMaxX, site.endX);
    m.Quad({3.4f, 2}, style.trim).At((entranceMinX + entranceMaxX) / 2, level::marking, hallMinZ + 0.8f);
    site.Line({{entranceMaxX + 4, hallMinZ + 1.3f}, {site.endX - 3, hallMinZ + 1.3f}}, 6.5f, [&](Spot spot, int i) {
        // Every third spot, from the second on, holds a pallet with one layer; the others show the
        // style's ornaments.
        site.Stand((i % 3 == 1 ? Pallet(i, 1) : m.Add(style.ornament, i)).Scale(0.85f).At(spot.x, 0, spot.z));
    });
}

Shape HallBuilder::Goods(int number)
{
    if (style.festive)
        return m.Add(Gift, number);
    // The remainders vary the cartons independently. Number 5 is a low one in the lightest
    // cardboard, and number 17 is low and pastel.
    const Pigment paint = number % 7 == 3 ? Pastel(number) : Pigment(cardboard.Lighter(0.08f * (number % 3)));
    return m.Add(Carton, Vec3(1.3f, number % 4 == 1 ? 0.8f : 1.1f, 1.3f), paint, cream);
}

Shape HallBuilder::Rack(int number)
{
    return m.Add([&](MeshBuilder&) {
        m.Box({0.22f, 2.9f, 0.22f}, style.shelves).At(3.1f, 0, 0.85f).MirrorX().MirrorZ();
        m.Box({6.2f, 0.18f, 1.8f}, style.shelves.Lighter(0.45f)).At(0, 0.15f, 0).Repeat(2, {0, 1.75f, 0});
        for (int i = 0; i < 8; ++i) {
            // Two of the eight places may stay empty: rack 0 lacks 2 and 7. Places 0 to 3 are on
            // the lower shelf, whose top is at 0.15 + 0.18 = 0.33, and the rest 1.75 higher.
            if ((i + number) % 5 != 2)
                Goods(3 * number + i).At(1.5f * (i % 4) - 2.25f, i < 4 ? 0.33f : 2.08f, -0.1f);
        }
    });
}

Shape HallBuilder::Pallet(int number, int layers)
{
    return m.Add([&](MeshBuilder&) {
        m.Box({3, 0.3f, 1.7f}, timber).Striped(0.6f, 0.2f);
        // An odd number leaves one place of the top layer free: Pallet(3, 2) has two goods at 0.3
        // and one at 1.4. Multiplying by 4 matters, because Goods makes the low 0.8 carton only
        // for a remainder of 1, and the layers are spaced for cartons of 1.1.
        for (int i = 0; i < 2 * layers - number % 2; ++i)
            Goods(4 * (number + i)).At(i % 2 ? -0.7f : 0.7f, 0.3f + 1.1f * (i / 2), 0);
    });
}

void HallBuilder::Shelving()
{
    const auto furnish = [&](Spot spot, int i) {
        const Shape shape = m.Add([&](MeshBuilder&) {
            if (i % 3 == 2) {
                Pallet(i, 2).At(-1.5f, 0, 0);
                m.Add(style.ornament, i / 3).At(2, 0, 0);
            } else {
                Rack(i);
            }
        });
        site.Stand(Shape(shape).Yaw(spot.yaw).At(spot.x, 0, spot.z));
    };
    const float x = site.endX - 1.5f, z = hallMaxZ - 1.5f;
    // Three runs, 1.5 in from the walls. Their ends keep clear of the corner, where two runs would
    // collide, and stay 5 away from the loading door on either side.
    site.Line({{57, z}, {x - 5, z}}, 7.6f, furnish);
    site.Line({{x, z - 7}, {x, doorMaxZ + 5}}, 7.6f, furnish);
    site.Line({{x, doorMinZ - 5}, {x, hallMinZ + 4}}, 7.6f, furnish);
}

void HallBuilder::Office()
{
    const Shape piece = m.Add([&](MeshBuilder&) {
        m.Quad({12.5f, 6.6f}, pine).Striped(1.4f, 0.06f).At(0, 0.01f, 0);
        m.Quad({7.6f, 4}, style.trim.Lighter(0.45f)).At(-1, 0.025f, -0.6f);
        m.Box({4.6f, 0.2f, 1.9f}, white).At(-1, 1.15f, -1);
        // The support is mirrored about the desk's own middle and only then moved to the desk's
        // place.
        m.Box({1.1f, 1.15f, 1.7f}, timber).At(1.6f, 0, 0).MirrorX().At(-1, 0, -1);
        m.Box({1.5f, 1, 0.2f}, ink).At(-1.8f, 1.5f, -0.5f);
        Panel(m, {1.25f, 0.75f}, teal).Glowing().At(-1.8f, 2, -0.62f);
        m.Box({0.7f, 0.2f, 0.9f}, cream).Yaw(15).At(0.3f, 1.35f, -1.1f);
        m.Cone(0.3f, 0.6f, 0.8f, red, 6).At(-1.6f, 0, -2.5f);
        m.Box({1.3f, 3.2f, 1.1f}, style.shelves)
            .Striped(axis::up, 1.1f, 0.1f)
            .At(1.4f, 0, 2.5f)
            .Repeat(3, {1.45f, 0, 0});
        m.Box({0.9f, 1.5f, 0.9f}, white).At(-1.4f, 0, 2.5f);
        m.Cylinder(0.42f, 0.9f, water, 6).At(-1.4f, 1.5f, 2.5f);
        m.Add(PottedPlant).At(-5, 0, 2.2f);
        m.Add(PottedPlant).Scale(0.8f).At(5.2f, 0, -2.3f);
    });
    site.Stand(Shape(piece).At(42.6f, 0, hallMaxZ - 3.6f));
}

void HallBuilder::Showpiece()
{
    const Shape piece = m.Add([&](MeshBuilder&) {
        // The origin is the top of the plinth, where the style's showpiece stands. Disc and cone
        // are lowered by showpiecePlace.y, so they reach the floor once the whole piece is raised
        // to its place.
        m.Disc(4, style.border).At(0, -showpiecePlace.y, 0);
        m.Cone(3.4f, 3.25f, showpiecePlace.y, style.trim, 16).At(0, -showpiecePlace.y, 0);
        m.Disc(2.9f, style.bed).At(0, 0.015f, 0);
        m.Add(style.showpiece);
    });
    site.Stand(Shape(piece).At(showpiecePlace));
}

void HallBuilder::Storage(Vec3 plot, int number)
{
    m.Quad({16, 10}, style.border.Mix(style.floor, 0.5f)).At(0, level::marking, 0).At(plot);
    // The dashes are repeated and mirrored about the plot's centre, so the move to the plot has to
    // come last.
    m.Quad({1.2f, 0.25f}, gold).At(-7.2f, 0.005f, 5).Repeat(8, {2.06f, 0, 0}).MirrorZ().At(plot);
    // Each piece is placed on the plot as it is made, since only the last shape made can tell its extent.
    const auto stand = [&](Shape piece, Vec3 place) { site.Stand(piece.At(plot).At(place)); };
    stand(Rack(number), {-3.6f, 0, 3.4f});
    stand(Rack(number + 1), {3.6f, 0, 3.4f});
    stand(Pallet(number, 2), {-5.4f, 0, -0.4f});
    stand(Pallet(number + 1, 1), {-5.4f, 0, -3});
    stand(Pallet(number + 3, 3), {-1.8f, 0, -0.4f});
    // Plots with an odd number get a forklift, the others two ornaments.
    if (number % 2) {
        stand(m.Add(Forklift).Yaw(160), {4, 0, -2.2f});
    } else {
        stand(m.Add(style.ornament, 0), {2.4f, 0, -1.5f});
        stand(m.Add(style.ornament, 1), {5.4f, 0, -2.4f});
    }
}

} // namespace

void Hall(Site& site, const HallStyle& style)
{
    HallBuilder hall(site, style);
    hall.Floor();
    hall.FarWalls();
    hall.LoadingDoor();
    hall.NearWall();
    hall.Shelving();
    hall.Office();
    hall.Showpiece();
    // Fills the rest of the last started row with storage. With 4 lines and rows of 3, plots 5 and
    // 6 are filled and 7 ends the loop; when the lines fill their rows exactly, there is nothing
    // to add.
    for (int id = site.lines + 1; (id - 1) % floorPlan::rowCount != 0; ++id)
        hall.Storage(floorPlan::Line(id), id);
}

} // namespace qb::art::scenery

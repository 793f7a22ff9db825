/*
 * Renders small scenes off the game's own camera and checks them in two ways: by the colour of
 * pixels found through world points, and by the counts of draw calls, triangles and rebuilt
 * batches. The order is to build the scene, aim, shoot, and then read the picture or the counts,
 * which belong to the latest shot. The helper models in the middle make up a crowded scene of
 * machines, workers and parcels. Two tests share it: one holds it to a budget, the other follows
 * which meshes stay merged while some objects move.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshBatcher.h"
#include "engine/render/Model.h"
#include "support/EngineTest.h"
#include "support/Photographer.h"

namespace qb {
namespace {

constexpr Pigment white = 0xffffff, ink = 0x22304a, cardboard = 0xd9a066, steel = 0x9aa3b8;

class RendererTest : public EngineTest {
protected:
    // The point is projected with the camera as it is now, so the camera must not be moved between
    // the shot and this call. Screen points count from the bottom and the picture's rows from the
    // top, hence the flip.
    static Vec3 Seen(const Screenshot& shot, Vec3 world)
    {
        const glm::ivec2 point(Camera::Main().WorldToScreenPoint(world));
        const Screenshot::Pixel pixel = shot.At(point.x, shot.height - 1 - point.y);
        return {pixel[0], pixel[1], pixel[2]};
    }

    Photographer photographer;
};

MATCHER_P(Shows, hex, "")
{
    *result_listener << arg.r << ", " << arg.g << ", " << arg.b;
    const Color color = Color::Hex(hex);
    // The channels run from 0 to 255, and the slack of 4 covers rounding on the way to the
    // picture.
    return glm::distance(arg, Vec3(color.r, color.g, color.b) * 255.0f) < 4;
}

void Floor(MeshBuilder& m, Pigment paint)
{
    m.Quad({200, 200}, paint);
}

// With enough hidden ballast it is drawn instanced, and without it merged.
void Block(MeshBuilder& m, int ballast)
{
    m.Box({2, 3, 2}, white).Tinted();
    // The patch lies 0.01 above the top so that the two surfaces do not fight over the same depth.
    // It is off centre, which lets a wrong turn or mirroring show.
    m.Quad({0.8f, 0.8f}, 0x00c661).At(0.5f, 3.01f, 0.5f);
    // These boxes all lie in one spot inside the big one, so they add triangles and change nothing
    // that is seen.
    m.Box(Vec3(0.1f), white).Repeat(ballast, {});
}

TEST_F(RendererTest, LightsAndShadowsShapesAlikeWhetherMergedOrInstanced)
{
    Instantiate(Model("Floor", SharedMesh(Floor, 0xc8c8c8)));
    // The mirroring turns the winding of the faces round, which both ways of drawing have to allow
    // for. The patch at (0.5, 0.5) in x and z is scaled to (-0.5, 1) and turned to (1, 0.5), where
    // it is looked for below.
    GameObject& block = Instantiate(Model("Block", {}, 0xff9d03).Turned(90).Scaled({-1, 1, 2}));
    Photographer::Aim({0, 0, 0}, 8);

    std::vector<Vec3> sides;
    for (const int ballast : {0, 100}) {
        block.Get<MeshRenderer>().mesh = SharedMesh(Block, ballast);
        const Screenshot shot = photographer.Shoot();
        EXPECT_EQ(photographer.Stats().drawCalls, ballast == 0 ? 2 : 3);

        EXPECT_THAT(Seen(shot, {-1, 3, -0.5f}), Shows(0xff9d03));
        EXPECT_THAT(Seen(shot, {1, 3, 0.5f}), Shows(0x00c661));
        EXPECT_THAT(Seen(shot, {-3, 0, 0}), Shows(0xc8c8c8));
        const Vec3 shadow = Seen(shot, {3, 0, -1.2f});
        EXPECT_LT(shadow.r, 160);
        EXPECT_GT(shadow.b, shadow.r) << "shade is cool";

        const Vec3 sunny = Seen(shot, {-2, 2, 0}), shady = Seen(shot, {0, 2, -1});
        EXPECT_LT(sunny.r, 245);
        EXPECT_LT(shady.r, sunny.r - 20);
        sides.push_back(sunny + shady);
    }
    // Each entry is the sum of a sunny and a shady side, so both ways of drawing must light them
    // alike.
    EXPECT_LT(glm::distance(sides[0], sides[1]), 4);

    block.SetActive(false);
    // The shadow has to go with the block that cast it.
    EXPECT_THAT(Seen(photographer.Shoot(), {3, 0, -1.2f}), Shows(0xc8c8c8));
}

TEST_F(RendererTest, BlendsTranslucentThingsFromBackToFront)
{
    // The topmost sheet is made first, so drawing in the order of creation would give a wrong mix.
    GameObject& upper = Instantiate(Model("Upper", SharedMesh(Floor, 0xff0000)).At({0, 2, 0}));
    upper.Get<MeshRenderer>().material.color.a = 0.5f;
    Instantiate(Model("Lower", BuildMesh([](MeshBuilder& m) { m.Add(Floor, 0x00ff00).At(0, 1, 0).Glass(0.5f); })));
    Instantiate(Model("Floor", SharedMesh(Floor, 0x0000ff)));
    Photographer::Aim({0, 0, 0}, 8);

    // Half green over blue is (0, 0.5, 0.5), and half red over that is (0.5, 0.25, 0.25). Blended
    // the other way round it would be 0x408040.
    EXPECT_THAT(Seen(photographer.Shoot(), {0, 0, 0}), Shows(0x804040));
}

TEST_F(RendererTest, ScrollsStripesAndDrawsThePoseOfTheMoment)
{
    const MeshRef mesh = BuildMesh([](MeshBuilder& m) {
        m.Ribbon({{0, 0, -4}, {0, 0, 4}}, 2, white).Striped(2, 0.5f);
    });
    Material& belt = Instantiate(Model("Belt", mesh)).Get<MeshRenderer>().material;
    Photographer::Aim({0, 0, 0}, 8);
    EXPECT_THAT(Seen(photographer.Shoot(), {0, 0, 0.5f}), Shows(0x808080));

    // No frame is run before the next shot, so the offset shows only if the shot itself goes
    // through the pose phase before it draws.
    engine->On(Phase::Pose).Subscribe(scope, [&] { belt.textureOffset.x = -0.5f; });
    engine->screenSize.Set({300, 200});
    const Screenshot shot = photographer.Shoot();
    EXPECT_THAT(Seen(shot, {0, 0, 0.5f}), Shows(0xffffff));
    // The offset of half a pattern has moved the grey from 0.5 to 1.5, which is half of the
    // pattern's length of 2.
    EXPECT_THAT(Seen(shot, {0, 0, 1.5f}), Shows(0x808080));
}

void Tree(MeshBuilder& m)
{
    m.Cylinder(0.3f, 1.2f, 0x8a5a3b, 6);
    m.Sphere(1.5f, 0x2f9e55).Gradient(0x62cf70).At(0, 1, 0);
}

void Grounds(MeshBuilder& m)
{
    // The lawn lies a little below the floor, which would otherwise flicker through it.
    m.Quad({400, 400}, 0x8fd16a).At(0, -0.05f, 0);
    m.Quad({64, 52}, 0xe9ecf5).Checked(4);
    m.Box({64, 4, 0.8f}, 0xf4f7fc).At(0, 0, 26);
    m.Box({3, 1.2f, 1}, 0x9fd0ff).Glowing(0.5f).At(-28, 2, 26).Repeat(10, {6, 0, 0});
    // The repeats and the mirroring multiply: 20 trees in a row, 4 rows and 2 sides make 160 trees
    // in one mesh.
    m.Add(Tree).At(-60, 0, 31).Repeat(20, {6.3f, 0, 0}).Repeat(4, {1, 0, 7}).MirrorZ();
}

void Machine(MeshBuilder& m, int kind)
{
    m.Quad({17, 8.5f}, Color{1, 1, 1, 0.25f}).At(0, 0.02f, 0).Tinted();
    m.Box({12, 0.8f, 1.8f}, steel);
    m.Quad({11.8f, 1.4f}, 0x4a5266).Striped(0.6f).At(0, 0.82f, 0);
    m.BevelBox({3.6f, 3, 3.6f}, 0.25f, white).Tinted();
    m.Box({3.7f, 1.3f, 1.8f}, ink).At(0, 0.8f, 0);
    m.Box({1.6f, 0.9f, 3.7f}, 0x7ff0ff).At(0, 1.5f, 0).Glowing();
    // The number of sides depends on the kind, so each line has a machine mesh of its own and
    // cannot share one with its neighbours.
    m.Cylinder(0.25f, 1, steel, 6 + kind).At(1.2f, 3, 1.2f).Around(4);
}

void MovingPart(MeshBuilder& m, int kind)
{
    m.Torus(0.6f, 0.15f, white, 6 + kind % 5);
    // The height differs for each kind, so no two kinds come out as equal meshes.
    m.Cone(0.3f, 0, 0.5f + 0.01f * kind, 0xffc83d);
}

void Parcel(MeshBuilder& m, int kind)
{
    const Vec3 size(0.8f + 0.01f * kind, 0.7f, 0.8f);
    m.BevelBox(size, 0.05f, cardboard);
    // The tape stands out by 0.01 at both ends and on top, to be seen over the cardboard.
    m.Box({size.x + 0.02f, size.y + 0.01f, 0.2f}, 0xf6e3c5);
}

void Limb(MeshBuilder& m, Vec3 size, Pigment paint)
{
    m.BevelBox(size, 0.08f, paint);
}

Node Worker()
{
    // Equal size and paint give the same mesh, so the seven limbs of a worker need only five
    // meshes, however many workers there are.
    const auto limb = [](Vec3 size, Pigment paint, Vec3 at) { return Model("", SharedMesh(Limb, size, paint)).At(at); };
    const Vec3 leg(0.3f, 0.7f, 0.3f), arm(0.22f, 0.7f, 0.22f);
    return Node("Worker").Children(limb(leg, ink, {-0.2f, 0, 0}), limb(leg, ink, {0.2f, 0, 0}),
                                   limb({0.8f, 0.8f, 0.5f}, 0x3267ff, {0, 0.7f, 0}), limb(arm, white, {-0.5f, 0.7f, 0}),
                                   limb(arm, white, {0.5f, 0.7f, 0}), limb(Vec3(0.6f), 0xffd2a6, {0, 1.5f, 0}),
                                   limb({0.7f, 0.25f, 0.8f}, 0xffc83d, {0, 2, 0.05f}));
}

Node Line(int kind)
{
    constexpr std::array<Pigment, 5> colors{0xff9d03, 0x00c661, 0xef6156, 0xb06cff, 0x3267ff};
    Node line = Model("Line", SharedMesh(Machine, kind), colors[kind % colors.size()]);
    // Four numbers are set aside for each line, so the parts of 15 lines use the kinds 0 to 59
    // without a repeat.
    for (int i = 0; i < 4; ++i)
        line.Add(Model("Part", SharedMesh(MovingPart, kind * 4 + i)).At({0, 3 + 0.3f * i, 0}).Turned(i * 20));
    for (int i = 0; i < 6; ++i)
        line.Add(Worker().At({2.6f * i - 6.5f, 0, -3}).Turned(kind * 31 + i * 47));
    // The parcels are stacked 4 along x, 3 along z and 3 high: number 35 lies at the far end of
    // the top layer.
    for (int i = 0; i < 36; ++i)
        line.Add(Model("Parcel", SharedMesh(Parcel, kind)).At({3 + i % 4, 0.72f * (i / 12), 1.8f + i / 4 % 3 * 0.9f}));
    return line;
}

TEST_F(RendererTest, ABusyCentreKeepsToTheBudgetAndWhatIsOutOfViewCostsNothing)
{
    Instantiate(Model("Grounds", BuildMesh(Grounds)));
    for (int kind = 0; kind < 15; ++kind)
        Instantiate(Line(kind).At({(kind % 3 - 1) * 20, 0, (kind / 3 - 2) * 10}));

    // The rest of the hundred is the UI's.
    constexpr int sceneDrawCalls = 75;
    Photographer::Aim({0, 0, 0}, 75);
    photographer.Shoot("busy-centre");
    const RenderStats whole = photographer.Stats();
    EXPECT_LE(whole.drawCalls, sceneDrawCalls);
    EXPECT_LE(whole.triangles, 150'000);

    Photographer::Aim({0, 0, 20}, 14);
    photographer.Shoot("busy-centre-close");
    EXPECT_LE(photographer.Stats().drawCalls, sceneDrawCalls);
    // The near view must drop what lies outside it, not merely draw it smaller.
    EXPECT_LT(photographer.Stats().triangles, whole.triangles / 3);
}

TEST_F(RendererTest, MergesWhatStandsStillOnceWhileWorkersAndParcelsMove)
{
    Instantiate(Model("Grounds", BuildMesh(Grounds)));
    // Some parcels ride, and the others lie in piles.
    std::vector<GameObject*> workers, riding, lying, parts;
    for (int kind = 0; kind < 3; ++kind) {
        GameObject& line = Instantiate(Line(kind).At({(kind - 1) * 20, 0, 0}));
        for (GameObject* child : line.Children()) {
            // The nodes are told apart by name, so the names given in Line and Worker must stay as
            // they are.
            if (child->name == "Worker")
                workers.push_back(child);
            else if (child->name == "Parcel")
                (child->SiblingIndex() % 3 ? lying : riding).push_back(child);
            else if (child->name == "Part")
                parts.push_back(child);
        }
    }
    Photographer::Aim({0, 0, 0}, 30);
    const auto move = [&] {
        for (GameObject* worker : workers)
            worker->SetLocalPosition(worker->LocalPosition() + Vec3(0.05f, 0, 0));
        for (GameObject* parcel : riding)
            parcel->SetLocalRotation(parcel->LocalRotation() * Yaw(3));
    };

    // What has come is taken to move until it has shown for a while that it stands still.
    move();
    photographer.Shoot();
    // The first shot makes the objects known, and these frames let those that stand still count as
    // settled. Without them the counts below would not hold.
    RunFrames(MeshBatcher::settlingFrames);
    move();
    photographer.Shoot();
    EXPECT_EQ(photographer.Stats().stillBatchesBuilt, 2);
    for (int frame = 0; frame < 3; ++frame) {
        move();
        RunFrames();
        photographer.Shoot();
        EXPECT_EQ(photographer.Stats().stillBatchesBuilt, 0) << "frame " << frame;
    }

    // A parcel in a pile is one of many copies of a mesh that moves, and counts as moving already; a part of a
    // machine that starts to turn joins what moves, and from then on it costs the rest nothing.
    riding.push_back(lying.back());
    riding.push_back(parts.front());
    // The first round rebuilds both batches without the part that began to turn. After that the
    // part is drawn with what moves, and the kept batches serve again.
    for (const int stillBuilt : {2, 0, 0}) {
        move();
        RunFrames();
        photographer.Shoot();
        EXPECT_EQ(photographer.Stats().stillBatchesBuilt, stillBuilt);
    }

    // What stands still is built for the view, as what is out of it or turned away is left out. Built anew, it looks
    // as it did when kept.
    const Screenshot kept = photographer.Shoot();
    // From here on nothing is moved, so that any difference from the kept picture can come only
    // from the rebuilding.
    Photographer::Aim({2, 0, 0}, 30);
    photographer.Shoot();
    EXPECT_EQ(photographer.Stats().stillBatchesBuilt, 2);
    Photographer::Aim({0, 0, 0}, 30);
    EXPECT_EQ(photographer.Shoot().pixels, kept.pixels);
    // Coming back to the first view builds the batches again, as only those of the latest view are
    // kept.
    EXPECT_EQ(photographer.Stats().stillBatchesBuilt, 2);
}

} // namespace
} // namespace qb

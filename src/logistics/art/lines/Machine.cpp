/*
 * Builds a line's machine as a tree of named models and gives its root an animator. Machine looks
 * up the colour, the housing and the grade of the level, and hands the mesh functions with their
 * arguments to SharedMesh; Plant puts the smaller parts together, the level deciding which. The
 * animation tracks find their targets by node name, so a renamed node needs the same change in its
 * tracks. The work trigger starts one run, after which the graph goes back to rest.
 */
#include "logistics/art/lines/Machine.h"

#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "logistics/art/goods/Goods.h"
#include "logistics/art/lines/Housings.h"
#include "logistics/art/scenery/Parts.h"
#include "logistics/model/FloorPlan.h"

namespace qb::art {
namespace {

using namespace scenery;
using enum Channel;

// What a card level makes of the parts that every machine has. The plant around it comes in at the levels below.
struct Grade {
    Pigment trim;
    Pigment deck;
    float shine;
    float deckWidth;
    float housingWidth;
    float emblemSize;
};

// Row 0 is level 1 and GradeOf subtracts one, so a level must lie from 1 to machine::levels. The
// widest deck, 5.9, keeps within the 6 that maxSize allows along z.
constexpr Grade grades[machine::levels] = {
    {timber, pine, 0, 4.2f, 0.8f, 2.3f},        {steel, mist, 0, 5.2f, 0.9f, 2.55f},
    {0x7485ab, steel, 0, 5.9f, 1, 2.8f},        {white, 0x7485ab, 0.2f, 5.9f, 1, 3.05f},
    {0xffd23d, 0x3a3f78, 0.45f, 5.9f, 1, 3.3f},
};
// Levels are compared with >=, so a part that comes in at one of these stays at the higher ones.
constexpr int consoleLevel = 2;
constexpr int siloLevel = 3;
constexpr int robotLevel = 4;
constexpr int goldLevel = 5;

constexpr float deckHeight = 0.25f;
constexpr float tunnelLength = 4.5f;
// Plant sets the foot here and Machine the Robot node, which keeps the arm on its foot.
constexpr Vec3 robotBase{-1.85f, deckHeight, -2.45f};

const Grade& GradeOf(int level)
{
    return grades[level - 1];
}

void Tunnel(MeshBuilder& m, Color color, int level)
{
    constexpr float mouth = -tunnelLength / 2;
    constexpr float height = machine::openingTop - floorPlan::beltHeight;
    const Grade& grade = GradeOf(level);
    m.BevelBox({tunnelLength, machine::openingTop + 0.3f, machine::openingWidth + 0.55f}, 0.14f, grade.trim)
        .Glowing(grade.shine);
    // The panel lies 0.01 outside the mouth and the strips 0.03, so that no two faces share a
    // plane and flicker.
    Panel(m, {machine::openingWidth, height}, ink).Yaw(90).At(mouth - 0.01f, floorPlan::beltHeight + height / 2, 0);
    // The strips are set out along x at -0.75, -0.25, 0.25 and 0.75, and the yaw then turns the
    // row across the opening. Repeated after the yaw, they would stand one behind the other.
    Panel(m, {0.4f, 0.55f}, color)
        .At(-0.75f, 0, 0)
        .Repeat(4, {0.5f, 0, 0})
        .Yaw(90)
        .At(mouth - 0.03f, machine::openingTop - 0.28f, 0);
}

void Ladder(MeshBuilder& m)
{
    m.Box({0.14f, 3.6f, 0.14f}, timber).At(0.4f, 0, 0).MirrorX();
    m.Box({0.8f, 0.12f, 0.1f}, pine).At(0, 0.6f, 0).Repeat(5, {0, 0.65f, 0});
}

void Console(MeshBuilder& m, Color color)
{
    m.Box({0.5f, 0.8f, 0.5f}, slate);
    m.Box({1, 0.25f, 0.8f}, color).Pitch(-30).At(0, 0.8f, 0);
    // Lifted by 0.26 before it gets the same pitch and height as the slab, the screen stays 0.01
    // above the slab's 0.25 thickness at any tilt.
    m.Quad({0.75f, 0.55f}, 0x9dffd8).At(0, 0.26f, 0).Pitch(-30).At(0, 0.8f, 0).Glowing();
}

void SignalLamp(MeshBuilder& m)
{
    m.Box({0.14f, 2, 0.14f}, slate);
    for (int lamp = 0; const Pigment paint : {green, gold, red})
        m.Cylinder(0.22f, 0.3f, paint, 6).At(0, 2 + 0.3f * lamp++, 0).Glowing(0.6f);
}

void Silo(MeshBuilder& m, Color color, int level)
{
    const Grade& grade = GradeOf(level);
    const float height = 0.7f * level;
    m.Cylinder(0.62f, height, white, 8);
    // One band fewer than the level: at level 3 the silo is 2.1 high with bands at 0.5 and 1.2,
    // and at any level the top band ends 0.55 below the dome.
    m.Cylinder(0.66f, 0.35f, color, 8).At(0, 0.5f, 0).Repeat(level - 1, {0, 0.7f, 0});
    m.Dome(0.68f, grade.trim, 8).At(0, height, 0).Glowing(grade.shine);
}

void Pennant(MeshBuilder& m, Color color)
{
    m.Box({0.14f, 4.6f, 0.14f}, gold);
    m.Sphere(0.2f, gold, 4).At(0, 4.55f, 0).Glowing(0.5f);
    m.Extrude({{0, 3.8f}, {1, 4.15f}, {0, 4.5f}}, 0.06f, color).Yaw(floorPlan::cameraYaw);
}

// The deck, the tunnel, and all that the levels add about the housing.
void Plant(MeshBuilder& m, Color color, int level)
{
    const Grade& grade = GradeOf(level);
    m.RoundedBox({machine::maxSize.x, deckHeight, grade.deckWidth}, 0.35f, grade.trim).Glowing(grade.shine);
    // Taking off 0.5 leaves a border of trim 0.25 wide on every side.
    m.Quad(Vec2(machine::maxSize.x, grade.deckWidth) - 0.5f, grade.deck)
        .At(0, deckHeight + 0.01f, 0)
        .Striped(0.6f, 0.08f);
    m.Add(Tunnel, color, level);
    if (level >= consoleLevel) {
        // Measured from the deck's -z edge, so the console moves out as the deck widens: z is -2.4
        // at level 2 and -2.75 from level 3.
        m.Add(Console, color).At(1.85f, deckHeight, 0.2f - grade.deckWidth / 2);
        m.Add(SignalLamp).At(-2.15f, deckHeight, 1.6f);
    } else {
        m.Add(Ladder).Pitch(-14).At(-1.4f, 0, 2.3f);
    }
    if (level >= siloLevel)
        m.Add(Silo, color, level).At(-1.5f, deckHeight, 2.5f);
    if (level >= robotLevel) {
        m.Add(Silo, color, level).Scale(1.15f).At(-0.1f, deckHeight, 2.5f);
        m.Cone(0.5f, 0.35f, 0.4f, slate, 6).At(robotBase);
    }
    if (level >= goldLevel)
        m.Add(Pennant, color).At(2.2f, deckHeight, -1.9f);
}

// Reaches over the belt in front of the tunnel.
void RobotArm(MeshBuilder& m, Color color, int level)
{
    // Relative to robotBase. The wrist comes to x = -2.95, which is 0.7 outside the tunnel's
    // mouth, and to y = 2.85, above the opening.
    constexpr Vec3 elbow{-0.5f, 2.2f, 0.1f};
    constexpr Vec3 wrist{-1.1f, 2.6f, 1.5f};
    const Grade& grade = GradeOf(level);
    m.Beam({0, 0.3f, 0}, elbow, 0.32f, grade.trim).Glowing(grade.shine);
    m.Beam(elbow, wrist, 0.26f, grade.trim).Glowing(grade.shine);
    m.Sphere(0.3f, color, 6).Centred().At(elbow);
    m.Cone(0.36f, 0.16f, 0.45f, slate, 6).Centred().At(wrist);
}

// The article is passed by address and read without a null test, so it must point to an article
// that exists while the mesh is built.
void Emblem(MeshBuilder& m, const goods::Article* article)
{
    // Leaning back, it is less foreshortened from above.
    m.Add(article->model, article->paint).Pitch(16).At(0, 0.02f, -0.08f).Glowing(0.3f);
}

void Halo(MeshBuilder& m)
{
    // Scaled before it is moved out, the gem keeps its full distance of 2.2 from the middle; the
    // six then stand 60 degrees apart.
    m.Add(goods::Gem, gold).Scale({0.4f, 0.7f, 0.4f}).At(0, 0, 2.2f).Around(6).Glowing(0.7f).NoShadow();
}

void HaloMoves(AnimationGraph& graph)
{
    graph.State("circle", 9).Loop().Ramp("", Yaw, 0, 360).Swing("", Y, 0.15f, 3);
}

void MoveTool(AnimationState& work, ToolMove move)
{
    // Must match the name of the housing's child in Machine. A move without a case here would
    // leave the tool still.
    constexpr const char* tool = "Tool";
    switch (move) {
    case ToolMove::Wheel:
        work.Ramp(tool, Roll, 0, -360);
        break;
    case ToolMove::Rotor:
        work.Ramp(tool, Yaw, 0, 360);
        break;
    case ToolMove::Swing:
        work.Swing(tool, Roll, 35, 2);
        break;
    case ToolMove::Slide:
        work.Hop(tool, Z, -0.8f);
        break;
    case ToolMove::Stamp:
        work.Hop(tool, Y, 0.5f, 3);
        break;
    }
}

// A builder is given the graph and nothing else, so the move comes in as a template argument, and
// each instance is a plain function that fits the table below.
template <ToolMove move>
void MachineMoves(AnimationGraph& graph)
{
    // Fading in would wind a wheel back through its whole turn.
    graph.State("rest", 4).Loop().FadeIn(0).Swing("Emblem", Yaw, 8);
    AnimationState& work = graph.State(machine::workTrigger, machine::workSeconds)
                               .Hop("Emblem", Y, 0.45f, 2)
                               .Swing("Emblem", Roll, 7)
                               .Swing("Housing", ScaleY, 0.025f, 2)
                               .Hop("Robot", Pitch, 16, 2)
                               .Then("rest");
    MoveTool(work, move);
    graph.OnTrigger(machine::workTrigger);
}

// In the order of ToolMove.
constexpr AnimationGraph::Builder machineMoves[] = {MachineMoves<ToolMove::Wheel>, MachineMoves<ToolMove::Rotor>,
                                                    MachineMoves<ToolMove::Swing>, MachineMoves<ToolMove::Slide>,
                                                    MachineMoves<ToolMove::Stamp>};

} // namespace

Node Machine(LineTheme theme, int line, int level)
{
    const Color color = StyleOfLine(theme, line).color;
    const Housing& housing = HousingOfLine(theme, line);
    const Grade& grade = GradeOf(level);
    const Vec3 top{0, housing.top, 0};

    Node node =
        Node("Machine").Children(Model("Plant", SharedMesh(Plant, color, level)),
                                 Model("Housing", SharedMesh(housing.shell, color))
                                     .Scaled({1, 1, grade.housingWidth})
                                     .Children(Model("Tool", SharedMesh(housing.tool, color)).At(housing.pivot)),
                                 Model("Emblem", SharedMesh(Emblem, &goods::OfLine(theme, line).front()))
                                     .At(top)
                                     .Turned(floorPlan::cameraYaw)
                                     .Scaled(grade.emblemSize));
    // Present at every level and merely inactive below robotLevel, so the "Robot" track has its
    // target in every machine. The halo can be left out because it brings its own animator.
    node.Add(Model("Robot", SharedMesh(RobotArm, color, level)).At(robotBase)).SetActive(level >= robotLevel);
    if (level >= goldLevel)
        node.Add(Model("Halo", SharedMesh(Halo)).At(top + axis::up).With<Animator>(HaloMoves));
    // The enumerator's value is the index, so a new ToolMove needs its entry at the same place in
    // machineMoves.
    return std::move(node).With<Animator>(machineMoves[static_cast<int>(housing.move)]);
}

} // namespace qb::art

/*
 * Registers the templates of the lines: one shared item with its tap areas, number and upgrade
 * effect, and for each theme and line a locked plot, a working model per level and the packed
 * parcel. RegisterLine ties each path to a function that builds a node tree. WorkingLine joins
 * floor, conveyor, piles and crew, and hands the view components the nodes they work on, some
 * found by child name and the paths by their order.
 */
#include "engine/core/Random.h"
#include "engine/render/Model.h"
#include "engine/ui/Builders.h"
#include "logistics/art/lines/LineConveyor.h"
#include "logistics/art/lines/LineEffects.h"
#include "logistics/art/lines/LineLayout.h"
#include "logistics/art/lines/LineProps.h"
#include "logistics/art/lines/Machine.h"
#include "logistics/art/lines/Worker.h"
#include "logistics/model/FloorPlan.h"
#include "logistics/scene/FocusPlane.h"
#include "logistics/views/lines/GeneratorPile.h"
#include "logistics/views/lines/GeneratorView.h"
#include "logistics/views/lines/GeneratorWorkerView.h"

#include <fmt/core.h>

namespace qb::art {
namespace {

constexpr Color ink = Color::Hex(0x22304a);
constexpr const char* circle = "Quellbrook/Images/Theme/circle";

// Headings at a path's end.
constexpr float towardsPlusZ = 0;
constexpr float towardsPlusX = 90;
constexpr float towardsMinusZ = 180;
constexpr float towardsMinusX = -90;

// Puts a widget up at a place on the plot.
GameObject& AddSign(Node& owner, std::string name, ui::Widget sign, Vec3 place)
{
    // The canvas stays at the owner's origin and the widget inside it is moved to the place. The
    // widget is what comes back, so that callers can find its Text.
    GameObject& canvas = owner.Add(ui::WorldCanvas(std::move(name)));
    GameObject& added = Node::Attach(std::move(sign), canvas);
    added.SetLocalPosition(place);
    return added;
}

Node LineItem()
{
    using namespace ui;
    Node node("Generator");
    auto& view = node->AddComponent<GeneratorView>();
    view.focusCameraSize = 30;
    node.Add(TapArea({floorPlan::plotSize.x, 2, floorPlan::plotSize.y}));
    node.Add(TapArea(machine::maxSize).At(lineLayout::machine));
    view.focusPlane = node.Add(FocusPlane::Build(floorPlan::plotSize)).Get<FocusPlane>();
    Node effect = Node("UpgradeEffect").At(lineLayout::machine + 3.f * axis::up);
    view.upgradeEffect = node.Add(std::move(effect).With<ParticleSystem>(LineUpgradeEffect())).Get<ParticleSystem>();

    node.Add(Model("Post", SharedMesh(NumberPost)).At(lineLayout::numberSign));
    Widget badge = Stack("Badge", Plate("Rim", circle).Size(44), Plate("Face", circle, ink).Size(37),
                         Label("Text", 24).Size(32).TextAlign(qb::TextAlign::Center))
                       .Size(44);
    view.textGenId =
        AddSign(node, "Number", std::move(badge), lineLayout::numberSign + 2.4f * axis::up).Get<Text>("Text");
    return node;
}

Node Route(const std::vector<Vec3>& points, float endHeading)
{
    // The order of the children is the order of walking, and every point carries the end heading,
    // not just the last.
    Node root;
    for (const Vec3& point : points)
        root.Add(Node().At(point).Turned(endHeading));
    return root;
}

// Each out-worker must be back before its in-worker has been round, so these stay shorter than the in-workers' loop.
// The first goes between the end of the nearest lane and the pile, and the others put their packages down from beside
// the pile's far side.
void AddOutRoutes(Node& paths, int slot)
{
    const Vec3 pile = floorPlan::outPile;
    const std::vector<Vec3> ways[GeneratorWorkerView::maxSlots] = {
        {{6.5f, 0, -2.5f}, {4.9f, 0, -2.7f}, pile + Vec3(-2.2f, 0, 0)},
        {{7.8f, 0, 0.2f}, {7.9f, 0, -1.5f}, pile + Vec3(0.1f, 0, 2.4f)},
        {{8.5f, 0, 2.2f}, {8.9f, 0, -1}, pile + Vec3(1.4f, 0, 2.4f)},
    };
    std::vector<Vec3> points = ways[slot];
    // The way out starts where the worker stands at the lane's end. The way back is the same
    // points in reverse, so the two join at both ends without a jump.
    points.insert(points.begin(), lineLayout::LaneSpot(slot));
    // Slot 0 stops on the pile's -x side and faces +x; the others stop on its +z side and face -z.
    paths.Add(Route(points, slot == 0 ? towardsPlusX : towardsMinusZ));
    paths.Add(Route({points.rbegin(), points.rend()}, towardsMinusX));
}

// The routes are told apart by their order: child 0 leads from the in pile to the intake and child
// 1 back, then each slot adds its way out at 2 + 2 * slot and its way back right after, so slot 2
// has 6 and 7. The component's list is filled last, once all of them are there.
Node CrewPaths()
{
    using lineLayout::dropSpot, lineLayout::pickUpSpot;
    Node paths("Paths");
    paths.Add(Route({pickUpSpot, {-8.1f, 0, -0.6f}, {-8, 0, -3.5f}, {-6.5f, 0, -3.9f}, dropSpot}, towardsPlusX));
    // The last stretch runs across the view, so that those who queue on it do not hide one another.
    paths.Add(Route({dropSpot, {-5.7f, 0, -1.9f}, {-5.3f, 0, -0.7f}, pickUpSpot}, towardsPlusZ));
    for (int slot = 0; slot < GeneratorWorkerView::maxSlots; ++slot)
        AddOutRoutes(paths, slot);
    paths->AddComponent<GeneratorPath>().patheRoots = {paths->Children().begin(), paths->Children().end()};
    return paths;
}

// A pallet with layers of four boxes, each filled from the corner furthest from the camera.
Node Pile(std::string name, MeshRef box, Color color, int layers)
{
    const Vec3 corners[] = {{0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}};
    // The seed is the number of layers, so a pile has the same crooked boxes whenever it is built.
    RandomStream untidy(layers);
    Node boxes = Node("Boxes").At({0, palletHeight, 0});
    // Layers are added from the bottom up, so the first boxes in child order make a stack with
    // none in the air: the first five are a full layer and one on top.
    for (int layer = 0; layer < layers; ++layer)
        for (const Vec3& corner : corners)
            boxes.Add(
                Model("Box", box, color).At((corner + Vec3(0, layer, 0)) * pileCell).Turned(untidy.Range(-6.f, 6.f)));
    return Node(std::move(name)).Children(Model("Pallet", SharedMesh(LinePallet)), std::move(boxes));
}

void AddPiles(Node& model, Color color)
{
    auto& in = model->AddComponent<GeneratorPileIn>();
    in.boxRoot = model.Add(Pile("InPile", SharedMesh(PileCarton), color, 3).At(floorPlan::inPile)).At("Boxes");
    ui::Widget count =
        ui::Label("Text", 26).Size(120, 36).TextAlign(TextAlign::Center).Outline(ink, 3.5f, 1.5f).Hidden();
    in.textCount =
        AddSign(model, "Waiting", std::move(count), floorPlan::inPile + Vec3(-1.7f, 0.9f, -0.9f)).Get<Text>();

    auto& out = model->AddComponent<GeneratorPileOut>();
    out.rootObject = model.Add(Pile("OutPile", SharedMesh(PackedParcel), color, 2).At(floorPlan::outPile));
    out.boxRoot = out.rootObject->At("Boxes");
}

Node WorkingLine(LineTheme theme, int line, int level)
{
    const Color color = StyleOfLine(theme, line).color;
    // The colour goes in twice: LineFloor mixes its paints from it, and the model tints its Tinted
    // shapes with it.
    Node model =
        Node().Children(Model("Floor", SharedMesh(LineFloor, color, level), color), LineConveyor(theme, line, level));
    AddPiles(model, color);

    auto& crew = model->AddComponent<GeneratorWorkerView>();
    crew.generatorPath = model.Add(CrewPaths()).Get<GeneratorPath>();
    // Each hire looks different, and a line has the same faces whenever it is built.
    crew.prefabWorker = Prefab([color, variant = line * 2 * GeneratorWorkerView::maxSlots]() mutable {
        return Worker({.variant = variant++, .shirt = color});
    });
    return model;
}

void PadlockMoves(AnimationGraph& graph)
{
    graph.State("float", 3).Loop().Swing("", Channel::Y, 0.25f).Swing("", Channel::Roll, 5, 1, 0.25f);
}

// This is level 0 of a line. Its crew view is only marked as locked and gets no paths or worker
// template, and the camera's yaw turns the padlock's front to the viewer.
Node LockedPlot(LineTheme theme, int line)
{
    Node padlock = Model("Padlock", SharedMesh(Padlock)).At({0.6f, 3.2f, 0.8f}).With<Animator>(PadlockMoves);
    Node model = Node().Children(Model("Site", SharedMesh(BuildingSite, StyleOfLine(theme, line).color)),
                                 std::move(padlock).Rotated({20, floorPlan::cameraYaw, 0}));
    model->AddComponent<GeneratorWorkerView>().locked = true;
    return model;
}

void RegisterLine(LineTheme theme, int line)
{
    const auto modelPath = [=](int level) {
        return ThemedPrefabPath(theme, fmt::format("Generator/Generator{}_{}", line, level));
    };
    PrefabRegistration::Add(modelPath(0), [=] { return LockedPlot(theme, line); });
    for (int level = 1; level <= machine::levels; ++level)
        PrefabRegistration::Add(modelPath(level), [=] { return WorkingLine(theme, line, level); });
    PrefabRegistration::Add(ThemedPrefabPath(theme, PackedParcelName(line)),
                            [=] { return Model("Packed", SharedMesh(PackedParcel), StyleOfLine(theme, line).color); });
}

const PrefabRegistration item("Quellbrook/Prefabs/Generator/Generator", LineItem);
const PrefabRegistration models([] {
    for (const LineTheme theme : lineThemes)
        for (int line = 1; line <= floorPlan::maxLines; ++line)
            RegisterLine(theme, line);
});

} // namespace
} // namespace qb::art

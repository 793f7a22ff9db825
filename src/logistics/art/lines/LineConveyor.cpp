/*
 * Builds the belt through a line's machine and the hidden carrier whose animation takes a package
 * along it. Route gives the path of a lane, and the frame, the ribbons and the carrier's keyframes
 * all follow it, so what is carried stays on what is seen. On the way the carrier sends two
 * numbered events, which Carrier ties to the machine's work trigger and to the packed parcel.
 */
#include "logistics/art/lines/LineConveyor.h"

#include "engine/render/Model.h"
#include "logistics/art/lines/LineLayout.h"
#include "logistics/art/lines/Machine.h"
#include "logistics/model/FloorPlan.h"
#include "logistics/views/UVAnimation.h"
#include "logistics/views/lines/GeneratorAnimationEvent.h"
#include "logistics/views/lines/GeneratorConveyor.h"
#include "logistics/views/lines/GeneratorWorkerView.h"

#include <fmt/core.h>

namespace qb::art {
namespace {

// One lane for each crew slot, but this count cannot change alone: LaneEnd, Frame and Belt rely on
// lane 1 being the straight one in the middle.
constexpr int lanes = GeneratorWorkerView::maxSlots;
constexpr float beltSpeed = 3.4f;
constexpr float slatPeriod = 0.8f;
// The out-worker reaches for the package this long before it arrives.
constexpr float warningSeconds = 0.3f;

enum Moment { EntersMachine = 1, IsPacked };

// All that follows is measured from the machine, so that an upgrade makes the whole swell about it.
Vec3 OnBelt(Vec3 onPlot)
{
    return onPlot - lineLayout::machine + Vec3(0, floorPlan::beltHeight, 0);
}

// The middle lane has four points: intake, corner, fork and end. The outer lanes have a fifth, the
// turn at the fork's x, which is at index 3, where Frame looks for it.
std::vector<Vec3> Route(int lane)
{
    using namespace lineLayout;
    const float z = lineLayout::machine.z;
    std::vector<Vec3> route{OnBelt(intake), OnBelt({intake.x, 0, z}), OnBelt({forkX, 0, z})};
    if (LaneEnd(lane).z != z)
        route.push_back(OnBelt({forkX, 0, LaneEnd(lane).z}));
    route.push_back(OnBelt(LaneEnd(lane)));
    return route;
}

// A straight piece of the frame, from one point of the belt to another along x or z.
void FramePiece(MeshBuilder& m, Vec3 from, Vec3 to, float pastEnd)
{
    const Vec3 along = Normalized(to - from);
    // Swapping x and z gives the sideways axis only for pieces along x or z. Its sign does not
    // matter, as abs is taken below.
    const Vec3 across{along.z, 0, along.x};
    const float width = lineLayout::beltWidth + 0.3f;
    const Vec3 start = from - along * width / 2.f;
    const Vec3 end = to + along * pastEnd;
    const Vec3 size = abs(end - start) + abs(across) * width;
    const Vec3 middle = (start + end) / 2.f * Vec3(1, 0, 1);
    m.Box({size.x - 0.5f, 0.6f, size.z - 0.5f}, 0x5a6784).At(middle);
    m.Box({size.x, floorPlan::beltHeight - 0.64f, size.z}, 0xffffff).At(middle + Vec3(0, 0.6f, 0)).Tinted();
}

void Frame(MeshBuilder& m)
{
    // Half the frame's width of 1.6 + 0.3, so that two pieces meeting at a corner fill its whole
    // square.
    const float corner = lineLayout::beltWidth / 2 + 0.15f;
    const std::vector<Vec3> middle = Route(1);
    FramePiece(m, middle[0], middle[1], corner);
    FramePiece(m, middle[1], middle[2], corner);
    FramePiece(m, Route(0)[3], Route(lanes - 1)[3], corner);
    for (int lane = 0; lane < lanes; ++lane) {
        const Vec3 end = Route(lane).back();
        FramePiece(m, end - axis::right, end, 0.6f);
    }
}

void Belt(MeshBuilder& m)
{
    // The outer lanes branch off from under the middle one.
    constexpr float sink = 0.02f;
    for (int lane = 0; lane < lanes; ++lane) {
        std::vector<Vec3> route = Route(lane);
        // Only the middle lane keeps this point. The outer lanes drop it below; after the erase,
        // this would shift their start at the fork instead.
        route.front().z -= lineLayout::beltWidth / 2;
        route.back().x += 0.5f;
        if (lane != 1)
            route.erase(route.begin(), route.begin() + 2);
        m.Ribbon(route, lineLayout::beltWidth - 0.1f, 0x4a5673)
            .At(0, lane == 1 ? 0 : -sink, 0)
            .Striped(slatPeriod, 0.18f);
    }
}

void AddLane(AnimationGraph& graph, const std::string& name, int lane)
{
    const std::vector<Vec3> route = Route(lane);
    std::vector<Keyframe<Vec3>> keys{{0, route.front()}};
    for (std::size_t i = 1; i < route.size(); ++i)
        keys.push_back({keys.back().time + distance(route[i - 1], route[i]) / beltSpeed, route[i], Ease::Linear});
    // The machine is at x 0 here and the corner at -3.7, so the middle is 4 + 3.7 = 7.7 units from
    // the intake, reached after 7.7 / 3.4 = 2.26 s. Work starts half of workSeconds earlier, so
    // the parcel is packed halfway through it.
    const float inMiddle = keys[1].time - route[1].x / beltSpeed;
    const float end = keys.back().time;
    graph.State(name, end)
        .FadeIn(0)
        .Move("Slot", keys)
        .Event(inMiddle - machine::workSeconds / 2, CommonAnimationEvent::numberedEvent, EntersMachine)
        .Event(inMiddle, CommonAnimationEvent::numberedEvent, IsPacked)
        .Event(end - warningSeconds, GeneratorAnimationEvent::beforeEndEvent)
        .Event(end, GeneratorAnimationEvent::endEvent);
}

void CarrierMoves(AnimationGraph& graph)
{
    AnimationState& waiting = graph.State("waiting", 1);
    for (int lane = 0; lane < lanes; ++lane) {
        const std::string name = fmt::format("lane{}", lane);
        waiting.To(name, {When::Integer(GeneratorConveyor::laneParameter, lane)});
        AddLane(graph, name, lane);
    }
}

Node Carrier(GameObject& machineBody, Prefab packed)
{
    Node node = Node("Carrier").Hidden().With<Animator>(CarrierMoves);
    auto& load = node->AddComponent<GeneratorAnimationEvent>();
    load.slot = node.Add(Node("Slot"));
    load.animatorParameters.push_back({EntersMachine, machineBody.Get<Animator>(), machine::workTrigger});
    load.prefabParameters.push_back({IsPacked, {std::move(packed)}});
    return node;
}

} // namespace

std::string PackedParcelName(int line)
{
    return fmt::format("Package/Packed_{}", line);
}

Node LineConveyor(LineTheme theme, int line, int level)
{
    Node node = Node("Conveyor").At(lineLayout::machine);
    node.Add(Model("Frame", SharedMesh(Frame), StyleOfLine(theme, line).color.Lighter(0.1f)));
    // 3.4 / 0.8 moves the stripes by 4.25 periods a second, so that the slats keep pace with the
    // package.
    node.Add(Model("Belt", SharedMesh(Belt)).With<UVAnimation>(Vec2(-beltSpeed / slatPeriod, 0)));
    // The machine must be added before the carrier, which takes hold of its Animator.
    GameObject& machineBody = node.Add(Machine(theme, line, level));
    const Prefab packed = Prefab::Load(ThemedPrefabPath(theme, PackedParcelName(line)));
    node->AddComponent<GeneratorConveyor>().conveyor = node.Add(Carrier(machineBody, packed)).Get<Animator>();
    return node;
}

} // namespace qb::art

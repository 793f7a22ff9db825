#include "logistics/art/lines/Machine.h"

#include "engine/animation/Animator.h"
#include "engine/render/Model.h"

namespace qb::art {
namespace {

void Housing(MeshBuilder& m, int level)
{
    m.BevelBox({4, 3.2f, 3.6f}, 0.25f, 0xffffff).Tinted();
    m.Box({4.06f, machine::openingTop - 1, machine::openingWidth}, 0x22304a).At(0, 1, 0);
    m.Box({0.3f, 0.3f, 0.1f}, 0xfff3b0).At(-1.2f, 2.2f, -1.82f).Repeat(level, {0.6f, 0, 0}).Glowing();
}

void Press(MeshBuilder& m)
{
    m.BevelBox({2, 0.9f, 2}, 0.15f, 0xf4f7fc);
}

void MachineMoves(AnimationGraph& graph)
{
    graph.State("rest", 1).Loop();
    graph.State(machine::workTrigger, machine::workSeconds).Hop("Press", Channel::Y, -0.6f, 2).Then("rest");
    graph.OnTrigger(machine::workTrigger);
}

} // namespace

Node Machine(LineTheme theme, int line, int level)
{
    return Node("Machine")
        .With<Animator>(MachineMoves)
        .Children(Model("Housing", SharedMesh(Housing, level), StyleOfLine(theme, line).color),
                  Model("Press", SharedMesh(Press)).At({0, 3.2f, 0}));
}

} // namespace qb::art

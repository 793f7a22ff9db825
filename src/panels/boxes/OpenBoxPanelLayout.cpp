/*
 * Builds the templates for opening a normal and a golden box, and the animation graph they share.
 * Layout puts the box, the flying card and the effects on a backdrop, and Moves adds the states
 * that OpenBoxPanel plays: the opening once, then a flight and a departure for each reward. The
 * tracks find their nodes by name and OpenBoxPanel by path, so renaming a node means changing
 * those too.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/UiParticles.h"
#include "engine/scene/Prefab.h"
#include "panels/boxes/BoxPicture.h"
#include "panels/boxes/OpenBoxPanel.h"
#include "panels/cards/CardFace.h"
#include "panels/cards/CardItemView.h"
#include "panels/cards/Celebration.h"
#include "ui/controls/Controls.h"
#include "ui/kit/Kit.h"

namespace qb {
namespace {

using namespace kit;
using enum Channel;

// Heights from the middle of the screen, where the open box and the shown card rest.
constexpr float boxY = -560;
constexpr float cardY = 250;

// It drops in, rattles ever harder, crouches, and throws off its lid.
void Opening(AnimationGraph& graph)
{
    // Seconds on the one time line that the tracks below share. The rattle starts at 0.45 and
    // grows in swing and pace: at 1.05 it reaches up to 13 * 0.6 = 7.8 either way. It stops at
    // pop, when the lid flies off.
    constexpr float landed = 0.25f, crouch = 1.0f, pop = 1.15f, end = 1.6f;
    const auto rattle = [](Pose& pose, float time) {
        if (const float since = time - 0.45f; since > 0 && time < pop)
            pose.angles.z += 13 * since * std::sin(since * (30 + 30 * since));
    };
    // Y counts from the node's place in the layout. -boxY is 560 and cancels that place, so the
    // box lands in the middle of the screen and sinks to its rest at 0 once open. The flight is
    // held at scale 0 so that no card shows yet. The event at pop sets off the particles through
    // OpenBoxPanel.
    graph.State("OpenBox", end)
        .Keys("Box", Y, {{0, 1900}, {landed, -boxY, Ease::InQuad}, {pop + 0.1f, -boxY}, {end, 0, Ease::InOutQuad}})
        .Keys("Box", Scale, {{pop + 0.1f, 1.3f}, {end, 1}})
        .Keys("Chest", ScaleY,
              {{landed, 1.15f},
               {0.32f, 0.75f},
               {0.5f, 1, Ease::OutBack},
               {crouch, 1},
               {pop, 0.72f},
               {pop + 0.08f, 1.2f},
               {end, 1, Ease::OutBack}})
        .Keys("Chest", ScaleX,
              {{landed, 0.9f},
               {0.32f, 1.2f},
               {0.5f, 1, Ease::OutBack},
               {crouch, 1},
               {pop, 1.2f},
               {pop + 0.08f, 0.9f},
               {end, 1, Ease::OutBack}})
        .Procedural("Chest", rattle)
        .Move("Lid", {{pop, Vec3(0)}, {end, {480, 1650, 0}, Ease::Linear}})
        .Keys("Lid", Roll, {{pop, 0}, {end, -200, Ease::Linear}})
        .Keys("Light", Scale, {{landed, 0}, {pop, 0.6f, Ease::InQuad}, {pop + 0.15f, 1.5f}, {end, 1}})
        .Keys("Count", Scale, {{pop + 0.1f, 0}, {end, 1, Ease::OutBack}})
        .Keys("Flash", Alpha, {{pop - 0.03f, 0}, {pop + 0.02f, 0.8f}, {pop + 0.25f, 0}})
        .Hold("Flight", Scale, 0)
        .Event(pop, "Burst");
}

// Begins a state for the time after the opening, with the lid and the flash kept out of sight
// throughout. Callers chain their own tracks onto the result.
AnimationState& WhileOpen(AnimationGraph& graph, std::string name, float seconds)
{
    return graph.State(std::move(name), seconds).Hold("Lid", Scale, 0).Hold("Flash", Alpha, 0);
}

// A card leaps out face down, and turns over at the top of its flight.
void Dealing(AnimationGraph& graph)
{
    constexpr float turn = 0.36f, end = 0.7f;
    // The turn is made of two scalings that must meet at turn: the back narrows to nothing from
    // 0.24 to 0.36, then the front widens until 0.48, when the amount starts to appear. The flight
    // begins at -560 - 250 + 140 = -670 from its rest, which is 140 above the middle of the box,
    // so the card seems to come out of it.
    WhileOpen(graph, "FlyingCard", end)
        .Keys("Chest", ScaleY, {{0, 0.8f}, {0.12f, 1.12f}, {0.4f, 1, Ease::OutBack}})
        .Keys("Count", Scale, {{0, 1.5f}, {0.25f, 1}})
        .Keys("Flight", Y, {{0, boxY - cardY + 140}, {turn, 70, Ease::OutCubic}, {end, 0}})
        .Keys("Flight", Scale, {{0, 0.15f}, {turn, 0.95f, Ease::OutQuad}, {0.5f, 1.1f}, {end, 1}})
        .Keys("Flight", Roll, {{0, 25}, {0.5f, -3}, {end, 0}})
        .Keys("Back", ScaleX, {{turn - 0.12f, 1}, {turn, 0, Ease::InQuad}})
        .Keys("Front", ScaleX, {{turn, 0}, {turn + 0.12f, 1, Ease::OutQuad}})
        .Keys("Halo", Scale, {{turn, 0}, {0.6f, 1, Ease::OutBack}})
        .Keys("Amount", Scale, {{0.48f, 0}, {end, 1, Ease::OutBack}});
    // The back stays folded away, as the flight left it. The card rests until about 0.34 s, then
    // rises and fades out.
    WhileOpen(graph, "CardAway", 0.5f)
        .Hold("Back", ScaleX, 0)
        .Keys("Flight", Y, {{0.34f, 0}, {0.5f, 260, Ease::InQuad}})
        .Keys("Flight", Alpha, {{0.36f, 1}, {0.5f, 0, Ease::Linear}});
}

void Moves(AnimationGraph& graph)
{
    Opening(graph);
    Dealing(graph);
}

Widget GoldCard()
{
    // The counterpart of the machine card: both sit in "Front", and Reveal switches on one of
    // them.
    Widget stage =
        Rounded(Stack(Glow("", 260), Icon("", "gold_bag", 196)), PaleOf(Tone::Gold).Mix(palette::gold, 0.5f), 20);
    return Column("CommonCard", Outlined("", 34, "box_gold_card").Height(54), std::move(stage).Height(214),
                  Stack(Outlined("ProductText", 64).Tint(palette::gold)).Flex())
        .Padding({20, 12, 20, 28})
        .Background(CardFace::FramePath(4))
        .With<CommonCardView>();
}

Widget Flight(Color light)
{
    // Back and front share one place and size, so that scaling them in turn looks like one card
    // turning over. The amount is outside the front and is not squeezed with it.
    return Stack("Flight", celebration::Rays("Halo", 900, light).On(Anchor::Center),
                 Picture("Back", "Quellbrook/Images/Cards/back"),
                 Stack("Front", CardItemView::Build("Card"), GoldCard()),
                 Outlined("Amount", 76).Tint(palette::gold).On(Anchor::Top, 0, 46))
        .Size(CardFace::width, CardFace::height)
        .On(Anchor::Center, 0, cardY)
        .Scaled(1.6f)
        .Group();
}

Widget Box(BoxType type, Color light)
{
    // Loops from the moment OpenBoxPanel starts it, after the opening, until the show is
    // destroyed.
    const ParticleEffect glitter{.sprite = ShapePath("sparkle"),
                                 .rate = 16,
                                 .loops = true,
                                 .life = {0.7f, 1.4f},
                                 .radius = 130,
                                 .spread = 35,
                                 .speed = {200, 520},
                                 .size = {26, 70},
                                 .endScale = 0.3f,
                                 .spin = {-120, 120},
                                 .colors = {palette::white, light}};
    Widget count = Stack("Count", Picture("", "Quellbrook/Images/Cards/back").Rotated(-8), Outlined("Text", 76));
    // The light, the chest and the counter travel with "Box", while the squash and the rattle act
    // on "Chest" alone. The lid is part of the chest and shakes with it until it is thrown off.
    return Stack("Box", celebration::Rays("Light", 1000, light).On(Anchor::Center, 0, 60),
                 BoxPicture("Chest", type, 500), Particles("OpenBoxEffect", glitter).Shift(0, 110),
                 std::move(count).Size(104, 160).On(Anchor::Center, 320, -90))
        .Size(500)
        .On(Anchor::Center, 0, boxY);
}

Node Layout(BoxType type)
{
    // Whatever is not normal counts as golden, the same split that TemplateOf and BoxPicture make.
    const bool golden = type != BoxType::Normal;
    const Color light = golden ? palette::gold : Color::Hex(0x9fe3ff);
    return celebration::Backdrop(golden ? Tone::Purple : Tone::Blue)
        .Children(Box(type, light), Flight(light), celebration::Burst("Burst"), celebration::Flash("Flash"))
        .With<Animator>(Moves)
        .With<OpenBoxPanel>();
}

// Registered under the names from TemplateOf, by which OpenBoxDependPanel loads them. The type is
// captured by value because the builder may run after the loop has ended.
const PrefabRegistration templates([] {
    for (const BoxType type : {BoxType::Normal, BoxType::Gem})
        PrefabRegistration::Add(OpenBoxPanel::TemplateOf(type), [type] { return Layout(type); });
});

} // namespace
} // namespace qb

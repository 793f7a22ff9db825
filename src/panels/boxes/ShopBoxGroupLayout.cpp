/*
 * Builds the shop's row with a normal and a gem box, and the animation that makes them rattle.
 * Tile gives both the same frame, and Layout passes in the actions that differ. The item
 * components find their controls by the names set here.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Prefab.h"
#include "panels/boxes/BoxPicture.h"
#include "panels/boxes/ShopBoxGroup.h"
#include "panels/boxes/ShopBoxItem.h"
#include "ui/controls/Controls.h"
#include "ui/kit/Kit.h"

namespace qb {
namespace {

using namespace kit;

constexpr float buttonWidth = 400;
constexpr float buttonHeight = 124;

// The boxes take turns to rattle.
void Moves(AnimationGraph& graph)
{
    // The strength is an arch over 0.6 s, 0 at both ends and 1 in the middle, so the rattle swells
    // and dies away without a jump. Started at 0.3, it peaks at 0.6 with a scale of 1.08; outside
    // its window the pose is unchanged.
    const auto rattle = [](float start) {
        return [start](Pose& pose, float time) {
            const float share = (time - start) / 0.6f;
            const float strength = share > 0 && share < 1 ? 4 * share * (1 - share) : 0;
            pose.angles.z += 7 * strength * std::sin(share * 25);
            pose.scale *= 1 + 0.08f * strength;
        };
    };
    graph.State("Idle", 1).Loop();
    // The normal box moves from 0.3 to 0.9 s and the gem box from 1.1 to 1.7 s; both then rest
    // until the loop starts over at 3 s.
    graph.State("Shake", 3).Loop().Procedural("NormalBox/Chest", rattle(0.3f)).Procedural("GemBox/Chest", rattle(1.1f));
}

Widget Tile(std::string name, BoxType type, const std::string& key, Widget actions)
{
    const Tone tone = type == BoxType::Normal ? Tone::Blue : Tone::Purple;
    Widget owned = Stack("Owned", Icon("", ShapePath("red_dot"), 76), Label("Text", 40)).Size(76);
    // The free button joins the caller's actions in the size of the cost button. They share one
    // spot, so showing both would lay one over the other.
    return Card(std::move(name), Showcase(tone, BoxPicture("Chest", type, 270)).Height(310),
                Heading("Name", key + "_name"), Note("Desc", key + "_desc").Height(80),
                std::move(actions)
                    .Children(
                        TextButton<SimpleButton>("FreeButton", Tone::Green, "box_open").Size(buttonWidth, buttonHeight))
                    .Height(buttonHeight),
                std::move(owned).At(Anchor::TopLeft, 34, -32),
                IconButton<SimpleButton>("DetailsButton", "info", Tone::White, metrics::touchTarget)
                    .At(Anchor::TopRight, -32, -30))
        .Flex();
}

Node Layout()
{
    Widget normal = Stack(AdButton("CostButton").Size(buttonWidth, buttonHeight), Pill("Timer", "clock", 360, 80),
                          Note("LimitText", "box_limit_reached"));
    Widget gem = Stack(PriceButton<SimpleButton>("CostButton", "gem", Tone::Purple).Size(buttonWidth, buttonHeight));
    // ShopBoxGroup pairs texts and tiles by position, so swapping these two means swapping the
    // texts in its parameter as well.
    return Row(Tile("NormalBox", BoxType::Normal, "box_supply", std::move(normal)).With<ShopBoxItemNormal>(),
               Tile("GemBox", BoxType::Gem, "box_golden", std::move(gem)).With<ShopBoxItemGem>())
        .Gap(metrics::gap)
        .With<Animator>(Moves)
        .With<ShopBoxGroup>();
}

const PrefabRegistration registration("Quellbrook/Prefabs/UI/Shop/ShopBoxGroup", Layout);

} // namespace
} // namespace qb

/*
 * Builds the upgrade show and its clip. The names given in Layout are the paths that Moves
 * animates and that CardUpgradePanel looks up, so they must change together. The middle part of
 * the clip is timed from `turn`, the moment at which the card is edge-on and its face is changed.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Prefab.h"
#include "panels/cards/CardFace.h"
#include "panels/cards/CardUpgradePanel.h"
#include "panels/cards/Celebration.h"
#include "ui/kit/Kit.h"

namespace qb {
namespace {

using namespace kit;

void Moves(AnimationGraph& graph)
{
    using enum Channel;
    constexpr float turn = 1.1f, end = 3;
    // The shake gets faster and its swing grows with the square of time: it reaches 5 x 1.1 x 1.1
    // = 6.05 just before the turn, then stops.
    const auto tremble = [](Pose& pose, float time) {
        if (time < turn)
            pose.angles.z += 5 * time * time * std::sin(time * time * 45);
    };
    // The card is squeezed to 0.02 of its width at 1.1 seconds, just as the flash peaks at 0.85
    // and the event fires, which hides the change of face.
    graph.State("OpenBox", end)
        .Keys("", Alpha, {{0, 0}, {0.2f, 1}, {end - 0.2f, 1}, {end, 0}})
        .Keys("Card", Scale,
              {{0, 0.5f}, {0.35f, 1, Ease::OutBack}, {turn, 0.82f}, {turn + 0.14f, 1.18f}, {turn + 0.45f, 1}})
        .Keys("Card", ScaleX, {{turn - 0.12f, 1}, {turn, 0.02f, Ease::InQuad}, {turn + 0.12f, 1, Ease::OutQuad}})
        .Procedural("Card", tremble)
        .Keys("Rays", Scale, {{0, 0.7f}, {turn, 0.4f}, {turn + 0.3f, 1, Ease::OutBack}})
        .Keys("Flash", Alpha, {{turn - 0.08f, 0}, {turn, 0.85f}, {turn + 0.25f, 0}})
        .Keys("Banner", Scale, {{turn + 0.1f, 0}, {turn + 0.45f, 1, Ease::OutBack}})
        .Keys("Income", Scale, {{0.1f, 0}, {0.4f, 1, Ease::OutBack}, {turn, 1}, {turn + 0.15f, 1.5f}, {turn + 0.5f, 1}})
        .Event(turn, "OnChangeLevel");
}

Node Layout()
{
    // Five stars of 52 take 260 of the card's 312. As the footer they end up at "Card/Stars".
    Widget stars = Row("Stars", Repeat(CardFace::levels, [](int) { return Icon("", "star", 52); }));
    Widget income = Row("Income", Outlined("", 60, "card_income"), Outlined("Text", 104).Tint(palette::gold));
    return celebration::Backdrop(Tone::Blue)
        .Children(
            celebration::Rays("Rays", 1700, palette::gold).On(Anchor::Center, 0, 40),
            CardFace::Build("Card", std::move(stars).Justify(Align::Center)).On(Anchor::Center, 0, 40).Scaled(1.8f),
            Ribbon("Banner", Tone::Green, "card_upgraded").On(Anchor::Center, 0, 620).Scaled(1.3f),
            std::move(income).Gap(metrics::gap).On(Anchor::Center, 0, -540), celebration::Burst("Burst"),
            celebration::Flash("Flash"))
        .Group()
        .With<Animator>(Moves)
        .With<CardUpgradePanel>();
}

const PrefabRegistration registration("Quellbrook/Prefabs/Card/CardUpgradePanel", Layout);

} // namespace
} // namespace qb

#include "panels/offers/LuckyWheel.h"

#include "core/config/OfferConfigs.h"
#include "core/ports/Sounds.h"
#include "engine/particles/UiParticles.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tweens.h"
#include "ui/kit/Effects.h"
#include "ui/rewards/RewardWidgets.h"

namespace qb {
namespace {

using namespace kit;

constexpr float diameter = 740;
constexpr float rimDiameter = 860;
constexpr float spinSeconds = 3;
constexpr float extraTurns = 10;
constexpr double idleBlink = 0.6, spinningBlink = 0.2;

std::string Art(std::string_view name)
{
    return "Quellbrook/Images/Wheel/" + std::string(name);
}

void Turn(GameObject& object, float degrees)
{
    object.SetLocalRotation(Euler({0, 0, degrees}));
}

// A line from the hub straight up to the rim, in a widget that turns about the hub.
Widget Spoke(std::string name, Color color, float width)
{
    return Stack(std::move(name), Plate("", {}, color).Size(width, diameter / 2).At(Anchor::Top)).Size(diameter);
}

Widget SelectLight()
{
    Widget shade = Icon("Shade", "Quellbrook/Images/Reward/disc", diameter)
                       .Tint(palette::ink.WithAlpha(0.45f))
                       .Set<Image>([](Image& image) { image.fillMethod = FillMethod::Radial; });
    return Stack("nodeSelectLight", std::move(shade), Spoke("imgSelectLightLeft", palette::white, 14),
                 Spoke("imgSelectLightRight", palette::white, 14))
        .Hidden();
}

// Thrown off from behind the rim while it turns.
ParticleEffect Sparks()
{
    return {.sprite = ShapePath("sparkle"),
            .rate = 70,
            .duration = spinSeconds - 0.6f,
            .life = {0.7f, 1.f},
            .speed = {1100, 1700},
            .drag = 2.2f,
            .size = {50, 110},
            .spin = {-200, 200},
            .colors = {palette::gold, palette::orange, palette::gem}};
}

// How far the pointer is bent, from 0 to 1, at a share of the way from one peg to the next.
float Bend(float pastPeg)
{
    constexpr float springsBack = 0.12f, touches = 0.7f;
    return std::max({0.f, 1 - pastPeg / springsBack, (pastPeg - touches) / (1 - touches)});
}

} // namespace

Widget LuckyWheel::Build(std::string name)
{
    constexpr float pointerSize = 190;
    return Stack(std::move(name), Particles("psDialBack", Sparks()), Widget("nodeAwardItems").Size(diameter),
                 SelectLight(), Icon("", Art("rim"), rimDiameter), Icon("Bulbs", Art("bulbs"), rimDiameter),
                 Icon("Hub", Art("hub"), 190),
                 Icon("Pointer", Art("pointer"), pointerSize).On(Anchor::Center, 0, rimDiameter / 2 - 6))
        .Size(rimDiameter)
        .With<LuckyWheel>();
}

void LuckyWheel::SetPrizes(const std::vector<LuckySpinConfig>& rows)
{
    for (const Ref<DialAwardItem>& old : std::exchange(awardItems, {}))
        old->GetObject().Destroy();
    const int total = static_cast<int>(rows.size());
    wedgeDegrees = 360.f / static_cast<float>(std::max(total, 1));
    const float half = wedgeDegrees / 2;

    const GameObject& wheel = GetObject();
    for (const LuckySpinConfig& row : rows) {
        Widget wedge =
            WheelWedge("Wedge", diameter)
                .Children(Spoke("", palette::white, 6).Rotated(half), Spoke("", palette::white, 6).Rotated(-half))
                .On(Anchor::Center)
                .Rotated(wedgeDegrees * static_cast<float>(awardItems.size()));
        auto& item = Instantiate(std::move(wedge), &wheel.At("nodeAwardItems")).Get<DialAwardItem>();
        item.SetPiece(total);
        item.SetAward(row);
        awardItems.emplace_back(item);
    }

    Turn(wheel.At("nodeSelectLight/imgSelectLightLeft"), -half);
    Turn(wheel.At("nodeSelectLight/imgSelectLightRight"), half);
    Turn(wheel.At("nodeSelectLight/Shade"), -half);
    wheel.Get<Image>("nodeSelectLight/Shade").fillAmount = 1 - wedgeDegrees / 360;
    Blink(idleBlink);
}

void LuckyWheel::PlaySpinAnime(int awardId)
{
    const auto winner = std::ranges::find(awardItems, awardId, [](const auto& item) { return item->awardId; });
    const float index = winner == awardItems.end() ? 0 : static_cast<float>(winner - awardItems.begin());
    const float rest = -wedgeDegrees * index - 360 * extraTurns;

    GetObject().Get<ParticleSystem>("psDialBack").Play();
    Sounds::Play("luckySpinBegin");
    Blink(spinningBlink);
    tween::Value(*this, 0.f, rest, spinSeconds, [this](float degrees) { TurnTo(degrees); })
        .WithEase(Ease::OutCubic)
        .OnComplete([this] { LightWinner(); });
}

void LuckyWheel::TurnTo(float degrees)
{
    constexpr float widestBend = 28;
    Turn(GetObject().At("nodeAwardItems"), degrees);
    Turn(GetObject().At("Pointer"), widestBend * Bend(glm::fract(0.5f - degrees / wedgeDegrees)));
}

void LuckyWheel::LightWinner()
{
    Sounds::Play("luckySpinStop");
    GetObject().At("nodeSelectLight").SetActive(true);
    tween::PunchScale(GetObject(), Vec3(0.05f), 0.5f, 6);
}

// Every second bulb is lit, so a turn by one bulb swaps the lit and the dark.
void LuckyWheel::Blink(double seconds)
{
    constexpr float bulbDegrees = 15;
    blinking.Clear();
    Timer::Every(blinking, seconds, [bulbs = Ref(GetObject().At("Bulbs")), swapped = false]() mutable {
        swapped = !swapped;
        if (bulbs)
            Turn(*bulbs, swapped ? bulbDegrees : 0);
    });
}

} // namespace qb

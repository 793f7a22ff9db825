/*
 * Builds a machine card with its footer and fills it from a Card. The panel's cards go through
 * Initialize, which subscribes to level and copies; a card out of a box goes through
 * InitializeFlying, which draws it once, and AddCount, which animates the bar. Both ways share
 * ShowLevel for the face and ShowCount for the bar. The footer's layers lie on top of each other,
 * and the Show calls decide which is seen.
 */
#include "panels/cards/CardItemView.h"

#include "economy/Card.h"
#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "panels/cards/CardFace.h"
#include "ui/controls/SimpleButton.h"
#include "ui/kit/Kit.h"

#include <fmt/core.h>

namespace qb {
namespace {

using namespace ui;
using kit::Tone;

Widget Progress()
{
    Widget level = kit::Icon("Level", kit::ShapePath("circle"), 64)
                       .Tint(kit::palette::ink)
                       .Children(Label("Text", 38).On(Anchor::Center));
    // Shown in place of the bar once the card has reached its top level.
    Widget last = kit::Badge("Max", Tone::Orange, "card_max").Height(52).Flex().Hidden();
    return Row("Progress", std::move(level), kit::CountingBar("Slider").Flex(), std::move(last)).Gap(8);
}

Widget Footer()
{
    return Stack(Progress(),
                 kit::face::Blank("UpgradeButton", Tone::Green)
                     .Children(kit::LabelOn(Tone::Green, "Text", 38, "card_upgrade"))
                     .With<SimpleButton>(),
                 Row("Locked", kit::Icon("", "lock", 56), kit::Caption("Text", "card_locked"))
                     .Gap(8)
                     .Justify(Align::Center)
                     .Hidden());
}

// Registered under the path that CardPanel loads; the name is empty because the panel names each
// row itself.
const PrefabRegistration registration("Quellbrook/Prefabs/Card/Card", [] { return CardItemView::Build(""); });

} // namespace

Widget CardItemView::Build(std::string name)
{
    return CardFace::Build(std::move(name), Footer())
        .Children(kit::Icon("UpgradeFlag", "arrow_up", 76).On(Anchor::TopLeft, 46, -104).With<kit::Bob>(Vec2(0, 12)))
        .With<CardItemView>();
}

void CardItemView::Initialize(Card& card)
{
    // ShowLevel goes first, because ShowLocked then puts back the lowest frame. The return skips
    // the subscriptions, so a locked tile stays as it is until Initialize is called again.
    if (!card.Unlocked()) {
        ShowLevel(card);
        GetObject().Get<CardFace>().ShowLocked();
        Show("Locked", true);
        for (const char* part : {"UpgradeFlag", "Progress", "UpgradeButton"})
            Show(part, false);
        return;
    }

    // A card sets its level after all that depends on it.
    card.Level.Subscribe(*this, [this, &card] { ShowLevel(card); });
    // Button and bar change places at the threshold: with 5 needed, 4 copies show the bar, and 5
    // show the button and the flag.
    const auto showCopies = [this](int held, int needed) {
        ShowCount(static_cast<float>(held), needed);
        Show("UpgradeFlag", held >= needed);
        Show("UpgradeButton", held >= needed);
        Show("Progress", held < needed);
    };
    CombineLatest(*this, showCopies, card.Count, card.UpgradeCount);
    // Holds a Ref and tests it at the tap, since the card may be gone by then.
    GetObject().Get<Button>("UpgradeButton").onClick.Subscribe(*this, [card = Ref(card)] {
        if (card)
            card->Upgrade();
    });
}

void CardItemView::InitializeFlying(const Card& card)
{
    ShowLevel(card);
    ShowCount(static_cast<float>(card.Count.Get()), card.UpgradeCount.Get());
    Show("UpgradeFlag", card.Count.Get() >= card.UpgradeCount.Get());
    Show("UpgradeButton", false);
}

Routine CardItemView::AddCount(Ref<Card> card, int count)
{
    constexpr float seconds = 0.5f;
    const auto from = static_cast<float>(card->Count.Get());
    // What is needed from the card is read before the first wait. From 3 copies with 4 arriving,
    // the bar stands at 5 after 0.25 of the 0.5 seconds and ends at 7, unless MaxCount is lower.
    const float to = std::min(from + static_cast<float>(count), static_cast<float>(card->MaxCount));
    const int needed = card->UpgradeCount.Get();
    for (float time = 0; time < seconds; time += Time::Delta()) {
        ShowCount(glm::mix(from, to, time / seconds), needed);
        co_await NextFrame();
    }
    // The loop stops short of the full time, so the exact end value is set here.
    ShowCount(to, needed);
    Show("UpgradeFlag", to >= static_cast<float>(needed));

    const std::pair<const char*, Vec3> punches[] = {{"Stage/Generator", {0.2f, 0.2f, 0}},
                                                    {"Progress/Slider", {0.1f, 0.2f, 0}},
                                                    {"Progress/Slider/Text", {1, 1, 0}}};
    for (const auto& [path, punch] : punches)
        tween::PunchScale(GetObject().At(path), punch, 0.3f, 5);
}

void CardItemView::ShowLevel(const Card& card)
{
    GetObject().Get<CardFace>().ShowCard(card);
    GetObject().Get<Text>("Progress/Level/Text").SetText(std::to_string(card.Level.Get()));
    // The bar and the Max badge share one place in the row, so exactly one is shown.
    Show("Progress/Max", card.IsMax());
    Show("Progress/Slider", !card.IsMax());
}

void CardItemView::ShowCount(float held, int needed)
{
    GetObject().Get<Text>("Progress/Slider/Text").SetText(fmt::format("{}/{}", Saturate(held), needed));
    GetObject().Get<Slider>("Progress/Slider").SetValue(held / static_cast<float>(needed));
}

} // namespace qb

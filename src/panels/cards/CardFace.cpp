/*
 * Builds the face of a machine card and fills it from a Card. Build names the parts, and ShowCard
 * and ShowLocked find them again by those names and paths, so a part has to be renamed in both
 * places. The frames are held by SwapImage and picked by an index that is one less than the level.
 */
#include "panels/cards/CardFace.h"

#include "core/foundation/NumberText.h"
#include "economy/Card.h"
#include "logistics/art/lines/LineStyle.h"
#include "logistics/model/Generator.h"
#include "ui/kit/Kit.h"
#include "ui/skins/SwapImage.h"

#include <fmt/core.h>

namespace qb {
namespace {

using namespace kit;

Widget Stage()
{
    Widget machine =
        Icon("Generator", {}, 232).On(Anchor::Center, 0, 4).Children(Icon("Emblem", {}, 58).On(Anchor::Center, 0, -8));
    return Rounded(Stack("Stage", Glow("", 260), std::move(machine)), palette::white, 20).Height(214);
}

} // namespace

Widget CardFace::Build(std::string name, Widget footer)
{
    std::vector<std::string> frames;
    for (int level = 1; level <= levels; ++level)
        frames.push_back(FramePath(level));

    // The fixed rows take 54 + 214 + 44 + 32 = 344 of the 480 in height, and the footer stretches
    // into what the padding leaves.
    return Column(std::move(name), Outlined("LineName", 34).Height(54), Stage(),
                  kit::Line("GeneratorName").FontSize(32).Height(44),
                  Caption("LevelName").FontSize(metrics::smallestText).Height(32), std::move(footer).Flex(),
                  StarBadge("Effect", {}, 104).On(Anchor::TopRight, -48, -104))
        .Padding({20, 12, 20, 28})
        .Size(width, height)
        .Background(frames.front())
        .With<SwapImage>(frames)
        .With<CardFace>();
}

std::string CardFace::FramePath(int level)
{
    return fmt::format("Quellbrook/Images/Cards/frame_{}", level);
}

std::string CardFace::EmblemPath(int lineId)
{
    return fmt::format("Quellbrook/Images/Data/icon_gen_{}", lineId);
}

void CardFace::ShowCard(const qb::Card& card)
{
    const GameObject& face = GetObject();
    // Frames count from 0 and levels from 1: level 3 picks index 2, frame_3, while level 7 is held
    // to 5 and picks frame_5.
    face.Get<SwapImage>().Set(std::min(card.Level.Get(), levels) - 1);
    face.Get<Text>("LineName").SetText(Generator::GetName(card.id));
    face.Get<Image>("Stage").color = art::StyleOfLine(art::LineTheme::Main, card.id).color.Lighter(0.35f);
    face.Get<Image>("Stage/Generator").SetSprite("Quellbrook/Images/Cards/" + card.Sprite.Get());
    face.Get<Image>("Stage/Generator/Emblem").SetSprite(EmblemPath(card.id));
    face.Get<Text>("GeneratorName").SetKey(card.Name.Get());
    face.Get<Text>("LevelName").SetKey(card.LevelName.Get());
    face.Get<Text>("Effect/Text").SetText("x" + NumberText::General(card.DisplayProfitMultiplier.Get()));
}

// Meant to follow ShowCard, as it overrides the frame set there. ShowCard does not undo the grey
// or the hidden badge.
void CardFace::ShowLocked()
{
    GetObject().Get<SwapImage>().Set(0);
    GetObject().At("Effect").SetActive(false);
    for (Image* image : GetObject().At("Stage").GetComponentsInChildren<Image>())
        image->grey = true;
}

} // namespace qb

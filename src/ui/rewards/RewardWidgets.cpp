/*
 * Builds the widgets that show rewards and wheel prizes, with their parts sized as shares of one
 * given size. The timed pictures are used in two ways: as hidden children of RewardPicture, and as
 * templates registered at a fixed size. The names of the parts are a contract with the components
 * attached here, which look them up by path.
 */
#include "ui/rewards/RewardWidgets.h"

#include "engine/scene/Prefab.h"
#include "ui/kit/Texts.h"
#include "ui/rewards/BoosterAwardIcon.h"

namespace qb::kit {
namespace {

// DialAwardIcon scales a template to its own width, so this sets the proportions of the picture
// and not its final size.
constexpr float templateSize = 160;

Widget Figure(std::string name, float size, float share)
{
    // The text shrinks with the picture but stops at the smallest readable size. At 160 a share of
    // 0.27 gives 43.2.
    return Outlined(std::move(name), std::max(metrics::smallestText, size * share)).Width(size);
}

Widget TimedPicture(std::string name, std::string_view sprite, float size)
{
    return Stack(std::move(name), Icon("", sprite, size),
                 Figure("TextTime", size, 0.27f).On(Anchor::Bottom, 0, size / 9))
        .Size(size);
}

Widget ProductPicture(std::string name, float size)
{
    return TimedPicture(std::move(name), "Quellbrook/Images/Reward/income", size).With<BoosterAwardTimeProduct>();
}

Widget BuffPicture(std::string name, float size)
{
    return TimedPicture(std::move(name), "Quellbrook/Images/Reward/boost", size)
        .Children(Figure("TextBuff", size, 0.36f).On(Anchor::Center, 0, size / 16))
        .With<BoosterAwardBuff>();
}

Widget Sector(std::string name, float diameter)
{
    // The disc is set to a radial fill here; DialAwardItem::SetPiece later cuts it down to a
    // wedge.
    return Picture(std::move(name), "Quellbrook/Images/Reward/disc").Size(diameter).Set<Image>([](Image& image) {
        image.fillMethod = FillMethod::Radial;
    });
}

// These objects register their templates while they are constructed, as the program starts. The
// paths are the keys by which the templates are found, so a changed path must change wherever it
// is used.
const PrefabRegistration product("Quellbrook/Prefabs/Reward/TimeProduct",
                                 [] { return ProductPicture("", templateSize).On(Anchor::Center); });
const PrefabRegistration buff("Quellbrook/Prefabs/Reward/Buff",
                              [] { return BuffPicture("", templateSize).On(Anchor::Center); });

} // namespace

Widget RewardPicture(std::string name, float size)
{
    // The two timed pictures start hidden, and RewardView::SetAwards shows the one that fits.
    return Stack(std::move(name), Icon("Icon", "gift", size), ProductPicture("Product", size).Hidden(),
                 BuffPicture("BuffGroup", size).Hidden())
        .Size(size)
        .With<RewardView>();
}

Widget PrizePicture(std::string name, float size)
{
    return Widget(std::move(name)).Size(size).With<DialAwardIcon>();
}

Widget WheelWedge(std::string name, float diameter)
{
    // At a diameter of 500 the rim is 250 from the middle and the inner disc ends at 190. The
    // prize, 80 wide and centred at 140, reaches from 100 to 180 and stays on the inner disc,
    // while the name at 215 lies on the outer ring.
    return Stack(std::move(name), Stack("Bg", Sector("Piece", diameter), Sector("PieceInner", diameter * 0.76f)),
                 PrizePicture("Icon", diameter * 0.16f).On(Anchor::Center, 0, diameter * 0.28f),
                 Outlined("Name", diameter * 0.05f).Width(diameter * 0.29f).On(Anchor::Center, 0, diameter * 0.43f))
        .Size(diameter)
        .With<DialAwardItem>();
}

} // namespace qb::kit

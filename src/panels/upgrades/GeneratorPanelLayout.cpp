/*
 * Builds the sheet of the generator panel and, as a prefab of its own, the page that goes into its
 * empty "Content" column. The sheet keeps what outlives a page, namely the header and the arrows;
 * rates, milestone, upgrade rows and the outlet notice belong to the page and are replaced with
 * it. GeneratorPanel and GeneratorSubpanel fill in the rest by name.
 */
#include "engine/particles/UiParticles.h"
#include "panels/upgrades/GeneratorPanel.h"
#include "panels/upgrades/GeneratorSubpanel.h"
#include "panels/upgrades/UpgradeRows.h"
#include "ui/popup/PanelTemplate.h"
#include "ui/skins/SceneSkins.h"

namespace qb {
namespace {

using namespace kit;

// From the top of a page to just above the sheet's title bar.
constexpr float aboveTheSheet = 260;

// GeneratorSubpanel::Init looks the three tiles up by these names. The last one takes a smaller
// share of the width, 0.85.
Widget Rates()
{
    Widget income = StatTile("Income", "gold", "generator_ui_speed_3");
    income->At("Icon").AddComponent<GoldIcon>();
    return Row(std::move(income), StatTile("Packed", "parcel", "generator_ui_speed_2"),
               StatTile("Waiting", "pallet", "generator_ui_unpacked_count").Flex(0.85f))
        .Gap(16);
}

// The icon starts without a picture, because DrawMilestoneReward chooses a worker or money. The
// fixed size keeps the bar beside it from changing length with the text.
Widget Reward()
{
    return Rounded(Row("Reward", Icon("Icon", {}, 88), Outlined("Text", 46)), PaleOf(Tone::Gold))
        .Padding(12, 0)
        .Justify(Align::Center)
        .Size(200, 116);
}

// The spark is a child of the bar, so that anchors from 0 to 1 place it along the bar's length.
// The confetti belongs to the row and bursts near the reward.
Widget Milestone()
{
    Widget spark = Particles("Spark", {.sprite = ShapePath("sparkle"),
                                       .burst = 7,
                                       .duration = 0.1f,
                                       .life = {0.3f, 0.5f},
                                       .speed = {120, 320},
                                       .drag = 3,
                                       .size = {26, 48},
                                       .endScale = 0.3f,
                                       .colors = {palette::gold, palette::orange, palette::white}});
    Widget confetti = Particles("Confetti", {.sprite = IconPath("star"),
                                             .burst = 18,
                                             .duration = 0.1f,
                                             .life = {0.6f, 1},
                                             .speed = {400, 1000},
                                             .drag = 3,
                                             .size = {44, 80},
                                             .endScale = 0.2f});
    return Row("Milestone",
               Column(Row(Left(Line("Caption")).Flex(), Line("LevelEnd").Tint(DeepOf(Tone::Orange))).Padding(8, 0),
                      ProgressBar("Bar").Children(std::move(spark)))
                   .Gap(6)
                   .Flex(),
               Reward(), std::move(confetti).On(Anchor::Right, -100, 0))
        .Gap(metrics::gap)
        .Height(116);
}

Widget NoOutletNotice()
{
    // The image has to be a raycast target for taps beside the button to reach the card, which
    // answers them with a pulse in OnTipUnlock.
    Widget tip = CardRow("TipBg", Icon("", "warning", 88).With<Pulse>(),
                         Left(Body("Text", "generator_no_outlet")).Tint(palette::ink).FontSize(36).Flex(),
                         TextButton<SimpleButton>("GotoBtn", Tone::Orange, "generator_no_outlet_go").Size(260, 104))
                     .Set<Image>([](Image& image) { image.raycastTarget = true; })
                     .Clickable();
    // The 78 is half of the height of 156: the middle lies at 260 + 78 = 338, which puts the lower
    // edge at 260, clear of the title bar.
    return Stack("UnlockConveyor", std::move(tip)).Size(972, 156).On(Anchor::Top, 0, aboveTheSheet + 78);
}

// The upgrade rows get no description here, since GeneratorSubpanel writes it with the present
// figures.
Node Page()
{
    return Column("Page", Rates(), Milestone(),
                  UpgradeRow("UpgradeCount", "parcel", Tone::Blue, "generator_upgrade_count_title"),
                  UpgradeRow("UpgradeSpeed", "speed", Tone::Blue, "generator_upgrade_speed_title"), NoOutletNotice())
        .Gap(20)
        .With<GeneratorSubpanel>();
}

// The row starts invisible, and GeneratorPanel::InitShow fades it in if there are several lines.
Widget Arrows()
{
    // Each arrow has a group of its own, so that it can fade where there is no page to turn to.
    return Row("Navigation", IconButton<SimpleButton>("Left", "back").Group(), Spacer(),
               IconButton<SimpleButton>("Right", "next").Group())
        .Width(1032)
        .On(Anchor::Center, 0, focusHeight)
        .Group(0);
}

Widget Layout()
{
    // The badge and the caption are empty until ShowSubpanel writes them, as is the sheet's title.
    Widget about = Row(Badge("Number", Tone::Blue), Left(Caption("Description")).Flex()).Gap(16).Height(50);
    return SheetFrame({.icon = "parcel"}, std::move(about), Column("Content")).Children(Arrows());
}

// ShowSubpanel loads the page by the same constant, so the path is kept in one place.
const PrefabRegistration page(std::string(GeneratorSubpanel::templatePath), Page);
const PanelTemplate<GeneratorPanel> registration(PanelType::GeneratorPanel, Layout, {.IsFocusMask = true});

} // namespace
} // namespace qb

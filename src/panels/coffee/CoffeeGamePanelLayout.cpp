/*
 * Builds the widget trees of the bean game's panel and of the four small prefabs that go with it,
 * and registers them through namespace-scope constants. Layout puts together the step counter, the
 * tray and the summary. The grid's measures come from CoffeeGamePanel, so the tray and the game
 * share one set of numbers. CoffeeGameItem and CoffeeBeansItem are attached here to the trees they
 * belong to, while RewardContent, ItemContent and Slots are named places that start without
 * children.
 */
#include "engine/particles/UiParticles.h"
#include "panels/coffee/CoffeeBeansItem.h"
#include "panels/coffee/CoffeeGameItem.h"
#include "panels/coffee/CoffeeGamePanel.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

constexpr float cell = CoffeeGamePanel::cellSize;
// Both grids in Tray are laid out from this one value, which keeps the covers in line with the
// hollows beneath them.
constexpr Cells cells{CoffeeGamePanel::MaxCol, cell, cell};
constexpr float rim = 14;
constexpr Color roast = Color::Hex(0x5e3a22);
constexpr Color latte = Color::Hex(0xf3dfc1);

// Throws 14 particles at once. Shape, colours and gravity are the caller's choice: at 900 the
// crate's splinters are pulled down, at 0 the sparkles just spread and slow under the drag.
ParticleEffect Burst(std::string_view shape, std::vector<Color> colors, float gravity)
{
    return {.sprite = ShapePath(shape),
            .burst = 14,
            .life = {0.5f, 0.9f},
            .radius = 40,
            .speed = {300, 620},
            .drag = 3,
            .gravity = gravity,
            .size = {30, 64},
            .endScale = 0.3f,
            .spin = {-240, 240},
            .colors = std::move(colors)};
}

Node Cell()
{
    return Stack(Picture("Bg2", "Quellbrook/Images/Coffee/crate").Hidden(),
                 Picture("Bg", "Quellbrook/Images/Coffee/card_back"),
                 Particles("Splinters", Burst("minus", {palette::cardboard, roast}, 900)))
        .Background(Color::White().WithAlpha(0))
        .Clickable()
        .With<CoffeeGameItem>();
}

Node RewardPictureOnBoard()
{
    return Picture("Reward")
        .On(Anchor::TopLeft)
        .Children(Particles("Sparkles", Burst("sparkle", {palette::gold, palette::white}, 0)));
}

Node Slot()
{
    return Rounded(Stack(Icon("", ShapePath("sparkle"), 44).Tint(roast.WithAlpha(0.15f))), latte, 28).Size(cell);
}

Node SummaryLine()
{
    return CardRow(Picture("Icon").Size(110), Left(Heading("RewardNumTxt")).Flex(), Amount("Beans", "beans"))
        .Padding({28, 10, 36, 18})
        .With<CoffeeBeansItem>();
}

Widget StepCounter()
{
    return Rounded(Row("Steps", Rounded(Widget("redImage"), palette::red.WithAlpha(0)).Fill(), Icon("", "hand", 76),
                       Left(Line("", "coffee_game_steps")).Tint(palette::white).Flex(), Outlined("StepText", 72)),
                   roast)
        .Gap(16)
        .Padding(28, 0)
        .Height(116);
}

// From the bottom: the bare tray, the pictures, the covers, and over everything the pictures that have been won.
Widget Tray()
{
    const auto hollow = [](int) { return Stack(Rounded(Widget(), latte, 20).Size(cell - 8)); };
    // Six cells of 140 make 840, and a rim of 14 on either side brings the tray to 868 by 868. The
    // padding below uses the same rim; if the two differed, the cells would no longer fit the
    // frame.
    const Vec2 size = Vec2(CoffeeGamePanel::MaxCol, CoffeeGamePanel::MaxRow) * cell + 2 * rim;
    Widget board = Rounded(Stack(Grid(cells, Repeat(CoffeeGamePanel::MaxRow * CoffeeGamePanel::MaxCol, hollow)),
                                 Widget("RewardContent"), Grid(cells, "ItemContent")),
                           roast)
                       .Padding(rim, rim)
                       .Size(size.x, size.y);
    return Column(std::move(board), Row("Slots").Gap(20).Justify(Align::Center).Height(cell),
                  Widget("RewardListContent").Fill({rim, rim}))
        .Gap(28);
}

Widget Summary()
{
    Widget window =
        DialogFrame({.title = "coffee_result_title", .tone = Tone::Green, .closeButton = false},
                    Showcase(Tone::Gold, Icon("", "beans", 220).With<Pulse>(), Outlined("BeansNumText", 96)),
                    Column("RewardBeansContent").Gap(12),
                    ButtonRow(TextButton<SimpleButton>("CollectBtn", Tone::Blue, "coffee_result_collect").Width(380),
                              AdButton("AdDoubleBeansBtn", "coffee_result_double").Width(460)));
    // The negative insets push the dark backdrop 400 units past the panel's edges, where the
    // positive ones in Tray pull a layer in.
    return Widget("RewardBeansPanel")
        .Fill({-400, -400})
        .Background(palette::ink.WithAlpha(0.7f))
        .Children(std::move(window))
        .Group(0);
}

Widget Layout()
{
    // The counter flexes into the width that the 300-wide button leaves. The summary is added
    // after the frame's own parts, so it lies over them.
    return DialogFrame({.title = "coffee_game_title", .tone = Tone::Orange, .icon = "beans"},
                       Row(StepCounter().Flex(), AdButton("AddStepBtn").Size(300, 116)).Gap(metrics::gap), Tray(),
                       Note("Hint", "coffee_game_hint"))
        .Children(Summary());
}

const PanelTemplate<CoffeeGamePanel> registration(PanelType::CoffeeGamePanel, Layout, {.LayoutColor = {0, 0, 0, 0.7f}});
// The path is the key under which a prefab is loaded, so it has to match the loading code to the
// letter.
const PrefabRegistration gameItem("Quellbrook/Prefabs/UI/CoffeeGameItem", Cell);
const PrefabRegistration rewardItem("Quellbrook/Prefabs/UI/CoffeeRewardItem", RewardPictureOnBoard);
const PrefabRegistration rewardSlot("Quellbrook/Prefabs/UI/CoffeeRewardSlot", Slot);
const PrefabRegistration beansItem("Quellbrook/Prefabs/UI/CoffeeBeansItem", SummaryLine);

} // namespace
} // namespace qb

/*
 * Builds the shop's page and the templates of its rows. The page is a title and an empty list.
 * AddRows registers each row's template below ShopItemView::templateFolder, the folder that the
 * list is given, and ShopPanelNew asks the list for a template by the name in the layout table.
 * The templates carry the components that fill them, so the names of the widgets must match the
 * paths used in ShopRows.
 */
#include "core/data/AppScreen.h"
#include "panels/shop/ShopPanelNew.h"
#include "panels/shop/ShopRows.h"
#include "panels/shop/StoreButton.h"
#include "ui/controls/SimpleButton.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

// ShopGroup::Init throws unless the row's parameter names exactly as many entries as there are
// items, so a change here needs the layout table changed too. RobotCard's tones also go by this
// count.
constexpr int itemsInAGroup = 3;
constexpr float tileButtonWidth = 264, tileButtonHeight = 108;

std::string Art(std::string_view name)
{
    return std::string("Quellbrook/Images/").append(name);
}

// A heading, a picture before turning rays, and a button.
Widget Tile(std::string_view background, Widget heading, Widget picture, Widget button)
{
    // The rays come first in the stack and so lie behind the picture.
    Widget stage = Stack(Sunburst("", 290, palette::white.WithAlpha(0.55f)), std::move(picture)).Height(230);
    return Column(std::move(heading), std::move(stage), std::move(button))
        .Gap(8)
        .Padding({14, 18, 14, 30})
        .AlignItems(Align::Center)
        .Background(Art(background))
        .Flex();
}

Widget Tiles(Widget (*tile)(int index))
{
    // ShopGroup looks its tiles up under the name "Items" and fills them by their order.
    return Row("Items", Repeat(itemsInAGroup, tile)).Gap(20);
}

// The picture has no art yet. ShopItem::InitData chooses it from the gem pack's position.
Widget GemTile(int)
{
    return Tile("IAP/tile_gems", Outlined("Num", 64), Icon("Image", {}, 230),
                StoreButton::Layout("BuyButton", tileButtonWidth, tileButtonHeight))
        .With<ShopItem>();
}

// The art goes by the tile's place and is fixed here, from icon_coupon_1 to icon_coupon_3. The
// picture needs no name because ShopCouponItem does not touch it.
Widget CouponTile(int index)
{
    return Tile("IAP/tile_coupons", Outlined("Num", 64),
                Icon("", Art(fmt::format("IAP/icon_coupon_{}", index + 1)), 220),
                StoreButton::Layout("BuyButton", tileButtonWidth, tileButtonHeight))
        .With<ShopCouponItem>();
}

// An item paid for with gems, so it has a price button instead of a StoreButton. The second
// title's wording is set here for good, and ShopGemItem changes its colours alone. The badge with
// the hours hangs on the picture, which makes its path Image/Time/Text.
Widget IncomeTile(int)
{
    Widget heading = Column(Label("Name", 48).Outline(palette::ink, 5),
                            Label("SubName", 30).Outline(palette::ink, 4).Key("event_scene_gem_shop_item_subname"));
    Widget hours = Icon("Time", "Quellbrook/Images/Shop/hours", 92)
                       .Children(Label("Text", 36, palette::ink).Width(56).On(Anchor::Center, 0, -5))
                       .On(Anchor::BottomRight, -10, 36);
    return Tile("IAP/bg_diamond", std::move(heading).Width(tileButtonWidth),
                Icon("Image", {}, 210).Children(std::move(hours)),
                PriceButton<SimpleButton>("BuyButton", "gem").Size(tileButtonWidth, tileButtonHeight))
        .With<ShopGemItem>();
}

Widget RobotCard(int index)
{
    constexpr Tone tones[itemsInAGroup] = {Tone::Orange, Tone::Blue, Tone::Purple};
    constexpr float buttonWidth = 220;
    const Tone tone = tones[index];
    Widget picture = Rounded(Stack(Sunburst("", 200), Icon("", Art(fmt::format("Shop/robot_pack_{}", index + 1)), 184)),
                             PaleOf(tone).Mix(ColorOf(tone), 0.35f))
                         .Size(200);
    // The button and the Bought mark are both built, and ShopRebotItem::OnRefresh shows one of
    // them at a time. They share a width so that the text beside them keeps its room when they
    // change places.
    return CardRow(std::move(picture), Column(Left(Heading("Name")), Left(Note("Desc"))).Flex(),
                   StoreButton::Layout("BuyButton", buttonWidth, 116),
                   Column("Bought", Icon("", "done", 96), Line("Text", "shop_bought")).Width(buttonWidth))
        .With<ShopRebotItem>();
}

// title_1 is a first background. ShopTitleItem replaces it with the one that its parameter names.
Node TitleRow()
{
    return Row(Outlined("Text", 50))
        .Padding({150, 12, 130, 8})
        .Height(120)
        .Background(Art("IAP/title_1"))
        .With<ShopTitleItem>();
}

// The wording set here stays when no event is running, since ShopLeftTimeItem then leaves the text
// alone.
Node LeftTimeRow()
{
    return Capsule(Row(Icon("", "clock", 60), Label("Text", 38, palette::white).Key("shop_event_only")), palette::ink)
        .Justify(Align::Center)
        .Gap(16)
        .Padding(metrics::margin, 0)
        .Height(84)
        .With<ShopLeftTimeItem>();
}

// The pill shows the number of coupons owned, which ShopCouponGroup writes to Owned/Text.
Node CouponRow()
{
    return Column(Row(Left(Note("", "shop_ad_coupon_desc")).Flex(), Pill("Owned", "coupon", 220, 72))
                      .Gap(metrics::margin)
                      .Padding(8, 0),
                  Tiles(CouponTile))
        .Gap(20)
        .With<ShopCouponGroup>();
}

Node RobotRow()
{
    return Column(Column("Items", Repeat(itemsInAGroup, RobotCard)).Gap(16), Note("", "shop_robots_note"))
        .Gap(12)
        .With<ShopRebotGroup>();
}

Widget Layout()
{
    // Extra room for the list on full-screen devices, and none on others.
    constexpr float notch = AppScreen::IsFullScreen ? AppScreen::TopOffsetY : 0;
    return PageFrame({.title = "shop_title", .tone = Tone::Purple, .icon = "shop"},
                     Stack(List("List", ShopItemView::templateFolder, 20)).Padding(0, notch).Flex());
}

void AddRows()
{
    // The last part of each name must equal the layout table's `logicName`, letter for letter,
    // "Rebot" included.
    const std::string folder = std::string(ShopItemView::templateFolder) + "/";
    PrefabRegistration::Add(folder + "ShopTitleItem", TitleRow);
    PrefabRegistration::Add(folder + "ShopLeftTimeItem", LeftTimeRow);
    PrefabRegistration::Add(folder + "ShopCouponGroup", CouponRow);
    PrefabRegistration::Add(folder + "ShopRebotGroup", RobotRow);
    // The outer Column carries the group's component. Tiles returns the "Items" row itself, and
    // the group looks for that name among its children, so it cannot sit on the same object.
    PrefabRegistration::Add(folder + "ShopDiamondGroup",
                            [] { return Column(Tiles(GemTile)).With<ShopDiamondGroup>(); });
    PrefabRegistration::Add(folder + "ShopGemGroup", [] { return Column(Tiles(IncomeTile)).With<ShopGemGroup>(); });
}

const PrefabRegistration rows(AddRows);
const PanelTemplate<ShopPanelNew> registration(PanelType::ShopPanel, Layout);

} // namespace
} // namespace qb

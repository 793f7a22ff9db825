/*
 * Builds the package panel and the template of one reward line, and registers both. The panel
 * itself holds an empty Awards column, which ShopPackagePanel fills with one line for each reward.
 * The names used here are the paths by which that class finds its texts and images.
 */
#include "panels/shop/ShopPackagePanel.h"
#include "panels/shop/StoreButton.h"
#include "ui/popup/PanelTemplate.h"
#include "ui/rewards/RewardWidgets.h"

namespace qb {
namespace {

using namespace kit;

Node AwardLine()
{
    // The mist colour lasts until SetStyle runs. With a paleness of 0.75, the well then takes the
    // package's colour mixed three quarters towards white, while the title keeps the default of 0
    // and the full colour.
    Widget well = Rounded(Stack("Well", RewardPicture("Picture", 116)), palette::mist, 24)
                      .Size(132, 120)
                      .With<ShopPackageStyle>()
                      .Set<ShopPackageStyle>([](ShopPackageStyle& style) { style.paleness = 0.75f; });
    return CardRow(std::move(well), Left(Body("Desc")).Tint(palette::ink).Height(110).Flex()).Padding({10, 10, 24, 16});
}

Widget Banner()
{
    Widget discount = Icon("CutOff", "Quellbrook/Images/ShopPackage/Panel/discount", 200)
                          .Children(Outlined("Text", 52).Width(150).On(Anchor::Center))
                          .On(Anchor::TopRight, -92, -88)
                          .Rotated(-12)
                          .With<Pulse>(0.06f);
    Widget leftTime = Capsule(Row("LeftTime", Icon("", "clock", 52), Label("Text", 36, palette::white)), palette::ink)
                          .Justify(Align::Center)
                          .Gap(12)
                          .Padding(24, 0)
                          .Size(520, 72)
                          .On(Anchor::Bottom, 0, 12);
    return Stack(Picture("Background").Size(868, 400), std::move(discount), std::move(leftTime));
}

Widget Layout()
{
    // The thin red bar strikes the price through. Being a child of the label, it is hidden along
    // with it when there is no old price.
    Widget oldPrice = Label("OldPrice", 52, palette::slate)
                          .Children(Capsule(Widget(), palette::red).Size(170, 7).On(Anchor::Center).Rotated(8));
    return DialogFrame({.tone = Tone::Blue}, Banner(), Column("Awards").Gap(10).Padding({0, 12, 0, 0}),
                       ButtonRow(std::move(oldPrice), StoreButton::Layout("BuyButton", 420, 140)).Gap(44));
}

// Registered under the same constant that AddAwards loads, so the two cannot drift apart.
const PrefabRegistration award(ShopPackagePanel::awardTemplate, AwardLine);
const PanelTemplate<ShopPackagePanel> registration(PanelType::ShopPackagePanel, Layout);

} // namespace
} // namespace qb

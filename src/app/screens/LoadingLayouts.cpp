/*
 * Builds the loading screen and the three restart screens as trees of widgets, and registers each
 * builder under a prefab path. The screens share the sky, the clouds and a hidden dark overlay for
 * dialogs, and each root carries the component that runs it. Those components find their parts by
 * the names given here, such as "TipPanel/TipDesc" or "Cover/ProgressBar", so a name changed here
 * must change there too.
 */
#include "app/screens/Preloader.h"
#include "app/screens/RestartScreens.h"
#include "engine/scene/Prefab.h"
#include "ui/kit/Kit.h"

namespace qb {
namespace {

using namespace kit;

// The restart screens take 100 and the loading screen 101, one step apart, so that the two never
// share an order.
constexpr int aboveTheGame = 100;

Widget Cloud(float scale, float x, float y)
{
    return Picture("", "Quellbrook/Images/Loading/cloud")
        .Size(260 * scale, 120 * scale)
        .Tint(palette::white.WithAlpha(0.85f))
        .On(Anchor::Center, x, y)
        .With<Bob>(Vec2(14 * scale, 0));
}

Widget Logo()
{
    return Column("Logo", Label("Name", 176, palette::white).Says("Quellbrook").Outline(palette::ink, 14, 12),
                  Label("Tagline", 72, palette::gold).Key("ui_loading_tagline").Outline(palette::ink, 8, 6))
        .Width(1000);
}

// It stops all touches.
Widget Sky()
{
    return Stack(Plate("BackGround", "Quellbrook/Images/Loading/sky"),
                 Sunburst("", 1700, palette::white.WithAlpha(0.22f)).On(Anchor::Center, 0, -20))
        .Background(Color::Clear());
}

// The sky, the name, the centre on its island, and the bar.
Widget Backdrop()
{
    return Stack(Sky(), Cloud(1.3f, -400, 300), Cloud(0.9f, 400, 220), Cloud(0.8f, 330, 830), Cloud(1.1f, 390, -420),
                 Cloud(0.7f, -390, -380), Logo().On(Anchor::Center, 0, 570),
                 Picture("Centre", "Quellbrook/Images/Loading/centre").Size(1012, 792).On(Anchor::Center, 0, -40),
                 ProgressBar("ProgressBar", Tone::Orange, 56).Group().Width(800).At(Anchor::Bottom, 0, 250));
}

// Starts hidden. The owner's component switches it on by its name when there is something to show
// over the screen.
Widget Shade(std::string name)
{
    return Stack(std::move(name)).Background(palette::ink.WithAlpha(0.55f)).Hidden();
}

Widget Overlay(std::string name, Widget dialog)
{
    return Shade(std::move(name)).Children(std::move(dialog));
}

Widget TipPanel()
{
    // The two descriptions have no text of their own, because Preloader::ShowTipPanel fills them
    // for each notice. The captions given to the buttons are what they show until a notice brings
    // others.
    return Overlay("TipPanel",
                   DialogFrame({.title = "ui_loading_notice_title", .tone = Tone::Orange, .closeButton = false},
                               Row(Icon("Icon", "info", 150)).Justify(Align::Center), Body("TipDesc"), Note("TipDesc2"),
                               ButtonRow(TextButton("TipNoButton", Tone::Slate, "ui_loading_cancel").Width(380),
                                         TextButton("TipYesButton", Tone::Green, "ui_loading_retry"))));
}

Widget PrivacyPanel()
{
    // There is no close button, so the dialog itself offers only the policy link and the consent.
    return Overlay("PrivacyPanel",
                   DialogFrame({.title = "ui_privacy_title", .closeButton = false},
                               Showcase(Tone::Blue, Icon("Icon", "parcel", 220)), Body("Desc", "ui_privacy_desc"),
                               ButtonRow(LinkButton("PolicyButton", "ui_privacy_read")),
                               ButtonRow(TextButton("AllowButton", Tone::Green, "ui_privacy_accept"))));
}

Node BuildPreloader()
{
    return ScreenCanvas("PreloaderCanvas", aboveTheGame + 1)
        .Children(Backdrop(), Heading("LoadingText", "ui_loading").Width(900).At(Anchor::Bottom, 0, 330),
                  Left(Caption("UserIdText")).Tint(palette::ink).Width(740).At(Anchor::BottomLeft, 36, 36),
                  Right(Caption("VersionText")).Tint(palette::ink).Width(240).At(Anchor::BottomRight, -36, 36),
                  Shade("RealNameShade"), TipPanel(), PrivacyPanel())
        .With<Preloader>();
}

Node BuildRebootScreen()
{
    // The backdrop is renamed "Cover" and made a group because RestartScreen::Fade sets the alpha
    // of the group by that name. The error panel stands beside the cover, not in it, so the fade
    // leaves its alpha alone.
    Widget notice =
        DialogFrame({.title = "ui_loading_notice_title", .tone = Tone::Orange, .closeButton = false},
                    Row(Icon("Icon", "info", 150)).Justify(Align::Center), Body("Desc", "ui_check_net_notice"),
                    ButtonRow(TextButton("RetryButton", Tone::Green, "ui_loading_retry")));
    return ScreenCanvas("RebootScreen", aboveTheGame)
        .Children(Backdrop().Named("Cover").Group(), Overlay("NetErrorPanel", std::move(notice)))
        .With<RebootScreen>();
}

Node BuildRebuildScreen()
{
    // The name, the picture and the profit are left empty here and the whole column hidden, until
    // RebuildScreen::ShowDescription fills them in and scales the column up.
    Widget description = Column("Description", Outlined("Name", 84).Size(1000, 130), Picture("Picture").Size(760),
                                Outlined("Text", 56, "ui_rebuild_center_text_2").Width(1000),
                                Label("Profit", 190, palette::gold).Outline(palette::ink, 14, 12))
                             .Gap(24)
                             .AlignItems(Align::Center);
    return ScreenCanvas("RebuildScreen", aboveTheGame)
        .Children(Stack("Cover", Sky(), Cloud(1.2f, -380, 720), Cloud(1, 390, -760),
                        std::move(description).Width(1000).On(Anchor::Center).Hidden())
                      .Group())
        .With<RebuildScreen>();
}

Node BuildSelectScreen()
{
    return ScreenCanvas("SelectScreen", aboveTheGame)
        .Children(Stack("Cover", Sky(), Cloud(1.3f, -330, 520), Cloud(0.9f, 360, 300), Cloud(1.1f, 300, -520),
                        Icon("Van", "van", 360).With<Bob>(Vec2(0, 24)))
                      .Group())
        .With<SelectScreen>();
}

// These objects register during static initialisation, before main runs. The path is the key by
// which a screen is loaded, as Preloader::Open does with the last one.
const PrefabRegistration reboot("Quellbrook/Prefabs/RebootScreen", BuildRebootScreen);
const PrefabRegistration rebuild("Quellbrook/Prefabs/RebuildScreen", BuildRebuildScreen);
const PrefabRegistration sceneSwitch("Quellbrook/Prefabs/SelectScreen", BuildSelectScreen);
const PrefabRegistration preloader("Quellbrook/Prefabs/PreloaderCanvas", BuildPreloader);

} // namespace
} // namespace qb

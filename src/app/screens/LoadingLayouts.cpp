#include "app/screens/Preloader.h"
#include "engine/scene/Prefab.h"
#include "ui/kit/Kit.h"

namespace qb {
namespace {

using namespace kit;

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

// The sky, the name, the centre on its island, and the bar.
Widget Backdrop()
{
    return Stack(Plate("BackGround", "Quellbrook/Images/Loading/sky"),
                 Sunburst("", 1700, palette::white.WithAlpha(0.16f)).On(Anchor::Center, 0, -20), Cloud(1.3f, -400, 300),
                 Cloud(0.9f, 400, 220), Cloud(0.8f, 330, 830), Cloud(1.1f, 390, -420), Cloud(0.7f, -390, -380),
                 Logo().On(Anchor::Center, 0, 570),
                 Picture("Centre", "Quellbrook/Images/Loading/centre").Size(1012, 792).On(Anchor::Center, 0, -40),
                 ProgressBar("ProgressBar", Tone::Orange, 56).Width(800).At(Anchor::Bottom, 0, 250));
}

Widget Overlay(std::string name, Widget dialog)
{
    return Stack(std::move(name), std::move(dialog)).Background(palette::ink.WithAlpha(0.55f)).Hidden();
}

Widget TipPanel()
{
    return Overlay("TipPanel",
                   DialogFrame({.title = "ui_loading_notice_title", .tone = Tone::Orange, .closeButton = false},
                               Row(Icon("Icon", "info", 150)).Justify(Align::Center), Body("TipDesc"), Note("TipDesc2"),
                               ButtonRow(TextButton("TipNoButton", Tone::Slate, "ui_loading_cancel").Width(380),
                                         TextButton("TipYesButton", Tone::Green, "ui_loading_retry"))));
}

Widget PrivacyPanel()
{
    return Overlay("PrivacyPanel",
                   DialogFrame({.title = "ui_privacy_title", .closeButton = false},
                               Showcase(Tone::Blue, Icon("Icon", "parcel", 220)), Body("Desc", "ui_privacy_desc"),
                               ButtonRow(LinkButton("PolicyButton", "ui_privacy_read")),
                               ButtonRow(TextButton("AllowButton", Tone::Green, "ui_privacy_accept"))));
}

Node BuildPreloader()
{
    return ScreenCanvas("PreloaderCanvas", aboveTheGame)
        .Children(Backdrop().Background(palette::blue),
                  Heading("LoadingText", "ui_loading").Width(900).At(Anchor::Bottom, 0, 330),
                  Left(Caption("UserIdText")).Tint(palette::ink).Width(740).At(Anchor::BottomLeft, 36, 36),
                  Right(Caption("VersionText")).Tint(palette::ink).Width(240).At(Anchor::BottomRight, -36, 36),
                  TipPanel(), PrivacyPanel())
        .With<Preloader>();
}

const PrefabRegistration preloader("Quellbrook/Prefabs/PreloaderCanvas", BuildPreloader);

} // namespace
} // namespace qb

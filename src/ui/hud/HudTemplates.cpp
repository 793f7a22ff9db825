/*
 * Builds the HUD's widget trees in code and attaches to them the components that bring them to
 * life. Small helpers make the recurring pieces, one builder puts together each part of the
 * screen, and the two functions at the end hand the parts over in two lists, for below and above
 * the panels. Object names are a contract: the components find their children by paths such as
 * GoldBtn/Text, so a name changed here must change there too. The tutorial's pieces are registered
 * as prefabs, to be loaded by path when a step needs them.
 */
#include "ui/hud/HudTemplates.h"

#include "engine/scene/Prefab.h"
#include "ui/hud/AdTimer.h"
#include "ui/hud/AdTip.h"
#include "ui/hud/EventSceneTip.h"
#include "ui/hud/Hud.h"
#include "ui/hud/Menu.h"
#include "ui/hud/MenuButtons.h"
#include "ui/hud/PackageTip.h"
#include "ui/hud/TaskTip.h"
#include "ui/hud/VanTip.h"
#include "ui/kit/Kit.h"

// Everything keeps to the edges, so that the middle stays free for the centre even when all shows at once. On the
// left, from the top: the panel buttons, the limited offers, the running boosts, the lasting offers. On the right: the
// event, then the side tips.
namespace qb {
namespace {

using namespace kit;

constexpr float edge = 32;
constexpr float buttonSize = 124;
constexpr float buttonGap = 20;
// The heights depend on one another: the panel buttons end at 164 + 124 = 288, which leaves 42
// free above the column that starts at 330.
constexpr float buttonsTop = 164;
constexpr float columnsTop = 330;
constexpr float barHeight = 204;

std::string Art(std::string_view path)
{
    return std::string("Quellbrook/Images/").append(path);
}

// A soft shadow, which lifts a white tile off the pale floor of the hall.
Widget Lifted(Widget tile)
{
    // The margins run left, top, right, bottom, and negative ones reach outside the tile. Around a
    // tile of 124 by 124 the shadow measures 148 by 148, with 16 below and only 8 above, so that
    // it seems to fall downwards.
    return std::move(tile).Children(Plate("", ShapePath("tile_shadow")).Fill({-12, -8, -12, -16}));
}

Widget TimeLabel(std::string name, float width)
{
    // The text sits one level down, under the name Text, so whoever writes the time must look for
    // the label's name followed by /Text.
    return Capsule(Stack(std::move(name), Label("Text", metrics::smallestText)), palette::ink)
        .Padding(10, 0)
        .Size(width, 42);
}

// --- The top

Widget GemCounter()
{
    // Group gives the plus the CanvasGroup that Hud fades. The counter's right padding of 88 keeps
    // the number clear of it: the plus takes 76 and stands 5 from the edge, 81 in all.
    Widget plus = Stack("AddGemBtn", Icon("", ShapePath("plus"), 52))
                      .Padding({0, 0, 0, 6})
                      .Size(76, 80)
                      .Background(ButtonSprite(Tone::Green), {}, 0.8f)
                      .Group();
    // Clickable belongs to the whole pill and not to the plus, so a tap on the number counts as
    // well.
    return Pill("GemBtn", "gem", 380)
        .Padding({92, 0, 88, 0})
        .Children(std::move(plus).At(Anchor::Right, -5, 0))
        .Clickable();
}

Widget PanelButton(std::string name, std::string_view icon)
{
    return Lifted(IconButton(std::move(name), icon, Tone::White, buttonSize));
}

Widget BuildHud()
{
    // Hud shows the Task button's red dot through the path Task/RedDot, so the dot starts hidden
    // here.
    Widget buttons =
        Row("Buttons", PanelButton("Building", "build"), PanelButton("Data", "stats"),
            PanelButton("Task", "quests").Children(RedDot().Hidden()), PanelButton("Prestige", "prestige"));
    return Widget("Hud")
        .Fill()
        .Children(std::move(buttons).Gap(buttonGap).Group().At(Anchor::TopLeft, edge, -buttonsTop),
                  Pill("GoldBtn", "gold", 420).Clickable().At(Anchor::TopLeft, edge + 16, -44),
                  GemCounter().At(Anchor::TopRight, -edge, -44))
        .With<Hud>();
}

// To be put on the button that it singles out.
Node BuildHudTutorial()
{
    // The root is a mere point, and the rest is centred on it, so placing the root on a button's
    // position is enough. The mask is 144 by 150 and leaves 10 free at the sides of a 124 button,
    // and 13 above and below.
    return Widget()
        .Size(1)
        .On(Anchor::Center)
        .Children(TutorialMask("Mask1", buttonSize + 20, buttonSize + 26).On(Anchor::Center),
                  TutorialHand().On(Anchor::Center, 16, -24));
}

// The way into the event, and the way home. Each is shown and hidden by its parent.
Widget BuildEventSceneTip()
{
    const auto button = [](Tone tone, std::string_view icon, Widget words) {
        return face::Blank("Btn", tone)
            .Padding({14, 0, 20, 10})
            .Gap(10)
            .Children(Icon("Icon", icon, 92), std::move(words).Flex())
            .Clickable();
    };
    // EventSceneTip finds the labels as Event/Btn/Name and Event/Btn/Time/Text; the column between
    // has no name and no part in those paths. The name has no key here because it depends on the
    // event's theme.
    Widget event = button(Tone::Purple, Art("EventScene/btn_eventscene_entrance"),
                          Column(LabelOn(Tone::Purple, "Name", 34), TimeLabel("Time", 200)).Gap(4));
    Widget home = button(Tone::Blue, "centre", LabelOn(Tone::Blue, "Text", 38, "hud_back_to_centre"));
    // Both share one place. EventSceneTip shows Event only outside the event scene and Main only
    // inside it, so they do not meet.
    return Stack("EventSceneTip", Stack("Event", std::move(event)).Hidden(), Stack("Main", std::move(home)).Hidden())
        .Size(396, buttonSize + 5)
        .At(Anchor::TopRight, -edge, -buttonsTop)
        .With<EventSceneTip>();
}

// --- The menu

Widget Reminder(const Words& words)
{
    // A point at the top of the button, with the badge centred on it: a longer translation grows
    // evenly to both sides and takes no room from the button.
    return Widget("Reminder")
        .Size(1)
        .On(Anchor::Top, 0, 4)
        .Hidden()
        .Children(Badge("", Tone::Red, words).On(Anchor::Center).With<Bob>(Vec2(0, 10)));
}

template <class Behaviour>
Widget BarButton(std::string name, std::string_view icon, const Words& words)
{
    // The behaviour sits on the outermost object of the tile, beside its name, and the red dot
    // starts hidden.
    return MenuTile(std::move(name), icon, words)
        .Children(RedDot().On(Anchor::TopRight, -34, -8).Hidden())
        .template With<Behaviour>();
}

Widget VideoButton()
{
    // The tip starts fully transparent through Group(0), and Untouchable lets taps through to the
    // button that it covers.
    Widget tip = Pill("VideoTip", "clock", 240, 60).Group(0).Untouchable().On(Anchor::Center);
    Widget tile = Column("Tile", Icon("Icon", "video", 124), Outlined("Text", 52, Literal("x2")).Height(56))
                      .Gap(-12)
                      .Justify(Align::Center)
                      .Padding({0, 0, 0, 16})
                      .Background(ButtonSprite(Tone::Gold), {}, 1.3f);
    // The tip's rail begins right of the middle, so that it comes to rest over the button.
    return face::Pressable(Stack("Video", std::move(tile),
                                 Widget().Size(1).On(Anchor::Top, 104, 76).Children(std::move(tip)),
                                 Reminder("hud_reminder_boost")))
        .Size(200, 212)
        .Clickable()
        .With<MenuVideoButton>();
}

template <class Behaviour>
Widget OfferButton(std::string name, std::string_view icon, Tone tone)
{
    return face::Pressable(Stack(std::move(name), face::Square("Tile", tone, icon, 108)))
        .Clickable()
        .template With<Behaviour>();
}

Widget BuildMenu()
{
    // The icon is hidden, not the stack around it, so showing EmailIcon is enough to make it
    // appear.
    Widget mail = Stack(Icon("EmailIcon", "mail", 72).Hidden()).Size(72).On(Anchor::TopLeft, 36, 6);
    Widget bar = Row(BarButton<MenuShopButton>("Shop", "shop", "hud_shop").Children(Reminder("hud_reminder_free")),
                     BarButton<MenuCardButton>("Card", "cards", "hud_cards").Children(Reminder("hud_reminder_new")),
                     BarButton<MenuEventSceneRewardButton>("EventReward", "trophy", "hud_rewards"), VideoButton(),
                     BarButton<MenuTechButton>("Tech", "tech", "hud_tech"),
                     BarButton<MenuSettingButton>("Setting", "settings", "hud_settings").Children(std::move(mail)));

    Widget plus = Rounded(Stack("Plus", Icon("", ShapePath("plus"), 30)), palette::green, 14).Size(42);
    Widget offers = Row(OfferButton<MenuAddOfflineTimeButton>("AddOfflineTime", "moon", Tone::Blue)
                            .Children(std::move(plus).On(Anchor::BottomRight, -12, 18)),
                        OfferButton<MenuDoubleMoneyButton>("DoubleMoney", "gold_bag", Tone::Orange)
                            .Children(Outlined("", 36, Literal("x2")).On(Anchor::BottomRight, -20, 22)),
                        OfferButton<MenuEventScenePackageButton>("EventPackage", "gift", Tone::Gold),
                        OfferButton<MenuNoAdButton>("NoAd", "no_ads", Tone::Purple));

    // The plate goes on below the screen, so that no gap opens when the bar springs up.
    constexpr float skirt = 80, plateTop = 36;
    // Menu::Slide hides the bar by negating its resting height, which works because the pivot is
    // in the middle: a centre at 102, half of 204, goes to -102, and the bar lies just below the
    // edge. The offers begin 40 above the bar and would still be in view then, so they depend on
    // the fade.
    return Widget("Menu")
        .Height(barHeight)
        .Dock(Edge::Bottom)
        .Pivot(Anchor::Center)
        .Group()
        .Children(Widget().Background(ShapePath("round_top"), palette::glass, 1.5f).Fill({0, plateTop, 0, -skirt}),
                  std::move(bar).Gap(26).AlignItems(Align::End).At(Anchor::Bottom, 0, 16),
                  std::move(offers).Gap(16).At(Anchor::BottomLeft, edge, barHeight + 40))
        .With<Menu>();
}

// --- The edges

Widget SideTip(std::string_view key, std::string_view icon)
{
    // The tab runs on past the edge of the screen, which cuts its right corners off.
    constexpr float width = 148, height = 132, overhang = 40;
    // The tab is 148 + 40 = 188 wide, and the same 40 as right padding keeps the icon and bar in
    // the middle of the part that can be seen. With greysOut off, the tab keeps its colours while
    // it cannot be tapped.
    Widget tab = Column("Btn", Icon("Icon", icon, 88), ProgressBar("Bar", Tone::Orange, 22).Padding(2).Width(108))
                     .Justify(Align::Center)
                     .Padding({0, 0, overhang, 12})
                     .Size(width + overhang, height)
                     .Background(ButtonSprite(Tone::White))
                     .Clickable()
                     .Set<Button>([](Button& button) { button.greysOut = false; });
    // The outer box has a fixed size and carries the key as its name, while the tab inside starts
    // at hiddenX, so the tab can slide without disturbing the column.
    return Widget(std::string(key))
        .Size(width, height)
        .Children(face::Pressable(Lifted(std::move(tab))).At(Anchor::Left, AdTip::hiddenX, 0));
}

Widget BuildAdTip()
{
    return Column("AdTip", SideTip(adTips::diamond, "gem_pile"),
                  SideTip(adTips::transport[0], Art("AdSpeedUp/icon_random_urgent")),
                  SideTip(adTips::transport[1], Art("AdSpeedUp/icon_random_machine")),
                  SideTip(adTips::transport[2], Art("AdSpeedUp/icon_random_speed")),
                  SideTip(adTips::vanPackage, "pallet"), SideTip(adTips::coffee, "coffee"), SideTip(adTips::vip, "vip"),
                  SideTip(adTips::vipEx, "van_vip"), SideTip(adTips::dial, "wheel"))
        .Gap(14)
        .At(Anchor::BottomRight, 0, barHeight + 70)
        .With<AdTip>();
}

Node BuildAdTimerItem()
{
    constexpr float height = 80, icon = 72;
    Widget multiple = Icon("MultipleIncome", "gold", icon).Children(Outlined("Value", 30).On(Anchor::Bottom, 14, 12));
    Widget bg = Row("Bg", Icon("AdConveyor", Art("AdSpeedUp/icon_random_machine"), icon),
                    Icon("AdVanPackage", Art("AdSpeedUp/icon_random_speed"), icon), std::move(multiple),
                    Label("Time", 38).Flex());
    // The left padding makes up for the resting place: with the capsule at shownX, its content
    // begins at shownX + 20 - shownX, which is 20 from the edge whatever shownX is.
    return Widget("AdTimerItem")
        .Size(1, height)
        .Hidden()
        .Children(Capsule(std::move(bg), palette::glass)
                      .Gap(10)
                      .Padding({20 - AdTimerItem::shownX, 0, 22, 0})
                      .Size(316, height)
                      .At(Anchor::Left, AdTimerItem::hiddenX, 0))
        .With<AdTimerItem>();
}

Widget BuildAdTimer()
{
    // The column starts empty, and AdTimer gets the row's prefab to fill it with. It stands at 204
    // + 184 = 388, which is 144 above the foot of the offers.
    return Column("AdTimer").Gap(12).At(Anchor::BottomLeft, 0, barHeight + 184).With<AdTimer>(Prefab(BuildAdTimerItem));
}

Node BuildPackageIcon()
{
    // The rays are 190 wide and stick out 21 at either side, but the box counts as 148 by 156 in
    // the column.
    return face::Pressable(Widget().Size(148, 156))
        .Children(Sunburst("", 190, palette::gold).On(Anchor::Center, 0, 14),
                  Icon("Icon", "gift", 124).On(Anchor::Center, 0, 16).With<Pulse>(0.06f),
                  TimeLabel("Timer", 148).At(Anchor::Bottom))
        .Clickable();
}

Widget BuildPackageTip()
{
    // The shift of 12 centres the 148 wide icons under the first panel button: 20 + 74 and 32 + 62
    // both give 94.
    return Column("PackageTip", IconButton("AdIcon", "rocket", Tone::Blue).Hidden())
        .Gap(18)
        .At(Anchor::TopLeft, edge - 12, -columnsTop)
        .With<PackageTip>(Prefab(BuildPackageIcon));
}

// --- The passing notes

Widget BuildTaskTip()
{
    // The note starts hidden at hiddenY, and being untouchable it does not block what it passes
    // over.
    return Capsule(Row("TaskTip", Icon("Mark", "done", 84), Label("DescText", 40).Key("ui_request_tips_reward").Flex()),
                   palette::ink.WithAlpha(0.94f))
        .Gap(12)
        .Padding({12, 0, 36, 0})
        .Size(600, 104)
        .Untouchable()
        .At(Anchor::Top, 0, TaskTip::hiddenY)
        .Hidden()
        .With<TaskTip>();
}

Widget BuildVanTip()
{
    Widget road = Capsule(Widget(), palette::white.WithAlpha(0.35f)).Size(340, 8).At(Anchor::Bottom, 0, 14);
    // Clip cuts off whatever reaches past the card's 400 by 152, so a van that moves is seen only
    // inside it.
    return Rounded(Widget("VanTip"), palette::blue, 40)
        .Size(400, 152)
        .Clip()
        .Untouchable()
        .At(Anchor::Center, 0, 180)
        .Hidden()
        .Children(std::move(road), Picture("Van").Size(192, 120).On(Anchor::Center),
                  Outlined("Text", 76, Literal("+1")).On(Anchor::Center, 108, 0))
        .With<VanTip>();
}

template <class... Layers>
std::vector<Widget> Layered(Layers... layers)
{
    // Filled by push_back because an initializer list would copy the widgets instead of moving
    // them. The fold runs from left to right, so the order of the arguments is kept.
    std::vector<Widget> all;
    (all.push_back(std::move(layers)), ...);
    return all;
}

// These objects register their builders during static initialisation. The paths must match, letter
// for letter, those that Hud::ShowGuide and Menu::SetCovered load.
const PrefabRegistration hudTutorial("Quellbrook/Prefabs/UI/HudTutorial", BuildHudTutorial);
const PrefabRegistration arrowHand("Quellbrook/Prefabs/UI/ArrowHand",
                                   []() -> Node { return TutorialHand().On(Anchor::Center); });
// The HUD's own shade darkens the bar too, so this only stops touches.
const PrefabRegistration menuTutorial("Quellbrook/Prefabs/UI/MenuTutorial", []() -> Node {
    // Without a colour of its own, the mask covers the whole menu and 160 above it, up to 364, and
    // so reaches over the offers that begin at 244.
    return Widget().Fill().Children(Widget("Mask1").Fill({0, -160, 0, 0}).Background(palette::ink.WithAlpha(0)));
});

} // namespace

std::vector<Widget> BuildHudBelowPanels()
{
    // The quest note passes below the panels, so that it never covers a panel's title.
    return Layered(BuildPackageTip(), BuildAdTimer(), BuildAdTip(), BuildEventSceneTip(), BuildMenu(), BuildTaskTip());
}

std::vector<Widget> BuildHudAbovePanels()
{
    return Layered(BuildHud(), BuildVanTip());
}

} // namespace qb

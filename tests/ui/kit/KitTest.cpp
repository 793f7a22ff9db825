/*
 * Builds screens from the interface kit over a small 3D scene, photographs them and checks what
 * can be seen and tapped. The constructor sets up scene and camera, Show hangs the parts on a new
 * canvas and lets the engine lay them out, and Shoot sets a screen size, holds the shown widgets
 * to the theme's rules and takes the picture. CanTap and PixelsOf then ask about single widgets
 * and colours. What is changed after a shot needs frames to run before it can be checked.
 */
#include "ui/kit/Kit.h"

#include "engine/render/Model.h"
#include "engine/ui/ScreenQuery.h"
#include "engine/ui/Slider.h"
#include "support/EngineTest.h"
#include "support/Photographer.h"

namespace qb::kit {
namespace {

// The blue block matters to the first test, which counts its pixels to see that the scene still
// shows behind the card; move it only together with the camera.
void Yard(MeshBuilder& m)
{
    m.Quad({200, 200}, 0xe3e7f0).Checked(3);
    m.BevelBox({4, 3, 4}, 0.25f, palette::blue);
    m.BevelBox({1.6f, 1.3f, 1.6f}, 0.1f, palette::cardboard).At(-3, 0, 5).Repeat(3, {2, 0, 0});
    m.Cylinder(1.2f, 3, palette::orange).At(5, 0, -3);
    m.Cone(1.5f, 0, 4, palette::green).At(-1, 0, -6);
}

// Gives the texts below a widget their words, by path.
Widget Filled(Widget widget, std::initializer_list<std::pair<const char*, const char*>> texts)
{
    for (const auto& [path, text] : texts)
        widget->Get<Text>(path).SetText(text);
    return widget;
}

// The Slider has to sit on the bar itself, not on a child, unlike the texts that Filled finds by
// path.
Widget AtShare(Widget bar, float share)
{
    bar->Get<Slider>().SetValue(share);
    return bar;
}

class KitTest : public EngineTest {
protected:
    KitTest()
    {
        Instantiate(Model("Yard", SharedMesh(Yard)));
        Photographer::Aim({-7, 0, -7}, 17);
    }

    template <class... Parts>
    GameObject& Show(Parts... parts)
    {
        GameObject& canvas = Instantiate(ScreenCanvas("Canvas").Children(std::move(parts)...));
        // Run here so that sizes and positions are worked out by the time the caller looks widgets
        // up in the canvas.
        RunFrames();
        return canvas;
    }

    // Also holds everything on the screen to the theme's rules.
    Screenshot Shoot(const std::string& name, glm::ivec2 size = {540, 960})
    {
        engine->screenSize.Set(size);
        // The new size reaches the layout in these frames, so the query has to come after them.
        RunFrames();
        const ScreenQuery screen;
        for (const ShownWidget& widget : screen.Widgets()) {
            EXPECT_TRUE(widget.fits) << widget.path;
            if (auto* text = widget.object->GetComponent<Text>()) {
                EXPECT_GE(text->Layout().FontSize(), metrics::smallestText) << widget.path;
            }
            if (widget.kind == ShownWidget::Kind::Button) {
                const Vec2 target = widget.object->Get<RectTransform>().Size();
                // The shorter side decides: a button of 300 by 40 is judged as 40.
                EXPECT_GE(std::min(target.x, target.y), metrics::touchTarget) << widget.path;
            }
        }
        return photographer.Shoot(fmt::format("{}-{}x{}", name, size.x, size.y));
    }

    // A widget that is not found counts as one that cannot be tapped, so a false answer means
    // something only where the path is known to be right.
    static bool CanTap(std::string_view target)
    {
        const ScreenQuery screen;
        const ShownWidget* widget = screen.Find(target);
        return widget && widget->tapPoint;
    }

    // Counts the pixels close to a colour. The area must lie within the picture, since nothing is
    // clipped here.
    static int PixelsOf(const Screenshot& shot, Color color, const Rect& area)
    {
        int count = 0;
        for (int y = static_cast<int>(area.y); y < area.Max().y; ++y) {
            for (int x = static_cast<int>(area.x); x < area.Max().x; ++x) {
                // The area and the picture count rows from opposite ends: in a picture 960 high, y
                // = 0 is row 959.
                const Screenshot::Pixel pixel = shot.At(x, shot.height - 1 - y);
                const Vec3 seen = Vec3(pixel[0], pixel[1], pixel[2]) / 255.f;
                // Channels run from 0 to 1, so one of them alone may be off by about 25 of 255;
                // slightly shaded or blended pixels still count.
                count += glm::distance(seen, Vec3(color.r, color.g, color.b)) < 0.1f;
            }
        }
        return count;
    }

    Photographer photographer;
};

TEST_F(KitTest, ACardShowsEveryScriptOverALitSceneInOneMoreDrawCall)
{
    photographer.Shoot();
    // Taken before any widget exists, so that whatever comes on top is the cost of the interface.
    const int sceneCalls = photographer.Stats().drawCalls;

    const std::array samples{"Parcels <color=#00c661>on time</color>, größer, łatwiej",
                             "Посылки приходят вовремя",
                             "包裹准时送达 · 準時送達",
                             "荷物を時間どおりにお届け",
                             "택배가 제시간에 도착합니다",
                             "พัสดุถึงที่หมายตรงเวลา",
                             "تصل 120 من الطرود في موعدها!"};
    // The index is part of the name, so that the lines can be found again as Sample0 to Sample6.
    const auto line = [&](int index) { return Heading(fmt::format("Sample{}", index), Literal(samples.at(index))); };
    Show(SheetFrame({.title = Literal("Languages"), .icon = "globe"}, Card(Repeat(samples.size(), line)),
                    ButtonRow(TextButton("Yes", Tone::Green, Literal("确定 ตกลง")),
                              TextButton("No", Tone::Red, Literal("Нет إلغاء")))));

    for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
        const Screenshot shot = Shoot("kit-scripts", size);
        EXPECT_EQ(photographer.Stats().drawCalls, sceneCalls + 1);
        const ScreenQuery screen;
        for (std::size_t index = 0; index < samples.size(); ++index)
            EXPECT_GT(PixelsOf(shot, palette::ink, screen.Find(fmt::format("Sample{}", index))->rect), 300) << index;
        // At 540 by 960 the area below starts at y = 576; enough blue there means that the card
        // has not hidden the scene.
        const Vec2 extent(size);
        EXPECT_GT(PixelsOf(shot, palette::blue, Rect::Between({0, extent.y * 0.6f}, extent)), 1000) << "the block";
    }
}

TEST_F(KitTest, ASheetOfUpgradesFitsEveryShapeOfScreen)
{
    const auto stat = [](const char* icon, const char* value, const char* caption) {
        return Filled(StatTile("Stat", icon, Literal(caption)), {{"Value", value}});
    };
    // The name is both the caption and the start of the path, hence "Speed/BuyBtn" below. Level
    // and price are filled in afterwards by their own paths.
    const auto upgrade = [](const char* name, const char* icon, const char* desc) {
        return Filled(ListRow(name, LevelWell(icon), Literal(name), Literal(desc), PriceButton("BuyBtn")),
                      {{"Level/Text", "Lv 42"}, {"BuyBtn/Text", "9.60K"}});
    };
    GameObject& canvas = Show(Filled(Pill("Gold", "gold"), {{"Text", "128.40K"}}).At(Anchor::TopLeft, 50, -50),
                              Row(IconButton("Stats", "stats"), IconButton("Quests", "quests").Children(RedDot()))
                                  .Gap(20)
                                  .At(Anchor::TopRight, -40, -40),
                              SheetFrame({.title = Literal("Line 2 · Books")},
                                         Row(stat("gold", "14.2K", "per minute"), stat("parcel", "86", "packed / min"),
                                             stat("stats", "12", "waiting"))
                                             .Gap(20),
                                         Row(Column(Left(Line("Next", Literal("Next milestone: level 50"))),
                                                    AtShare(ProgressBar("Bar"), 0.7f))
                                                 .Gap(6)
                                                 .Flex(),
                                             StarBadge("Reward", Literal("x2")))
                                             .Gap(12),
                                         upgrade("Capacity", "parcel", "8 parcels a trip"),
                                         upgrade("Speed", "speed", "The crew works 35% faster than it did before")));
    canvas.Get<Button>("Speed/BuyBtn").interactable = false;

    // Width to height goes from 0.45 on the tallest screen to 0.75 on the widest, with 0.5625 in
    // between.
    for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(540, 1200), glm::ivec2(768, 1024)}) {
        Shoot("kit-sheet", size);
        EXPECT_TRUE(CanTap("Title/CloseBtn"));
        EXPECT_TRUE(CanTap("Capacity/BuyBtn"));
    }
}

TEST_F(KitTest, ATutorialMaskLetsOnlyItsHoleBeTapped)
{
    GameObject& canvas = Show(DialogFrame(
        {.title = Literal("Free gems"), .tone = Tone::Purple},
        Showcase(Tone::Purple, Icon("Icon", "gem_pile", 320), Outlined("Num", 88, Literal("+15"))),
        Body("Desc", Literal("A sponsor left these at the gate.")),
        TextButton("WatchBtn", Tone::Green, Literal("Watch"), "video"), LinkButton("NoBtn", Literal("No, thanks"))));
    // This shot also lays the dialog out. The close button has to be tappable before the mask
    // comes, or its refusal later would prove nothing.
    Shoot("kit-dialog");
    EXPECT_TRUE(CanTap("Title/CloseBtn"));

    // The hole is centred on the button, whose world position serves as an offset from the
    // canvas's centre, so the layout has to be done by now.
    const Vec3 target = canvas.Get<RectTransform>("WatchBtn").WorldPosition();
    Instantiate(TutorialMask("Mask", 460, 170, 44)
                    .On(Anchor::Center, target.x, target.y)
                    .Children(Bubble("Tip", Literal("Tap here to collect your gems.")).On(Anchor::Top, 0, 130),
                              TutorialHand().On(Anchor::Center, 150, -10)),
                &canvas);
    Shoot("kit-tutorial");
    // The hand is placed 150 right of the centre of a hole that reaches 230 to each side, so it
    // lies over the hole and must still leave the button a point to tap.
    EXPECT_TRUE(CanTap("WatchBtn"));
    EXPECT_FALSE(CanTap("Title/CloseBtn"));
    EXPECT_FALSE(CanTap("NoBtn"));
}

TEST_F(KitTest, TheSmallerPartsKeepToTheThemesRules)
{
    // Repeat counts from 0, so the nine buttons take the tones 0 to 8.
    const auto button = [](int tone) { return TextButton("Btn", Tone(tone), Literal("Collect")).Size(300, 112); };
    // The counting bar's share of 0.04 agrees with its text, 1 of 25.
    Show(FocusShade("Shade"),
         PageFrame({.title = Literal("Everything else"), .tone = Tone::Orange, .icon = "gift"},
                   Grid({.columns = 3}, Repeat(9, button)).Gap(16), SectionTitle("Section", Literal("Settings")),
                   SettingRow("Music", "music", Literal("Music"),
                              Row(TickBox("Tick"), Switch("Off", false), Switch("On")).Gap(20)),
                   TextField("Code", Literal("Your code")), Ribbon("Ribbon", Tone::Red, Literal("Best value")),
                   Row(Filled(RewardTile("Reward", "gem"), {{"Text", "x250"}}),
                       AtShare(ProgressRing("Ring", Tone::Blue, 120), 0.65f), Spinner("Spinner", palette::slate),
                       Column(Badge("New", Tone::Red, Literal("NEW")), AtShare(MiniBar("Mini"), 0.4f)).Gap(20),
                       MenuTile("Shop", "shop", Literal("Shop")))
                       .Justify(Align::Stretch),
                   Filled(AtShare(CountingBar("Count"), 0.04f), {{"Text", "1 / 25"}}),
                   ButtonRow(Filled(Amount("Amount", "coupon"), {{"Text", "12"}}),
                             Filled(Pill("Time", "clock", 260, 60), {{"Text", "12:30"}})),
                   Toast("Toast", Literal("Not enough gold"))));
    Shoot("kit-parts");
}

} // namespace
} // namespace qb::kit

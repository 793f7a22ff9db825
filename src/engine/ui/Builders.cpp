/*
 * Assembles ready-made widgets by chaining components and settings onto a Widget. Where a
 * component drives another part, as Slider, Toggle, InputField and ScrollView do, it is given a
 * reference to that part, which then goes into the container as a child. The part's own Widget is
 * moved on the way, so the references rely on the objects behind it staying where they are.
 */
#include "engine/ui/Builders.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace qb::ui {
namespace {

// How far a text may shrink, as a share of its size.
constexpr float smallestText = 0.4f;

Widget TextWidget(std::string name, float fontSize, Color color, bool wrap)
{
    // A size of 40 may shrink to 16.
    const TextFormat format{.size = fontSize, .minSize = fontSize * smallestText, .wrap = wrap};
    return Widget(std::move(name)).With<Text>(format).Tint(color);
}

Widget Viewport(std::string name, Widget content, ScrollAxis direction)
{
    auto& rect = content->Get<RectTransform>();
    return Widget(std::move(name))
        .Clip()
        .With<ScrollView>(rect, direction)
        .Children(std::move(content).Dock(direction == ScrollAxis::Vertical ? Edge::Top : Edge::Left));
}

} // namespace

Widget Spacer()
{
    return Widget().Flex();
}

Widget Spacer(float length)
{
    return Widget().Size(length);
}

Widget Picture(std::string name, std::string_view sprite)
{
    return Widget(std::move(name)).With<Image>().Set<Image>([&](Image& image) {
        image.keepAspect = true;
        // An empty path gives a default Sprite and never reaches Sprite::Load.
        image.SetSprite(sprite.empty() ? Sprite() : Sprite::Load(sprite));
    });
}

Widget Plate(std::string name, std::string_view sprite, Color tint, float borderScale)
{
    // Background has to come before Set, which works on an Image that nothing else here adds.
    return Widget(std::move(name)).Background(sprite, tint, borderScale).Set<Image>([](Image& image) {
        image.raycastTarget = false;
    });
}

Widget Label(std::string name, float fontSize, Color color)
{
    return TextWidget(std::move(name), fontSize, color, false);
}

Widget Paragraph(std::string name, float fontSize, Color color)
{
    return TextWidget(std::move(name), fontSize, color, true);
}

Widget Bar(std::string name, Widget fill)
{
    // `fill` must already have an Image. The reference is taken first because Stack has moved
    // `fill` away by the time With runs.
    auto& image = fill->Get<Image>();
    image.fillAmount = 0;
    return Stack(std::move(name), std::move(fill)).With<Slider>(image);
}

Widget CheckBox(std::string name, Widget mark)
{
    GameObject& object = *mark;
    return Stack(std::move(name), std::move(mark)).With<Toggle>(object);
}

Widget TextInput(std::string name, Widget text, Widget placeholder)
{
    auto& display = text->Get<Text>();
    GameObject& hint = *placeholder;
    // The placeholder goes in first, the reverse of the parameters, because a stack draws its last
    // child uppermost and the typed text belongs on top.
    return Stack(std::move(name), std::move(placeholder), std::move(text)).With<InputField>(display, hint);
}

Widget Scroll(std::string name, Widget content)
{
    return Viewport(std::move(name), std::move(content), ScrollAxis::Vertical);
}

Widget ScrollSideways(std::string name, Widget content)
{
    return Viewport(std::move(name), std::move(content), ScrollAxis::Horizontal);
}

Widget List(std::string name, std::string templateFolder, float spacing, const Insets& padding)
{
    // The content starts with no height and no rows. RecyclingList joins the ScrollView on the
    // same widget.
    return Scroll(std::move(name), Widget("Content").Height(0))
        .With<RecyclingList>()
        .Set<RecyclingList>([&](RecyclingList& list) {
            // Moves the string out of the parameter through a reference capture, so Set must run
            // this just once and before List returns.
            list.templateFolder = std::move(templateFolder);
            list.spacing = spacing;
            list.padding = padding;
        });
}

Widget ScreenCanvas(std::string name, int sortOrder)
{
    return Stack(std::move(name)).With<Canvas>(CanvasSpace::Screen, sortOrder);
}

Widget WorldCanvas(std::string name, float unitsPerWorldUnit)
{
    // A plain Widget, not a Stack, so no layout arranges the children as it does on a screen
    // canvas.
    return Widget(std::move(name)).With<Canvas>(CanvasSpace::World).Set<Canvas>([&](Canvas& canvas) {
        canvas.unitsPerWorldUnit = unitsPerWorldUnit;
    });
}

} // namespace qb::ui
